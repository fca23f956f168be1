/*
 * Implements the drawing board widget. Drawing goes to whichever canvas ObtenerLienzo picks for
 * the destination, while paintEvent only copies the visible part of the back buffer. The buffer is
 * made at screen size in the constructor and afterwards only grows or changes ratio in
 * AjustarBuffer, which swaps in a new screen canvas carrying the old one's drawing state. A
 * metafile recording runs from EstablecerDestino(destinoMetarchivo) to the next EstablecerDestino
 * call, and its bytes then stay in metarchivo for GuardarMetarchivo. Mouse events go to the main
 * window's hooks.
 */
#include "UnTPizarra.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "UnGuardarFichero.h"
#include "UnTLienzoEMF.h"

namespace {

// Falls back to the primary screen, and to 800 x 600 when there is no screen at all.
QSize TamanoPantalla(const QWidget& W) {
  const QScreen* S = W.screen() ? W.screen() : QGuiApplication::primaryScreen();
  return S ? S->size() : QSize(800, 600);
}

// Falls back to 96 dpi without a screen; the result is at least 1.
int PuntosPorPulgadaPantalla(const QWidget& W) {
  const QScreen* S = W.screen() ? W.screen() : QGuiApplication::primaryScreen();
  return S ? std::max(1, static_cast<int>(std::lround(S->logicalDotsPerInchY()))) : 96;
}

// A 32-bit image of Tamano logical pixels at the screen's resolution (so
// point sizes measure as on the screen), Proporcion pixels a side for each
// logical pixel: it is drawn on in logical pixels, as the board is.
QImage ImagenPantalla(QSize Tamano, int Ppp, qreal Proporcion = 1) {
  // Tamano * Proporcion is the physical pixel count; e.g. a 1920 x 1080 logical image at ratio 2
  // holds 3840 x 2160 pixels, and setDevicePixelRatio makes painters address it in logical pixels.
  QImage I(Tamano * Proporcion, QImage::Format_RGB32);
  const int PuntosPorMetro = static_cast<int>(std::lround(Ppp / 0.0254));
  I.setDotsPerMeterX(PuntosPorMetro);
  I.setDotsPerMeterY(PuntosPorMetro);
  I.setDevicePixelRatio(Proporcion);
  return I;
}

// R, in logical pixels, in the pixels of an image of ratio Proporcion.
QRectF EnPixeles(const QRect& R, qreal Proporcion) {
  // Scales every coordinate by the ratio; e.g. QRect(10, 20, 30, 40) at 1.5 gives (15, 30, 45,
  // 60).
  return QRectF(R.x() * Proporcion, R.y() * Proporcion, R.width() * Proporcion, R.height() * Proporcion);
}

QColor ColorFondo(TColor C) { return ColorQt(C); }

// The drawing state of a canvas, kept across a new canvas (a buffer that grew).
struct TEstadoLienzo {
  // Captures only pen, brush, font, text background and fill mode; the clip, limit and current
  // position are not carried over.
  explicit TEstadoLienzo(const TLienzo& L)
      : Pluma(L.Pluma), Brocha(L.Brocha), Fuente(L.Fuente), FondoTexto(L.FondoTexto), ModoRelleno(L.ModoRelleno) {}
  void Aplicar(TLienzo& L) const {
    L.Pluma = Pluma;
    L.Brocha = Brocha;
    L.Fuente = Fuente;
    L.FondoTexto = FondoTexto;
    L.ModoRelleno = ModoRelleno;
  }
  TPluma Pluma;
  TBrocha Brocha;
  TFuente Fuente;
  TFondoTexto FondoTexto;
  TModoRelleno ModoRelleno;
};

}  // namespace

