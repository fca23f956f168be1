#pragma once
// Texts of the property-editor rows: numbers in shortest form with ".",
// Booleans "No" / "Si", and the reading of an edited number.
#include <string>

#include "UnTVector.h"
#include "UnTipos.h"

// Shortest text of a real (RealATexto with MaxInt decimals).
std::string TextoReal(Real Valor);
// "Si" or "No".
std::string TextoBooleanoPropiedad(bool Valor);
// True exactly for "Si".
bool BooleanoDeTexto(const std::string& Texto);
// The edited text as a real, blanks around it ignored; a text that is not
// wholly a number raises EErrorConversion (shown by the program's handler).
Real RealDeTexto(const std::string& Texto);

inline Real RadianesAGrados(Real Radianes) {
  return Radianes * 180 / Pi;
}
inline Real GradosARadianes(Real Grados) {
  return Grados * Pi / 180;
}

// The vector with a new module, its angle kept, or a new angle (radians),
// its module kept: the polar rows of the editor.
TVector CambiarModulo(TVector V, Real Modulo);
TVector CambiarAngulo(TVector V, Real Angulo);
