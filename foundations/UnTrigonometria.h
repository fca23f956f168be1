#pragma once
// Sine, cosine and arc tangent of the geometry, in extended precision,
// inline. The solver evaluates some thirty of them per position; the
// library's long double functions cost several times their arithmetic here:
// sinl and cosl send every argument above pi/4 through their general
// large-argument reduction, and each libm call inspects the bits of an
// argument the caller has just stored from the x87 stack, which stalls the
// processor until the store completes.
//
// Seno, Coseno and SenoCoseno reduce |x| <= LimiteReduccionSeno by pi/2
// (Cody-Waite, pi/2 in three parts) and evaluate the Taylor polynomials of
// sin and cos on |r| <= pi/4, whose first omitted terms are below 1/10 of a
// unit in the last place; ArcoTangente2 reduces to atan(u), |u| <= 1/64,
// with a table of atan(i/32). Both stay within 2 units in the last place of
// a long double of the library's functions (tests/foundations). Beyond the
// bound, and for NaN and infinities, the library's own functions answer.
// Radians.
#include <cmath>
#include <limits>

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

// An integral value, or one truncated toward zero, below 2^31 in magnitude,
// as an int. Through double: converting the x87 value directly swaps the
// FPU's rounding mode twice, which drains its pipeline.
inline int Entero(Real v) {
  return static_cast<int>(static_cast<double>(v));
}

// x = k * pi/2 + r with |r| about pi/4 or less; returns k mod 4 (0..3).
// x - k*P1 is exact (the two are within a factor 2 of each other), and so is
// the next difference when r is small: the result carries the rounding of r
// alone. k is the nearest integer, as rint gives it in the default rounding
// mode (the program never changes it); the polynomials below need |r| small.
inline int ReducirPiMedios(Real x, Real& r) {
  const Real k = std::rint(x * DosSobrePi);
  r = ((x - k * PiMedios1) - k * PiMedios2) - k * PiMedios3;
  return static_cast<int>(Entero(k) & 3);
}

// (-1)^k / (2k + 1)!, k = 1..9, and (-1)^k / (2k)!, k = 2..9, rounded.
inline constexpr Real S1 = -0xaaaaaaaaaaaaaaabp-66L, S2 = 0x8888888888888889p-70L,
                      S3 = -0xd00d00d00d00d00dp-76L, S4 = 0xb8ef1d2ab6399c7dp-82L,
                      S5 = -0xd7322b3faa271c7fp-89L, S6 = 0xb092309d43684be5p-96L,
                      S7 = -0xd73f9f399dc0f88fp-104L, S8 = 0xca963b81856a5359p-112L,
                      S9 = -0x97a4da340a0ab926p-120L;
inline constexpr Real C2 = 0xaaaaaaaaaaaaaaabp-68L, C3 = -0xb60b60b60b60b60bp-73L,
                      C4 = 0xd00d00d00d00d00dp-79L, C5 = -0x93f27dbbc4fae397p-85L,
                      C6 = 0x8f76c77fc6c4bdaap-92L, C7 = -0xc9cba54603e4e906p-100L,
                      C8 = 0xd73f9f399dc0f88fp-108L, C9 = -0xb413c31dcbecbbdep-116L;

// sin r and cos r for |r| <= pi/4 (a little beyond is as good). The
// polynomials go by pairs of terms (Estrin), which keeps the chain of
// dependent operations short; cos r = 1 - r^2/2 + ... keeps the rounding of
// 1 - r^2/2 as a correction.
inline Real SenoReducido(Real r) {
  const Real z = r * r, z2 = z * z, z4 = z2 * z2;
  const Real p = (S1 + S2 * z) + z2 * (S3 + S4 * z) +
                 z4 * ((S5 + S6 * z) + z2 * (S7 + S8 * z) + z4 * S9);
  return r + r * z * p;
}
inline Real CosenoReducido(Real r) {
  const Real z = r * r, z2 = z * z, z4 = z2 * z2;
  const Real q =
      (C2 + C3 * z) + z2 * (C4 + C5 * z) + z4 * ((C6 + C7 * z) + z2 * (C8 + C9 * z));
  const Real hz = 0.5L * z, w = 1 - hz;
  return w + (((1 - w) - hz) + z2 * q);
}

