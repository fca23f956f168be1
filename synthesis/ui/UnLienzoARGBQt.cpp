/*
 * Carries out the canvas calls with one QPainter kept open on the image from construction to
 * destruction. Fixed-point points go through APixeles, and floating ones pass as they are. Cargar
 * copies either kind into the reused puntos buffer before Trazar or the fill draws them. Each
 * drawing call sets the pen, brush and antialiasing it needs. The font is the one state that lasts
 * between calls, and only FijarFuente changes it.
 */
#include "UnLienzoARGBQt.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPen>

#include "UnAnchoTexto.h"
#include "UnTLienzoQt.h"

namespace {

QColor ColorARGBQt(TColorARGB C) { return QColor::fromRgba(C); }

QPointF PuntoQt(TPuntoFijo P) { return QPointF(APixeles(P.X), APixeles(P.Y)); }
QPointF PuntoQt(TPuntoFlotante P) { return QPointF(P.X, P.Y); }

}  // namespace

TLienzoARGBQt::TLienzoARGBQt(QImage& Imagen) : imagen(Imagen), pintor(&Imagen) {
  // A default font, so text can be measured and written before any FijarFuente call.
  FijarFuente("Tahoma", 8);
}

// Ends the painter; the image is held by reference and must outlive the canvas.
TLienzoARGBQt::~TLienzoARGBQt() { pintor.end(); }

void TLienzoARGBQt::Limpiar(TColorARGB Color) {
  pintor.save();
  // Source mode writes the colour as is, so a transparent colour clears the pixels instead of
  // blending over them.
  pintor.setCompositionMode(QPainter::CompositionMode_Source);
  pintor.fillRect(imagen.rect(), ColorARGBQt(Color));
  pintor.restore();
}

void TLienzoARGBQt::FijarFuente(const std::string& Familia, int AlturaPixeles) {
  fuente = QFont(CaraQt(Familia));
  // Heights below 1 become 1, since a pixel size must be positive; 0 or -5 both give a 1-pixel
  // font.
  fuente.setPixelSize(std::max(AlturaPixeles, 1));
  pintor.setFont(fuente);
}

TExtensionTexto TLienzoARGBQt::ExtensionTexto(const std::string& Texto) {
  // Metrics are taken against the image, so they use its resolution; the width comes from
  // AnchoTexto over the floating-point metrics, the height is the integer line height.
  const QFontMetrics m(fuente, &imagen);
  return {AnchoTexto(QFontMetricsF(fuente, &imagen), QString::fromStdString(Texto)), m.height()};
}

void TLienzoARGBQt::EscribirTexto(int X, int Y, const std::string& Texto, TColorARGB Color) {
  const QFontMetrics m(fuente, &imagen);
  pintor.setRenderHint(QPainter::TextAntialiasing, false);
  pintor.setPen(ColorARGBQt(Color));
  // Y is the top of the text, and adding the ascent gives the baseline QPainter draws at; e.g. Y
  // 10 with ascent 9 draws on baseline 19.
  pintor.drawText(QPoint(X, Y + m.ascent()), QString::fromStdString(Texto));
}

template <typename P>
void TLienzoARGBQt::Cargar(std::span<const P> Puntos) {
  puntos.resize(static_cast<qsizetype>(Puntos.size()));
  for (std::size_t i = 0; i < Puntos.size(); ++i)
    puntos[static_cast<qsizetype>(i)] = PuntoQt(Puntos[i]);
}

void TLienzoARGBQt::Lapiz(TColorARGB Color, bool Punteada, bool Antialias) {
  QPen p(ColorARGBQt(Color));
  p.setWidth(1);
  p.setCapStyle(Qt::FlatCap);
  // Dash lengths are in pen widths: one pixel on, two off, so a dotted line lights one pixel in
  // three.
  if (Punteada) p.setDashPattern({1, 2});
  pintor.setPen(p);
  pintor.setBrush(Qt::NoBrush);
  pintor.setRenderHint(QPainter::Antialiasing, Antialias);
}

void TLienzoARGBQt::Trazar(const QPointF* Puntos, int N, bool Cerrada) {
  if (Cerrada)
    pintor.drawPolygon(Puntos, N);
  else
    pintor.drawPolyline(Puntos, N);
}

void TLienzoARGBQt::Linea(TPuntoFijo A, TPuntoFijo B, TColorARGB Color, bool Punteada) {
  // Single lines are never antialiased.
  Lapiz(Color, Punteada, false);
  pintor.drawLine(PuntoQt(A), PuntoQt(B));
}

void TLienzoARGBQt::LineaFlotante(TPuntoFlotante A, TPuntoFlotante B, TColorARGB Color,
                                  bool Punteada) {
  Lapiz(Color, Punteada, false);
  pintor.drawLine(PuntoQt(A), PuntoQt(B));
}

void TLienzoARGBQt::Polilinea(std::span<const TPuntoFijo> Puntos, TColorARGB Color, bool Cerrada,
                              bool Antialias) {
  // An empty list draws nothing and leaves the pen and buffer as they were.
  if (Puntos.empty()) return;
  Cargar(Puntos);
  Lapiz(Color, false, Antialias);
  Trazar(puntos.constData(), static_cast<int>(puntos.size()), Cerrada);
}

void TLienzoARGBQt::PolilineaFlotante(std::span<const TPuntoFlotante> Puntos, TColorARGB Color,
                                      bool Cerrada, bool Antialias) {
  if (Puntos.empty()) return;
  Cargar(Puntos);
  Lapiz(Color, false, Antialias);
  Trazar(puntos.constData(), static_cast<int>(puntos.size()), Cerrada);
}

void TLienzoARGBQt::RellenarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                     bool Antialias) {
  // Fewer than three points enclose no area, so nothing is filled.
  if (Puntos.size() < 3) return;
  Cargar(Puntos);
  // No pen, so the fill does not grow by a stroke around its edge.
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(ColorARGBQt(Color));
  pintor.setRenderHint(QPainter::Antialiasing, Antialias);
  // Winding fill fills a self-overlapping outline wholly, without the holes odd-even filling would
  // leave.
  pintor.drawPolygon(puntos.constData(), static_cast<int>(puntos.size()), Qt::WindingFill);
}
