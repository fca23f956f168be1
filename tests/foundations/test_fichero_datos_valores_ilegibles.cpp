// The readers of a record whose values are judged one by one: a value that
// holds no number at all is that key's bad value, not an error of the file.
// They raise nothing, count it, and give NaN (a real) or the value the
// caller had (a whole number); an absent key and a number with a tail read
// as the plain readers read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "UnTFicheroDatos.h"

namespace fs = std::filesystem;

namespace {

class FicheroDatosIlegibles : public ::testing::Test {
protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "kinetra-ilegibles-XXXXXX").string();
    carpeta = ::mkdtemp(plantilla.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
  // A data file whose section "S" holds the line "K=" + Valor (none when
  // Valor is nullptr), selected.
  TFicheroDatos Abrir(const char* Valor) {
    const fs::path Ruta = carpeta / "datos.Mec";
    std::ofstream f(Ruta, std::ios::binary);
    f << "[S]\r\nOtra=1\r\n";
    if (Valor) f << "K=" << Valor << "\r\n";
    f.close();
    TFicheroDatos d(Ruta.string());
    d.SeleccionarSeccion("S");
    return d;
  }
  fs::path carpeta;
};

// Texts that hold no number at all: each is one unreadable value.
const char* const SinNumero[] = {"abc", "nan", "NAN", "inf", "-inf", "x1", "-", ".", "+",
                                 "e5",  "",    " ",   "\t"};

bool MismoReal(Real A, Real B) { return A == B || (std::isnan(A) && std::isnan(B)); }

}  // namespace

TEST_F(FicheroDatosIlegibles, ARealWithNoNumberIsNaNAndCounted) {
  for (const char* Texto : SinNumero) {
    SCOPED_TRACE(std::string("'") + Texto + "'");
    TFicheroDatos d = Abrir(Texto);
    EXPECT_TRUE(std::isnan(d.LeerRealONaN("K")));
    EXPECT_EQ(d.ValoresIlegibles(), 1);
    EXPECT_TRUE(d.LecturaCorrecta());
  }
  // Past the range of the extended real: no number it can hold either.
  TFicheroDatos Grande = Abrir("1e99999");
  EXPECT_TRUE(std::isnan(Grande.LeerRealONaN("K")));
  EXPECT_EQ(Grande.ValoresIlegibles(), 1);
}

// What LeerReal reads, these read alike and count nothing.
TEST_F(FicheroDatosIlegibles, ARealWithANumberReadsAsLeerReal) {
  const struct {
    const char* Texto;  // nullptr: no such key
    Real Valor;
    bool Correcta;
  } Casos[] = {
      {nullptr, 0, true},   {"2.5", 2.5L, true},    {"-3", -3, true},     {"1,5", 1.5L, true},
      {" 4 ", 4, true},     {"1e400", 1e400L, true}, {"7abc", 7, false}, {"2.5 m", 2.5L, false},
      {"1e", 1, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto ? C.Texto : "(absent)");
    TFicheroDatos d = Abrir(C.Texto);
    EXPECT_EQ(d.LeerRealONaN("K"), C.Valor);
    EXPECT_EQ(d.ValoresIlegibles(), 0);
    EXPECT_EQ(d.LecturaCorrecta(), C.Correcta);
  }
}

// Each part of a vector on its own: a part with no number is NaN. When X
// is none, its text runs to the first blank and Y is read after it.
TEST_F(FicheroDatosIlegibles, AVectorPartWithNoNumberIsNaN) {
  const Real N = std::numeric_limits<Real>::quiet_NaN();
  const struct {
    const char* Texto;
    Real X, Y;
    int Ilegibles;
  } Casos[] = {
      {nullptr, 0, 0, 0},   {"3 4", 3, 4, 0},       {"3,5 4", 3.5L, 4, 0}, {"3 4 junk", 3, 4, 0},
      {"abc 4", N, 4, 1},   {"3 abc", 3, N, 1},     {"nan inf", N, N, 2},  {"x1 -2.5", N, -2.5L, 1},
      {"3", 3, N, 1},       {"3 ", 3, N, 1},        {"abc", N, N, 2},      {"", N, N, 2},
      {" ", N, N, 2},       {"- .", N, N, 2},       {"1e400 2", 1e400L, 2, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto ? std::string("'") + C.Texto + "'" : std::string("(absent)"));
    TFicheroDatos d = Abrir(C.Texto);
    const TVector v = d.LeerVectorONaN("K");
    EXPECT_TRUE(MismoReal(v.X, C.X)) << static_cast<double>(v.X);
    EXPECT_TRUE(MismoReal(v.Y, C.Y)) << static_cast<double>(v.Y);
    EXPECT_EQ(d.ValoresIlegibles(), C.Ilegibles);
    EXPECT_TRUE(d.LecturaCorrecta());
  }
}

// A whole number: the caller's value for a text with no whole number, or
// one beyond 32 bits; otherwise as LeerEntero.
TEST_F(FicheroDatosIlegibles, AWholeNumberWithNoNumberIsTheCallersValue) {
  for (const char* Texto : SinNumero) {
    SCOPED_TRACE(std::string("'") + Texto + "'");
    TFicheroDatos d = Abrir(Texto);
    EXPECT_EQ(d.LeerEnteroOPrevio("K", 26), 26);
    EXPECT_EQ(d.ValoresIlegibles(), 1);
    EXPECT_TRUE(d.LecturaCorrecta());
  }
  for (const char* Texto : {"2147483648", "-2147483649", "99999999999"}) {
    SCOPED_TRACE(Texto);
    TFicheroDatos d = Abrir(Texto);
    EXPECT_EQ(d.LeerEnteroOPrevio("K", 26), 26);
    EXPECT_EQ(d.ValoresIlegibles(), 1);
  }
  const struct {
    const char* Texto;
    int Valor;
    bool Correcta;
  } Casos[] = {
      {nullptr, 0, true},    {"5", 5, true},   {"-3", -3, true},   {" 7 ", 7, true},
      {"2147483647", 2147483647, true},        {"12abc", 12, false}, {"1,5", 1, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto ? C.Texto : "(absent)");
    TFicheroDatos d = Abrir(C.Texto);
    EXPECT_EQ(d.LeerEnteroOPrevio("K", 26), C.Valor);
    EXPECT_EQ(d.ValoresIlegibles(), 0);
    EXPECT_EQ(d.LecturaCorrecta(), C.Correcta);
  }
}

// The count runs over the whole file and is never reset.
TEST_F(FicheroDatosIlegibles, TheCountAddsUp) {
  TFicheroDatos d = Abrir("abc");
  d.LeerRealONaN("K");
  d.LeerEnteroOPrevio("K", 0);
  d.LeerRealONaN("Otra");
  d.LeerVectorONaN("K");
  EXPECT_EQ(d.ValoresIlegibles(), 4);
}
