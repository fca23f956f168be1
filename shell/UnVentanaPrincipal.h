#pragma once
// The main window: its controls, the working state of the open mechanism and
// the operations through which the whole program solves the current
// position (CalcularInstante), redraws the board (Redibujar), refreshes the
// panels after a change of the model (Refrescar) and rebuilds them after a
// new or opened mechanism (ReiniciarPaneles). Everything runs on the GUI
// thread. Steps that belong to other windows go through EnganchesVentana()
// and the registry of Formularios(); an absent one is skipped.
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UnFormularios.h"
#include "UnLienzo.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPaginaImpresa.h"
#include "UnSolapas.h"
#include "UnTVector.h"
#include "UnTiposFichero.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QProgressBar;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class TArbolMecanismo;
class TContenedorEntidades;
class TEntidadElemental;
class TEslabon;
class TGuardaCalculo;
class TNodoArbol;
class TPizarra;

// Keys and buttons of the last mouse event on the board.
struct TEstadoTeclas {
  Qt::MouseButtons Botones;
  Qt::KeyboardModifiers Teclas;
};

class TVentanaPrincipal : public QMainWindow {
  Q_OBJECT

public:
  // Builds the controls and runs FormCreate. It touches no other form: the
  // main window is created first.
  explicit TVentanaPrincipal(QWidget* Padre = nullptr);
  // FormDestroy: frees the entities and the start window.
  ~TVentanaPrincipal() override;

  // --- Working state --------------------------------------------------------------
  bool MecanismoAbierto = false;  // a mechanism is open (edit mode)
  bool Modificado = false;        // changed since created, opened or saved
  bool TieneNombreFichero = false;
  std::string NombreFichero;  // full path, or the default name of a new mechanism
  bool CicloCalculado = false;
  // Position shown and edited: 0 in Editor and Polígonos, 1..LongitudCiclo
  // in the cycle views (the callers keep that).
  int PosicionActual = 0;
  std::uint8_t EstadoAnimacion = 0;   // 0 off, 1 armed, 2 running
  std::function<void()> PasoAnimacion;  // step run by each animation tick
  bool PasoLibre = true;              // no animation step is running
  bool Acumulacion = false;           // every cycle position drawn at once
  bool PararCalculo = false;          // stop asked with the stop button
  std::uint8_t EscalaActual = 0;      // 0 position, 1 velocity, 2 acceleration, 3 force
  bool EncuadrePendiente = false;     // frame the diagrams on the next cycle view
  bool RatonEnPizarra = false;
  int ContadorCapturas = 0;
  std::string CarpetaCapturas;
  std::string TextoEdicion;  // text of the focused numeric box, restored by Esc
  bool VisibleDescripcion = false;
  bool VisibleArbol = false;
  bool VisibleResultadosInst = false;
  bool VisibleResultadosCiclo = false;
  bool VisibleFiltrosGraficos = false;
  bool VisibleDiagramas = false;
  bool VisibleSelectorResultadosCiclo = false;
  bool VisibleScript = false;
  bool VisibleProblemaSintesis = false;
  bool VisibleConfiguracionSintesis = false;
  bool VisibleTablasSintesis = false;
  bool VisibleVisualizacionTablas = false;
  bool VisibleVariablesIndividuo = false;
  // Board interaction state reset here; the board interaction sets it.
  bool ArrastreActivo = false;    // an entity drag or a pan is running
  bool ArrastreVista = false;     // the running drag pans the view
  bool ZoomActivo = false;        // the zoom gauge is drawn
  bool AutoDesplazamientoArmado = false;
  // What the running entity drag edits: 0 none, 1 an angle, 2 a length, 3 a
  // slider's displacement, 4 a point (cartesian), 5 a point (polar).
  std::uint8_t TipoArrastre = 0;
  // World offset of the last pointer position of a press or drag (diagram
  // values in Diagramas); pixel, focus and zoom (or scale) of a right press.
  TVector PuntoPulsado{};
  TPuntoEntero PixelPulsado{};
  TVector FocoInicial{};
  Real ZoomInicial = 1;
  // Pointer minus dragged handle, so that the entity keeps its distance to
  // the pointer; for a line, the pointer's signed distance along its normal.
  TVector DesplazamientoArrastre{};
  Real DesplazamientoNormal = 0;
  // Origin and base angle of the snapping grid of the running drag.
  TVector PuntoReferencia{};
  Real AnguloReferencia = 0;
  TEstadoTeclas EstadoTeclas{};

