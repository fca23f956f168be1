/*
 * Implements three crank-slider dyads on one shared set of cached tree nodes. LocalizarNodos fills
 * NodoPunto, NodosArticulacion and NodosEslabon from the dyad's node, and every other method reads
 * those caches rather than walking the tree. Kinematics go through ResolverGrupoRRP, using the
 * bar's origin, the guide's origin point and the stroke from GetCarrera; forces go through
 * FuerzasGrupoRRP. The variants differ in where the guide's origin and stroke come from. The
 * moving and sliding-rod dyads use the guide link's start and length, while the fixed dyad uses
 * its own line through P and that line's stroke data. Default geometry sets lengths first, and
 * AlcanzarGuia then corrects a bar that cannot put the slider on its stroke.
 */
#include "UnTDiadaBielaManivelaMovil.h"

#include <initializer_list>

#include "UnCalculos.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"
#include "UnTRecta.h"

namespace {
using TNodos = std::initializer_list<const TNodoArbol*>;
}

// --- Moving dyad -------------------------------------------------------------------------

TMecanismo* TDiadaBielaManivelaMovil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                            TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaBielaManivelaMovil>(Numero, Nodo);
}

int TDiadaBielaManivelaMovil::GetTipoEntidad() const {
  return 28;
}

std::string TDiadaBielaManivelaMovil::GetNombreTipo() const {
  return "Dda. Biela Manivela Móvil";
}

void TDiadaBielaManivelaMovil::SetEstado(int Valor) {
  // The base sets the dyad's own state, then each cached link and joint takes the same value.
  // NodoPunto is left out here; only the sliding-rod dyad, whose bar origin is its own pivot O,
  // adds it.
  TDiada::SetEstado(Valor);
  for (const TNodoArbol* N : TNodos{NodosEslabon[0], NodosArticulacion[0], NodosEslabon[1],
                                     NodosArticulacion[1], NodosEslabon[2]})
    EstadoA(N, Valor);
}

void TDiadaBielaManivelaMovil::Recolectar(TListaEntidad& Lista) {
  // Returning early when Recolectada is already set stops a dyad reached twice from adding its bar
  // and eccentricity twice. The slider and the joints are not collected here.
  if (Recolectada) return;
  TDiada::Recolectar(Lista);
  RecolectarNodo(Lista, NodosEslabon[0]);
  RecolectarNodo(Lista, NodosEslabon[1]);
}

// Caches the bar's origin, the three links and the two joints with the Buscar layout below. For
// example, link 2 (the slider) is the first child of child 2 (B').
void TDiadaBielaManivelaMovil::LocalizarNodos() {
  NodoPunto = BuscarNodoPunto(0);
  for (int i = 0; i < 3; ++i) NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  for (int i = 0; i < 2; ++i)
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
}

bool TDiadaBielaManivelaMovil::EnlacesResueltos(int Posicion) const {
  const TEntidad* A = GetEntidadEnlaceA();
  const TEntidad* B = GetEntidadEnlaceB();
  // A null attachment counts as unsolved, so the group waits instead of solving against a missing
  // point.
  return A && B && A->GetResuelta(Posicion) && B->GetResuelta(Posicion);
}

TDireccion* TDiadaBielaManivelaMovil::GetGuia() const {
  // The slider node's first child holds the guide. The result is null when the slider, that child
  // or its entity is missing.
  const TNodoArbol* S = NodosEslabon[2];
  const TNodoArbol* G = S ? S->GetPrimerHijo() : nullptr;
  return G && G->GetDatos() ? Como<TDireccion>(G->GetDatos()) : nullptr;
}

const TPunto* TDiadaBielaManivelaMovil::GetOrigenGuia() const {
  const TDireccion* Guia = GetGuia();
  return Guia ? PuntoDe(Guia->GetNodoOrigen()) : nullptr;
}

void TDiadaBielaManivelaMovil::GetCarrera(Real& Min, Real& Max, bool& Limitar) const {
  const TDireccion* Guia = GetGuia();
  // Only a guide that is a TEslabon has a length. For any other guide Max stays 0, and the stroke
  // collapses to the guide's origin.
  const auto* Enlace = Guia ? dynamic_cast<const TEslabon*>(Guia) : nullptr;
  Min = 0;
  Max = Enlace ? Enlace->GetLongitud() : 0;
  // For the moving and sliding-rod dyads the stroke is always limited to [0, guide length]. For
  // example, a guide link of length 3 gives [0, 3].
  Limitar = true;
}

