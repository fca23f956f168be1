// The nice step of graduated axes: step, index, ties and refused scales.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UnEjeGraduado.h"

namespace {

struct CasoPaso {
  int MinPixeles;
  bool Redondeo;
  Real Valor;
  Real PixelesPorUnidad;
  Real Paso;
  int Indice;
};

// Steps worked by hand: d = MinPixeles / ppu, the smallest of 1, 2, 3, 5 × 10^n not below d.
const CasoPaso CasosPaso[] = {
    {8, false, 0.37L, 50, 0.2L, 2},   // d 0.16: 0.2; 1.85 rounds to 2
    {8, false, 0.37L, 20, 0.5L, 1},   // d 0.4: 0.5; 0.74 rounds to 1
    {8, false, 0.37L, 3, 3, 0},       // d 2.667: 3; 0.123 rounds to 0
    {8, true, 0.41L, 50, 0.2L, 3},    // 2.05 goes up to 3
    {8, true, -0.37L, 50, 0.2L, -1},  // -1.85 goes up to -1
    {8, false, 2.5L, 8, 1, 2},        // d exactly 1; a tie goes to the even 2
    {8, false, 3.5L, 8, 1, 4},        // and 3.5 to 4
    {8, true, 2.5L, 8, 1, 3},         // with rounding up 3
    {8, false, 0.0L, 80, 0.1L, 0},    // d exactly a power of ten is its own step
    {5, false, 0.0L, 0.5L, 10, 0},
    {100, false, 250, 1, 100, 2},    // d exactly 100; 2.5 goes to the even 2
    {30, false, 100, 12, 3, 33},      // d 2.5: 3 beats 5; 33.3 rounds to 33
    {12, false, -7, 1, 20, 0},        // d 12: 20 beats 30 and 50; -0.35 rounds to 0
};

class PasoEjeTabla : public ::testing::TestWithParam<CasoPaso> {};

TEST_P(PasoEjeTabla, GivesTheNiceStepAndIndex) {
  const CasoPaso& Caso = GetParam();
  int Indice = -99;
  Real Paso = -1;
  ASSERT_TRUE(CalcularPasoEje(Caso.MinPixeles, Caso.Redondeo, Indice, Caso.Valor, Caso.PixelesPorUnidad, Paso));
  EXPECT_NEAR(static_cast<double>(Paso), static_cast<double>(Caso.Paso), 1e-12);
  EXPECT_EQ(Indice, Caso.Indice);
}

INSTANTIATE_TEST_SUITE_P(Casos, PasoEjeTabla, ::testing::ValuesIn(CasosPaso));

TEST(PasoEje, RefusesScalesThatGiveNoTicks) {
  const Real Infinito = std::numeric_limits<Real>::infinity();
  for (const Real Escala : {0.0L, -5.0L, std::numeric_limits<Real>::quiet_NaN(), Infinito, -Infinito}) {
    int Indice = 7;
    Real Paso = 7;
    EXPECT_FALSE(CalcularPasoEje(8, false, Indice, 0.37L, Escala, Paso)) << static_cast<double>(Escala);
    EXPECT_EQ(Paso, 0);
    EXPECT_EQ(Indice, 0);
  }
}

TEST(PasoEje, HugeQuotientsStayInTheIntegerRange) {
  int Indice = 0;
  Real Paso = 0;
  ASSERT_TRUE(CalcularPasoEje(8, true, Indice, 1e30L, 50, Paso));
  EXPECT_EQ(Indice, std::numeric_limits<int>::max());
  ASSERT_TRUE(CalcularPasoEje(8, false, Indice, -1e30L, 50, Paso));
  EXPECT_EQ(Indice, std::numeric_limits<int>::min());
}

}  // namespace
