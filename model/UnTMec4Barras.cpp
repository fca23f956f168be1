/*
 * Implements the four-bar mechanism on top of TMecanismo. LocalizarNodos, called by
 * InicializarEstructura, caches the nodes of its two frame pivots, two joints and three links from
 * its tree node's children. Every solve, marking and drawing method then reads parts through those
 * cached nodes and does nothing when a part is missing. Kinematics and forces are solved as one
 * RRR dyad. When the crank drives, the coupler and rocker hang from joint 0 and pivot 2. When the
 * rocker drives, the crank and coupler hang from pivot 0 and joint 1.
 */
#include "UnTMec4Barras.h"

#include "UnCalculos.h"
#include "UnContenedorEntidades.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"

TMec4Barras::TMec4Barras(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
}

TMecanismo* TMec4Barras::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMec4Barras>(Numero, Nodo);
}

int TMec4Barras::GetTipoEntidad() const {
  return 13;
}

std::string TMec4Barras::GetNombreTipo() const {
  return "Mec. 4 Barras";
}

void TMec4Barras::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  // Both pivots, both joints and all three links.
  for (const TNodoArbol* N : {NodosPunto[0], NodosEslabon[0], NodosArticulacion[0], NodosEslabon[1],
                              NodosArticulacion[1], NodosEslabon[2], NodosPunto[2]})
    EstadoA(N, Valor);
}

void TMec4Barras::Recolectar(TListaEntidad& Lista) {
  // Returns at once when already collected, so parts are not listed twice.
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  for (const TNodoArbol* N :
       {NodosPunto[0], NodosEslabon[0], NodosEslabon[1], NodosEslabon[2], NodosPunto[2]})
    RecolectarNodo(Lista, N);
}

bool TMec4Barras::GetCruzado(int Posicion) const {
  const TPunto* P0 = PuntoDe(NodosPunto[0]);
  const TPunto* P2 = PuntoDe(NodosPunto[2]);
  const TEslabon* L0 = EslabonDe(NodosEslabon[0]);
  const TEslabon* L1 = EslabonDe(NodosEslabon[1]);
  const TEslabon* L2 = EslabonDe(NodosEslabon[2]);
  // With a part missing, the stored branch is answered unchanged.
  if (!P0 || !P2 || !L0 || !L1 || !L2) return Cruzado;
  // The frame's direction only for a parallelogram.
  const TVector Q0 = P0->GetPosicion(Posicion), Q2 = P2->GetPosicion(Posicion);
  // Only a parallelogram shape (rocker equal to crank, coupler equal to the pivots' distance) goes
  // on; the default 3, 7, 5 with pivots 8 apart does not.
  if (!Iguales(L2->GetLongitud(), L0->GetLongitud()) ||
      !Iguales(L1->GetLongitud(), DistanciaPuntos(Q0, Q2)))
    return Cruzado;
  Real D, Phi;
  DistanciaAngulo(Q0, Q2, D, Phi);
  // The driving link's angle against the frame's direction, both as turns:
  // motor angles run past a full turn and the frame may point anywhere.
  const Real Theta = L0->GetResuelta(Posicion) ? L0->GetAngulo(Posicion) : L2->GetAngulo(Posicion);
  const Real Delta = NormalizarAngulo(Theta - Phi);
  // A crank at 270 degrees against a frame at 0 gives a Delta outside 0 .. Pi, either as 270 or as
  // -90 degrees, so the branch flips.
  return Delta >= 0 && Delta <= Pi ? Cruzado : !Cruzado;
}

void TMec4Barras::LocalizarNodos() {
  // BuscarNodoPunto(1) answers null, so NodosPunto[1] stays null.
  for (int i = 0; i < 3; ++i) {
    NodosPunto[static_cast<std::size_t>(i)] = BuscarNodoPunto(i);
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  }
  for (int i = 0; i < 2; ++i)
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
}

bool TMec4Barras::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                     bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosArticulacion[0]);
  const TPunto* O4 = PuntoDe(NodosPunto[2]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  TBarra* Balancin = BarraDe(NodosEslabon[2]);
  // Nothing is solved and true is returned when a part is missing.
  if (!A || !O4 || !Acoplador || !Balancin) return true;
  // The coupler's local vector is its length along its own axis, from joint 0 towards joint 1.
  return ResolverGrupoRRR(Posicion, *A, *O4, VectorPolar(Acoplador->GetLongitud(), 0), *Acoplador,
                          *Balancin, PosicionValida, CinematicaValida);
}

bool TMec4Barras::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                            bool CinematicaValida) {
  const TPunto* O2 = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosArticulacion[1]);
  TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  TBarra* Acoplador = BarraDe(NodosEslabon[1]);
  if (!O2 || !B || !Manivela || !Acoplador) return true;
  return ResolverGrupoRRR(Posicion, *O2, *B, VectorPolar(Manivela->GetLongitud(), 0), *Manivela,
                          *Acoplador, PosicionValida, CinematicaValida);
}

