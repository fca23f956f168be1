/*
 * Implements the third inversion on top of the guide-bar base. The index constants name slots in
 * the NodosEslabon and NodosArticulacion arrays, and the Buscar methods map those slots onto the
 * node's children. Kinematics solves a single RPR group from A and O4, giving the guide bar's
 * angle and the slider's travel. Forces come from the matching RPR force group. The inverse drive
 * does nothing and reports the position as blocked, so the crank is the only input that can
 * assemble the group.
 */
#include "UnTMecInversion3.h"

#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPunto.h"

namespace {
// Link slots, numbered as BuscarNodoEslabon counts them. Guia = 2 resolves to the first child of
// child 2 (A'), and ExcentricidadO4 = 3 resolves to the first child of child 4 (O4).
constexpr std::size_t Manivela = 0, ExcentricidadA = 1, Guia = 2, ExcentricidadO4 = 3;
// Joint slots. PuntoO41 = 3 makes BuscarNodoArticulacion return child 5 (3 + 2), which is the node
// whose first child is the slider.
constexpr std::size_t PuntoA = 0, PuntoA1 = 1, PuntoO41 = 3;
}  // namespace

TMecInversion3::TMecInversion3(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismoGuia(Owner, Numero, Nodo, 3) {}

TMecanismo* TMecInversion3::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecInversion3>(Numero, Nodo);
}

int TMecInversion3::GetTipoEntidad() const {
  return 16;
}

std::string TMecInversion3::GetNombreTipo() const {
  return "Mec. Inversión 3";
}

std::array<TNodoArbol*, 6> TMecInversion3::GetPartes() const {
  const auto& E = NodosEslabon;
  return {NodosPunto[0], E[Manivela],   E[ExcentricidadA],
          E[Guia],       NodosPunto[1], E[ExcentricidadO4]};
}

bool TMecInversion3::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                        bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  const auto* E1 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  const auto* E2 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadO4]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  InterfazDeslizadera* S = Deslizadera();
  // A missing part returns true, which Resolver treats as a blocked position. No null entity is
  // dereferenced.
  if (!A || !O4 || !E1 || !E2 || !G || !S) return true;
  // A null eccentricity counts as length 0 inside ResolverGrupoRPR. The group writes the guide
  // bar's angle and rates and the slider's relative travel. It returns true when no assembly
  // exists.
  return ResolverGrupoRPR(Posicion, *A, *O4, *E1, *E2, *G, *S, PosicionValida, CinematicaValida);
}

// Any drive other than the crank ends here with true, so the position is marked blocked.
bool TMecInversion3::ResolverCinematicaInversa(int, TNodoArbol*, bool, bool) {
  return true;
}

void TMecInversion3::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  InterfazDeslizadera* S = Deslizadera();
  // When any part is missing, no force is written for this position.
  if (A && O4 && G && S) FuerzasGrupoRPR(Posicion, *A, *O4, *G, *S);
}

void TMecInversion3::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, EntidadDe(PuntoA), false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, OrigenDeslizadera(), false, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecInversion3::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  if (TBarra* M = BarraDe(NodosEslabon[Manivela]))
    M->EscribirTerminoEcuacion(Lienzo, Punto, EntidadDe(PuntoA), SignoBarra(M), false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, OrigenDeslizadera(), SignoBarra(G), false, true,
                               Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, false, true, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecInversion3::InicializarEstructura() {
  // Slot 1 (A') and slot 2 (the guide bar) are passed to the base set-up.
  InicializarGuia(PuntoA1, Guia);
}

void TMecInversion3::AsignarGeometriaPorDefecto() {
  // The list follows NodosEslabon order: crank 3, eccentricity at A 1, guide bar 14, eccentricity
  // at O4 1. The 8 is O4's x.
  AsignarGeometriaGuia(8, {3, 1, 14, 1});
}

void TMecInversion3::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                     bool Bloqueada) {
  // The crank and the slider go in the never-blocked list. The guide bar alone takes the group's
  // mark.
  MarcarEslabonesGuia(Posicion, PosicionValida, CinematicaValida, Bloqueada,
                      {NodosEslabon[Manivela], NodoDeslizadera}, NodosEslabon[Guia]);
}

TNodoArbol* TMecInversion3::BuscarNodoPunto(int i) const {
  // Point 3 is child 4 because children 1 to 3 are A, A' and B. Any other index gives nullptr.
  if (!Nodo || (i != 0 && i != 3)) return nullptr;
  return Nodo->GetHijo(i == 0 ? 0 : 4);
}

TNodoArbol* TMecInversion3::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Link 3 skips child 3 (B, which carries no link). 3 + 1 = 4, so it reads O4's first child, the
  // eccentricity at O4.
  const TNodoArbol* N = Nodo->GetHijo(i > 2 ? i + 1 : i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecInversion3::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Joints 0 to 2 are children 1 to 3 (A, A', B). Joint 3 skips O4 and lands on child 5 (O4').
  return Nodo->GetHijo(i > 2 ? i + 2 : i + 1);
}

TNodoArbol* TMecInversion3::BuscarNodoDeslizadera() const {
  const TNodoArbol* O41 = BuscarNodoArticulacion(PuntoO41);
  return O41 ? O41->GetPrimerHijo() : nullptr;
}
