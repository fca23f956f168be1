// Reading the synthesis folder back: the round trip of the tiny run, the
// imports that cannot be completed and how the macro's point is found.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "CarpetaSintesisPrueba.h"
#include "UnTFicheroIni.h"
#include "UnTMacroSintesisFuncion.h"

namespace {

using CarpetaSintesisImportacion = PruebaCarpetaSintesis;

struct TCopiaVariable {
  bool Sintetizable, Auto;
  Real ValorFijo;
  TRangoVariable LimitesAuto, LimitesManuales;
};

std::vector<TCopiaVariable> CopiaVariables() {
  std::vector<TCopiaVariable> C;
  for (const auto& R : SintesisVariables().Variables)
    C.push_back({R->Sintetizable, R->Auto, R->ValorFijo, R->LimitesAuto, R->LimitesManuales});
  return C;
}

// Equal to 15 significant digits (what a shortest-form text keeps).
bool Igual15(Real a, Real b) {
  return std::fabs(static_cast<double>(a - b)) <= 1e-14 * (1 + std::fabs(static_cast<double>(b)));
}

TEST_F(CarpetaSintesisImportacion, RoundTripOfTheRun) {
  TMacroSintesisTrayectoria& M = MacroTrayectoria();
  M.SetTipoErrorCurva2D(errorPosicionRelativaOptima);
  M.EvaluacionObjetivoMultiPunto = false;
  P().RecogerVariablesMacro(M);
  // A user's limits, which the limits file carries.
  SintesisVariables().SetAuto(1, false);
  SintesisVariables().SetLimitesManuales(1, {-2, 3});
  SintesisVariables().SetSintetizable(2, false);
  SintesisVariables().SetValorFijo(2, 0.5L);
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const std::vector<TCopiaVariable> Variables = CopiaVariables();
  std::vector<TOptimo> Filas;
  for (int i = 1; i <= P().GetNumeroOptimos(); ++i) Filas.push_back(*P().GetOptimo(i));
  const int Individuos = Config().GetNumeroIndividuosPoblacion();
  const int Generaciones = Config().GetNumeroGeneraciones();

  ASSERT_TRUE(Importar(S()));
  ASSERT_EQ(P().GetNumeroMacros(), 1);
  const auto* I = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(I->GetPuntoMecanismo(), Modelo->C);
  EXPECT_EQ(I->GetFicheroTrayectoria(), Objetivo);
  EXPECT_EQ(I->GetTipoErrorCurva2D(), errorPosicionRelativaOptima);
  EXPECT_FALSE(I->EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), Individuos);
  EXPECT_EQ(Config().GetNumeroGeneraciones(), Generaciones);
  const std::vector<TCopiaVariable> Leidas = CopiaVariables();
  ASSERT_EQ(Leidas.size(), Variables.size());
  for (std::size_t k = 0; k < Leidas.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Leidas[k].Sintetizable, Variables[k].Sintetizable);
    EXPECT_EQ(Leidas[k].Auto, Variables[k].Auto);
    // The file holds 15 significant digits.
    EXPECT_TRUE(Igual15(Leidas[k].ValorFijo, Variables[k].ValorFijo));
    EXPECT_TRUE(Igual15(Leidas[k].LimitesManuales.Min, Variables[k].LimitesManuales.Min));
    EXPECT_TRUE(Igual15(Leidas[k].LimitesManuales.Max, Variables[k].LimitesManuales.Max));
    EXPECT_TRUE(Igual15(Leidas[k].LimitesAuto.Min, Variables[k].LimitesAuto.Min));
    EXPECT_TRUE(Igual15(Leidas[k].LimitesAuto.Max, Variables[k].LimitesAuto.Max));
  }
  EXPECT_TRUE(P().TablasValidas());
  ASSERT_EQ(P().GetNumeroOptimos(), static_cast<int>(Filas.size()));
  for (int i = 1; i <= P().GetNumeroOptimos(); ++i) {
    const TOptimo& O = *P().GetOptimo(i);
    const TOptimo& E = Filas[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(i);
    EXPECT_EQ(O.Numero, E.Numero);
    ASSERT_EQ(O.NumeroVariables(), E.NumeroVariables());
    ASSERT_EQ(O.NumeroObjetivos(), E.NumeroObjetivos());
    // The tables hold doubles, the entities long doubles.
    for (int k = 1; k <= O.NumeroVariables(); ++k)
      EXPECT_TRUE(Igual15(O.GetVariable(k), E.GetVariable(k))) << k;
    for (int k = 1; k <= O.NumeroObjetivos(); ++k)
      EXPECT_TRUE(Igual15(O.GetObjetivo(k), E.GetObjetivo(k))) << k;
  }

  const std::string S2 = Carpeta.Ruta("s2") + "/";
  ASSERT_TRUE(GuardarSintesis(P(), S2));
  for (const std::string& F : Carpeta.Entradas("s")) {
    if (F.size() > 4 && F.substr(F.size() - 4) == ".Mec") continue;
    EXPECT_EQ(LeerBytes(S2 + F), LeerBytes(S() + F)) << F;
  }
  EXPECT_EQ(Carpeta.Entradas("s2"), Carpeta.Entradas("s"));
}

