/*
 * Models a bar whose two ends each hang, through an eccentricity, on a linear slider with its own
 * guide line: A's side on slider 1 and B's side on slider 2. LocalizarNodos fills NodosEslabon
 * (five links) and NodosArticulacion (seven joints), which the other methods read through the role
 * constants. Slider 1 drives in ResolverCinematica and ResolverFuerzas, and slider 2 drives in the
 * Inversa pair. Each drive solves the other side as an RRP group. Before solving,
 * CalcularLimitesCarrera rewrites both guides' LimitarCarrera flags and the driving guide's stroke
 * limits.
 */
#include "UnTMecDobleDeslizadera.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"
#include "UnTRecta.h"
#include "UnTrigonometria.h"

namespace {
// Roles in the cached arrays.
constexpr std::size_t ExcentricidadA = 0, Deslizadera1 = 1, Barra = 2, ExcentricidadB = 3,
                      Deslizadera2 = 4;
// Joints 0, 1, 3, 4 and 5 are tree children 0..4. Joints 2 and 6, the guides' fixed points, are
// found under the sliders.
constexpr std::size_t ReferenciaA = 0, A1 = 1, P1 = 2, PuntoA = 3, PuntoB = 4, B1 = 5, P2 = 6;

// The guide line under a slider's node, and its fixed point.
TNodoArbol* NodoRectaDe(const TNodoArbol* Deslizadera) {
  return Deslizadera ? Deslizadera->GetPrimerHijo() : nullptr;
}
TNodoArbol* NodoPuntoFijoDe(const TNodoArbol* Deslizadera) {
  // A null slider or a missing guide line gives nullptr.
  const TNodoArbol* R = NodoRectaDe(Deslizadera);
  return R ? R->GetPrimerHijo() : nullptr;
}
}  // namespace

TMecDobleDeslizadera::TMecDobleDeslizadera(TContenedorEntidades* Owner, int Numero,
                                           TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
}

TMecanismo* TMecDobleDeslizadera::Crear(TContenedorEntidades& Contenedor, int Numero,
                                        TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecDobleDeslizadera>(Numero, Nodo);
}

void TMecDobleDeslizadera::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  const auto& E = NodosEslabon;
  const auto& J = NodosArticulacion;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  // PuntoB is in this list but PuntoA is not.
  for (const TNodoArbol* N :
       TNodos{J[ReferenciaA], E[ExcentricidadA], J[A1], E[Deslizadera1],
              NodoRectaDe(E[Deslizadera1]), J[P1], E[Barra], J[PuntoB], E[ExcentricidadB], J[B1],
              E[Deslizadera2], NodoRectaDe(E[Deslizadera2]), J[P2]})
    EstadoA(N, Valor);
}

int TMecDobleDeslizadera::GetTipoEntidad() const {
  return 18;
}

std::string TMecDobleDeslizadera::GetNombreTipo() const {
  return "Mec. Doble Deslizadera";
}

void TMecDobleDeslizadera::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  // The sliders' own nodes are not in this list.
  for (const TNodoArbol* N :
       TNodos{E[ExcentricidadA], NodoRectaDe(E[Deslizadera1]), NodosArticulacion[P1], E[Barra],
              E[ExcentricidadB], NodoRectaDe(E[Deslizadera2]), NodosArticulacion[P2]})
    RecolectarNodo(Lista, N);
}

void TMecDobleDeslizadera::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                              bool CinematicaValida) {
  // Only slider 1's node keeps itself as the driver. Any other node, null included, makes slider 2
  // the driver.
  const TNodoArbol* Motor = Nodo == NodosEslabon[Deslizadera1] ? Nodo : NodosEslabon[Deslizadera2];
  if (TEslabon* L = EslabonDe(Motor))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecDobleDeslizadera::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  const TNodoArbol* Motor = Nodo == NodosEslabon[Deslizadera1] ? Nodo : NodosEslabon[Deslizadera2];
  if (TEslabon* L = EslabonDe(Motor)) L->ResolverEquilibrio(Posicion);
}

