/*
 * Drives synthesis: it creates macros from chosen files, rebuilds the optimisation problem, runs
 * the genetic module once or over a batch, and reads a saved synthesis folder. PlantearProblema
 * clears the shared problem, registers the macros' variables and binds the genetic module's
 * callbacks to the given variables object by reference. EjecutarSintesis saves the motor position,
 * runs and collects the optimum rows, and restores the position also when an exception escapes.
 * EjecutarLote repeats the run per batch index. Reactions in the interface go through optional
 * hooks, and empty hooks are skipped.
 */
#include "UnEjecucionSintesis.h"

#include <memory>
#include <utility>
#include <vector>

#include "UnCarpetaSintesis.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnServicioDialogos.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisGuiadoCIR.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTPuntoFijo.h"
#include "UnEnganchesSintesis.h"

const char* const MensajeProblemaIncompleto = "El problema de síntesis no está completo.";

TEnganchesEjecucionSintesis& EnganchesEjecucionSintesis() {
  static TEnganchesEjecucionSintesis enganches;
  return enganches;
}

std::string CarpetaTrayectorias() { return CarpetaAplicacion + "Trayectorias/"; }
std::string CarpetaFunciones() { return CarpetaAplicacion + "Funciones/"; }

std::optional<std::string> SeleccionarFicheroSintesis(int Entrada, const std::string& Inicio) {
  TPeticionFichero p;
  p.Titulo = "Abrir Trayectoria";
  const std::size_t barra = Inicio.find_last_of('/');
  // The text after the last '/' is the proposed name and the part up to and including it is the
  // folder. Without a slash the whole text is the name and the folder is empty.
  p.CarpetaInicial = barra == std::string::npos ? std::string() : Inicio.substr(0, barra + 1);
  p.NombrePropuesto = barra == std::string::npos ? Inicio : Inicio.substr(barra + 1);
  p.Tipo = Entrada;
  std::optional<std::string> r = ServicioDialogos().AbrirFichero(p);
  // An empty answer counts as a cancelled choice.
  if (r && r->empty()) r.reset();
  return r;
}

namespace {
void Llamar(const std::function<void()>& Paso) {
  if (Paso) Paso();
}

// The problem rebuilt from the configuration's window, the macros and the
// shared list; the engine's three events bound, and the problem's OnPreparar
// when asked.
void PlantearProblema(TSintesisProblema& Problema, TSintesisVariables& Variables,
                      bool LeerConfiguracion, bool ConPreparar) {
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  Pr.Limpiar();
  if (LeerConfiguracion) Llamar(EnganchesEjecucionSintesis().LeerControles);
  RegistrarProblema(Problema.ListaMacros(), Variables, Pr);
  // The lambdas capture Variables by reference and stay bound after return, so Variables must
  // outlive any call the module makes. With ConPreparar false, OnPreparar is not set here.
  if (ConPreparar) Pr.OnPreparar = [&Variables] { Variables.EstablecerRangos(); };
  TModuloTablasGenetico& T = ModuloTablasGenetico();
  T.OnAplicarIndividuo = [&Variables] { Variables.AplicarIndividuo(); };
  T.OnEvaluarBloques = [] { GestorBloques().EvaluarBloques(); };
  T.OnInicializarIndividuo = [] { ProblemaOptimizacion().InicializarIndividuo(); };
}

// A new macro joins the problem: the rows cleared, the windows repainted,
// its variables collected into the shared list.
void IncorporarMacro(TSintesisProblema& Problema, std::unique_ptr<TMacroSintesis> Macro) {
  TMacroSintesis& m = Problema.AgregarMacro(std::move(Macro));
  Problema.LimpiarOptimos();
  Llamar(Problema.Enganches.RepintarMacros);
  Problema.ActualizarBotones();
  Problema.RecogerVariablesMacro(m);
}

bool Parada() {
  const auto& h = EnganchesGenerador().PararCalculo;
  // Stops only when the hook is set and it returns true.
  return h && h();
}
}  // namespace

// --- New macros ----------------------------------------------------------------------

bool NuevaMacroTrayectoria(TSintesisProblema& Problema, TEntidad* Entidad,
                           const std::optional<std::string>& Fichero) {
  // The tables are emptied before the file check, so even a cancelled choice discards the stored
  // population.
  ModuloTablasGenetico().VaciarTablas();
  if (!Fichero) return false;
  auto& m = static_cast<TMacroSintesisTrayectoria&>(
      Problema.AgregarMacro(std::make_unique<TMacroSintesisTrayectoria>()));
  // This macro bypasses IncorporarMacro. The dynamic_cast yields null when the entity is not a
  // TPunto.
  Problema.AsignarMacroTrayectoria(m, dynamic_cast<TPunto*>(Entidad), *Fichero);
  return true;
}

bool NuevaMacroFuncion(TSintesisProblema& Problema, const std::optional<std::string>& Fichero) {
  ModuloTablasGenetico().VaciarTablas();
  if (!Fichero) return false;
  auto m = std::make_unique<TMacroSintesisFuncion>();
  m->SetFicheroFuncion(*Fichero);
  IncorporarMacro(Problema, std::move(m));
  return true;
}