  // From the model's cycle definition.
  int LongitudCiclo() const;
  int NumeroPosiciones() const;

  // The mechanism tree and the owner of every entity (component 0 is the
  // model's frame link). Both live as long as the window.
  std::unique_ptr<TContenedorEntidades> ComponenteEntidades;
  TArbolMecanismo& ArbolMecanismo() { return *arbol; }

  // --- Solve and draw ---------------------------------------------------------------
  void CalcularInstante(int Posicion, bool Completo, bool ConFuerzas);
  void Refrescar();
  void Redibujar(int Posicion);
  void DibujarVista(int Posicion);
  void ReiniciarPaneles();
  void CerrarMecanismo();

  // --- Views and positions ----------------------------------------------------------
  // The view of the selected tab; 0 (Editor) for none or an unknown caption.
  std::uint8_t GetVistaActual() const;
  // Selects the view's tab; a view without a tab selects the Editor tab.
  void SetVistaActual(std::uint8_t Vista);
  bool EsVistaCiclo() const;
  void SetPosicionActual(int Posicion);
  std::uint8_t GetEscalaActual() const;
  // One view tab per visible view.
  void CargarSolapasVisualizacion();
  // In a cycle view, the cycle form modally and, on OK, the cycle generated
  // after the confirmation. The views fill this seam; until then it does
  // nothing (the cycle toolbar's BotonEntidadMotora calls it).
  virtual void EditarCicloMotor();

  // --- Views: tab changes, their toolbars and the scale tabs (UnVentanaPrincipalVistas.cpp)
  // The user's view tab change: the view left, then the view entered.
  void SolapasVisualizacionChanging();
  void SolapasVisualizacionChange();
  // Applies the selected view: position, layer pages, toolbar, scale tabs,
  // panels, then a refresh.
  void AplicarVista();
  // The scale tab chosen; a press on the selected one toggles its layers.
  void SolapasEscalaChange();
  void SolapasEscalasMouseDown(int Indice);
  // The layers of magnitude M (0..3) switched on after a tab change, or
  // toggled by a click on the selected tab (Alternar).
  void EstablecerCapasMagnitud(std::uint8_t M, bool Alternar);
  // The view the last AplicarVista applied: the view a tab change leaves.
  std::uint8_t VistaAplicada() const { return vistaAplicada; }

  // --- State setters ----------------------------------------------------------------
  void SetModoEdicion(bool Abierto);
  void SetModificado(bool Valor);
  // An edit the file stores that leaves the mechanism as it was (its
  // description, the view's framing): modified, the computed cycle kept.
  void SetModificadoConservandoCiclo();
  void SetCicloCalculado(bool Valor);
  void SetEstadoAnimacion(std::uint8_t Estado);
  void SetAcumulacion(bool Valor);
  void SetVisibilidadDescripcionMecanismo(bool V);
  void SetVisibilidadArbolMecanismo(bool V);
  void SetVisibilidadResultadosInst(bool V);
  void SetVisibilidadResultadosCiclo(bool V);
  void SetVisibilidadSelectorResultadosCiclo(bool V);
  void SetVisibilidadFiltrosGraficos(bool V);
  void SetVisibilidadDiagramas(bool V);
  void SetVisibilidadScriptMecanismo(bool V);
  void SetVisibilidadProblemaSintesis(bool V);
  void SetVisibilidadConfiguracionSintesis(bool V);
  void SetVisibilidadTablasSintesis(bool V);
  void SetVisibilidadVisualizacionTablasSintesis(bool V);
  void SetVisibilidadVariablesIndividuo(bool V);
  // Whether the tool window of Formulario is shown: the window's own answer;
  // Pedida, what its setter was asked, only where no window is registered.
  bool VentanaMostrada(TFormulario Formulario, bool Pedida) const;
  // The caption: product, version, " [ ", "(Modificado) ", file or "* Sin Nombre *", " ]".
  void ActualizarTitulo();
  // The driving link (nullptr clears it); the cycle stays only for the same link.
  void SetNodoMotor(TNodoArbol* Nodo);

