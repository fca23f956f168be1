#include "UnTFuerzaEnlace.h"

#include <algorithm>

void TFuerzaEnlace::SetNumeroPosiciones(int N) {
  Fuerzas.resize(static_cast<std::size_t>(std::max(N, 1)));
}
