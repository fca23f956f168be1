// Writing the synthesis folder: its files and their order, the macro file,
// the result rows' files and what the entities hold afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CarpetaSintesisPrueba.h"
#include "UnFicheroMecanismo.h"
#include "UnTFicheroIni.h"
#include "UnTMacroSintesisFuncion.h"

namespace {

using CarpetaSintesis = PruebaCarpetaSintesis;

TEST_F(CarpetaSintesis, TheRunWritesEveryFile) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  std::vector<std::string> Esperados = FicherosEnOrden();
  // Turning: one objective; the run's rows.
  EXPECT_EQ(std::count(Esperados.begin(), Esperados.end(), "PoblacionObjetivo01.xls"), 1);
  EXPECT_EQ(Esperados.size(), 11u + 2u * static_cast<std::size_t>(P().GetNumeroOptimos()));
  std::sort(Esperados.begin(), Esperados.end());
  EXPECT_EQ(Carpeta.Entradas("s"), Esperados);
}

// A folder in the way of one file stops the save there: the files before it
// are written, none after it, and the message names the folder.
TEST_F(CarpetaSintesis, FilesAreWrittenInOrderAndTheFirstFailureStops) {
  MacroTrayectoria();
  Ejecutar();
  const std::vector<std::string> Orden = FicherosEnOrden();
  const std::vector<std::string> Bloqueados = {
      "Poblaciones.xls",      "Estadisticas.xls",    "ConfigProblema.txt", "ConfigMacro.txt",
      "LimitesVariables.txt", "Mecanismo 000-1.Mec", Orden.back()};
  for (const std::string& Bloqueado : Bloqueados) {
    SCOPED_TRACE(Bloqueado);
    std::filesystem::remove_all(S());
    std::filesystem::create_directories(S() + Bloqueado);
    Mensajes().PermitirMensajes();
    EXPECT_FALSE(GuardarSintesis(P(), S()));
    ASSERT_FALSE(Mensajes().Recibidos().empty());
    const TMensajeRecibido& M = Mensajes().Recibidos().back();
    EXPECT_EQ(M.Tipo, TTipoMensaje::tmError);
    EXPECT_EQ(M.Texto.rfind("No se ha podido guardar la síntesis en\r" + S() + "\r", 0), 0u);
    const auto k = std::find(Orden.begin(), Orden.end(), Bloqueado) - Orden.begin();
    for (std::size_t i = 0; i < Orden.size(); ++i) {
      if (static_cast<long>(i) == k) continue;
      EXPECT_EQ(std::filesystem::is_regular_file(S() + Orden[i]), static_cast<long>(i) < k) << Orden[i];
    }
  }
}

TEST_F(CarpetaSintesis, MacroFileOfAPathMacro) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const std::string Esperado =
      "[S\xEDntesis de Curva]\r\n"
      "EvaluacionObjetivoMultiPunto=True\r\n"
      "FicheroTrayectoria=" + Objetivo + "\r\n"
      "NombrePuntoMecanismo=C\r\n"
      "TipoErrorCurva2D=errorTurning\r\n"
      "TipoGestionParametrizacionTemporal=gestOptimizar\r\n"
      "TipoHeuristicoParametrizacionTemporal=paramTempAleatoriaOrdenada\r\n"
      "\r\n";
  EXPECT_EQ(LeerBytes(S() + "ConfigMacro.txt"), Esperado);

  // Another kind saved there afterwards leaves its section alone.
  P().EliminarMacros();
  P().AgregarMacro(std::make_unique<TMacroSintesisFuncion>());
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const TFicheroIni Ini(S() + "ConfigMacro.txt");
  ASSERT_EQ(Ini.NumeroSecciones(), 1);
  EXPECT_EQ(Ini.NombreSeccion(0), "Síntesis de Función");
}

