#pragma once
// The common base of the synthesis macros: one task of a synthesis problem
// (a point following a curve, a variable following a function, ...). It owns
// its objectives and restrictions and its design-variable records. Here only
// what the problem and the blocks call.
#include <memory>
#include <vector>

#include "UnTFuncionAbstracta.h"
#include "UnTPersistent.h"
#include "UnTVariableSintesis.h"

class TMacroSintesis : public TPersistent {
public:
  TMacroSintesis() = default;
  TMacroSintesis(const TMacroSintesis&) = delete;
  TMacroSintesis& operator=(const TMacroSintesis&) = delete;

  // The macro takes part in a run.
  bool Activa = true;
  // The macro's design variables.
  TListaVariablesSintesis Variables;

  // Its functions, 1-based; std::out_of_range outside.
  virtual int GetNumeroObjetivos() const { return static_cast<int>(Objetivos.size()); }
  virtual int GetNumeroRestricciones() const { return static_cast<int>(Restricciones.size()); }
  virtual TFuncionReal* GetObjetivo(int I) const {
    return Objetivos.at(static_cast<std::size_t>(I - 1)).get();
  }
  virtual TRestriccionReal* GetRestriccion(int I) const {
    return Restricciones.at(static_cast<std::size_t>(I - 1)).get();
  }
  // The macro owns what it is given.
  void AgregarObjetivo(std::unique_ptr<TFuncionReal> Funcion) {
    Objetivos.push_back(std::move(Funcion));
  }
  void AgregarRestriccion(std::unique_ptr<TRestriccionReal> Funcion) {
    Restricciones.push_back(std::move(Funcion));
  }

  // Precision points: the number of temporal parameters of its block.
  virtual int GetNumeroPuntos() const = 0;
  // Writes the temporal parameters of a new individual (first macro of each
  // block).
  virtual void InicializarParametrosTemporales() = 0;
  // Drives the mechanism through block B's precision points and evaluates the
  // block's functions.
  virtual void EvaluarBloque(int B) = 0;

protected:
  std::vector<std::unique_ptr<TFuncionReal>> Objetivos;
  std::vector<std::unique_ptr<TRestriccionReal>> Restricciones;
};
