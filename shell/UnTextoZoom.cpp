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
// The number of a zoom text: the text less blanks and one "%" at its end.
std::string NumeroPorcentaje(std::string_view Texto) {
  std::size_t fin = Texto.size();
  while (fin > 0 && (Texto[fin - 1] == ' ' || Texto[fin - 1] == '\t')) --fin;
  if (fin > 0 && Texto[fin - 1] == '%') --fin;
  return std::string(Texto.substr(0, fin));
}
}  // namespace

bool LeerPorcentajeZoom(std::string_view Texto, Real& Factor) {
  long long n = 0;
  if (!LeerEnteroEditado(NumeroPorcentaje(Texto), 1, INT_MAX, n)) return false;
  Factor = static_cast<Real>(n) / 100;
  return true;
}

bool ComienzoPorcentajeZoom(std::string_view Texto) {
  // One digit more completes every beginning: after a sign, a lone point,
  // an exponent letter or its sign, or nothing at all.
  Real v = 0;
  const std::string Numero = NumeroPorcentaje(Texto);
  const std::string Completo = NumeroPorcentaje(std::string(Texto) + "1");
  return LeerValorConPunto(Numero, true, v) || LeerValorConPunto(Completo, true, v);
}
