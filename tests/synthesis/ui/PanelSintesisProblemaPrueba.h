#pragma once
// A synthesis problem window on a fresh problem, engine tables and
// comparison managers, and small helpers to find the macro tree's nodes.
// (The comparison window's header is left to the tests that need it: its
// drawing types clash with the model's entity names.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UnModeloMacrosSintesis.h"
#include "UnModeloOptimosSintesis.h"
#include "UnPanelSintesisProblema.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTOptimo.h"
#include "UnTGestorCurvas.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"

// A result row without variables: its number and objective values.
inline std::unique_ptr<TOptimo> Fila(int Numero, std::vector<Real> Objetivos = {}) {
  auto O = std::make_unique<TOptimo>(0, static_cast<int>(Objetivos.size()));
  O->Numero = Numero;
  for (std::size_t k = 0; k < Objetivos.size(); ++k)
    O->SetObjetivo(static_cast<int>(k) + 1, Objetivos[k]);
  return O;
}

class PanelSintesisProblemaPrueba : public ::testing::Test {
protected:
  PanelSintesisProblemaPrueba() {
    Limpiar();
    panel = std::make_unique<TPanelSintesisProblema>(SintesisProblema());
  }
  ~PanelSintesisProblemaPrueba() override {
    panel.reset();
    Limpiar();
  }
  static void Limpiar() {
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    ReiniciarProblemaOptimizacion();
    ReiniciarModuloTablasGenetico();
    ReiniciarGestoresComparacion();
  }

  TPanelSintesisProblema& P() { return *panel; }
  TSintesisProblema& Problema() { return P().Problema(); }
  TModeloMacrosSintesis& Modelo() { return *P().ModeloMacros(); }

  // The macro appended to the problem; the window shows it.
  template <class T, class... A>
  T& Agregar(A&&... Args) {
    auto M = std::make_unique<T>(std::forward<A>(Args)...);
    T& R = *M;
    Problema().AgregarMacro(std::move(M));
    P().RepintarMacros();
    return R;
  }
  // The node of macro Macro (0-based) by key, column Columna.
  QModelIndex Nodo(int Macro, const std::string& Clave, int Columna = 0) {
    return Modelo().IndiceNodo(Macro, Clave).siblingAtColumn(Columna);
  }
  // The first node of macro Macro whose kind is Tipo; invalid when none.
  QModelIndex NodoDeTipo(int Macro, int Tipo) {
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < 10; ++i) {
        const QModelIndex n = Nodo(Macro, std::to_string(c) + std::to_string(i));
        if (n.isValid() && Modelo().TipoNodo(n) == Tipo) return n;
      }
    return {};
  }

private:
  std::unique_ptr<TPanelSintesisProblema> panel;
};
