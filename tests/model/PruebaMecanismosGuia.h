#pragma once
// What the tests of the slider-guide mechanisms and the double slider share:
// the model test base with the motor put back before and after each test,
// and a few readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosDeslizaderaPrueba.h"

class PruebaMecanismosGuia : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }
};

inline double D(Real X) {
  return static_cast<double>(X);
}

// The full names of the tree's own entities, in tree order.
inline std::vector<std::string> NombresArbol(TArbolMecanismo& Arbol) {
  std::vector<std::string> N;
  for (TNodoArbol* Nodo = Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente())
    if (!EsCodigoReferencia(Nodo->GetCodigo()) && Nodo->GetDatos())
      N.push_back(Nodo->GetDatos()->GetNombreCompleto());
  return N;
}
