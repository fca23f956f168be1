#pragma once
// The slider-guide mechanisms and the double slider as the program builds
// them (factory, default geometry, centres of gravity), with the parts the
// tests read. Without test-framework includes, so the model benchmark builds
// the same trees.
//
// Double slider: root 24 with (1) point reference to A -> eccentricity at A;
// (2) eccentric end A' -> linear slider 1 -> guide line 1 -> P1; (3) end
// point A -> bar; (4) end point B -> eccentricity at B; (5) eccentric end B'
// -> linear slider 2 -> guide line 2 -> P2.
#include "MecanismosPrueba.h"
#include "UnTMecDobleDeslizadera.h"

struct TDobleDeslizaderaMontado {
  TMecDobleDeslizadera* Mecanismo = nullptr;
  TExcentricidad* ExcentricidadA = nullptr;
  TPuntoExtremoExcentricidad* A1 = nullptr;  // A'
  TEslabon* Corredera1 = nullptr;
  InterfazDeslizadera* Deslizadera1 = nullptr;
  TRecta* Recta1 = nullptr;
  TPuntoFijo* P1 = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Barra = nullptr;
  TPuntoExtremo* B = nullptr;
  TExcentricidad* ExcentricidadB = nullptr;
  TPuntoExtremoExcentricidad* B1 = nullptr;  // B'
  TEslabon* Corredera2 = nullptr;
  InterfazDeslizadera* Deslizadera2 = nullptr;
  TRecta* Recta2 = nullptr;
  TPuntoFijo* P2 = nullptr;
};

// The default double slider (guide 1 at 0 through (-1, 0), guide 2 at 90
// degrees through (4, 0), bar 7), the current mechanism, slider 1 the motor.
// With Excentrica both eccentricities are switched on (length 1, phase
// pi / 2) before the centres of gravity are given.
inline TDobleDeslizaderaMontado CrearDobleDeslizadera(TMontaje& M, bool Excentrica = false) {
  TDobleDeslizaderaMontado D;
  TNodoArbol* R = CrearMecanismoArbol(M.Arbol, codigoMecDobleDeslizadera);
  D.Mecanismo = static_cast<TMecDobleDeslizadera*>(R->GetDatos());
  D.ExcentricidadA = TMontaje::De<TExcentricidad>(R->GetHijo(0)->GetPrimerHijo());
  D.A1 = TMontaje::De<TPuntoExtremoExcentricidad>(R->GetHijo(1));
  TNodoArbol* S1 = R->GetHijo(1)->GetPrimerHijo();
  D.Corredera1 = TMontaje::De<TEslabon>(S1);
  D.Deslizadera1 = D.Corredera1->GetDeslizadera();
  D.Recta1 = TMontaje::De<TRecta>(S1->GetPrimerHijo());
  D.P1 = TMontaje::De<TPuntoFijo>(S1->GetPrimerHijo()->GetPrimerHijo());
  D.A = TMontaje::De<TPuntoExtremo>(R->GetHijo(2));
  D.Barra = TMontaje::De<TBarra>(R->GetHijo(2)->GetPrimerHijo());
  D.B = TMontaje::De<TPuntoExtremo>(R->GetHijo(3));
  D.ExcentricidadB = TMontaje::De<TExcentricidad>(R->GetHijo(3)->GetPrimerHijo());
  D.B1 = TMontaje::De<TPuntoExtremoExcentricidad>(R->GetHijo(4));
  TNodoArbol* S2 = R->GetHijo(4)->GetPrimerHijo();
  D.Corredera2 = TMontaje::De<TEslabon>(S2);
  D.Deslizadera2 = D.Corredera2->GetDeslizadera();
  D.Recta2 = TMontaje::De<TRecta>(S2->GetPrimerHijo());
  D.P2 = TMontaje::De<TPuntoFijo>(S2->GetPrimerHijo()->GetPrimerHijo());
  D.Mecanismo->AsignarGeometriaPorDefecto();
  D.ExcentricidadA->Nula = !Excentrica;
  D.ExcentricidadB->Nula = !Excentrica;
  ActualizarCdgEslabones(M.Arbol);
  return D;
}

// The benchmarks' and the power balance's double slider: masses, moments of
// inertia and external moments on the sliders and the bar, loads on A and B
// (and on A' and B' when eccentric).
inline TDobleDeslizaderaMontado CrearDobleDeslizaderaCargada(TMontaje& M, bool Excentrica) {
  TDobleDeslizaderaMontado D = CrearDobleDeslizadera(M, Excentrica);
  const Real Masas[3][3] = {{0.8, 0.1, 0.5}, {2, 1.5, 3}, {0.6, 0.2, -1}};
  TEslabon* Eslabones[3] = {D.Corredera1, D.Barra, D.Corredera2};
  for (int i = 0; i < 3; ++i) {
    Eslabones[i]->Masa = Masas[i][0];
    Eslabones[i]->MomentoInercia = Masas[i][1];
    Eslabones[i]->MomentoExterno = Masas[i][2];
  }
  D.A->Masa = 0.3;
  D.A->FuerzaExterna = Vector(1, 2);
  D.B->Masa = 0.7;
  D.B->FuerzaExterna = Vector(5, -10);
  if (Excentrica) {
    D.A1->Masa = 0.2;
    D.A1->FuerzaExterna = Vector(-3, 1);
    D.B1->Masa = 0.4;
    D.B1->FuerzaExterna = Vector(2, 4);
  }
  return D;
}
