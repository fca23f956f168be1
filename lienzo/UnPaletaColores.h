#pragma once
// The windowless palette operations of the colour picker, shared by the
// picker dialog and by the grids that show colour swatches.
#include <string>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"

// Pen of a swatch's outline: the button-shadow grey.
inline constexpr TColor ColorSombraBoton = 0x808080;

// PaletaColores[Indice mod 40] (a negative index counts back from the end).
TColor ObtenerColor(int Indice);
// The enumeration name of Indice mod 40 ("colorBlack" ...).
std::string ObtenerNombreColor(int Indice);
// The swatch area of a grid cell: R shrunk by 2 pixels on every side.
TRectangulo CalcularRectanguloMuestra(const TRectangulo& R);
// A swatch: R outlined in the button-shadow grey, filled with the colour.
void DibujarMuestra(TLienzo& Lienzo, const TRectangulo& R, int Indice);
