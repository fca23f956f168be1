#pragma once
// Sine and cosine of the geometry, in extended precision. The library's sinl
// and cosl reduce every argument above pi/4 through their general
// large-argument reduction, several times dearer than the function itself;
// angles of a mechanism are mostly a few turns. Below LimiteReduccionSeno the
// argument is reduced here by pi/2 (Cody-Waite, pi/2 in three parts), so the
// library sees |r| <= pi/4 and stays on its fast path; beyond it, and for NaN
// and infinities, the library's own functions answer. Radians.
#include <cmath>

#include "UnTipos.h"

// Largest |x| (radians) reduced here: k = x * 2/pi then fits 16 bits, which
// keeps the products with the first two parts of pi/2 exact.
inline constexpr Real LimiteReduccionSeno = 1e5L;

namespace Trigonometria {

// pi/2 = P1 + P2 + P3 to about 2^-160: P1 has 45 significant bits and P2 48,
// so k * P1 and k * P2 are exact for |k| < 2^16.
inline constexpr Real PiMedios1 = 0xc90fdaa221680000p-63L;
inline constexpr Real PiMedios2 = 0xc234c4c6628b0000p-111L;
inline constexpr Real PiMedios3 = 0x80dc1cd129024e09p-159L;
inline constexpr Real DosSobrePi = 0xa2f9836e4e44152ap-64L;

// x = k * pi/2 + r with |r| about pi/4 or less; returns k mod 4 (0..3).
// x - k*P1 is exact (the two are within a factor 2 of each other), and so is
// the next difference when r is small: the result carries the rounding of r
// alone. Any integer k gives a correct result; the nearest one keeps |r| small.
inline int ReducirPiMedios(Real x, Real& r) {
  const Real k = std::rint(x * DosSobrePi);
  r = ((x - k * PiMedios1) - k * PiMedios2) - k * PiMedios3;
  return static_cast<int>(static_cast<long>(k) & 3);
}

// Whether x is reduced here: finite, and above pi/4 in magnitude (below it the
// library's fast path takes x itself) up to the bound.
inline bool SeReduce(Real x) {
  const Real a = std::fabs(x);
  return a > Pi / 4 && a <= LimiteReduccionSeno;
}

}  // namespace Trigonometria

inline Real Seno(Real x) {
  if (!Trigonometria::SeReduce(x)) return std::sin(x);
  Real r;
  switch (Trigonometria::ReducirPiMedios(x, r)) {
    case 0:
      return std::sin(r);
    case 1:
      return std::cos(r);
    case 2:
      return -std::sin(r);
    default:
      return -std::cos(r);
  }
}

inline Real Coseno(Real x) {
  if (!Trigonometria::SeReduce(x)) return std::cos(x);
  Real r;
  switch (Trigonometria::ReducirPiMedios(x, r)) {
    case 0:
      return std::cos(r);
    case 1:
      return -std::sin(r);
    case 2:
      return -std::cos(r);
    default:
      return std::sin(r);
  }
}

// Both at once, with one reduction (polar vectors need the pair).
inline void SenoCoseno(Real x, Real& s, Real& c) {
  if (!Trigonometria::SeReduce(x)) {
    s = std::sin(x);
    c = std::cos(x);
    return;
  }
  Real r;
  const int q = Trigonometria::ReducirPiMedios(x, r);
  const Real sr = std::sin(r), cr = std::cos(r);
  switch (q) {
    case 0:
      s = sr;
      c = cr;
      break;
    case 1:
      s = cr;
      c = -sr;
      break;
    case 2:
      s = -sr;
      c = -cr;
      break;
    default:
      s = -cr;
      c = sr;
      break;
  }
}
