/*
 * Naming and labelling of the sliding support: its kind 5, prefix "AD", and a subscripted label
 * drawn under the point.
 */
#include "UnTApoyoDeslizante.h"

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"

int TApoyoDeslizante::GetTipoEntidad() const {
  return 5;
}

std::string TApoyoDeslizante::GetPrefijo() const {
  return "AD";
}

std::string TApoyoDeslizante::GetNombre() const {
  return GetPrefijo() + NombreNumero(GetIndice());
}

std::string TApoyoDeslizante::GetNombreTipo() const {
  return "Apoyo Deslizante";
}

void TApoyoDeslizante::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TPuntoEntero P = VectorAPunto(MundoAPixel(GetPosicion(Posicion)));
  // The label sits one text height below the point.
  P.Y += AlturaTextoNombre();
  DibujarEtiqueta(Lienzo, P, 4, GetPrefijo(), NombreNumero(GetIndice()), AlturaTextoNombre(), Color);
}
