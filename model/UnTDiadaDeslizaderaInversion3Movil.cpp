/*
 * Builds the two third-inversion dyads on a tree node: a moving one, whose slider point is
 * attachment B, and a fixed one, whose slider point is its own pivot O. LocalizarNodos copies the
 * node's children into three slot arrays once. Every other method reads only those slots, so it
 * must run before solving, marking, drawing or default geometry. Kinematics and forces go to the
 * shared RPR routines, with A pivoting the guide bar and the second point carrying the slider. The
 * fixed dyad reuses all of this and adds O to state, collection, marking and drawing.
 */
#include "UnTDiadaDeslizaderaInversion3Movil.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremoExcentricidad.h"

namespace {
// Slots in NodosEslabon, in BuscarNodoEslabon's numbering: slots 0 and 1 sit under children 0 and
// 1, slots 2 and 3 under children 3 and 4.
constexpr std::size_t ExcentricidadA = 0, Guia = 1, ExcentricidadB = 2, Corredera = 3;
// Slots in NodosPunto; slot 1 stays null because BuscarNodoPunto answers only 0 and 2.
constexpr std::size_t PuntoA = 0, PuntoB = 2;
// Slots in NodosArticulacion, each holding the child one past its index; slot 2 (child 3, the
// second point) is never filled, since that point is kept in NodosPunto instead.
constexpr std::size_t PuntoA1 = 0, PuntoC = 1, PuntoB1 = 3;
using TNodos = std::initializer_list<const TNodoArbol*>;

// Numbers the joint only when its node really is an eccentric end point; that code check is what
// makes the static_cast on its data valid, and a null node or any other kind is left untouched.
void NumerarExcentrico(const TNodoArbol* N) {
  if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
}
}  // namespace

// --- Moving dyad ---------------------------------------------------------------------------

TMecanismo* TDiadaDeslizaderaInversion3Movil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                                    TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaDeslizaderaInversion3Movil>(Numero, Nodo);
}

int TDiadaDeslizaderaInversion3Movil::GetTipoEntidad() const {
  return 29;
}

std::string TDiadaDeslizaderaInversion3Movil::GetNombreTipo() const {
  return "Dda. Inversión Móvil";
}

void TDiadaDeslizaderaInversion3Movil::SetEstado(int Valor) {
  TDiada::SetEstado(Valor);
  const auto& E = NodosEslabon;
  const auto& J = NodosArticulacion;
  // Links and joints are interleaved in chain order: A's eccentricity, A', guide bar, C, second
  // eccentricity, its end, slider.
  for (const TNodoArbol* N : TNodos{E[ExcentricidadA], J[PuntoA1], E[Guia], J[PuntoC],
                                     E[ExcentricidadB], J[PuntoB1], E[Corredera]})
    EstadoA(N, Valor);
}

void TDiadaDeslizaderaInversion3Movil::Recolectar(TListaEntidad& Lista) {
  // Returns at once when the dyad is already marked as collected, so the nodes below are not
  // gathered a second time.
  if (Recolectada) return;
  TDiada::Recolectar(Lista);
  // The slider is not in this list; only the two eccentricities and the guide bar are gathered
  // here.
  for (const TNodoArbol* N :
       TNodos{NodosEslabon[ExcentricidadA], NodosEslabon[Guia], NodosEslabon[ExcentricidadB]})
    RecolectarNodo(Lista, N);
}

void TDiadaDeslizaderaInversion3Movil::LocalizarNodos() {
  // Only slots 0 and 2 are looked up; slot 1 keeps its null initial value.
  for (const std::size_t i : {PuntoA, PuntoB})
    NodosPunto[i] = BuscarNodoPunto(static_cast<int>(i));
  // All four link slots map one to one onto BuscarNodoEslabon's indices.
  for (int i = 0; i < 4; ++i) NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  // Index 2 is skipped, as the second point lives in NodosPunto.
  for (const std::size_t i : {PuntoA1, PuntoC, PuntoB1})
    NodosArticulacion[i] = BuscarNodoArticulacion(static_cast<int>(i));
}

