// Synthesis folders whose values or texts cannot be taken: the import says
// so with its own refusal and leaves the problem, its macros, its result rows
// and the configuration as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CarpetaSintesisPrueba.h"
#include "UnEjecucionSintesis.h"

namespace {

using CarpetaSintesisRechazo = PruebaCarpetaSintesis;

// The toolbar's import of a saved run whose folder was then damaged.
TEST_F(CarpetaSintesisRechazo, ABadValueChangesNothing) {
  // The tiny run is built, executed and saved so that S() holds a complete folder that imports;
  // every case below damages a copy of one of its files.
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  // The saved bytes are kept so that each case can start again from the folder as saved; without
  // restoring them, one case's damage would carry into the next and its message would name the
  // wrong key.
  const std::string Problema = LeerBytes(S() + "ConfigProblema.txt");
  const std::string Macro = LeerBytes(S() + "ConfigMacro.txt");
  const std::string Curva = LeerBytes(Objetivo);
  // Restoring the three saved files leaves this file as it is written here; only the last case
  // makes ConfigMacro.txt refer to it.
  const std::string Funcion = Carpeta.Ruta("f.fun");
  // Three points promised, one given.
  EscribirBytes(Funcion, "[DatosS\xC3\xADntesis]\r\nNPuntos=3\r\n[Coordenadas]\r\nPS1=0 1\r\n");
  const std::string ConfigProblema = S() + "ConfigProblema.txt";
  const std::string ConfigMacro = S() + "ConfigMacro.txt";
  // Builds the refusal text for a key whose value cannot be taken: Valor("Fcte",
  // "ConfigProblema.txt") gives "El valor de Fcte en ConfigProblema.txt no es válido."
  auto Valor = [](const char* Propiedad, const char* Fichero) {
    return std::string("El valor de ") + Propiedad + " en " + Fichero + " no es válido.";
  };
  // Each case names itself for SCOPED_TRACE, damages the restored folder in Danar and carries the
  // one reason its refusal must quote.
  struct TCaso {
    const char* Nombre;
    std::function<void()> Danar;
    std::string Motivo;
  };
  const TCaso Casos[] = {
      // The window takes 4 .. 10000000 individuals and 0 or more generations.
      {"two billion individuals",
       [&] { CambiarClave(ConfigProblema, "NumeroIndividuosPoblacion", "2000000000"); },
       Valor("NumeroIndividuosPoblacion", "ConfigProblema.txt")},
      {"one individual past the window's",
       [&] { CambiarClave(ConfigProblema, "NumeroIndividuosPoblacion", "10000001"); },
       Valor("NumeroIndividuosPoblacion", "ConfigProblema.txt")},
      {"three individuals", [&] { CambiarClave(ConfigProblema, "NumeroIndividuosPoblacion", "3"); },
       Valor("NumeroIndividuosPoblacion", "ConfigProblema.txt")},
      {"minus three individuals",
       [&] { CambiarClave(ConfigProblema, "NumeroIndividuosPoblacion", "-3"); },
       Valor("NumeroIndividuosPoblacion", "ConfigProblema.txt")},
      {"minus one generation", [&] { CambiarClave(ConfigProblema, "NumeroGeneraciones", "-1"); },
       Valor("NumeroGeneraciones", "ConfigProblema.txt")},
      {"more generations than an integer holds",
       [&] { CambiarClave(ConfigProblema, "NumeroGeneraciones", "3000000000"); },
       Valor("NumeroGeneraciones", "ConfigProblema.txt")},
      {"individuals not a number",
       [&] { CambiarClave(ConfigProblema, "NumeroIndividuosPoblacion", "veinte"); },
       Valor("NumeroIndividuosPoblacion", "ConfigProblema.txt")},
      {"a negative rate", [&] { CambiarClave(ConfigProblema, "Fcte", "-0.5"); },
       Valor("Fcte", "ConfigProblema.txt")},
      {"a rate not a number", [&] { CambiarClave(ConfigProblema, "PMutRec", "x"); },
       Valor("PMutRec", "ConfigProblema.txt")},
      {"an unknown rule",
       [&] { CambiarClave(ConfigProblema, "CriterioParametroF", "critCuadratico"); },
       Valor("CriterioParametroF", "ConfigProblema.txt")},
      {"an unknown strategy", [&] { CambiarClave(ConfigProblema, "Estrategia", "estratPeor"); },
       Valor("Estrategia", "ConfigProblema.txt")},
      {"an unknown error kind",
       [&] { CambiarClave(ConfigMacro, "TipoErrorCurva2D", "errorNinguno"); },
       Valor("TipoErrorCurva2D", "ConfigMacro.txt")},
      {"an unknown angle management",
       [&] { CambiarClave(ConfigMacro, "TipoGestionParametrizacionTemporal", "gestNada"); },
       Valor("TipoGestionParametrizacionTemporal", "ConfigMacro.txt")},
      {"a broken path target",
       [&] {
         // The header promises six points but only one point line follows, so the curve cannot be
         // read and the reason names Objetivo's path rather than a key.
         EscribirBytes(Objetivo, "[DatosS\xC3\xADntesis]\r\nNPuntos=6\r\n[Coordenadas]\r\nPS1=0 1 2\r\n");
       },
       "No se puede leer la curva objetivo " + Objetivo + "."},
      {"a broken function target",
       [&] {
         // ConfigMacro.txt is replaced by a function section that points at Funcion, so the import
         // reads that broken file and the reason names its path.
         EscribirBytes(ConfigMacro, "[S\xEDntesis de Funci\xF3n]\r\nFicheroFuncion=" + Funcion +
                                        "\r\nNombreEntidadMecanismo=C\r\n");
       },
       "No se puede leer la curva objetivo " + Funcion + "."},
  };

  // The macro's address is kept, so after each refusal the problem must still hold that same
  // object and not a rebuilt one.
  TMacroSintesis* const Antes = P().GetMacro(1);
  // ASSERT_GE(Filas, 2) makes sure there are result rows that a refused import could drop.
  const int Filas = P().GetNumeroOptimos();
  ASSERT_GE(Filas, 2);
  // A configuration of the user's that neither the defaults nor the folder hold.
  Config().Fcte = 0.625L;
  Config().CriterioParametroK = TCriterioParametro::critAleatorio;
  // A synthesis path other than S(): a refused import must not switch it.
  const std::string Ruta = Carpeta.Ruta("otra") + "/";
  P().SetRutaSintesis(Ruta);
  // The tables are checked as valid before the loop, so the check inside it shows that a refusal
  // keeps them valid.
  ASSERT_TRUE(Modulo().TablasValidas);
  Mensajes().PermitirMensajes();
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    EscribirBytes(ConfigProblema, Problema);
    EscribirBytes(ConfigMacro, Macro);
    EscribirBytes(Objetivo, Curva);
    c.Danar();
    // Recibidos marks where this case's messages start, so MensajesDesde returns only those, and
    // exactly one refusal is expected among them.
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_FALSE(LeerSintesis(P(), SintesisVariables(), S()));
    EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{Rechazo(S(), c.Motivo)});
    // ASSERT stops the case if the macro count changed, because GetMacro(1) would then compare a
    // different slot.
    ASSERT_EQ(P().GetNumeroMacros(), 1);
    EXPECT_EQ(P().GetMacro(1), Antes);
    EXPECT_EQ(P().GetNumeroOptimos(), Filas);
    EXPECT_TRUE(Modulo().TablasValidas);
    EXPECT_EQ(P().RutaSintesis, Ruta);
    // Four individuals and two generations are the saved run's sizes, and a damaged value must not
    // overwrite them.
    EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), 4);
    EXPECT_EQ(Config().GetNumeroGeneraciones(), 2);
    EXPECT_EQ(Config().Fcte, 0.625L);
    EXPECT_EQ(Config().CriterioParametroK, TCriterioParametro::critAleatorio);
  }

  // The folder as it was saved still imports.
  EscribirBytes(ConfigProblema, Problema);
  EscribirBytes(ConfigMacro, Macro);
  EscribirBytes(Objetivo, Curva);
  const std::size_t Recibidos = Mensajes().Recibidos().size();
  // The restored folder imports with no message, which shows that each refusal above came from its
  // damage and not from the restoring or from the changed path.
  EXPECT_TRUE(LeerSintesis(P(), SintesisVariables(), S()));
  EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
  EXPECT_EQ(P().GetNumeroOptimos(), Filas);
  EXPECT_TRUE(Modulo().TablasValidas);
  EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), 4);
  // A taken import does replace the configuration: Fcte becomes the saved 0.8 in place of the
  // user's 0.625.
  EXPECT_EQ(Config().Fcte, 0.8L);
}

