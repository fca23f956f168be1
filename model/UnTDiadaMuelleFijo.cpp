/*
 * Builds the fixed spring dyad through the container as type 25, "Muelle Fijo", and gives it
 * default geometry from the moving spring dyad's rule.
 */
#include "UnTDiadaMuelleFijo.h"

#include "UnContenedorEntidades.h"

TMecanismo* TDiadaMuelleFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                    TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaMuelleFija>(Numero, Nodo);
}

int TDiadaMuelleFija::GetTipoEntidad() const {
  return 25;
}

std::string TDiadaMuelleFija::GetNombreTipo() const {
  return "Muelle Fijo";
}

void TDiadaMuelleFija::AsignarGeometriaPorDefecto() {
  // The fixed point is placed first because the moving dyad's rule measures the rest length from
  // where the points stand now.
  SituarPuntoFijo();
  TDiadaMuelleMovil::AsignarGeometriaPorDefecto();
}