bool TDiadaBielaManivelaMovil::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                                  bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodoPunto);
  const TPunto* Origen = GetOrigenGuia();
  const TDireccion* Guia = GetGuia();
  TEslabon* Barra = EslabonDe(NodosEslabon[0]);
  const TEslabon* Excentricidad = EslabonDe(NodosEslabon[1]);
  const TEslabon* Corredera = EslabonDe(NodosEslabon[2]);
  InterfazDeslizadera* Deslizadera = Corredera ? Corredera->GetDeslizadera() : nullptr;
  // The method returns true without solving when any point, link or the slider's interface is
  // missing.
  if (!A || !Origen || !Guia || !Barra || !Excentricidad || !Deslizadera) return true;
  Real Min, Max;
  bool Limitar;
  GetCarrera(Min, Max, Limitar);
  // The bar enters as a polar vector of its length at angle 0, and the eccentricity as its length
  // and its angle at this position. Min, Max and Limitar bound where the slider may sit on the
  // guide.
  return ResolverGrupoRRP(
      Posicion, *A, *Origen, VectorPolar(Barra->GetLongitud(), 0),
      Vector(Excentricidad->GetLongitud(), Excentricidad->GetAngulo(Posicion)), *Barra,
      *Deslizadera, *Guia, Min, Max, Limitar, PosicionValida, CinematicaValida);
}

void TDiadaBielaManivelaMovil::ResolverFuerzas(int Posicion, TNodoArbol*) {
  // Forces need B, the bar's end joint, rather than the guide. A non-null Deslizadera implies that
  // Corredera is non-null, so *Corredera is only dereferenced when it exists.
  TPunto* A = PuntoDe(NodoPunto);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[0]);
  TEslabon* Barra = EslabonDe(NodosEslabon[0]);
  TEslabon* Corredera = EslabonDe(NodosEslabon[2]);
  InterfazDeslizadera* Deslizadera = Corredera ? Corredera->GetDeslizadera() : nullptr;
  if (A && B && Barra && Deslizadera)
    FuerzasGrupoRRP(Posicion, *A, *B, *Barra, *Corredera, *Deslizadera);
}

