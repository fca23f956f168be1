// The main window's menus: the main menu with its items and their handlers,
// the selection commands and deleting an entity.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnMotorVentana.h"
#include "UnPanelPreferencias.h"
#include "UnPanelTrabajosMecanismos.h"
#include "UnPanelVersion.h"
#include "UnPanelVersionWeb.h"
#include "UnServicioFormularios.h"
#include "UnServicioMensajes.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTEslabon.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPreferencias.h"
#include "UnTPunto.h"
#include "UnVentanaPrincipal.h"

namespace {

// Creates an action owned by Padre and named so it can be looked up by object name; with no Atajo
// it gets an empty shortcut.
QAction* NuevoElemento(QObject* Padre, const char* Nombre, const QString& Texto,
                       const QKeySequence& Atajo = {}) {
  auto* a = new QAction(Texto, Padre);
  a->setObjectName(Nombre);
  a->setShortcut(Atajo);
  return a;
}

QMenu* NuevoMenu(QWidget* Padre, const char* Nombre, const QString& Texto) {
  auto* m = new QMenu(Texto, Padre);
  m->setObjectName(Nombre);
  return m;
}

void Agregar(QMenu& Menu, std::initializer_list<QAction*> Elementos) {
  // nullptr stands for a separator.
  for (QAction* a : Elementos)
    if (a)
      Menu.addAction(a);
    else
      Menu.addSeparator();
}

}  // namespace

// Only associated points, mechanisms and dyads count as deletable; AccionEliminarExecute ignores
// any other selected code.
bool EsCodigoEliminable(int Codigo) {
  return Codigo == codigoPuntoAsociado || EsCodigoMecanismo(Codigo) || EsCodigoDiada(Codigo);
}

// Builds the bar from actions and menus that must already exist: MenuVer, MenuOpciones, MenuAyuda,
// SubMenuCaptura and the Accion members are dereferenced here, not created. Preferences sits on
// the bar as a plain action between Opciones and Ayuda.
void TVentanaPrincipal::CrearMenus() {
  MenuImprimir = NuevoElemento(this, "MenuImprimir", "&Imprimir", QKeySequence("Ctrl+I"));
  // One action each for the menu and the pop-up: a key bound twice in one
  // window fires neither.
  MenuDatos = NuevoElemento(this, "MenuDatos", "&Datos", QKeySequence("Ctrl+D"));
  MenuSeleccionaMecanismo = NuevoElemento(this, "MenuSeleccionaMecanismo",
                                          "Se&lecciona Mecanismo", QKeySequence("Ctrl+L"));
  MenuPreferencias = NuevoElemento(this, "MenuPreferencias", "&Preferencias..");
  SubMenuVersionDisponible =
      NuevoElemento(this, "SubMenuVersionDisponible", "Versión disponible..");
  OpcionFichero = NuevoElemento(this, "OpcionFichero", "Fichero (BMP o EMF)");
  OpcionPortapapeles = NuevoElemento(this, "OpcionPortapapeles", "Portapapeles");

  QMenuBar* Barra = menuBar();
  MenuArchivo = NuevoMenu(this, "MenuArchivo", "&Archivo");
  Agregar(*MenuArchivo,
          {AccionNuevoMecanismo, nullptr, AccionAbrirFicheroMecanismo,
           MenuAbrirMecanismosRecientes->menuAction(), nullptr, AccionGuardarFicheroMecanismo,
           AccionGuardarFicheroMecanismoComo, nullptr, AccionVisibilidadDescripcionMecanismo,
           nullptr, MenuImprimir, nullptr, AccionSalir});
  Agregar(*MenuVer, {AccionVisibilidadArbolMecanismo, AccionVisibilidadBotonOjo, nullptr,
                     AccionVisibilidadResultadosInst, AccionVisibilidadResultadosCiclo});
  Agregar(*MenuOpciones, {MenuDatos, MenuSeleccionaMecanismo, nullptr, AccionSnap, nullptr,
                          AccionCancelar, nullptr, AccionEliminar});
  Agregar(*MenuAyuda, {SubMenuGuiaRapidaPDF, SubMenuManualPDF, SubMenuTrabajosMecanismos, nullptr,
                       SubMenuVersionDisponible, SubMenuVersion, nullptr, MenuAcercaDe});
  Barra->addMenu(MenuArchivo);
  Barra->addMenu(MenuVer);
  Barra->addMenu(MenuOpciones);
  Barra->addAction(MenuPreferencias);
  Barra->addMenu(MenuAyuda);

  Agregar(*SubMenuCaptura, {OpcionFichero, OpcionPortapapeles, OpcionTikZ, OpcionMetaPost});
  // The entity menus are built after the main bar, and only then are the handlers connected.
  CrearMenuEntidades();

  Conectar(MenuDatos, &TVentanaPrincipal::MenuDatosClick);
  Conectar(MenuSeleccionaMecanismo, &TVentanaPrincipal::MenuSeleccionaMecanismoClick);
  Conectar(SubMenuVersionDisponible, &TVentanaPrincipal::SubMenuVersionDisponibleClick);
  Conectar(AccionEliminar, &TVentanaPrincipal::AccionEliminarExecute);
  Conectar(AccionSnap, &TVentanaPrincipal::AccionSnapExecute);
  Conectar(MenuPreferencias, &TVentanaPrincipal::MenuPreferenciasClick);
  Conectar(SubMenuVersion, &TVentanaPrincipal::SubMenuVersionClick);
  Conectar(AccionVisibilidadDescripcionMecanismo,
           &TVentanaPrincipal::AccionVisibilidadDescripcionMecanismoExecute);
  Conectar(AccionVisibilidadScriptMecanismo,
           &TVentanaPrincipal::AccionVisibilidadScriptMecanismoExecute);
  Conectar(AccionPanelTrabajosMecanismos,
           &TVentanaPrincipal::AccionPanelTrabajosMecanismosExecute);
  // The hidden help item is the action's.
  connect(SubMenuTrabajosMecanismos, &QAction::triggered, AccionPanelTrabajosMecanismos,
          &QAction::trigger);
}

