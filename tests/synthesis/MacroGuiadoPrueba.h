#pragma once
// The guidance macro's tests: a four-bar whose coupler is the guided link,
// and a stand-in solve that puts the coupler where a table of postures says
// for the motor's angle, so that each test chooses the curves the link
// traces.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "CurvasTurningPrueba.h"
#include "MacroPrueba.h"
#include "UnParametrosPizarra.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMacroSintesisGuiadoCIR.h"

// Where the coupler is at one input angle: its origin point and its
// direction (radians); Bloqueada marks the position unassembled.
struct TPosturaGuiado {
  Real Angulo = 0;
  TVector Base{};
  Real Direccion = 0;
  bool Bloqueada = false;
};

class PruebaGuiado : public PruebaProblema {
 protected:
  // The coupler's length, so that its end point lies 2 along its direction.
  static constexpr Real LongitudAcoplador = 2;

  void SetUp() override {
    PruebaProblema::SetUp();
    F = Montaje.CrearCuatroBarras();
    F.Acoplador->SetLongitud(LongitudAcoplador);
    EnganchesGenerador().CalcularInstante = [this](int Posicion, bool Completo, bool ConFuerzas) {
      Colocar(Posicion, Completo, ConFuerzas);
    };
  }
  void TearDown() override {
    EnganchesGenerador().CalcularInstante = nullptr;
    PruebaProblema::TearDown();
  }

  // The stand-in solve: the posture of the motor's angle at that position.
  void Colocar(int Posicion, bool Completo, bool ConFuerzas) {
    const Real T = EntidadMotora().GetPosicion(Posicion);
    Visitas.push_back(T);
    Banderas.emplace_back(Completo, ConFuerzas);
    for (const TPosturaGuiado& P : Posturas) {
      if (std::abs(P.Angulo - T) > 1e-12) continue;
      F.A->SetPosicion(Posicion, P.Base);
      F.Acoplador->SetAngulo(Posicion, P.Direccion);
      F.Acoplador->SetBloqueada(Posicion, P.Bloqueada);
      return;
    }
    ADD_FAILURE() << "no posture at the input angle " << static_cast<double>(T);
  }

  // The macro's temporal values as the individual, from offset 0.
  static void Individuo(const std::vector<Real>& Valores) {
    ProblemaOptimizacion().SetNumeroVariables(static_cast<int>(Valores.size()));
    IndividuoActual() = Valores;
  }

  // Registers the macro (opening block 1), runs its evaluator and its
  // objective.
  static void EvaluarUnaVez(TMacroSintesisGuiadoCIR& M) {
    if (GestorBloques().GetNumeroBloques() == 0) M.Registrar();
    M.EvaluarBloque(1);
    M.GetObjetivo(1)->Evaluar();
  }

  TMontaje Montaje;
  TCuatroBarrasMontado F;
  std::vector<TPosturaGuiado> Posturas;
  std::vector<Real> Visitas;
  std::vector<std::pair<bool, bool>> Banderas;
};
