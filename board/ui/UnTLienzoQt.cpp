/*
 * Implements the Qt canvas and its text measurer. TLienzoQt turns each shape call into QPainter
 * calls after Preparar has set the painter's pen and brush from the canvas's logical Pluma and
 * Brocha. TMedidorQt turns logical fonts into QFonts on one device and caches each result by name,
 * size, unit and style flags, so later measures and text output reuse it. A filled path takes four
 * calls in order (ComenzarCamino, AnadirBezierCamino, TerminarCamino, TrazarYRellenarCamino).
 * After LimitarRecorte, every later clip is cut to its limit.
 */
#include "UnTLienzoQt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

#include "UnAnchoTexto.h"

namespace {

// Copies the integer points into a QPolygon for Qt's polygon and polyline calls; reserving first
// avoids regrowth while appending.
QPolygon PoligonoQt(std::span<const TPuntoEntero> Puntos) {
  QPolygon P;
  P.reserve(static_cast<int>(Puntos.size()));
  for (TPuntoEntero Q : Puntos) P.append(QPoint(Q.X, Q.Y));
  return P;
}

QPointF PuntoQt(TPuntoEntero P) { return QPointF(P.X, P.Y); }

// Maps the canvas's pen style onto Qt's; the return after the switch covers any value outside the
// enumeration.
Qt::PenStyle EstiloQt(TEstiloPluma Estilo) {
  switch (Estilo) {
    case TEstiloPluma::epSolida: return Qt::SolidLine;
    case TEstiloPluma::epGuiones: return Qt::DashLine;
    case TEstiloPluma::epPuntos: return Qt::DotLine;
    case TEstiloPluma::epGuionPunto: return Qt::DashDotLine;
    case TEstiloPluma::epNinguna: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// Maps the canvas's brush style onto Qt's; a value outside the enumeration falls back to a solid
// fill.
Qt::BrushStyle EstiloQt(TEstiloBrocha Estilo) {
  switch (Estilo) {
    case TEstiloBrocha::ebSolida: return Qt::SolidPattern;
    case TEstiloBrocha::ebVacia: return Qt::NoBrush;
    case TEstiloBrocha::ebHorizontal: return Qt::HorPattern;
    case TEstiloBrocha::ebVertical: return Qt::VerPattern;
    case TEstiloBrocha::ebDiagonalDescendente: return Qt::FDiagPattern;  // \\\\ in Qt's pattern
    case TEstiloBrocha::ebDiagonalAscendente: return Qt::BDiagPattern;   // ////
    case TEstiloBrocha::ebCruz: return Qt::CrossPattern;
    case TEstiloBrocha::ebCruzDiagonal: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// Degrees in one radian (180/π): the canvas takes angles in radians, QPainterPath takes them in
// degrees.
constexpr qreal GradosPorRadian = 57.295779513082320876798154814105;

// The device's size in the logical pixels its painter draws in: an image or
// a pixmap counts its own pixels, which its ratio turns into logical ones.
TTamano TamanoLogico(const QPaintDevice& D) {
  // A widget already reports logical pixels, so only other devices are divided by their ratio;
  // e.g. a 200 x 100 image at ratio 2 gives a 100 x 50 surface.
  const qreal Proporcion = D.devType() == QInternal::Widget ? 1 : D.devicePixelRatio();
  return TTamano{static_cast<int>(std::lround(D.width() / Proporcion)),
                 static_cast<int>(std::lround(D.height() / Proporcion))};
}

}  // namespace

// Only the two listed names and FuenteSimbolo are replaced; any other name passes through
// unchanged.
QString CaraQt(const std::string& Nombre) {
  if (Nombre == "MS Sans Serif" || Nombre == "Tahoma" || Nombre == FuenteSimbolo)
    return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(Nombre);
}

// Dots per inch become dots per metre (an inch is 0.0254 m); e.g. 96 dpi gives round(3779.53) =
// 3780, so the image reports about the device's logical resolution.
QImage SuperficieDeMedida(const QPaintDevice& Dispositivo) {
  QImage I(1, 1, QImage::Format_RGB32);
  I.setDotsPerMeterX(static_cast<int>(std::lround(Dispositivo.logicalDpiX() / 0.0254)));
  I.setDotsPerMeterY(static_cast<int>(std::lround(Dispositivo.logicalDpiY() / 0.0254)));
  return I;
}

QColor ColorQt(TColor Color) { return QColor(RojoDe(Color), VerdeDe(Color), AzulDe(Color)); }

// --- Measurer ---------------------------------------------------------------------

TMedidorQt::TMedidorQt(const QPaintDevice& Dispositivo)
    : dispositivo(Dispositivo), puntosPorPulgada(std::max(Dispositivo.logicalDpiY(), 1)) {}

// Looks the font up by every attribute except its colour, which does not affect metrics, and
// builds and stores it on a miss; the returned reference stays valid because std::map never moves
// its elements on insertion.
const TMedidorQt::TFuenteResuelta& TMedidorQt::Resolver(const TFuente& F) {
  const TClave Clave{F.Nombre, F.Tamano, static_cast<int>(F.Unidad), F.Negrita, F.Cursiva, F.Subrayada, F.Tachada};
  if (auto i = fuentes.find(Clave); i != fuentes.end()) return i->second;
  QFont Q(CaraQt(F.Nombre));
  Q.setBold(F.Negrita);
  Q.setItalic(F.Cursiva);
  Q.setUnderline(F.Subrayada);
  Q.setStrikeOut(F.Tachada);
  // A size below 1 is treated as 1, in points and in pixels alike.
  const int Tamano = std::max(F.Tamano, 1);
  if (F.Unidad == TUnidadFuente::ufPuntos) {
    Q.setPointSize(Tamano);
  } else {
    // The pixel size (character height) whose cell comes nearest to the asked
    // height, from an estimate at a large size.
    QFont Referencia(Q);
    // At 1000 px the ratio of cell height to pixel size is measured with little rounding; e.g. a
    // face whose ascent + descent is 1160 there gives 1.16, so a 14 px cell starts from round(14 /
    // 1.16) = 12.
    Referencia.setPixelSize(1000);
    const QFontMetricsF R(Referencia, &dispositivo);
    // The floor of 0.1 keeps a degenerate metric from dividing into a huge size.
    const qreal Proporcion = std::max<qreal>((R.ascent() + R.descent()) / 1000, 0.1);
    const int Estimado = std::max(1, static_cast<int>(std::lround(Tamano / Proporcion)));
    int Mejor = Estimado;
    qreal MejorError = -1;
    // Tries the estimate and up to two sizes on either side, never below 1, since rounded metrics
    // need not scale exactly; the first size with the smallest error wins, and the 1e-9 margin
    // keeps a tie on the smaller size.
    for (int Px = std::max(1, Estimado - 2); Px <= Estimado + 2; ++Px) {
      Q.setPixelSize(Px);
      const QFontMetricsF M(Q, &dispositivo);
      const qreal Error = std::abs(M.ascent() + M.descent() - Tamano);
      if (MejorError < 0 || Error < MejorError - 1e-9) {
        Mejor = Px;
        MejorError = Error;
      }
    }
    Q.setPixelSize(Mejor);
  }
  const QFontMetricsF M(Q, &dispositivo);
  // Stores the font with its ascent (for placing the baseline) and its full cell height (for
  // MedirTexto).
  return fuentes.emplace(Clave, TFuenteResuelta{Q, M.ascent(), M.ascent() + M.descent()}).first->second;
}

QFont TMedidorQt::FuenteQt(const TFuente& Fuente) { return Resolver(Fuente).Fuente; }

qreal TMedidorQt::Ascenso(const TFuente& Fuente) { return Resolver(Fuente).Ascenso; }

// The width comes from AnchoTexto on this device's metrics; the height is the cached cell height
// rounded to whole pixels, whatever the text.
TTamano TMedidorQt::MedirTexto(const TFuente& Fuente, const std::string& Texto) {
  const TFuenteResuelta& R = Resolver(Fuente);
  const QFontMetricsF M(R.Fuente, &dispositivo);
  return TTamano{AnchoTexto(M, QString::fromStdString(Texto)),
                 static_cast<int>(std::lround(R.Alto))};
}

// --- Canvas -------------------------------------------------------------------------

TLienzoQt::TLienzoQt(QPaintDevice& Dispositivo)
    : propio(std::make_unique<QPainter>(&Dispositivo)),
      pintor(propio.get()),
      superficie(TamanoLogico(Dispositivo)),
      medidor(Dispositivo) {
  // Antialiasing is off so that one-pixel lines and outlines land on whole pixels; transparent
  // background mode keeps patterned brushes, dashed pens and text from painting their gaps.
  pintor->setRenderHint(QPainter::Antialiasing, false);
  pintor->setBackgroundMode(Qt::TransparentMode);
}

TLienzoQt::TLienzoQt(QPainter& Pintor, TTamano Superficie)
    : pintor(&Pintor), superficie(Superficie), medidor(*Pintor.device()) {
  // The borrowed painter's state is saved here and restored in the destructor, so the pen, brush,
  // font and clip set by the canvas do not leak back to its owner.
  pintor->save();
  pintor->setRenderHint(QPainter::Antialiasing, false);
  pintor->setBackgroundMode(Qt::TransparentMode);
}

TLienzoQt::~TLienzoQt() {
  // An owned painter is ended so it releases the device; a borrowed painter only gets back its
  // saved state.
  if (propio) {
    propio->end();
  } else {
    pintor->restore();
  }
}

QBrush TLienzoQt::BrochaQt() const { return QBrush(ColorQt(Brocha.Color), EstiloQt(Brocha.Estilo)); }

// Runs before each shape: a shape drawn without pen or brush still clears the other, so nothing
// from the previous call shows through.
void TLienzoQt::Preparar(bool ConPluma, bool ConBrocha) {
  if (ConPluma && Pluma.Estilo != TEstiloPluma::epNinguna) {
    QPen P(ColorQt(Pluma.Color));
    P.setStyle(EstiloQt(Pluma.Estilo));
    // Widths 0 and 1 both give a one-pixel pen with flat caps and mitred joins; wider pens round
    // their ends and joins.
    if (Pluma.Ancho <= 1) {
      // One pixel: the end point is left out, as the canvas rules want.
      P.setWidth(1);
      P.setCapStyle(Qt::FlatCap);
      P.setJoinStyle(Qt::MiterJoin);
    } else {
      P.setWidth(Pluma.Ancho);
      P.setCapStyle(Qt::RoundCap);
      P.setJoinStyle(Qt::RoundJoin);
    }
    pintor->setPen(P);
  } else {
    pintor->setPen(Qt::NoPen);
  }
  pintor->setBrush(ConBrocha ? BrochaQt() : QBrush(Qt::NoBrush));
}

void TLienzoQt::MoverA(TPuntoEntero P) { posicion = P; }

void TLienzoQt::LineaA(TPuntoEntero P) {
  Preparar(true, false);
  pintor->drawLine(QPoint(posicion.X, posicion.Y), QPoint(P.X, P.Y));
  // The end point becomes the current position, so successive LineaA calls chain into a connected
  // line.
  posicion = P;
}

void TLienzoQt::Polilinea(std::span<const TPuntoEntero> Puntos) {
  // Fewer than two points draw nothing.
  if (Puntos.size() < 2) return;
  Preparar(true, false);
  pintor->drawPolyline(PoligonoQt(Puntos));
}

void TLienzoQt::Poligono(std::span<const TPuntoEntero> Puntos) {
  if (Puntos.size() < 2) return;
  Preparar(true, true);
  // mrAlternado means even-odd filling; any other fill mode fills by winding.
  pintor->drawPolygon(PoligonoQt(Puntos),
                      ModoRelleno == TModoRelleno::mrAlternado ? Qt::OddEvenFill : Qt::WindingFill);
}

// A box (l, t, r, b) covers pixels l..r-1 and t..b-1. A one-pixel outline of
// QRect(l, t, w - 1, h - 1) runs along exactly those edge pixels; without an
// outline the fill covers the whole box.
void TLienzoQt::Rectangulo(const TRectangulo& R) {
  // An empty or inverted box draws nothing.
  if (R.Ancho() <= 0 || R.Alto() <= 0) return;
  Preparar(true, true);
  if (Pluma.Estilo == TEstiloPluma::epNinguna) {
    pintor->drawRect(QRectF(R.Izquierda, R.Arriba, R.Ancho(), R.Alto()));
  } else {
    pintor->drawRect(QRect(R.Izquierda, R.Arriba, R.Ancho() - 1, R.Alto() - 1));
  }
}

void TLienzoQt::Elipse(const TRectangulo& R) {
  if (R.Ancho() <= 0 || R.Alto() <= 0) return;
  Preparar(true, true);
  // Same box rule as Rectangulo: the full box as a QRectF without an outline, one pixel smaller
  // each way with one.
  if (Pluma.Estilo == TEstiloPluma::epNinguna) {
    pintor->drawEllipse(QRectF(R.Izquierda, R.Arriba, R.Ancho(), R.Alto()));
  } else {
    pintor->drawEllipse(QRect(R.Izquierda, R.Arriba, R.Ancho() - 1, R.Alto() - 1));
  }
}

void TLienzoQt::LlenarRectangulo(const TRectangulo& R) {
  // A hollow brush fills nothing; unlike the shapes, the fill ignores the pen and covers the whole
  // box.
  if (R.Ancho() <= 0 || R.Alto() <= 0 || Brocha.Estilo == TEstiloBrocha::ebVacia) return;
  pintor->fillRect(QRect(R.Izquierda, R.Arriba, R.Ancho(), R.Alto()), BrochaQt());
}

void TLienzoQt::Arco(TPuntoEntero Centro, int Radio, Real AnguloInicial, Real AnguloFinal) {
  if (Radio <= 0 || !std::isfinite(AnguloInicial) || !std::isfinite(AnguloFinal)) return;
  // The sweep is the counter-clockwise distance from the start to the end, reduced into [0, 2π);
  // e.g. start 3π/2 and end π/2 give fmod −π, plus 2π = π. Equal angles, a whole turn, or rounding
  // up to a whole turn draw nothing.
  Real Barrido = std::fmod(AnguloFinal - AnguloInicial, DosPi);
  if (Barrido < 0) Barrido += DosPi;
  if (!(Barrido > 0) || Barrido >= DosPi) return;
  // The same box as the ellipse of the circle; Qt's angles also grow
  // counter-clockwise on the screen. The path keeps the angles real, so a
  // short arc stays short.
  const qreal R = Radio;
  const QRectF Caja(Centro.X - R, Centro.Y - R, 2 * R - 1, 2 * R - 1);
  const qreal Inicio = static_cast<qreal>(AnguloInicial) * GradosPorRadian;
  QPainterPath Camino;
  // arcMoveTo starts the path at the arc's first point, so no line runs in from the path's origin.
  Camino.arcMoveTo(Caja, Inicio);
  Camino.arcTo(Caja, Inicio, static_cast<qreal>(Barrido) * GradosPorRadian);
  Preparar(true, false);
  pintor->drawPath(Camino);
}

void TLienzoQt::PoliBezier(std::span<const TPuntoEntero> Puntos) {
  // Needs a start point plus whole groups of two controls and an end: 4, 7, 10… points; any other
  // count draws nothing.
  if (Puntos.size() < 4 || Puntos.size() % 3 != 1) return;
  QPainterPath Camino(PuntoQt(Puntos[0]));
  for (std::size_t i = 1; i + 2 < Puntos.size(); i += 3)
    Camino.cubicTo(PuntoQt(Puntos[i]), PuntoQt(Puntos[i + 1]), PuntoQt(Puntos[i + 2]));
  Preparar(true, false);
  pintor->drawPath(Camino);
}

bool TLienzoQt::ComenzarCamino() {
  // Discards any earlier unfinished path; opening always succeeds.
  trazado = QPainterPath();
  camino = TEstadoCamino::ecAbierto;
  return true;
}

bool TLienzoQt::AnadirBezierCamino(std::span<const TPuntoEntero> Puntos) {
  // Accepted only between ComenzarCamino and TerminarCamino, and only with 1 + 3n points;
  // otherwise nothing is added and the call fails.
  if (camino != TEstadoCamino::ecAbierto || Puntos.size() % 3 != 1) return false;
  // Each piece is a figure of its own, closed.
  trazado.moveTo(PuntoQt(Puntos[0]));
  for (std::size_t i = 1; i + 2 < Puntos.size(); i += 3)
    trazado.cubicTo(PuntoQt(Puntos[i]), PuntoQt(Puntos[i + 1]), PuntoQt(Puntos[i + 2]));
  trazado.closeSubpath();
  return true;
}

bool TLienzoQt::TerminarCamino() {
  // Closing a path that was never opened, or closing it twice, fails and resets the state, so the
  // next TrazarYRellenarCamino fails as well.
  const bool Correcto = camino == TEstadoCamino::ecAbierto;
  camino = Correcto ? TEstadoCamino::ecCerrado : TEstadoCamino::ecNinguno;
  return Correcto;
}

bool TLienzoQt::TrazarYRellenarCamino() {
  // The state is reset whether or not the path was complete, so each path is drawn at most once.
  const bool Correcto = camino == TEstadoCamino::ecCerrado;
  camino = TEstadoCamino::ecNinguno;
  if (!Correcto) return false;
  trazado.setFillRule(ModoRelleno == TModoRelleno::mrAlternado ? Qt::OddEvenFill : Qt::WindingFill);
  Preparar(true, true);
  pintor->drawPath(trazado);
  // The drawn path is dropped at once rather than kept until the next ComenzarCamino.
  trazado = QPainterPath();
  return true;
}

void TLienzoQt::EstablecerRecorte(const TRectangulo& R) {
  const QRect Q(R.Izquierda, R.Arriba, R.Ancho(), R.Alto());
  // With a limit set, the new clip is cut to it, so no clip reaches outside the limit; ReplaceClip
  // discards the previous clip.
  pintor->setClipRect(limite ? Q.intersected(*limite) : Q, Qt::ReplaceClip);
}

void TLienzoQt::QuitarRecorte() {
  // Removing a clip goes back to the limit when there is one, otherwise clipping is switched off.
  if (limite)
    pintor->setClipRect(*limite, Qt::ReplaceClip);
  else
    pintor->setClipping(false);
}

void TLienzoQt::LimitarRecorte(const TRectangulo& R) {
  // Takes effect at once, replacing the current clip, and is kept for later EstablecerRecorte and
  // QuitarRecorte calls.
  limite = QRect(R.Izquierda, R.Arriba, R.Ancho(), R.Alto());
  pintor->setClipRect(*limite, Qt::ReplaceClip);
}

void TLienzoQt::EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) {
  // Empty text draws nothing, not even its opaque background.
  if (Texto.empty()) return;
  if (FondoTexto == TFondoTexto::ftOpaco) {
    const TTamano E = medidor.MedirTexto(Fuente, Texto);
    // Opaque text first fills its measured box in the brush colour; the glyphs are then drawn with
    // the font's colour, not the pen's.
    pintor->fillRect(QRect(P.X, P.Y, E.Ancho, E.Alto), ColorQt(Brocha.Color));
  }
  pintor->setFont(medidor.FuenteQt(Fuente));
  pintor->setPen(ColorQt(Fuente.Color));
  // P is the text's top-left corner; adding the ascent moves it to the baseline that drawText
  // expects.
  pintor->drawText(QPointF(P.X, P.Y + medidor.Ascenso(Fuente)), QString::fromStdString(Texto));
}
