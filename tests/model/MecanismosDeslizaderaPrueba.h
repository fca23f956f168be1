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
// Slider on a rotating guide: root 21 with (1) O2 -> crank; (2) A ->
// eccentricity at A; (3) A' -> angular slider -> reference to the guide bar;
// (4) O4 -> eccentricity at O4; (5) B -> guide bar; (6) C.
// Third inversion: root 22 with (1) O2 -> crank; (2) A -> eccentricity at A;
// (3) A' -> guide bar; (4) B; (5) O4 -> eccentricity at O4; (6) O4' ->
// angular slider -> reference to the guide bar.
// Fourth inversion: root 23 with (1) O2 -> crank; (2) A -> coupler; (3) B ->
// eccentricity; (4) B' -> guide bar; (5) C; (6) sliding support O4 -> fixed
// slider -> reference to the guide bar.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "MecanismosPrueba.h"
#include "UnTApoyoDeslizante.h"
#include "UnTMecDeslizadera.h"
#include "UnTMecDobleDeslizadera.h"
#include "UnTMecInversion3.h"
#include "UnTMecInversion4.h"

// The parts of a slider-guide mechanism, by role; what a kind lacks stays null.
struct TGuiaMontado {
  TMecanismo* Mecanismo = nullptr;
  TApoyo* O2 = nullptr;
  TPunto* O4 = nullptr;  // a pin support, or the sliding support of 23
  TBarra* Manivela = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;  // 23
  TPuntoExtremo* B = nullptr;   // 21: the guide bar's origin; 22: its end; 23: the coupler's end
  TExcentricidad* ExcentricidadA = nullptr;          // 21, 22 (23: the one at B)
  TExcentricidad* ExcentricidadO4 = nullptr;         // 21, 22
  TPuntoExtremoExcentricidad* Excentrico = nullptr;  // 21, 22: A'; 23: B'
  TPuntoExtremoExcentricidad* O4Prima = nullptr;     // 22
  TBarra* Guia = nullptr;
  TPuntoExtremo* C = nullptr;  // the guide bar's end (21, 23)
  TEslabon* Corredera = nullptr;
  InterfazDeslizadera* Deslizadera = nullptr;
};

// A slider-guide mechanism (21, 22 or 23) with its default geometry, the
// current mechanism, its crank the motor. With Excentrica the
// eccentricities are switched on (length 1, phase pi / 2) before the centres
// of gravity are given.
inline TGuiaMontado CrearMecanismoGuia(TMontaje& M, int Codigo, bool Excentrica = false) {
  TGuiaMontado G;
  TNodoArbol* R = CrearMecanismoArbol(M.Arbol, Codigo);
  G.Mecanismo = static_cast<TMecanismo*>(R->GetDatos());
  const auto H = [R](int i) { return R->GetHijo(i); };
  const auto Primero = [R](int i) { return R->GetHijo(i)->GetPrimerHijo(); };
  G.O2 = TMontaje::De<TApoyo>(H(0));
  G.Manivela = TMontaje::De<TBarra>(Primero(0));
  G.A = TMontaje::De<TPuntoExtremo>(H(1));
  TNodoArbol* NS = nullptr;
  if (Codigo == codigoMecDeslizadera) {
    G.ExcentricidadA = TMontaje::De<TExcentricidad>(Primero(1));
    G.Excentrico = TMontaje::De<TPuntoExtremoExcentricidad>(H(2));
    NS = Primero(2);
    G.O4 = TMontaje::De<TPunto>(H(3));
    G.ExcentricidadO4 = TMontaje::De<TExcentricidad>(Primero(3));
    G.B = TMontaje::De<TPuntoExtremo>(H(4));
    G.Guia = TMontaje::De<TBarra>(Primero(4));
    G.C = TMontaje::De<TPuntoExtremo>(H(5));
  } else if (Codigo == codigoMecInversion3) {
    G.ExcentricidadA = TMontaje::De<TExcentricidad>(Primero(1));
    G.Excentrico = TMontaje::De<TPuntoExtremoExcentricidad>(H(2));
    G.Guia = TMontaje::De<TBarra>(Primero(2));
    G.B = TMontaje::De<TPuntoExtremo>(H(3));
    G.O4 = TMontaje::De<TPunto>(H(4));
    G.ExcentricidadO4 = TMontaje::De<TExcentricidad>(Primero(4));
    G.O4Prima = TMontaje::De<TPuntoExtremoExcentricidad>(H(5));
    NS = Primero(5);
  } else {
    G.Acoplador = TMontaje::De<TBarra>(Primero(1));
    G.B = TMontaje::De<TPuntoExtremo>(H(2));
    G.ExcentricidadA = TMontaje::De<TExcentricidad>(Primero(2));
    G.Excentrico = TMontaje::De<TPuntoExtremoExcentricidad>(H(3));
    G.Guia = TMontaje::De<TBarra>(Primero(3));
    G.C = TMontaje::De<TPuntoExtremo>(H(4));
    G.O4 = TMontaje::De<TPunto>(H(5));
    NS = Primero(5);
  }
  G.Corredera = TMontaje::De<TEslabon>(NS);
  G.Deslizadera = G.Corredera->GetDeslizadera();
  G.Mecanismo->AsignarGeometriaPorDefecto();
  for (TExcentricidad* E : {G.ExcentricidadA, G.ExcentricidadO4})
    if (E) E->Nula = !Excentrica;
  ActualizarCdgEslabones(M.Arbol);
  return G;
}