void TMecDobleDeslizadera::LocalizarNodos() {
  // Joints 2 and 6 are looked up through the tree again, not through NodosEslabon, so the order of
  // the loops does not matter.
  for (int i = 0; i < 5; ++i) NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  for (int i = 0; i < 7; ++i)
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
}

TRecta* TMecDobleDeslizadera::GetRecta(int Lado) const {
  // Lado 0 is slider 1's guide and 1 is slider 2's. Other values give nullptr.
  if (Lado < 0 || Lado > 1) return nullptr;
  const TNodoArbol* N = NodoRectaDe(NodosEslabon[Lado == 0 ? Deslizadera1 : Deslizadera2]);
  return N ? Como<TRecta>(N->GetDatos()) : nullptr;
}

bool TMecDobleDeslizadera::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                              bool CinematicaValida) {
  // With slider 1 driving, guide 1 is limited and guide 2 unlimited, so the flag passed below is
  // false whenever all parts were found.
  CalcularLimitesCarrera(true);
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const TPunto* P = PuntoDe(NodosArticulacion[P2]);
  TEslabon* L = EslabonDe(NodosEslabon[Barra]);
  const TEslabon* E = EslabonDe(NodosEslabon[ExcentricidadB]);
  const TEslabon* S = EslabonDe(NodosEslabon[Deslizadera2]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  const TRecta* Guia = GetRecta(1);
  // When any part is missing, true is returned unsolved.
  if (!A || !P || !L || !E || !Deslizadera || !Guia) return true;
  // The bar enters at angle 0 from A and eccentricity B at its angle for this position, placing
  // slider 2 on guide 2 from P2.
  return ResolverGrupoRRP(Posicion, *A, *P, VectorPolar(L->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *L, *Deslizadera, *Guia,
                          Guia->CarreraMin, Guia->CarreraMax, Guia->LimitarCarrera, PosicionValida,
                          CinematicaValida);
}

bool TMecDobleDeslizadera::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                                     bool CinematicaValida) {
  // Slider 2 drives: guide 2 gets the stroke limits and guide 1 is left unlimited.
  CalcularLimitesCarrera(false);
  const TPunto* B = PuntoDe(NodosArticulacion[PuntoB]);
  const TPunto* P = PuntoDe(NodosArticulacion[P1]);
  TEslabon* L = EslabonDe(NodosEslabon[Barra]);
  const TEslabon* E = EslabonDe(NodosEslabon[ExcentricidadA]);
  const TEslabon* S = EslabonDe(NodosEslabon[Deslizadera1]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  const TRecta* Guia = GetRecta(0);
  if (!B || !P || !L || !E || !Deslizadera || !Guia) return true;
  // The bar runs from A to B: seen from B it points the other way.
  return ResolverGrupoRRP(Posicion, *B, *P, VectorPolar(L->GetLongitud(), Pi),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *L, *Deslizadera, *Guia,
                          Guia->CarreraMin, Guia->CarreraMax, Guia->LimitarCarrera, PosicionValida,
                          CinematicaValida);
}

void TMecDobleDeslizadera::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[PuntoB]);
  TEslabon* L = EslabonDe(NodosEslabon[Barra]);
  TEslabon* S = EslabonDe(NodosEslabon[Deslizadera2]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (A && B && L && Deslizadera) FuerzasGrupoRRP(Posicion, *A, *B, *L, *S, *Deslizadera);
}

void TMecDobleDeslizadera::ResolverFuerzasInversa(int Posicion, TNodoArbol*) {
  TPunto* B = PuntoDe(NodosArticulacion[PuntoB]);
  TPuntoExtremo* A = PuntoExtremoDe(NodosArticulacion[PuntoA]);
  TEslabon* L = EslabonDe(NodosEslabon[Barra]);
  TEslabon* S = EslabonDe(NodosEslabon[Deslizadera1]);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  // The same group as ResolverFuerzas with A and B swapped and slider 1 in place of slider 2.
  if (A && B && L && Deslizadera) FuerzasGrupoRRP(Posicion, *B, *A, *L, *S, *Deslizadera);
}

TNodoArbol* TMecDobleDeslizadera::GetNodoPunto(int i) const {
  // The only point is P1, slider 1's fixed point, which is also the reference node.
  return i == 0 ? NodosArticulacion[P1] : nullptr;
}

TNodoArbol* TMecDobleDeslizadera::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecDobleDeslizadera::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TMecDobleDeslizadera::GetNodoEntrada() const {
  return NodosEslabon[Deslizadera1];
}

void TMecDobleDeslizadera::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* B = NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr;
  if (TEslabon* L = EslabonDe(NodosEslabon[Deslizadera1]))
    L->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[Barra]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[Deslizadera2]))
    L->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TPunto* P = PuntoDe(NodosArticulacion[P2]))
    P->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
}

