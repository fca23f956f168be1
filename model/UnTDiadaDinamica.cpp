/*
 * Ties a spring or damper between two points so that it only adds loads. It never solves
 * kinematics in either direction. Its force step runs once per position and puts the element's
 * force on both points' loads. A fixed dyad is recognised from the node code: its second point
 * belongs to the dyad, so it also takes state and dynamics marks, and the dyad counts as linked
 * from the start.
 */
#include "UnTDiadaDinamica.h"

#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadDinamica.h"
#include "UnTPunto.h"

TEntidadDinamica* TDiadaDinamica::GetElemento() const {
  // The element's node holds a spring or a damper by construction.
  return NodoElemento ? static_cast<TEntidadDinamica*>(NodoElemento->GetDatos()) : nullptr;
}

bool TDiadaDinamica::EsFija() const {
  return Nodo && EsCodigoDiadaFija(Nodo->GetCodigo());
}

void TDiadaDinamica::SetEstado(int Valor) {
  TDiada::SetEstado(Valor);
  EstadoA(NodoElemento, Valor);
  if (EsFija()) EstadoA(NodosPunto[1], Valor);
}

void TDiadaDinamica::MarcarDinamicaValida(int Posicion) {
  TDiada::MarcarDinamicaValida(Posicion);
  if (TEntidadDinamica* E = GetElemento()) E->MarcarDinamicaValida(Posicion);
  if (!EsFija()) return;
  if (TPunto* F = PuntoDe(NodosPunto[1])) F->MarcarDinamicaValida(Posicion);
}

void TDiadaDinamica::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                                    bool Bloqueada) {
  // Example: attachment A marks valid and unblocked, then B marks kinematics invalid; the second
  // call finds the dyad already solved and ends with kinematics invalid, so either end can spoil
  // the flags but neither can restore them.
  if (GetResuelta(Posicion)) {
    const TEstadoPosicion& E = GetEstadoPosicion(Posicion);
    PosicionValida = PosicionValida && E.PosicionValida;
    CinematicaValida = CinematicaValida && E.CinematicaValida;
    Bloqueada = Bloqueada || E.Bloqueada;
  }
  TDiada::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaDinamica::LocalizarNodos() {
  NodosPunto[0] = BuscarNodoPunto(0);
  NodosPunto[1] = BuscarNodoPunto(1);
  // Link 0 is the element, found under child 0.
  NodoElemento = BuscarNodoEslabon(0);
}

bool TDiadaDinamica::EnlacesResueltos(int Posicion) const {
  if (EsFija()) return true;
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosPunto[1]);
  return A && B && A->GetResuelta(Posicion) && B->GetResuelta(Posicion);
}

bool TDiadaDinamica::ResolverCinematica(int, TNodoArbol*, bool, bool) {
  return false;
}

bool TDiadaDinamica::ResolverCinematicaInversa(int, TNodoArbol*, bool, bool) {
  return false;
}

void TDiadaDinamica::ResolverDinamica(int Posicion, TNodoArbol*) {
  if (GetDinamicaValida(Posicion)) return;
  // Marked before the validity check, so a position skipped below is still not visited again.
  MarcarDinamicaValida(Posicion);
  // An end without valid kinematics (one of a blocked group) holds another
  // position's values: no force from them.
  if (!GetPosicionValida(Posicion) || !GetCinematicaValida(Posicion)) return;
  const TEntidadDinamica* E = GetElemento();
  TPunto* P1 = PuntoDe(NodosPunto[0]);
  TPunto* P2 = PuntoDe(NodosPunto[1]);
  if (!E || !P1 || !P2) return;
  // Example: force 10 along unit vector (1, 0) gives (10, 0), added to P1's load; P2's load is
  // combined with the same vector through VectorEntrePuntos, in the opposite sense.
  const Real F = E->GetFuerza(Posicion);
  const TVector Hacia2 = MultiplicarVector(E->GetUnitario(Posicion), F);
  P1->SetCarga(Posicion, SumarVectores(P1->GetCarga(Posicion), Hacia2));
  P2->SetCarga(Posicion, VectorEntrePuntos(Hacia2, P2->GetCarga(Posicion)));
}

void TDiadaDinamica::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                     bool Bloqueada) {
  if (TEntidadDinamica* E = GetElemento())
    E->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TDiadaDinamica::GetNodoPunto(int i) const {
  return i == 0 || i == 1 ? NodosPunto[i] : nullptr;
}

TNodoArbol* TDiadaDinamica::GetNodoEslabon(int i) const {
  // Link 0 comes from the cache; any other index is searched in the tree on each call.
  return i == 0 ? NodoElemento : BuscarNodoEslabon(i);
}

TNodoArbol* TDiadaDinamica::BuscarNodoPunto(int i) const {
  if (!Nodo) return nullptr;
  if (i == 0) return Nodo->GetPrimerHijo();
  // Any index other than 0 and 1 gives null; with a single child, both points are the same node.
  return i == 1 ? Nodo->GetUltimoHijo() : nullptr;
}

TNodoArbol* TDiadaDinamica::BuscarNodoEslabon(int i) const {
  const TNodoArbol* Hijo = Nodo && i >= 0 ? Nodo->GetHijo(i) : nullptr;
  // A negative index, a missing node or a child with no children gives null.
  return Hijo ? Hijo->GetPrimerHijo() : nullptr;
}

void TDiadaDinamica::SituarPuntoFijo() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  TPunto* F = PuntoDe(NodosPunto[1]);
  if (!A || !F) return;
  // Only position 0 is set; for example, A at (2, 1) puts the fixed point at (10, 1).
  F->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(8, 0)));
}
