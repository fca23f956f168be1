/*
 * Keeps the synthesis problem's macros in an owning, 1-based list and keeps the shared
 * design-variable list, the genetic tables and the result rows in step with that list. Assigning,
 * moving and deleting macros, and freeing an entity, recollect or release variables, then empty
 * the tables or clear the rows and call the window's hooks. Every hook goes through Llamar, which
 * skips empty hooks, so the core also runs with no window attached. The program reaches one heap
 * instance through SintesisProblema, and ReiniciarSintesisProblema replaces it.
 */
#include "UnSintesisProblema.h"

#include <memory>
#include <utility>

#include "UnEnganchesSintesis.h"
#include "UnPathsKinetra.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTEslabon.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisGuiadoCIR.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTPunto.h"

namespace {
// Calls the hook only when it holds a target, because calling an empty std::function throws
// std::bad_function_call.
template <class F, class... A>
void Llamar(const F& Gancho, A&&... Argumentos) {
  if (Gancho) Gancho(std::forward<A>(Argumentos)...);
}

// This hook comes from the global EnganchesSintesis, not from this instance's Enganches.
void RefrescarVariables() { Llamar(EnganchesSintesis().RefrescarVentanaVariables); }
}  // namespace

// The release runs in the destructor body, while Macros still holds live macros; the members are
// destroyed only after the body ends.
TSintesisProblema::~TSintesisProblema() {
  // The records the macros merged go with them.
  for (const auto& M : Macros) M->LiberarVariables(SintesisVariables().Variables);
}

// Reads the genetic tables module's flag; the problem keeps no copy of it.
bool TSintesisProblema::TablasValidas() const { return ModuloTablasGenetico().TablasValidas; }

// --- Macros -------------------------------------------------------------------

TMacroSintesis& TSintesisProblema::AgregarMacro(std::unique_ptr<TMacroSintesis> Macro) {
  Macros.push_back(std::move(Macro));
  // After the move Macro is empty, so the reference is taken from the vector's back.
  TMacroSintesis& M = *Macros.back();
  // The hook sees the macro already appended, at position GetNumeroMacros().
  Llamar(Enganches.MacroAgregada, M);
  return M;
}

// The file and point are set before the variables are collected, so the collection runs on the
// macro as just set; only then are the rows cleared and the window redrawn.
void TSintesisProblema::AsignarMacroTrayectoria(TMacroSintesisTrayectoria& Macro, TPunto* Punto,
                                                const std::string& Fichero) {
  Macro.SetFicheroTrayectoria(Fichero);
  Macro.SetPuntoMecanismo(Punto);
  RecogerVariablesMacro(Macro);
  LimpiarOptimos();
  Llamar(Enganches.RepintarMacros);
  ActualizarBotones();
}

// Same sequence as the path macro: data first, then collection, cleared rows, redraw and buttons.
void TSintesisProblema::AsignarMacroFuncion(TMacroSintesisFuncion& Macro,
                                            const TDatosFuncion& Datos,
                                            const std::string& Fichero) {
  Macro.SetFicheroFuncion(Fichero);
  Macro.SetDatosFuncion(Datos);
  RecogerVariablesMacro(Macro);
  LimpiarOptimos();
  Llamar(Enganches.RepintarMacros);
  ActualizarBotones();
}

// The argument is unused: the whole shared list is rebuilt from every macro, not only from this
// one.
void TSintesisProblema::RecogerVariablesMacro(TMacroSintesis&) {
  // Every macro collects afresh, so the shared list is the union of what the
  // macros offer now: no record outlives the macro or entity behind it.
  SintesisVariables().Recoger(ListaMacros());
  RefrescarVariables();
}

// The pointers are non-owning and stay valid only while Macros is not changed.
std::vector<TMacroSintesis*> TSintesisProblema::ListaMacros() const {
  std::vector<TMacroSintesis*> Todas;
  Todas.reserve(Macros.size());
  for (const auto& M : Macros) Todas.push_back(M.get());
  return Todas;
}

// Registration comes before the merge and the merge before numbering, because NumerarVariables
// takes the count that Recoger has just produced.
void RegistrarProblema(const std::vector<TMacroSintesis*>& Macros, TSintesisVariables& Variables,
                       TProblemaOptimizacion& Problema) {
  for (TMacroSintesis* M : Macros) M->Registrar(Problema);
  Variables.Recoger(Macros);
  Problema.NumerarVariables(Variables.GetNumeroVariables());
}

void TSintesisProblema::EliminarMacros() {
  // Records are released and the hook is called while the macros still exist; clear() destroys
  // them last.
  for (const auto& M : Macros) M->LiberarVariables(SintesisVariables().Variables);
  Llamar(Enganches.MacrosEliminadas);
  Macros.clear();
}

void TSintesisProblema::SubirMacro(int I) {
  // Accepts 2..count. With 3 macros, SubirMacro(3) swaps slots 2 and 1 and the hook receives (3,
  // 2); SubirMacro(1) does nothing.
  if (I < 2 || I > GetNumeroMacros()) return;
  std::swap(Macros[static_cast<std::size_t>(I - 1)], Macros[static_cast<std::size_t>(I - 2)]);
  Llamar(Enganches.MacrosIntercambiadas, I, I - 1);
  MacrosCambiadas();
}