// Leaves the maximized state and resizes to 1280 by 820 before showing and activating the panel.
// Nothing is shown when Formularios yields no such panel.
void TVentanaPrincipal::AccionPanelTrabajosMecanismosExecute() {
  setWindowState(windowState() & ~Qt::WindowMaximized);
  resize(1280, 820);
  if (auto* Panel = Formularios().Obtener<TPanelTrabajosMecanismos>(frmPanelTrabajosMecanismos))
  {
    Panel->show();
    Panel->Activar();
  }
}

// Passes straight to the MenuDatosClick hook; nothing happens when it is unset.
void TVentanaPrincipal::MenuDatosClick() {
  if (const auto& h = EnganchesVentana().MenuDatosClick) h();
}

// Selects the root of the selected node; with no selection nothing changes.
void TVentanaPrincipal::MenuSeleccionaMecanismoClick() {
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* Nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  if (Nodo) CambiarSeleccion(NodoRaiz(Nodo));
}

// Preferences are applied after the modal panel closes, and also when the panel could not be
// obtained.
void TVentanaPrincipal::MenuPreferenciasClick() {
  if (auto* Panel = Formularios().Obtener<TPanelPreferencias>(frmPanelPreferencias))
    MostrarModal(*Panel);
  AplicarPreferencias();
}

// The version panel lives on the stack and is destroyed as soon as its modal run returns.
void TVentanaPrincipal::SubMenuVersionClick() {
  TPanelVersion Panel(this);
  MostrarModal(Panel);
}

// A panel that is already visible is not shown modally a second time.
void TVentanaPrincipal::SubMenuVersionDisponibleClick() {
  auto* panel = Formularios().Obtener<TPanelVersionWeb>(frmPanelVersionWeb);
  if (panel && !panel->isVisible()) MostrarModal(*panel);
}

void TVentanaPrincipal::AccionSnapExecute() {
  // A triggered checkable action has already changed its check: the toggle
  // is that change. A direct call toggles it here.
  if (sender() != AccionSnap) AccionSnap->setChecked(!AccionSnap->isChecked());
}

// Flips the description panel's visibility from what is shown now, then brings that panel forward.
void TVentanaPrincipal::AccionVisibilidadDescripcionMecanismoExecute() {
  SetVisibilidadDescripcionMecanismo(
      !VentanaMostrada(frmPanelDescripcionMecanismo, VisibleDescripcion));
  ActivarVentanaAbierta(frmPanelDescripcionMecanismo);
}

void TVentanaPrincipal::AccionVisibilidadScriptMecanismoExecute() {
  SetVisibilidadScriptMecanismo(!VentanaMostrada(frmPanelScriptMecanismo, VisibleScript));
  ActivarVentanaAbierta(frmPanelScriptMecanismo);
}

// Deletion works only in the editor view, on a selected node with data and a deletable code. It
// asks first when the preference says so; a refusal or any unmet condition returns with no change.
void TVentanaPrincipal::AccionEliminarExecute() {
  if (GetVistaActual() != static_cast<std::uint8_t>(TVistaPizarra::vistaEditor)) return;
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* Nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  TEntidad* Entidad = Nodo ? Nodo->GetDatos() : nullptr;
  if (!Entidad) return;
  const int Codigo = Nodo->GetCodigo();
  if (!EsCodigoEliminable(Codigo)) return;
  if (Preferencias().GetPreguntarEliminar() &&
      ServicioMensajes().Confirmar("¿Desea eliminar la entidad denominada:\r'" +
                                       Entidad->GetNombreCompleto() + "'?",
                                   TBotonesPregunta::bpSiNo) != TRespuesta::resSi)
    return;

  // The tree update is opened before anything is removed and closed last. The selection is cleared
  // first, so none is left on a node about to go.
  arbol->ComenzarActualizacion();
  CambiarSeleccion(nullptr);
  if (EsCodigoMecanismo(Codigo)) {
    // Closing the mechanism takes the place of the other branch's cleanup, and this branch does
    // not call SetModificado.
    CerrarMecanismo();
  } else {
    // The carrier's outline runs through the coupler point: it is rebuilt
    // once the point is gone.
    TEslabon* Portador = nullptr;
    // The carrier is looked up before Eliminar, while the point's entity can still be read.
    if (Codigo == codigoPuntoAsociado)
      if (TNodoArbol* N = Como<TPunto>(Entidad)->GetNodoPortador())
        Portador = Como<TEslabon>(N->GetDatos());
    arbol->Eliminar(Nodo);
    if (Portador) ActualizarContornoEslabon(*Portador);
    // ActualizarCdgEslabones and EliminarNodosVacios run after each non-mechanism deletion. A
    // message follows when no motor remains afterwards.
    ActualizarCdgEslabones(*arbol);
    EliminarNodosVacios(*arbol);
    Refrescar();
    if (!MotorVentana().TieneMotor())
      ServicioMensajes().Informar(
          "Debe definir una Nueva Entidad Motora\rpuesto que la anterior ha sido eliminada.");
    SetModificado(true);
  }
  // Both branches end by showing the cycle in memory, cancelling the current action and updating
  // the actions, all before the tree update closes.
  MostrarCicloEnMemoria();
  AccionCancelarExecute();
  ActualizarAcciones();
  arbol->TerminarActualizacion();
}
