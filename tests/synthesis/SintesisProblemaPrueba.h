#pragma once
// The synthesis problem on the real model: the four-bar with its coupler
// point C (SintesisModeloPrueba.h), the problem, the variables and the
// engine reset around each test, the open tree reachable as the program
// makes it, and the tiny run: one path macro on C with a closed target of 6
// points written as T/c.txt, P 4, G 2, seed 0, set up and run in the
// toolbar's order. Only the crank's length (manual [2.8, 3.2]) and C's
// distance (manual [1.5, 2.5]) are synthesised, the rest fixed at their
// values: the four-bar (ground 8, crank 3, coupler 7, rocker 5) then
// assembles at every crank angle, so the individuals are feasible.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CarpetaTemporal.h"
#include "EvolucionPrueba.h"
#include "FicheroTrayectoriaPrueba.h"
#include "SintesisTrayectoriaPrueba.h"
#include "UnEnganchesSintesis.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTMacroSintesisTrayectoria.h"

class PruebaSintesisProblema : public PruebaEvolucion {
 protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    Modelo = std::make_unique<TSintesisModelo>();
    EnganchesSintesis().ArbolMecanismo = [this] { return &Modelo->Montaje.Arbol; };
    Objetivo = Carpeta.Ruta("c.txt");
    EscribirTrayectoria(Objetivo, CurvaDelPunto(*Modelo->C, 6));
    Modelo->Resolver(0);
  }
  void TearDown() override {
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    EnganchesSintesis() = {};
    Modulo().OnInicializarIndividuo = nullptr;
    Modulo().OnAplicarIndividuo = nullptr;
    Modulo().OnEvaluarBloques = nullptr;
    Modelo.reset();
    PruebaEvolucion::TearDown();
  }

  static TSintesisProblema& P() { return SintesisProblema(); }

  // A default path macro on C with target T/c.txt, added and assigned,
  // with the run's two synthesised variables.
  TMacroSintesisTrayectoria& MacroTrayectoria() {
    auto& M = static_cast<TMacroSintesisTrayectoria&>(
        P().AgregarMacro(std::make_unique<TMacroSintesisTrayectoria>()));
    P().AsignarMacroTrayectoria(M, Modelo->C, Objetivo);
    Limitar();
    return M;
  }

  void Limitar() const {
    TSintesisVariables& V = SintesisVariables();
    for (int k = 1; k <= V.GetNumeroVariables(); ++k) {
      const TEntidad* E = V.GetEntidad(k);
      const std::string Nombre = V.GetNombre(k);
      const bool Manivela = E == Modelo->F.Manivela && Nombre == "Longitud";
      const bool Distancia = E == Modelo->C && Nombre == "Distancia";
      V.SetSintetizable(k, Manivela || Distancia);
      V.SetAuto(k, false);
      if (Manivela) V.SetLimitesManuales(k, {2.8L, 3.2L});
      if (Distancia) V.SetLimitesManuales(k, {1.5L, 2.5L});
    }
  }

  // The problem registered and numbered and the engine's events bound, as
  // the toolbar does before a run or an import.
  static void Plantear() {
    Problema().Limpiar();
    RegistrarProblema(P().ListaMacros(), SintesisVariables(), Problema());
    Problema().OnPreparar = [] { SintesisVariables().EstablecerRangos(); };
    Modulo().OnInicializarIndividuo = [] { ProblemaOptimizacion().InicializarIndividuo(); };
    Modulo().OnAplicarIndividuo = [] { SintesisVariables().AplicarIndividuo(); };
    Modulo().OnEvaluarBloques = [] { GestorBloques().EvaluarBloques(); };
  }

  // The tiny run on a macro made by MacroTrayectoria.
  static void Ejecutar() {
    Config().SetNumeroIndividuosPoblacion(4);
    Config().SetNumeroGeneraciones(2);
    Plantear();
    P().PrepararOptimosEjecucion();
    Modulo().Ejecutar();
    P().RecogerOptimosEjecucion();
  }

  TCarpetaTemporal Carpeta;
  std::unique_ptr<TSintesisModelo> Modelo;
  std::string Objetivo;  // T/c.txt
};
