/*
 * The web version window. The constructor builds the labels, fixes the size and creates a
 * one-second timer, stopped. When the address is not empty it starts a background download into
 * the data folder. The worker's end callback posts DescargaTerminada to the GUI thread. That
 * method reads the Version and Fecha keys of section Internet, fills the labels, raises
 * versionRecibida and starts the timer. The first tick that passes every check clears the flag,
 * stops the timer and may show the window modally. The destructor drops the downloader before any
 * widget goes.
 */
#include "UnPanelVersionWeb.h"

#include <QApplication>
#include <cmath>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "ConfiguracionKinetra.h"
#include "UnCompararVersiones.h"
#include "UnImagenDibujada.h"
#include "UnPanelSplash.h"
#include "UnPathsKinetra.h"
#include "UnServicioEscritorio.h"
#include "UnServicioFormularios.h"
#include "UnServicioMensajes.h"
#include "UnTFicheroIni.h"
#include "UnTHebraDescarga.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {
// A function-local static, so the override exists on first use whatever the order of static
// initialisation; it stays nullopt until a test sets it.
std::optional<std::string>& DireccionSustituida() {
  static std::optional<std::string> Direccion;
  return Direccion;
}

// The window's picture: a globe with a downward arrow in front of it.
QPixmap DibujarGlobo() {
  // A 64-pixel square: the globe spans 4 to 52, and the arrow overlaps its lower right and reaches
  // y 60.
  constexpr int Lado = 64;
  return DibujarImagen(Lado, [](QPainter& p) {
    const QRectF globo(4, 4, 48, 48);
    // The gradient's centre is moved 8 up and left of the globe's centre, with radius 30.
    QRadialGradient fondo(globo.center() - QPointF(8, 8), 30);
    fondo.setColorAt(0, QColor(170, 210, 255));
    fondo.setColorAt(1, QColor(30, 90, 170));
    p.setPen(QPen(QColor(20, 50, 110), 1.5));
    p.setBrush(fondo);
    p.drawEllipse(globo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255, 190), 1.2));
    // Ellipses 16 and 34 wide at full height, centred on the globe, together with the vertical
    // line, form the meridians.
    for (const qreal ancho : {16.0, 34.0}) {
      QRectF meridiano(0, globo.top(), ancho, globo.height());
      meridiano.moveCenter(globo.center());
      p.drawEllipse(meridiano);
    }
    p.drawLine(QPointF(globo.center().x(), globo.top()), QPointF(globo.center().x(), globo.bottom()));
    for (const qreal dy : {-12.0, 0.0, 12.0}) {
      const qreal y = globo.center().y() + dy;
      // The half-chord sqrt(24² - dy²) keeps each parallel on the radius-24 circle; for dy 12 it
      // is sqrt(432), about 20.8.
      const qreal media = std::sqrt(24.0 * 24.0 - dy * dy);
      p.drawLine(QPointF(globo.center().x() - media, y), QPointF(globo.center().x() + media, y));
    }
    QPainterPath flecha;
    flecha.moveTo(44, 30);
    flecha.lineTo(54, 30);
    flecha.lineTo(54, 44);
    flecha.lineTo(61, 44);
    flecha.lineTo(49, 60);
    flecha.lineTo(37, 44);
    flecha.lineTo(44, 44);
    flecha.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(60, 180, 60));
    p.drawPath(flecha);
  });
}

// Lays the labels in a row inside a titled box; the stretch keeps them packed to the left.
QGroupBox* Grupo(const QString& Titulo, std::initializer_list<QLabel*> Etiquetas, QWidget* Padre) {
  auto* g = new QGroupBox(Titulo, Padre);
  auto* l = new QHBoxLayout(g);
  for (QLabel* e : Etiquetas) l->addWidget(e);
  l->addStretch();
  return g;
}
}  // namespace

std::string DireccionVersionWeb() {
  // An override wins even when it holds an empty string, and the constructor then starts no
  // download.
  return DireccionSustituida() ? *DireccionSustituida() : std::string(DireccionFicheroVersionWeb);
}

void SustituirDireccionVersionWeb(std::optional<std::string> Direccion) {
  DireccionSustituida() = std::move(Direccion);
}

