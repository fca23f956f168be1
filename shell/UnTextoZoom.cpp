#include "UnTextoZoom.h"

#include <climits>
#include <cmath>
#include <string>

#include "UnAuxiliar.h"

std::string TextoPorcentajeZoom(Real Factor, bool ConSigno) {
  const Real p = std::trunc(Factor * 100 + 1e-9L);
  std::string t = std::isfinite(p) && std::fabs(p) < 1e18L
                      ? std::to_string(static_cast<long long>(p))
                      : std::string("0");
  if (ConSigno) t += " %";
  return t;
}

bool LeerPorcentajeZoom(std::string_view Texto, Real& Factor) {
  const std::size_t fin = Texto.find('%');
  if (fin != std::string_view::npos) Texto = Texto.substr(0, fin);
  long long n = 0;
  if (!LeerEnteroEditado(std::string(Texto), 1, INT_MAX, n)) return false;
  Factor = static_cast<Real>(n) / 100;
  return true;
}
