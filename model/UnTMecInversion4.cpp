#include "UnTMecInversion4.h"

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
constexpr std::size_t Manivela = 0, Acoplador = 1, Excentricidad = 2, Guia = 3;
constexpr std::size_t PuntoA = 0, PuntoB = 1, PuntoB1 = 2;
}  // namespace

TMecInversion4::TMecInversion4(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {
  Motorizable = true;
}

TMecanismo* TMecInversion4::Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo) {
  return Contenedor.Crear<TMecInversion4>(Numero, Nodo);
}

void TMecInversion4::SetEstado(int Valor) {
  TMecanismo::SetEstado(Valor);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[Acoplador], E[Excentricidad],
                                     E[Guia], NodosPunto[1], NodoDeslizadera})
    EstadoA(N, Valor);
}

int TMecInversion4::GetTipoEntidad() const {
  return 17;
}

std::string TMecInversion4::GetNombreTipo() const {
  return "Mec. Inversión 4";
}

void TMecInversion4::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  TMecanismo::Recolectar(Lista);
  const auto& E = NodosEslabon;
  using TNodos = std::initializer_list<const TNodoArbol*>;
  for (const TNodoArbol* N : TNodos{NodosPunto[0], E[Manivela], E[Acoplador], E[Excentricidad],
                                     E[Guia], NodosPunto[1]})
    RecolectarNodo(Lista, N);
}

void TMecInversion4::MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                        bool CinematicaValida) {
  if (Nodo != NodosEslabon[Manivela]) return;
  if (TEslabon* L = EslabonDe(Nodo))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
}

void TMecInversion4::EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) {
  if (Nodo != NodosEslabon[Manivela]) return;
  if (TEslabon* L = EslabonDe(Nodo)) L->ResolverEquilibrio(Posicion);
}

void TMecInversion4::LocalizarNodos() {
  NodosPunto = {BuscarNodoPunto(0), BuscarNodoPunto(3)};
  for (int i = 0; i < 4; ++i) {
    NodosEslabon[static_cast<std::size_t>(i)] = BuscarNodoEslabon(i);
    NodosArticulacion[static_cast<std::size_t>(i)] = BuscarNodoArticulacion(i);
  }
  NodoDeslizadera = BuscarNodoEslabon(5);
}

bool TMecInversion4::ResolverCinematica(int Posicion, TNodoArbol*, bool PosicionValida,
                                        bool CinematicaValida) {
  const TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  const TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  const TEslabon* E = EslabonDe(NodosEslabon[Excentricidad]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  const TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (!A || !O4 || !L || !E || !G || !Deslizadera) return true;
  G->SetAngulo(Posicion, S->GetAngulo(Posicion));
  G->SetVelocidadAngular(Posicion, S->GetVelocidadAngular(Posicion));
  G->SetAceleracionAngular(Posicion, S->GetAceleracionAngular(Posicion));
  return ResolverGrupoRRP(Posicion, *A, *O4, VectorPolar(L->GetLongitud(), 0),
                          Vector(E->GetLongitud(), E->GetAngulo(Posicion)), *L, *Deslizadera, *G,
                          -G->GetLongitud(), 0, true, PosicionValida, CinematicaValida);
}

void TMecInversion4::ResolverFuerzas(int Posicion, TNodoArbol*) {
  TPunto* A = PuntoDe(NodosArticulacion[PuntoA]);
  TPuntoExtremo* B = PuntoExtremoDe(NodosArticulacion[PuntoB]);
  TPunto* O4 = PuntoDe(NodosPunto[1]);
  TEslabon* L = EslabonDe(NodosEslabon[Acoplador]);
  TEslabon* G = EslabonDe(NodosEslabon[Guia]);
  TEslabon* S = EslabonDe(NodoDeslizadera);
  InterfazDeslizadera* Deslizadera = S ? S->GetDeslizadera() : nullptr;
  if (!A || !B || !O4 || !L || !G || !Deslizadera) return;
  FuerzasGrupoRRP(Posicion, *A, *B, *L, *G, *Deslizadera);
  // The support holds the slider against the guide bar's push and the
  // slider's own loads; its reaction is the force it supplies.
  S->CalcularCargas(Posicion);
  const TVector Soporte =
      VectorEntrePuntos(SumarVectores(S->GetFuerzaInercia(Posicion), S->FuerzaAplicada),
                        OpuestoVector(Deslizadera->GetFuerzaEnlaceGuia(Posicion)));
  S->SetFuerzaEnlace(Posicion, O4->GetNodo(), Soporte);
  O4->DescontarFuerzaEnlace(Posicion, Soporte, S);
}

TNodoArbol* TMecInversion4::GetNodoPunto(int i) const {
  return i == 0 ? NodosPunto[0] : (i == 3 ? NodosPunto[1] : nullptr);
}

TNodoArbol* TMecInversion4::GetNodoArticulacion(int i) const {
  return En(NodosArticulacion, i);
}

TNodoArbol* TMecInversion4::GetNodoEslabon(int i) const {
  return En(NodosEslabon, i);
}

void TMecInversion4::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEntidad* A = NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr;
  TEntidad* B = NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr;
  TEntidad* O4 = NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr;
  TEslabon* M = EslabonDe(NodosEslabon[Manivela]);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, A, false, Color);
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador]))
    L->DibujarVectorPosicion(Lienzo, Posicion, B, false, Color);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
  if (M) M->DibujarVectorPosicion(Lienzo, Posicion, O4, false, Color);
}

