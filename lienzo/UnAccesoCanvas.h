#pragma once
// The drawing routines every picture of the program uses: circles, lines,
// arrows, arc arrows, curves with branch cutting, Bezier paths, infinite
// lines, labels, mathematical labels and grid cells.
//
// Points are integer board pixels (y down). A "vector" is a real vector in
// pixels with y pointing up (world orientation), which the routines flip.
// Colours are palette indices, passed through ColorSegunModo where the
// routine says so.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"
#include "UnTVector.h"
#include "UnTipos.h"

// A failing path operation (begin, Bezier, end, stroke-and-fill).
class EErrorTrazado : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- Colour mode --------------------------------------------------------------

// 0 colours as they are; 1 faded (the mechanism under the velocity and
// acceleration polygons); any other value black.
extern std::uint8_t ModoColor;

// Sets ModoColor for one drawing pass and restores the previous value on
// every exit from the scope.
class TModoColorTemporal {
 public:
  explicit TModoColorTemporal(std::uint8_t Modo) : anterior(ModoColor) { ModoColor = Modo; }
  ~TModoColorTemporal() { ModoColor = anterior; }
  TModoColorTemporal(const TModoColorTemporal&) = delete;
  TModoColorTemporal& operator=(const TModoColorTemporal&) = delete;

 private:
  std::uint8_t anterior;
};

// A colour value as the current mode shows it: mode 1 brings each channel
// three quarters of the way to full, (c + 3 * 255) / 4.
TColor ColorSegunModo(TColor Color);
// The palette colour of an index through the current mode.
TColor ColorPaletaSegunModo(int Indice);

// --- Text alignment and mathematical labels ------------------------------------

// Where a text box is anchored at a point: 3 x row + column. Row 0 puts the
// point on the box's top edge, 1 on its vertical centre, 2 on its bottom edge;
// column 0 on the left edge, 1 on the centre, 2 on the right edge. Any other
// value behaves as 4 (centred).
using TAlineacionTexto = std::uint8_t;

// Box top-left for a text of extent Extension anchored at P.
TPuntoEntero EsquinaAlineada(TPuntoEntero P, TTamano Extension, TAlineacionTexto Alineacion);

// Font style set of a label.
struct TEstiloFuente {
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayada = false;
  bool Tachada = false;
  friend bool operator==(const TEstiloFuente&, const TEstiloFuente&) = default;
};
inline constexpr TEstiloFuente EstiloNegrita{true, false, false, false};

// A formatted label: a symbol before the base text, an optional bar over it,
// a subscript and a superscript.
struct TTxtMatematico {
  std::uint8_t Simbolo = 0;  // 0..8, see SimbolosTxtMatematico
  TEstiloFuente Estilo;      // style of the base text
  std::string Texto;
  std::string Subindice;
  std::string Superindice;
};

// The symbol texts, in the "Symbol" face: none, equals, parallel,
// perpendicular, then 4..7 the same with a bar over the base text (none,
// equals, plus, minus), and 8 infinity (glyph 0xA5).
extern const std::array<std::string, 9> SimbolosTxtMatematico;
// Simbolo 4..7 draw a bar over the base text.
inline constexpr bool SimboloConBarra(std::uint8_t Simbolo) {
  return Simbolo >= 4 && Simbolo <= 7;
}

TTxtMatematico TxtMatematico(std::uint8_t Simbolo, const std::string& Texto,
                             const std::string& Subindice, TEstiloFuente Estilo,
                             const std::string& Superindice);

// --- Working storage of the curve drawers ---------------------------------------

using TListaPuntosCanvas = std::vector<TPuntoEntero>;
using TListaValidezPuntosCanvas = std::vector<bool>;

// Shared by the trajectory and curve drawers; sized to the cycle's positions.
extern TListaPuntosCanvas PuntosCanvas;
extern TListaValidezPuntosCanvas ValidezPuntosCanvas;
// Sets both lengths (n below 0 counts as 0).
void DimensionarPuntosCanvas(int N);

// --- Primitives -------------------------------------------------------------------

// Pen width 1 solid, solid brush, circle of radius Radio. Colour mode.
void DibujarCirculo(TLienzo& Lienzo, TPuntoEntero Centro, TColores ColorLinea, TColores ColorRelleno,
                    int Radio);
// Pen width and colour, move to / line to; the pen style is left as it is.
// Colour mode.
void DibujarLinea(TLienzo& Lienzo, TPuntoEntero Desde, TPuntoEntero Hasta, TColores Color, int Ancho);
// Pen width 1 dotted, no brush, circle. Full colour.
void DibujarCirculoPunteado(TLienzo& Lienzo, TPuntoEntero Centro, int Radio, TColores Color);
// Filled triangle, 12 pixels long and 9.6 wide, tip at Punta, pointing along
// V (y up). Nothing for a zero vector. Full colour.
void DibujarPuntaFlecha(TLienzo& Lienzo, TPuntoEntero Punta, TVector V, TColores Color);
// Shaft (width 2, colour mode) from Origen along V (y up), head (full colour)
// at its tip. Nothing for a zero vector.
void DibujarFlecha(TLienzo& Lienzo, TPuntoEntero Origen, TVector V, TColores Color);
// Shaft and head from Desde to Hasta; nothing when they coincide.
void DibujarFlechaEntrePuntos(TLienzo& Lienzo, TPuntoEntero Desde, TPuntoEntero Hasta, TColores Color);
// Arc arrow of a rotation: counter-clockwise arc of radius Radio (pixels)
// from AnguloInicial to AnguloFinal (radians, y up), head at the end
// (Sentido true) or at the start. Pen width 2, full colour.
void DibujarFlechaArco(TLienzo& Lienzo, TPuntoEntero Centro, bool Sentido, Real Radio, Real AnguloInicial,
                       Real AnguloFinal, TColores Color);