void TMec4Barras::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[0]);
  TPunto* O4 = PuntoDe(NodosPunto[2]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[1]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  TEslabon* Balancin = EslabonDe(NodosEslabon[2]);
  // Joint 1 is where the dyad's forces meet.
  if (A && O4 && B && Acoplador && Balancin)
    FuerzasGrupoRRR(Posicion, *A, *O4, *B, *Acoplador, *Balancin);
}

void TMec4Barras::ResolverFuerzasInversa(int Posicion, TNodoArbol*) {
  TPunto* O2 = PuntoDe(NodosPunto[0]);
  TPunto* B = PuntoDe(NodosArticulacion[1]);
  TPuntoExtremo* A = PuntoExtremoDe(NodosArticulacion[0]);
  TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  if (O2 && B && A && Manivela && Acoplador)
    FuerzasGrupoRRR(Posicion, *O2, *B, *A, *Manivela, *Acoplador);
}

void TMec4Barras::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                     bool CinematicaValida) {
  // Any node other than the crank's, null included, picks the rocker.
  if (TEslabon* Motor = EslabonDe(Nodo == NodosEslabon[0] ? NodosEslabon[0] : NodosEslabon[2]))
    Motor->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMec4Barras::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (TEslabon* Motor = EslabonDe(Nodo == NodosEslabon[0] ? NodosEslabon[0] : NodosEslabon[2]))
    Motor->ResolverEquilibrio(Posicion);
}

void TMec4Barras::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                  bool Bloqueada) {
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  // The coupler comes last and is the only link given Bloqueada.
  if (TEslabon* L = EslabonDe(NodosEslabon[1]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TMec4Barras::InicializarEstructura() {
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[0])) L->Motorizable = true;
  if (TEslabon* L = EslabonDe(NodosEslabon[2])) L->Motorizable = true;
  // The rocker is measured from pivot 2, as the header describes.
  if (TBarra* L = BarraDe(NodosEslabon[2])) L->Invertida = true;
}

void TMec4Barras::AsignarGeometriaPorDefecto() {
  if (TPunto* P = PuntoDe(NodosPunto[0])) P->SetPosicion(0, Vector(0, 0));
  if (TPunto* P = PuntoDe(NodosPunto[2])) P->SetPosicion(0, Vector(8, 0));
  // Shortest plus longest, 3 + 8 = 11, does not exceed 7 + 5 = 12, so with the shortest link as
  // crank it can turn fully.
  const Real Longitudes[3] = {3, 7, 5};
  for (std::size_t i = 0; i < 3; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
}

TNodoArbol* TMec4Barras::GetNodoPunto(int i) const {
  return En(NodosPunto, i);
}

TNodoArbol* TMec4Barras::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMec4Barras::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TMec4Barras::BuscarNodoPunto(int i) const {
  if (!Nodo) return nullptr;
  // Pivot 0 is the first child and pivot 2 the last; every other index gives null.
  if (i == 0) return Nodo->GetPrimerHijo();
  return i == 2 ? Nodo->GetUltimoHijo() : nullptr;
}

TNodoArbol* TMec4Barras::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 2) return nullptr;
  // Link i is the first child of child i: pivot 0, joint 0 or joint 1.
  const TNodoArbol* Punto = Nodo->GetHijo(i);
  return Punto ? Punto->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMec4Barras::BuscarNodoArticulacion(int i) const {
  // Joint i is child i + 1, after pivot 0.
  return Nodo && (i == 0 || i == 1) ? Nodo->GetHijo(i + 1) : nullptr;
}

TNodoArbol* TMec4Barras::GetNodoReferencia() const {
  return NodosPunto[0];
}

void TMec4Barras::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* A = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  TEntidad* B = NodosArticulacion[1] ? NodosArticulacion[1]->GetDatos() : nullptr;
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->DibujarVectorPosicion(Lienzo, Posicion, A, false, Color);
  // Coupler and rocker both end at joint 1, because the rocker is drawn from pivot 2.
  if (TEslabon* L = EslabonDe(NodosEslabon[1]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[2]))
    O4->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
}

void TMec4Barras::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  TEntidad* A = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  TEntidad* B = NodosArticulacion[1] ? NodosArticulacion[1]->GetDatos() : nullptr;
  // The end entity for each link, in link order.
  TEntidad* Extremos[3] = {A, B, B};
  for (std::size_t i = 0; i < 3; ++i)
    if (TBarra* L = BarraDe(NodosEslabon[i]))
      L->EscribirTerminoEcuacion(Lienzo, Punto, Extremos[i], SignoBarra(L), false, true, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[2]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  // The terms are written before the base class's part.
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}
