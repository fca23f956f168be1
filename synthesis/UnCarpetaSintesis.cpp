// The synthesis folder's file names and the hooks its units reach the open
// mechanism by, and the import's last step: what the folder's read gave
// taken by the problem.
#include "UnCarpetaSintesis.h"

#include <utility>

#include "UnEnganchesSintesis.h"
#include "UnFicherosCarpetaSintesis.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"

std::string FicheroConfigProblema(const std::string& Carpeta) {
  return Carpeta + "ConfigProblema.txt";
}
std::string FicheroConfigMacro(const std::string& Carpeta) { return Carpeta + "ConfigMacro.txt"; }
std::string FicheroLimites(const std::string& Carpeta) {
  return Carpeta + "LimitesVariables.txt";
}

TArbolMecanismo* ArbolAbierto() {
  const auto& h = EnganchesSintesis().ArbolMecanismo;
  return h ? h() : nullptr;
}

void Refrescar() {
  if (const auto& h = EnganchesSintesis().Refrescar) h();
}

namespace {

using TConfig = TConfiguracionAlgoritmoGenetico;

// The counts invalidate the stored population through their setters.
void TomarConfiguracion(const TConfig& Leida) {
  TConfig& C = ConfiguracionAlgoritmoGenetico();
  C.SetNumeroGeneraciones(Leida.GetNumeroGeneraciones());
  C.SetNumeroIndividuosPoblacion(Leida.GetNumeroIndividuosPoblacion());
  C = Leida;
}

}  // namespace

void TomarSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables,
                   TSintesisLeida&& Leida) {
  Variables.TomarLimites(Leida.Limites);
  TomarConfiguracion(Leida.Configuracion);
  if (Problema.Enganches.RepintarMacros) Problema.Enganches.RepintarMacros();
  TModuloTablasGenetico& Tablas = ModuloTablasGenetico();
  Tablas.TomarTablas(std::move(Leida.Tablas));
  // The population state is rebuilt by the engine's read; only then may a
  // run continue from the tables.
  Tablas.TablasValidas = true;
  Problema.IniciarOptimos();
  Problema.RecogerOptimosEjecucion();
  Refrescar();
  if (Problema.Enganches.MostrarConfiguracion) Problema.Enganches.MostrarConfiguracion();
}
