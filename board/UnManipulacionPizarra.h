#pragma once
// The arithmetic of the mouse on the board, apart from any window: grid
// snapping of a dragged quantity, the zoom drag's factor, band and gauge
// marks, the focus that keeps a pressed point still, the auto-scroll step,
// the resize sector at the border and the pointer clamp. The main window
// feeds them its pointer, view and drag state.
#include <array>
#include <cstdint>
#include <string>

#include "UnLienzo.h"
#include "UnTVector.h"
#include "UnTipos.h"

// Smallest gap, in pixels, between two snapping grid lines.
inline constexpr int PixelesMinimosSnap = 8;

// Punto (world units, or diagram values) snapped for a drag of kind
// TipoArrastre:
//   1 the angle about PuntoReferencia, in degrees from AnguloReferencia
//     (radians), at EscalaX * r * pi/180 pixels per degree; r kept;
//   2 the distance r from PuntoReferencia; angle kept;
//   3 the projection on the direction AnguloReferencia; the result lies on it;
//   4 X with EscalaX and Y with EscalaY, separately;
//   5 r as kind 2 and the angle as kind 1.
// EscalaX and EscalaY are pixels per unit (the position scale, zoom included;
// in Diagramas the axes' scales). Each quantity goes to the nearest multiple
// (half to even) of the nice step at least PixelesMinimosSnap pixels long, and
// is kept as it is when the scale gives no step. Kind 0 and unknown kinds
// return Punto, and so do kinds 1 and 5 when Punto is within the tolerance of
// PuntoReferencia, where the angle has no grid.
TVector AjustarPuntoArrastre(TVector Punto, std::uint8_t TipoArrastre, TVector PuntoReferencia,
                             Real AnguloReferencia, Real EscalaX, Real EscalaY);

// --- Zoom drag ------------------------------------------------------------------------

// The focus after the zoom goes from Inicial to Nuevo, so that the world point
// at offset Punto from FocoInicial (the pressed pixel's world offset) stays at
// the same pixel: FocoInicial + Punto * (1 - Inicial / Nuevo).
TVector AjustarFocoZoom(TVector FocoInicial, TVector Punto, Real Nuevo, Real Inicial);

// The zoom (or scale) for a pointer at YPuntero after a right press at
// YPulsado on a board Altura pixels high: Inicial * (1 + 12 sign(d) d^2 / h^2),
// d = YPulsado - YPuntero. False, Nuevo untouched, when the board has no height
// or the value is not finite or not above 0: it must not be applied.
bool FactorZoomArrastre(Real Inicial, int YPulsado, int YPuntero, int Altura, Real& Nuevo);

// The box the pointer is kept in: left and top included, right and bottom
// excluded, as every box of the board.
using TRectanguloConfinamiento = TRectangulo;

// The pointer clamped into the box; an empty box keeps it at its left or top.
TPuntoEntero ConfinarPuntero(TPuntoEntero Puntero, const TRectanguloConfinamiento& Caja);

// The whole board, for an entity drag or a pan: [0, w-1] x [0, h-1].
TRectanguloConfinamiento CajaPizarra(int AnchoPizarra, int AltoPizarra);

// The zoom drag's band: the board's width, and from max(0, YPulsado - h/2) to
// min(h, YPulsado + trunc(h / (2 sqrt 6)) + 1), h = Altura, so the factor runs
// from 4 at the top to about 1/2 at the bottom.
TRectanguloConfinamiento BandaZoom(int YPulsado, int Altura, int AnchoPizarra);

// Pixels from the press level to the gauge's lowest mark: trunc(h / (2 sqrt 6)).
int BajadaMedidorZoom(int Altura);
// Pixels from the press level to the gauge's top: h / 2.
int SubidaMedidorZoom(int Altura);

// One mark of the zoom gauge: its offset from the press level in board pixels
// (negative above) and its label ("x 2", "x 1/2").
struct TMarcaZoom {
  int Desplazamiento = 0;
  std::string Texto;
};
inline constexpr int NumeroMarcasZoom = 7;

// "x " and the factor Numerador / Denominador: the whole number when the
// fraction reduces to one, else numerator, "/" and denominator, reduced.
std::string TextoMarcaZoom(int Numerador, int Denominador);

// The marks for a board Altura pixels high: "x 1" at the press level, then for
// i = 2, 3, 4 "x i" at trunc(sqrt((i-1) h^2 / 12)) pixels above and
// "x (i-1)/i" at trunc(sqrt(h^2 / (12 i))) below, where the drag gives those
// factors. Order: x 1, x 2, x 1/2, x 3, x 2/3, x 4, x 3/4.
std::array<TMarcaZoom, NumeroMarcasZoom> MarcasMedidorZoom(int Altura);

// --- Auto-scroll and the border ----------------------------------------------------------

// The scroll step for a pointer outside the board (Ancho x Alto) shrunk by
// Margen pixels on every side: the vector from the board's centre (width and
// height div 2) to the pointer, y upwards, scaled to PasoPixeles pixels. False
// inside, and when that vector is zero (no direction).
bool PasoAutoDesplazamiento(TPuntoEntero Puntero, int Ancho, int Alto, int Margen, int PasoPixeles,
                            TVector& Paso);

// Pixels of the border band where the empty board shows a resize arrow.
inline constexpr int MargenRedimension = 64;

// The resize arrow of the empty board.
enum class TSectorRedimension : std::uint8_t {
  srNinguno,              // inside the band's inner box: the cross
  srVertical,             // within 30 degrees of the vertical
  srHorizontal,           // within 30 degrees of the horizontal
  srDiagonalAscendente,   // "/": towards the top right or the bottom left
  srDiagonalDescendente,  // "\": towards the top left or the bottom right
};

// The sector of the direction from the board's centre to a pointer outside
// the board shrunk by MargenRedimension on every side; none inside it.
TSectorRedimension SectorRedimension(TPuntoEntero Puntero, int Ancho, int Alto);

// --- Panning and the read-out ---------------------------------------------------------------

// The focus after a pan step: the pointer's offset (world, or diagram values)
// minus the pressed one, turned by minus the relative-motion frame angle
// (radians), taken off Foco, so that the drawing follows the pointer.
TVector FocoDesplazado(TVector Foco, TVector Puntero, TVector Pulsado, Real AnguloMarco);

// A Poligonos read-out: the pointer's world point divided by the ratio of the
// sub-view's scale to the position scale (a velocity, acceleration or force in
// its units). Punto itself when the ratio is not finite or not above 0.
TVector LecturaPoligonos(TVector Punto, Real EscalaSubvista, Real EscalaPosicion);

// --- Lines dragged about their origin ------------------------------------------------------

// The signed distance of Puntero from the line through Origen at Angulo
// (radians) along its unit normal (-sin, cos).
Real DistanciaNormalLinea(TVector Puntero, TVector Origen, Real Angulo);
// Puntero moved back along that normal by Distancia: the target that turns
// the line about its origin while the pointer keeps its distance from it.
TVector RetirarSegunNormal(TVector Puntero, Real Angulo, Real Distancia);
