// Reading the synthesis folder back as the toolbar does: the round trip of
// the tiny run, the imports that cannot be completed, how the macro's point
// or entity is found, and each file of the folder read once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "AperturasFicheros.h"
#include "CarpetaSintesisPrueba.h"
#include "UnTFicheroIni.h"
#include "UnTMacroSintesisFuncion.h"

namespace {

using CarpetaSintesisImportacion = PruebaCarpetaSintesis;

// Plain copies of each variable's flags, fixed value and both limit ranges, so the values held
// before an import can still be compared after the import has rewrote the variables.
struct TCopiaVariable {
  bool Sintetizable, Auto;
  Real ValorFijo;
  TRangoVariable LimitesAuto, LimitesManuales;
};

// Follows the order of SintesisVariables().Variables, so entry k of two copies is the same
// variable position and the round trip compares them pairwise.
std::vector<TCopiaVariable> CopiaVariables() {
  std::vector<TCopiaVariable> C;
  for (const auto& R : SintesisVariables().Variables)
    C.push_back({R->Sintetizable, R->Auto, R->ValorFijo, R->LimitesAuto, R->LimitesManuales});
  return C;
}

// Equal to 15 significant digits (what a shortest-form text keeps).
bool Igual15(Real a, Real b) {
  // Relative tolerance scaled by 1 + |b|, so near zero it acts as an absolute bound of 1e-14; for
  // b = 3 a difference up to 4e-14 passes. The difference is taken in Real, then narrowed to
  // double.
  return std::fabs(static_cast<double>(a - b)) <= 1e-14 * (1 + std::fabs(static_cast<double>(b)));
}

// Saves a run with settings away from those the problem starts with, imports the folder, checks
// each setting, variable and row came back, then saves again and expects the same bytes.
TEST_F(CarpetaSintesisImportacion, RoundTripOfTheRun) {
  TMacroSintesisTrayectoria& M = MacroTrayectoria();
  M.SetTipoErrorCurva2D(errorPosicionRelativaOptima);
  M.EvaluacionObjetivoMultiPunto = false;
  // The macro's variables are collected first; the setters below address variables 1 and 2 by
  // index.
  P().RecogerVariablesMacro(M);
  // A user's limits, which the limits file carries.
  SintesisVariables().SetAuto(1, false);
  SintesisVariables().SetLimitesManuales(1, {-2, 3});
  SintesisVariables().SetSintetizable(2, false);
  SintesisVariables().SetValorFijo(2, 0.5L);
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  // Everything to compare is copied after the save and before the import, which replaces the
  // macro, the variables and the rows; the rows are copied by value through the dereference.
  const std::vector<TCopiaVariable> Variables = CopiaVariables();
  std::vector<TOptimo> Filas;
  for (int i = 1; i <= P().GetNumeroOptimos(); ++i) Filas.push_back(*P().GetOptimo(i));
  const int Individuos = Config().GetNumeroIndividuosPoblacion();
  const int Generaciones = Config().GetNumeroGeneraciones();

  ASSERT_TRUE(Importar(S()));
  ASSERT_EQ(P().GetNumeroMacros(), 1);
  // The cast yields null unless the imported macro is a path macro, which the next assertion
  // rejects.
  const auto* I = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
  ASSERT_NE(I, nullptr);
  // The point is matched by identity: the imported macro must point at the model's own C, not at a
  // copy.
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
    // Row numbers must match exactly; only the values pass through text and get the 15-digit
    // tolerance.
    EXPECT_EQ(O.Numero, E.Numero);
    ASSERT_EQ(O.NumeroVariables(), E.NumeroVariables());
    ASSERT_EQ(O.NumeroObjetivos(), E.NumeroObjetivos());
    // The tables hold doubles, the entities long doubles.
    for (int k = 1; k <= O.NumeroVariables(); ++k)
      EXPECT_TRUE(Igual15(O.GetVariable(k), E.GetVariable(k))) << k;
    for (int k = 1; k <= O.NumeroObjetivos(); ++k)
      EXPECT_TRUE(Igual15(O.GetObjetivo(k), E.GetObjetivo(k))) << k;
  }

