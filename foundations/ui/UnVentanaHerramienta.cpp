#include "UnVentanaHerramienta.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

#include "UnCentrarVentana.h"

std::function<QPoint()> TVentanaHerramienta::OrigenPizarra;

TVentanaHerramienta::TVentanaHerramienta(QWidget* Padre)
    : QWidget(Padre, Qt::Tool) {
  MantenerSiempreEnPantalla(*this);
}

void TVentanaHerramienta::SituarEnPizarra() {
  if (!OrigenPizarra) return;
  move(OrigenPizarra());
  MantenerEnPantalla(*this);
}

void TVentanaHerramienta::CentrarEnPantalla() { ::CentrarEnPantalla(*this); }

void TVentanaHerramienta::Activar() {
  raise();
  activateWindow();
  // A window shown just now may reach the screen after this call, and some
  // platforms drop an activation asked for before: asked again once the
  // events of the showing are through.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && !isActiveWindow()) activateWindow();
  });
  QWidget* Foco = focusWidget();
  for (QWidget* W = nextInFocusChain(); !Foco && W && W != this; W = W->nextInFocusChain())
    if (isAncestorOf(W) && W->isVisibleTo(this) && W->isEnabled() &&
        (W->focusPolicy() & Qt::TabFocus))
      Foco = W;
  if (Foco) Foco->setFocus(Qt::ActiveWindowFocusReason);
}

void TVentanaHerramienta::closeEvent(QCloseEvent* Evento) {
  if (!AlCerrar) {
    QWidget::closeEvent(Evento);
    return;
  }
  Evento->ignore();
  AlCerrar();
}

void TVentanaHerramienta::showEvent(QShowEvent* Evento) {
  QWidget::showEvent(Evento);
  if (!CentrarPrimeraVez || Evento->spontaneous() || centrada) return;
  centrada = true;
  CentrarEnPantalla();
}
