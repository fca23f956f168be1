#include "UnVentanaHerramienta.h"

#include <QCloseEvent>

std::function<QPoint()> TVentanaHerramienta::OrigenPizarra;

TVentanaHerramienta::TVentanaHerramienta(QWidget* Padre)
    : QWidget(Padre, Qt::Tool | Qt::WindowStaysOnTopHint) {}

void TVentanaHerramienta::SituarEnPizarra() {
  if (OrigenPizarra) move(OrigenPizarra());
}

void TVentanaHerramienta::closeEvent(QCloseEvent* Evento) {
  if (!AlCerrar) {
    QWidget::closeEvent(Evento);
    return;
  }
  Evento->ignore();
  AlCerrar();
}
