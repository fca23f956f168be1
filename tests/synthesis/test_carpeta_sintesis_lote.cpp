// Batch result folders: their names and the summary of their objectives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CarpetaTemporal.h"
#include "MensajesGuionizados.h"
#include "ReinicioEvolucion.h"
#include "UnCarpetaSintesis.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"

namespace {

// The 1000 generations and 20 individuals set here are the "1000G-20I" part of every expected
// folder name.
class CarpetaLote : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEvolucion();
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    ConfiguracionAlgoritmoGenetico().SetNumeroGeneraciones(1000);
    ConfiguracionAlgoritmoGenetico().SetNumeroIndividuosPoblacion(20);
  }
  void TearDown() override {
    ReiniciarSintesisProblema();
    ReiniciarEvolucion();
  }
  static TSintesisProblema& P() { return SintesisProblema(); }

  // A path macro on the target "curva1.txt" (turning) and a row 2 whose
  // objective 1 is Mejor.
  static void Trayectoria(bool ConFila2 = true) {
    auto M = std::make_unique<TMacroSintesisTrayectoria>();
    M->SetFicheroTrayectoria("curva1.txt");
    P().AgregarMacro(std::move(M));
    Filas(ConFila2);
  }
  // Row 1 is numbered -1; row 2 carries objective 1 = 0.012345678901234, the value written into
  // the names, and without it the names show NAN.
  static void Filas(bool ConFila2) {
    P().Optimos.push_back(std::make_unique<TOptimo>(0, 1));
    P().Optimos.back()->Numero = -1;
    if (!ConFila2) return;
    P().Optimos.push_back(std::make_unique<TOptimo>(0, 1));
    P().Optimos.back()->SetObjetivo(1, 0.012345678901234L);
  }
  static TFuentesCarpetaLote Fuentes(std::function<bool(const std::string&)> Existe) {
    TFuentesCarpetaLote F;
    F.Existe = std::move(Existe);
    // Every draw returns the highest choice, N - 1; for the 1000 suffixes that is R999.
    F.Aleatorio = [](int N) { return N - 1; };
    return F;
  }

  TCarpetaTemporal Carpeta;
};

// The batch index is padded to five digits after L (1 becomes L00001); index 0 adds no L part, and
// a function macro leaves the target and the part in brackets after "20I-" empty.
TEST_F(CarpetaLote, NamesOfResultFolders) {
  const auto Nunca = Fuentes([](const std::string&) { return false; });
  const struct {
    const char* Nombre;
    bool Funcion;
    bool ConFila2;
    int Indice;
    const char* Esperado;
  } Casos[] = {
      {"path macro", false, true, 1, "B/curva1 [1000G-20I-Turn] 0.012345678901234 L00001/"},
      {"batch index 12345", false, true, 12345,
       "B/curva1 [1000G-20I-Turn] 0.012345678901234 L12345/"},
      {"function macro", true, true, 1, "B/ [1000G-20I-] 0.012345678901234 L00001/"},
      {"no row 2", false, false, 1, "B/curva1 [1000G-20I-Turn] NAN L00001/"},
      {"index 0, free", false, true, 0, "B/curva1 [1000G-20I-Turn] 0.012345678901234/"},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    ReiniciarSintesisProblema();
    if (c.Funcion) {
      P().AgregarMacro(std::make_unique<TMacroSintesisFuncion>());
      Filas(c.ConFila2);
    } else {
      Trayectoria(c.ConFila2);
    }
    std::string Ruta = "B/";
    ASSERT_TRUE(ConstruirCarpetaLote(P(), c.Indice, Ruta, Nunca));
    EXPECT_EQ(Ruta, c.Esperado);
  }
}

