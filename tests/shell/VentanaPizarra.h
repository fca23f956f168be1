#pragma once
// The main window shown offscreen on an 800 x 600 board with the default
// four-bar open (O2 (0, 0), crank 3, coupler 7, rocker 5, O4 (8, 0); motor at
// 60 degrees). The Editor slot is framed at focus (-2, 8), 50 pixels per
// unit, zoom 1, so world (x, y) is pixel (50 (x + 2), 50 (8 - y)). Snapping
// is off, the reach is 16 pixels, pop-ups are recorded. The board
// parameters and the manipulation mode come back when it goes.
#include <memory>

#include "EntornoVentana.h"
#include "MenusGuionizados.h"
#include "UnParametrosPizarra.h"
#include "UnVentanaPrincipal.h"

class TBarra;
class TPuntoExtremo;

struct TVentanaPizarra {
  TVentanaPizarra();
  ~TVentanaPizarra();
  TVentanaPizarra(const TVentanaPizarra&) = delete;
  TVentanaPizarra& operator=(const TVentanaPizarra&) = delete;

  // The pixel of a world point in the Editor framing.
  static TPuntoEntero Pixel(TVector Mundo);
  // A view offered as a tab (Polígonos, Síntesis and Función are not), then selected.
  void Vista(std::uint8_t Vista);
  // The node the selection hook answers (nullptr: nothing selected).
  TNodoArbol* Seleccionado = nullptr;

  TEntornoVentana Entorno;
  TMenusGuionizados Menus;
  std::unique_ptr<TVentanaPrincipal> V;
  TNodoArbol* Raiz = nullptr;
  TBarra* Manivela = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;

 private:
  TParametrosPizarra parametros;
  std::uint8_t modo;
};
