#include "UnPantalla.h"

#include <QGuiApplication>
#include <QScreen>

std::function<TTamanoPantalla()>& ProveedorPantalla() {
  static std::function<TTamanoPantalla()> proveedor;
  return proveedor;
}

TTamanoPantalla TamanoPantallaPrincipal() {
  if (const auto& p = ProveedorPantalla()) return p();
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return {};
  const QRect g = pantalla->geometry();
  return TTamanoPantalla{g.width(), g.height()};
}

bool PantallaSuficiente(TTamanoPantalla Pantalla) {
  return Pantalla.Ancho >= 800 && Pantalla.Alto >= 600;
}