void TDiadaBielaManivelaMovil::MarcarEslabones(int Posicion, bool PosicionValida,
                                               bool CinematicaValida, bool Bloqueada) {
  // The slider is marked before the bar, and both take the group's Bloqueada. The fixed variants
  // override this so that the slider is never blocked.
  for (const TNodoArbol* N : TNodos{NodosEslabon[2], NodosEslabon[0]})
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaBielaManivelaMovil::InicializarEstructura() {
  // The base rule runs first. When B' is an eccentric end its numbering is refreshed; the
  // static_cast relies on codigoPuntoExtremoExcentricidad marking exactly that entity type.
  TDiada::InicializarEstructura();
  const TNodoArbol* N = NodosArticulacion[1];
  if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
}

void TDiadaBielaManivelaMovil::AsignarLongitudes() {
  const TPunto* A = PuntoDe(NodoPunto);
  const TPunto* Origen = GetOrigenGuia();
  // The bar is set only when both points exist. For example, with the bar's origin at (2, 1) and
  // the guide's origin at (2, 5), the bar becomes 1.5 × 4 = 6.
  if (TEslabon* L = EslabonDe(NodosEslabon[0]); L && A && Origen)
    L->SetLongitud(1.5L * DistanciaPuntos(Origen->GetPosicion(0), A->GetPosicion(0)));
  if (TEslabon* L = EslabonDe(NodosEslabon[1])) L->SetLongitud(1);
  // The slider's angle is set to 0 at position 0 only; other positions are left to the solver.
  if (TEslabon* L = EslabonDe(NodosEslabon[2])) L->SetAngulo(0, 0);
}

// The slider of the sliding rod and of the moving dyad runs within its guide
// link's length, [0, l] from the guide's origin Q along u, so a bar that
// spans the distance to the guide's line may still miss the link. With a and
// h the components of A - Q along and across the guide (A the bar's origin,
// the eccentricity E null), the kernel puts the slider at
// S = a + sqrt(L^2 - h^2), crossed at S = a - sqrt(L^2 - h^2). The bars of
// AsignarLongitudes miss links of the new four-bar: the sliding rod's O is
// Q - (8, 0), so on the crank (Q = O2, along x, l = 3) a = -8, h = 0 and the
// bar 12 gives S = 4 > 3; the moving dyad's bar 1.5 |A - Q| gives, for a
// point at the link's far end (A on the crank, B on the coupler or the
// rocker: a = l, h = 0), S = l + 1.5 l, and S >= a >= l on the uncrossed
// branch for any bar but a null one. So when the kernel leaves the slider off
// its stroke at position 0 (or the bar is null), the bar runs to the stroke's
// middle M = Q + (l / 2) u instead, L := |M - E - A| (> 0 unless A is that
// point), and the group takes the assembly mode whose root that is: the
// uncrossed branch has the bar pointing forward along the guide
// ((M - E - A).u >= 0), the crossed one backward. Then L^2 - h^2 = (l/2 - a)^2
// and the root taken is S = a + |l/2 - a| or a - |l/2 - a|, that is l / 2:
// on the crank above, L = 9.5 and S = 1.5.
void TDiadaBielaManivelaMovil::AlcanzarGuia() {
  const TPunto* A = PuntoDe(NodoPunto);
  const TPunto* Origen = GetOrigenGuia();
  const TDireccion* Guia = GetGuia();
  TEslabon* Barra = EslabonDe(NodosEslabon[0]);
  const TEslabon* Excentricidad = EslabonDe(NodosEslabon[1]);
  if (!A || !Origen || !Guia || !Barra || !Excentricidad) return;
  Real Min, Max;
  bool Limitar;
  GetCarrera(Min, Max, Limitar);
  // An unlimited stroke accepts any slider position, so the bar is kept as it is.
  if (!Limitar) return;
  const TVector PA = A->GetPosicion(0);
  const TVector Q = Origen->GetPosicion(0);
  const Real AnguloGuia = Guia->GetAngulo(0);
  const TVector E = Vector(Excentricidad->GetLongitud(), Excentricidad->GetAngulo(0));
  Real Theta, S;
  // A false return from PosicionRRP means a slider position S was found, and only then are Theta
  // and S read. A null bar skips the test, so a bar of length 0 is always replaced.
  if (!Iguales(Barra->GetLongitud(), 0) &&
      !PosicionRRP(PA, Q, E, Barra->GetLongitud(), AnguloGuia, GetCruzado(0), Theta, S) &&
      S >= Min && S <= Max)
    return;
  // Medio is the stroke's middle along the guide's angle. With the moving dyad's stroke [0, 3] it
  // lies 1.5 from Q along the guide.
  const TVector Medio = SumarVectores(Q, VectorModuloAngulo((Min + Max) / 2, AnguloGuia));
  // Brazo runs from the bar's origin to the middle minus the eccentricity, so the bar's end B sits
  // where B' lands on the middle.
  const TVector Brazo =
      VectorEntrePuntos(PA, SumarVectores(Medio, OpuestoVector(VectorModuloAngulo(E.X, E.Y))));
  Barra->SetLongitud(ModuloVector(Brazo));
  // The assembly mode changes only on this path. When the bar is kept, Cruzado stays as it was.
  Cruzado = ProductoEscalar(Brazo, VectorModuloAngulo(1, AnguloGuia)) < 0;
}

void TDiadaBielaManivelaMovil::AsignarGeometriaPorDefecto() {
  // The lengths must come first, because AlcanzarGuia tests the bar that AsignarLongitudes has
  // just set.
  AsignarLongitudes();
  AlcanzarGuia();
}

TNodoArbol* TDiadaBielaManivelaMovil::GetNodoPunto(int i) const {
  // Only index 0 exists; any other index gives null.
  return i == 0 ? NodoPunto : nullptr;
}

TNodoArbol* TDiadaBielaManivelaMovil::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TDiadaBielaManivelaMovil::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TDiadaBielaManivelaMovil::BuscarNodoPunto(int i) const {
  // The bar's origin is the first child of child 0.
  return Nodo && i == 0 ? Nodo->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiadaBielaManivelaMovil::BuscarNodoEslabon(int i) const {
  // Indices outside 0..2 give null.
  if (!Nodo || i < 0 || i > 2) return nullptr;
  const TNodoArbol* Punto = Nodo->GetHijo(i);
  return Punto ? Punto->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiadaBielaManivelaMovil::BuscarNodoArticulacion(int i) const {
  // Joint i is child i + 1, so B is child 1 and B' is child 2. Only 0 and 1 are accepted here; the
  // fixed dyad adds 2.
  return Nodo && (i == 0 || i == 1) ? Nodo->GetHijo(i + 1) : nullptr;
}

InterfazDeslizadera* TDiadaBielaManivelaMovil::GetDeslizaderaGuiada() const {
  const TEslabon* Corredera = EslabonDe(NodosEslabon[2]);
  return Corredera ? Corredera->GetDeslizadera() : nullptr;
}

void TDiadaBielaManivelaMovil::DibujarVectoresDiada(TLienzo& Lienzo, int Posicion,
                                                    TColores Color) {
  // The bar's vector is drawn relative to B's entity and the slider's with no reference. The bar's
  // origin is always drawn as a point vector in dark green, whatever Color is passed.
  TEntidad* B = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TPunto* A = PuntoDe(NodoPunto))
    A->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaBielaManivelaMovil::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion,
                                                   TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  // The const_cast is there because GetOrigenGuia returns a const point while drawing takes a
  // mutable one.
  if (auto* Origen = const_cast<TPunto*>(GetOrigenGuia()))
    Origen->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaBielaManivelaMovil::EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                     TColores Color) {
  TEntidad* B = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  // The bar's term only appears when its link is reached through BarraDe, and its sign comes from
  // SignoBarra.
  if (TBarra* L = BarraDe(NodosEslabon[0]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, B, SignoBarra(L), false, true, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  if (TPunto* A = PuntoDe(NodoPunto))
    A->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, true, true, colorDarkGreen);
}

void TDiadaBielaManivelaMovil::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                   TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (auto* Origen = const_cast<TPunto*>(GetOrigenGuia()))
    Origen->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, colorDarkGreen);
  // The base call closes the equation after the guide origin's term. This dyad closes in dark
  // green, whereas the fixed dyad passes Color.
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, colorDarkGreen);
}

