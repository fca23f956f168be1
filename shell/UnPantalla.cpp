/*
 * Reports the primary screen's size through a provider that tests can replace. It also works out
 * the main window's least size, so that the window and its frame fit the available area.
 * LimitarTamanoMinimo applies that size now and has AjustarAlMostrarYEnmarcar apply it again when
 * the window is shown or its frame changes.
 */
#include "UnPantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "UnCentrarVentana.h"

namespace {
// The least size the main window's layout is made for.
constexpr QSize TamanoMinimoPrograma(800, 600);
}  // namespace

std::function<TTamanoPantalla()>& ProveedorPantalla() {
  static std::function<TTamanoPantalla()> proveedor;
  return proveedor;
}

TTamanoPantalla TamanoPantallaPrincipal() {
  if (const auto& p = ProveedorPantalla()) return p();
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // Without a screen the result is the default TTamanoPantalla, which the header gives as 0 x 0.
  if (!pantalla) return {};
  const QRect g = pantalla->geometry();
  return TTamanoPantalla{g.width(), g.height()};
}

bool PantallaSuficiente(TTamanoPantalla Pantalla) {
  return Pantalla.Ancho >= 800 && Pantalla.Alto >= 600;
}

QSize TamanoMinimoVentana(const QRect& Area, const QMargins& Marco) {
  if (Area.isEmpty()) return TamanoMinimoPrograma;
  // Example: an area of 1024 x 700 with a 30-pixel top frame leaves 1024 x 670, and boundedTo
  // gives 800 x 600. With 800 x 600 and the same frame it gives 800 x 570. expandedTo keeps a
  // frame larger than the area from giving a negative size.
  return TamanoMinimoPrograma.boundedTo(Area.size().shrunkBy(Marco)).expandedTo(QSize(0, 0));
}

void LimitarTamanoMinimo(QWidget& Ventana) {
  const auto Limitar = [&Ventana] {
    Ventana.setMinimumSize(TamanoMinimoVentana(AreaDisponible(Ventana), MarcoVentana(Ventana)));
  };
  Limitar();
  AjustarAlMostrarYEnmarcar(Ventana, "TamanoMinimo", Limitar);
}