void TMecDobleDeslizadera::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                               TColores Color) {
  TEntidad* B = NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr;
  if (TEslabon* L = EslabonDe(NodosEslabon[Deslizadera1]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, false, true, Color);
  if (TBarra* L = BarraDe(NodosEslabon[Barra]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, B, SignoBarra(L), false, true, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[Deslizadera2]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  if (TPunto* P = PuntoDe(NodosArticulacion[P2]))
    P->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecDobleDeslizadera::InicializarEstructura() {
  LocalizarNodos();
  // Both sides are handled alike: the eccentricity end is numbered if its code says so, then that
  // side's slider is made motorisable.
  for (const std::size_t Lado : {A1, B1}) {
    const TNodoArbol* N = NodosArticulacion[Lado];
    // The static_cast is made only after the code check.
    if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
      static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
    if (TEslabon* L = EslabonDe(NodosEslabon[Lado == A1 ? Deslizadera1 : Deslizadera2]))
      L->Motorizable = true;
  }
}

void TMecDobleDeslizadera::AsignarGeometriaPorDefecto() {
  // Guide 1 runs at 0 through (-1, 0) and guide 2 at Pi/2 through (4, 0). Being square, they let
  // CalcularLimitesCarrera limit the driving one.
  const Real AngulosGuia[2] = {0, Pi / 2};
  const TVector PuntosGuia[2] = {Vector(-1, 0), Vector(4, 0)};
  for (int Lado = 0; Lado < 2; ++Lado) {
    const auto i = static_cast<std::size_t>(Lado);
    if (TEslabon* E = EslabonDe(NodosEslabon[Lado == 0 ? ExcentricidadA : ExcentricidadB]))
      E->SetLongitud(1);
    if (TEslabon* S = EslabonDe(NodosEslabon[Lado == 0 ? Deslizadera1 : Deslizadera2]))
      S->SetAngulo(0, 0);
    if (TRecta* R = GetRecta(Lado)) {
      // Both start unlimited, and CalcularLimitesCarrera sets the flags on the first solve.
      R->LimitarCarrera = false;
      R->SetAngulo(0, AngulosGuia[i]);
    }
    if (TPunto* P = PuntoDe(NodosArticulacion[Lado == 0 ? P1 : P2]))
      P->SetPosicion(0, PuntosGuia[i]);
  }
  if (TEslabon* L = EslabonDe(NodosEslabon[Barra])) L->SetLongitud(7);
}

void TMecDobleDeslizadera::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                           bool Bloqueada) {
  // The sliders first: the one driven places A (through its eccentricity)
  // before the bar hands its end to what hangs on it.
  for (const std::size_t i : {Deslizadera1, Deslizadera2})
    if (TEslabon* L = EslabonDe(NodosEslabon[i]))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[Barra]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TMecDobleDeslizadera::BuscarNodoPunto(int i) const {
  // Point 0 is joint 2, the fixed point of slider 1's guide.
  return i == 0 ? BuscarNodoArticulacion(2) : nullptr;
}

TNodoArbol* TMecDobleDeslizadera::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 4) return nullptr;
  // Children 0..4 (ReferenciaA, A1, PuntoA, PuntoB, B1) carry as first child the eccentricity at
  // A, slider 1, the bar, the eccentricity at B and slider 2.
  const TNodoArbol* N = Nodo->GetHijo(i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecDobleDeslizadera::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 6) return nullptr;
  // The fixed points come from the sliders' guide lines, and the remaining joints past index 2
  // shift down one child.
  if (i == 2) return NodoPuntoFijoDe(BuscarNodoEslabon(1));
  if (i == 6) return NodoPuntoFijoDe(BuscarNodoEslabon(4));
  return Nodo->GetHijo(i < 2 ? i : i - 1);
}

TNodoArbol* TMecDobleDeslizadera::GetNodoReferencia() const {
  return NodosArticulacion[P1];
}

// --- Stroke ------------------------------------------------------------------------------

void TMecDobleDeslizadera::CalcularLimitesCarrera(bool AccionaManivela) {
  // Side a drives, side b follows.
  const std::size_t Ea = AccionaManivela ? ExcentricidadA : ExcentricidadB;
  // The driven side takes the other eccentricity, guide and fixed point.
  const std::size_t Eb = AccionaManivela ? ExcentricidadB : ExcentricidadA;
  TRecta* Ga = GetRecta(AccionaManivela ? 0 : 1);
  TRecta* Gb = GetRecta(AccionaManivela ? 1 : 0);
  const TPunto* Pa = PuntoDe(NodosArticulacion[AccionaManivela ? P1 : P2]);
  const TPunto* Pb = PuntoDe(NodosArticulacion[AccionaManivela ? P2 : P1]);
  const TEslabon* ExA = EslabonDe(NodosEslabon[Ea]);
  const TEslabon* ExB = EslabonDe(NodosEslabon[Eb]);
  const TEslabon* L = EslabonDe(NodosEslabon[Barra]);
  if (!Ga || !Gb || !Pa || !Pb || !ExA || !ExB || !L) return;
  const Real ea = ExA->GetLongitud(), eb = ExB->GetLongitud();
  // Each eccentricity's phase is turned by Pi.
  const Real pa = ExA->GetDesfase() + Pi, pb = ExB->GetDesfase() + Pi;
  const Real Longitud = L->GetLongitud();
  const Real ta = Ga->GetAngulo(0), tb = Gb->GetAngulo(0);
  // d is guide b's angle measured from guide a.
  const Real d = tb - ta;
  // D runs from Pa to Pb at position 0.
  const TVector D = VectorEntrePuntos(Pa->GetPosicion(0), Pb->GetPosicion(0));
  const Real SenoD = Seno(d), CosenoD = Coseno(d);
  // Parallel guides, with sin d near 0, leave both strokes unlimited and the old limits in place.
  if (Iguales(0, SenoD)) {
    Ga->LimitarCarrera = false;
    Gb->LimitarCarrera = false;
    return;
  }
  // Only the driving guide is limited.
  Ga->LimitarCarrera = true;
  Gb->LimitarCarrera = false;
  // The driving slider's place, from Pa along guide a, with the bar square to guide b.
  Real Limites[2];
  for (int k = 0; k < 2; ++k) {
    // k = 0 and 1 turn the bar to d + Pi/2 and d - Pi/2, square to guide b.
    const Real Giro = d + (k == 0 ? Pi / 2 : -Pi / 2);
    // sb is the driven slider's place along guide b, taken from the loop's component normal to
    // guide a. The division by sin d is why the parallel case returns first.
    const Real sb = (ea * Seno(pa) + Longitud * Seno(Giro) - eb * Seno(d + pb) -
                     (D.Y * Coseno(ta) - D.X * Seno(ta))) /
                    SenoD;
    // Limites[k] is the loop's component along guide a. Example with slider 1 driving, the
    // defaults and both phases 0: d = Pi/2, D = (5, 0), ea = eb = 1 and bar 7 give sb = 1 for both
    // k. Limites is then 7 + 1 + 5 = 13 and -7 + 1 + 5 = -1.
    Limites[k] = CosenoD * sb - Longitud * Coseno(Giro) + eb * Coseno(d + pb) - ea * Coseno(pa) +
                 D.X * Coseno(ta) + D.Y * Seno(ta);
  }
  // The limits are passed in k order, not sorted: 13 then -1 in the example.
  Ga->SetLimitesCarrera(Limites[0], Limites[1]);
}
