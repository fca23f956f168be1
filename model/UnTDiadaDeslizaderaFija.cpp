/*
 * Implements the fixed slider dyad, which is solved as an RPR group between attachment A and the
 * dyad's own point O. It has an eccentricity hanging from A, a slider, an eccentricity hanging
 * from O and a guide link. LocalizarNodos caches two points, four links and three joints from the
 * node's children. InicializarEstructura calls it itself, and every other method then reads those
 * caches. Kinematics pass O, A, both eccentricities, the guide and the slider's interface to
 * ResolverGrupoRPR; forces need only O, A, the guide and the slider.
 */
#include "UnTDiadaDeslizaderaFija.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremoExcentricidad.h"

namespace {
// Each link index is also the child whose first child holds that link. For example, Guia = 3 is
// the first child of child 3.
constexpr std::size_t ExcentricidadA = 0, Corredera = 1, ExcentricidadO = 2, Guia = 3;
// Joint indices map to child i + 1, so A1 is child 1, B is child 3 and C is child 4. Index 1 is
// not filled by LocalizarNodos, because child 2 is point O.
constexpr std::size_t PuntoA1 = 0, PuntoB = 2, PuntoC = 3;
using TNodos = std::initializer_list<const TNodoArbol*>;
}  // namespace

TMecanismo* TDiadaDeslizaderaFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                         TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaDeslizaderaFija>(Numero, Nodo);
}

int TDiadaDeslizaderaFija::GetTipoEntidad() const {
  return 22;
}

std::string TDiadaDeslizaderaFija::GetNombreTipo() const {
  return "Dda. Deslizadera Fija";
}

void TDiadaDeslizaderaFija::SetEstado(int Valor) {
  TDiada::SetEstado(Valor);
  const auto& E = NodosEslabon;
  const auto& J = NodosArticulacion;
  // Every link and joint takes the state, and so does O (NodosPunto[1]); A (NodosPunto[0]) does
  // not.
  for (const TNodoArbol* N : TNodos{E[ExcentricidadA], J[PuntoA1], E[Corredera], NodosPunto[1],
                                     E[ExcentricidadO], J[PuntoB], E[Guia], J[PuntoC]})
    EstadoA(N, Valor);
}

void TDiadaDeslizaderaFija::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiada::Recolectar(Lista);
  // Only the two eccentricities, O and the guide are collected; the slider and the joints are not.
  for (const TNodoArbol* N : TNodos{NodosEslabon[ExcentricidadA], NodosPunto[1],
                                     NodosEslabon[ExcentricidadO], NodosEslabon[Guia]})
    RecolectarNodo(Lista, N);
}

void TDiadaDeslizaderaFija::LocalizarNodos() {
  for (int i = 0; i < 2; ++i) NodosPunto[static_cast<std::size_t>(i)] = BuscarNodoPunto(i);
  for (int i = 0; i < 4; ++i) NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  for (const std::size_t i : {PuntoA1, PuntoB, PuntoC})
    NodosArticulacion[i] = BuscarNodoArticulacion(static_cast<int>(i));
}

bool TDiadaDeslizaderaFija::EnlacesResueltos(int Posicion) const {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* O = PuntoDe(NodosPunto[1]);
  // Both A and O must exist and be solved at the position before the group runs.
  return A && O && A->GetResuelta(Posicion) && O->GetResuelta(Posicion);
}

bool TDiadaDeslizaderaFija::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                               bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* O = PuntoDe(NodosPunto[1]);
  const auto* EO = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadO]));
  const auto* EA = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  // Each link is taken through Como<TSegmento>, and a null result counts as missing. In that case
  // the method returns true without solving.
  if (!A || !O || !EO || !EA || !G || !Deslizadera) return true;
  return ResolverGrupoRPR(Posicion, *O, *A, *EO, *EA, *G, *Deslizadera, PosicionValida,
                          CinematicaValida);
}

void TDiadaDeslizaderaFija::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosPunto[0]);
  TPunto* O = PuntoDe(NodosPunto[1]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  // Forces are skipped when A, O, the guide or the slider's interface is missing.
  if (A && O && G && Deslizadera) FuerzasGrupoRPR(Posicion, *O, *A, *G, *Deslizadera);
}

void TDiadaDeslizaderaFija::MarcarEslabones(int Posicion, bool PosicionValida,
                                            bool CinematicaValida, bool Bloqueada) {
  // The guide bar first: the slider, marking its eccentricity, stands on it.
  if (TEslabon* L = EslabonDe(NodosEslabon[Guia]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  // The slider carries the group's Bloqueada, while the guide never does.
  if (TEslabon* L = EslabonDe(NodosEslabon[Corredera]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaDeslizaderaFija::InicializarEstructura() {
  // The base rule is not called here. The method locates the nodes itself, renumbers A1 when it is
  // an eccentric end, then flags the slider and the guide with EncadenadoPrevio.
  LocalizarNodos();
  const TNodoArbol* N = NodosArticulacion[PuntoA1];
  if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
  for (const std::size_t i : {Corredera, Guia})
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->EncadenadoPrevio = true;
}

void TDiadaDeslizaderaFija::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  if (TPunto* O = PuntoDe(NodosPunto[1]); A && O)
    O->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(5, 0)));
  for (const std::size_t i : {ExcentricidadA, ExcentricidadO})
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(1);
  if (TEslabon* L = EslabonDe(NodosEslabon[Guia])) L->SetLongitud(7);
}

TNodoArbol* TDiadaDeslizaderaFija::GetNodoPunto(int i) const {
  return En(NodosPunto, i);
}

TNodoArbol* TDiadaDeslizaderaFija::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TDiadaDeslizaderaFija::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TDiadaDeslizaderaFija::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 1)) return nullptr;
  // Point 0 is child 0 (A) and point 1 is child 2 (O).
  return Nodo->GetHijo(i == 0 ? 0 : 2);
}

TNodoArbol* TDiadaDeslizaderaFija::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  const TNodoArbol* N = Nodo->GetHijo(i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiadaDeslizaderaFija::BuscarNodoArticulacion(int i) const {
  // Index 1 would give child 2, O's node, but LocalizarNodos asks only for 0, 2 and 3.
  return Nodo && i >= 0 && i <= 3 ? Nodo->GetHijo(i + 1) : nullptr;
}

TNodoArbol* TDiadaDeslizaderaFija::GetNodoReferencia() const {
  return NodosPunto[1];
}

TEntidad* TDiadaDeslizaderaFija::OrigenDeslizadera() const {
  // The slider's origin point is the reference that the guide's vector and term are drawn against.
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  return S ? S->GetPuntoOrigen() : nullptr;
}

void TDiadaDeslizaderaFija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  // Draws the slider, then the guide relative to the slider's origin, then A in dark green, and
  // finally the reference vector from O.
  if (TEslabon* S = EslabonDe(NodosEslabon[Corredera]))
    S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, OrigenDeslizadera(), false, Color);
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}

void TDiadaDeslizaderaFija::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                TColores Color) {
  // Term order: the slider, the guide against the slider's origin with its sign, A in dark green,
  // O in Color, then the base closing.
  if (TEslabon* S = EslabonDe(NodosEslabon[Corredera]))
    S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, OrigenDeslizadera(), SignoBarra(G), false, true,
                               Color);
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, colorDarkGreen);
  if (TPunto* O = PuntoDe(NodosPunto[1]))
    O->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, true, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}
