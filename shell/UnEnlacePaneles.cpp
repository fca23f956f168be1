/*
 * Creates the layers, relative-motion, instant-results and result-selector panels for the forms
 * registry. Each one is wired into shared hooks: the window hooks, the generator hooks, the
 * diagram's decimals and the panel observer. Each of these panels raises a live count when it is
 * made and lowers it when it is freed. The observer stays installed as the entity observer while
 * that count is above zero. At teardown each panel empties its hooks, and it clears an observer
 * field only if the field still points to its own model.
 */
#include "UnEnlacePaneles.h"

#include <QAction>
#include <QLayout>

#include "UnContenedorEntidades.h"
#include "UnContextoDibujoVentana.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesCapas.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnObservadorPaneles.h"
#include "UnPanelColores.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelMovimientoRelativo.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnProveedorCapasCIR.h"
#include "UnTGeneradorCiclo.h"
#include "UnRegistroDatosFuncion.h"
#include "UnSintesisProblema.h"
#include "UnTBarra.h"
#include "UnTDiagrama.h"
#include "UnTMovimientoRelativo.h"
#include "UnVentanaPrincipal.h"

namespace {

// The one observer of the program, installed while either panel lives. It
// is never freed, so that a container freed at exit still finds it.
TObservadorPaneles& Observador() {
  // The lambda runs once, on the first call. It links the observer to the relative-motion model
  // and the function-data registry, and makes a forgotten entity also leave the synthesis problem.
  static TObservadorPaneles* O = [] {
    auto* Nuevo = new TObservadorPaneles;
    Nuevo->Movimiento = &MovimientoRelativo();
    Nuevo->Designaciones = &RegistroDatosFuncion();
    Nuevo->OlvidarEntidad = [](TEntidad* E) { SintesisProblema().OlvidarEntidad(E); };
    return Nuevo;
  }();
  return *O;
}

// Counts the live panels that hold the observer, so every PanelCreado needs a matching
// PanelLiberado. For example, with the layers and selector panels alive the count is 2, and
// freeing the layers panel leaves 1 with the observer still installed.
int PanelesVivos = 0;

void PanelCreado() {
  ++PanelesVivos;
  // It is installed on every creation, not only the first, so each new panel puts it back in
  // place.
  InstalarObservadorEntidades(&Observador());
}

void PanelLiberado() {
  // Uninstalls only when the last panel goes and the installed observer is still this one, so an
  // observer installed by other code is left alone.
  if (--PanelesVivos == 0 && &ObservadorEntidades() == &Observador())
    InstalarObservadorEntidades(nullptr);
}

}  // namespace

// For panels built in other files: it counts the caller as a live panel and must be paired with
// SoltarObservadorPaneles when that panel goes.
TObservadorPaneles& TomarObservadorPaneles() {
  PanelCreado();
  return Observador();
}

void SoltarObservadorPaneles() { PanelLiberado(); }

std::unique_ptr<QObject> CrearPanelFiltrosGraficos() {
  auto Panel = std::make_unique<TPanelFiltrosGraficos>();
  TPanelFiltrosGraficos* P = Panel.get();
  // The model lives inside the panel. The hooks below capture it by reference, so they hold only
  // until AlDestruir empties them.
  TFiltrosGraficos& M = P->Modelo();

  M.Enganches.Redibujar = [] {
    if (VentanaPrincipal) VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
  };
  M.Enganches.GetEscalaActual = [] {
    return VentanaPrincipal ? static_cast<int>(VentanaPrincipal->GetEscalaActual()) : 0;
  };
  // Read through the window hooks; when that hook is empty there is no selected node.
  M.Enganches.GetNodoSeleccionado = []() -> TNodoArbol* {
    const auto& h = EnganchesVentana().GetNodoSeleccionado;
    return h ? h() : nullptr;
  };
  P->ObtenerPanelColores = [] { return Formularios().Obtener<TPanelColores>(frmPanelColores); };
  // What the layers show is the mechanism's presentation: a computed cycle stays.
  P->AplicarGuardado = [](const std::function<void()>& Cambio) {
    AplicarGuardado(VentanaPrincipal, Cambio, TAlcanceCambio::acPresentacion);
  };
  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionVisibilidadBotonOjo->trigger();
  };

  // The main window, created first, hands over the model's frame link.
  if (VentanaPrincipal && VentanaPrincipal->ComponenteEntidades)
    M.EstablecerBarraFija(dynamic_cast<TBarra*>(VentanaPrincipal->ComponenteEntidades->GetComponente(0)));
  // The frame link passed above is null when component 0 is not a TBarra. The layers are reset
  // after it either way.
  M.RestablecerCapas();
  P->SituarEnPizarra();

  Observador().Capas = &M;
  PanelCreado();
  // Shared so that AlDestruir keeps the provider alive until it has compared it with the installed
  // one.
  auto Proveedor = std::make_shared<TProveedorCapasCIR>(M);
  InstalarProveedorEslabonesCIR(Proveedor.get());
  InstalarEnganchesCapas(&M);
  TEnganchesVentana& h = EnganchesVentana();
  h.ActualizarArbolCapas = [&M] { M.ActualizarEntidadesCapas(); };
  h.MostrarPaginaGeometria = [P] { P->MostrarPagina(solapaGeometria); };
  h.SuspenderActualizacionCapas = [&M] { M.SetActualizando(true); };
  // The board's drawing pass of a position, in the views that draw layers.
  h.DibujarCapas = [P](int Posicion) {
    if (VentanaPrincipal) P->DibujarCapas(ContextoDibujoVentana(*VentanaPrincipal, P->Modelo(), Posicion));
  };
  h.DibujarCapasPoligonos = [P](int Posicion) {
    if (VentanaPrincipal)
      P->DibujarCapasPoligonos(ContextoDibujoVentana(*VentanaPrincipal, P->Modelo(), Posicion));
  };

  // Clears the observer's layers and the CIR provider only if they are still this panel's. It
  // empties the layer and window hooks unconditionally, then lowers the count.
  P->AlDestruir = [Proveedor, &M] {
    if (Observador().Capas == &M) Observador().Capas = nullptr;
    if (&ProveedorEslabonesCIR() == Proveedor.get()) InstalarProveedorEslabonesCIR(nullptr);
    InstalarEnganchesCapas(nullptr);
    TEnganchesVentana& e = EnganchesVentana();
    e.ActualizarArbolCapas = nullptr;
    e.MostrarPaginaGeometria = nullptr;
    e.SuspenderActualizacionCapas = nullptr;
    e.DibujarCapas = nullptr;
    e.DibujarCapasPoligonos = nullptr;
    PanelLiberado();
  };
  return Panel;
}

