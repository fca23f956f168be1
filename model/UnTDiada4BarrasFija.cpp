/*
 * Adapts the moving four-bar dyad so that point 1 is its own pivot. The pivot joins the state
 * changes and the collection, and the attachments always count as solved. Link 1 on the pivot is
 * marked before link 0. The pivot's term ends the loop drawing and the equation.
 */
#include "UnTDiada4BarrasFija.h"

#include "UnContenedorEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTPunto.h"

TMecanismo* TDiada4BarrasFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                     TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiada4BarrasFija>(Numero, Nodo);
}

int TDiada4BarrasFija::GetTipoEntidad() const {
  return 19;
}

std::string TDiada4BarrasFija::GetNombreTipo() const {
  return "Dda. 4 Barras Fija";
}

void TDiada4BarrasFija::SetEstado(int Valor) {
  TDiada4BarrasMovil::SetEstado(Valor);
  // The pivot gets the state after the moving dyad's links and joint.
  EstadoA(NodosPunto[1], Valor);
}

void TDiada4BarrasFija::Recolectar(TListaEntidad& Lista) {
  // Checked here too: the moving dyad's collection would return early, but the pivot would still
  // be collected again.
  if (Recolectada) return;
  TDiada4BarrasMovil::Recolectar(Lista);
  RecolectarNodo(Lista, NodosPunto[1]);
}

bool TDiada4BarrasFija::EnlacesResueltos(int) const {
  return true;
}

void TDiada4BarrasFija::MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                                        bool Bloqueada) {
  if (TEslabon* L = EslabonDe(NodosEslabon[1]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, false);
  if (TEslabon* L = EslabonDe(NodosEslabon[0]))
    L->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDiada4BarrasFija::InicializarEstructura() {
  // The base rule sets Motorizable first, from what attachment A hangs on.
  TDiada4BarrasMovil::InicializarEstructura();
  if (!Motorizable) return;
  if (TEslabon* L = EslabonDe(NodosEslabon[1])) L->Motorizable = true;
}

void TDiada4BarrasFija::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  // The pivot is placed before the base sets lengths from the distance between points 0 and 1.
  // Points 8 apart give links of 0.75 × 8 = 6.
  if (TPunto* Pivote = PuntoDe(NodosPunto[1]); A && Pivote)
    Pivote->SetPosicion(0, SumarVectores(A->GetPosicion(0), Vector(8, 0)));
  TDiada4BarrasMovil::AsignarGeometriaPorDefecto();
}

TNodoArbol* TDiada4BarrasFija::GetNodoReferencia() const {
  return NodosPunto[1];
}

void TDiada4BarrasFija::DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarVectoresDiada(Lienzo, Posicion, Color);
  DibujarVectorReferencia(Lienzo, Posicion, Color);
}

void TDiada4BarrasFija::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  EscribirTerminosDiada(Lienzo, Punto, Color);
  if (TPunto* Pivote = PuntoDe(NodosPunto[1]))
    Pivote->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, 7, true, true, Color);
  TMecanismo::DibujarEcuacionLazo(Lienzo, Punto, Color);
}