// --- Fixed crank-slider dyad ----------------------------------------------------------------

TMecanismo* TDiadaBielaManivelaFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                           TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaBielaManivelaFija>(Numero, Nodo);
}

int TDiadaBielaManivelaFija::GetTipoEntidad() const {
  return 21;
}

std::string TDiadaBielaManivelaFija::GetNombreTipo() const {
  return "Dda. Biela Manivela Fija";
}

TRecta* TDiadaBielaManivelaFija::GetRecta() const {
  const TNodoArbol* S = NodosEslabon[2];
  const TNodoArbol* N = S ? S->GetPrimerHijo() : nullptr;
  // Only a first child coded codigoRecta counts as the own line. A reference to another group's
  // link gives null, which leaves the stroke at [0, 0] and unlimited.
  return N && N->GetCodigo() == codigoRecta ? Como<TRecta>(N->GetDatos()) : nullptr;
}

void TDiadaBielaManivelaFija::SetEstado(int Valor) {
  TDiadaBielaManivelaMovil::SetEstado(Valor);
  // The line and P belong to this dyad, so they take its state as well.
  if (TRecta* R = GetRecta()) EstadoA(R->GetNodo(), Valor);
  EstadoA(NodoP, Valor);
}

void TDiadaBielaManivelaFija::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiadaBielaManivelaMovil::Recolectar(Lista);
  // The line's node and P are collected after the inherited bar and eccentricity.
  if (TRecta* R = GetRecta()) RecolectarNodo(Lista, R->GetNodo());
  RecolectarNodo(Lista, NodoP);
}

void TDiadaBielaManivelaFija::LocalizarNodos() {
  TDiadaBielaManivelaMovil::LocalizarNodos();
  // P is added as joint 2 after the inherited nodes are cached.
  NodoP = BuscarNodoArticulacion(2);
}

bool TDiadaBielaManivelaFija::EnlacesResueltos(int) const {
  // This returns true at every position, so no attachment's solved state holds the group back.
  return true;
}

void TDiadaBielaManivelaFija::MarcarEslabones(int Posicion, bool PosicionValida,
                                              bool CinematicaValida, bool Bloqueada) {
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaBielaManivelaFija::InicializarEstructura() {
  TDiadaBielaManivelaMovil::InicializarEstructura();
  // Motorizable is set on the slider link only in this variant.
  if (TEslabon* L = EslabonDe(NodosEslabon[2])) L->Motorizable = true;
}

const TPunto* TDiadaBielaManivelaFija::GetOrigenGuia() const {
  return PuntoDe(NodoP);
}

void TDiadaBielaManivelaFija::GetCarrera(Real& Min, Real& Max, bool& Limitar) const {
  const TRecta* R = GetRecta();
  Min = R ? R->CarreraMin : 0;
  Max = R ? R->CarreraMax : 0;
  // Without a line the stroke is [0, 0] and unlimited.
  Limitar = R && R->LimitarCarrera;
}

void TDiadaBielaManivelaFija::AsignarGeometriaPorDefecto() {
  if (TRecta* R = GetRecta()) {
    // The stroke is freed before the lengths are set. This variant does not call AlcanzarGuia,
    // which would in any case return at once for an unlimited stroke.
    R->LimitarCarrera = false;
    R->SetAngulo(0, 0);
  }
  const TPunto* A = PuntoDe(NodoPunto);
  // P must be placed before AsignarLongitudes, because GetOrigenGuia returns P and the bar is
  // measured from it.
  if (TPunto* P = PuntoDe(NodoP); A && P)
    P->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(-3, 0)));
  AsignarLongitudes();
}

