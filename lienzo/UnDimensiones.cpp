/*
 * Each size is a fixed pixel count passed through DimensionEscalada, which multiplies it by the
 * printer factor and drops the fraction; only the diagram text size bypasses it.
 */
#include "UnDimensiones.h"

#include "UnParametrosPizarra.h"
#include "UnTVector.h"

// Example: 12 pixels with factor 4.5 gives 54; with factor 1.3, 15.6 becomes 15.
int DimensionEscalada(int Pixeles) {
  return TruncarCoordenada(Pixeles * ParametrosPizarra().ObtenerFactorImpresion());
}

int AltoEscalaGrafica() {
  return DimensionEscalada(10);
}
int SemiAnchoApoyo() {
  return DimensionEscalada(8);
}
int AltoSueloApoyo() {
  return DimensionEscalada(8);
}
int AltoApoyo() {
  return DimensionEscalada(12);
}
int RadioPunto() {
  return DimensionEscalada(2);
}
int DistanciaEtiqueta() {
  return DimensionEscalada(18);
}
int AlturaTextoNombre() {
  return DimensionEscalada(12);
}
int AlturaTextoVector() {
  return DimensionEscalada(16);
}
int AlturaTextoEscala() {
  return DimensionEscalada(8);
}
int TamanoTextoDiagrama() {
  return 8;
}
int MargenRectaInfinita() {
  return DimensionEscalada(32);
}
