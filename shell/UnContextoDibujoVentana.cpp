/*
 * Fills the context of one drawing pass by reading, at call time, the window's view and cycle
 * flag, the layers' offered curves tab, the relative-motion frame at Posicion, the tree selection,
 * the preference colours and the board's canvas.
 */
#include "UnContextoDibujoVentana.h"

#include "UnEnganchesVentana.h"
#include "UnFiltrosGraficos.h"
#include "UnPizarraNucleo.h"
#include "UnTArbolMecanismo.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

TContextoDibujo ContextoDibujoVentana(const TVentanaPrincipal& Ventana,
                                      const TFiltrosGraficos& Capas, int Posicion) {
  TContextoDibujo C;
  C.Posicion = Posicion;
  C.Vista = static_cast<TVistaPizarra>(Ventana.GetVistaActual());
  C.CicloCalculado = Ventana.CicloCalculado;
  C.CurvasOfrecidas = Capas.GetSolapasOfrecidas()[solapaCurvas];
  const TMovimientoRelativo& R = MovimientoRelativo();
  C.ModoRelativo = R.ObtenerModo();
  C.AnguloReferencia = R.ObtenerAnguloReferencia(Posicion);
  C.OrigenReferencia = R.ObtenerPosicionOrigen(Posicion);
  // Seleccion keeps its default when the hook is empty or when nothing is selected.
  if (const auto& Seleccionado = EnganchesVentana().GetNodoSeleccionado)
    if (const TNodoArbol* N = Seleccionado()) C.Seleccion = N->GetDatos();
  const TPreferencias& P = Preferencias();
  C.ColorCandidato = static_cast<TColores>(P.GetColorCandidato());
  C.ColorSeleccion = static_cast<TColores>(P.GetColorSeleccion());
  C.ColorRoto = static_cast<TColores>(P.GetColorRoto());
  TPizarraNucleo& Tablero = Pizarra();
  // The canvas is kept by address, so the context refers to the canvas the board held at the time
  // of the call.
  C.Lienzo = &Tablero.ObtenerLienzo();
  C.Rectangulo = Tablero.ObtenerRectanguloDibujo();
  return C;
}