// Whether x is reduced here (finite, up to the bound).
inline bool SeReduce(Real x) {
  return std::fabs(x) <= LimiteReduccionSeno;
}

// atan(i/32), i = 0..32, as a rounded value and the rest.
inline constexpr Real TablaArcoTangente[33][2] = {
    {0.0L, 0.0L},
    {0xffeaaddd4bb12542p-69L, 0xef3aeedbb518c427p-134L},
    {0xffaaddb967ef4e37p-68L, -0xd361b48fc747cabbp-134L},
    {0xbf70c13017887461p-67L, -0xd953030f660f9313p-132L},
    {0xfeadd4d5617b6e33p-67L, -0xdda19d8305ddc422p-133L},
    {0x9eb77746331362c3p-66L, 0x8ec33a4a06c1fd0bp-131L},
    {0xbdcbda5e72d81134p-66L, 0xf6169f103938e90fp-131L},
    {0xdc86ba9493051023p-66L, -0x9de5a3e34aad0fd8p-134L},
    {0xfadbafc96406eb15p-66L, 0xdb8f3debef442fcbp-131L},
    {0x8c5fad185f8bc131p-65L, -0xd6e2dd3901df59ccp-131L},
    {0x9b13b9b83f5e5e6ap-65L, -0xe9512d9cb6143360p-131L},
    {0xa9856cca8e6a4edbp-65L, -0xcc901108104c2e7ep-130L},
    {0xb7b0ca0f26f78474p-65L, -0xeab9bdba460376fap-130L},
    {0xc59269ca50d92b6ep-65L, -0xbd1722dc15ebae44p-130L},
    {0xd327761e611fe5b6p-65L, 0x84f92bd2003ce26dp-130L},
    {0xe06da64a764f7c68p-65L, -0xe73849a619cd1ff1p-131L},
    {0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L},
    {0xfa06e85aa0a0be5cp-65L, 0xcda478fabb91d984p-130L},
    {0x832bf4a6d9867e2ap-64L, 0x96d41396c34a2b82p-129L},
    {0x892aecdfde9547b5p-64L, 0x94478fc472b4afb9p-132L},
    {0x8f005d5ef7f59f9bp-64L, 0xb906bc2ccb886e8fp-129L},
    {0x94ac72c9847186f6p-64L, 0xc6279c9fbc5197c8p-131L},
    {0x9a2f80e671bdda20p-64L, 0x844df1c4409fe77ap-129L},
    {0x9f89fdc4f4b7a1edp-64L, -0xe96db3761f1fc40cp-133L},
    {0xa4bc7d1934f70924p-64L, 0xcd43f9522bed64f7p-131L},
    {0xa9c7abdc4830f5c9p-64L, -0xdd2af694830d9814p-129L},
    {0xaeac4c38b4d8c080p-64L, 0xa392f179f2903850p-131L},
    {0xb36b31c91f043691p-64L, 0xb20282e888c5f274p-129L},
    {0xb8053e2bc2319e74p-64L, -0xd3496ab7bd6eef0bp-130L},
    {0xbc7b5deae98af281p-64L, -0xafbb3fe45fc135c0p-130L},
    {0xc0ce85b8ac526641p-64L, -0xec453a7722da0bb6p-129L},
    {0xc4ffaffabf8fbd55p-64L, -0xe69785de86c3fbbdp-129L},
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L}};
// pi/2 and pi as a rounded value and the rest.
inline constexpr Real PiMediosAlto = 0xc90fdaa22168c235p-63L;
inline constexpr Real PiMediosBajo = -0xece675d1fc8f8cbbp-129L;
inline constexpr Real PiAlto = 0xc90fdaa22168c235p-62L;
inline constexpr Real PiBajo = -0xece675d1fc8f8cbbp-128L;
// (-1)^k / (2k + 1), k = 1..5, rounded.
inline constexpr Real A1 = -0xaaaaaaaaaaaaaaabp-65L, A2 = 0xcccccccccccccccdp-66L,
                      A3 = -0x9249249249249249p-66L, A4 = 0xe38e38e38e38e38ep-67L,
                      A5 = -0xba2e8ba2e8ba2e8cp-67L;

}  // namespace Trigonometria

