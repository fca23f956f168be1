/*
 * Keeps one object per form slot in three tables indexed by TFormulario: the factories, the owned
 * objects and the slot names. RestablecerFabricas fills the factories, and CrearFormularios builds
 * every empty slot in slot order and parents floating forms to the main window. Registrar and
 * Liberar free objects, first detaching the forms each would take down with it. The registry is a
 * function-local static reached through Formularios(), and the factories call back into it to find
 * other forms by slot.
 */
#include "UnFormularios.h"

#include <QWidget>

#include "UnBarraCicloCinematico.h"
#include "UnBarraSintesis.h"
#include "UnEdicionGuardada.h"
#include "UnEnlaceDiagramas.h"
#include "UnEnlaceEdicion.h"
#include "UnEnlacePaneles.h"
#include "UnEnlaceResultadosCiclo.h"
#include "UnEnlaceSintesis.h"
#include "UnModuloRecursos.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnPanelPreferencias.h"
#include "UnPanelScriptMecanismo.h"
#include "UnPanelVersion.h"
#include "UnPanelVersionWeb.h"
#include "UnPanelEscalasPizarra.h"
#include "UnPanelScriptMecanismo.h"
#include "UnPanelTrabajosMecanismos.h"
#include "UnPanelColores.h"
#include "UnVentanaPrincipal.h"

namespace {
// Extra names would not compile, while missing ones would be left null, so the list keeps one name
// per slot in the enum's order.
constexpr std::array<const char*, NumeroFormularios> Nombres = {
    "TVentanaPrincipal",
    "TPanelFiltrosGraficos",
    "TPanelDescripcionMecanismo",
    "TPanelEditorEntidades",
    "TPanelCicloEntidadMotora",
    "TPanelResultadosCiclo",
    "TPanelColores",
    "TPanelFormatoExportar",
    "TPanelDiagramas",
    "TPanelExportar",
    "TPanelVersion",
    "TPanelArbolMecanismo",
    "TPanelResultadosInstantaneos",
    "TPanelSelectorCompVarEntidad",
    "TModuloRecursos",
    "TPanelPreferencias",
    "TModuloRecursosImagenesBotones",
    "TBarraMecanismos",
    "TBarraDiagramas",
    "TBarraEditorMecanismo",
    "TPanelVersionWeb",
    "TPanelMovimientoRelativo",
    "TBarraCicloCinematico",
    "TPanelScriptMecanismo",
    "TBarraSintesis",
    "TPanelSintesisProblema",
    "TModuloTablasGenetico",
    "TPanelSintesisVariables",
    "TBarraTemporal",
    "TPanelVisualizacionTabla",
    "TPanelTrabajosMecanismos",
    "TPanelErrorCurvas",
    "TPanelSintesisConfiguracionAlgoritmoGenetico",
    "TPanelEscalasPizarra",
};
}  // namespace

// Only the factories are set here; no form exists until CrearFormularios runs.
TFormularios::TFormularios() { RestablecerFabricas(); }

TFormularios::~TFormularios() { Liberar(); }

// Formulario must be a slot below NumeroFormularios; the name is read straight from the table.
const char* TFormularios::Nombre(TFormulario Formulario) { return Nombres[Formulario]; }

