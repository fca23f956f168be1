/*
 * Builds the two fourth-inversion dyads: a coupler hung from attachment A, an eccentricity, a
 * guide bar, and a slider under the second point whose angle drives the guide bar's. The moving
 * dyad's slider sits on attachment P and passes its loads to P's carrier link. The fixed dyad's
 * slider sits on its own pivot O, which supplies the reaction instead. LocalizarNodos fills the
 * slot arrays once and every other method reads them. Kinematics copies the slider's angular state
 * onto the guide bar before the RRP solve.
 */
#include "UnTDiadaInversion4Movil.h"

#include <initializer_list>

#include "UnCalculos.h"
#include "UnCalculosEntidades.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"

namespace {
// Link slots follow the child that holds each link; slot 3 is never looked up.
constexpr std::size_t Acoplador = 0, Excentricidad = 1, Guia = 2, Corredera = 4;
// Joint slots, which are children 1, 2 and 3 of the node.
constexpr std::size_t PuntoB = 0, PuntoB1 = 1, PuntoC = 2;
using TNodos = std::initializer_list<const TNodoArbol*>;
}  // namespace

// --- Moving dyad ---------------------------------------------------------------------------

TMecanismo* TDiadaInversion4Movil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                         TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaInversion4Movil>(Numero, Nodo);
}

int TDiadaInversion4Movil::GetTipoEntidad() const {
  return 30;
}

std::string TDiadaInversion4Movil::GetNombreTipo() const {
  return "Dda. Inversión 4 Móvil";
}

void TDiadaInversion4Movil::SetEstado(int Valor) {
  TDiada::SetEstado(Valor);
  const auto& E = NodosEslabon;
  const auto& J = NodosArticulacion;
  // Each link is followed by its far joint, and the slider comes last.
  for (const TNodoArbol* N : TNodos{E[Acoplador], J[PuntoB], E[Excentricidad], J[PuntoB1], E[Guia],
                                     J[PuntoC], E[Corredera]})
    EstadoA(N, Valor);
}

void TDiadaInversion4Movil::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiada::Recolectar(Lista);
  // The slider is left out here; only the coupler, the eccentricity and the guide bar are
  // collected.
  for (const TNodoArbol* N : TNodos{NodosEslabon[Acoplador], NodosEslabon[Excentricidad],
                                     NodosEslabon[Guia]})
    RecolectarNodo(Lista, N);
}

void TDiadaInversion4Movil::LocalizarNodos() {
  // Point 0 is the first child and point 1 the last: P, or the fixed dyad's O.
  for (int i = 0; i < 2; ++i) NodosPunto[static_cast<std::size_t>(i)] = BuscarNodoPunto(i);
  // Index 3 is skipped.
  for (const std::size_t i : {Acoplador, Excentricidad, Guia, Corredera})
    NodosEslabon[i] = BuscarNodoEslabon(static_cast<int>(i));
  for (int i = 0; i < 3; ++i)
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
}

bool TDiadaInversion4Movil::EnlacesResueltos(int Posicion) const {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* P = PuntoDe(NodosPunto[1]);
  return A && P && A->GetResuelta(Posicion) && P->GetResuelta(Posicion);
}

