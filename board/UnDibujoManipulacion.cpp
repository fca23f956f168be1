/*
 * Draws the overlays shown while the mouse edits the board: a boxed value label with an optional
 * snap mark, the zoom gauge with its marks, a dotted reach circle and a labelled arrow. The box
 * helpers only compute geometry, so DibujarEtiquetaValor sets the label font, measures the text
 * with it, builds the box from that extent and then places the snap mark from the finished box.
 * Each drawing function first sets the font or pen style it needs, because earlier drawing may
 * have left others on the canvas.
 */
#include "UnDibujoManipulacion.h"

#include <algorithm>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnManipulacionPizarra.h"
#include "UnPaletaColores.h"
#include "UnParametrosPizarra.h"

namespace {

// The labels' face at Puntos points in a colour, no brush behind the text.
void FuenteEtiquetas(TLienzo& Lienzo, int Puntos, TColor Color) {
  // Resetting to a default face first drops any style left by earlier text, so only the size and
  // colour set here differ from the default.
  Lienzo.Fuente = TFuente{};
  Lienzo.Fuente.EstablecerPuntos(Puntos);
  Lienzo.Fuente.Color = Color;
  Lienzo.FondoTexto = TFondoTexto::ftTransparente;
}

// White box with a black solid outline.
void DibujarCaja(TLienzo& Lienzo, const TRectangulo& Caja) {
  Lienzo.Pluma = TPluma{ObtenerColor(colorBlack), 1, TEstiloPluma::epSolida};
  Lienzo.Brocha = TBrocha{ObtenerColor(colorWhite), TEstiloBrocha::ebSolida};
  Lienzo.Rectangulo(Caja);
}

}  // namespace

// The extra 8 and 4 pixels give 4 pixels of padding at the left and 2 at the top, which is where
// DibujarEtiquetaValor writes the text. For example, a 40×12 text at (100,200) gives a 48×16 box
// from x 76 to 124, with its top at 200 − DistanciaEtiqueta − 8.
TRectangulo CajaEtiquetaValor(TPuntoEntero Punto, TTamano Texto) {
  const int Ancho = Texto.Ancho + 8;
  const int Alto = Texto.Alto + 4;
  const int Izquierda = Punto.X - Ancho / 2;
  const int Arriba = Punto.Y - DistanciaEtiqueta() - Alto / 2;
  return Rectangulo(Izquierda, Arriba, Izquierda + Ancho, Arriba + Alto);
}

// With the default 39×38 image the box is 40×39. Beside a 16-pixel-high label its top is the
// label's top + 8 − 19, so it sticks out 11 pixels above the label and 12 below.
TRectangulo CajaMarcaSnap(const TRectangulo& Etiqueta, TTamano Imagen) {
  const int Ancho = Imagen.Ancho + 1;
  const int Alto = Imagen.Alto + 1;
  const int Arriba = Etiqueta.Arriba + Etiqueta.Alto() / 2 - Alto / 2;
  return Rectangulo(Etiqueta.Derecha, Arriba, Etiqueta.Derecha + Ancho, Arriba + Alto);
}

TRectangulo DibujarEtiquetaValor(TLienzo& Lienzo, TPuntoEntero Punto, const std::string& Texto,
                                 bool Snap) {
  // The font must be set before the extent is measured, so that the box fits the text as it will
  // be drawn.
  FuenteEtiquetas(Lienzo, PuntosEtiquetaValor, ObtenerColor(colorBlack));
  const TRectangulo Caja = CajaEtiquetaValor(Punto, Lienzo.ExtensionTexto(Texto));
  DibujarCaja(Lienzo, Caja);
  Lienzo.EscribirTexto(TPuntoEntero{Caja.Izquierda + 4, Caja.Arriba + 2}, Texto);
  if (Snap) {
    const TRectangulo Marca = CajaMarcaSnap(Caja);
    DibujarCaja(Lienzo, Marca);
    DibujarMarcaSnap(Lienzo, Marca);
  }
  return Caja;
}

