#include "UnEjeGraduado.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Smallest K × 10^e that is at least Minimo. The logarithm may land just
// beside an exact power of ten, so the exponent below is tried as well.
Real MultiploPotencia(Real K, Real Minimo) {
  const Real Exponente = std::ceil(std::log10(Minimo / K));
  const Real Menor = K * std::pow(10.0L, Exponente - 1);
  if (Menor >= Minimo) return Menor;
  return K * std::pow(10.0L, Exponente);
}

// Quotient to an index; out-of-range or NaN quotients would be undefined
// behaviour as an int, so they are clamped (NaN gives 0).
int IndiceAcotado(Real Cociente) {
  if (std::isnan(Cociente)) return 0;
  constexpr Real Mayor = static_cast<Real>(std::numeric_limits<int>::max());
  constexpr Real Menor = static_cast<Real>(std::numeric_limits<int>::min());
  if (Cociente >= Mayor) return std::numeric_limits<int>::max();
  if (Cociente <= Menor) return std::numeric_limits<int>::min();
  return static_cast<int>(Cociente);
}

}  // namespace

bool CalcularPasoEje(int MinPixeles, bool Redondeo, int& Indice, Real Valor, Real PixelesPorUnidad,
                     Real& Paso) {
  Indice = 0;
  Paso = 0;
  if (!std::isfinite(PixelesPorUnidad) || !(PixelesPorUnidad > 0) || MinPixeles <= 0) return false;
  const Real Minimo = static_cast<Real>(MinPixeles) / PixelesPorUnidad;
  if (!std::isfinite(Minimo) || !(Minimo > 0)) return false;
  Real Mejor = std::numeric_limits<Real>::infinity();
  for (const Real K : {1.0L, 2.0L, 3.0L, 5.0L}) {
    const Real Candidato = MultiploPotencia(K, Minimo);
    if (Candidato < Mejor) Mejor = Candidato;
  }
  if (!std::isfinite(Mejor) || !(Mejor > 0)) return false;
  Paso = Mejor;
  const Real Cociente = Valor / Paso;
  // nearbyint rounds half to even under the default rounding mode.
  Indice = IndiceAcotado(Redondeo ? std::ceil(Cociente) : std::nearbyint(Cociente));
  return true;
}
