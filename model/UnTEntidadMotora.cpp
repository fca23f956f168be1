#include "UnTEntidadMotora.h"

#include <algorithm>

#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"

void TEntidadMotora::SetNumeroPosiciones(int N) {
  Estados.resize(static_cast<std::size_t>(std::max(N, 1)));
}

bool TEntidadMotora::EsRotativo() const {
  return Nodo && Nodo->GetCodigo() == codigoBarra;
}

TEntidadMotora& EntidadMotora() {
  static TEntidadMotora Motor;
  return Motor;
}