TPizarra::TPizarra(QWidget* Padre) : QWidget(Padre) {
  // The board paints its client itself from the buffer, so Qt neither erases nor fills the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Tracking delivers moves without a button held, which OnMouseMove needs.
  setMouseTracking(true);
  const int Ppp = PuntosPorPulgadaPantalla(*this);
  buffer = ImagenPantalla(TamanoPantalla(*this), Ppp, devicePixelRatioF());
  buffer.fill(ColorFondo(fondo));
  lienzoPantalla = std::make_unique<TLienzoQt>(buffer);
  referenciaMedidor = ImagenPantalla(QSize(1, 1), Ppp);
  medidorPantalla = std::make_unique<TMedidorQt>(referenciaMedidor);
  // RectExterno starts as the whole buffer in logical pixels, so a printer destination has a
  // rectangle before EstablecerRectExterno is called.
  const QSize Logico = TamanoBuffer();
  RectExterno = TRectangulo{0, 0, Logico.width(), Logico.height()};
  CalcularCentro();
}

TPizarra::~TPizarra() {
  // The external canvas pointer and the installed board are cleared before the canvases are
  // destroyed; the recording canvas goes before the screen canvas.
  LienzoExterno = nullptr;
  if (PizarraInstalada() == this) InstalarPizarra(nullptr);
  lienzoMetarchivo.reset();
  lienzoPantalla.reset();
}

TLienzo& TPizarra::ObtenerLienzo() {
  // Each destination falls back to the back buffer's canvas when its own canvas is missing.
  switch (destino) {
    case TDestinoPizarra::destinoImpresora:
      if (LienzoExterno) return *LienzoExterno;
      break;
    case TDestinoPizarra::destinoMetarchivo:
      if (lienzoMetarchivo) return *lienzoMetarchivo;
      break;
    case TDestinoPizarra::destinoPantalla:
      break;
  }
  return *lienzoPantalla;
}

TRectangulo TPizarra::ObtenerRectanguloDibujo() const {
  if (destino == TDestinoPizarra::destinoImpresora) return RectExterno;
  return TRectangulo{0, 0, width(), height()};
}

void TPizarra::CerrarGrabacion() {
  if (!lienzoMetarchivo) return;
  // The completed recording's bytes replace the previous ones; freeing the canvas makes
  // ObtenerLienzo fall back to the screen.
  metarchivo = lienzoMetarchivo->Cerrar();
  lienzoMetarchivo.reset();
}

void TPizarra::EstablecerDestino(TDestinoPizarra Destino) {
  // A running recording is completed first, even when destinoMetarchivo is set again, so entering
  // it always starts a fresh recording.
  if (destino == TDestinoPizarra::destinoMetarchivo) CerrarGrabacion();
  destino = Destino;
  if (destino == TDestinoPizarra::destinoMetarchivo) {
    // The recording takes the client's size and measures with the screen measurer at its dots per
    // inch, so texts size as on the screen.
    lienzoMetarchivo = std::make_unique<TLienzoEMF>(TTamano{width(), height()}, "Kinetra", "Mecanismo",
                                                    *medidorPantalla, medidorPantalla->PuntosPorPulgada());
  }
}

void TPizarra::Borrar() {
  // Clears whichever canvas is current, and leaves its brush solid in the background colour.
  TLienzo& L = ObtenerLienzo();
  L.Brocha.Color = fondo;
  L.Brocha.Estilo = TEstiloBrocha::ebSolida;
  L.LlenarRectangulo(ObtenerRectanguloDibujo());
}

void TPizarra::Paint() { update(); }

void TPizarra::PintarYa() { repaint(); }

void TPizarra::CalcularCentro() {
  const TRectangulo R = ObtenerRectanguloDibujo();
  // Integer halving of right and bottom; e.g. a 501 x 300 client gives (250, 150).
  Centro = TPuntoEntero{R.Derecha / 2, R.Abajo / 2};
}

void TPizarra::SetFondo(TColor Color) {
  fondo = Color;
  Paint();
}

QSize TPizarra::TamanoBuffer() const { return buffer.deviceIndependentSize().toSize(); }

QRect TPizarra::RecortarAlBuffer(const TRectangulo& R) const {
  // Negative sizes become 0, so an inverted rectangle yields an empty result.
  return QRect(R.Izquierda, R.Arriba, std::max(R.Ancho(), 0), std::max(R.Alto(), 0))
      .intersected(QRect(QPoint(0, 0), TamanoBuffer()));
}

