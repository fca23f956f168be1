/*
 * Implements the start window and about box: a frameless dialog sized to a background picture,
 * with bold version labels and three link labels placed at fixed pixel positions over it.
 * TEtiquetaEnlace turns a left-button release inside the label into Pulsada. The dialog routes
 * that either to opening a web address or to preparing a support mail. The modoArranque flag
 * separates the two uses: while it is set, a close request is simply accepted and Enter goes to
 * QDialog. MostrarPintada lets the start-up show the window fully painted before any event loop
 * runs.
 */
#include "UnPanelSplash.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ConfiguracionKinetra.h"
#include "UnServicioEscritorio.h"
#include "UnTCorreoMAPI.h"
#include "UnTVersionInfo.h"

TPanelSplash* PanelSplash = nullptr;

namespace {
// Where the labels sit on the picture, in pixels from its top-left corner.
constexpr int MargenIzquierdo = 24;
constexpr int AltoLinea = 22;
constexpr int PrimeraLinea = 214;

void Colorear(QLabel& Etiqueta, const QColor& Color) {
  // Only the WindowText role changes, and QLabel draws its text with that role.
  QPalette p = Etiqueta.palette();
  p.setColor(QPalette::WindowText, Color);
  Etiqueta.setPalette(p);
}
}  // namespace

// --- TEtiquetaEnlace -----------------------------------------------------------------

TEtiquetaEnlace::TEtiquetaEnlace(const QString& Texto, QWidget* Padre) : QLabel(Texto, Padre) {
  // Blue text and a pointing-hand cursor mark the label as a link.
  Colorear(*this, Qt::blue);
  setCursor(Qt::PointingHandCursor);
}

void TEtiquetaEnlace::mouseReleaseEvent(QMouseEvent* Evento) {
  // A press that is dragged off the label and released outside is not a click. Such releases, and
  // other buttons, go to QLabel.
  if (Evento->button() == Qt::LeftButton && rect().contains(Evento->position().toPoint())) {
    Evento->accept();
    emit Pulsada();
    return;
  }
  QLabel::mouseReleaseEvent(Evento);
}

// --- TImagenFondo ---------------------------------------------------------------------

TImagenFondo::TImagenFondo(QWidget* Padre)
    : QWidget(Padre), imagen(QStringLiteral(":/Splash.png")) {
  // Clicks on the picture are clicks on the window.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The widget takes the picture's size, and the dialog takes the widget's size, so the picture
  // fixes the window's size.
  setFixedSize(imagen.size());
}

void TImagenFondo::paintEvent(QPaintEvent*) {
  // Nearest-neighbour resampling (Qt::FastTransformation), alpha blended.
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(QPoint(0, 0), imagen.size()), imagen);
}

// --- TPanelSplash ---------------------------------------------------------------------

