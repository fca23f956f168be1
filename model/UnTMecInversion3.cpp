#include "UnTMecInversion3.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"

namespace {
constexpr std::size_t Manivela = 0, ExcentricidadA = 1, Guia = 2, ExcentricidadO4 = 3;
constexpr std::size_t PuntoA = 0, PuntoA1 = 1, PuntoO41 = 3;
}  // namespace

TMecInversion3::TMecInversion3(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
}

TMecanismo* TMecInversion3::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecInversion3>(Numero, Nodo);
}

void TMecInversion3::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[ExcentricidadA], E[Guia],
                                     NodosPunto[1], E[ExcentricidadO4], NodoDeslizadera})
    EstadoA(N, Valor);
}

int TMecInversion3::GetTipoEntidad() const {
  return 16;
}

std::string TMecInversion3::GetNombreTipo() const {
  return "Mec. Inversión 3";
}

void TMecInversion3::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[ExcentricidadA], E[Guia],
                                     NodosPunto[1], E[ExcentricidadO4]})
    RecolectarNodo(Lista, N);
}

void TMecInversion3::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                        bool CinematicaValida) {
  if (Nodo != NodosEslabon[Manivela]) return;
  if (TEslabon* L = EslabonDe(Nodo))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecInversion3::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (Nodo != NodosEslabon[Manivela]) return;
  if (TEslabon* L = EslabonDe(Nodo)) L->ResolverEquilibrio(Posicion);
}

void TMecInversion3::LocalizarNodos() {
  NodosPunto = {BuscarNodoPunto(0), BuscarNodoPunto(3)};
  for (int i = 0; i < 4; ++i) {
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
  }
  const TNodoArbol* O41 = NodosArticulacion[PuntoO41];
  NodoDeslizadera = O41 ? O41->GetPrimerHijo() : nullptr;
}

bool TMecInversion3::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                        bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  const auto* E1 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  const auto* E2 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadO4]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (!A || !O4 || !E1 || !E2 || !G || !Deslizadera) return true;
  return ResolverGrupoRPR(Posicion, *A, *O4, *E1, *E2, *G, *Deslizadera, PosicionValida,
                          CinematicaValida);
}

bool TMecInversion3::ResolverCinematicaInversa(int, TNodoArbol*, bool, bool) {
  return true;
}

void TMecInversion3::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (A && O4 && G && Deslizadera) FuerzasGrupoRPR(Posicion, *A, *O4, *G, *Deslizadera);
}

void TMecInversion3::ResolverFuerzasInversa(int, TNodoArbol*) {}

TNodoArbol* TMecInversion3::GetNodoPunto(int i) const {
  return i == 0 ? NodosPunto[0] : (i == 3 ? NodosPunto[1] : nullptr);
}

TNodoArbol* TMecInversion3::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecInversion3::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

namespace {
// The slider's origin point: O4', or O4 while the eccentricity at O4 is null.
TEntidad* OrigenDe(const TNodoArbol* Eslabon) {
  const auto* L = Eslabon ? Como<TEslabon>(Eslabon->GetDatos()) : nullptr;
  return L ? L->GetPuntoOrigen() : nullptr;
}
}  // namespace

void TMecInversion3::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* A = NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr;
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, A, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, OrigenDe(NodoDeslizadera), false, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecInversion3::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  TEntidad* A = NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr;
  if (TBarra* M = BarraDe(NodosEslabon[Manivela]))
    M->EscribirTerminoEcuacion(Lienzo, Punto, A, SignoBarra(M), false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, OrigenDe(NodoDeslizadera), SignoBarra(G), false,
                               true, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 6, false, true, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecInversion3::InicializarEstructura() {
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[Manivela])) L->Motorizable = true;
  const TNodoArbol* A1 = NodosArticulacion[PuntoA1];
  if (A1 && A1->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(A1->GetDatos())->Numerar();
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) G->EncadenadoPrevio = true;
}

void TMecInversion3::AsignarGeometriaPorDefecto() {
  if (TPunto* O2 = PuntoDe(NodosPunto[0])) O2->SetPosicion(0, Vector(0, 0));
  if (TPunto* O4 = PuntoDe(NodosPunto[1])) O4->SetPosicion(0, Vector(8, 0));
  const Real Longitudes[4] = {3, 1, 14, 1};
  for (std::size_t i = 0; i < 4; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
}

void TMecInversion3::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                     bool Bloqueada) {
  if (TEslabon* L = EslabonDe(NodosEslabon[Manivela]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TMecInversion3::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 3)) return nullptr;
  return Nodo->GetHijo(i == 0 ? 0 : 4);
}

TNodoArbol* TMecInversion3::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  const TNodoArbol* N = Nodo->GetHijo(i > 2 ? i + 1 : i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecInversion3::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  return Nodo->GetHijo(i > 2 ? i + 2 : i + 1);
}

TNodoArbol* TMecInversion3::GetNodoReferencia() const {
  return NodosPunto[0];
}