QImage TPizarra::CopiaLogica(const QRect& R) const {
  // At ratio 1 the pixels are the logical pixels; otherwise the physical area is copied and
  // smoothed down, e.g. a 100 x 50 area at ratio 2 is a 200 x 100 copy scaled to 100 x 50.
  if (buffer.devicePixelRatio() == 1) return buffer.copy(R);
  QImage Copia = buffer.copy(EnPixeles(R, buffer.devicePixelRatio()).toAlignedRect())
                     .scaled(R.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Copia.setDevicePixelRatio(1);
  return Copia;
}

bool TPizarra::AjustarBuffer() {
  const QSize Actual = TamanoBuffer();
  const qreal Proporcion = devicePixelRatioF();
  // Nothing to do while the buffer already covers the client at the widget's current ratio.
  if (width() <= Actual.width() && height() <= Actual.height() &&
      Proporcion == buffer.devicePixelRatio())
    return false;
  // A client larger than the screen the board was made on (another monitor,
  // a new resolution), or a screen of another ratio: a new buffer, holding
  // what the old one held.
  const QSize Nuevo(std::max(width(), Actual.width()), std::max(height(), Actual.height()));
  QImage Mayor = ImagenPantalla(Nuevo, medidorPantalla->PuntosPorPulgada(), Proporcion);
  Mayor.fill(ColorFondo(fondo));
  // The canvas's painter must end before the old buffer goes; the new canvas
  // takes over the drawing state.
  TEstadoLienzo Estado(*lienzoPantalla);
  lienzoPantalla.reset();
  {
    // The old buffer is drawn in at logical (0, 0); this painter ends at the closing brace, before
    // the old image is replaced.
    QPainter P(&Mayor);
    P.drawImage(QPoint(0, 0), buffer);
  }
  buffer = std::move(Mayor);
  lienzoPantalla = std::make_unique<TLienzoQt>(buffer);
  Estado.Aplicar(*lienzoPantalla);
  return true;
}

void TPizarra::paintEvent(QPaintEvent*) {
  // While recording, nothing is painted: the screen keeps what it shows.
  if (destino == TDestinoPizarra::destinoMetarchivo) return;
  // Copies only the part of the drawing rectangle lying within both buffer and client, its source
  // given in the buffer's physical pixels.
  const QRect R = RecortarAlBuffer(ObtenerRectanguloDibujo()).intersected(rect());
  QPainter P(this);
  P.drawImage(QRectF(R), buffer, EnPixeles(R, buffer.devicePixelRatio()));
  // With the keyboard focus the board shows the platform's focus mark.
  const QWidget* Portador = portadorFoco ? portadorFoco.data() : this;
  if (Portador->hasFocus()) {
    QStyleOptionFocusRect Marca;
    Marca.initFrom(this);
    Marca.state |= QStyle::State_HasFocus;
    Marca.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Marca, &P, this);
  }
}

void TPizarra::SetPortadorFoco(QWidget* Portador) {
  // The event filter moves from the old holder to the new one; QPointer clears itself if the
  // holder is destroyed.
  if (portadorFoco) portadorFoco->removeEventFilter(this);
  portadorFoco = Portador;
  if (portadorFoco) portadorFoco->installEventFilter(this);
  update();
}

bool TPizarra::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Focus changes of the holder repaint the focus mark; the event still goes on to its target.
  if (Objeto == portadorFoco &&
      (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(Objeto, Evento);
}

void TPizarra::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  // AjustarBuffer runs before Redimensionada, so the clear and the redraw go to a buffer that
  // covers the new client.
  AjustarBuffer();
  Redimensionada();
}

bool TPizarra::event(QEvent* Evento) {
  const bool Tratado = QWidget::event(Evento);
  // Moved to a screen of another ratio: the buffer is made again at it, and
  // drawn again as after a resize.
  if (Evento->type() == QEvent::ScreenChangeInternal && AjustarBuffer()) Redimensionada();
  return Tratado;
}

void TPizarra::Redimensionada() {
  // Clears before the centre moves and before the hook draws again.
  Borrar();
  CalcularCentro();
  if (OnResize) OnResize();
}