  // --- Panel refreshes --------------------------------------------------------------
  void ActualizarResultadosInst();
  void ActualizarResultadosCiclo();
  void ActualizarArbol(int Posicion);
  // Groups and links get the state icon 1 (assembled) or 2 (not assembled).
  void ActualizarEstadosArbol(int Posicion);
  // The icon ActualizarEstadosArbol gave the node; 0 for none.
  int GetIndiceEstado(const TNodoArbol* Nodo) const;
  // The motor position at PosicionActual as the position box shows it:
  // degrees for a rotating motor, DecimalesPosicionMotor decimals at most.
  static constexpr int DecimalesPosicionMotor = 2;
  Real PosicionMotorMostrada() const;
  void MostrarPosicionMotor();
  void ActualizarControlesMotor();
  // The motor combo's items: the model's motorisable links, the driving link selected.
  void MostrarMotorizables();
  void ActualizarCruzado();
  void AplicarPreferencias();
  void RegenerarContornos();
  // The board's top-left client corner, screen coordinates.
  QPoint GetOrigenPizarra() const;
  void DarFoco();

  // --- Progress and stop ------------------------------------------------------------
  void IniciarProgreso(int Maximo);
  void AvanzarProgreso();
  void OcultarProgreso();
  // True between IniciarProgreso and OcultarProgreso: only the stop button
  // takes input, and the timers' ticks do nothing.
  bool CalculoEnCurso() const { return guarda != nullptr; }

  // --- Zoom box, motor controls and animation (UnVentanaPrincipalMotor.cpp) ------------
  // The zoom of the view (tab "Todo"), the scale of the edited diagram axis
  // (Diagramas) or of the current magnitude, as a whole percentage; " %"
  // unless the box has the focus.
  void ActualizarTextoZoom();
  // What the zoom box and the zoom drag edit, the same three values.
  Real GetValorZoom() const;
  // That value goes from Inicial to Nuevo; for the zoom and the position
  // scale the focus moves so that the world point at offset Punto from Foco
  // keeps its pixel.
  void SetValorZoom(Real Nuevo, Real Inicial, TVector Foco, TVector Punto);
  // The box's number becomes that zoom or scale about the board's centre;
  // a text that is not a positive whole number changes nothing.
  void ComboZoomClick();
  // Enter in the motor box: the number becomes the motor's position 0
  // (degrees, normalised, for a rotating motor).
  void EditMotorIntro();
  // Enter in the step, velocity and acceleration boxes.
  void EditPasoMotorIntro();
  void EditVelocidadMotorIntro();
  void EditAceleracionMotorIntro();
  // The motor combo's item Indice chosen: the driving link when it may drive.
  void ComboEslabonesMotorizablesClick(int Indice);
  void AccionAnimacionMecanismoExecute();
  void AccionEslabonMotorMasExecute();
  void AccionEslabonMotorMenosExecute();
  // One step: the cycle position in a cycle view, the motor elsewhere.
  void AvanzarPaso();
  void RetrocederPaso();
  // The motor's position 0 one step forwards (+1) or backwards (-1).
  void MoverMotor(int Sentido);

  // --- Selection (UnVentanaPrincipalSeleccion.cpp) -------------------------------------
  // The one change of the selection, whichever control asks for it (the
  // board, its pick menu, the tree, a command that creates or deletes an
  // entity): Nodo (nullptr for none) is selected when the selection rule
  // takes it, and then everything that shows the selection follows, once:
  // the tree's row and the entities' states, the property editor, the
  // instantaneous results, the board's drawing, the group toolbar and the
  // other actions. False, and nothing changed, for a refused node.
  bool CambiarSeleccion(TNodoArbol* Nodo);

