/*
 * Resizes the per-position force list, never below one position.
 */
#include "UnTFuerzaEnlace.h"

#include <algorithm>

#include "UnDimensionExacta.h"

void TFuerzaEnlace::SetNumeroPosiciones(int N) {
  DimensionarExacto(Fuerzas, static_cast<std::size_t>(std::max(N, 1)));
}
