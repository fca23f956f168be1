/*
 * Looks up a unit index's label, returning an empty view when the index falls past the table.
 */
#include "UnUnidades.h"

std::string_view TextoUnidad(std::uint8_t Unidad) {
  return Unidad < TextosUnidades.size() ? TextosUnidades[Unidad] : std::string_view();
}