bool TDiadaInversion4Movil::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                               bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* P = PuntoDe(NodosPunto[1]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  const TEslabon* E = EslabonDe(NodosEslabon[Excentricidad]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Fija = S ? S->GetDeslizadera() : nullptr;
  // Missing pieces leave the group unsolved and report true.
  if (!A || !P || !L || !E || !G || !Fija) return true;
  // Off a support the slider's angle is relative to the link carrying P.
  Real Angulo = S->GetAngulo(Posicion);
  if (!S->TieneApoyo())
    if (const TEslabon* Portador = P->GetPortador())
      Angulo = NormalizarAngulo(Angulo + Portador->GetAngulo(Posicion));
  // The guide bar turns with the slider, so its angle, velocity and acceleration are set before
  // the RRP call reads them.
  G->SetAngulo(Posicion, Angulo);
  G->SetVelocidadAngular(Posicion, S->GetVelocidadAngular(Posicion));
  G->SetAceleracionAngular(Posicion, S->GetAceleracionAngular(Posicion));
  // The coupler goes in as a polar vector of its length at angle 0, the eccentricity with its own
  // length and angle, and the guide bar with its length negated.
  return ResolverGrupoRRP(Posicion, *A, *P, VectorPolar(L->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *L, *Fija, *G,
                          -G->GetLongitud(), 0, true, PosicionValida, CinematicaValida);
}

void TDiadaInversion4Movil::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosPunto[0]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[PuntoB]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  InterfazDeslizadera* Fija = S ? S->GetDeslizadera() : nullptr;
  if (!A || !B || !L || !G || !Fija) return;
  // Group forces are solved at A and joint B; the slider's dynamics is then marked valid whether
  // or not a carrier takes its loads.
  FuerzasGrupoRRP(Posicion, *A, *B, *L, *G, *Fija);
  S->MarcarDinamicaValida(Posicion);
  TEslabon* Portador = GetPortadorCargado();
  // No carrier means no loads are passed on from here.
  if (!Portador) return;
  // The slider is fixed to the carrier: the guide bar's push, where it acts,
  // and the slider's own loads pass on to it.
  const TPunto* Pin = S->GetPuntoOrigen();
  // Without an origin point, the application point is measured from a default vector.
  const TVector Origen = Pin ? Pin->GetPosicion(Posicion) : TVector{};
  Portador->AplicarCarga(Posicion, SumarVectores(Origen, Fija->GetPuntoAplicacionGuia(Posicion)),
                         Fija->GetFuerzaEnlaceGuia(Posicion));
  // CalcularCargas runs before the slider's inertia force and couple are read.
  S->CalcularCargas(Posicion);
  Portador->AplicarCarga(Posicion, CentroGravedadEslabon(*S, Posicion),
                         SumarVectores(S->GetFuerzaInercia(Posicion), S->FuerzaAplicada));
  // Moments are added without any lever term: the inertia couple and the slider's external and
  // applied moments.
  Portador->MomentoAplicado += S->GetParInercia(Posicion) + S->MomentoExterno + S->MomentoAplicado;
}

TEslabon* TDiadaInversion4Movil::GetPortadorCargado() const {
  const TPunto* P = PuntoDe(NodosPunto[1]);
  // Null when P is missing or no link carries it.
  return P ? P->GetPortador() : nullptr;
}

void TDiadaInversion4Movil::MarcarEslabones(int Posicion, bool PosicionValida,
                                            bool CinematicaValida, bool Bloqueada) {
  // The slider is never marked blocked.
  if (TEslabon* S = EslabonDe(NodosEslabon[Corredera]))
    S->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  // Only a blocked group also marks B', with the same flags.
  if (Bloqueada)
    if (const TNodoArbol* N = NodosArticulacion[PuntoB1]; N && N->GetDatos())
      N->GetDatos()->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  // The guide bar is marked before the coupler.
  for (const TNodoArbol* N : TNodos{NodosEslabon[Guia], NodosEslabon[Acoplador]})
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaInversion4Movil::InicializarEstructura() {
  TDiada::InicializarEstructura();
  const TNodoArbol* N = NodosArticulacion[PuntoB1];
  // Numbered only when B' is an eccentric end point; that code check is what justifies the cast.
  if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) {
    // Both EncadenadoPrevio and ExtremoPrevio are set on the guide bar, while the third-inversion
    // dyads set only the first.
    G->EncadenadoPrevio = true;
    G->ExtremoPrevio = true;
  }
}

void TDiadaInversion4Movil::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* P = PuntoDe(NodosPunto[1]);
  // Nothing is set unless both points exist.
  if (!A || !P) return;
  Real d, Phi;
  // d is the A–P distance and Phi its direction; for example, P at (3, 4) from A gives d = 5, a
  // coupler of 3.75, an eccentricity of 1 and a guide bar of 6.67.
  DistanciaAngulo(A->GetPosicion(0), P->GetPosicion(0), d, Phi);
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador])) L->SetLongitud(0.75L * d);
  if (TEslabon* L = EslabonDe(NodosEslabon[Excentricidad])) L->SetLongitud(1);
  if (TEslabon* L = EslabonDe(NodosEslabon[Guia])) L->SetLongitud(d / 0.75L);
  // The slider's angle is relative to the link carrying every point but a frame point.
  const int Codigo = P->GetNodo() ? P->GetNodo()->GetCodigo() : 0;
  // Example: Phi 1.0 on a carrier at 0.4 stores 0.6; this matches the carrier angle
  // ResolverCinematica adds back when the slider has no support.
  if (Codigo == codigoPuntoExtremo || Codigo == codigoPuntoExtremoExcentricidad ||
      Codigo == codigoPuntoAsociado)
    if (const TEslabon* Portador = P->GetPortador()) Phi -= Portador->GetAngulo(0);
  if (TEslabon* S = EslabonDe(NodosEslabon[Corredera])) S->SetAngulo(0, NormalizarAngulo(Phi));
}

TNodoArbol* TDiadaInversion4Movil::GetNodoPunto(int i) const {
  return En(NodosPunto, i);
}

TNodoArbol* TDiadaInversion4Movil::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TDiadaInversion4Movil::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TDiadaInversion4Movil::BuscarNodoPunto(int i) const {
  // Only 0 and 1 are valid; with a single child, both give the same node.
  if (!Nodo || (i != 0 && i != 1)) return nullptr;
  return i == 0 ? Nodo->GetPrimerHijo() : Nodo->GetUltimoHijo();
}

