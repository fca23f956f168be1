// Synthesis folders of a path macro and of a function macro damaged after a
// save: tables cut short or of another population, a configuration, a limits
// file, a target or a point or entity that do not fit. The toolbar's import
// refuses each with the file that is wrong, and the problem, its macro, the
// configuration, the tables, the variables and the result rows stay exactly
// as they were; the folder as saved still imports.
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

// The first half of a file's bytes, or of its lines.
void CortarBytes(const std::string& Fichero) {
  const std::string Texto = LeerBytes(Fichero);
  EscribirBytes(Fichero, Texto.substr(0, Texto.size() / 2));
}
void CortarLineas(const std::string& Fichero) {
  const std::string Texto = LeerBytes(Fichero);
  std::size_t Lineas = 0;
  for (std::size_t i = Texto.find('\n'); i != std::string::npos; i = Texto.find('\n', i + 1))
    ++Lineas;
  std::size_t Fin = 0;
  for (std::size_t k = 0; k < Lineas / 2; ++k) Fin = Texto.find('\n', Fin) + 1;
  EscribirBytes(Fichero, Texto.substr(0, Fin));
}

// Every line without its last field.
void QuitarUltimaColumna(const std::string& Fichero) {
  const std::string Texto = LeerBytes(Fichero);
  std::string r;
  std::size_t inicio = 0;
  while (inicio < Texto.size()) {
    const std::size_t fin = Texto.find("\r\n", inicio);
    std::string Linea = Texto.substr(inicio, fin - inicio);  // "a;b;c;"
    Linea.pop_back();
    r += Linea.substr(0, Linea.rfind(';') + 1) + "\r\n";
    inicio = fin + 2;
  }
  EscribirBytes(Fichero, r);
}

class CarpetaSintesisDanada : public PruebaCarpetaSintesis {
 protected:
  // The folder of the tiny run on a function macro or on a path macro,
  // damaged in each way, then as saved.
  void ImportarDanadas(bool Funcion);
};

TEST_F(CarpetaSintesisDanada, ARefusedImportChangesNothing) { ImportarDanadas(false); }

TEST_F(CarpetaSintesisDanada, ARefusedImportOfAFunctionMacroChangesNothing) {
  ImportarDanadas(true);
}

