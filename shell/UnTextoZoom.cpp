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

namespace {
bool Blanco(char c) { return c == ' ' || c == '\t'; }
bool Cifra(char c) { return c >= '0' && c <= '9'; }

std::size_t SaltarBlancos(std::string_view Texto, std::size_t i) {
  while (i < Texto.size() && Blanco(Texto[i])) ++i;
  return i;
}
}  // namespace

bool LeerPorcentajeZoom(std::string_view Texto, Real& Factor) {
  std::size_t fin = Texto.size();
  while (fin > 0 && Blanco(Texto[fin - 1])) --fin;
  if (fin > 0 && Texto[fin - 1] == '%') --fin;
  long long n = 0;
  if (!LeerEnteroEditado(std::string(Texto.substr(0, fin)), 1, INT_MAX, n)) return false;
  Factor = static_cast<Real>(n) / 100;
  return true;
}

bool ComienzoPorcentajeZoom(std::string_view Texto) {
  const std::size_t n = Texto.size();
  std::size_t i = SaltarBlancos(Texto, 0);
  if (i < n && Texto[i] == '+') ++i;
  std::size_t cifras = 0;
  while (i < n && Cifra(Texto[i])) ++i, ++cifras;
  if (i < n && Texto[i] == '.') {
    ++i;
    while (i < n && Cifra(Texto[i])) ++i, ++cifras;
  }
  if (i == n) return true;
  if (cifras == 0) return false;
  if (Texto[i] == 'e' || Texto[i] == 'E') {
    ++i;
    if (i < n && (Texto[i] == '+' || Texto[i] == '-')) ++i;
    if (i == n) return true;
    if (!Cifra(Texto[i])) return false;
    while (i < n && Cifra(Texto[i])) ++i;
  }
  i = SaltarBlancos(Texto, i);
  if (i < n && Texto[i] == '%') i = SaltarBlancos(Texto, i + 1);
  return i == n;
}