bool TDiadaDeslizaderaInversion3Movil::EnlacesResueltos(int Posicion) const {
  const TPunto* A = PuntoDe(NodosPunto[PuntoA]);
  const TPunto* B = PuntoDe(NodosPunto[PuntoB]);
  // A missing point counts as not ready, just like one not yet solved at this position.
  return A && B && A->GetResuelta(Posicion) && B->GetResuelta(Posicion);
}

bool TDiadaDeslizaderaInversion3Movil::ResolverCinematica(int Posicion, TNodoArbol*,
                                                          bool PosicionValida,
                                                          bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosPunto[PuntoA]);
  const TPunto* B = PuntoDe(NodosPunto[PuntoB]);
  const auto* EA = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  const auto* EB = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadB]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  // With any piece missing, the group is left unsolved and true is returned.
  if (!A || !B || !EA || !EB || !G || !Deslizadera) return true;
  // A pivots the guide bar and the second point carries the slider; only the guide bar is passed
  // without const.
  return ResolverGrupoRPR(Posicion, *A, *B, *EA, *EB, *G, *Deslizadera, PosicionValida,
                          CinematicaValida);
}

void TDiadaDeslizaderaInversion3Movil::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosPunto[PuntoA]);
  TPunto* B = PuntoDe(NodosPunto[PuntoB]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  // Forces are skipped silently when a piece is missing; the eccentricities take no part in this
  // step.
  if (A && B && G && Deslizadera) FuerzasGrupoRPR(Posicion, *A, *B, *G, *Deslizadera);
}

void TDiadaDeslizaderaInversion3Movil::MarcarEslabones(int Posicion, bool PosicionValida,
                                                       bool CinematicaValida, bool Bloqueada) {
  // Both links get the group's marks unchanged, the slider first.
  for (const TNodoArbol* N : TNodos{NodosEslabon[Corredera], NodosEslabon[Guia]})
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaDeslizaderaInversion3Movil::InicializarEstructura() {
  TDiada::InicializarEstructura();
  // The guide bar's base A' and the slider's point are numbered only when they are eccentric end
  // points.
  NumerarExcentrico(NodosArticulacion[PuntoA1]);
  NumerarExcentrico(NodosArticulacion[PuntoB1]);
  // EncadenadoPrevio is set on the guide bar and the slider only, never on the eccentricities.
  for (const std::size_t i : {Guia, Corredera})
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->EncadenadoPrevio = true;
}

void TDiadaDeslizaderaInversion3Movil::AsignarGeometriaPorDefecto() {
  for (const std::size_t i : {ExcentricidadA, ExcentricidadB})
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(1);
  const TPunto* A = PuntoDe(NodosPunto[PuntoA]);
  // Example: with B at distance 5 from A, as the fixed dyad places O, the guide bar gets 5 / 0.75
  // = 20/3 ≈ 6.67; nothing is set when either point or the bar is missing.
  const TPunto* B = PuntoDe(NodosPunto[PuntoB]);
  // Pinned at A', the guide bar must reach past the block at B': longer than
  // the distance it spans, so that the new dyad assembles.
  if (TEslabon* L = EslabonDe(NodosEslabon[Guia]); L && A && B)
    L->SetLongitud(DistanciaPuntos(B->GetPosicion(0), A->GetPosicion(0)) / 0.75L);
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::GetNodoPunto(int i) const {
  return En(NodosPunto, i);
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::BuscarNodoPunto(int i) const {
  // Only indices 0 and 2 are valid; the second point is child 3 because children 1 and 2 are A'
  // and C.
  if (!Nodo || (i != 0 && i != 2)) return nullptr;
  return Nodo->GetHijo(i == 0 ? 0 : 3);
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Index shift: 0 → child 0, 1 → child 1, 2 → child 3, 3 → child 4; child 2 (C) carries no link.
  const TNodoArbol* N = Nodo->GetHijo(i > 1 ? i + 1 : i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiadaDeslizaderaInversion3Movil::BuscarNodoArticulacion(int i) const {
  // Indices 0..3 give children 1..4: A', C, the second point and the slider's point.
  return Nodo && i >= 0 && i <= 3 ? Nodo->GetHijo(i + 1) : nullptr;
}

void TDiadaDeslizaderaInversion3Movil::DibujarVectoresDiada(TLienzo& Lienzo, int Posicion,
                                                            TColores Color) {
  TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  // The guide bar's vector starts at the slider's origin point, taken from the slider; without a
  // slider that origin is null.
  TEntidad* Origen = S ? S->GetPuntoOrigen() : nullptr;
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, Origen, false, Color);
  if (S) S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  // A's vector is always dark green, whatever Color is.
  if (TPunto* A = PuntoDe(NodosPunto[PuntoA]))
    A->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaDeslizaderaInversion3Movil::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion,
                                                           TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  // The moving dyad closes the loop with B's dark-green vector; the fixed dyad draws its reference
  // instead.
  if (TPunto* B = PuntoDe(NodosPunto[PuntoB]))
    B->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaDeslizaderaInversion3Movil::EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                             TColores Color) {
  TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  TEntidad* Origen = S ? S->GetPuntoOrigen() : nullptr;
  // The guide bar's term takes its sign from SignoBarra; the slider and A are written with the
  // constant 6, and the closing point with 7.
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, Origen, SignoBarra(G), false, true, Color);
  if (S) S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, false, true, Color);
  if (TPunto* A = PuntoDe(NodosPunto[PuntoA]))
    A->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, true, true, colorDarkGreen);
}

void TDiadaDeslizaderaInversion3Movil::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                           TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  // The fixed dyad inherits this method unchanged, so the node code picks the colour: for a fixed
  // dyad O and the closing term follow Color, while for a moving dyad B and the closing term stay
  // dark green.
  const bool Fija = Nodo && EsCodigoDiadaFija(Nodo->GetCodigo());
  if (TPunto* B = PuntoDe(NodosPunto[PuntoB]))
    B->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true,
                               Fija ? Color : colorDarkGreen);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Fija ? Color : colorDarkGreen);
}