TPanelSplash::TPanelSplash(QWidget* Padre)
    : QDialog(Padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("PanelSplash");
  ImagenFondo = new TImagenFondo(this);
  setFixedSize(ImagenFondo->size());

  TVersionInfo info;
  // Reads the running executable itself, through the Linux /proc link to it.
  info.LeerFichero("/proc/self/exe");
  VersionFichero = info.ObtenerValor(3);
  VersionProducto = info.ObtenerValor(9);

  LabelTextoVersion = new QLabel(QStringLiteral("Versión:"), this);
  LabelVersion = new QLabel(QString::fromStdString(VersionFichero), this);
  Colorear(*LabelVersion, Qt::red);
  for (QLabel* l : {LabelTextoVersion, LabelVersion}) {
    // Transparent to the mouse, so a click on the version text reaches the dialog like a click on
    // the picture.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  LabelTextoVersion->move(MargenIzquierdo, PrimeraLinea);
  LabelTextoVersion->adjustSize();
  // Placed after the caption's width, which is only known after its adjustSize, with a 6-pixel
  // gap.
  LabelVersion->move(MargenIzquierdo + LabelTextoVersion->width() + 6, PrimeraLinea);
  LabelVersion->adjustSize();

  LabelURLKinetra = new TEtiquetaEnlace(QString::fromUtf8(DireccionWebProducto), this);
  LabelURLKinetraQor = new TEtiquetaEnlace(QString::fromUtf8(DireccionWebFabricante), this);
  LabelCorreoKinetra = new TEtiquetaEnlace(QString::fromUtf8(DireccionCorreoSoporte), this);
  // The links start 8 pixels below the version line and are one AltoLinea apart: with these
  // constants, at y = 244, 266 and 288.
  int y = PrimeraLinea + AltoLinea + 8;
  for (TEtiquetaEnlace* e : {LabelURLKinetra, LabelURLKinetraQor, LabelCorreoKinetra}) {
    e->move(MargenIzquierdo, y);
    e->adjustSize();
    y += AltoLinea;
  }
  connect(LabelURLKinetra, &TEtiquetaEnlace::Pulsada, this,
          [this] { LabelURLKinetraClick(LabelURLKinetra); });
  connect(LabelURLKinetraQor, &TEtiquetaEnlace::Pulsada, this,
          [this] { LabelURLKinetraClick(LabelURLKinetraQor); });
  connect(LabelCorreoKinetra, &TEtiquetaEnlace::Pulsada, this,
          &TPanelSplash::LabelCorreoKinetraClick);
}

void TPanelSplash::MostrarPintada() {
  show();
  // The window system exposes a new window through events: until then
  // nothing can be painted on it.
  QEventLoop bucle;
  QTimer comprobar;
  QElapsedTimer reloj;
  reloj.start();
  // The timer checks every 10 ms inside the nested loop. The loop quits once the native window is
  // exposed or PlazoPintadoMs has passed.
  connect(&comprobar, &QTimer::timeout, &bucle, [&] {
    const QWindow* w = windowHandle();
    if ((w && w->isExposed()) || reloj.elapsed() >= PlazoPintadoMs) bucle.quit();
  });
  comprobar.start(10);
  // No loop runs if the window is already exposed. User input is excluded, so nothing can act on
  // the window or the program while the start-up waits.
  if (!(windowHandle() && windowHandle()->isExposed()))
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
  // Painted and flushed now, not when the event loop runs.
  repaint();
}

// done(Accepted) ends a modal exec with that result, or hides the window when it was shown
// modelessly.
void TPanelSplash::PanelClick() { done(QDialog::Accepted); }

void TPanelSplash::LabelCorreoKinetraClick() {
  TCorreoMAPI& correo = CorreoMAPI();
  // Sender, body and attachments are cleared and the subject and recipient are set. The mail then
  // goes to the shown support address with the shown version.
  correo.NombreRemitente.clear();
  correo.DireccionRemitente.clear();
  correo.Asunto = "Soporte Kinetra " + LabelVersion->text().toStdString();
  correo.Cuerpo.clear();
  correo.Destinatarios = {LabelCorreoKinetra->text().toStdString()};
  correo.Adjuntos.clear();
  correo.NombresAdjuntos.clear();
  correo.MostrarDialogo = true;
  // A failed hand-over is not reported here; the mail object keeps its code.
  correo.Enviar();
}

void TPanelSplash::LabelURLKinetraClick(TEtiquetaEnlace* Etiqueta) {
  // A failed open is not reported either.
  ServicioEscritorio().AbrirDocumento(Etiqueta->text().toStdString());
}

void TPanelSplash::closeEvent(QCloseEvent* Evento) {
  // accept() here bypasses QDialog's own close handling, which would reject the dialog.
  if (modoArranque)
    Evento->accept();
  else
    QDialog::closeEvent(Evento);
}

void TPanelSplash::keyPressEvent(QKeyEvent* Evento) {
  // Return or Enter alone, as a dialog takes them for its default button.
  const Qt::KeyboardModifiers Teclas = Evento->modifiers();
  // Keypad Enter carries KeypadModifier, so it may have that modifier and no other. Return must
  // have no modifier at all.
  const bool Intro = (Evento->key() == Qt::Key_Return && !Teclas) ||
                     (Evento->key() == Qt::Key_Enter && (Teclas | Qt::KeypadModifier) == Qt::KeypadModifier);
  if (!modoArranque && Intro) {
    Evento->accept();
    PanelClick();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

void TPanelSplash::showEvent(QShowEvent* Evento) {
  // Centred on the window's own screen, or on the primary screen before one is assigned. If
  // neither exists, the window is not moved.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->geometry().center() - rect().center());
  QDialog::showEvent(Evento);
  // The picture is asked to repaint once the dialog is shown.
  ImagenFondo->update();
}

void TPanelSplash::mouseReleaseEvent(QMouseEvent* Evento) {
  // A left-button release not taken by a link closes the window, with no check of modoArranque.
  if (Evento->button() == Qt::LeftButton) {
    PanelClick();
    return;
  }
  QDialog::mouseReleaseEvent(Evento);
}