bool NuevaMacroGuiado(TSintesisProblema& Problema, const TNodoArbol* Nodo,
                      const std::optional<std::string>& Base,
                      const std::function<std::optional<std::string>()>& Extremo) {
  ModuloTablasGenetico().VaciarTablas();
  auto m = std::make_unique<TMacroSintesisGuiadoCIR>();
  m->AsignarEslabon(Nodo);
  // With a missing base or end the new macro is destroyed and nothing joins; Extremo is asked only
  // once a base exists.
  if (!Base) return false;
  m->SetFicheroCurva(0, *Base);
  const std::optional<std::string> Fin = Extremo ? Extremo() : std::nullopt;
  if (!Fin) return false;
  m->SetFicheroCurva(1, *Fin);
  IncorporarMacro(Problema, std::move(m));
  return true;
}

// --- Runs ----------------------------------------------------------------------------

bool SintesisEjecutable(const TSintesisProblema& Problema) {
  return Problema.GetNumeroMacros() >= 1 && Problema.MacrosCompletas();
}

void EjecutarSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables) {
  const int Posicion = PosicionActual();
  TEntidadMotora& Motor = EntidadMotora();
  const Real PosicionMotor = Motor.GetPosicion(Posicion);
  TModuloTablasGenetico& T = ModuloTablasGenetico();
  // Row 1 is the mechanism as it is once the rows are rebuilt.
  bool FilaInicial = false;
  try {
    PlantearProblema(Problema, Variables, true, true);
    // A stored population that no longer fits the rebuilt problem is not continued.
    if (T.TablasValidas && T.EsquemaDistinto()) T.VaciarTablas();
    Problema.PrepararOptimosEjecucion();
    // Set only once the optimum rows are prepared, so the catch applies row 1 only when it can
    // exist.
    FilaInicial = true;
    T.Ejecutar();
    Problema.RecogerOptimosEjecucion();
    if (const TPunto* Referencia = PuntoReferenciaMecanismo())
      ParametrosPizarra().SituarPunto(VistaActual(), Referencia->GetPosicion(0));
  } catch (...) {
    // On any exception the progress is hidden, the motor restored, row 1 reapplied if present, and
    // the view refreshed before rethrowing.
    Llamar(EnganchesGenerador().OcultarProgreso);
    Motor.SetPosicion(Posicion, PosicionMotor);
    if (FilaInicial && Problema.GetNumeroOptimos() >= 1) Problema.AplicarOptimo(1);
    Llamar(EnganchesSintesis().Refrescar);
    throw;
  }
  Motor.SetPosicion(Posicion, PosicionMotor);
  Llamar(EnganchesSintesis().Refrescar);
  Llamar(EnganchesEjecucionSintesis().RefrescarSemilla);
}

void EjecutarLote(TSintesisProblema& Problema, TSintesisVariables& Variables) {
  if (!SintesisEjecutable(Problema)) {
    ServicioMensajes().Advertir(MensajeProblemaIncompleto);
    return;
  }
  const TConfiguracionLotes Lotes = ConfiguracionLotes();
  Llamar(EnganchesEjecucionSintesis().RestablecerParada);
  try {
    // Indices run from Inicial to Final inclusive, with a stop request checked before each run. A
    // folder that cannot be built or a failed save ends the batch early.
    for (int i = Lotes.Inicial; i <= Lotes.Final && !Parada(); ++i) {
      EjecutarSintesis(Problema, Variables);
      std::string Ruta = Lotes.Carpeta;
      if (!ConstruirCarpetaLote(Problema, i, Ruta)) break;
      if (!GuardarSintesis(Problema, Ruta)) break;
    }
  } catch (...) {
    // The listing is generated whether the batch finishes, breaks or throws.
    GenerarListadoLote(Lotes.Carpeta);
    throw;
  }
  GenerarListadoLote(Lotes.Carpeta);
}

// --- Folder --------------------------------------------------------------------------

bool LeerSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables,
                  const std::string& Carpeta) {
  // The folder is read and checked whole before the problem is reset; what
  // that reading gave is then taken, and no file is read again.
  std::optional<TSintesisLeida> Leida =
      LeerCarpetaSintesis(Problema, CarpetaConSeparador(Carpeta));
  if (!Leida) return false;
  // The problem is reset only after the read has succeeded, so an unreadable folder leaves the
  // current problem untouched.
  Problema.Reiniciar();
  Problema.SetRutaSintesis(Carpeta);
  IncorporarMacro(Problema, std::move(Leida->Macro));
  const std::string& Ruta = Problema.RutaSintesis;
  // Without a slash, find_last_of gives npos and adding 1 wraps it to 0, so the save folder
  // becomes empty.
  ServicioDialogos().SetCarpetaGuardar(Ruta.substr(0, Ruta.find_last_of('/') + 1));
  // The problem is rebuilt without reading the controls or binding OnPreparar; TomarSintesis then
  // takes the data that was read.
  PlantearProblema(Problema, Variables, false, false);
  TomarSintesis(Problema, Variables, std::move(*Leida));
  return true;
}