void TPizarra::mousePressEvent(QMouseEvent* Evento) {
  const QPoint P = Evento->position().toPoint();
  SetPosicionRaton(TPuntoEntero{P.x(), P.y()});
  // Marks a left press on the board, which the matching release needs before OnClick.
  if (Evento->button() == Qt::LeftButton) pulsadoIzquierdo = true;
  if (OnMouseDown) OnMouseDown(Evento->button(), Evento->buttons(), Evento->modifiers(), P.x(), P.y());
}

void TPizarra::mouseReleaseEvent(QMouseEvent* Evento) {
  const QPoint P = Evento->position().toPoint();
  if (OnMouseUp) OnMouseUp(Evento->button(), Evento->buttons(), Evento->modifiers(), P.x(), P.y());
  if (Evento->button() == Qt::LeftButton) {
    // A click needs both the press on the board and the release inside the client; releasing after
    // dragging outside gives no OnClick.
    const bool Click = pulsadoIzquierdo && rect().contains(P);
    pulsadoIzquierdo = false;
    if (Click && OnClick) OnClick();
  }
}

void TPizarra::mouseDoubleClickEvent(QMouseEvent* Evento) {
  if (OnDblClick) OnDblClick();
  // The second press of a double click is a press too.
  mousePressEvent(Evento);
}

void TPizarra::mouseMoveEvent(QMouseEvent* Evento) {
  const QPoint P = Evento->position().toPoint();
  if (OnMouseMove) OnMouseMove(Evento->buttons(), Evento->modifiers(), P.x(), P.y());
  SetPosicionRaton(TPuntoEntero{P.x(), P.y()});
}

void TPizarra::enterEvent(QEnterEvent* Evento) {
  QWidget::enterEvent(Evento);
  if (OnMouseEnter) OnMouseEnter();
}

void TPizarra::leaveEvent(QEvent* Evento) {
  QWidget::leaveEvent(Evento);
  if (OnMouseLeave) OnMouseLeave();
}

bool TPizarra::CopiarAlPortapapeles() {
  // Fails on an empty rectangle, a missing clipboard or a null copy, and finally checks that the
  // clipboard really holds an image.
  const QRect R = RecortarAlBuffer(ObtenerRectanguloDibujo());
  if (R.isEmpty()) return false;
  QClipboard* Portapapeles = QGuiApplication::clipboard();
  if (!Portapapeles) return false;
  const QImage Copia = CopiaLogica(R);
  if (Copia.isNull()) return false;
  Portapapeles->setImage(Copia);
  const QMimeData* Datos = Portapapeles->mimeData();
  return Datos && Datos->hasImage();
}

bool TPizarra::GuardarMapaBits(const std::string& NombreFichero) {
  if (width() <= 0 || height() <= 0) return false;
  // The bitmap is client-sized and filled with the background, so any part of the drawing
  // rectangle outside the buffer stays background.
  QImage Imagen = ImagenPantalla(QSize(width(), height()), medidorPantalla->PuntosPorPulgada());
  Imagen.fill(ColorFondo(fondo));
  const QRect R = RecortarAlBuffer(ObtenerRectanguloDibujo()).intersected(Imagen.rect());
  {
    QPainter P(&Imagen);
    P.drawImage(R.topLeft(), CopiaLogica(R));
  }
  QByteArray Bytes;
  QBuffer Salida(&Bytes);
  // The image is encoded to BMP in memory first, so the file is written in a single atomic step.
  if (!Salida.open(QIODevice::WriteOnly) || !Imagen.save(&Salida, "BMP")) return false;
  return static_cast<bool>(
      GuardarFicheroAtomico(NombreFichero, std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))));
}

bool TPizarra::GuardarMetarchivo(const std::string& NombreFichero) {
  // Without a completed recording there is nothing to write.
  if (metarchivo.empty()) return false;
  return static_cast<bool>(GuardarFicheroAtomico(
      NombreFichero, std::string_view(reinterpret_cast<const char*>(metarchivo.data()), metarchivo.size())));
}