  // Saving the imported state into a second folder must reproduce each file of the first byte for
  // byte, except those ending in .Mec, and the same list of entries; the size check keeps substr
  // in range for short names.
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
  // Taken from this first save only; the point case rewrites its NombrePuntoMecanismo line and
  // writes it over each later save.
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
  // Each case rebuilds the folder and the problem from scratch, with messages refused while
  // rebuilding, so only the import's own messages are counted.
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    std::filesystem::remove_all(S());
    Mensajes().PermitirMensajes(false);
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    Modulo().VaciarTablas();
    TMacroSintesisTrayectoria& M = MacroTrayectoria();
    Ejecutar();
    ASSERT_TRUE(GuardarSintesis(P(), S()));
    const int Filas = P().GetNumeroOptimos();
    c.Preparar();
    Mensajes().PermitirMensajes();
    // Only messages recorded after this index are compared, so any message from before the import
    // is ignored.
    const std::size_t Antes = Mensajes().Recibidos().size();
    EXPECT_FALSE(Importar(S()));
    std::vector<std::string> Recibidos;
    for (std::size_t k = Antes; k < Mensajes().Recibidos().size(); ++k)
      Recibidos.push_back(Mensajes().Recibidos()[k].Texto);
    EXPECT_EQ(Recibidos, c.Mensajes);
    // Refused before anything is taken: the run in memory stays.
    EXPECT_EQ(P().GetMacro(1), &M);
    EXPECT_EQ(P().GetNumeroOptimos(), Filas);
    EXPECT_TRUE(P().TablasValidas());
  }
}

// The path macro names its point by the point's short name; a full name, or
// none (Punto C), is found too. A point the mechanism lacks leaves the macro
// with no variables, which the folder's limits do not fit.
TEST_F(CarpetaSintesisImportacion, TheSavedPointIsFoundAgain) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const std::string Macro = LeerBytes(S() + "ConfigMacro.txt");
  const std::string Clave = "NombrePuntoMecanismo=C\r\n";
  ASSERT_NE(Macro.find(Clave), std::string::npos);
  const struct {
    std::string Valor;
    bool ConPunto;
  } Casos[] = {{"", true}, {"- No Asignado -", false}, {"C", true}, {"Punto C", true},
               {"Punto Z", false}};
  Mensajes().PermitirMensajes();
  // Each case writes its own value into the same saved text; a successful import replaces the
  // macro, so the next case's Antes is that imported one.
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Valor);
    std::string Texto = Macro;
    Texto.replace(Texto.find(Clave), Clave.size(), "NombrePuntoMecanismo=" + c.Valor + "\r\n");
    EscribirBytes(S() + "ConfigMacro.txt", Texto);
    const TMacroSintesis* Antes = P().GetMacro(1);
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_EQ(Importar(S()), c.ConPunto);
    ASSERT_EQ(P().GetNumeroMacros(), 1);
    const auto* M = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
    ASSERT_NE(M, nullptr);
    EXPECT_TRUE(M->GetCargada());
    // The point is C in all five cases: a refused import leaves the previous macro, whose point is
    // C.
    EXPECT_EQ(M->GetPuntoMecanismo(), Modelo->C);
    EXPECT_TRUE(P().MacrosCompletas());
    // Success means a new macro object and no message; refusal means the same object and exactly
    // the limits-mismatch message.
    if (c.ConPunto) {
      EXPECT_NE(M, Antes);
      EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
    } else {
      EXPECT_EQ(M, Antes);
      EXPECT_EQ(MensajesDesde(Recibidos),
                std::vector<std::string>{Rechazo(
                    S(), "Número de Variables de Síntesis diferente en LimitesVariables.txt.")});
    }
  }
  // The full name checked here is the form written by the "Punto C" case.
  EXPECT_EQ(Modelo->C->GetNombreCompleto(), "Punto C");
}

