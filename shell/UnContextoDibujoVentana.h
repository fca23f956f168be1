#pragma once
// The context of one drawing pass of the layers, filled from the main
// window's state and the core objects behind the panels: the view, the
// computed cycle, the offered curves tab, the relative-motion frame, the
// node selected in the mechanism tree, the preference colours and the
// board's current canvas.
#include "UnDibujoCapas.h"

class TFiltrosGraficos;
class TVentanaPrincipal;

TContextoDibujo ContextoDibujoVentana(const TVentanaPrincipal& Ventana,
                                      const TFiltrosGraficos& Capas, int Posicion);
