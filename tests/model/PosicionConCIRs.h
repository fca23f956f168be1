#pragma once
// A mechanism built in a TMontaje as the script reads it: one position, the
// crank at Angulo (omega 10, alpha 0), solved with both instant-centre passes.
// The table stays sized until VaciarCIRs.
#include "MecanismosPrueba.h"
#include "UnCIRs.h"
#include "UnCalculoInstante.h"

inline void ResolverPosicionConCIRs(TMontaje& M, Real Angulo) {
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Angulo, 10, 0);
  DimensionarCIRs(1);
  CalcularInstanteMecanismo(0, M.Arbol, true, true);
}