void TFormularios::RestablecerFabricas() {
  // Every slot is emptied first, so a slot with no line below, such as TBarraTemporal's, gets no
  // form from CrearFormularios.
  for (auto& f : fabricas) f = nullptr;
  // The main window has the first slot, so CrearFormularios builds it before any other form.
  fabricas[frmVentanaPrincipal] = [] { return std::make_unique<TVentanaPrincipal>(); };
  fabricas[frmPanelFiltrosGraficos] = &CrearPanelFiltrosGraficos;
  fabricas[frmPanelMovimientoRelativo] = &CrearPanelMovimientoRelativo;
  fabricas[frmPanelResultadosInstantaneos] = &CrearPanelResultadosInstantaneos;
  fabricas[frmPanelSelectorCompVarEntidad] = &CrearPanelSelectorCompVarEntidad;
  fabricas[frmPanelCicloEntidadMotora] = [] {
    return std::make_unique<TPanelCicloEntidadMotora>();
  };
  fabricas[frmPanelColores] = [] { return std::make_unique<TPanelColores>(); };
  fabricas[frmModuloRecursos] = [] { return std::make_unique<TModuloRecursos>(); };
  fabricas[frmModuloRecursosImagenesBotones] = [] {
    return std::make_unique<TModuloRecursosImagenesBotones>();
  };
  fabricas[frmBarraCicloCinematico] = [] { return std::make_unique<TBarraCicloCinematico>(); };
  fabricas[frmBarraSintesis] = &CrearBarraSintesis;
  fabricas[frmPanelResultadosCiclo] = &CrearPanelResultadosCiclo;
  fabricas[frmPanelFormatoExportar] = &CrearPanelFormatoExportar;
  fabricas[frmPanelExportar] = &CrearPanelExportar;
  // The tree does not hold the editor: both hooks look it up on each call and do nothing while its
  // slot is empty.
  fabricas[frmPanelArbolMecanismo] = [] {
    auto Arbol = std::make_unique<TPanelArbolMecanismo>();
    // The editor, created before the tree, follows the tree's selection.
    Arbol->EditorSetNodo = [](TNodoArbol* Nodo) {
      if (auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades))
        E->SetNodo(Nodo);
    };
    // A freed node leaves the editor before its entity goes.
    Arbol->EditorNodoLiberado = [](TNodoArbol* Nodo) {
      if (auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades))
        E->OlvidarNodo(Nodo);
    };
    return Arbol;
  };
  fabricas[frmPanelEditorEntidades] = [] { return std::make_unique<TPanelEditorEntidades>(); };
  fabricas[frmPanelDescripcionMecanismo] = [] {
    return std::make_unique<TPanelDescripcionMecanismo>();
  };
  fabricas[frmPanelScriptMecanismo] = [] { return std::make_unique<TPanelScriptMecanismo>(); };
  fabricas[frmPanelDiagramas] = &CrearPanelDiagramas;
  fabricas[frmBarraDiagramas] = &CrearBarraDiagramas;
  fabricas[frmBarraMecanismos] = &CrearBarraMecanismos;
  fabricas[frmBarraEditorMecanismo] = &CrearBarraEditorMecanismo;
  fabricas[frmPanelSintesisConfiguracionAlgoritmoGenetico] =
      &CrearPanelSintesisConfiguracionAlgoritmoGenetico;
  fabricas[frmModuloTablasGenetico] = &CrearModuloTablasGenetico;
  fabricas[frmPanelErrorCurvas] = &CrearPanelErrorCurvas;
  fabricas[frmPanelSintesisProblema] = &CrearPanelSintesisProblema;
  fabricas[frmPanelVisualizacionTabla] = &CrearPanelVisualizacionTabla;
  fabricas[frmPanelVersion] = [] { return std::make_unique<TPanelVersion>(); };
  fabricas[frmPanelPreferencias] = [] { return std::make_unique<TPanelPreferencias>(); };
  fabricas[frmPanelVersionWeb] = [] { return std::make_unique<TPanelVersionWeb>(); };
  fabricas[frmPanelTrabajosMecanismos] = [] { return std::make_unique<TPanelTrabajosMecanismos>(); };
  // Like the layers panel, the scales panel records its changes with the presentation scope.
  fabricas[frmPanelEscalasPizarra] = [] {
    auto Panel = std::make_unique<TPanelEscalasPizarra>();
    Panel->Refrescar = [] {
      if (VentanaPrincipal) VentanaPrincipal->Refrescar();
    };
    Panel->AplicarGuardado = [](const std::function<void()>& Cambio) {
      AplicarGuardado(VentanaPrincipal, Cambio, TAlcanceCambio::acPresentacion);
    };
    return Panel;
  };
  fabricas[frmPanelSintesisVariables] = &CrearPanelSintesisVariables;
}

void TFormularios::CrearFormularios() {
  for (int i = 0; i < NumeroFormularios; ++i) {
    // Filled slots and slots without a factory are skipped, so a second call builds only what is
    // missing.
    if (punteros[i] || !fabricas[i]) continue;
    punteros[i] = fabricas[i]();
    // A form that floats is owned by the main window (transient for it under
    // X), so the window manager keeps it above that window and below the
    // dialogs opened over it, never above the rest of the desktop. The
    // registry stays the one that frees it.
    auto* forma = qobject_cast<QWidget*>(punteros[i].get());
    // Forms that already have a parent widget, or are not top-level windows, keep their parent.
    // Passing the current flags keeps a reparented form a separate window rather than a child
    // widget.
    auto* principal = qobject_cast<QWidget*>(punteros[frmVentanaPrincipal].get());
    if (i != frmVentanaPrincipal && forma && principal && forma->isWindow() &&
        !forma->parentWidget())
      forma->setParent(principal, forma->windowFlags());
  }
}

void TFormularios::SoltarFormas(QObject* Dueno) {
  // The forms it owns would go with it: they are the registry's to free.
  if (!Dueno) return;
  // Detached forms keep their window flags, so they stay top-level windows after their owner goes.
  for (auto& p : punteros)
    if (auto* forma = qobject_cast<QWidget*>(p.get()); forma && forma->parent() == Dueno)
      forma->setParent(nullptr, forma->windowFlags());
}

// The old object leaves its slot before it is freed and its owned forms are detached first.
// Freeing it therefore destroys no other slot's form, and the slot reads empty during its
// destruction.
void TFormularios::Registrar(TFormulario Formulario, std::unique_ptr<QObject> Objeto) {
  std::unique_ptr<QObject> anterior = std::move(punteros[Formulario]);
  SoltarFormas(anterior.get());
  anterior.reset();
  punteros[Formulario] = std::move(Objeto);
}

void TFormularios::Liberar() {
  // The slot is empty while its form is destroyed, so nothing finds it half gone.
  for (int i = NumeroFormularios - 1; i >= 0; --i) {
    std::unique_ptr<QObject> forma = std::move(punteros[i]);
    SoltarFormas(forma.get());
    forma.reset();
  }
}

TFormularios& Formularios() {
  // Built on the first call and destroyed at program exit, when its destructor runs Liberar.
  static TFormularios formularios;
  return formularios;
}