  // --- Board interaction -------------------------------------------------------------
  // Presses, moves, releases and the views' dispatch, pan, zoom drag,
  // auto-scroll, read-out and cursors (UnVentanaPrincipalPizarra.cpp).
  void PizarraMouseDown(Qt::MouseButton Boton, TEstadoTeclas Teclas, int X, int Y);
  void PizarraMouseMove(TEstadoTeclas Teclas, int X, int Y);
  void PizarraMouseUp(Qt::MouseButton Boton, TEstadoTeclas Teclas, int X, int Y);
  void PizarraDblClick();
  void PizarraMouseEnter();
  void PizarraMouseLeave();
  void PizarraResize();
  void IniciarArrastreVista();
  void DesplazarVista(TPuntoEntero Punto);
  void PulsarPoligonos(TEstadoTeclas Teclas);
  void OrigenPoligonoClick(QAction* Item);
  void MostrarCoordenadasCursor();
  // One auto-scroll tick (the timer's, outside a computation).
  void AutoDesplazamiento();
  // The board's mouse hooks call the handlers above; the window going lets
  // go of them first, so that no event reaches a window half destroyed.
  void ConectarRatonPizarra();
  void DesconectarRatonPizarra();
  // A pop-up opened by a press at the pointer: it takes the mouse, so the
  // press ends here (no auto-scroll, no keys held, no confinement).
  void MostrarMenuPizarra(QMenu& Menu);
  // The cursor of the board where nothing can be dragged: the cross, or a
  // resize arrow at the border while relative motion is on.
  void CursorPizarraVacia();
  // The selected entity when the board can pick its kind (kind codes 3, 5,
  // 7..14, 16..18), else nullptr; whether a board pixel lies within reach of
  // it at the current position (ManipulacionDistanciaMax pixels).
  TEntidadElemental* EntidadPulsable() const;
  bool AlAlcance(const TEntidadElemental& Entidad, TPuntoEntero Pixel) const;
  // While a drag, a pan or a zoom drag runs, every pointer position is
  // clamped into Confinamiento before anything uses it (the system cursor
  // stays where it is).
  bool ConfinamientoActivo = false;
  TRectangulo Confinamiento{};
  // Entity picking, drags, snapping and their overlays
  // (UnVentanaPrincipalArrastre.cpp).
  void PulsarEditor(TEstadoTeclas Teclas);
  void PulsarSintesis(TEstadoTeclas Teclas);
  void SeleccionarCandidatos(int Posicion, TEstadoTeclas Teclas, TVector Punto);
  void CandidatoClick(QAction* Item);
  void IniciarArrastreEntidad();
  void ArrastrarEntidad();
  void ArrastrarSintesis();
  void RegistrarDesplazamiento();
  // The board pixel as a world point (diagram values in Diagramas and
  // Funcion), snapped to the running drag's grid when snapping is on.
  TVector AjustarPunto(TPuntoEntero Pixel) const;
  // The cursor with no button held in Editor and Sintesis.
  void ActualizarCursor();
  // Drag circles, zoom gauge and value labels, after every DibujarVista.
  void DibujarSuperposiciones();

  // --- Handlers -----------------------------------------------------------------------
  void BotonPararCalculoClick();
  // Every cycle position drawn at once while the button is down.
  void BotonAcumulacionPizarraClick();
  void CheckBoxCruzadoClick();
  void TemporizadorAnimacion();
  void TemporizadorAutoScrollTimer();
  void EjecutarPaso();
  void MenuAcercaDeClick();
  // The eye button and Ctrl+T: the layers window shown or hidden.
  void AccionVisibilidadBotonOjoExecute();
  void AccionVisibilidadArbolMecanismoExecute();
  void AccionVisibilidadSelectorResultadosCicloExecute();
  void AccionVisibilidadResultadosCicloExecute();
  void AccionVisibilidadResultadosInstExecute();
  // The diagrams toolbar's first button: the configuration window shown or hidden.
  void AccionVisibilidadDiagramasExecute();
  // The jobs panel shown, over a main window of 1280 x 820 pixels out of the
  // maximised state.
  void AccionPanelTrabajosMecanismosExecute();

