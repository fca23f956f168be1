#include "UnVentanaHerramienta.h"

std::function<QPoint()> TVentanaHerramienta::OrigenPizarra;

TVentanaHerramienta::TVentanaHerramienta(QWidget* Padre)
    : QWidget(Padre, Qt::Tool | Qt::WindowStaysOnTopHint) {}

void TVentanaHerramienta::SituarEnPizarra() {
  if (OrigenPizarra) move(OrigenPizarra());
}
