// Number and vector text, readers, the key filter, and the same results under
// a Spanish locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>

#include "UnAuxiliar.h"
#include "UnErrores.h"

TEST(Lectores, LeerEnteroInicial) {
  int pos = -1;
  EXPECT_EQ(LeerEnteroInicial("-12x", pos), -12);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(LeerEnteroInicial("007", pos), 7);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(LeerEnteroInicial("+3 ", pos), 3);
  EXPECT_EQ(pos, 3);
  EXPECT_THROW(LeerEnteroInicial("abc", pos), EErrorConversion);
  EXPECT_THROW(LeerEnteroInicial("-", pos), EErrorConversion);
  EXPECT_THROW(LeerEnteroInicial("99999999999", pos), EErrorConversion);  // beyond 32 bits
}

TEST(Lectores, LeerRealInicial) {
  int pos = -1;
  EXPECT_EQ(LeerRealInicial("  1.5e-3 m", pos), 1.5e-3L);
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(LeerRealInicial("2.", pos), 2.0L);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(LeerRealInicial("1e", pos), 1.0L);  // exponent letter without digits
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(LeerRealInicial(".5", pos), 0.5L);
  EXPECT_EQ(pos, 0);
  for (const char* malo : {"abc", "INF", "NAN", "-", ".", " "})
    EXPECT_THROW(LeerRealInicial(malo, pos), EErrorConversion) << malo;
  int p2;
  EXPECT_EQ(LeerRealInicial("0x1F", p2), 0.0L);  // hex is not a number: "0" then "x1F"
  EXPECT_EQ(p2, 2);
}

TEST(Lectores, StrictDecimalSyntax) {
  Real v = 0;
  EXPECT_TRUE(TextoAReal("-1.25E+2", v));
  EXPECT_EQ(v, -125.0L);
  for (const char* malo : {"", "INF", "nan", "infinity", "0x10", "1e", "1.2.3", "1 "})
    EXPECT_FALSE(TextoAReal(malo, v)) << malo;
  EXPECT_EQ(LongitudNumeroDecimal("x12.5e3y", 1), 6u);
  EXPECT_EQ(LongitudNumeroDecimal("E5", 0), 0u);
}

TEST(RealATexto, Patterns) {
  struct Caso { int dec; Real valor; const char* texto; };
  const Caso casos[] = {
      {MaxInt, 0.1L, "0.1"}, {MaxInt, 0, "0"}, {MaxInt, 1e20L, "1E20"},
      {MaxInt, 1.5e-7L, "1.5E-7"}, {MaxInt, -2.5L, "-2.5"}, {MaxInt, 1e-5L, "0.00001"},
      {MaxInt, 123456789012345.0L, "123456789012345"}, {MaxInt, 1e15L, "1E15"},
      {MaxInt, 1.0L / 3, "0.333333333333333"}, {MaxInt, -1e-20L, "-1E-20"},
      {-3, 2, "2.000"}, {-2, -0.001L, "0.00"}, {2, 2.5L, "2.5"}, {2, 1.236L, "1.24"},
      {0, 2.4L, "2"}, {0, 2.5L, "3"}, {0, -2.5L, "-3"}, {2, 0.125L, "0.13"},
      {1, -0.04L, "0"}, {3, 10, "10"},
  };
  for (const auto& c : casos) EXPECT_EQ(RealATexto(c.dec, c.valor), c.texto) << c.texto;
  EXPECT_EQ(RealATexto(2, std::numeric_limits<Real>::quiet_NaN()), "NAN");
  EXPECT_EQ(RealATexto(MaxInt, -std::numeric_limits<Real>::infinity()), "-INF");
}

// Exactly D decimals up to 99: the 18 significant digits of a long double,
// then zeros. The expected digits come from the exact binary values: 1/3L is
// 0.33333333333333333334..., 0.1L is 0.10000000000000000000135...,
// 123.456L is 123.45600000000000000255... At most D decimals keeps its
// landed digits.
TEST(RealATexto, ExactDecimalsPastTheEighteenthDigit) {
  const std::string tercio30 = "0." + std::string(18, '3') + std::string(12, '0');
  const std::string uno99 = "1." + std::string(99, '0');
  const std::string decima20 = "0.1" + std::string(19, '0');
  const std::string cienmil18 = "123.456" + std::string(15, '0');
  const std::string menos25 = "-2.5" + std::string(24, '0');
  const std::string diminuto40 = "0." + std::string(19, '0') + "1" + std::string(20, '0');
  const std::string cero30 = "0." + std::string(30, '0');
  struct Caso { int dec; Real valor; std::string texto; };
  const Caso casos[] = {
      {-30, 1.0L / 3, tercio30},   {-99, 1, uno99},       {-20, 0.1L, decima20},
      {-18, 123.456L, cienmil18},  {-25, -2.5L, menos25},  {-40, 1e-20L, diminuto40},
      {-30, -1e-40L, cero30},      // rounds to zero: no sign
      {-17, 1.0L / 3, "0." + std::string(17, '3')},  // 17 digits: rounded as before
      // Pi as a long double is 3.14159265358979323851...: 18 significant digits
      // round to ...324, then a zero; at most 18 decimals keeps the 19th digit.
      {-18, Pi, "3.141592653589793240"}, {18, Pi, "3.141592653589793239"},
      // Cases that keep the general form.
      {-100, 0.5L, "0.5"}, {20, 1.0L / 3, "0.333333333333333"}, {-5, 2e18L, "2E18"},
  };
  for (const auto& c : casos) EXPECT_EQ(RealATexto(c.dec, c.valor), c.texto) << c.dec;
}