  // --- Editing (UnVentanaPrincipalEdicion.cpp) ------------------------------------------
  // A new mechanism of a basic kind (19..24) with the motor defaults, its
  // default geometry, the board and layers reset, a default name, edit mode
  // and the panels rebuilt.
  void CrearMecanismo(std::uint8_t Tipo);
  // A dyad on NodoA (and NodoB for a moving one), then selected; Tipo 0 takes
  // the kind of the moving-dyad button that is down and enabled, and does
  // nothing without one. Nothing either when NodoA is not of a kind the
  // group hangs on (GrupoAdmiteNodo, the rule of the group toolbar).
  void AgregarDiada(int Tipo, TNodoArbol* NodoA, TNodoArbol* NodoB);
  // Adding an element ends: mode 0, the moving-dyad buttons up, no
  // candidate marked, the board redrawn, the actions refreshed.
  void AccionCancelarExecute();
  // Every action's enabled state, after any command that changes the
  // selection, the view, the file state or the motor: mode 4 while a
  // moving-dyad button is down, the caption of the select item, the editing
  // and synthesis toolbars' buttons, save, print, data, delete, select,
  // cancel, the motor's actions and controls, accumulation, "Cruzado", the
  // cycle results and the script action.
  void ActualizarAcciones();
  // Save: enabled with an open, modified mechanism that has a file name. Kept
  // in step by every change of Modificado.
  void ActualizarAccionGuardar();
  // The docked toolbars of the no-mechanism (mechanisms) and edit (editing)
  // states; the diagram, cycle and synthesis toolbars hidden.
  void BarrasModoEdicion(bool Abierto);

  // --- Documents (UnVentanaPrincipalDocumentos.cpp) -------------------------------------
  // New, open, save, save as and exit with the ask-to-save rule, dropped
  // files, the caption on activation and the manuals.
  void AccionNuevoMecanismoExecute();
  void AccionAbrirFicheroMecanismoExecute();
  // The one open operation of a mechanism file; it asks nothing itself.
  void AbrirMecanismo(const std::string& Fichero);
  // Writes NombreFichero, or runs save-as without a file name; whether the
  // file was written.
  bool GuardarMecanismo();
  void AccionGuardarFicheroMecanismoExecute();
  void AccionGuardarFicheroMecanismoComoExecute();
  // The ask-to-save question: whether the operation that asks may go on.
  bool ConfirmarGuardar();
  void AccionSalirExecute();
  // CarpetaAplicacion + Nombre handed to the desktop; a failure shows in the
  // caption until the next ActualizarTitulo.
  void AbrirManualPDF(const std::string& Nombre);
  void SubMenuGuiaRapidaPDFClick();
  void SubMenuManualPDFClick();
  // The save dialog; whether the file was written (false when cancelled).
  bool GuardarMecanismoComo();
  // The file dialogs' first folder: NombreFichero's, or the desktop for a
  // name without one (a new mechanism).
  std::string CarpetaDialogos() const;
  // (More members of the document operations go here.)

  // --- Menus and entity commands (UnVentanaPrincipalMenus.cpp) --------------------------
  // The main menu, the entity pop-up and its handlers, deleting an entity,
  // the visibility actions of the menus.
  // Deletes the selected entity (Editor view): a basic mechanism closes the
  // mechanism, a dyad or a coupler point leaves the tree with its subtree.
  void AccionEliminarExecute();
  // The property editor on the selected node ("&Datos" of the menu and pop-up).
  void MenuDatosClick();
  // The root node of the selected entity becomes the selection.
  void MenuSeleccionaMecanismoClick();
  // "Versión disponible..": the web version window, modal.
  void SubMenuVersionDisponibleClick();
  // The pop-up opens: the link items shown only for a link, checked from its shape.
  void SubMenuEntidadesPopup();
  // The selected link's shape: transparency from the item's tag; visibility
  // toggled; own colour from the colour picker; written as a free shape.
  void SubMenuEstiloEslabonClick(QAction* Item);
  void SubMenuVisibilidadFormaClick();
  void SubMenuColorClick();
  void OpcionExportarFormaClick();
  // "&Preferencias..": the preferences window, then AplicarPreferencias
  // whatever it answered.
  void MenuPreferenciasClick();
  // "&Versión": a new version window shown modally, freed after.
  void SubMenuVersionClick();
  void AccionSnapExecute();
  void AccionVisibilidadDescripcionMecanismoExecute();
  void AccionVisibilidadScriptMecanismoExecute();
  // The link of the selected node (kind codes 3, 5, 8, 9); nullptr otherwise.
  TEslabon* EslabonSeleccionado() const;