inline Real Seno(Real x) {
  using namespace Trigonometria;
  if (!SeReduce(x)) return std::sin(x);
  Real r;
  switch (ReducirPiMedios(x, r)) {
    case 0:
      return SenoReducido(r);
    case 1:
      return CosenoReducido(r);
    case 2:
      return -SenoReducido(r);
    default:
      return -CosenoReducido(r);
  }
}

inline Real Coseno(Real x) {
  using namespace Trigonometria;
  if (!SeReduce(x)) return std::cos(x);
  Real r;
  switch (ReducirPiMedios(x, r)) {
    case 0:
      return CosenoReducido(r);
    case 1:
      return -SenoReducido(r);
    case 2:
      return -CosenoReducido(r);
    default:
      return SenoReducido(r);
  }
}

// Both at once, with one reduction (polar vectors need the pair).
inline void SenoCoseno(Real x, Real& s, Real& c) {
  using namespace Trigonometria;
  if (!SeReduce(x)) {
    s = std::sin(x);
    c = std::cos(x);
    return;
  }
  Real r;
  const int q = ReducirPiMedios(x, r);
  const Real sr = SenoReducido(r), cr = CosenoReducido(r);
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

// atan2(Y, X) in (-pi, pi], with the library's signs of zero. The smaller of
// |X|, |Y| over the larger is t in [0, 1]; with c the nearest i/32,
// atan t = atan c + atan u, u = (t - c) / (1 + c t), |u| <= 1/64, whose
// series ends at u^11. c is rounded on the x87 stack and the table index
// converted beside the rest of the work. The pi/2 and pi of the other
// octants are added in two parts.
inline Real ArcoTangente2(Real Y, Real X) {
  using namespace Trigonometria;
  const Real ax = std::fabs(X), ay = std::fabs(Y);
  // An infinity or a NaN on either side: the library's answer (a NaN would
  // give no table index).
  constexpr Real Maximo = std::numeric_limits<Real>::max();
  if (!(ax <= Maximo && ay <= Maximo)) return std::atan2(Y, X);
  // On the X axis: 0 or pi, with the signs of the zeros.
  if (ay == 0) {
    const Real a = std::signbit(X) ? Pi : 0;
    return std::signbit(Y) ? -a : a;
  }
  const bool Girado = ay > ax;
  const Real t = Girado ? ax / ay : ay / ax;
  const Real k = std::rint(t * 32);
  const Real c = k * 0.03125L;
  const Real u = (t - c) / (1 + c * t);
  const int i = Entero(k);
  const Real z = u * u, z2 = z * z;
  const Real p = u * z * ((A1 + A2 * z) + z2 * (A3 + A4 * z) + z2 * z2 * A5);
  Real Alto = TablaArcoTangente[i][0];
  Real Bajo = TablaArcoTangente[i][1] + (u + p);
  if (Girado) {
    Alto = PiMediosAlto - Alto;
    Bajo = PiMediosBajo - Bajo;
  }
  if (X < 0) {
    Alto = PiAlto - Alto;
    Bajo = PiBajo - Bajo;
  }
  // Y is not zero here: a comparison gives its sign (std::signbit costs an
  // x87 examine and a status-word read).
  const Real a = Alto + Bajo;
  return Y < 0 ? -a : a;
}
