#pragma once
// The crank-slider dyads as the editing toolbar makes them: factory, default
// geometry, centres of gravity, with the parts the tests read.
//   26: (1) pin support O -> bar; (2) B -> eccentricity; (3) B' -> linear
//       slider -> link reference to attachment A (the guide link).
//   27 / 32: (1) point reference A -> bar; (2) B -> eccentricity; (3) B' ->
//       linear slider -> 27: guide line -> fixed point P; 32: link reference
//       to attachment B (the guide link).
#include "MecanismosPrueba.h"
#include "UnTDiadaBielaManivelaMovil.h"

struct TDiadaBielaManivelaMontada {
  TDiadaBielaManivelaMovil* Diada = nullptr;
  TPunto* Origen = nullptr;  // the bar's origin: attachment A, or O of 26
  TBarra* Barra = nullptr;
  TPuntoExtremo* B = nullptr;
  TExcentricidad* Excentricidad = nullptr;
  TPuntoExtremoExcentricidad* B1 = nullptr;  // B'
  TEslabon* Corredera = nullptr;
  InterfazDeslizadera* Deslizadera = nullptr;
  TRecta* Recta = nullptr;  // 27
  TPuntoFijo* P = nullptr;  // 27
};

// A crank-slider dyad hung on A (and B), with its default geometry.
inline TDiadaBielaManivelaMontada CrearDiadaBielaManivela(TMontaje& M, int Codigo, TEntidad& A,
                                                          TEntidad* B = nullptr) {
  TDiadaBielaManivelaMontada D;
  TNodoArbol* R = CrearDiadaArbol(Codigo, M.Arbol, A.GetNodo(), B ? B->GetNodo() : nullptr);
  D.Diada = static_cast<TDiadaBielaManivelaMovil*>(R->GetDatos());
  D.Origen = TMontaje::De<TPunto>(R->GetHijo(0));
  D.Barra = TMontaje::De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
  D.B = TMontaje::De<TPuntoExtremo>(R->GetHijo(1));
  D.Excentricidad = TMontaje::De<TExcentricidad>(R->GetHijo(1)->GetPrimerHijo());
  D.B1 = TMontaje::De<TPuntoExtremoExcentricidad>(R->GetHijo(2));
  TNodoArbol* S = R->GetHijo(2)->GetPrimerHijo();
  D.Corredera = TMontaje::De<TEslabon>(S);
  D.Deslizadera = D.Corredera->GetDeslizadera();
  if (Codigo == codigoDiadaBielaManivelaFija) {
    D.Recta = TMontaje::De<TRecta>(S->GetPrimerHijo());
    D.P = TMontaje::De<TPuntoFijo>(S->GetPrimerHijo()->GetPrimerHijo());
  }
  D.Diada->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(M.Arbol);
  return D;
}