TEST(Texto, OtherRoutines) {
  EXPECT_EQ(VectorATexto(Vector(0, 2), 2, 1, true, "P: "), "P: 2 / 90°");
  EXPECT_EQ(VectorATexto(Vector(1.5L, -2), 2, -1, false, ""), "1.5 , -2.0");
  EXPECT_EQ(NombreFicheroSinExtension("C:\\a\\Biela.Mec"), "Biela");
  EXPECT_EQ(NombreFicheroSinExtension("C:\\a\\Biela"), "Biela");
  EXPECT_EQ(NombreFicheroSinExtension("/home/u/Leva.Mec"), "Leva");
  EXPECT_EQ(NombreFicheroSinExtension("/home/u/v1.2"), "v1.2");
  EXPECT_EQ(EnteroATextoConCeros(-5, 3), "0-5");
  EXPECT_EQ(EnteroATextoConCeros(7, 3), "007");
  EXPECT_EQ(EnteroATextoConCeros(1234, 3), "1234");
}

TEST(FiltroTecla, NumericEditFields) {
  struct Caso {
    char tecla; const char* texto; int cursor; const char* escape; bool positivos, enteros;
    bool pasa, enter; const char* nuevo;
  };
  const Caso casos[] = {
      {'-', "1", 1, "", false, false, false, false, nullptr},   // minus after the first char
      {'-', "1", 0, "", false, false, true, false, nullptr},    // minus at the start
      {'-', "-1", 0, "", false, false, false, false, nullptr},  // second minus
      {'-', "", 0, "", true, false, false, false, nullptr},     // positives only
      {'.', "1.2", 3, "", false, false, false, false, nullptr}, // second separator
      {'.', "12", 2, "", false, true, false, false, nullptr},   // integers only
      // The decimal comma is the point's key, under the point's rules.
      {',', "1", 1, "", false, false, true, false, nullptr},
      {',', "1.2", 3, "", false, false, false, false, nullptr}, // a second separator
      {',', "1,2", 3, "", false, false, false, false, nullptr},
      {'.', "1,2", 3, "", false, false, false, false, nullptr},
      {',', "12", 2, "", false, true, false, false, nullptr},   // integers only
      {'a', "1", 1, "", false, false, false, false, nullptr},
      {TeclaEscape, "12", 2, "", false, false, false, false, "0"},
      {TeclaEscape, "12", 2, "5", false, false, false, false, "5"},
      {TeclaEnter, "12", 2, "", false, false, true, true, nullptr},   // reported, goes on
      {'7', "12", 1, "", false, false, true, false, nullptr},
      {TeclaRetroceso, "12", 2, "", false, false, true, false, nullptr},
  };
  for (const auto& c : casos) {
    const auto r = FiltrarTeclaNumerica(c.tecla, c.texto, c.cursor, c.escape, c.positivos, c.enteros);
    EXPECT_EQ(r.Pasa, c.pasa) << int(c.tecla) << " " << c.texto;
    EXPECT_EQ(r.Enter, c.enter) << int(c.tecla);
    EXPECT_EQ(r.CambiarTexto, c.nuevo != nullptr) << int(c.tecla);
    if (c.nuevo) {
      EXPECT_EQ(r.NuevoTexto, c.nuevo);
    }
  }
}

// Switches the C and C++ global locales to Spanish for one test.
class LocaleEspanol : public ::testing::Test {
protected:
  void SetUp() override {
    try {
      anterior = std::locale::global(std::locale("es_ES.UTF-8"));
    } catch (const std::runtime_error&) {
      GTEST_FAIL() << "the es_ES.UTF-8 locale is missing (test.sh generates it)";
    }
    std::setlocale(LC_ALL, "es_ES.UTF-8");
  }
  void TearDown() override {
    std::locale::global(anterior);
    std::setlocale(LC_ALL, "C");
  }
  std::locale anterior;
};

TEST_F(LocaleEspanol, NumberTextIgnoresTheLocale) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", 1.5);
  ASSERT_STREQ(buf, "1,5") << "the Spanish locale is not in force";
  EXPECT_EQ(RealATexto(MaxInt, 1.5L), "1.5");
  EXPECT_EQ(RealATexto(-2, 0.5L), "0.50");
  EXPECT_EQ(RealATexto(-25, -2.5L), "-2.5" + std::string(24, '0'));
  EXPECT_EQ(VectorATexto(Vector(1.25L, 2), 2, 2, false, ""), "1.25 , 2");
  int pos;
  EXPECT_EQ(LeerRealInicial("1.5", pos), 1.5L);
  EXPECT_EQ(pos, 0);
  EXPECT_THROW(LeerRealInicial(",5", pos), EErrorConversion);
}
