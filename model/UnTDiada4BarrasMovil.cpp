/*
 * Solves and draws an RRR dyad between two attached points. LocalizarNodos caches nodes: point 0
 * is the first child, point 1 the last, the joint the second, and the links hang under the first
 * two children. The other methods read only these cached nodes and skip an entity that is absent.
 * Solving waits until both points are solved, then runs the shared RRR kinematics and forces on
 * the two links. The loop drawing and the equation chain the link terms with each point's path
 * from the root reference.
 */
#include "UnTDiada4BarrasMovil.h"

#include "UnContenedorEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"

TMecanismo* TDiada4BarrasMovil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                      TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiada4BarrasMovil>(Numero, Nodo);
}

int TDiada4BarrasMovil::GetTipoEntidad() const {
  return 27;
}

std::string TDiada4BarrasMovil::GetNombreTipo() const {
  return "Dda. 4 Barras Móvil";
}

void TDiada4BarrasMovil::SetEstado(int Valor) {
  TDiada::SetEstado(Valor);
  EstadoA(NodosEslabon[0], Valor);
  EstadoA(NodoArticulacion, Valor);
  EstadoA(NodosEslabon[1], Valor);
}

void TDiada4BarrasMovil::Recolectar(TListaEntidad& Lista) {
  // Stops a second collection here, before the links are added again.
  if (Recolectada) return;
  TDiada::Recolectar(Lista);
  RecolectarNodo(Lista, NodosEslabon[0]);
  RecolectarNodo(Lista, NodosEslabon[1]);
}

void TDiada4BarrasMovil::LocalizarNodos() {
  for (int i = 0; i < 2; ++i) {
    // Must run before the solving and drawing methods, which read only these cached nodes.
    NodosPunto[static_cast<std::size_t>(i)] = BuscarNodoPunto(i);
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  }
  NodoArticulacion = BuscarNodoArticulacion(0);
}

bool TDiada4BarrasMovil::EnlacesResueltos(int Posicion) const {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosPunto[1]);
  // A missing point counts as unsolved.
  return A && B && A->GetResuelta(Posicion) && B->GetResuelta(Posicion);
}

bool TDiada4BarrasMovil::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                            bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosPunto[1]);
  TEslabon* L0 = EslabonDe(NodosEslabon[0]);
  TBarra* L1 = BarraDe(NodosEslabon[1]);
  // Missing parts give true without solving anything.
  if (!A || !B || !L0 || !L1) return true;
  return ResolverGrupoRRR(Posicion, *A, *B, VectorPolar(L0->GetLongitud(), 0), *L0, *L1,
                          PosicionValida, CinematicaValida);
}

void TDiada4BarrasMovil::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosPunto[0]);
  TPunto* B = PuntoDe(NodosPunto[1]);
  TPuntoExtremo* C = PuntoExtremoDe(NodoArticulacion);
  TEslabon* L0 = EslabonDe(NodosEslabon[0]);
  TEslabon* L1 = EslabonDe(NodosEslabon[1]);
  // Forces are computed only when both points, the joint and both links are present.
  if (A && B && C && L0 && L1) FuerzasGrupoRRR(Posicion, *A, *B, *C, *L0, *L1);
}

void TDiada4BarrasMovil::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                         bool Bloqueada) {
  for (const TNodoArbol* N : NodosEslabon)
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiada4BarrasMovil::InicializarEstructura() {
  TDiada::InicializarEstructura();
  // After the dyad's motorisability rule, link 1 is flagged as reversed.
  if (TBarra* L = BarraDe(NodosEslabon[1])) L->Invertida = true;
}

void TDiada4BarrasMovil::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosPunto[1]);
  if (!A || !B) return;
  // Each link gets three quarters of the distance at position 0. Together they span 1.5 times the
  // distance while their difference is zero, so the joint can close. Points 8 apart give links of
  // 6. Coincident points give zero lengths.
  const Real L = 0.75L * DistanciaPuntos(A->GetPosicion(0), B->GetPosicion(0));
  for (const TNodoArbol* N : NodosEslabon)
    if (TEslabon* E = EslabonDe(N)) E->SetLongitud(L);
}

TNodoArbol* TDiada4BarrasMovil::GetNodoPunto(int i) const {
  // Indices outside 0 and 1 give nullptr.
  return i == 0 || i == 1 ? NodosPunto[static_cast<std::size_t>(i)] : nullptr;
}

TNodoArbol* TDiada4BarrasMovil::GetNodoArticulacion(int i) const {
  return i == 0 ? NodoArticulacion : nullptr;
}

TNodoArbol* TDiada4BarrasMovil::GetNodoEslabon(int i) const {
  return i == 0 || i == 1 ? NodosEslabon[static_cast<std::size_t>(i)] : nullptr;
}

TNodoArbol* TDiada4BarrasMovil::BuscarNodoPunto(int i) const {
  if (!Nodo) return nullptr;
  // Point 0's node is the first child and point 1's is the last.
  if (i == 0) return Nodo->GetPrimerHijo();
  return i == 1 ? Nodo->GetUltimoHijo() : nullptr;
}

TNodoArbol* TDiada4BarrasMovil::BuscarNodoEslabon(int i) const {
  if (!Nodo || (i != 0 && i != 1)) return nullptr;
  // Link i is the first child of child i: under attachment A's reference for link 0, under the
  // joint for link 1.
  const TNodoArbol* Punto = Nodo->GetHijo(i);
  return Punto ? Punto->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiada4BarrasMovil::BuscarNodoArticulacion(int i) const {
  return Nodo && i == 0 ? Nodo->GetHijo(1) : nullptr;
}

void TDiada4BarrasMovil::DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color) {
  // Each link draws its vector toward the joint's entity, then point 0 draws its chain from the
  // root in dark green.
  TEntidad* C = NodoArticulacion ? NodoArticulacion->GetDatos() : nullptr;
  for (const TNodoArbol* N : NodosEslabon)
    if (TEslabon* L = EslabonDe(N)) L->DibujarVectorPosicion(Lienzo, Posicion, C, false, Color);
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiada4BarrasMovil::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  if (TPunto* B = PuntoDe(NodosPunto[1]))
    B->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiada4BarrasMovil::EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto,
                                               TColores Color) {
  TEntidad* C = NodoArticulacion ? NodoArticulacion->GetDatos() : nullptr;
  for (const TNodoArbol* N : NodosEslabon)
    if (TBarra* L = BarraDe(N))
      L->EscribirTerminoEcuacion(Lienzo, Punto, C, SignoBarra(L), false, true, Color);
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, true, true, colorDarkGreen);
}

void TDiada4BarrasMovil::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (TPunto* B = PuntoDe(NodosPunto[1]))
    B->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, colorDarkGreen);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, colorDarkGreen);
}
