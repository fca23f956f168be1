/*
 * Models the slider-crank group on the mechanism tree. LocalizarNodos caches the nodes of O, the
 * three links, the slider and joints A, B, B' and P, and the solver, drawing and marking methods
 * read that cache, so InicializarEstructura, which calls it, has to run before them. A crank drive
 * goes through ResolverCinematica and ResolverFuerzas as an RRP group, and a slider drive goes
 * through the Inversa pair as an RRR group. Both kinematic solvers first call
 * CalcularLimitesCarrera, which rewrites the guide line's stroke limits and its LimitarCarrera
 * flag from the position-0 geometry.
 */
#include "UnTMecBielaManivela.h"

#include <cmath>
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

TMecBielaManivela::TMecBielaManivela(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
}

TMecanismo* TMecBielaManivela::Crear(TContenedorEntidades& Contenedor, int Numero,
                                     TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecBielaManivela>(Numero, Nodo);
}

void TMecBielaManivela::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  // The guide line is not cached. It is read again as the slider's first child and is null when
  // the slider node is missing.
  const TNodoArbol* Recta = NodoDeslizadera ? NodoDeslizadera->GetPrimerHijo() : nullptr;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodoPunto, NodosEslabon[0], NodosEslabon[1], NodosEslabon[2],
                                     NodoDeslizadera, Recta, NodosArticulacion[3]})
    EstadoA(N, Valor);
}

int TMecBielaManivela::GetTipoEntidad() const {
  return 14;
}

std::string TMecBielaManivela::GetNombreTipo() const {
  return "Mec. Biela Manivela";
}

void TMecBielaManivela::Recolectar(TListaEntidad& Lista) {
  // Once collected, the method returns before the base call, so a second call adds nothing.
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  const TNodoArbol* Recta = NodoDeslizadera ? NodoDeslizadera->GetPrimerHijo() : nullptr;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  // Unlike the list in SetEstado, this one leaves out the slider's own node.
  for (const TNodoArbol* N : TNodos{NodoPunto, NodosEslabon[0], NodosEslabon[1], NodosEslabon[2],
                                     Recta, NodosArticulacion[3]})
    RecolectarNodo(Lista, N);
}

void TMecBielaManivela::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                           bool CinematicaValida) {
  // Any Nodo that is not the crank's node, null included, selects the slider as the driving link.
  // A link that cannot be found is skipped.
  if (TEslabon* Motor = EslabonDe(Nodo == NodosEslabon[0] ? NodosEslabon[0] : NodoDeslizadera))
    Motor->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecBielaManivela::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (TEslabon* Motor = EslabonDe(Nodo == NodosEslabon[0] ? NodosEslabon[0] : NodoDeslizadera))
    Motor->ResolverEquilibrio(Posicion);
}

void TMecBielaManivela::LocalizarNodos() {
  NodoPunto = BuscarNodoPunto(0);
  // Each lookup walks the tree from Nodo, and joint 3 is found through BuscarNodoEslabon(3) rather
  // than the cache, so the order of these loops does not matter.
  for (int i = 0; i < 3; ++i) NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
  NodoDeslizadera = BuscarNodoEslabon(3);
  for (int i = 0; i < 4; ++i)
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
}

TRecta* TMecBielaManivela::GetRecta() const {
  const TNodoArbol* N = NodoDeslizadera ? NodoDeslizadera->GetPrimerHijo() : nullptr;
  return N ? Como<TRecta>(N->GetDatos()) : nullptr;
}

bool TMecBielaManivela::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                           bool CinematicaValida) {
  // With true, the limits are recomputed but LimitarCarrera ends false, and the false passed to
  // the group below also leaves the stroke unchecked.
  CalcularLimitesCarrera(true);
  const TPunto* A = PuntoDe(NodosArticulacion[0]);
  const TPunto* P = PuntoDe(NodosArticulacion[3]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  const TEslabon* Excentricidad = EslabonDe(NodosEslabon[2]);
  const TEslabon* Corredera = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = Corredera ? Corredera->GetDeslizadera() : nullptr;
  const TRecta* Recta = GetRecta();
  // When any part is missing, nothing is solved and true is returned.
  if (!A || !P || !Acoplador || !Excentricidad || !Deslizadera || !Recta) return true;
  // The coupler enters as its length at angle 0 and the eccentricity as its length at its angle
  // for this position. The group places B and the slider on the guide from A and P.
  return ResolverGrupoRRP(
      Posicion, *A, *P, VectorPolar(Acoplador->GetLongitud(), 0),
      Vector(Excentricidad->GetLongitud(), Excentricidad->GetAngulo(Posicion)), *Acoplador,
      *Deslizadera, *Recta, Recta->CarreraMin, Recta->CarreraMax, false, PosicionValida,
      CinematicaValida);
}

bool TMecBielaManivela::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                                  bool CinematicaValida) {
  // With false, the guide line's LimitarCarrera turns true whenever the extended crank and coupler
  // reach B's line, so the slider's travel is limited while it drives.
  CalcularLimitesCarrera(false);
  const TPunto* O = PuntoDe(NodoPunto);
  const TPunto* B = PuntoDe(NodosArticulacion[1]);
  TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  TBarra* Acoplador = BarraDe(NodosEslabon[1]);
  if (!O || !B || !Manivela || !Acoplador) return true;
  // Crank and coupler close between the fixed pivot O and the joint B that the slider has placed.
  return ResolverGrupoRRR(Posicion, *O, *B, VectorPolar(Manivela->GetLongitud(), 0), *Manivela,
                          *Acoplador, PosicionValida, CinematicaValida);
}

