#include "UnVentanaHerramienta.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

std::function<QPoint()> TVentanaHerramienta::OrigenPizarra;

TVentanaHerramienta::TVentanaHerramienta(QWidget* Padre)
    : QWidget(Padre, Qt::Tool | Qt::WindowStaysOnTopHint) {}

void TVentanaHerramienta::SituarEnPizarra() {
  if (OrigenPizarra) move(OrigenPizarra());
}

void TVentanaHerramienta::CentrarEnPantalla() {
  if (QScreen* Pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
    QRect Marco = frameGeometry();
    Marco.moveCenter(Pantalla->availableGeometry().center());
    move(Marco.topLeft());
  }
}

void TVentanaHerramienta::closeEvent(QCloseEvent* Evento) {
  if (!AlCerrar) {
    QWidget::closeEvent(Evento);
    return;
  }
  Evento->ignore();
  AlCerrar();
}
