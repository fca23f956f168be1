#include "UnVentanaHerramienta.h"

#include <QCloseEvent>
#include <QShowEvent>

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
