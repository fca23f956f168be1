// The value helpers of the synthesis variables: absolute value and the Boolean
// reading of a real design variable.
#include <gtest/gtest.h>

#include <limits>

#include "UnMatematicas.h"

TEST(VariablesSintesis, RealABooleano) {
  // n = trunc(x + 0.5); (n odd) xor (x < 0).
  struct Caso {
    Real X;
    bool Esperado;
  };
  const Caso casos[] = {
      {1.0L, true},    // n 1
      {2.6L, true},    // n 3
      {2.0L, false},   // n 2
      {0.4L, false},   // n 0
      {0.0L, false},   // n 0
      {-1.0L, true},   // n 0, negative
      {-2.0L, false},  // n -1, negative
      {-0.3L, true},   // n 0, negative
      {1e30L, false},  // n even, beyond every integer type
  };
  for (const Caso& c : casos) EXPECT_EQ(RealABooleano(c.X), c.Esperado) << static_cast<double>(c.X);
}

TEST(VariablesSintesis, ValorAbsoluto) {
  EXPECT_EQ(ValorAbsoluto(-2.5L), 2.5L);
  EXPECT_EQ(ValorAbsoluto(3), 3);
  EXPECT_EQ(ValorAbsoluto(-0.0L), 0);
  EXPECT_EQ(ValorAbsoluto(-std::numeric_limits<Real>::infinity()),
            std::numeric_limits<Real>::infinity());
}
