// The sine, cosine and arc tangent of the geometry against the library's
// long double functions: within 2 units in the last place of a long double
// over a table of angles where a reduction goes wrong first (multiples of
// pi/2, their neighbours, the two sides of the reduction bound) and over a
// sweep; the library's answer beyond the bound and for what is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UnTrigonometria.h"

namespace {

// Distance of Valor from Referencia in units in the last place of Referencia.
Real Ulps(Real Valor, Real Referencia) {
  const Real a = std::fabs(Referencia);
  const Real Paso = a == 0 ? std::numeric_limits<Real>::denorm_min()
                           : std::nextafter(a, std::numeric_limits<Real>::infinity()) - a;
  return std::fabs(Valor - Referencia) / Paso;
}

std::vector<Real> Angulos() {
  std::vector<Real> A{0, Pi / 4, -Pi / 4, 1e4L, -1e4L};
  // Multiples of pi/2 up to 3 pi (so every quadrant, both signs), each
  // with its neighbours 1e-12 away.
  for (int k = 1; k <= 6; ++k) {
    for (const Real Signo : {1.0L, -1.0L}) {
      const Real x = Signo * k * (Pi / 2);
      A.insert(A.end(), {x, x - 1e-12L, x + 1e-12L});
    }
  }
  // The bound: the last angle reduced here, the bound and the first beyond.
  const Real Inf = std::numeric_limits<Real>::infinity();
  for (const Real Signo : {1.0L, -1.0L}) {
    const Real L = Signo * LimiteReduccionSeno;
    A.insert(A.end(), {std::nextafter(L, 0.0L), L, std::nextafter(L, Signo * Inf)});
  }
  return A;
}

}  // namespace

TEST(Trigonometria, WithinTwoUlpsOfTheLibraryOverTheTable) {
  for (const Real x : Angulos()) {
    SCOPED_TRACE(::testing::Message() << "x = " << static_cast<double>(x));
    EXPECT_LE(Ulps(Seno(x), std::sin(x)), 2);
    EXPECT_LE(Ulps(Coseno(x), std::cos(x)), 2);
  }
}

TEST(Trigonometria, WithinTwoUlpsOfTheLibraryOverASweep) {
  // 20001 angles from -50 to 50 radians, each step a little off a round number.
  for (int i = -10000; i <= 10000; ++i) {
    const Real x = i * 0.005L + 1e-7L * (i % 7);
    ASSERT_LE(Ulps(Seno(x), std::sin(x)), 2) << static_cast<double>(x);
    ASSERT_LE(Ulps(Coseno(x), std::cos(x)), 2) << static_cast<double>(x);
  }
}

TEST(Trigonometria, ThePairIsTheSineAndTheCosine) {
  for (const Real x : Angulos()) {
    Real s = 7, c = 7;
    SenoCoseno(x, s, c);
    EXPECT_EQ(s, Seno(x));
    EXPECT_EQ(c, Coseno(x));
  }
}

TEST(Trigonometria, QuadrantsGiveTheValuesOfTheCircle) {
  // Worked by hand: sin and cos of 5 pi/6 + k pi/2 cycle through
  // (1/2, -sqrt(3)/2), (-sqrt(3)/2, -1/2), (-1/2, sqrt(3)/2), (sqrt(3)/2, 1/2).
  const Real h = std::sqrt(3.0L) / 2;
  const Real Esperado[4][2] = {{0.5L, -h}, {-h, -0.5L}, {-0.5L, h}, {h, 0.5L}};
  for (int k = 0; k < 8; ++k) {
    const Real x = 5 * Pi / 6 + k * (Pi / 2) - 40 * Pi;
    EXPECT_NEAR(Seno(x), Esperado[k % 4][0], 1e-16L) << k;
    EXPECT_NEAR(Coseno(x), Esperado[k % 4][1], 1e-16L) << k;
  }
}

TEST(Trigonometria, NotANumberAndInfinitiesGiveNotANumber) {
  const Real Inf = std::numeric_limits<Real>::infinity();
  for (const Real x : {std::numeric_limits<Real>::quiet_NaN(), Inf, -Inf}) {
    EXPECT_TRUE(std::isnan(Seno(x)));
    EXPECT_TRUE(std::isnan(Coseno(x)));
    Real s = 0, c = 0;
    SenoCoseno(x, s, c);
    EXPECT_TRUE(std::isnan(s));
    EXPECT_TRUE(std::isnan(c));
  }
}

TEST(Trigonometria, ArcTangentWithinTwoUlpsOfTheLibrary) {
  // Axes, diagonals and both sides of every octant boundary, in the four
  // quadrants; ratios at the table's nodes i/32, halfway between two (where
  // the node is a tie) and just off; tiny and huge ratios.
  std::vector<Real> Valores{0, 1, 1e-12L, 1e-30L, 3, 7.5L, 1e12L};
  for (int i = 1; i < 64; ++i) Valores.insert(Valores.end(), {i / 64.0L, i / 64.0L + 1e-9L});
  for (const Real a : Valores)
    for (const Real b : {1.0L, 0.3L, 16.0L, 1e-20L})
      for (const Real sy : {1.0L, -1.0L})
        for (const Real sx : {1.0L, -1.0L}) {
          const Real Y = sy * a * b, X = sx * b;
          SCOPED_TRACE(::testing::Message()
                       << static_cast<double>(Y) << ", " << static_cast<double>(X));
          EXPECT_LE(Ulps(ArcoTangente2(Y, X), std::atan2(Y, X)), 2);
          EXPECT_LE(Ulps(ArcoTangente2(X, Y), std::atan2(X, Y)), 2);
        }
}

TEST(Trigonometria, ArcTangentKeepsTheLibrarysZerosAndLimits) {
  const Real Inf = std::numeric_limits<Real>::infinity();
  const Real Casos[][2] = {{0.0L, 1}, {-0.0L, 1}, {0.0L, -1}, {-0.0L, -1}, {0.0L, 0.0L},
                           {-0.0L, -0.0L}, {1, Inf}, {Inf, 1}, {Inf, -Inf}, {-Inf, Inf}};
  for (const auto& C : Casos) {
    const Real a = ArcoTangente2(C[0], C[1]), b = std::atan2(C[0], C[1]);
    EXPECT_EQ(a, b) << static_cast<double>(C[0]) << ", " << static_cast<double>(C[1]);
    EXPECT_EQ(std::signbit(a), std::signbit(b));
  }
  EXPECT_TRUE(std::isnan(ArcoTangente2(std::numeric_limits<Real>::quiet_NaN(), 1)));
}

// A NaN on either side, whatever the other, is NaN as the library gives it:
// it never picks an entry of the table.
TEST(Trigonometria, ArcTangentOfANaNIsNaN) {
  const Real NaN = std::numeric_limits<Real>::quiet_NaN();
  const Real Inf = std::numeric_limits<Real>::infinity();
  for (const Real Otro : {Real(0), -0.0L, Real(1), Real(-2), 0.5L, 1e300L, -1e-300L, Inf, NaN}) {
    SCOPED_TRACE(static_cast<double>(Otro));
    EXPECT_TRUE(std::isnan(ArcoTangente2(Otro, NaN)));
    EXPECT_TRUE(std::isnan(ArcoTangente2(NaN, Otro)));
  }
}