void TSintesisProblema::BajarMacro(int I) {
  // Accepts 1..count-1. With 3 macros, BajarMacro(1) swaps slots 0 and 1 and the hook receives (1,
  // 2).
  if (I < 1 || I >= GetNumeroMacros()) return;
  std::swap(Macros[static_cast<std::size_t>(I - 1)], Macros[static_cast<std::size_t>(I)]);
  Llamar(Enganches.MacrosIntercambiadas, I, I + 1);
  MacrosCambiadas();
}

void TSintesisProblema::EliminarMacro(int I) {
  if (I < 1 || I > GetNumeroMacros()) return;
  // The macro's records are released and the hook is told while the macro is still in the list;
  // erase then destroys it.
  const auto Posicion = Macros.begin() + (I - 1);
  (*Posicion)->LiberarVariables(SintesisVariables().Variables);
  Llamar(Enganches.MacroEliminada, I);
  Macros.erase(Posicion);
  MacrosCambiadas();
}

// A change to the list's order or content always resets the tables, the rows and the dependent
// windows together.
void TSintesisProblema::MacrosCambiadas() {
  ModuloTablasGenetico().VaciarTablas();
  LimpiarOptimos();
  Llamar(Enganches.RepintarMacros);
  ActualizarBotones();
  RefrescarVariables();
}

TMacroSintesis* TSintesisProblema::GetMacro(int I) const {
  if (I < 1 || I > GetNumeroMacros()) return nullptr;
  return Macros[static_cast<std::size_t>(I - 1)].get();
}

// Returns true vacuously when there are no macros.
bool TSintesisProblema::MacrosCompletas() const {
  for (const auto& M : Macros)
    if (!M->EstaCompleta()) return false;
  return true;
}

// --- Entities -----------------------------------------------------------------

void TSintesisProblema::QuitarPuntoMecanismo(const TEntidad* Entidad) {
  // Checks only path macros, comparing addresses. Unlike OlvidarEntidad, it leaves the tables,
  // rows and windows untouched.
  if (Entidad == nullptr) return;
  for (const auto& M : Macros)
    if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(M.get()))
      if (static_cast<const TEntidad*>(T->GetPuntoMecanismo()) == Entidad)
        T->SetPuntoMecanismo(nullptr);
}

void TSintesisProblema::OlvidarEntidad(const TEntidad* Entidad) {
  if (Entidad == nullptr) return;
  bool Quitado = false;
  for (const auto& M : Macros) {
    const std::size_t Registros = M->Variables.size();
    bool Referida = false;
    // The reference is tested before QuitarEntidad, because that call may drop it.
    if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(M.get()))
      Referida = static_cast<const TEntidad*>(T->GetPuntoMecanismo()) == Entidad;
    else if (auto* G = dynamic_cast<TMacroSintesisGuiadoCIR*>(M.get()))
      Referida = static_cast<const TEntidad*>(G->GetEslabon()) == Entidad;
    M->QuitarEntidad(Entidad);
    // Quitado is set when the entity was a path point or a guided link, or when the macro's own
    // offers shrank.
    Quitado = Quitado || Referida || M->Variables.size() != Registros;
  }
  // The shared list is searched even when no macro referred to the entity.
  if (SintesisVariables().QuitarEntidad(Entidad)) Quitado = true;
  // Nothing is reset when the entity touched nothing.
  if (!Quitado) return;
  ModuloTablasGenetico().VaciarTablas();
  LimpiarOptimos();
  Llamar(Enganches.RepintarMacros);
  ActualizarBotones();
  RefrescarVariables();
}

// --- Folder, buttons, reset ---------------------------------------------------

void TSintesisProblema::SetRutaSintesis(const std::string& Texto) {
  RutaSintesis = CarpetaConSeparador(Texto);
  Llamar(Enganches.MostrarRutaSintesis);
}

// Unlike SetRutaSintesis, no hook runs, so the edit field being typed in is not rewritten.
void TSintesisProblema::EditarRutaSintesis(const std::string& Texto) {
  RutaSintesis = CarpetaConSeparador(Texto);
}

void TSintesisProblema::ActualizarBotones() {
  Llamar(Enganches.ActualizarBotones);
  Llamar(EnganchesSintesis().ActualizarBotonesSintesis);
}

// Rows are cleared after the macros go; EliminarMacros itself leaves the rows and tables alone.
void TSintesisProblema::Reiniciar() {
  SetRutaSintesis(RutaSintesisPorDefecto());
  ConfiguracionLotes().Carpeta = RutaSintesisPorDefecto();
  EliminarMacros();
  LimpiarOptimos();
  ConfiguracionAlgoritmoGenetico().Inicializacion();
  Llamar(Enganches.MostrarConfiguracion);
  ActualizarBotones();
}

namespace {
// Never freed at exit: the panels' observer, itself never freed, forwards
// to it while the last containers go.
TSintesisProblema*& Instancia() {
  // The pointer is returned by reference so that ReiniciarSintesisProblema can replace the
  // instance in place.
  static TSintesisProblema* P = new TSintesisProblema;
  return P;
}
}  // namespace

TSintesisProblema& SintesisProblema() { return *Instancia(); }
void ReiniciarSintesisProblema() {
  // Deleting runs the destructor, which releases the old macros' records from the shared list
  // before the new instance exists.
  delete Instancia();
  Instancia() = new TSintesisProblema;
}

std::string RutaSintesisPorDefecto() { return CarpetaEscritorio + "Sintesis/"; }
