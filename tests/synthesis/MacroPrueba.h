#pragma once
// A small synthesis macro for the problem's and the blocks' tests, and the
// fixture that gives each test a fresh problem, no blocks and the shared
// generator at seed 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UnAleatorio.h"
#include "UnTGestorBloques.h"
#include "UnTMacroSintesis.h"
#include "UnTProblemaOptimizacion.h"

class TMacroPrueba : public TMacroSintesis {
 public:
  explicit TMacroPrueba(int Puntos = 0, std::string Nombre = "M")
      : puntos(Puntos), nombre(std::move(Nombre)) {}

  // Each call of EvaluarBloque and InicializarParametrosTemporales appends
  // "<name>:<block>" or "<name>:init" here when set.
  std::vector<std::string>* Diario = nullptr;

  int GetNumeroPuntos() const override { return puntos; }
  // Point k's parameter is 100 + k, from the main objective's offset.
  void InicializarParametrosTemporales() override {
    Anotar("init");
    const int O = GetNumeroObjetivos() > 0 ? GetObjetivo(1)->GetIndiceVariables() : 0;
    for (int K = 0; K < puntos; ++K)
      IndividuoActual().at(static_cast<std::size_t>(O + K)) = 100 + K;
  }
  void EvaluarBloque(int B) override { Anotar(std::to_string(B)); }

  TFuncionReal* NuevoObjetivo() {
    auto F = std::make_unique<TFuncionReal>();
    TFuncionReal* P = F.get();
    AgregarObjetivo(std::move(F));
    return P;
  }
  template <class T>
  T* NuevaRestriccion() {
    auto F = std::make_unique<T>();
    T* P = F.get();
    AgregarRestriccion(std::move(F));
    return P;
  }

  // The registration a run makes: a new block with this macro's evaluator
  // (or the last block), then its active functions into the problem.
  void Registrar(bool NuevoBloque = true) {
    if (NuevoBloque) GestorBloques().AbrirBloque([this](int B) { EvaluarBloque(B); }, this);
    GestorBloques().AgregarMacro(this);
    for (int I = 1; I <= GetNumeroObjetivos(); ++I)
      if (GetObjetivo(I)->Activa) ProblemaOptimizacion().AgregarObjetivo(GetObjetivo(I));
    for (int I = 1; I <= GetNumeroRestricciones(); ++I)
      if (GetRestriccion(I)->Activa) ProblemaOptimizacion().AgregarRestriccion(GetRestriccion(I));
  }

 private:
  void Anotar(const std::string& Que) {
    if (Diario) Diario->push_back(nombre + ":" + Que);
  }
  int puntos;
  std::string nombre;
};

class PruebaProblema : public ::testing::Test {
 protected:
  void SetUp() override { Reiniciar(); }
  void TearDown() override { Reiniciar(); }
  static void Reiniciar() {
    ReiniciarProblemaOptimizacion();
    EstablecerSemilla(0);
  }
};

// The shared generator's recurrence, worked here on its own.
inline std::uint32_t SiguienteSemilla(std::uint32_t S) {
  return S * 134775813u + 1u;
}