  // Menu items without an action of their own.
  QMenu* MenuArchivo = nullptr;
  QAction* MenuImprimir = nullptr;            // "&Imprimir", Ctrl+I
  QAction* MenuDatos = nullptr;               // "&Datos", Ctrl+D (menu and pop-up)
  QAction* MenuSeleccionaMecanismo = nullptr; // "Se&lecciona Mecanismo", Ctrl+L (menu and pop-up)
  QAction* MenuPreferencias = nullptr;        // top-level "&Preferencias.."
  QAction* SubMenuVersionDisponible = nullptr;
  QAction* OpcionFichero = nullptr;           // capture pop-up
  QAction* OpcionPortapapeles = nullptr;
  // The entity pop-up's link items.
  QAction* SeparadorEstilo = nullptr;
  QMenu* SubMenuEstiloEslabon = nullptr;      // "&Estilo": tags 0, 1, 2
  QAction* SubMenuTransparente = nullptr;
  QAction* SubMenuSemiTransparente = nullptr;
  QAction* SubMenuOpaco = nullptr;
  QMenu* SubMenuForma = nullptr;              // "Forma": predefined and free shapes
  QMenu* SubMenuFormasPredefinidas = nullptr;
  QMenu* SubMenuFormasLibres = nullptr;
  QAction* SubMenuVisibilidadForma = nullptr; // "Forma Visible"
  QAction* SubMenuColor = nullptr;            // "Color", drawn by hand
  QAction* OpcionParametrica = nullptr;       // "Provisional" submenu
  QAction* OpcionExportarForma = nullptr;

  // --- Controls -----------------------------------------------------------------------
  QWidget* PanelTodo = nullptr;  // the window's main panel (central widget)
  QToolBar* BarraBotones = nullptr;
  QToolButton* BotonVisibilidadArbol = nullptr;
  QToolButton* BotonVisibilidadResultadosInst = nullptr;
  QToolButton* BotonOjoVisibilidad = nullptr;
  QToolButton* BotonAnimacion = nullptr;
  QToolButton* BotonMotorMas = nullptr;
  QLineEdit* EditMotor = nullptr;
  QToolButton* BotonMotorMenos = nullptr;
  QComboBox* ComboZoom = nullptr;
  QToolButton* BotonCapturaImagen = nullptr;
  QToolButton* BotonAcumulacionPizarra = nullptr;
  QWidget* PanelCoordenadas = nullptr;
  QLabel* LabelX = nullptr;  // the read-out's X and Y
  QLabel* LabelY = nullptr;
  QLabel* LabelTituloX = nullptr;  // their "X:" and "Y:" captions
  QLabel* LabelTituloY = nullptr;
  QWidget* PanelContenedorMovimientoRelativo = nullptr;
  QToolButton* BotonScriptMecanismo = nullptr;
  QWidget* PanelBotoneras = nullptr;  // its layout holds the docked toolbar
  TSolapasVisualizacion* SolapasVisualizacion = nullptr;
  QWidget* PanelPizarra = nullptr;
  TPizarra* Pizarra = nullptr;
  TSolapasEscalas* SolapasEscalas = nullptr;
  QWidget* PanelControlesInferiores = nullptr;
  QCheckBox* CheckBoxCruzado = nullptr;
  QComboBox* ComboEslabonesMotorizables = nullptr;
  QLabel* LabelPasoMotor = nullptr;
  QLineEdit* EditPasoMotor = nullptr;
  QLabel* LabelVelocidadMotor = nullptr;
  QLineEdit* EditVelocidadMotor = nullptr;
  QLabel* LabelAceleracionMotor = nullptr;
  QLineEdit* EditAceleracionMotor = nullptr;
  QToolButton* BotonDescripcionMecanismo = nullptr;
  QProgressBar* BarraCalculoMecanismo = nullptr;
  QToolButton* BotonPararCalculo = nullptr;
  QTimer* Temporizador = nullptr;            // animation
  QTimer* TemporizadorAutoScroll = nullptr;  // auto-scroll of the board

  // Image lists of the buttons and of the actions (the toolbars fill them).
  TListaImagenes ImagenesBotones;
  TListaImagenes ImagenesListaAcciones;

