/*
 * Shared machinery of the slider-guide groups. LocalizarNodos fills the cached node arrays from
 * the concrete class's Buscar lookups, and every other method reads those arrays, so it has to run
 * first; InicializarGuia calls it itself. Only the crank (link 0) accepts the driving marks and
 * the driving balance. O4 is answered under whatever role index the concrete class chose. The
 * slider's node is kept apart from GetPartes, so SetEstado reaches it with its own call and
 * Recolectar does not collect it.
 */
#include "UnTMecanismoGuia.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTPuntoExtremoExcentricidad.h"

TMecanismoGuia::TMecanismoGuia(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo,
                               int IndiceO4_)
    : TMecanismo(Owner, Numero, Nodo), IndiceO4(IndiceO4_) {
  // Unlike the base group, which starts not motorisable.
  Motorizable = true;
}

void TMecanismoGuia::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  for (const TNodoArbol* N : GetPartes()) EstadoA(N, Valor);
  // The slider is not among GetPartes, so it gets the state through this separate call.
  EstadoA(NodoDeslizadera, Valor);
}

void TMecanismoGuia::Recolectar(TListaEntidad& Lista) {
  // Returning here keeps the parts loop from running again on a later pass.
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  for (const TNodoArbol* N : GetPartes()) RecolectarNodo(Lista, N);
}

void TMecanismoGuia::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                        bool CinematicaValida) {
  // Only the crank's node drives; a node of any other link leaves everything unmarked.
  if (Nodo != NodosEslabon[0]) return;
  if (TEslabon* L = EslabonDe(Nodo))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecanismoGuia::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (Nodo != NodosEslabon[0]) return;
  if (TEslabon* L = EslabonDe(Nodo)) L->ResolverEquilibrio(Posicion);
}

void TMecanismoGuia::LocalizarNodos() {
  // O4 always goes in slot 1, whatever its role index. With IndiceO4 = 2, BuscarNodoPunto(2) lands
  // in NodosPunto[1], GetNodoPunto(2) returns it and GetNodoPunto(1) returns nullptr.
  NodosPunto = {BuscarNodoPunto(0), BuscarNodoPunto(IndiceO4)};
  for (int i = 0; i < 4; ++i) {
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
  }
  NodoDeslizadera = BuscarNodoDeslizadera();
}

TNodoArbol* TMecanismoGuia::GetNodoPunto(int i) const {
  return i == 0 ? NodosPunto[0] : (i == IndiceO4 ? NodosPunto[1] : nullptr);
}

TNodoArbol* TMecanismoGuia::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecanismoGuia::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

TNodoArbol* TMecanismoGuia::GetNodoReferencia() const {
  return NodosPunto[0];
}

void TMecanismoGuia::InicializarGuia(int IndiceExcentrico, int IndiceGuia) {
  // Locating again here means the flags below are set on current nodes, even when no earlier
  // LocalizarNodos ran.
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[0])) L->Motorizable = true;
  const TNodoArbol* N = GetNodoArticulacion(IndiceExcentrico);
  // The kind code check is what makes the static_cast valid; a joint of any other kind, or a
  // missing joint, is skipped.
  if (N && N->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(N->GetDatos())->Numerar();
  if (TEslabon* G = EslabonDe(GetNodoEslabon(IndiceGuia))) G->EncadenadoPrevio = true;
}

void TMecanismoGuia::AsignarGeometriaGuia(Real XO4, const std::array<Real, 4>& Longitudes) {
  // The frame points are placed at position 0 only.
  if (TPunto* O2 = PuntoDe(NodosPunto[0])) O2->SetPosicion(0, Vector(0, 0));
  if (TPunto* O4 = PuntoDe(NodosPunto[1])) O4->SetPosicion(0, Vector(XO4, 0));
  for (std::size_t i = 0; i < 4; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
}

void TMecanismoGuia::MarcarEslabonesGuia(int Posicion, bool PosicionValida, bool CinematicaValida,
                                         bool Bloqueada, std::initializer_list<TNodoArbol*> Libres,
                                         TNodoArbol* Ultimo) {
  // The Libres links are always marked not blocked; only Ultimo carries the group's Bloqueada.
  for (const TNodoArbol* N : Libres)
    if (TEslabon* L = EslabonDe(N))
      L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(Ultimo))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TEntidad* TMecanismoGuia::OrigenDeslizadera() const {
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  return S ? S->GetPuntoOrigen() : nullptr;
}

InterfazDeslizadera* TMecanismoGuia::Deslizadera() const {
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  return S ? S->GetDeslizadera() : nullptr;
}

TEntidad* TMecanismoGuia::EntidadDe(std::size_t Articulacion) const {
  // Articulacion indexes the four cached joints directly, so it must be 0..3.
  const TNodoArbol* N = NodosArticulacion[Articulacion];
  return N ? N->GetDatos() : nullptr;
}