TPanelVersionWeb::TPanelVersionWeb(QWidget* Padre)
    : QDialog(Padre, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("PanelAutoCheckVersionWeb");
  setWindowTitle("PanelAutoCheckVersionWeb");
  Imagen = new QLabel(this);
  Imagen->setPixmap(DibujarGlobo());
  TextoNumVersionActual = new QLabel(QString::fromStdString(VersionAplicacion()), this);
  TextoNumVersionDisponible = new QLabel(this);
  TextoFechaVersionDisponible = new QLabel(this);
  GrupoVersionActual = Grupo("Version Actual", {TextoNumVersionActual}, this);
  GrupoVersionDisponible =
      Grupo("Version Disponible", {TextoNumVersionDisponible, TextoFechaVersionDisponible}, this);
  TextoURL = new TEtiquetaEnlace(QString::fromUtf8(DireccionWebFabricante), this);
  TextoURL->setToolTip("Página Web");
  connect(TextoURL, &TEtiquetaEnlace::Pulsada, this, &TPanelVersionWeb::TextoURLClick);

  auto* columna = new QVBoxLayout;
  columna->addWidget(GrupoVersionActual);
  columna->addWidget(GrupoVersionDisponible);
  columna->addWidget(TextoURL);
  auto* fila = new QHBoxLayout(this);
  fila->addWidget(Imagen, 0, Qt::AlignTop);
  fila->addLayout(columna);
  // Fixed at the size hint, so the frameless window cannot be resized.
  setFixedSize(sizeHint());

  TemporizadorMonitorRed = new QTimer(this);
  TemporizadorMonitorRed->setInterval(1000);
  connect(TemporizadorMonitorRed, &QTimer::timeout, this,
          &TPanelVersionWeb::TemporizadorMonitorRed2Timer);

  const std::string direccion = DireccionVersionWeb();
  // With no address there is no downloader, so descarga stays null and the timer never starts.
  if (direccion.empty()) return;
  descarga = std::make_unique<THebraDescarga>();
  // Called on the worker thread, under its lock: the work is posted to this
  // window's thread, never waited for, since that thread may be joining.
  descarga->AlTerminar = [this](void*, std::int64_t Bytes) {
    // The functor is posted to this window's thread with this as its context, so Qt drops the call
    // if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this, Bytes] { DescargaTerminada(Bytes); },
                              Qt::QueuedConnection);
  };
  std::string carpeta = CarpetaDatos;
  // The data folder is always passed without a trailing '/'.
  if (!carpeta.empty() && carpeta.back() == '/') carpeta.pop_back();
  descarga->Descargar(direccion, carpeta);
}

TPanelVersionWeb::~TPanelVersionWeb() {
  // Before the window goes: the thread's last event may still post to it.
  descarga.reset();
}

void TPanelVersionWeb::DescargaTerminada(std::int64_t Bytes) {
  // The message does not stop the read: whatever the destination file holds is still tried.
  if (Bytes == 0) ServicioMensajes().Informar("Ha ocurrido algún tipo de error durante la descarga.");
  // Only read as INI text.
  const TFicheroIni fichero(descarga->GetDestino());
  std::string version;
  // A missing Version key ends here: the labels stay empty, the flag stays false and the timer
  // never starts.
  if (!fichero.LeerCadena("Internet", "Version", version)) return;
  TextoNumVersionDisponible->setText(QString::fromStdString(version));
  TextoFechaVersionDisponible->setText(
      QString::fromStdString("[" + fichero.LeerCadena("Internet", "Fecha") + "]"));
  versionRecibida = true;
  TemporizadorMonitorRed->start();
}

void TPanelVersionWeb::TemporizadorMonitorRed2Timer() {
  // This return leaves the timer running, so the check repeats every second and takes effect if
  // the preference is turned on later.
  if (!Preferencias().GetMostrarVersionWeb() || !versionRecibida) return;
  // A modal window opened now would nest its loop in a running computation's
  // or another window's: the next tick tries again.
  if ((VentanaPrincipal && VentanaPrincipal->CalculoEnCurso()) || QApplication::activeModalWidget())
    return;
  // Cleared and stopped before the modal loop, so one received version is offered at most once.
  versionRecibida = false;
  TemporizadorMonitorRed->stop();
  // Skipped when the window is already shown on request. The comparison takes the running label's
  // text first and the published label's text second.
  if (!isVisible() && VersionAnterior(TextoNumVersionActual->text().toStdString(),
                                      TextoNumVersionDisponible->text().toStdString()))
    MostrarModal(*this);
}

void TPanelVersionWeb::BotonSalirClick() { accept(); }

void TPanelVersionWeb::TextoURLClick() {
  // A failed open is not reported.
  ServicioEscritorio().AbrirDocumento(TextoURL->text().toStdString());
}

void TPanelVersionWeb::showEvent(QShowEvent* Evento) {
  // screen() can be null before the window is placed, and the primary screen is used then; the
  // window is moved before the base show.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->geometry().center() - rect().center());
  QDialog::showEvent(Evento);
}

void TPanelVersionWeb::mouseReleaseEvent(QMouseEvent* Evento) {
  // A left release that no child takes closes the window with accept; other buttons go to QDialog.
  if (Evento->button() == Qt::LeftButton) {
    BotonSalirClick();
    return;
  }
  QDialog::mouseReleaseEvent(Evento);
}