// The power balance's and the benchmarks' slider-guide mechanism: masses,
// moments of inertia and external moments on every moving link, loads on
// every moving point.
inline TGuiaMontado CrearMecanismoGuiaCargado(TMontaje& M, int Codigo, bool Excentrica) {
  TGuiaMontado G = CrearMecanismoGuia(M, Codigo, Excentrica);
  const Real Masas[4][3] = {{0.5, 0.2, 1}, {2, 1.5, 3}, {0.8, 0.1, 0.5}, {1.2, 0.4, -2}};
  TEslabon* Eslabones[4] = {G.Manivela, G.Guia, G.Acoplador, G.Corredera};
  for (int i = 0; i < 4; ++i) {
    // A fixed slider has no mass rows.
    if (!Eslabones[i] || Eslabones[i]->GetNodo()->GetCodigo() == codigoDeslizaderaFija) continue;
    Eslabones[i]->Masa = Masas[i][0];
    Eslabones[i]->MomentoInercia = Masas[i][1];
    Eslabones[i]->MomentoExterno = Masas[i][2];
  }
  const Real Cargas[5][3] = {{0.3, 1, 2}, {0.7, 5, -10}, {0.4, -3, 1}, {0.2, 2, 4}, {0.6, -1, -6}};
  TPuntoExtremo* Puntos[5] = {G.A, G.B, G.C, G.Excentrico, G.O4Prima};
  for (int i = 0; i < 5; ++i) {
    if (!Puntos[i]) continue;
    Puntos[i]->Masa = Cargas[i][0];
    Puntos[i]->FuerzaExterna = Vector(Cargas[i][1], Cargas[i][2]);
  }
  return G;
}

// Both sides of the power balance at position 0: Q q' and dT/dt - sum F_ext
// . v - sum M_ext . w (dT/dt = sum_links (m a_G . v_G + I alfa w) + sum_points
// m a . v), every term from the solved kinematics, and the largest term.
inline void BalancePotencia(std::initializer_list<const TEslabon*> Eslabones,
                            std::initializer_list<const TPuntoExtremo*> Puntos, Real Velocidad,
                            Real& Izquierda, Real& Derecha, Real& Escala) {
  Derecha = 0;
  Escala = 0;
  const auto Sumar = [&](Real t) {
    Derecha += t;
    Escala = std::max(Escala, std::fabs(t));
  };
  for (const TEslabon* L : Eslabones) {
    if (!L) continue;
    const TPunto* G = L->PuntoCdg;
    const Real w = L->GetVelocidadAngular(0);
    Sumar(L->Masa * ProductoEscalar(G->GetAceleracion(0), G->GetVelocidad(0)));
    Sumar(L->MomentoInercia * L->GetAceleracionAngular(0) * w);
    Sumar(-L->MomentoExterno * w);
  }
  for (const TPuntoExtremo* P : Puntos) {
    if (!P) continue;
    Sumar(P->Masa * ProductoEscalar(P->GetAceleracion(0), P->GetVelocidad(0)));
    Sumar(-ProductoEscalar(P->FuerzaExterna, P->GetVelocidad(0)));
  }
  Izquierda = EntidadMotora().GetParEquilibrante(0) * Velocidad;
  Escala = std::max(Escala, std::fabs(Izquierda));
}

// The sum of the external and inertia forces of the links and points at
// position 0, added to Suma, and the largest point inertia force (at least 1).
inline Real SumarCargas(std::initializer_list<const TEslabon*> Eslabones,
                        std::initializer_list<const TPuntoExtremo*> Puntos, TVector& Suma) {
  Real Escala = 1;
  for (const TEslabon* L : Eslabones)
    if (L) Suma = SumarVectores(Suma, L->GetFuerzaInercia(0));
  for (const TPuntoExtremo* P : Puntos) {
    if (!P) continue;
    Suma = SumarVectores(Suma, SumarVectores(P->FuerzaExterna, P->GetFuerzaInercia(0)));
    Escala = std::max(Escala, ModuloVector(P->GetFuerzaInercia(0)));
  }
  return Escala;
}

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