TNodoArbol* TDiadaBielaManivelaFija::GetNodoArticulacion(int i) const {
  return i == 2 ? NodoP : TDiadaBielaManivelaMovil::GetNodoArticulacion(i);
}

TNodoArbol* TDiadaBielaManivelaFija::BuscarNodoArticulacion(int i) const {
  // Joint 2, P, is the first child of the line, which is itself the first child of the slider
  // node. Other indices use the moving dyad's layout.
  if (i != 2) return TDiadaBielaManivelaMovil::BuscarNodoArticulacion(i);
  const TNodoArbol* S = BuscarNodoEslabon(2);
  const TNodoArbol* R = S ? S->GetPrimerHijo() : nullptr;
  return R ? R->GetPrimerHijo() : nullptr;
}

InterfazDeslizadera* TDiadaBielaManivelaFija::GetDeslizaderaGuiada() const {
  return nullptr;
}

TNodoArbol* TDiadaBielaManivelaFija::GetNodoReferencia() const {
  return NodoP;
}

void TDiadaBielaManivelaFija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion,
                                                  TColores Color) {
  TDiadaBielaManivelaMovil::DibujarVectoresLazo(Lienzo, Posicion, Color);
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}

void TDiadaBielaManivelaFija::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                  TColores Color) {
  // Unlike the moving dyad, the closing term is P's point written in Color rather than the guide
  // origin in dark green.
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (TPunto* P = PuntoDe(NodoP))
    P->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

// --- Fixed sliding-rod dyad -------------------------------------------------------------------

TMecanismo* TDiadaBielaDeslizanteFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                             TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaBielaDeslizanteFija>(Numero, Nodo);
}

int TDiadaBielaDeslizanteFija::GetTipoEntidad() const {
  return 20;
}

std::string TDiadaBielaDeslizanteFija::GetNombreTipo() const {
  return "Dda. Biela Manivela Fija";
}

void TDiadaBielaDeslizanteFija::SetEstado(int Valor) {
  TDiadaBielaManivelaMovil::SetEstado(Valor);
  // O is this dyad's own pivot, so it takes the state that the moving dyad leaves out.
  EstadoA(NodoPunto, Valor);
}

void TDiadaBielaDeslizanteFija::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiadaBielaManivelaMovil::Recolectar(Lista);
  const TNodoArbol* S = NodosEslabon[2];
  // The guide link is read straight from the slider's first child, and a missing slider node
  // passes null.
  RecolectarNodo(Lista, S ? S->GetPrimerHijo() : nullptr);
  RecolectarNodo(Lista, NodoPunto);
}

bool TDiadaBielaDeslizanteFija::EnlacesResueltos(int) const {
  return true;
}

void TDiadaBielaDeslizanteFija::MarcarEslabones(int Posicion, bool PosicionValida,
                                                bool CinematicaValida, bool Bloqueada) {
  // As in the fixed dyad, the slider is marked first and is never blocked; only the bar carries
  // Bloqueada.
  if (TEslabon* L = EslabonDe(NodosEslabon[2]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaBielaDeslizanteFija::AsignarGeometriaPorDefecto() {
  const TPunto* Q = GetOrigenGuia();
  // The order matters: AsignarLongitudes reads O's new position, and AlcanzarGuia then tests the
  // resulting bar against the guide link's stroke.
  if (TPunto* O = PuntoDe(NodoPunto); O && Q)
    O->SetPosicion(0, SumarVectores(Q->GetPosicion(0), Vector(-8, 0)));
  AsignarLongitudes();
  AlcanzarGuia();
}

TNodoArbol* TDiadaBielaDeslizanteFija::GetNodoReferencia() const {
  return NodoPunto;
}

void TDiadaBielaDeslizanteFija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion,
                                                    TColores Color) {
  // Draws the moving dyad's loop, then the reference vector from O.
  TDiadaBielaManivelaMovil::DibujarVectoresLazo(Lienzo, Posicion, Color);
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}