TEST_F(CarpetaSintesis, RowFilesAreNamedByNumberInRowOrder) {
  MacroTrayectoria();
  Ejecutar();
  int j = 0;
  for (int k = 1; k <= SintesisVariables().GetNumeroVariables(); ++k)
    if (SintesisVariables().GetEntidad(k) == Modelo->F.Manivela) j = k;
  ASSERT_GT(j, 0);
  P().LimpiarOptimos();
  const struct {
    int Numero;
    Real Manivela;
  } Filas[] = {{-1, 1.25L}, {17, 2.75L}, {4, 3.5L}};
  for (const auto& F : Filas) {
    TOptimo& O = P().NuevoOptimo();
    O.Numero = F.Numero;
    for (int k = 1; k <= SintesisVariables().GetNumeroVariables(); ++k)
      O.SetVariable(k, SintesisVariables().GetValor(k));
    O.SetVariable(j, F.Manivela);
    O.SetObjetivo(1, F.Numero);
  }
  P().OptimoSeleccionado = 1;

  // Blocking row 17's mechanism file shows the order of the six files.
  std::filesystem::create_directories(S() + "Mecanismo 00017.Mec");
  Mensajes().PermitirMensajes();
  EXPECT_FALSE(GuardarSintesis(P(), S()));
  for (const char* n : {"Mecanismo 000-1.txt", "Mecanismo 000-1.Mec", "Mecanismo 00017.txt"})
    EXPECT_TRUE(std::filesystem::is_regular_file(S() + n)) << n;
  for (const char* n : {"Mecanismo 00004.txt", "Mecanismo 00004.Mec"})
    EXPECT_FALSE(std::filesystem::exists(S() + n)) << n;

  std::filesystem::remove_all(S());
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  // Row 1 is selected: the entities are back at its values.
  EXPECT_EQ(Modelo->F.Manivela->GetLongitud(), 1.25L);
  // Row 17's mechanism file is the mechanism with row 17's values.
  SintesisVariables().SetValor(j, 2.75L);
  const std::string Referencia = Carpeta.Ruta("referencia.Mec");
  ASSERT_TRUE(GuardarMecanismo(Modelo->Montaje.Arbol, Referencia));
  EXPECT_EQ(LeerBytes(S() + "Mecanismo 00017.Mec"), LeerBytes(Referencia));
  EXPECT_NE(LeerBytes(S() + "Mecanismo 00004.Mec"), LeerBytes(Referencia));
  // The text file: the variables, then the objective columns.
  // Turning: objective 1, then its four output parameters.
  const std::string Texto = LeerBytes(S() + "Mecanismo 00017.txt");
  EXPECT_NE(Texto.find("2.75\r\n"), std::string::npos);
  const std::string Fin = "17\r\n0\r\n0\r\n0\r\n0\r\n";
  ASSERT_GE(Texto.size(), Fin.size());
  EXPECT_EQ(Texto.substr(Texto.size() - Fin.size()), Fin);
}

// The configuration file is updated in place: other sections stay.
TEST_F(CarpetaSintesis, TheConfigurationSectionIsUpdatedInPlace) {
  MacroTrayectoria();
  Ejecutar();
  std::filesystem::create_directories(S());
  EscribirBytes(S() + "ConfigProblema.txt", "[Otra]\r\nClave=1\r\n\r\n");
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const TFicheroIni Ini(S() + "ConfigProblema.txt");
  EXPECT_EQ(Ini.LeerCadena("Otra", "Clave", ""), "1");
  EXPECT_EQ(Ini.LeerCadena("Configuracion Problema Sintesis", "NumeroIndividuosPoblacion", ""), "4");
}

TEST_F(CarpetaSintesis, AnEmptyFolderIsRefused) {
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Indique la carpeta de almacenamiento de la síntesis.");
  EXPECT_FALSE(GuardarSintesis(P(), ""));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Indique la carpeta de almacenamiento de la síntesis.");
  EXPECT_FALSE(LeerSintesis(P(), SintesisVariables(), ""));
}

}  // namespace
