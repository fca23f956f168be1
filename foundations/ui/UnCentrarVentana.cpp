#include "UnCentrarVentana.h"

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
