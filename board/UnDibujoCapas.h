#pragma once
// The drawing pass of the graphic layers: one position of the mechanism put
// on the board's current canvas, the shown layers in a fixed order, each
// entity of a layer drawn by its own drawing operations under the conditions
// that make the result meaningful (shown, results valid, not blocked). The
// operations are TFiltrosGraficos's (UnFiltrosGraficos.h); this unit holds
// what they share with their callers: the context of one call, the two
// drawing orders and the entity colour.
#include <array>
#include <cstdint>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"
#include "UnParametrosPizarra.h"
#include "UnTEntidad.h"
#include "UnTVector.h"
#include "UnTablaCapas.h"

// What one drawing call needs of the program's state. The main window fills
// it from its own state and the panels' core objects; tests build it
// directly. The pass asks no window anything.
struct TContextoDibujo {
  int Posicion = 0;
  TVistaPizarra Vista = TVistaPizarra::vistaEditor;
  bool CicloCalculado = false;
  // The layers window offers its "C&urvas" tab.
  bool CurvasOfrecidas = false;
  // The relative-motion frame: mode (0 none, 1 reference link, 2 reference
  // point), the reference angle at the position (radians; 0 without a
  // reference link) and the frame's origin there (world units).
  std::uint8_t ModoRelativo = 0;
  Real AnguloReferencia = 0;
  TVector OrigenReferencia{};
  // The entity of the node selected in the mechanism tree; nullptr for none.
  const TEntidad* Seleccion = nullptr;
  // The preference colours of candidates, the selection and broken entities.
  TColores ColorCandidato = colorLightOrange;
  TColores ColorSeleccion = colorBlue;
  TColores ColorRoto = colorSilver;
  // The board's current canvas (not owned) and its drawing rectangle.
  TLienzo* Lienzo = nullptr;
  TRectangulo Rectangulo;

  // The traced curves are drawn: a computed cycle, and its tab offered.
  bool CurvasDibujables() const { return CurvasOfrecidas && CicloCalculado; }
};

// The layers of the Editor, Ciclo and Síntesis views, in drawing order.
extern const std::array<TCapaGrafica, 34> OrdenCapas;
// The entries of the Polígonos view, in drawing order.
extern const std::array<TCapaGrafica, 26> OrdenCapasPoligonos;

// The polygon an entry of the Polígonos view is framed by (the value
// SolapaPoligonos takes before it): 0 for 85..93, 1 for 94..100, 2 for
// 101..111, 3 for 112..114; -1 for every other layer.
int SolapaEntradaPoligonos(TCapaGrafica Capa);

// The palette index an entity is drawn in by the layers that follow its
// display state: a candidate, the selection and any other marked state in
// their preference colours; an unmarked entity in the layer's colour while
// its position is valid, else in the broken colour.
TColores ColorEntidad(const TContextoDibujo& Contexto, const TEntidad& Entidad, TColores ColorCapa);

// The context's canvas; a context without one is a caller's fault (std::logic_error).
TLienzo& LienzoContexto(const TContextoDibujo& Contexto);
// An entity's flags at a position, its own blocking rule included; an entity
// without a record there counts as blocked with nothing valid.
TEstadoPosicion EstadoEnPosicion(const TEntidad& Entidad, int Posicion);