  // --- Actions and menu items ---------------------------------------------------------
  QAction* AccionNuevoMecanismo = nullptr;
  QAction* AccionAbrirFicheroMecanismo = nullptr;
  QAction* AccionGuardarFicheroMecanismo = nullptr;
  QAction* AccionGuardarFicheroMecanismoComo = nullptr;
  QAction* AccionVisibilidadDescripcionMecanismo = nullptr;
  QAction* AccionSalir = nullptr;
  QAction* AccionEliminar = nullptr;
  QAction* AccionCancelar = nullptr;
  QAction* AccionDefineCinematicaEntidadMotora = nullptr;
  QAction* AccionSnap = nullptr;
  QAction* AccionPanelTrabajosMecanismos = nullptr;
  QAction* AccionVisibilidadArbolMecanismo = nullptr;
  QAction* AccionVisibilidadDiagramas = nullptr;
  QAction* AccionVisibilidadSelectorResultadosCiclo = nullptr;
  QAction* AccionVisibilidadResultadosCiclo = nullptr;
  QAction* AccionVisibilidadResultadosInst = nullptr;
  QAction* AccionVisibilidadBotonOjo = nullptr;
  QAction* AccionAnimacionMecanismo = nullptr;
  QAction* AccionEslabonMotorMas = nullptr;
  QAction* AccionEslabonMotorMenos = nullptr;
  QAction* AccionCapturaImagen = nullptr;
  QAction* AccionVisibilidadScriptMecanismo = nullptr;
  // Menus whose enabled state follows the edit mode, and menu items.
  QMenu* MenuVer = nullptr;
  QMenu* MenuOpciones = nullptr;
  QMenu* MenuAyuda = nullptr;
  QMenu* MenuAbrirMecanismosRecientes = nullptr;
  QAction* SubMenuGuiaRapidaPDF = nullptr;
  QAction* SubMenuManualPDF = nullptr;
  QAction* SubMenuTrabajosMecanismos = nullptr;
  QAction* SubMenuVersion = nullptr;
  QAction* MenuAcercaDe = nullptr;
  // The capture pop-up and its options; the hidden "Provisional" submenu of
  // the entity pop-up.
  QMenu* SubMenuCaptura = nullptr;
  QAction* OpcionTikZ = nullptr;
  QAction* OpcionMetaPost = nullptr;
  QMenu* Provisional = nullptr;
  // The entity pop-up of the board and the tree (its items come with the
  // file operations); the pick menu of the entities under the pointer.
  QMenu* SubMenuEntidades = nullptr;
  QMenu* ListaEVSeleccionables = nullptr;

