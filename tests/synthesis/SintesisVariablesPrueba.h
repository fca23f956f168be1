#pragma once
// Entities with stored synthesis variables for the shared-list tests: each
// offers variables of given kinds, named "v0", "v1", ..., holding values
// that SetValorVariable changes; nodes from a tree of their own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EntidadSinFilas.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesSintesis.h"
#include "UnSintesisVariables.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"

class TEntidadValores final : public TEntidadVacia<TEntidad> {
 public:
  TEntidadValores(TNodoArbol* Nodo, std::vector<int> Tipos, std::vector<Real> Valores)
      : TEntidadVacia(nullptr, 0, Nodo), tipos(std::move(Tipos)), valores(std::move(Valores)) {
    valores.resize(tipos.size());
  }
  int GetNumeroVariables() const override { return static_cast<int>(tipos.size()); }
  int GetTipoVariable(int I) const override { return tipos.at(static_cast<std::size_t>(I)); }
  std::string GetNombreVariable(int I) const override { return "v" + std::to_string(I); }
  Real GetValorVariable(int I) const override { return valores.at(static_cast<std::size_t>(I)); }
  void SetValorVariable(int I, Real V) override { valores.at(static_cast<std::size_t>(I)) = V; }

 private:
  std::vector<int> tipos;
  std::vector<Real> valores;
};

// The shared list emptied before and after; its records made straight from
// entities (one per variable, as a collection makes them), and the main
// window's refresh counted.
class PruebaSintesisVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarSintesisVariables();
    EnganchesSintesis().Refrescar = [this] { ++Refrescos; };
  }
  void TearDown() override {
    ReiniciarSintesisVariables();
    EnganchesSintesis() = {};
  }
  TEntidadValores& Entidad(std::vector<int> Tipos, std::vector<Real> Valores = {}) {
    TNodoArbol* N = Arbol.Agregar(nullptr, codigoReferenciaPunto);
    entidades.push_back(std::make_unique<TEntidadValores>(N, std::move(Tipos), std::move(Valores)));
    N->SetDatos(entidades.back().get());
    return *entidades.back();
  }
  // Every variable of E appended to the shared list, with the automatic
  // limits [0, 1] as if a macro had given them.
  void Ofrecer(const TEntidadValores& E) {
    TListaVariablesSintesis Nuevos;
    CrearVariablesSintesis({const_cast<TEntidadValores*>(&E)}, Nuevos);
    for (auto& R : Nuevos) {
      R->LimitesAuto = {0, 1};
      V.Variables.push_back(std::move(R));
    }
  }

  TSintesisVariables& V = SintesisVariables();
  // Before the tree, so that the tree goes first.
  std::vector<std::unique_ptr<TEntidadValores>> entidades;
  TArbolMecanismo Arbol;
  int Refrescos = 0;
};