void DibujarMarcaSnap(TLienzo& Lienzo, const TRectangulo& Caja) {
  const int Borde = std::max(3, std::min(Caja.Ancho(), Caja.Alto()) / 6);
  const TRectangulo R = Rectangulo(Caja.Izquierda + Borde, Caja.Arriba + Borde, Caja.Derecha - Borde,
                                   Caja.Abajo - Borde);
  // A box of 6 pixels or less across, with the margin of 3, leaves no inner area, and nothing is
  // drawn.
  if (R.Ancho() <= 0 || R.Alto() <= 0) return;
  const int X1 = R.Izquierda + R.Ancho() / 3;
  const int X2 = R.Izquierda + 2 * R.Ancho() / 3;
  const int Y1 = R.Arriba + R.Alto() / 3;
  const int Y2 = R.Arriba + 2 * R.Alto() / 3;
  // DibujarLinea takes a colour and a width but no pen style, so the style is set to solid here in
  // case a dotted or dashed one was left on the canvas.
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  for (const int X : {X1, X2}) DibujarLinea(Lienzo, {X, R.Arriba}, {X, R.Abajo}, colorGray50, 1);
  for (const int Y : {Y1, Y2}) DibujarLinea(Lienzo, {R.Izquierda, Y}, {R.Derecha, Y}, colorGray50, 1);
  DibujarCirculo(Lienzo, {X2, Y1}, colorRed, colorRed, std::max(2, R.Ancho() / 8));
}

void DibujarMarcaZoom(TLienzo& Lienzo, int X, int Y, const std::string& Texto) {
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  DibujarLinea(Lienzo, {X, Y}, {X + 8, Y}, colorSilver, 1);
  FuenteEtiquetas(Lienzo, PuntosMarcaZoom, ColorPaletaSegunModo(colorSilver));
  // The label starts DistanciaEtiqueta pixels past the tick's end, and the tick ends 8 pixels
  // right of X.
  EscribirTextoAlineado(Lienzo, {X + DistanciaEtiqueta() + 8, Y}, Lienzo.ExtensionTexto(Texto), Texto, 3);
}

void DibujarMedidorZoom(TLienzo& Lienzo, int X, int YPulsado, int Altura) {
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  // The line runs from SubidaMedidorZoom pixels above the press level down to BajadaMedidorZoom
  // pixels below it. Each mark is placed at its offset from the press level, so the gauge follows
  // where the button went down.
  DibujarLinea(Lienzo, {X, YPulsado - SubidaMedidorZoom(Altura)},
               {X, YPulsado + BajadaMedidorZoom(Altura)}, colorSilver, 1);
  for (const TMarcaZoom& Marca : MarcasMedidorZoom(Altura))
    DibujarMarcaZoom(Lienzo, X, YPulsado + Marca.Desplazamiento, Marca.Texto);
}

void DibujarCirculoLongitud(TLienzo& Lienzo, TVector Centro, Real Longitud) {
  // Because of the absolute value, a negative length draws the same circle as a positive one. The
  // radius is scaled to pixels and then truncated, and the centre goes through the view's
  // world-to-pixel mapping.
  DibujarCirculoPunteado(Lienzo, VectorAPunto(MundoAPixel(Centro)),
                         TruncarCoordenada(EscalaPosicion() * std::fabs(Longitud)), colorSilver);
}

void DibujarFlechaValor(TLienzo& Lienzo, TVector Origen, Real Angulo, TColores Color,
                        const std::string& Texto) {
  // The length comes from the scale setting alone, so the arrow keeps its pixel size at any zoom.
  const Real Largo =
      ParametrosPizarra().ObtenerEscala(VistaActual(), TMagnitudEscala::magnitudPosicion);
  // The direction is the screen angle of a world unit vector after mapping, so the board's
  // downward y axis is taken into account rather than using Angulo directly.
  const Real Direccion = AnguloVector(VectorMundoAPixel(VectorModuloAngulo(1, Angulo)));
  DibujarFlechaEtiquetada(Lienzo, VectorAPunto(MundoAPixel(Origen)), Vector(Largo, Direccion), Color,
                          "", Texto);
}