  // --- Printing and captures (UnVentanaPrincipalCapturas.cpp) -------------------------
  // "&Imprimir": landscape, the printer dialog for one page and one copy; on
  // OK the page is printed; the board is redrawn in every case.
  void MenuImprimirClick();
  // The file name as the page's title (black, bold, 10 points), written on a
  // page of the printable size when a mechanism is open, and the layout of
  // the page under it for the board's client area.
  TPaginaImpresa EscribirTituloImpresion(TLienzo& Hoja, TTamano Pagina);
  // The page layout's printer factor, its board picture's size as the
  // external rectangle and Lienzo (drawing there) as the external canvas.
  void PrepararImpresion(TLienzo& Lienzo, const TPaginaImpresa& Pagina);
  // Prints the current position on one page of ImpresoraActiva: the title
  // above the board's picture, laid out by DisponerPaginaImpresa. A job that
  // cannot start shows an error, draws nothing and answers false; the board
  // is back on the screen on every exit.
  bool Imprimir();
  // The printer the print job goes to: the resources module's in the program
  // (nullptr without one); tests put their own.
  std::function<QPrinter*()> ImpresoraActiva;
  // The capture pop-up, just below its button.
  void BotonCapturaImagenClick();
  // "Fichero (BMP o EMF)": a name ending in ".emf" (any case) saves a
  // metafile of the board, any other its bitmap.
  void OpcionFicheroClick();
  void OpcionPortapapelesClick();
  // The hidden "TikZ" and "MetaPost" items: the mechanism at the current
  // position written as text to the chosen ".pgf" or ".mp" file.
  void OpcionTikZClick();
  void OpcionMetaPostClick();
  // The capture dialog's file types, numbered by their place in the capture
  // table; the FiltroCapturas hook sets them.
  std::vector<TTipoFichero> TiposDialogoCaptura;
  // The save dialog of a capture with entry Tipo preselected and the default
  // name (file name, "-Captura", the counter in three digits, extension).
  std::optional<std::string> PedirFicheroCaptura(int Tipo);
  // The lines of Exportar saved as the text file chosen in the dialog of Tipo.
  void GuardarTextoCaptura(int Tipo, void (*Exportar)(std::vector<std::string>&));
  // A written capture counts and its folder is remembered; a failed one shows
  // the error and changes neither.
  void TerminarCaptura(const std::string& Ruta, bool Guardada);

protected:
  // Activation refreshes the caption and gives the focus to the main panel.
  bool event(QEvent* Evento) override;
  // Closing asks to save, then to quit (PreguntarSalir), and closes the mechanism.
  void closeEvent(QCloseEvent* Evento) override;
  // A ".Mec" file dropped from the desktop is opened after the drop, as a
  // new or opened mechanism would be.
  void dragEnterEvent(QDragEnterEvent* Evento) override;
  void dropEvent(QDropEvent* Evento) override;
  // FormKeyDown: the window previews the keys of its controls; Esc while an
  // element is added (mode 4) cancels, once, whichever control has the focus.
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void CrearAcciones();
  // The main menu and the pop-ups' items (UnVentanaPrincipalMenus.cpp).
  void CrearMenus();
  // The entity pop-up's items and handlers (UnMenuEntidades.cpp).
  void CrearMenuEntidades();
  // The document commands' handlers and hooks (UnVentanaPrincipalDocumentos.cpp).
  void ConectarDocumentos();
  // The printing and capture handlers and the printer seam.
  void ConectarCapturas();
  void ConectarVistas();
  std::uint8_t vistaAplicada = 0;
  // The zoom box's, the motor controls' and the animation's handlers
  // (UnVentanaPrincipalMotor.cpp).
  void ConectarMotor();
  // The motor or step action pressed (Mas) and the step it runs.
  void PulsarBotonMotor(bool Mas);
  // The open hook let go of, when it is still this window's.
  void DesconectarDocumentos();
  // The atomic write to Ruta; on success the names, the flag, the caption and
  // the recent list follow; on failure the error, and nothing else changes.
  bool EscribirMecanismo(const std::string& Ruta);
  void CrearControles();
  void FormCreate();
  void InstalarEnganchesPizarra();
  // Every tool window is shown and hidden here: the window of the slot shown
  // or hidden, then the action's check from the window.
  void MostrarVentana(TFormulario Formulario, bool V, QAction* Accion);
  // The windows of the applied view: those it does not offer hidden, their
  // flags kept; those it offers shown again by their flags (the layers in
  // every view but Diagramas, the cycle results in the cycle views, the
  // diagrams' configuration in Diagramas); the property editor in Editor only.
  void MostrarVentanasVista();
  // The layers window and the diagrams' configuration shown or hidden with
  // what follows them, their flags untouched.
  void MostrarFiltrosGraficos(bool V);
  void MostrarDiagramas(bool V);
  // A tool window the user just opened (a menu item, a shortcut, its button)
  // becomes the active window; nothing when it was closed instead.
  void ActivarVentanaAbierta(TFormulario Formulario);
  // Connects an action to a handler that does nothing while a computation runs.
  void Conectar(QAction* Accion, void (TVentanaPrincipal::*Manejador)());

  std::unique_ptr<TArbolMecanismo> arbol;
  std::unique_ptr<TGuardaCalculo> guarda;
  std::string version;  // the program's file version
};

// The program's main window, set while it exists.
extern TVentanaPrincipal* VentanaPrincipal;

// The kinds the delete command takes: a coupler point, a basic mechanism
// (with the whole mechanism) or a dyad.
bool EsCodigoEliminable(int Codigo);

// The file name without its folder and, when it has one, without its
// extension: "/t/Biela.Mec" and "/t/Biela" both give "Biela".
std::string NombreTituloImpresion(const std::string& Fichero);

// Installs EnganchesVentana().FiltroCapturas, which the main window's creation
// calls: the window's capture dialog takes the capture table's types.
void InstalarFiltroCapturas();
