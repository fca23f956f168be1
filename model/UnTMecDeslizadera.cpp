#include "UnTMecDeslizadera.h"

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
constexpr std::size_t Manivela = 0, ExcentricidadA = 1, ExcentricidadO4 = 2, Guia = 3;
constexpr std::size_t PuntoA = 0, PuntoA1 = 1, PuntoB = 2, PuntoC = 3;
}  // namespace

TMecDeslizadera::TMecDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
  Cruzado = true;
}

TMecanismo* TMecDeslizadera::Crear(TContenedorEntidades& Contenedor, int Numero,
                                   TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecDeslizadera>(Numero, Nodo);
}

void TMecDeslizadera::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[ExcentricidadA], NodoDeslizadera,
                                     NodosPunto[1], E[ExcentricidadO4], E[Guia]})
    EstadoA(N, Valor);
}

int TMecDeslizadera::GetTipoEntidad() const {
  return 15;
}

std::string TMecDeslizadera::GetNombreTipo() const {
  return "Mec. Deslizadera";
}

void TMecDeslizadera::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[ExcentricidadA], NodosPunto[1],
                                     E[ExcentricidadO4], E[Guia]})
    RecolectarNodo(Lista, N);
}

void TMecDeslizadera::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                         bool CinematicaValida) {
  const TNodoArbol* Motor = Nodo == NodosEslabon[Manivela] ? Nodo : NodosEslabon[Guia];
  if (TEslabon* L = EslabonDe(Motor))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecDeslizadera::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (Nodo != NodosEslabon[Manivela]) return;
  if (TEslabon* L = EslabonDe(Nodo)) L->ResolverEquilibrio(Posicion);
}

void TMecDeslizadera::LocalizarNodos() {
  NodosPunto = {BuscarNodoPunto(0), BuscarNodoPunto(2)};
  for (int i = 0; i < 4; ++i) {
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
  }
  const TNodoArbol* A1 = NodosArticulacion[PuntoA1];
  NodoDeslizadera = A1 ? A1->GetPrimerHijo() : nullptr;
}

bool TMecDeslizadera::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                         bool CinematicaValida) {
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const auto* E1 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadO4]));
  const auto* E2 = Como<TSegmento>(EslabonDe(NodosEslabon[ExcentricidadA]));
  auto* G = Como<TSegmento>(EslabonDe(NodosEslabon[Guia]));
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (!O4 || !A || !E1 || !E2 || !G || !Deslizadera) return true;
  return ResolverGrupoRPR(Posicion, *O4, *A, *E1, *E2, *G, *Deslizadera, PosicionValida,
                          CinematicaValida);
}

bool TMecDeslizadera::ResolverCinematicaInversa(int Posicion, TNodoArbol*, bool PosicionValida,
                                                bool CinematicaValida) {
  const TPunto* O2 = PuntoDe(NodosPunto[0]);
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  const TEslabon* E = EslabonDe(NodosEslabon[ExcentricidadA]);
  const TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TPunto* Origen = G ? G->GetPuntoOrigen() : nullptr;
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (!O2 || !M || !E || !G || !Origen || !Deslizadera) return true;
  return ResolverGrupoRRP(Posicion, *O2, *Origen, VectorPolar(M->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *M, *Deslizadera, *G,
                          0, G->GetLongitud(), true, PosicionValida, CinematicaValida);
}

void TMecDeslizadera::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (O4 && A && G && Deslizadera) FuerzasGrupoRPR(Posicion, *O4, *A, *G, *Deslizadera);
}

void TMecDeslizadera::ResolverFuerzasInversa(int, TNodoArbol*) {}

TNodoArbol* TMecDeslizadera::GetNodoPunto(int i) const {
  return i == 0 ? NodosPunto[0] : (i == 2 ? NodosPunto[1] : nullptr);
}

TNodoArbol* TMecDeslizadera::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecDeslizadera::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

// The slider's origin point: A', or A while the eccentricity at A is null.
namespace {
TEntidad* OrigenDe(const TNodoArbol* Eslabon) {
  const auto* L = Eslabon ? Como<TEslabon>(Eslabon->GetDatos()) : nullptr;
  return L ? L->GetPuntoOrigen() : nullptr;
}
}  // namespace

void TMecDeslizadera::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* A = NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr;
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, A, false, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->DibujarVectorPosicion(Lienzo, Posicion, nullptr, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, OrigenDe(NodoDeslizadera), false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecDeslizadera::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  TEntidad* A = NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr;
  if (TBarra* M = BarraDe(NodosEslabon[Manivela]))
    M->EscribirTerminoEcuacion(Lienzo, Punto, A, SignoBarra(M), false, true, Color);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  if (TBarra* G = BarraDe(NodosEslabon[Guia]))
    G->EscribirTerminoEcuacion(Lienzo, Punto, OrigenDe(NodoDeslizadera), SignoBarra(G), false,
                               true, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecDeslizadera::InicializarEstructura() {
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[Manivela])) L->Motorizable = true;
  const TNodoArbol* A1 = NodosArticulacion[PuntoA1];
  if (A1 && A1->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(A1->GetDatos())->Numerar();
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) {
    G->Motorizable = true;
    G->EncadenadoPrevio = true;
  }
}

void TMecDeslizadera::AsignarGeometriaPorDefecto() {
  if (TPunto* O2 = PuntoDe(NodosPunto[0])) O2->SetPosicion(0, Vector(0, 0));
  if (TPunto* O4 = PuntoDe(NodosPunto[1])) O4->SetPosicion(0, Vector(10, 0));
  const Real Longitudes[4] = {3, 1, 1, 14};
  for (std::size_t i = 0; i < 4; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
}

void TMecDeslizadera::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                      bool Bloqueada) {
  for (const std::size_t i : {Manivela, Guia})
    if (TEslabon* L = EslabonDe(NodosEslabon[i]))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TMecDeslizadera::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 2)) return nullptr;
  return Nodo->GetHijo(i == 0 ? 0 : 3);
}

TNodoArbol* TMecDeslizadera::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  const TNodoArbol* N = Nodo->GetHijo(i > 1 ? i + 1 : i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecDeslizadera::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  return Nodo->GetHijo(i > 1 ? i + 2 : i + 1);
}

TNodoArbol* TMecDeslizadera::GetNodoReferencia() const {
  return NodosPunto[0];
}