TEST_F(CarpetaSintesisImportacion, ImportsThatCannotBeCompleted) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const std::string Macro = LeerBytes(S() + "ConfigMacro.txt");
  struct TCaso {
    const char* Nombre;
    std::function<void()> Preparar;
    std::vector<std::string> Mensajes;
  };
  const std::string SinMacro = "ConfigMacro.txt no contiene una síntesis de curva ni de función.";
  const TCaso Casos[] = {
      {"guidance macro",
       [&] { EscribirBytes(S() + "ConfigMacro.txt", "[S\xEDntesis de Guiado basada en CIRs]\r\n"); },
       {Rechazo(S(), SinMacro)}},
      {"empty macro file", [&] { EscribirBytes(S() + "ConfigMacro.txt", ""); },
       {Rechazo(S(), SinMacro)}},
      {"no variables table", [&] { std::filesystem::remove(S() + "Variables.xls"); },
       {Rechazo(S(), "Falta el fichero Variables.xls.")}},
      {"a point with more variables",
       [&] {
         // The dyad's joint depends on the coupler point and on the dyad.
         TDiadaMontada D = Modelo->Montaje.CrearDiadaFija(*Modelo->C);
         Modelo->Resolver(0);
         std::string Texto = Macro;
         const std::string Clave = "NombrePuntoMecanismo=C\r\n";
         Texto.replace(Texto.find(Clave), Clave.size(),
                       "NombrePuntoMecanismo=" + D.C->GetNombreCompleto() + "\r\n");
         EscribirBytes(S() + "ConfigMacro.txt", Texto);
       },
       {Rechazo(S(), "Número de Variables de Síntesis diferente en LimitesVariables.txt.")}},
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    std::filesystem::remove_all(S());
    Mensajes().PermitirMensajes(false);
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    Modulo().VaciarTablas();
    MacroTrayectoria();
    Ejecutar();
    ASSERT_TRUE(GuardarSintesis(P(), S()));
    c.Preparar();
    Mensajes().PermitirMensajes();
    const std::size_t Antes = Mensajes().Recibidos().size();
    EXPECT_FALSE(Importar(S()));
    std::vector<std::string> Recibidos;
    for (std::size_t k = Antes; k < Mensajes().Recibidos().size(); ++k)
      Recibidos.push_back(Mensajes().Recibidos()[k].Texto);
    EXPECT_EQ(Recibidos, c.Mensajes);
    EXPECT_EQ(P().GetNumeroOptimos(), 0);
    EXPECT_FALSE(P().TablasValidas());
  }
}

TEST_F(CarpetaSintesisImportacion, TheSavedPointIsFoundAgain) {
  const struct {
    std::string Valor;
    bool ConPunto;
  } Casos[] = {{"", true}, {"- No Asignado -", false}, {"C", true}, {"Punto C", true}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Valor);
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    std::filesystem::create_directories(S());
    EscribirBytes(S() + "ConfigMacro.txt", "[S\xEDntesis de Curva]\r\nFicheroTrayectoria=" +
                                               Objetivo + "\r\nNombrePuntoMecanismo=" + c.Valor +
                                               "\r\n\r\n");
    P().SetRutaSintesis(S());
    ImportarMacro(P());
    ASSERT_EQ(P().GetNumeroMacros(), 1);
    const auto* M = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
    ASSERT_NE(M, nullptr);
    EXPECT_TRUE(M->GetCargada());
    EXPECT_EQ(M->GetPuntoMecanismo(), c.ConPunto ? Modelo->C : nullptr);
    EXPECT_EQ(P().MacrosCompletas(), c.ConPunto);
  }
  EXPECT_EQ(Modelo->C->GetNombreCompleto(), "Punto C");
}

// The entity of a function macro is never written: the result selector is
// asked, and the designation is that entity's first variable.
TEST_F(CarpetaSintesisImportacion, AFunctionMacroAsksForItsEntity) {
  for (const bool Elige : {true, false}) {
    SCOPED_TRACE(Elige);
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    std::filesystem::create_directories(S());
    EscribirBytes(S() + "ConfigMacro.txt",
                  "[S\xEDntesis de Funci\xF3n]\r\nFicheroFuncion=" + Carpeta.Ruta("f.fun") +
                      "\r\n\r\n");
    int Preguntas = 0;
    P().Enganches.ElegirEntidadFuncion = [&](TDatosFuncion& D) {
      ++Preguntas;
      if (Elige) D.Entidad = Modelo->C;
      return Elige;
    };
    P().SetRutaSintesis(S());
    ImportarMacro(P());
    EXPECT_EQ(Preguntas, 1);
    ASSERT_EQ(P().GetNumeroMacros(), 1);
    const auto* M = dynamic_cast<TMacroSintesisFuncion*>(P().GetMacro(1));
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->GetFicheroFuncion(), Carpeta.Ruta("f.fun"));
    const TDatosFuncion& D = M->GetDatosFuncion();
    EXPECT_EQ(D.Entidad, Elige ? Modelo->C : nullptr);
    if (Elige) {
      EXPECT_EQ(static_cast<int>(D.Categoria), 0);
      EXPECT_EQ(D.Variable, 0);
      EXPECT_EQ(static_cast<int>(D.Componente), 0);
    }
  }
}

}  // namespace
