#include "UnCentrarVentana.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentrarEnPantalla(QWidget& Ventana) {
  QScreen* pantalla = Ventana.screen() ? Ventana.screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  QRect marco = Ventana.frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  Ventana.move(marco.topLeft());
}
