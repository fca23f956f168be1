/*
 * Implements the fourth inversion on top of the guide-bar base. The Buscar methods map the index
 * constants onto the node's children. Before the RRP group is solved, kinematics copies the fixed
 * slider's direction onto the guide bar. The group then places the coupler and the guide bar's
 * travel within a stroke limited by the guide bar's length. The inverse path is the slider-crank's
 * RRR of crank and coupler. The direct force path adds the support's reaction at O4 after the RRP
 * forces, and it must run after them because it reads the guide reaction they store.
 */
#include "UnTMecInversion4.h"

#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"

namespace {
// Link slots as BuscarNodoEslabon counts them. Slot 5, the fixed slider, has no name here and is
// reached through BuscarNodoDeslizadera.
constexpr std::size_t Manivela = 0, Acoplador = 1, Excentricidad = 2, Guia = 3;
// Joint slots. Children 1 to 3 are A, B and B'.
constexpr std::size_t PuntoA = 0, PuntoB = 1, PuntoB1 = 2;
}  // namespace

TMecInversion4::TMecInversion4(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismoGuia(Owner, Numero, Nodo, 3) {}

TMecanismo* TMecInversion4::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecInversion4>(Numero, Nodo);
}

int TMecInversion4::GetTipoEntidad() const {
  return 17;
}

std::string TMecInversion4::GetNombreTipo() const {
  return "Mec. Inversión 4";
}

std::array<TNodoArbol*, 6> TMecInversion4::GetPartes() const {
  const auto& E = NodosEslabon;
  return {NodosPunto[0], E[Manivela], E[Acoplador], E[Excentricidad], E[Guia], NodosPunto[1]};
}

bool TMecInversion4::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                        bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  const TEslabon* E = EslabonDe(NodosEslabon[Excentricidad]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Fija = Deslizadera();
  // A missing part returns true, which Resolver treats as blocked.
  if (!A || !O4 || !L || !E || !G || !Fija) return true;
  // ResolverGrupoRRP reads the guide's angle and its angular velocity and acceleration as the
  // direction the slider travels along. The guide bar therefore takes all three from the fixed
  // slider first, and the order of these calls matters.
  G->SetAngulo(Posicion, S->GetAngulo(Posicion));
  G->SetVelocidadAngular(Posicion, S->GetVelocidadAngular(Posicion));
  G->SetAceleracionAngular(Posicion, S->GetAceleracionAngular(Posicion));
  // The coupler arm has zero offset, so its angle is stored as solved. The eccentricity goes in as
  // its length and current angle. The stroke runs from -length to 0 of the guide bar, with
  // limiting on. With the default guide bar of 8.75, a travel of -9 or 0.5 blocks the position.
  return ResolverGrupoRRP(Posicion, *A, *O4, VectorPolar(L->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *L, *Fija, *G,
                          -G->GetLongitud(), 0, true, PosicionValida, CinematicaValida);
}

bool TMecInversion4::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                               bool CinematicaValida) {
  const TPunto* O2 = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosArticulacion[PuntoB]);
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  TBarra* L = BarraDe(NodosEslabon[Acoplador]);
  if (!O2 || !B || !M || !L) return true;
  // This is the crank and coupler as an RRR between O2 and B. The crank arm has no offset.
  return ResolverGrupoRRR(Posicion, *O2, *B, VectorPolar(M->GetLongitud(), 0), *M, *L,
                          PosicionValida, CinematicaValida);
}