void TMecBielaManivela::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[0]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[1]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  TEslabon* Corredera = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = Corredera ? Corredera->GetDeslizadera() : nullptr;
  // Deslizadera is non-null only when Corredera is, so both references are valid here.
  if (A && B && Acoplador && Deslizadera)
    FuerzasGrupoRRP(Posicion, *A, *B, *Acoplador, *Corredera, *Deslizadera);
}

void TMecBielaManivela::ResolverFuerzasInversa(int Posicion, TNodoArbol*) {
  TPunto* O = PuntoDe(NodoPunto);
  TPunto* B = PuntoDe(NodosArticulacion[1]);
  // Here A is taken as the end point and B as the plain point, the reverse of ResolverFuerzas,
  // matching the inverse drive.
  TPuntoExtremo* A = PuntoExtremoDe(NodosArticulacion[0]);
  TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  if (O && B && A && Manivela && Acoplador)
    FuerzasGrupoRRR(Posicion, *O, *B, *A, *Manivela, *Acoplador);
}

TNodoArbol* TMecBielaManivela::GetNodoPunto(int i) const {
  return i == 0 ? NodoPunto : nullptr;
}

TNodoArbol* TMecBielaManivela::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecBielaManivela::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

void TMecBielaManivela::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* A = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  TEntidad* B = NodosArticulacion[1] ? NodosArticulacion[1]->GetDatos() : nullptr;
  TEntidad* P = NodosArticulacion[3] ? NodosArticulacion[3]->GetDatos() : nullptr;
  TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  if (Manivela) Manivela->DibujarVectorPosicion(Lienzo, Posicion, A, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[1]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* L = EslabonDe(NodoDeslizadera))
    L->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  // The crank is asked a second time, now with P as the end entity, after the slider's term.
  if (Manivela) Manivela->DibujarVectorPosicion(Lienzo, Posicion, P, false, Color);
}

