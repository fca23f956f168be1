#pragma once
// The fourth-inversion dyads as the editing toolbar makes them: factory,
// default geometry, centres of gravity, with the parts the tests read.
//   (1) point reference A -> coupler; (2) B -> eccentricity; (3) B' -> guide
//   bar; (4) C; (5) 30: sliding support O, 34: point reference P -> fixed
//   slider -> reference to the guide bar.
#include "MecanismosPrueba.h"
#include "UnTApoyoDeslizante.h"
#include "UnTDiadaInversion4Movil.h"

struct TDiadaInversion4Montada {
  TDiadaInversion4Movil* Diada = nullptr;
  TBarra* Acoplador = nullptr;
  TPuntoExtremo* B = nullptr;
  TExcentricidad* Excentricidad = nullptr;
  TPuntoExtremo* B1 = nullptr;
  TBarra* Guia = nullptr;
  TPuntoExtremo* C = nullptr;
  TApoyoDeslizante* O = nullptr;  // 30
  TPunto* P = nullptr;            // the point under the fixed slider: O, or attachment B
  TEslabon* Corredera = nullptr;
  InterfazDeslizadera* Deslizadera = nullptr;
};

// A fourth-inversion dyad hung on A (and, for 34, on P), with its default geometry.
inline TDiadaInversion4Montada CrearDiadaInversion4(TMontaje& M, int Codigo, TPunto& A,
                                                    TPunto* P = nullptr) {
  TDiadaInversion4Montada D;
  TNodoArbol* R = CrearDiadaArbol(Codigo, M.Arbol, A.GetNodo(), P ? P->GetNodo() : nullptr);
  D.Diada = static_cast<TDiadaInversion4Movil*>(R->GetDatos());
  D.Acoplador = TMontaje::De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
  D.B = TMontaje::De<TPuntoExtremo>(R->GetHijo(1));
  D.Excentricidad = TMontaje::De<TExcentricidad>(R->GetHijo(1)->GetPrimerHijo());
  D.B1 = TMontaje::De<TPuntoExtremo>(R->GetHijo(2));
  D.Guia = TMontaje::De<TBarra>(R->GetHijo(2)->GetPrimerHijo());
  D.C = TMontaje::De<TPuntoExtremo>(R->GetHijo(3));
  D.P = TMontaje::De<TPunto>(R->GetHijo(4));
  if (Codigo == codigoDiadaInversion4Fija) D.O = TMontaje::De<TApoyoDeslizante>(R->GetHijo(4));
  D.Corredera = TMontaje::De<TEslabon>(R->GetHijo(4)->GetPrimerHijo());
  D.Deslizadera = D.Corredera->GetDeslizadera();
  D.Diada->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(M.Arbol);
  return D;
}
