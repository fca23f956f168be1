/*
 * Registers the fixed damper dyad with the entity container and gives it type code 26 and its
 * display name. Its default geometry only places the dyad's own fixed point, through
 * SituarPuntoFijo, and sets no lengths.
 */
#include "UnTDiadaAmortiguadorFija.h"

#include "UnContenedorEntidades.h"

TMecanismo* TDiadaAmortiguadorFija::Crear(TContenedorEntidades& Contenedor, int Numero,
                                          TNodoArbol* Nodo) {
  // The container builds the dyad under Numero and Nodo; the static function can therefore serve
  // as a factory.
  return Contenedor.Crear<TDiadaAmortiguadorFija>(Numero, Nodo);
}

int TDiadaAmortiguadorFija::GetTipoEntidad() const {
  return 26;
}

std::string TDiadaAmortiguadorFija::GetNombreTipo() const {
  return "Amortiguador Fijo";
}

void TDiadaAmortiguadorFija::AsignarGeometriaPorDefecto() {
  SituarPuntoFijo();
}