TNodoArbol* TDiadaInversion4Movil::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 4) return nullptr;
  // Link i sits under child i, for i from 0 to 4.
  const TNodoArbol* N = Nodo->GetHijo(i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TDiadaInversion4Movil::BuscarNodoArticulacion(int i) const {
  // Joints 0..2 are children 1..3: B, B' and C.
  return Nodo && i >= 0 && i <= 2 ? Nodo->GetHijo(i + 1) : nullptr;
}

void TDiadaInversion4Movil::DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color) {
  // The coupler is drawn from B's entity and the guide bar from P's; each is null when its node is
  // missing.
  TEntidad* B = NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr;
  TEntidad* P = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, P, false, Color);
  // A is always dark green.
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaInversion4Movil::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  // The moving dyad closes the loop with P in dark green; the fixed dyad draws its reference
  // instead.
  if (TPunto* P = PuntoDe(NodosPunto[1]))
    P->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}

void TDiadaInversion4Movil::EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                  TColores Color) {
  TEntidad* B = NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr;
  TEntidad* P = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  // The coupler and the guide bar take their signs from SignoBarra; A is written with the constant
  // 6, and the closing point with 7.
  if (TBarra* L = BarraDe(NodosEslabon[Acoplador]))
    L->EscribirTerminoEcuacion(Lienzo, Punto, B, SignoBarra(L), false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, P, SignoBarra(G), false, true, Color);
  if (TPunto* A = PuntoDe(NodosPunto[0]))
    A->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, true, true, colorDarkGreen);
}

void TDiadaInversion4Movil::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (TPunto* P = PuntoDe(NodosPunto[1]))
    P->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, colorDarkGreen);
  // For the moving dyad, both P's term and the base terms stay dark green.
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, colorDarkGreen);
}

// --- Fixed dyad ---------------------------------------------------------------------------

TEslabon* TDiadaInversion4Fija::GetPortadorCargado() const {
  // With no carrier, the inherited ResolverFuerzas stops after the RRP forces and the slider's
  // mark, so the override below computes the slider's loads only once.
  return nullptr;
}

TMecanismo* TDiadaInversion4Fija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                        TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaInversion4Fija>(Numero, Nodo);
}

int TDiadaInversion4Fija::GetTipoEntidad() const {
  return 24;
}

std::string TDiadaInversion4Fija::GetNombreTipo() const {
  return "Dda. Inversión 4 Fija";
}

void TDiadaInversion4Fija::SetEstado(int Valor) {
  TDiadaInversion4Movil::SetEstado(Valor);
  // O belongs to the dyad, so it also takes the state.
  EstadoA(NodosPunto[1], Valor);
}

void TDiadaInversion4Fija::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TDiadaInversion4Movil::Recolectar(Lista);
  RecolectarNodo(Lista, NodosPunto[1]);
}

bool TDiadaInversion4Fija::EnlacesResueltos(int) const {
  // Reports ready without checking either point, A included.
  return true;
}

void TDiadaInversion4Fija::ResolverFuerzas(int Posicion, TNodoArbol* N) {
  // Runs first; it adds nothing to any carrier here.
  TDiadaInversion4Movil::ResolverFuerzas(Posicion, N);
  TPunto* O = PuntoDe(NodosPunto[1]);
  TEslabon* S = EslabonDe(NodosEslabon[Corredera]);
  const InterfazDeslizadera* Fija = S ? S->GetDeslizadera() : nullptr;
  if (!O || !Fija) return;
  // The support holds the slider against the guide bar's push and the
  // slider's own loads; its reaction is the force it supplies.
  S->CalcularCargas(Posicion);
  // The slider's inertia plus applied force is combined with the reversed guide link force through
  // VectorEntrePuntos; that same vector is stored on the slider against O's node and discounted
  // from O.
  const TVector Soporte =
      VectorEntrePuntos(SumarVectores(S->GetFuerzaInercia(Posicion), S->FuerzaAplicada),
                        OpuestoVector(Fija->GetFuerzaEnlaceGuia(Posicion)));
  S->SetFuerzaEnlace(Posicion, O->GetNodo(), Soporte);
  O->DescontarFuerzaEnlace(Posicion, Soporte, S);
}

void TDiadaInversion4Fija::MarcarEslabones(int Posicion, bool PosicionValida,
                                           bool CinematicaValida, bool Bloqueada) {
  // The fixed slider places the guide bar's origin before the guide bar marks.
  for (const TNodoArbol* N : TNodos{NodosEslabon[Corredera], NodosEslabon[Guia]})
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  // Only the coupler carries the group's blocked mark.
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiadaInversion4Fija::InicializarEstructura() {
  TDiadaInversion4Movil::InicializarEstructura();
  // Only the fixed dyad's slider is made motorizable.
  if (TEslabon* S = EslabonDe(NodosEslabon[Corredera])) S->Motorizable = true;
}

void TDiadaInversion4Fija::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  if (TPunto* O = PuntoDe(NodosPunto[1]); A && O)
    O->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(8, 0)));
  TDiadaInversion4Movil::AsignarGeometriaPorDefecto();
}

TNodoArbol* TDiadaInversion4Fija::GetNodoReferencia() const {
  return NodosPunto[1];
}

void TDiadaInversion4Fija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  // The reference O replaces P's dark-green vector.
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}

void TDiadaInversion4Fija::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto,
                                               TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (TPunto* O = PuntoDe(NodosPunto[1]))
    O->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}
