// Every setting a save writes into ConfigProblema.txt and ConfigMacro.txt
// must be there when the folder is read: a key dropped, the file cut before
// it, or a value emptied or not of its kind refuses the import with one
// message naming the file and the key, and nothing is changed (no default
// stands in for it). The folder as saved still imports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CarpetaSintesisPrueba.h"
#include "EstadoSintesisPrueba.h"
#include "UnEjecucionSintesis.h"

namespace {

// The configuration's stored properties: all its published ones but the
// read-only Semilla, in the order a save writes them.
const char* const ClavesProblema[] = {
    "CRcte", "CriterioParametroCR", "CriterioParametroF", "CriterioParametroK",
    "CriterioPermanencia", "CRmax", "CRmin", "DominioVariablesRestringido", "Estrategia",
    "Fcte", "Fmax", "Fmin", "Kcte", "Kmax", "Kmin", "LigaduraKF", "MutYRec",
    "NumeroGeneraciones", "NumeroIndividuosPoblacion", "PMutRec",
    "PoliticaContinuacionPoblacion", "SemillaExterna", "ValorSemillaAleatoria",
    "ValorSemillaExterna"};

// A macro's stored keys. Its file and point (or entity) names are free
// texts: only their absence is a fault.
struct TClaveMacro {
  const char* Clave;
  bool Texto;
};
const TClaveMacro ClavesTrayectoria[] = {
    {"EvaluacionObjetivoMultiPunto", false},          {"FicheroTrayectoria", true},
    {"NombrePuntoMecanismo", true},                   {"TipoErrorCurva2D", false},
    {"TipoGestionParametrizacionTemporal", false},    {"TipoHeuristicoParametrizacionTemporal", false}};
const TClaveMacro ClavesFuncion[] = {{"EvaluacionObjetivoMultiPunto", false},
                                     {"FicheroFuncion", true},
                                     {"TipoGestionParametrizacionTemporal", false},
                                     {"TipoHeuristicoParametrizacionTemporal", false}};

std::string Valor(const std::string& Clave, const char* Fichero) {
  return "El valor de " + Clave + " en " + Fichero + " no es válido.";
}

// The file up to the line of that key.
void CortarAntesDe(const std::string& Fichero, const std::string& Clave) {
  const std::string Texto = LeerBytes(Fichero);
  const std::size_t i = Texto.find("\r\n" + Clave + "=");
  ASSERT_NE(i, std::string::npos) << Clave;
  EscribirBytes(Fichero, Texto.substr(0, i + 2));
}

class CarpetaSintesisClaves : public PruebaCarpetaSintesis {
 protected:
  void ImportarSinClaves(bool Funcion);
};

TEST_F(CarpetaSintesisClaves, EveryKeyOfAPathMacroFolderMustBeThere) { ImportarSinClaves(false); }

TEST_F(CarpetaSintesisClaves, EveryKeyOfAFunctionMacroFolderMustBeThere) {
  ImportarSinClaves(true);
}

void CarpetaSintesisClaves::ImportarSinClaves(bool Funcion) {
  if (Funcion)
    MacroFuncion();
  else
    MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  std::map<std::string, std::string> Guardados;
  for (const std::string& F : Carpeta.Entradas("s")) Guardados[F] = LeerBytes(S() + F);
  const std::string Problema = S() + "ConfigProblema.txt";
  const std::string Macro = S() + "ConfigMacro.txt";

  struct TCaso {
    std::string Nombre;
    std::function<void()> Danar;
    std::string Motivo;
  };
  std::vector<TCaso> Casos;
  for (const char* Clave : ClavesProblema) {
    const std::string C = Clave;
    const std::string Motivo = Valor(C, "ConfigProblema.txt");
    Casos.push_back({"no " + C, [=] { QuitarClave(Problema, C); }, Motivo});
    Casos.push_back({C + " empty", [=] { CambiarClave(Problema, C, ""); }, Motivo});
    Casos.push_back({C + " blank", [=] { CambiarClave(Problema, C, " \t "); }, Motivo});
    // No number, Boolean or rule is spelt so.
    Casos.push_back({C + " of no kind", [=] { CambiarClave(Problema, C, "x"); }, Motivo});
  }
  // The keys before it are all there.
  Casos.push_back({"the configuration cut before its generations",
                   [=] { CortarAntesDe(Problema, "NumeroGeneraciones"); },
                   Valor("NumeroGeneraciones", "ConfigProblema.txt")});
  // Every key is missing; the first of them is named.
  Casos.push_back({"an empty configuration", [=] { EscribirBytes(Problema, ""); },
                   Valor("CRcte", "ConfigProblema.txt")});
  Casos.push_back({"a configuration without its section",
                   [=] { EscribirBytes(Problema, "[Otra]\r\nCRcte=0.5\r\n\r\n"); },
                   Valor("CRcte", "ConfigProblema.txt")});
  Casos.push_back({"no configuration file", [=] { std::filesystem::remove(Problema); },
                   "Falta el fichero ConfigProblema.txt."});
  for (const TClaveMacro& K : Funcion ? std::vector<TClaveMacro>(std::begin(ClavesFuncion),
                                                                 std::end(ClavesFuncion))
                                      : std::vector<TClaveMacro>(std::begin(ClavesTrayectoria),
                                                                 std::end(ClavesTrayectoria))) {
    const std::string C = K.Clave;
    const std::string Motivo = Valor(C, "ConfigMacro.txt");
    Casos.push_back({"no " + C, [=] { QuitarClave(Macro, C); }, Motivo});
    if (K.Texto) continue;
    Casos.push_back({C + " empty", [=] { CambiarClave(Macro, C, ""); }, Motivo});
    Casos.push_back({C + " of no kind", [=] { CambiarClave(Macro, C, "x"); }, Motivo});
  }
  Casos.push_back({"the macro cut before its last key",
                   [=] { CortarAntesDe(Macro, "TipoHeuristicoParametrizacionTemporal"); },
                   Valor("TipoHeuristicoParametrizacionTemporal", "ConfigMacro.txt")});

  // The user's own state, which neither the defaults nor the folder hold.
  Config().Fcte = 0.625L;
  Config().CriterioParametroK = TCriterioParametro::critAleatorio;
  Config().ValorSemillaAleatoria = 12345;
  P().SetRutaSintesis(Carpeta.Ruta("otra") + "/");
  P().SeleccionarOptimo(2);
  const TEstadoImportacion Antes = EstadoImportacion();
  ASSERT_TRUE(Antes.Validas);
  Mensajes().PermitirMensajes();
  auto Restaurar = [&] {
    for (const auto& [F, Bytes] : Guardados) EscribirBytes(S() + F, Bytes);
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    Restaurar();
    c.Danar();
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_FALSE(LeerSintesis(P(), SintesisVariables(), S()));
    EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{Rechazo(S(), c.Motivo)});
    EsperarIguales(EstadoImportacion(), Antes);
  }

  // The folder as saved imports its own settings: the run's 2 generations,
  // the default rate and the seed it holds.
  Restaurar();
  CambiarClave(Problema, "ValorSemillaAleatoria", "-596792289");
  const std::size_t Recibidos = Mensajes().Recibidos().size();
  EXPECT_TRUE(LeerSintesis(P(), SintesisVariables(), S()));
  EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
  EXPECT_EQ(Config().GetNumeroGeneraciones(), 2);
  EXPECT_EQ(Config().Fcte, 0.8L);
  EXPECT_EQ(Config().ValorSemillaAleatoria, -596792289);
}

}  // namespace