void TMecInversion4::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[PuntoB]);
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Fija = Deslizadera();
  // When any part is missing, no force is written.
  if (!A || !B || !O4 || !L || !G || !Fija) return;
  // The guide bar is not the fixed slider's own link. When both origin points exist,
  // FuerzasGrupoRRP therefore stores the opposite of N as the slider's guide reaction, and Soporte
  // below reads that value back.
  FuerzasGrupoRRP(Posicion, *A, *B, *L, *G, *Fija);
  // The support holds the slider against the guide bar's push and the
  // slider's own loads; its reaction is the force it supplies.
  S->CalcularCargas(Posicion);
  const TVector Soporte =
      VectorEntrePuntos(SumarVectores(S->GetFuerzaInercia(Posicion), S->FuerzaAplicada),
                        OpuestoVector(Fija->GetFuerzaEnlaceGuia(Posicion)));
  // This pairs storing the force on the slider at O4's node with discounting it from O4, the same
  // way the group helpers handle each joint.
  S->SetFuerzaEnlace(Posicion, O4->GetNodo(), Soporte);
  O4->DescontarFuerzaEnlace(Posicion, Soporte, S);
}

void TMecInversion4::ResolverFuerzasInversa(int Posicion, TNodoArbol*) {
  TPunto* O2 = PuntoDe(NodosPunto[0]);
  TPunto* B = PuntoDe(NodosArticulacion[PuntoB]);
  TPuntoExtremo* A = PuntoExtremoDe(NodosArticulacion[PuntoA]);
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  // The forces of crank and coupler are solved as an RRR at O2 and B, with A as their shared
  // joint.
  if (O2 && B && A && M && L) FuerzasGrupoRRR(Posicion, *O2, *B, *A, *M, *L);
}

void TMecInversion4::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, EntidadDe(PuntoA), false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador]))
    L->DibujarVectorPosicion(Lienzo, Posicion, EntidadDe(PuntoB), false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecInversion4::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  // Crank, coupler and guide bar are written towards A, B and O4 in that order, each with its own
  // sign code.
  TEntidad* Destinos[3] = {EntidadDe(PuntoA), EntidadDe(PuntoB),
                           NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr};
  const std::size_t Barras[3] = {Manivela, Acoplador, Guia};
  for (std::size_t i = 0; i < 3; ++i)
    if (TBarra* L = BarraDe(NodosEslabon[Barras[i]]))
      L->EscribirTerminoEcuacion(Lienzo, Punto, Destinos[i], SignoBarra(L), false, true, Color);
  // Code 7 is the same code SignoBarra gives an inverted bar.
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecInversion4::InicializarEstructura() {
  InicializarGuia(PuntoB1, Guia);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) G->ExtremoPrevio = true;
}

void TMecInversion4::AsignarGeometriaPorDefecto() {
  // The list follows NodosEslabon order: crank 3, coupler 3.75, eccentricity 1, guide bar 8.75.
  // The 8 is O4's x.
  AsignarGeometriaGuia(8, {3, 3.75, 1, 8.75});
  // Only position 0 is set. ResolverCinematica copies this angle to the guide bar, so by default
  // the guide bar runs at angle 0.
  if (TEslabon* S = EslabonDe(NodoDeslizadera)) S->SetAngulo(0, 0);
}

void TMecInversion4::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                     bool Bloqueada) {
  // The fixed slider places the guide bar's origin before the guide bar marks.
  MarcarEslabonesGuia(Posicion, PosicionValida, CinematicaValida, Bloqueada,
                      {NodosEslabon[Manivela], NodoDeslizadera, NodosEslabon[Guia]},
                      NodosEslabon[Acoplador]);
}

TNodoArbol* TMecInversion4::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 3)) return nullptr;
  // O4 is the last child (child 5). Any index other than 0 or 3 gives nullptr.
  return i == 0 ? Nodo->GetPrimerHijo() : Nodo->GetUltimoHijo();
}

TNodoArbol* TMecInversion4::BuscarNodoEslabon(int i) const {
  // Child i's first child: 0 crank, 1 coupler, 2 eccentricity, 3 guide bar, 5 fixed slider. Index
  // 4 reads the first child of C.
  if (!Nodo || i < 0 || i > 5) return nullptr;
  const TNodoArbol* N = Nodo->GetHijo(i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecInversion4::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Joints 0 to 3 are children 1 to 4: A, B, B' and C.
  return Nodo->GetHijo(i + 1);
}

TNodoArbol* TMecInversion4::BuscarNodoDeslizadera() const {
  return BuscarNodoEslabon(5);
}
