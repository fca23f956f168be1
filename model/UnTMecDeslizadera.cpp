/*
 * Implements the slider on a rotating guide on top of TMecanismoGuia, from which come the cached
 * NodosPunto, NodosArticulacion, NodosEslabon and NodoDeslizadera and helpers such as Deslizadera,
 * EntidadDe and OrigenDeslizadera. The Buscar methods map roles to tree children, and GetPartes
 * lists the parts in a fixed order. A crank drive is solved as an RPR group on O4 and A, forces
 * included. A guide-bar drive is solved as an RRP group on O2 and the guide bar's origin, with no
 * forces.
 */
#include "UnTMecDeslizadera.h"

#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPunto.h"

namespace {
// Indices into NodosEslabon and NodosArticulacion. The link indices also order the lengths given
// to AsignarGeometriaGuia.
constexpr std::size_t Manivela = 0, ExcentricidadA = 1, ExcentricidadO4 = 2, Guia = 3;
constexpr std::size_t PuntoA = 0, PuntoA1 = 1;
}  // namespace

TMecDeslizadera::TMecDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismoGuia(Owner, Numero, Nodo, 2) {
  Cruzado = true;
}

TMecanismo* TMecDeslizadera::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecDeslizadera>(Numero, Nodo);
}

int TMecDeslizadera::GetTipoEntidad() const {
  return 15;
}

std::string TMecDeslizadera::GetNombreTipo() const {
  return "Mec. Deslizadera";
}

std::array<TNodoArbol*, 6> TMecDeslizadera::GetPartes() const {
  const auto& E = NodosEslabon;
  return {NodosPunto[0], E[Manivela],        E[ExcentricidadA],
          NodosPunto[1], E[ExcentricidadO4], E[Guia]};
}

void TMecDeslizadera::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                         bool CinematicaValida) {
  // Only the crank's node is handed to the base class. Any other node, null included, marks the
  // guide bar.
  if (Nodo == NodosEslabon[Manivela]) {
    TMecanismoGuia::MarcarEslabonMotor(Posicion, Nodo, PosicionValida, CinematicaValida);
  } else if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) {
    G->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  }
}

bool TMecDeslizadera::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                         bool CinematicaValida) {
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const auto* E1 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadO4]));
  const auto* E2 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  InterfazDeslizadera* S = Deslizadera();
  // True is returned unsolved when any of these is null.
  if (!O4 || !A || !E1 || !E2 || !G || !S) return true;
  return ResolverGrupoRPR(Posicion, *O4, *A, *E1, *E2, *G, *S, PosicionValida, CinematicaValida);
}

bool TMecDeslizadera::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                                bool CinematicaValida) {
  const TPunto* O2 = PuntoDe(NodosPunto[0]);
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  const TEslabon* E = EslabonDe(NodosEslabon[ExcentricidadA]);
  const TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TPunto* Origen = G ? G->GetPuntoOrigen() : nullptr;
  InterfazDeslizadera* S = Deslizadera();
  if (!O2 || !M || !E || !G || !Origen || !S) return true;
  // The crank enters as its length at angle 0 and the eccentricity at A at its angle for this
  // position. The stroke runs from 0 to the guide bar's length, and the true flag keeps it
  // limited, so the slider stays on the bar.
  return ResolverGrupoRRP(Posicion, *O2, *Origen, VectorPolar(M->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *M, *S, *G, 0,
                          G->GetLongitud(), true, PosicionValida, CinematicaValida);
}

void TMecDeslizadera::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  InterfazDeslizadera* S = Deslizadera();
  if (O4 && A && G && S) FuerzasGrupoRPR(Posicion, *O4, *A, *G, *S);
}

void TMecDeslizadera::ResolverFuerzasInversa(int, TNodoArbol*) {}

void TMecDeslizadera::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  // Loop order: crank to A, then the slider, then the guide bar to the slider's origin, then the
  // crank again to O4.
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, EntidadDe(PuntoA), false, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, OrigenDeslizadera(), false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecDeslizadera::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  if (TBarra* M = BarraDe(NodosEslabon[Manivela]))
    M->EscribirTerminoEcuacion(Lienzo, Punto, EntidadDe(PuntoA), SignoBarra(M), false, true, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, OrigenDeslizadera(), SignoBarra(G), false, true,
                               Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecDeslizadera::InicializarEstructura() {
  // NodosEslabon is read right after InicializarGuia, so the guide bar is made motorisable only if
  // its node is cached by then.
  InicializarGuia(PuntoA1, Guia);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) G->Motorizable = true;
}

void TMecDeslizadera::AsignarGeometriaPorDefecto() {
  // The list follows the role order: crank 3, eccentricity at A 1, eccentricity at O4 1, guide bar
  // 14. The 10 places O4 at (10, 0).
  AsignarGeometriaGuia(10, {3, 1, 1, 14});
}

void TMecDeslizadera::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                      bool Bloqueada) {
  // Crank and guide bar are passed as the links never blocked, and NodoDeslizadera as the one
  // taking the group's mark.
  MarcarEslabonesGuia(Posicion, PosicionValida, CinematicaValida, Bloqueada,
                      {NodosEslabon[Manivela], NodosEslabon[Guia]}, NodoDeslizadera);
}

TNodoArbol* TMecDeslizadera::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 2)) return nullptr;
  // Point 0 is child 0 (O2) and point 2 is child 3 (O4). Point 1 has no node.
  return Nodo->GetHijo(i == 0 ? 0 : 3);
}

TNodoArbol* TMecDeslizadera::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Links 0 and 1 come from children 0 and 1 (O2, A), and links 2 and 3 from children 3 and 4 (O4,
  // B). Child 2, A', carries the slider instead.
  const TNodoArbol* N = Nodo->GetHijo(i > 1 ? i + 1 : i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecDeslizadera::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Joints 0 and 1 are children 1 and 2 (A, A'), and joints 2 and 3 are children 4 and 5 (B, C).
  return Nodo->GetHijo(i > 1 ? i + 2 : i + 1);
}

TNodoArbol* TMecDeslizadera::BuscarNodoDeslizadera() const {
  // Reached through the tree, so it is found without the caches.
  const TNodoArbol* A1 = BuscarNodoArticulacion(PuntoA1);
  return A1 ? A1->GetPrimerHijo() : nullptr;
}