// Arrow of the polar vector Polar (X length in pixels, Y angle in radians, y
// up), labelled Texto / Subindice beyond its tip.
void DibujarFlechaEtiquetada(TLienzo& Lienzo, TPuntoEntero Origen, TVector Polar, TColores Color,
                             const std::string& Subindice, const std::string& Texto);
// Solid polyline through Puntos[0..UltimoIndice]. Colour mode.
void DibujarPolilinea(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice, int Ancho,
                      TColores Color);
// Solid outline, brush of the style, polygon through Puntos[0..UltimoIndice].
// Colour mode.
void DibujarPoligono(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                     int AnchoLinea, TColores ColorLinea, TColores ColorRelleno,
                     TEstiloBrocha Estilo);
// Centre-of-gravity symbol: a circle of radius 9 (full colour) with its
// upper-right and lower-left quarters filled (colour mode).
void DibujarSimboloCDG(TLienzo& Lienzo, TPuntoEntero Centro, TColores Color);
// Polyline through the valid points, with a circle mark of radius 2 at each
// valid point when Marcas is set. With Cortar, no segment is drawn after a
// point where the curve turns back by more than 90 degrees, so a jump between
// solution branches is not joined. The pen style is the given one while the
// curve is drawn, and the previous one afterwards.
void DibujarCurva(TLienzo& Lienzo, const TListaPuntosCanvas& Puntos,
                  const TListaValidezPuntosCanvas& Validez, TColores ColorLinea,
                  TColores ColorRelleno, TEstiloPluma EstiloPluma, bool Cortar, bool Marcas);
// Solid pen, brush colour, Bezier through Puntos[0..UltimoIndice]. Colour mode.
void DibujarBezier(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                   TColores ColorLinea, TColores ColorRelleno);
// Closed Bezier path through Puntos[0..UltimoIndice], stroked and filled in
// the alternate mode; the fill mode is restored on every exit. A point count
// that is not 3n + 1 (n >= 1) or a failing path step raises EErrorTrazado.
void DibujarBezierRelleno(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                          TColores ColorLinea, TColores ColorRelleno, TEstiloBrocha Estilo);
// The same path in three calls, for shapes made of several Bezier pieces.
void IniciarTrazado(TLienzo& Lienzo, TColores ColorLinea, TColores ColorRelleno,
                    TEstiloBrocha Estilo);
void AnadirBezierTrazado(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice);
void CerrarTrazado(TLienzo& Lienzo);
// Dotted line through world point PuntoMundo at Angulo (radians, board
// orientation) across the whole board, labelled at both ends. Colour mode.
void DibujarRectaInfinita(TLienzo& Lienzo, TVector PuntoMundo, const TTxtMatematico& Texto,
                          TColores Color, Real Angulo);

// --- Labels ---------------------------------------------------------------------------

// Label in "MS Sans Serif" of height Altura (bold when it equals
// AlturaTextoVector), with a regular subscript at half height. Colour mode.
void DibujarEtiqueta(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto Alineacion,
                     const std::string& Texto, const std::string& Subindice, int Altura,
                     TColores Color);
// The same with the main text in "Symbol" (Greek letters), always centred.
void DibujarEtiquetaGriega(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto Alineacion,
                           const std::string& Texto, const std::string& Subindice, int Altura,
                           TColores Color);
// Text out at the box top-left of the alignment rule.
void EscribirTextoAlineado(TLienzo& Lienzo, TPuntoEntero P, TTamano Extension, const std::string& Texto,
                           TAlineacionTexto Alineacion);
// Formatted label anchored at P. Colour mode.
void DibujarTxtMatematico(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto Alineacion, TColores Color,
                          const TTxtMatematico& Texto);
// Formatted label beside vector V (y up) drawn from P: three quarters along
// it and DistanciaEtiqueta to its left.
void DibujarEtiquetaMatematica(TLienzo& Lienzo, TPuntoEntero P, TVector V, TColores Color,
                               const TTxtMatematico& Texto, TAlineacionTexto Alineacion);
// Arrow between two real pixel points and its formatted label.
void DibujarVectorMatematico(TLienzo& Lienzo, TVector Desde, TVector Hasta, TColores Color,
                             const TTxtMatematico& Texto);

// --- Grid cells -------------------------------------------------------------------------
// Horizontal alignment of cell texts: 0 left, 1 centred, 2 right.

// Solid brush of the colour value, fill.
void RellenarRectangulo(TLienzo& Lienzo, const TRectangulo& R, TColor Color);
// Fills the cell, then black bold 8-point text placed by DibujarTextoCelda.
void DibujarCeldaTexto(TLienzo& Lienzo, TColor Color, const TRectangulo& R, int Alineacion,
                       const std::string& Texto);
// Text vertically centred; 0: left + 4, 1: centred, 2: right - width - 4.
void DibujarTextoCelda(TLienzo& Lienzo, const TRectangulo& R, const std::string& Texto,
                       int Alineacion);
// A number placed so that the decimal points of a column line up (Decimales
// digits after the point); a text that is not a number as DibujarTextoCelda,
// but flush right with alignment 2.
void DibujarNumeroCelda(TLienzo& Lienzo, const TRectangulo& R, const std::string& Texto,
                        int Alineacion, int Decimales);
// The least width of a cell in which DibujarNumeroCelda draws the text whole
// flush right (alignment 2), 4 pixels in from both sides, in the current font.
int AnchoNumeroCelda(TLienzo& Lienzo, const std::string& Texto, int Decimales);