std::unique_ptr<QObject> CrearPanelMovimientoRelativo() {
  auto Panel = std::make_unique<TPanelMovimientoRelativo>();
  TPanelMovimientoRelativo* P = Panel.get();
  P->Refrescar = [] {
    if (VentanaPrincipal) VentanaPrincipal->Refrescar();
  };
  P->MecanismoAbierto = [] { return VentanaPrincipal && VentanaPrincipal->MecanismoAbierto; };
  if (VentanaPrincipal) VentanaPrincipal->PanelContenedorMovimientoRelativo->layout()->addWidget(P);
  // This panel sets no observer field but still counts, so the observer stays installed while it
  // lives.
  PanelCreado();
  TEnganchesVentana& h = EnganchesVentana();
  h.ReiniciarMovimientoRelativo = [P] { P->Inicializar(); };
  h.ActualizarControlesMovimientoRelativo = [P] { P->ActualizarControles(); };
  // Nothing calls into the panel between its destructor and this signal.
  QObject::connect(P, &QObject::destroyed, [] {
    TEnganchesVentana& e = EnganchesVentana();
    e.ReiniciarMovimientoRelativo = nullptr;
    e.ActualizarControlesMovimientoRelativo = nullptr;
    PanelLiberado();
  });
  P->ActualizarControles();
  return Panel;
}

std::unique_ptr<QObject> CrearPanelResultadosInstantaneos() {
  auto Panel = std::make_unique<TPanelResultadosInstantaneos>();
  TPanelResultadosInstantaneos* P = Panel.get();
  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionVisibilidadResultadosInst->trigger();
  };
  P->SituarEnPizarra();
  Observador().ResultadosInstantaneos = &P->Modelo();
  PanelCreado();
  TEnganchesVentana& h = EnganchesVentana();
  // The main window calls this only while the window is visible.
  h.RefrescarResultadosInst = [P](int Posicion) {
    P->ActualizarTitulo();
    P->MostrarPosicion(Posicion);
  };
  h.ReiniciarResultadosInst = [P] { P->Inicializar(); };
  // Unlike the window hook above, this one checks visibility itself and skips a hidden panel.
  EnganchesGenerador().MostrarPosicionResultadosInstantaneos = [P](int Posicion) {
    if (P->isVisible()) P->MostrarPosicion(Posicion);
  };
  // The diagram writes its values with these decimals.
  Diagrama().Enganches.ObtenerDecimales = [P] { return P->ObtenerDecimales(); };
  // Captures the model's address rather than the panel's, so the comparison uses nothing of the
  // half-destroyed panel.
  QObject::connect(P, &QObject::destroyed, [M = &P->Modelo()] {
    if (Observador().ResultadosInstantaneos == M) Observador().ResultadosInstantaneos = nullptr;
    TEnganchesVentana& e = EnganchesVentana();
    e.RefrescarResultadosInst = nullptr;
    e.ReiniciarResultadosInst = nullptr;
    EnganchesGenerador().MostrarPosicionResultadosInstantaneos = nullptr;
    Diagrama().Enganches.ObtenerDecimales = nullptr;
    PanelLiberado();
  });
  return Panel;
}

std::unique_ptr<QObject> CrearPanelSelectorCompVarEntidad() {
  auto Panel = std::make_unique<TPanelSelectorCompVarEntidad>();
  TPanelSelectorCompVarEntidad* P = Panel.get();
  // The selector lives inside the panel. Its address is what the observer feeds and what teardown
  // compares against.
  TSelectorResultado* S = &P->Selector();
  Observador().Selector = S;
  PanelCreado();
  // A dialog, not a tool window: the reset places it too.
  EnganchesVentana().ReiniciarSelector = [P] {
    P->Inicializar();
    P->SituarEnPizarra();
  };
  QObject::connect(P, &QObject::destroyed, [S] {
    if (Observador().Selector == S) Observador().Selector = nullptr;
    EnganchesVentana().ReiniciarSelector = nullptr;
    PanelLiberado();
  });
  P->SituarEnPizarra();
  return Panel;
}