void CarpetaSintesisDanada::ImportarDanadas(bool Funcion) {
  if (Funcion)
    MacroFuncion();
  else
    MacroTrayectoria();
  const std::string& Curva = Funcion ? ObjetivoFuncion : Objetivo;
  // A run of 5 individuals, whose population tables the damaged folders borrow.
  Config().SetNumeroIndividuosPoblacion(5);
  Config().SetNumeroGeneraciones(2);
  Plantear();
  P().PrepararOptimosEjecucion();
  Modulo().Ejecutar();
  P().RecogerOptimosEjecucion();
  const std::string Cinco = Carpeta.Ruta("cinco") + "/";
  ASSERT_TRUE(GuardarSintesis(P(), Cinco));
  // The saved run: 4 individuals, 2 generations.
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  std::map<std::string, std::string> Guardados;
  for (const std::string& F : Carpeta.Entradas("s")) Guardados[F] = LeerBytes(S() + F);
  const std::string CurvaGuardada = LeerBytes(Curva);

  auto Tabla = [&](const char* T) { return S() + T + ".xls"; };
  auto Danada = [](const char* T) {
    return std::string("El fichero ") + T + ".xls está incompleto o dañado.";
  };
  auto OtraPoblacion = [](const char* T) {
    return std::string("El fichero ") + T +
           ".xls no corresponde al número de individuos de ConfigProblema.txt.";
  };
  const std::string Limites = S() + "LimitesVariables.txt";
  const std::string CurvaIlegible = "No se puede leer la curva objetivo " + Curva + ".";
  struct TCaso {
    std::string Nombre;
    std::function<void()> Danar;
    std::string Motivo;
  };
  std::vector<TCaso> Casos;
  for (const char* T : {"Poblaciones", "Objetivos", "Restricciones", "Variables", "Dominancia"}) {
    Casos.push_back(
        {std::string(T) + " cut to half its bytes", [=] { CortarBytes(Tabla(T)); }, Danada(T)});
    Casos.push_back(
        {std::string(T) + " cut to half its lines", [=] { CortarLineas(Tabla(T)); }, Danada(T)});
  }
  for (const char* T : {"Poblaciones", "Dominancia"})
    Casos.push_back({std::string(T) + " of 5 individuals",
                     [=] { EscribirBytes(Tabla(T), LeerBytes(Cinco + T + ".xls")); },
                     OtraPoblacion(T)});
  // It holds none of its keys: the first is named.
  Casos.push_back({"an empty configuration", [&] { EscribirBytes(S() + "ConfigProblema.txt", ""); },
                   "El valor de CRcte en ConfigProblema.txt no es válido."});
  Casos.push_back({"a variable section fewer",
                   [&] {
                     const std::string Texto = LeerBytes(Limites);
                     EscribirBytes(Limites, Texto.substr(0, Texto.rfind("[Variable")));
                   },
                   "Número de Variables de Síntesis diferente en LimitesVariables.txt."});
  Casos.push_back({"a variable column fewer", [=] { QuitarUltimaColumna(Tabla("Variables")); },
                   "El fichero Variables.xls no corresponde al mecanismo abierto."});
  Casos.push_back({"a fixed value not a number", [&] { CambiarClave(Limites, "ValorFijo", "abc"); },
                   "El valor de ValorFijo de Variable001 en LimitesVariables.txt no es válido."});
  Casos.push_back({"a manual limit with a tail",
                   [&] { CambiarClave(Limites, "LimManualMax", "2.5x"); },
                   "El valor de LimManualMax de Variable001 en LimitesVariables.txt no es "
                   "válido."});
  // Every value of a section is there and wholly of its kind: a missing or
  // empty number is no 0, a Boolean is "Si" or "No".
  auto Limite = [](const char* Clave, const char* Seccion) {
    return std::string("El valor de ") + Clave + " de " + Seccion +
           " en LimitesVariables.txt no es válido.";
  };
  Casos.push_back({"an empty manual limit", [&] { CambiarClave(Limites, "LimManualMax", ""); },
                   Limite("LimManualMax", "Variable001")});
  Casos.push_back({"a blank manual limit", [&] { CambiarClave(Limites, "LimManualMax", "  \t "); },
                   Limite("LimManualMax", "Variable001")});
  Casos.push_back({"no manual limit", [&] { QuitarClave(Limites, "LimManualMax"); },
                   Limite("LimManualMax", "Variable001")});
  Casos.push_back({"an empty fixed value in the second variable",
                   [&] { CambiarClaveEn(Limites, "Variable002", "ValorFijo", ""); },
                   Limite("ValorFijo", "Variable002")});
  Casos.push_back({"no automatic minimum in the second variable",
                   [&] { QuitarClaveEn(Limites, "Variable002", "LimAutoMin"); },
                   Limite("LimAutoMin", "Variable002")});
  for (const char* Clave : {"Sintetizable", "Auto"}) {
    Casos.push_back({std::string(Clave) + " not a Boolean",
                     [&, Clave] { CambiarClave(Limites, Clave, "abc"); },
                     Limite(Clave, "Variable001")});
    Casos.push_back({std::string(Clave) + " in lower case",
                     [&, Clave] { CambiarClave(Limites, Clave, "si"); },
                     Limite(Clave, "Variable001")});
    Casos.push_back({std::string(Clave) + " empty", [&, Clave] { CambiarClave(Limites, Clave, ""); },
                     Limite(Clave, "Variable001")});
    Casos.push_back({std::string("no ") + Clave, [&, Clave] { QuitarClave(Limites, Clave); },
                     Limite(Clave, "Variable001")});
  }
  for (const char* Cuenta : {"1e9", "6x", "2.5"})
    Casos.push_back({std::string("a target count of ") + Cuenta,
                     [&, Cuenta] { CambiarClave(Curva, "NPuntos", Cuenta); }, CurvaIlegible});
  // With no point or entity the macro has no variables, so the limits'
  // sections are more than its variables.
  Casos.push_back({"a point or entity the mechanism lacks",
                   [&] {
                     const std::string Macro = S() + "ConfigMacro.txt";
                     if (!Funcion) return CambiarClave(Macro, "NombrePuntoMecanismo", "Z");
                     // The function macro's entity is named by hand only.
                     const std::string Texto = LeerBytes(Macro);
                     EscribirBytes(Macro, Texto.substr(0, Texto.size() - 2) +
                                              "NombreEntidadMecanismo=Z\r\n\r\n");
                   },
                   "Número de Variables de Síntesis diferente en LimitesVariables.txt."});

  // The user's own state, which neither the defaults nor the folder hold.
  Config().Fcte = 0.625L;
  Config().CriterioParametroK = TCriterioParametro::critAleatorio;
  P().SetRutaSintesis(Carpeta.Ruta("otra") + "/");
  P().SeleccionarOptimo(2);
  const TEstadoImportacion Antes = EstadoImportacion();
  ASSERT_TRUE(Antes.Validas);
  Mensajes().PermitirMensajes();
  auto Restaurar = [&] {
    for (const auto& [F, Bytes] : Guardados) EscribirBytes(S() + F, Bytes);
    EscribirBytes(Curva, CurvaGuardada);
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

  // The folder as it was saved still imports, into tables that fit the problem.
  Restaurar();
  const std::size_t Recibidos = Mensajes().Recibidos().size();
  EXPECT_TRUE(LeerSintesis(P(), SintesisVariables(), S()));
  EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
  EXPECT_TRUE(Modulo().TablasValidas);
  EXPECT_FALSE(Modulo().EsquemaDistinto());
  EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), 4);
  EXPECT_EQ(EstadoImportacion().Tablas, Antes.Tablas);
}

}  // namespace