void TMecBielaManivela::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  TEntidad* A = NodosArticulacion[0] ? NodosArticulacion[0]->GetDatos() : nullptr;
  TEntidad* B = NodosArticulacion[1] ? NodosArticulacion[1]->GetDatos() : nullptr;
  if (TBarra* L = BarraDe(NodosEslabon[0]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, A, SignoBarra(L), false, true, Color);
  if (TBarra* L = BarraDe(NodosEslabon[1]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, B, SignoBarra(L), false, true, Color);
  if (TEslabon* L = EslabonDe(NodoDeslizadera))
    L->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  if (TPunto* P = PuntoDe(NodosArticulacion[3]))
    P->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecBielaManivela::InicializarEstructura() {
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[0])) L->Motorizable = true;
  const TNodoArbol* NB = NodosArticulacion[2];
  // The static_cast is made only after the node's code shows it is an eccentricity end point.
  if (NB && NB->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(NB->GetDatos())->Numerar();
  if (TEslabon* L = EslabonDe(NodoDeslizadera)) L->Motorizable = true;
}

void TMecBielaManivela::AsignarGeometriaPorDefecto() {
  if (TPunto* O = PuntoDe(NodoPunto)) O->SetPosicion(0, Vector(0, 0));
  // Indexed like NodosEslabon: crank, coupler, eccentricity.
  const Real Longitudes[3] = {3, 7, 1};
  for (std::size_t i = 0; i < 3; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
  if (TEslabon* S = EslabonDe(NodoDeslizadera)) S->SetAngulo(0, 0);
  if (TRecta* R = GetRecta()) {
    R->LimitarCarrera = true;
    R->SetAngulo(0, 0);
  }
  if (TPunto* P = PuntoDe(NodosArticulacion[3])) P->SetPosicion(0, Vector(1.5, 0));
}

void TMecBielaManivela::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                        bool Bloqueada) {
  // The eccentricity, link 2, is not marked here.
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodoDeslizadera))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[1]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TMecBielaManivela::BuscarNodoPunto(int i) const {
  // O is the group node's first child. Any other index has no point.
  return Nodo && i == 0 ? Nodo->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecBielaManivela::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Children 0..3 are O, A, B and B', and each carries its link as first child, so i = 3 yields
  // the slider.
  const TNodoArbol* Punto = Nodo->GetHijo(i);
  return Punto ? Punto->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecBielaManivela::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  // Joints 0..2 (A, B, B') are children 1..3.
  if (i < 3) return Nodo->GetHijo(i + 1);
  // P is reached through the tree, not the cache, so it is found during LocalizarNodos too.
  const TNodoArbol* Corredera = BuscarNodoEslabon(3);
  const TNodoArbol* Recta = Corredera ? Corredera->GetPrimerHijo() : nullptr;
  return Recta ? Recta->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecBielaManivela::GetNodoReferencia() const {
  return NodoPunto;
}

// --- Stroke ------------------------------------------------------------------------------

Real TMecBielaManivela::DesplazamientoPuntoMuerto(TVector D, Real AnguloGuia, Real Angulo,
                                                  Real Radio) {
  // Radio times the cosine of Angulo, minus D's component along the guide. Example: D = (1.5, 0),
  // guide at 0, Angulo 0 and Radio 10 give 10 - 1.5 = 8.5.
  return Radio * Coseno(Angulo) - (D.X * Coseno(AnguloGuia) + D.Y * Seno(AnguloGuia));
}

void TMecBielaManivela::CalcularLimitesCarrera(bool AccionaManivela) {
  TRecta* Recta = GetRecta();
  const TPunto* O = PuntoDe(NodoPunto);
  const TPunto* P = PuntoDe(NodosArticulacion[3]);
  const TEslabon* Manivela = EslabonDe(NodosEslabon[0]);
  const TEslabon* Acoplador = EslabonDe(NodosEslabon[1]);
  const TEslabon* Excentricidad = EslabonDe(NodosEslabon[2]);
  // Missing parts leave the limits and LimitarCarrera as they were.
  if (!Recta || !O || !P || !Manivela || !Acoplador || !Excentricidad) return;
  const Real r = Manivela->GetLongitud();
  const Real L = Acoplador->GetLongitud();
  const Real e = Excentricidad->GetLongitud();
  // The stored phase, also of a null eccentricity (its length is 0 then).
  const Real h = Excentricidad->GetDesfase();
  const Real tg = Recta->GetAngulo(0);
  // D runs from O to P at position 0, so the limits follow the frame layout and not the current
  // pose.
  const TVector D = VectorEntrePuntos(O->GetPosicion(0), P->GetPosicion(0));
  // B's line of travel, signed distance from O.
  const Real u = D.Y * Coseno(tg) - D.X * Seno(tg) - e * Seno(h);
  const Real Extendida = r + L;
  Real w = 0;
  // The extended crank and coupler reach B's line only when r + L is at least |u|. Then w is B's
  // angle against the guide in that dead centre.
  if (Extendida >= std::fabs(u)) {
    w = ArcoSeno(u, Extendida);
    Recta->LimitarCarrera = !AccionaManivela;
  } else {
    // Out of reach, the stroke is unlimited and w stays 0.
    Recta->LimitarCarrera = false;
  }
  // The eccentricity's component along the guide is added to both dead centres.
  const Real Fase = e * Coseno(h);
  const Real Primero = DesplazamientoPuntoMuerto(D, tg, w, Extendida) + Fase;
  // Folded: the radius is |L - r|, also for a crank longer than its coupler.
  const Real Plegada = std::fabs(L - r);
  // If the folded reach also spans |u|, the second dead centre is the folded one. Otherwise it is
  // the extended one on the other side, at Pi - w. Example: r 3, L 7 and u 0 give Primero 10 - 1.5
  // + Fase = 8.5 + Fase and Segundo 4 - 1.5 + Fase = 2.5 + Fase.
  const Real Segundo =
      std::fabs(u) <= Plegada
          ? DesplazamientoPuntoMuerto(D, tg, ArcoSeno(u, Plegada), Plegada) + Fase
          : DesplazamientoPuntoMuerto(D, tg, Pi - w, Extendida) + Fase;
  // The extended value is passed first and the second dead centre after it, without sorting by
  // size.
  Recta->SetLimitesCarrera(Primero, Segundo);
}
