#pragma once
// A slider on its guide line, built by the tree factories in the shape the
// slider groups give it, under a recording test group:
//   R (20): B (13) -> X (5, a test eccentricity, null unless switched on);
//           B' (14) -> S (8, the slider) -> L (7, the line) -> P (11).
// B' is a plain end point here. The registry has the frame link first, so
// the slider is "Deslizadera 2" and the line "R1".
#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnTDeslizaderaMovilAng.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnTRecta.h"

template <typename TCorredera = TDeslizaderaMovilLin>
struct TDeslizaderaEnRecta {
  TMontaje M;
  TGrupoPrueba* Grupo = nullptr;
  TPuntoExtremo* B = nullptr;
  TEslabonPrueba* X = nullptr;
  TPuntoExtremo* BPrima = nullptr;
  TCorredera* S = nullptr;
  TRecta* L = nullptr;
  TPuntoFijo* P = nullptr;

  explicit TDeslizaderaEnRecta(bool Angular = false) {
    TNodoArbol* R = M.Arbol.Agregar(nullptr, codigoMecBielaManivela);
    Grupo = Crear<TGrupoPrueba>(R);
    B = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    X = Crear<TEslabonPrueba>(M.Arbol.Agregar(B->GetNodo(), codigoExcentricidad));
    X->Nula = true;
    BPrima = Crear<TPuntoExtremo>(M.Arbol.Agregar(R, codigoPuntoExtremoExcentricidad));
    TNodoArbol* NS = CrearDeslizaderaMovil(BPrima->GetNodo(), Angular);
    S = TMontaje::De<TCorredera>(NS);
    TNodoArbol* NL = CrearRecta(NS);
    L = TMontaje::De<TRecta>(NL);
    P = TMontaje::De<TPuntoFijo>(CrearPuntoFijo(NL));
    for (TEntidad* E : Entidades()) E->ReiniciarPosicion(0, false);
    P->ReiniciarPosicion(0, true);
    L->ReiniciarPosicion(0, true);
  }

  std::vector<TEntidad*> Entidades() const {
    return {Grupo, B, X, BPrima, S};
  }

  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = M.Contenedor.Crear<T>(0, N);
    E->SetNumeroPosiciones(1);
    N->SetDatos(E);
    return E;
  }
};