// The entity of a function macro is never written: the result selector is
// asked once, and the designation is that entity's first variable. A folder
// that names one (written by hand) asks nothing. No entity chosen leaves the
// macro with no variables, which the folder's limits do not fit.
TEST_F(CarpetaSintesisImportacion, AFunctionMacroAsksForItsEntity) {
  MacroFuncion();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  const int Filas = P().GetNumeroOptimos();
  ASSERT_GE(Filas, 2);
  const std::string Macro = LeerBytes(S() + "ConfigMacro.txt");
  ASSERT_EQ(Macro.find("NombreEntidadMecanismo"), std::string::npos) << Macro;
  const std::string Fin = "\r\n\r\n";
  // The entity key goes before the closing blank line: the last two bytes are dropped, so
  // "…=x\r\n\r\n" becomes "…=x\r\n" + "NombreEntidadMecanismo=" + name + "\r\n\r\n".
  ASSERT_EQ(Macro.substr(Macro.size() - Fin.size()), Fin);
  const std::string ConEntidad = Macro.substr(0, Macro.size() - 2) + "NombreEntidadMecanismo=" +
                                 Modelo->F.Balancin->GetNombreCompleto() + Fin;
  const struct {
    const char* Nombre;
    bool ConClave;
    bool Elige;
  } Casos[] = {{"chosen", false, true}, {"none chosen", false, false}, {"named", true, false}};
  Mensajes().PermitirMensajes();
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    EscribirBytes(S() + "ConfigMacro.txt", c.ConClave ? ConEntidad : Macro);
    int Preguntas = 0;
    // The hook counts each question and sets the entity only when the case chooses one; its return
    // value tells the import whether one was chosen.
    P().Enganches.ElegirEntidadFuncion = [&](TDatosFuncion& D) {
      ++Preguntas;
      if (c.Elige) D.Entidad = Modelo->F.Balancin;
      return c.Elige;
    };
    const TMacroSintesis* Antes = P().GetMacro(1);
    // The import succeeds when the file names the entity or the hook supplies one; the selector is
    // asked only when the key is absent.
    const bool Importada = c.ConClave || c.Elige;
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_EQ(Importar(S()), Importada);
    EXPECT_EQ(Preguntas, c.ConClave ? 0 : 1);
    EXPECT_EQ(MensajesDesde(Recibidos),
              Importada ? std::vector<std::string>{}
                        : std::vector<std::string>{Rechazo(
                              S(), "Número de Variables de Síntesis diferente en "
                                   "LimitesVariables.txt.")});
    ASSERT_EQ(P().GetNumeroMacros(), 1);
    const auto* M = dynamic_cast<TMacroSintesisFuncion*>(P().GetMacro(1));
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M != Antes, Importada);
    EXPECT_EQ(M->GetFicheroFuncion(), ObjetivoFuncion);
    EXPECT_TRUE(M->GetCargada());
    const TDatosFuncion& D = M->GetDatosFuncion();
    // In all three cases the entity is Balancin with category, variable and component 0: imported
    // ones get it by name or choice, and a refused one keeps the previous macro, which has it too.
    EXPECT_EQ(D.Entidad, Modelo->F.Balancin);
    EXPECT_EQ(static_cast<int>(D.Categoria), 0);
    EXPECT_EQ(D.Variable, 0);
    EXPECT_EQ(static_cast<int>(D.Componente), 0);
    EXPECT_EQ(P().GetNumeroOptimos(), Filas);
    EXPECT_TRUE(P().TablasValidas());
  }
}

// One import reads each file it takes once, and no other: the macro's, the
// configuration's, the limits', the five tables' and the target's (the
// derived tables and the result rows' files are written for the user only).
TEST_F(CarpetaSintesisImportacion, EachFileOfTheFolderIsOpenedOnce) {
  for (const bool Funcion : {false, true}) {
    SCOPED_TRACE(Funcion ? "function macro" : "path macro");
    std::filesystem::remove_all(S());
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    Modulo().VaciarTablas();
    if (Funcion)
      MacroFuncion();
    else
      MacroTrayectoria();
    Ejecutar();
    ASSERT_TRUE(GuardarSintesis(P(), S()));
    // The temporary folder's root is watched as well as the synthesis folder, so a read of the
    // target curve outside S() is counted.
    const std::string T = Carpeta.Ruta().string() + "/";
    TAperturasFicheros Aperturas({T, S()});
    ASSERT_TRUE(Aperturas.Vigilando(2));
    ASSERT_TRUE(Importar(S()));
    // The recorded counts must equal this map exactly: any further file opened, or any file opened
    // twice, fails.
    std::map<std::string, int> Esperadas = {{Funcion ? ObjetivoFuncion : Objetivo, 1}};
    for (const char* F : {"ConfigMacro.txt", "ConfigProblema.txt", "LimitesVariables.txt",
                          "Poblaciones.xls", "Objetivos.xls", "Restricciones.xls",
                          "Variables.xls", "Dominancia.xls"})
      Esperadas[S() + F] = 1;
    EXPECT_EQ(Aperturas.Leer(), Esperadas);
  }
}

}  // namespace