void TMecInversion4::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  TEntidad* Destinos[3] = {
      NodosArticulacion[PuntoA] ? NodosArticulacion[PuntoA]->GetDatos() : nullptr,
      NodosArticulacion[PuntoB] ? NodosArticulacion[PuntoB]->GetDatos() : nullptr,
      NodosPunto[1] ? NodosPunto[1]->GetDatos() : nullptr};
  const std::size_t Barras[3] = {Manivela, Acoplador, Guia};
  for (std::size_t i = 0; i < 3; ++i)
    if (TBarra* L = BarraDe(NodosEslabon[Barras[i]]))
      L->EscribirTerminoEcuacion(Lienzo, Punto, Destinos[i], SignoBarra(L), false, true, Color);
  if (TPunto* O4 = PuntoDe(NodosPunto[1]))
    O4->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, false, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}

void TMecInversion4::InicializarEstructura() {
  LocalizarNodos();
  if (TEslabon* L = EslabonDe(NodosEslabon[Manivela])) L->Motorizable = true;
  const TNodoArbol* B1 = NodosArticulacion[PuntoB1];
  if (B1 && B1->GetCodigo() == codigoPuntoExtremoExcentricidad)
    static_cast<TPuntoExtremoExcentricidad*>(B1->GetDatos())->Numerar();
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia])) {
    G->EncadenadoPrevio = true;
    G->ExtremoPrevio = true;
  }
}

void TMecInversion4::AsignarGeometriaPorDefecto() {
  if (TPunto* O2 = PuntoDe(NodosPunto[0])) O2->SetPosicion(0, Vector(0, 0));
  if (TPunto* O4 = PuntoDe(NodosPunto[1])) O4->SetPosicion(0, Vector(8, 0));
  const Real Longitudes[4] = {3, 3.75, 1, 8.75};
  for (std::size_t i = 0; i < 4; ++i)
    if (TEslabon* L = EslabonDe(NodosEslabon[i])) L->SetLongitud(Longitudes[i]);
  if (TEslabon* S = EslabonDe(NodoDeslizadera)) S->SetAngulo(0, 0);
}

void TMecInversion4::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                     bool Bloqueada) {
  // The fixed slider places the guide bar's origin before the guide bar marks.
  if (TEslabon* L = EslabonDe(NodosEslabon[Manivela]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* S = EslabonDe(NodoDeslizadera))
    S->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* G = EslabonDe(NodosEslabon[Guia]))
    G->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[Acoplador]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

TNodoArbol* TMecInversion4::BuscarNodoPunto(int i) const {
  if (!Nodo || (i != 0 && i != 3)) return nullptr;
  return i == 0 ? Nodo->GetPrimerHijo() : Nodo->GetUltimoHijo();
}

TNodoArbol* TMecInversion4::BuscarNodoEslabon(int i) const {
  if (!Nodo || i < 0 || i > 5) return nullptr;
  const TNodoArbol* N = Nodo->GetHijo(i);
  return N ? N->GetPrimerHijo() : nullptr;
}

TNodoArbol* TMecInversion4::BuscarNodoArticulacion(int i) const {
  if (!Nodo || i < 0 || i > 3) return nullptr;
  return Nodo->GetHijo(i + 1);
}

TNodoArbol* TMecInversion4::GetNodoReferencia() const {
  return NodosPunto[0];
}
