#pragma once
// What the tests of the slider-guide mechanisms and the double slider share:
// the model test base with the motor put back before and after each test,
// and a few readers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// A loop equation as written on the recording canvas: each term's sign and
// subscript, the closing as ("= ", "0").
using TTerminosLazo = std::vector<std::pair<std::string, std::string>>;
inline TTerminosLazo TerminosLazo(const TLienzoGrabador& L) {
  TTerminosLazo T;
  const auto Textos = L.LlamadasDe(TOperacionLienzo::olEscribirTexto);
  for (std::size_t i = 0; i + 1 < Textos.size(); ++i) {
    if (Textos[i].Texto == "0") T.push_back({Textos[i + 1].Texto, "0"});
    if (Textos[i].Texto == "r" && i + 2 < Textos.size())
      T.push_back({Textos[i + 1].Texto, Textos[i + 2].Texto});
  }
  return T;
}

// The subscripts of the loop's position vectors, in drawing order.
inline std::vector<std::string> SubindicesVectores(const TLienzoGrabador& L) {
  std::vector<std::string> Sub;
  const auto Textos = L.LlamadasDe(TOperacionLienzo::olEscribirTexto);
  for (std::size_t i = 0; i + 1 < Textos.size(); ++i)
    if (Textos[i].Texto == "r") Sub.push_back(Textos[i + 1].Texto);
  return Sub;
}

// The minus sign of the Symbol face, as the canvas maps it.
inline const std::string MenosLazo = "\xE2\x88\x92 ";
