/*
 * Palette lookups wrap any integer index into 0..39, and a swatch is a solid-filled rectangle with
 * a one-pixel grey outline.
 */
#include "UnPaletaColores.h"

namespace {
// C++ % keeps the sign of the dividend, so -1 % 40 is -1 and is lifted to 39; 41 gives 1.
int IndicePaleta(int Indice) {
  const int Resto = Indice % NumeroColores;
  return Resto < 0 ? Resto + NumeroColores : Resto;
}
}  // namespace

TColor ObtenerColor(int Indice) {
  return PaletaColores[IndicePaleta(Indice)];
}

std::string ObtenerNombreColor(int Indice) {
  return NombresColores[IndicePaleta(Indice)];
}

TRectangulo CalcularRectanguloMuestra(const TRectangulo& R) {
  return TRectangulo{R.Izquierda + 2, R.Arriba + 2, R.Derecha - 2, R.Abajo - 2};
}

void DibujarMuestra(TLienzo& Lienzo, const TRectangulo& R, int Indice) {
  Lienzo.Brocha.Color = ObtenerColor(Indice);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebSolida;
  Lienzo.Pluma.Color = ColorSombraBoton;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Rectangulo(R);
}