// With the base name taken, index 0 must add " R" and a number below 1000; each result is created
// so the next call has to avoid it as well.
TEST_F(CarpetaLote, IndexZeroOverAnExistingFolderDrawsASuffix) {
  Trayectoria();
  const std::string B = Carpeta.Ruta("B") + "/";
  const std::string Base = B + "curva1 [1000G-20I-Turn] 0.012345678901234";
  std::filesystem::create_directories(Base);
  for (int Vez = 0; Vez < 3; ++Vez) {
    std::string Ruta = B;
    ASSERT_TRUE(ConstruirCarpetaLote(P(), 0, Ruta));
    ASSERT_EQ(Ruta.rfind(Base + " R", 0), 0u) << Ruta;
    // The digits lie between " R" (two characters after the base) and the closing "/", hence the
    // length Ruta.size() - Base.size() - 3.
    const std::string Sufijo = Ruta.substr(Base.size() + 2, Ruta.size() - Base.size() - 3);
    ASSERT_FALSE(Sufijo.empty());
    EXPECT_EQ(Sufijo.find_first_not_of("0123456789"), std::string::npos) << Sufijo;
    EXPECT_LT(std::stoi(Sufijo), 1000);
    EXPECT_EQ(Ruta.back(), '/');
    // The next one must avoid this one too.
    std::filesystem::create_directories(Ruta);
  }
}

TEST_F(CarpetaLote, TheSuffixReplacesTheTakenOne) {
  Trayectoria();
  // The base and R999 (the first draw) are taken.
  const std::string Base = "B/curva1 [1000G-20I-Turn] 0.012345678901234";
  int Sorteos = 0;
  TFuentesCarpetaLote F;
  F.Existe = [&](const std::string& R) { return R == Base || R == Base + " R999"; };
  // The first draw returns 999, whose name is taken; the second returns 7, which is free, so
  // exactly two draws are made.
  F.Aleatorio = [&](int N) { return Sorteos++ == 0 ? N - 1 : 7; };
  std::string Ruta = "B/";
  ASSERT_TRUE(ConstruirCarpetaLote(P(), 0, Ruta, F));
  EXPECT_EQ(Ruta, Base + " R7/");
  EXPECT_EQ(Sorteos, 2);
}

TEST_F(CarpetaLote, WhenEveryNameIsTakenTheSearchEnds) {
  Trayectoria();
  int Consultas = 0;
  // The prefix increment makes every query true, so every name is taken, and Consultas counts each
  // query.
  const auto Siempre = Fuentes([&](const std::string&) { return ++Consultas > 0; });
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmError,
      "No queda ningún nombre libre para la carpeta\rB/curva1 [1000G-20I-Turn] 0.012345678901234");
  std::string Ruta = "B/";
  EXPECT_FALSE(ConstruirCarpetaLote(P(), 0, Ruta, Siempre));
  EXPECT_EQ(Ruta, "B/");
  // The base, 1000 draws, then R0 .. R999.
  EXPECT_EQ(Consultas, 2001);
}

// Five entries yield four lines: the L00001 and L00002 values in name order, then two empty lines;
// the 0.5 of the R7 folder does not appear.
TEST_F(CarpetaLote, SummaryOfTheObjectivesInNameOrder) {
  const std::string B = Carpeta.Ruta("B") + "/";
  for (const char* Sub :
       {"curva1 [1000G-20I-Turn] 0.5 R7", "curva1 [1000G-20I-Turn] 0.023456789012345 L00002",
        "sinCorchete", "curva1 [1000G-20I-Turn] 0.012345678901234 L00001"})
    std::filesystem::create_directories(B + Sub);
  EscribirBytes(B + "nota.txt", "x");
  ASSERT_TRUE(GenerarListadoLote(B));
  EXPECT_EQ(LeerBytes(B + "LoteObjetivos.txt"),
            "0.012345678901234\r\n0.023456789012345\r\n\r\n\r\n");
}

// A folder that does not exist and an empty one both return false, and neither leaves a
// LoteObjetivos.txt behind.
TEST_F(CarpetaLote, NoSummaryWithoutEntries) {
  const std::string B = Carpeta.Ruta("B") + "/";
  EXPECT_FALSE(GenerarListadoLote(B));
  std::filesystem::create_directories(B);
  EXPECT_FALSE(GenerarListadoLote(B));
  EXPECT_FALSE(std::filesystem::exists(B + "LoteObjetivos.txt"));
}

}  // namespace
