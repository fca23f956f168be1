#pragma once
// What the synthesis toolbar does, without windows: new macros for the
// selected entity with the file the user chose, one differential-evolution
// run over the problem and its variables, a numbered batch of runs each saved
// in its own result folder, and the reading of a synthesis folder. The
// windows' own steps are hooks that the toolbar installs; an empty hook skips
// its step, so everything runs headless.
#include <functional>
#include <optional>
#include <string>

class TEntidad;
class TNodoArbol;
class TSintesisProblema;
class TSintesisVariables;

struct TEnganchesEjecucionSintesis {
  // The configuration window's controls read into the configuration (it
  // raises EErrorConversion for a text that is not a number).
  std::function<void()> LeerControles;
  // The configuration window's seed controls show the seed of the last run.
  std::function<void()> RefrescarSemilla;
  // The main window's stop flag cleared (before a batch).
  std::function<void()> RestablecerParada;
};

// The installed hooks; assign a member to install it, {} to clear them all.
TEnganchesEjecucionSintesis& EnganchesEjecucionSintesis();

// The folders the new-macro choosers open on: CarpetaAplicacion +
// "Trayectorias/" and + "Funciones/".
std::string CarpetaTrayectorias();
std::string CarpetaFunciones();

// The shared open dialog titled "Abrir Trayectoria" on the folder and name
// of Inicio, with filter entry Entrada (tfFuncion, tfTrayectoria) chosen;
// nothing when cancelled.
std::optional<std::string> SeleccionarFicheroSintesis(int Entrada, const std::string& Inicio);

// --- New macros ----------------------------------------------------------------------
// Each empties the tables first; with no file chosen (nothing) no macro is
// added and false is returned.
// A path macro on the point of Entidad (none when it is not a point) with
// the target file.
bool NuevaMacroTrayectoria(TSintesisProblema& Problema, TEntidad* Entidad,
                           const std::optional<std::string>& Fichero);
// A function macro with the function file; the result rows cleared and its
// variables collected before any result is designated.
bool NuevaMacroFuncion(TSintesisProblema& Problema, const std::optional<std::string>& Fichero);
// A guidance macro on the link of Nodo with the base point's and the end
// point's curve files; the end point's file is only asked for when the base
// one was chosen (Extremo is then read).
bool NuevaMacroGuiado(TSintesisProblema& Problema, const TNodoArbol* Nodo,
                      const std::optional<std::string>& Base,
                      const std::function<std::optional<std::string>()>& Extremo);

// --- Runs ----------------------------------------------------------------------------
// The run button's own rule: at least one macro, every macro complete.
bool SintesisEjecutable(const TSintesisProblema& Problema);

// One synthesis: the motor position saved; the problem rebuilt from the
// configuration, the macros and the variables; the engine's events bound;
// row 1 applied back and the rows rebuilt around the mechanism as it is; the
// engine's run (tables that no longer fit the rebuilt problem are emptied
// first, so the run starts afresh); the rows extracted and row 1 selected;
// the view re-centred on the reference point at instant 0; the motor
// position restored and the main window refreshed. When anything raises,
// the progress is hidden, the motor position restored, row 1 applied back
// and the main window refreshed before the error goes on.
void EjecutarSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables);

// The batch of the configuration's indices into its batch folder: each run
// saved in the folder ConstruirCarpetaLote names; it ends at the last index,
// at a stop, at a folder that cannot be named or written, or at an error
// (which goes on afterwards). The summary is written in every case, except
// when the problem is not complete: then only the message.
void EjecutarLote(TSintesisProblema& Problema, TSintesisVariables& Variables);

// The text shown when a batch is asked for an incomplete problem.
extern const char* const MensajeProblemaIncompleto;

// --- Folder --------------------------------------------------------------------------
// The reading of the chosen synthesis folder: the folder read and checked
// (LeerCarpetaSintesis); then the problem reset to it, the macro read
// joining it, the shared save dialog's folder set to it, the problem rebuilt
// and the engine's events bound (all but the problem's OnPreparar), then the
// limits, configuration, tables and result rows taken. False, with nothing
// changed, when the folder is refused.
bool LeerSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables,
                  const std::string& Carpeta);