// A bad value is refused and never reaches the configuration; a population
// the table files do not carry sizes no table: nothing is thrown, and the
// run in memory and its configuration stay.
TEST_F(CarpetaSintesisRechazo, TheImportRefusesAndKeepsTheConfiguration) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  // Only ConfigProblema.txt is restored for each case, since it is the only file these cases
  // change.
  const std::string Problema = LeerBytes(S() + "ConfigProblema.txt");
  const struct {
    const char* Clave;
    const char* Valor;
    std::string Motivo;
  } Casos[] = {
      {"NumeroIndividuosPoblacion", "-3",
       "El valor de NumeroIndividuosPoblacion en ConfigProblema.txt no es válido."},
      {"CriterioPermanencia", "critNinguno",
       "El valor de CriterioPermanencia en ConfigProblema.txt no es válido."},
      // Within the window's range, but both population tables have columns for 4.
      {"NumeroIndividuosPoblacion", "10000000",
       "El fichero ConfigProblema.txt no corresponde a las tablas Poblaciones.xls y "
       "Dominancia.xls."},
  };
  const int Filas = P().GetNumeroOptimos();
  Mensajes().PermitirMensajes();
  for (const auto& c : Casos) {
    SCOPED_TRACE(std::string(c.Clave) + "=" + c.Valor);
    EscribirBytes(S() + "ConfigProblema.txt", Problema);
    CambiarClave(S() + "ConfigProblema.txt", c.Clave, c.Valor);
    // A full copy is taken after the damage is written but before the import, so a field written
    // before the refusal would differ from it.
    const TConfiguracionAlgoritmoGenetico Antes = Config();
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    // Importada starts true, so if LeerSintesis throws and the assignment never runs, EXPECT_FALSE
    // still fails.
    bool Importada = true;
    EXPECT_NO_THROW(Importada = LeerSintesis(P(), SintesisVariables(), S()));
    EXPECT_FALSE(Importada);
    EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{Rechazo(S(), c.Motivo)});
    // In the third case 10000000 passes the range check but not the tables' four columns; the
    // tables must stay valid, so nothing was resized.
    EXPECT_TRUE(Modulo().TablasValidas);
    EXPECT_EQ(P().GetNumeroOptimos(), Filas);
    EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), Antes.GetNumeroIndividuosPoblacion());
    EXPECT_EQ(Config().CriterioPermanencia, Antes.CriterioPermanencia);
  }
}

}  // namespace
