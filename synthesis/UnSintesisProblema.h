#pragma once
// The synthesis problem as the problem window shows it: the macros in problem
// order, the result rows of the last run or import, the selected row and the
// synthesis folder. Every operation that shows nothing lives here; what the
// window has to redraw goes through TEnganchesProblemaSintesis, which the
// window fills. One instance for the program; no Qt.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnTMacroSintesis.h"
#include "UnTOptimo.h"

class TEntidad;
class TPunto;
class TSintesisVariables;
class TMacroSintesisTrayectoria;
class TMacroSintesisFuncion;
struct TDatosFuncion;

// What the problem window does when the core changes; an empty member does
// nothing (so the core runs headless).
struct TEnganchesProblemaSintesis {
  // A macro was appended (its node and categories are built, expanded).
  std::function<void(TMacroSintesis& Macro)> MacroAgregada;
  // Macros I and J (1-based) exchanged places.
  std::function<void(int I, int J)> MacrosIntercambiadas;
  // Macro I (1-based) is about to leave the list.
  std::function<void(int I)> MacroEliminada;
  // Every macro is about to leave the list.
  std::function<void()> MacrosEliminadas;
  std::function<void()> RepintarMacros;
  // The result tree's columns rebuilt, its row count set.
  std::function<void()> ConstruirColumnasOptimos;
  std::function<void()> ActualizarListaOptimos;
  // The window's own buttons (the core's ActualizarBotones then calls the
  // toolbar's, EnganchesSintesis().ActualizarBotonesSintesis).
  std::function<void()> ActualizarBotones;
  // The path edit shows RutaSintesis.
  std::function<void()> MostrarRutaSintesis;
  // The configuration window shows the configuration.
  std::function<void()> MostrarConfiguracion;
  // A function macro imported without its entity: the result selector is
  // shown on the designation; true when an entity was chosen.
  std::function<bool(TDatosFuncion& Datos)> ElegirEntidadFuncion;
};

class TSintesisProblema {
public:
  TSintesisProblema() = default;
  TSintesisProblema(const TSintesisProblema&) = delete;
  TSintesisProblema& operator=(const TSintesisProblema&) = delete;
  ~TSintesisProblema();

  // Owning, in problem order: macro i (1-based) is top-level node i - 1.
  std::vector<std::unique_ptr<TMacroSintesis>> Macros;
  // Owning. After a run or an import, row 1 is the mechanism as it was
  // (number -1) and rows 2.. the non-dominated individuals of the last
  // generation.
  std::vector<std::unique_ptr<TOptimo>> Optimos;
  // 1-based; 0 none.
  int OptimoSeleccionado = 0;
  // Always ends in "/" (empty only while an empty path is typed).
  std::string RutaSintesis;
  TEnganchesProblemaSintesis Enganches;

  // The engine's flag: its tables hold a population a run continues.
  bool TablasValidas() const;

  // --- Macros -----------------------------------------------------------------
  TMacroSintesis& AgregarMacro(std::unique_ptr<TMacroSintesis> Macro);
  void AsignarMacroTrayectoria(TMacroSintesisTrayectoria& Macro, TPunto* Punto,
                               const std::string& Fichero);
  void AsignarMacroFuncion(TMacroSintesisFuncion& Macro, const TDatosFuncion& Datos,
                           const std::string& Fichero);
  // The macro's records collected afresh and the shared list rebuilt from
  // every macro; the variables window refreshed.
  void RecogerVariablesMacro(TMacroSintesis& Macro);
  // The macros, in problem order.
  std::vector<TMacroSintesis*> ListaMacros() const;
  // Every macro's records released from the shared list; the list emptied.
  void EliminarMacros();
  // Macro I (1-based) exchanges places with I - 1 / I + 1, or is deleted;
  // the tables emptied, the rows cleared, the variables window refreshed.
  void SubirMacro(int I);
  void BajarMacro(int I);
  void EliminarMacro(int I);
  // Access, 1-based; nullptr outside.
  TMacroSintesis* GetMacro(int I) const;
  int GetNumeroMacros() const { return static_cast<int>(Macros.size()); }
  // True with no macro.
  bool MacrosCompletas() const;

  // --- Result rows ------------------------------------------------------------
  void LimpiarOptimos();
  // Sized to the problem's variables and to the objective columns the
  // tables get for it (each objective and its output parameters).
  TOptimo& NuevoOptimo();
  void CargarMecanismoActual(int I);
  void ExtraerOptimos();
  void ActualizarListaOptimos();
  void SeleccionarOptimo(int I);
  void CopiarOptimoAIndividuo(int I);
  // The entities take row I's variables (without solving).
  void AplicarOptimo(int I);
  TOptimo* GetOptimo(int I) const;
  int GetNumeroOptimos() const { return static_cast<int>(Optimos.size()); }
  // Before a run: row 1 applied back when there are results, then
  // IniciarOptimos; so row 1 always holds the mechanism before the run.
  void PrepararOptimosEjecucion();
  // The rows cleared, the columns rebuilt, row 1 the current mechanism.
  void IniciarOptimos();
  // After a run or an import: the rows of the last generation, the list
  // shown, row 1 selected, the buttons updated.
  void RecogerOptimosEjecucion();

  // --- Entities ---------------------------------------------------------------
  // Every path macro on that point loses it.
  void QuitarPuntoMecanismo(const TEntidad* Entidad);
  // An entity is freed: macros forget it, its records are dropped, and
  // when anything was dropped the tables are emptied and the rows cleared.
  void OlvidarEntidad(const TEntidad* Entidad);

  // --- Folder -----------------------------------------------------------------
  // The text with "/" added when missing; an empty text stays empty.
  void SetRutaSintesis(const std::string& Texto);
  // The path as typed: RutaSintesis follows, the edit is not rewritten.
  void EditarRutaSintesis(const std::string& Texto);

  // The window's enabling pass, then the toolbar's.
  void ActualizarBotones();
  // New synthesis: default folder, no macros, no rows, DE defaults.
  void Reiniciar();

private:
  // After a move or a deletion: tables emptied, rows cleared, the windows
  // follow.
  void MacrosCambiadas();
};

// The optimisation problem of these macros, in order, built into Problema
// (whose functions and blocks are empty): each macro registered, their
// design variables merged into Variables, then the variables numbered. A run
// builds the program's problem with it, and the synthesis folder's check
// builds one apart, so that the tables are checked against the problem the
// import builds.
void RegistrarProblema(const std::vector<TMacroSintesis*>& Macros, TSintesisVariables& Variables,
                       TProblemaOptimizacion& Problema);

TSintesisProblema& SintesisProblema();
// Tests: a fresh instance (the old one's macros released).
void ReiniciarSintesisProblema();

// CarpetaEscritorio + "Sintesis/".
std::string RutaSintesisPorDefecto();
