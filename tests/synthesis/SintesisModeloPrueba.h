#pragma once
// The real model under a synthesis test: a four-bar (the default geometry
// unless Geometria is called) with a coupler point on its coupler, its crank
// the motor, one position, the program's solve installed as the cycle
// generator's CalcularInstante and the board's current position 0. The
// destructor takes the hooks away before the tree closes. Without
// test-framework includes, so the benchmarks build the same model.
#include "../model/MecanismosPrueba.h"
#include "UnArbol.h"
#include "UnCalculoInstante.h"
#include "UnParametrosPizarra.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPuntoAsociado.h"

class TSintesisModelo {
 public:
  TMontaje Montaje;
  TCuatroBarrasMontado F = Montaje.CrearCuatroBarras();
  TPuntoAsociado* C =
      static_cast<TPuntoAsociado*>(CrearPuntoAsociado(F.Acoplador->GetNodo())->GetDatos());

  TSintesisModelo() {
    Montaje.SetNumeroPosiciones(1);
    TMontaje::Motor(0, 0, 0, 0);
    // Distance 2 at 30 degrees from the coupler's origin A.
    C->PosicionRelativa = Vector(2, Pi / 6);
    InstalarCalculoInstante(Montaje.Arbol);
    EnganchesPizarra().PosicionActual = [] { return 0; };
  }
  ~TSintesisModelo() {
    EnganchesGenerador().CalcularInstante = nullptr;
    EnganchesPizarra().PosicionActual = nullptr;
  }
  TSintesisModelo(const TSintesisModelo&) = delete;
  TSintesisModelo& operator=(const TSintesisModelo&) = delete;

  // Pivots O2 and O4, the three bar lengths, and the coupler point's
  // distance and angle (radians) from A, measured from the coupler.
  void Geometria(TVector O2, TVector O4, Real Manivela, Real Acoplador, Real Balancin,
                 Real Distancia, Real Angulo) {
    F.O2->SetPosicion(0, O2);
    F.O4->SetPosicion(0, O4);
    F.Manivela->SetLongitud(Manivela);
    F.Acoplador->SetLongitud(Acoplador);
    F.Balancin->SetLongitud(Balancin);
    C->PosicionRelativa = Vector(Distancia, Angulo);
  }

  // The motor at the crank angle (radians), solved through the installed hook.
  void Resolver(Real Angulo, bool Completo = false, bool ConFuerzas = false) {
    EntidadMotora().SetPosicion(0, Angulo);
    EnganchesGenerador().CalcularInstante(0, Completo, ConFuerzas);
  }
  TVector PuntoAcoplador() const { return C->GetPosicion(0); }
};
