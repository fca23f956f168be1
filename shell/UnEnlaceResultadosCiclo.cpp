/*
 * Creates the selection window, the cycle-results window and the export-format form for the forms
 * registry. The selection and results windows look each other up by slot on every call, so either
 * may be missing, and the calls then do nothing. The selection window feeds the shared panel
 * observer while it lives. The results window fills the window and generator hooks that refill and
 * reset its grid.
 */
#include "UnEnlaceResultadosCiclo.h"

#include <QAction>
#include <QDialog>

#include "UnEnganchesVentana.h"
#include "UnEnlacePaneles.h"
#include "UnFormularios.h"
#include "UnObservadorPaneles.h"
#include "UnPanelColores.h"
#include "UnPanelExportar.h"
#include "UnPanelFormatoExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnServicioFormularios.h"
#include "UnTDefinicionCiclo.h"
#include "UnTGeneradorCiclo.h"
#include "UnVentanaPrincipal.h"

namespace {

TPanelExportar* Seleccion() { return Formularios().Obtener<TPanelExportar>(frmPanelExportar); }
TPanelResultadosCiclo* ResultadosCiclo() {
  return Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
}
// False when the slot is empty or the window is hidden.
bool ResultadosCicloVisibles() { return ResultadosCiclo() && ResultadosCiclo()->isVisible(); }

}  // namespace

std::unique_ptr<QObject> CrearPanelExportar() {
  auto Panel = std::make_unique<TPanelExportar>();
  TPanelExportar* P = Panel.get();
  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionVisibilidadSelectorResultadosCiclo->trigger();
  };
  P->ObtenerPanelColores = [] { return Formularios().Obtener<TPanelColores>(frmPanelColores); };
  // A new selection refills and repaints the grid only while the results window is shown.
  P->AlCambiarSeleccion = [] {
    if (!ResultadosCicloVisibles()) return;
    ResultadosCiclo()->RellenarRejilla();
    ResultadosCiclo()->RepintarRejilla();
  };
  // A colour change reaches the grid, if it is shown, and the board at the current position.
  P->AlCambiarColor = [] {
    if (ResultadosCicloVisibles()) ResultadosCiclo()->ActualizarColores();
    if (VentanaPrincipal) VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
  };
  P->AlCambiarFilas = [] {
    if (TPanelResultadosCiclo* C = ResultadosCiclo()) C->OlvidarColumnas();
  };
  P->SituarEnPizarra();
  // Counts this window as a holder of the observer. The destroyed handler below clears the
  // selection and releases the count, keeping the pair balanced.
  TObservadorPaneles& O = TomarObservadorPaneles();
  O.Seleccion = &P->Seleccion();
  // The observer reached through TomarObservadorPaneles is never freed, so capturing it by
  // reference still holds at teardown.
  QObject::connect(P, &QObject::destroyed, [&O] {
    O.Seleccion = nullptr;
    SoltarObservadorPaneles();
  });
  return Panel;
}

std::unique_ptr<QObject> CrearPanelResultadosCiclo() {
  auto Panel = std::make_unique<TPanelResultadosCiclo>();
  TPanelResultadosCiclo* P = Panel.get();
  P->ObtenerSeleccion = []() -> const TSeleccionResultados* {
    TPanelExportar* S = Seleccion();
    return S ? &S->Seleccion() : nullptr;
  };
  P->ObtenerLongitudCiclo = [] { return DefinicionCiclo().LongitudCiclo; };
  // Null both when the form's slot is empty and when the modal dialog is not accepted, so the
  // caller has a single check.
  P->PedirFormato = []() -> const TFormatoExportar* {
    auto* F = Formularios().Obtener<TPanelFormatoExportar>(frmPanelFormatoExportar);
    if (!F) return nullptr;
    return MostrarModal(*F) == QDialog::Accepted ? &F->Formato() : nullptr;
  };
  // The selector turns to the same page. If nothing is selected on that page and the selector is
  // hidden, the main window's visibility action is triggered, and only while it is hidden.
  P->AlSincronizarSelector = [](TPaginaResultados Pagina) {
    TPanelExportar* S = Seleccion();
    if (!S) return;
    S->MostrarPagina(Pagina);
    if (S->Seleccion().NumSeleccionados(Pagina) == 0 && VentanaPrincipal && !S->isVisible())
      VentanaPrincipal->AccionVisibilidadSelectorResultadosCiclo->trigger();
  };
  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionVisibilidadResultadosCiclo->trigger();
  };
  P->Inicializar();
  P->SituarEnPizarra();
  TEnganchesVentana& h = EnganchesVentana();
  h.RellenarResultadosCiclo = [P] { P->RellenarRejilla(); };
  h.ReiniciarResultadosCiclo = [P] { P->Inicializar(); };
  // A change of the cycle in memory reaches the tables shown or not: the
  // window opens on the cycle it holds.
  EnganchesGenerador().RellenarResultadosCiclo = [P] { P->RellenarRejilla(); };
  // The results window sets no observer field and takes no count, so only its hooks are emptied.
  QObject::connect(P, &QObject::destroyed, [] {
    TEnganchesVentana& e = EnganchesVentana();
    e.RellenarResultadosCiclo = nullptr;
    e.ReiniciarResultadosCiclo = nullptr;
    EnganchesGenerador().RellenarResultadosCiclo = nullptr;
  });
  return Panel;
}

// The format form needs no wiring: the results window reaches it through the registry in
// PedirFormato.
std::unique_ptr<QObject> CrearPanelFormatoExportar() {
  return std::make_unique<TPanelFormatoExportar>();
}
