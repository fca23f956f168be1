#pragma once
// The steps of the main window's operations that belong to windows and model
// passes built elsewhere. Each is installed by the code that owns the step
// (before the forms are created, for the creation steps); an empty hook skips
// its step. Tests install recording doubles and clear them all with {}.
#include <functional>
#include <string>

class QMenu;
class TArbolMecanismo;
class TNodoArbol;

struct TEnganchesVentana {
  // --- Drawing one position (DibujarVista) -----------------------------------------
  // Graphic layers of the board; polygon layers; the diagram; the
  // interaction overlays (drag circles, zoom gauge, value labels).
  std::function<void(int Posicion)> DibujarCapas;
  std::function<void(int Posicion)> DibujarCapasPoligonos;
  std::function<void(int Posicion)> DibujarDiagrama;
  std::function<void(int Posicion)> DibujarInteraccion;

  // --- Tree and layers panels -----------------------------------------------------
  // Node captions rewritten from the entities' full names; the state icons
  // repainted (after ActualizarEstadosArbol); the layers window's tree refreshed.
  std::function<void()> RotularArbol;
  std::function<void()> RepintarEstadosArbol;
  std::function<void()> ActualizarArbolCapas;
  // The node selected in the tree panel (nullptr for none).
  std::function<TNodoArbol*()> GetNodoSeleccionado;
  // The assembly-mode flag of a root mechanism node, read and written.
  std::function<bool(TNodoArbol* Raiz)> GetCruzado;
  std::function<void(TNodoArbol* Raiz, bool Cruzado)> SetCruzado;
  // The layers window back on its "Geometría" page; its update suspension set.
  std::function<void()> MostrarPaginaGeometria;
  std::function<void()> SuspenderActualizacionCapas;

  // --- Result panels ---------------------------------------------------------------
  // The instantaneous results at a position; the cycle results refilled;
  // the cycle toolbar's two buttons (selection, cycle results) follow the flags.
  std::function<void(int Posicion)> RefrescarResultadosInst;
  std::function<void()> RellenarResultadosCiclo;
  std::function<void(bool Selector, bool Resultados)> BotonesBarraCiclo;
  // Property editor refresh and script re-evaluation (while visible).
  std::function<void()> RefrescarEditorEntidades;
  std::function<void()> EvaluarScript;

  // --- Panel resets (ReiniciarPaneles) ----------------------------------------------
  // The diagrams with the Y axis as the axis edited by the scale tabs.
  std::function<void()> InicializarDiagramas;
  std::function<void()> ReiniciarResultadosInst;
  std::function<void()> ReiniciarResultadosCiclo;
  std::function<void()> ReiniciarProblemaSintesis;
  std::function<void()> ReiniciarVariablesSintesis;
  std::function<void()> ReiniciarConfiguracionGenetico;
  std::function<void()> ReiniciarSelector;
  std::function<void()> ReiniciarScript;
  std::function<void()> ReiniciarFormularioCiclo;
  // The view's toolbars, pages and panels applied (the views of the window).
  std::function<void()> AplicarVista;
  std::function<void()> ReiniciarMovimientoRelativo;
  // The editing toolbar shows its fixed-dyad group.
  std::function<void()> MostrarGrupoElementosFijos;
  // Every action's enabled state; the diagrams toolbar's buttons.
  std::function<void()> ActualizarAcciones;
  std::function<void()> ActualizarBotonesDiagramas;
  // The synthesis toolbar's buttons (ActualizarAcciones), until it is built.
  std::function<void()> ActualizarBotonesSintesis;

  // --- Closing (CerrarMecanismo) ----------------------------------------------------
  // The curve-comparison window applies its own visibility flag; the cancel
  // action; the description emptied.
  std::function<void()> AplicarVisibilidadErrorCurvas;
  std::function<void()> Cancelar;
  std::function<void()> LimpiarDescripcion;

  // --- State setters -----------------------------------------------------------------
  // The toolbars of the no-mechanism and edit states (mechanisms toolbar
  // only when not open; editing toolbar when open; the others hidden).
  std::function<void(bool Abierto)> BarrasModoEdicion;
  // The relative-motion panel's controls refreshed.
  std::function<void()> ActualizarControlesMovimientoRelativo;
  // The cycle definition form's last validation of its input passed.
  std::function<bool()> ValidacionCicloCorrecta;
  // In the Diagramas view, the magnitude (0..3) of the edited diagram axis.
  std::function<int()> MagnitudEjeDiagrama;
  // The diagrams toolbar's visibility button; the diagram panel refreshed.
  std::function<void(bool Visible)> BotonVisibilidadDiagramas;
  std::function<void()> RefrescarDiagramas;
  // A synthesis window's toolbar button follows its flag (the window's
  // creation-table index); the table visualisation redrawn before it shows.
  std::function<void(int Formulario, bool Visible)> BotonSintesis;
  std::function<void()> RedibujarVisualizacionTablas;

  // --- Board interaction --------------------------------------------------------------
  // The pending moving dyad attached between two nodes (Tipo 0: the dyad of
  // the button that is down); the property editor opened ("&Datos"); the
  // zoom box's text refreshed.
  std::function<void(int Tipo, TNodoArbol* Seleccionado, TNodoArbol* Elegido)> AgregarDiada;
  std::function<void()> MenuDatosClick;
  std::function<void()> ActualizarTextoZoom;

  // --- Creation and start-up -----------------------------------------------------------
  // The capture dialog takes the capture file filter.
  std::function<void()> FiltroCapturas;
  // The recent-files list: its submenu, its file and its open callback.
  std::function<void(QMenu& Submenu, const std::string& Fichero,
                     std::function<void(const std::string&)> Abrir)>
      ConfigurarRecientes;
  // The one open operation of a mechanism file.
  std::function<void(const std::string& Fichero)> AbrirMecanismo;
};

// The installed hooks; assign a member to install it, {} to clear them all.
TEnganchesVentana& EnganchesVentana();
