// The data file: value conventions, the sticky read flag, the section cache
// and saving through the INI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Parser10.h"
#include "UnErrores.h"
#include "UnTFicheroDatos.h"

namespace fs = std::filesystem;

namespace {

std::string LeerBytes(const fs::path& Ruta) {
  std::ifstream f(Ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void EscribirBytes(const fs::path& Ruta, const std::string& Bytes) {
  std::ofstream f(Ruta, std::ios::binary);
  f << Bytes;
}

// A data file over given bytes, in a private folder removed afterwards.
class FicheroDatosPrueba : public ::testing::Test {
protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "kinetra-datos-XXXXXX").string();
    carpeta = ::mkdtemp(plantilla.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
  fs::path Ruta() const { return carpeta / "datos.Mec"; }
  TFicheroDatos Abrir(const std::string& Bytes) {
    EscribirBytes(Ruta(), Bytes);
    return TFicheroDatos(Ruta().string());
  }
  fs::path carpeta;
};

}  // namespace

TEST_F(FicheroDatosPrueba, WritersFollowTheFileConventions) {
  TFicheroDatos d(Ruta().string());  // absent file: empty
  EXPECT_TRUE(d.LecturaCorrecta());
  d.SeleccionarSeccion("S");
  d.EscribirTexto("Vacio", "");
  d.EscribirTexto("Texto", "a,b");
  d.EscribirReal("Real", 0.1L);
  d.EscribirReal("Cero", -0.0L);
  d.EscribirVector("Vector", Vector(1, -2.5L));
  d.EscribirBooleano("Si", true);
  d.EscribirBooleano("No", false);
  d.EscribirEntero("Entero", -12);
  ASSERT_TRUE(d.FicheroIni().Guardar().Correcto);
  EXPECT_EQ(LeerBytes(Ruta()),
            "[S]\r\nVacio= \r\nTexto=a,b\r\nReal=0.1\r\nCero=0\r\nVector=1 -2.5\r\n"
            "Si=Si\r\nNo=No\r\nEntero=-12\r\n\r\n");

  TFicheroDatos l(Ruta().string());
  l.SeleccionarSeccion("S");
  EXPECT_EQ(l.LeerTexto("Vacio"), "");
  EXPECT_EQ(l.LeerTextoPorDefecto("Vacio", "def"), "def");  // the written blank is empty
  EXPECT_EQ(l.LeerReal("Real"), 0.1L);  // "0.1" reads as the long double nearest to 0.1
  EXPECT_TRUE(l.LeerBooleano("Si"));
  EXPECT_FALSE(l.LeerBooleano("No"));
  EXPECT_EQ(l.LeerEntero("Entero"), -12);
  EXPECT_TRUE(l.LecturaCorrecta());
}

TEST_F(FicheroDatosPrueba, NonFiniteRealsAreRefusedAndTheOldValueStays) {
  const std::string original = "[S]\r\nK=1\r\n\r\n";
  TFicheroDatos d = Abrir(original);
  d.SeleccionarSeccion("S");
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real inf = std::numeric_limits<Real>::infinity();
  try {
    d.EscribirReal("K", nan);
    FAIL() << "NaN was written";
  } catch (const EErrorConversion& e) {
    EXPECT_NE(std::string(e.what()).find("'K'"), std::string::npos) << e.what();
  }
  EXPECT_THROW(d.EscribirReal("K", -inf), EErrorConversion);
  EXPECT_THROW(d.EscribirVector("K", Vector(1, inf)), EErrorConversion);
  EXPECT_THROW(d.EscribirVector("Nueva", Vector(nan, 1)), EErrorConversion);
  EXPECT_FALSE(d.ExisteValor("S", "Nueva"));
  ASSERT_TRUE(d.FicheroIni().Guardar().Correcto);
  EXPECT_EQ(LeerBytes(Ruta()), original);
}

TEST_F(FicheroDatosPrueba, Readers) {
  TFicheroDatos d = Abrir(
      "[S]\r\n"
      "Coma=1,5\r\n"
      "Texto=a,b\r\n"
      "Tabs=\t x\ty \t\r\n"
      "Basura=12abc\r\n"
      "Letras=abc\r\n"
      "V1=3 4\r\n"
      "V2=3,5 4\r\n"
      "V3=3 4 junk\r\n"
      "V4=3;-4e1\r\n"
      "V5=-1.5\r\n"
      "V6=3 x\r\n"
      "Si=Si\r\n"
      "si=si\r\n"  // a second key of the same name: the first wins
      "Minus=si\r\n");
  d.SeleccionarSeccion("S");

  EXPECT_EQ(d.LeerReal("Coma"), 1.5L);       // "," read as "."
  EXPECT_EQ(d.LeerTexto("Texto"), "a,b");    // texts keep their commas
  EXPECT_EQ(d.LeerValor("Texto"), "a,b");
  EXPECT_EQ(d.LeerTexto("Tabs"), "x y");     // tabs become blanks, then trimmed
  EXPECT_EQ(d.LeerTextoPorDefecto("Texto", "d"), "a,b");

  // Defaulted readers: the default for a value that is not wholly of the kind.
  EXPECT_EQ(d.LeerEnteroPorDefecto("Basura", 7), 7);
  EXPECT_EQ(d.LeerEnteroPorDefecto("Letras", 7), 7);
  EXPECT_EQ(d.LeerEnteroPorDefecto("Coma", 7), 7);  // 1.5 is no integer
  EXPECT_EQ(d.LeerEnteroPorDefecto("Ausente", 7), 7);
  EXPECT_EQ(d.LeerRealPorDefecto("Coma", 9), 1.5L);
  EXPECT_EQ(d.LeerRealPorDefecto("Basura", 9), 9);
  EXPECT_EQ(d.LeerRealPorDefecto("Letras", 9), 9);
  EXPECT_TRUE(d.LeerBooleanoPorDefecto("Ausente", true));
  EXPECT_FALSE(d.LeerBooleanoPorDefecto("Minus", true));  // only exactly "Si" is True
  EXPECT_TRUE(d.LeerBooleanoPorDefecto("Si", false));
  EXPECT_TRUE(d.LeerBooleano("SI"));  // keys match ignoring case; the first "si" line
  EXPECT_FALSE(d.LeerBooleano("Minus"));

  struct CasoVector { const char* clave; TVector esperado; };
  const CasoVector vectores[] = {
      {"V1", {3, 4}}, {"V2", {3.5L, 4}}, {"V3", {3, 4}},
      {"V4", {3, -40}},  // any one separator character; -4e1 = -40
      {"Ausente", {0, 0}},
  };
  for (const auto& c : vectores) {
    const TVector v = d.LeerVector(c.clave);
    EXPECT_EQ(v.X, c.esperado.X) << c.clave;
    EXPECT_EQ(v.Y, c.esperado.Y) << c.clave;
  }
  const TVector defecto = Vector(7, 8);
  for (const char* clave : {"Ausente", "V5", "V6", "Letras"}) {
    const TVector v = d.LeerVectorPorDefecto(clave, defecto);
    EXPECT_EQ(v.X, 7) << clave;
    EXPECT_EQ(v.Y, 8) << clave;
  }
  EXPECT_EQ(d.LeerVectorPorDefecto("V2", defecto).X, 3.5L);

  EXPECT_TRUE(d.LecturaCorrecta());  // nothing above touches the flag
}

TEST_F(FicheroDatosPrueba, PlainReadersClearTheFlagOrRaise) {
  TFicheroDatos d = Abrir("[S]\r\nBasura=12abc\r\nRealBasura=2.5 m\r\nLetras=abc\r\n"
                          "Uno=3\r\nDosPartes=3 x\r\nComaEntero=1,5\r\n");
  d.SeleccionarSeccion("S");
  EXPECT_EQ(d.LeerReal("Ausente"), 0);
  EXPECT_EQ(d.LeerEntero("Ausente"), 0);
  EXPECT_TRUE(d.LecturaCorrecta());

  EXPECT_EQ(d.LeerEntero("Basura"), 12);
  EXPECT_FALSE(d.LecturaCorrecta());

  TFicheroDatos r = Abrir("[S]\r\nRealBasura=2.5 m\r\nComaEntero=1,5\r\n");
  r.SeleccionarSeccion("S");
  EXPECT_EQ(r.LeerReal("RealBasura"), 2.5L);
  EXPECT_FALSE(r.LecturaCorrecta());
  TFicheroDatos e = Abrir("[S]\r\nComaEntero=1,5\r\n");
  e.SeleccionarSeccion("S");
  EXPECT_EQ(e.LeerEntero("ComaEntero"), 1);  // "1.5": 1, then characters follow
  EXPECT_FALSE(e.LecturaCorrecta());

  // No leading number: the conversion error reaches the caller.
  EXPECT_THROW(d.LeerEntero("Letras"), EErrorConversion);
  EXPECT_THROW(d.LeerReal("Letras"), EErrorConversion);
  EXPECT_THROW(d.LeerVector("Letras"), EErrorConversion);
  EXPECT_THROW(d.LeerVector("Uno"), EErrorConversion);  // the second number is missing
  EXPECT_THROW(d.LeerVector("DosPartes"), EErrorConversion);
}

TEST(TextoAVector, ReportsThroughItsFlag) {
  struct Caso { const char* texto; bool error; TVector v; };
  const Caso casos[] = {
      {"", false, {0, 0}},
      {"1.5 -2", false, {1.5L, -2}},
      {"  1 2", false, {1, 2}},      // leading blanks before X
      {"1x   2 3", false, {1, 2}},   // one separator, the rest trimmed, text after Y ignored
      {"1", true, {0, 0}},
      {"1 ", true, {0, 0}},
      {"a 1", true, {0, 0}},
      {"1 a", true, {0, 0}},
  };
  for (const auto& c : casos) {
    bool error = !c.error;
    TVector v = Vector(9, 9);
    TFicheroDatos::TextoAVector(c.texto, error, v);
    EXPECT_EQ(error, c.error) << "'" << c.texto << "'";
    EXPECT_EQ(v.X, c.v.X) << "'" << c.texto << "'";
    EXPECT_EQ(v.Y, c.v.Y) << "'" << c.texto << "'";
  }
}

TEST_F(FicheroDatosPrueba, FlagIsStickyAndSectionTestsClearIt) {
  const std::string original = "[S]\r\nK=1\r\n\r\n[T]\r\nX=0\r\n\r\n";
  TFicheroDatos d = Abrir(original);
  EXPECT_TRUE(d.ExisteSeccion("s"));
  EXPECT_TRUE(d.LecturaCorrecta());
  EXPECT_TRUE(d.ExisteValor("S", "k"));
  EXPECT_FALSE(d.ExisteValor("S", "Nada"));  // the flag is untouched by ExisteValor
  EXPECT_TRUE(d.LecturaCorrecta());

  d.BorrarSeccion("Ausente");
  EXPECT_FALSE(d.LecturaCorrecta());
  ASSERT_TRUE(d.FicheroIni().Guardar().Correcto);
  EXPECT_EQ(LeerBytes(Ruta()), original);

  EXPECT_TRUE(d.ExisteSeccion("T"));  // a success never sets it again
  EXPECT_FALSE(d.LecturaCorrecta());

  TFicheroDatos otro = Abrir(original);
  otro.AnularLecturaCorrecta();
  EXPECT_FALSE(otro.LecturaCorrecta());
  otro.BorrarSeccion("S");
  EXPECT_EQ(otro.LeerSecciones(), std::vector<std::string>{"T"});
}

TEST_F(FicheroDatosPrueba, WritesDoNotRefreshTheCacheOfTheSelectedSection) {
  TFicheroDatos d = Abrir("[S]\r\nK=1\r\n");
  d.SeleccionarSeccion("S");
  EXPECT_EQ(d.SeccionActual(), "S");
  d.EscribirEntero("K", 2);
  d.EscribirTexto("Nueva", "n");
  EXPECT_EQ(d.LeerEntero("K"), 1);  // the value cached at selection
  EXPECT_EQ(d.LeerTexto("Nueva"), "");
  EXPECT_TRUE(d.ExisteValor("S", "Nueva"));  // the INI has it
  d.SeleccionarSeccion("S");
  EXPECT_EQ(d.LeerEntero("K"), 2);
  EXPECT_EQ(d.LeerTexto("Nueva"), "n");
}

TEST_F(FicheroDatosPrueba, RepeatedSectionNamesAreReachedInFileOrder) {
  const std::string original = "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[A]\r\nK=3\r\n\r\n";
  TFicheroDatos d = Abrir(original);
  EXPECT_EQ(d.LeerSecciones(), (std::vector<std::string>{"A", "B", "A"}));
  d.SeleccionarSeccion("A");
  EXPECT_EQ(d.LeerEntero("K"), 1);
  d.SeleccionarSeccion("A", 1);
  EXPECT_EQ(d.LeerEntero("K"), 3);
  d.SeleccionarSeccionIndice(1);
  EXPECT_EQ(d.SeccionActual(), "B");
  EXPECT_EQ(d.LeerEntero("K"), 2);
  d.SeleccionarSeccionIndice(2);
  EXPECT_EQ(d.LeerEntero("K"), 3);
  ASSERT_TRUE(d.FicheroIni().Guardar().Correcto);
  EXPECT_EQ(LeerBytes(Ruta()), original);

  // Writes go to the selected one of the repeated sections.
  d.EscribirEntero("K", 4);
  EXPECT_EQ(d.FicheroIni().ATexto(), "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[A]\r\nK=4\r\n\r\n");
  // A selection that does not exist reads nothing and writes into a new section.
  d.SeleccionarSeccion("C", 0);
  EXPECT_EQ(d.LeerValor("K"), "");
  d.EscribirTexto("K", "c");
  EXPECT_EQ(d.LeerSecciones(), (std::vector<std::string>{"A", "B", "A", "C"}));
  EXPECT_TRUE(d.LecturaCorrecta());
}

TEST_F(FicheroDatosPrueba, UnreadableFileClearsTheFlag) {
  fs::create_directory(Ruta());  // a folder where the file should be
  TFicheroDatos d(Ruta().string());
  EXPECT_FALSE(d.LecturaCorrecta());
  EXPECT_TRUE(d.LeerSecciones().empty());
  // And it cannot be saved over: the failure is reported, the folder stays.
  d.SeleccionarSeccion("S");
  d.EscribirEntero("K", 1);
  EXPECT_FALSE(d.FicheroIni().Guardar().Correcto);
  EXPECT_TRUE(fs::is_directory(Ruta()));
}

TEST_F(FicheroDatosPrueba, ExpressionReaders) {
  TFicheroDatos d = Abrir(
      "[S]\r\n"
      "Tres=1+1  2*3 PI\r\n"
      "Dos=1 SQRT(16)+10\r\n"
      "Tab=2^3\t1,5\r\n"       // a tab is a blank; "," reads as "."
      "Corta=1 2\r\n"
      "CeroCorta=1/0 2\r\n"
      "Una=7\r\n"
      "Mala=1+ 2\r\n"
      "Max=MAX(1,2) 3\r\n");   // the comma becomes a point: MAX(1.2) is no call
  d.SeleccionarSeccion("S");

  const TTresReales t = d.LeerTresExpresiones("Tres");
  EXPECT_EQ(t.A, 2);
  EXPECT_EQ(t.B, 6);
  // Parser values are doubles: PI is the double nearest to pi.
  EXPECT_EQ(t.C, static_cast<Real>(3.141592653589793));
  const TVector v = d.LeerVectorExpresiones("Dos");
  EXPECT_EQ(v.X, 1);
  EXPECT_EQ(v.Y, 14);  // sqrt(16) + 10
  const TVector tab = d.LeerVectorExpresiones("Tab");
  EXPECT_EQ(tab.X, 8);
  EXPECT_EQ(tab.Y, 1.5L);

  const TTresReales cero = d.LeerTresExpresiones("Ausente");
  EXPECT_EQ(cero.A, 0);
  EXPECT_EQ(cero.B, 0);
  EXPECT_EQ(cero.C, 0);
  EXPECT_EQ(d.LeerVectorExpresiones("Ausente").Y, 0);

  // Too few parts: the syntax error, before anything is evaluated.
  EXPECT_THROW(d.LeerTresExpresiones("Corta"), ESyntaxError);
  EXPECT_THROW(d.LeerTresExpresiones("Una"), ESyntaxError);
  EXPECT_THROW(d.LeerTresExpresiones("CeroCorta"), ESyntaxError);  // 1/0 never evaluated
  EXPECT_THROW(d.LeerVectorExpresiones("CeroCorta"), EErrorMatematico);  // two parts: it is
  EXPECT_THROW(d.LeerVectorExpresiones("Una"), ESyntaxError);
  EXPECT_THROW(d.LeerVectorExpresiones("Mala"), EMathParserError);
  EXPECT_THROW(d.LeerVectorExpresiones("Max"), EMathParserError);
  EXPECT_TRUE(d.LecturaCorrecta());
}

// A value holds as many blank-separated fields as its reader takes: fewer or
// more is the syntax error of a bad line, never a value read from part of it.
TEST_F(FicheroDatosPrueba, ExpressionReadersTakeExactlyTheirFields) {
  struct TCaso {
    const char* Valor;
    bool Tres;          // LeerTresExpresiones, else LeerVectorExpresiones
    bool Bueno;
    Real A, B, C;       // the values when good (C unused for two)
  };
  const TCaso casos[] = {
      {"0 1", true, false, 0, 0, 0},
      {"0 1 2", true, true, 0, 1, 2},
      {"0 1 2 3", true, false, 0, 0, 0},
      {"0  1\t 2  ", true, true, 0, 1, 2},  // runs of blanks and tabs are one separator
      {"4 5 6*2 7", true, false, 0, 0, 0},
      {"1", false, false, 0, 0, 0},
      {"1 2", false, true, 1, 2, 0},
      {"1 2 3", false, false, 0, 0, 0},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Valor);
    TFicheroDatos d = Abrir(std::string("[S]\r\nK=") + c.Valor + "\r\n");
    d.SeleccionarSeccion("S");
    if (!c.Bueno) {
      if (c.Tres)
        EXPECT_THROW(d.LeerTresExpresiones("K"), ESyntaxError);
      else
        EXPECT_THROW(d.LeerVectorExpresiones("K"), ESyntaxError);
    } else if (c.Tres) {
      const TTresReales t = d.LeerTresExpresiones("K");
      EXPECT_EQ(t.A, c.A);
      EXPECT_EQ(t.B, c.B);
      EXPECT_EQ(t.C, c.C);
    } else {
      const TVector v = d.LeerVectorExpresiones("K");
      EXPECT_EQ(v.X, c.A);
      EXPECT_EQ(v.Y, c.B);
    }
  }
}