// --- Fixed dyad ---------------------------------------------------------------------------

TMecanismo* TDiadaInversion3Fija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                        TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaInversion3Fija>(Numero, Nodo);
}

int TDiadaInversion3Fija::GetTipoEntidad() const {
  return 23;
}

std::string TDiadaInversion3Fija::GetNombreTipo() const {
  return "Dda. Inversión 3 Fija";
}

void TDiadaInversion3Fija::SetEstado(int Valor) {
  // O is a point of the fixed dyad itself, so it also receives the state.
  TDiadaDeslizaderaInversion3Movil::SetEstado(Valor);
  EstadoA(NodosPunto[PuntoB], Valor);
}

void TDiadaInversion3Fija::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiadaDeslizaderaInversion3Movil::Recolectar(Lista);
  // O is gathered after the inherited links.
  RecolectarNodo(Lista, NodosPunto[PuntoB]);
}

void TDiadaInversion3Fija::MarcarEslabones(int Posicion, bool PosicionValida,
                                           bool CinematicaValida, bool Bloqueada) {
  // The slider is marked never blocked, even when the group is blocked; only the guide bar carries
  // Bloqueada.
  if (TEslabon* L = EslabonDe(NodosEslabon[Corredera]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[Guia]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaInversion3Fija::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[PuntoA]);
  // O is placed 5 units right of A at position 0 before the inherited lengths are set, so the
  // guide bar length comes from that distance: 5 / 0.75 ≈ 6.67.
  if (TPunto* O = PuntoDe(NodosPunto[PuntoB]); A && O)
    O->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(5, 0)));
  TDiadaDeslizaderaInversion3Movil::AsignarGeometriaPorDefecto();
}

TNodoArbol* TDiadaInversion3Fija::GetNodoReferencia() const {
  return NodosPunto[PuntoB];
}

void TDiadaInversion3Fija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  // The reference O replaces the moving dyad's dark-green B vector.
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}
