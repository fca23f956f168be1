#include "UnTextoZoom.h"

#include <climits>
#include <cmath>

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
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  while (!Texto.empty() && blanco(Texto.front())) Texto.remove_prefix(1);
  while (!Texto.empty() && blanco(Texto.back())) Texto.remove_suffix(1);
  if (Texto.empty()) return false;
  long long n = 0;
  for (const char c : Texto) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > INT_MAX) return false;
  }
  if (n == 0) return false;
  Factor = static_cast<Real>(n) / 100;
  return true;
}
