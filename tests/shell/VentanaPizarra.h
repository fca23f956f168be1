#pragma once
// The drag tests' world (TMundoArrastre) with its window shown offscreen and
// the board fixed at 800 x 600, so that QTest mouse events reach it. The
// board parameters the tests change come back when it goes.
#include <cstdint>

#include "MundoArrastre.h"

// A world point or vector, each coordinate within Tolerancia.
inline void EsperarVector(TVector Real_, TVector Esperado, double Tolerancia = 1e-9) {
  EXPECT_NEAR(static_cast<double>(Real_.X), static_cast<double>(Esperado.X), Tolerancia);
  EXPECT_NEAR(static_cast<double>(Real_.Y), static_cast<double>(Esperado.Y), Tolerancia);
}

// Taken before the world frames the board, put back after it is gone.
struct TGuardaParametrosPizarra {
  TGuardaParametrosPizarra() : parametros(ParametrosPizarra()) {}
  ~TGuardaParametrosPizarra() { ParametrosPizarra() = parametros; }
  TParametrosPizarra parametros;
};

struct TVentanaPizarra : TGuardaParametrosPizarra, TMundoArrastre {
  TVentanaPizarra();

  // A view offered as a tab (Polígonos, Síntesis and Función are not), then selected.
  void Vista(std::uint8_t Vista);
  // The tree panel's selection, whatever the view.
  TNodoArbol* Seleccionado() const { return Arbol->NodoSeleccionado; }
};
