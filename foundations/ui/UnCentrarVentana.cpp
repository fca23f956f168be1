#include "UnCentrarVentana.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
QScreen* Pantalla(const QWidget& Ventana) {
  return Ventana.screen() ? Ventana.screen() : QGuiApplication::primaryScreen();
}
}  // namespace

void CentrarEnPantalla(QWidget& Ventana) {
  QScreen* pantalla = Pantalla(Ventana);
  if (!pantalla) return;
  QRect marco = Ventana.frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  Ventana.move(marco.topLeft());
  MantenerEnPantalla(Ventana);
}

QRect AreaDisponible(const QWidget& Ventana) {
  const QScreen* pantalla = Pantalla(Ventana);
  return pantalla ? pantalla->availableGeometry() : QRect();
}

QMargins MarcoVentana(const QWidget& Ventana) {
  const QRect marco = Ventana.frameGeometry(), cliente = Ventana.geometry();
  return QMargins(cliente.left() - marco.left(), cliente.top() - marco.top(),
                  marco.right() - cliente.right(), marco.bottom() - cliente.bottom());
}

void MantenerEnPantalla(QWidget& Ventana) {
  // A maximised, full-screen or minimised window is placed by the window
  // system; a resize here would take it out of that state.
  if (Ventana.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
    return;
  const QRect area = AreaDisponible(Ventana);
  if (area.isEmpty()) return;
  const QMargins marco = MarcoVentana(Ventana);
  const QSize cabe = area.size().shrunkBy(marco);
  const QSize tamano(std::max(std::min(Ventana.width(), cabe.width()), Ventana.minimumWidth()),
                     std::max(std::min(Ventana.height(), cabe.height()), Ventana.minimumHeight()));
  if (tamano != Ventana.size()) Ventana.resize(tamano);
  // The frame's top-left corner, kept so that the frame's far edges are
  // within the area, and its near edges first when it is larger.
  const QSize conMarco = tamano.grownBy(marco);
  const QPoint esquina = Ventana.frameGeometry().topLeft();
  const auto dentro = [](int Valor, int Desde, int Lado, int Hasta) {
    return std::max(Desde, std::min(Valor, Hasta - Lado));
  };
  const QPoint nueva(dentro(esquina.x(), area.left(), conMarco.width(), area.right() + 1),
                     dentro(esquina.y(), area.top(), conMarco.height(), area.bottom() + 1));
  if (nueva != esquina) Ventana.move(nueva);
}

namespace {
// Watches one window for the moments its place on the screen is decided.
class TAjusteVentana final : public QObject {
public:
  TAjusteVentana(QWidget& Ventana, const char* Nombre, std::function<void()> Ajustar)
      : QObject(&Ventana), ventana(Ventana), ajustar(std::move(Ajustar)) {
    setObjectName(QString::fromLatin1(Nombre));
    Ventana.installEventFilter(this);
  }

  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Objeto != &ventana || ajustando) return false;
    switch (Evento->type()) {
      case QEvent::Show:
      case QEvent::ScreenChangeInternal:
      case QEvent::WindowStateChange: Ajustar(); break;
      // The window system frames a new window after showing it, and says so
      // with a move or a resize. Where the user or the program puts the
      // window afterwards is theirs.
      case QEvent::Move:
      case QEvent::Resize:
        if (ventana.isVisible() && MarcoVentana(ventana) != marco) Ajustar();
        break;
      default: break;
    }
    return false;
  }

private:
  void Ajustar() {
    marco = MarcoVentana(ventana);
    ajustando = true;
    ajustar();
    ajustando = false;
  }

  QWidget& ventana;
  std::function<void()> ajustar;
  QMargins marco;
  bool ajustando = false;
};
}  // namespace

void AjustarAlMostrarYEnmarcar(QWidget& Ventana, const char* Nombre, std::function<void()> Ajustar) {
  if (Ventana.findChild<QObject*>(QString::fromLatin1(Nombre), Qt::FindDirectChildrenOnly)) return;
  new TAjusteVentana(Ventana, Nombre, std::move(Ajustar));
}

void MantenerSiempreEnPantalla(QWidget& Ventana) {
  AjustarAlMostrarYEnmarcar(Ventana, "MantenerEnPantalla", [&Ventana] { MantenerEnPantalla(Ventana); });
}

int AnchoDisponible(const QWidget& Ventana) {
  const QScreen* pantalla = Pantalla(Ventana);
  return pantalla ? pantalla->availableGeometry().width() : 0;
}

void EnsancharHasta(QWidget& Ventana, int Ancho) {
  const int marco = Ventana.frameGeometry().width() - Ventana.width();
  const int nuevo =
      std::max(Ventana.width(), std::min({Ancho, AnchoDisponible(Ventana) - marco, Ventana.maximumWidth()}));
  if (nuevo != Ventana.width()) Ventana.resize(nuevo, Ventana.height());
}
