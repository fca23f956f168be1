// The main window's creation: its actions, its controls and their layout,
// the start-up state with the hooks it installs, the board's hooks, the
// guarded connection of actions, and the preferences it applies.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "UnArbol.h"
#include "UnContenedorEntidades.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnNombreProducto.h"
#include "UnPaletaColores.h"
#include "UnPantalla.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnPizarraNucleo.h"
#include "UnSolapas.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnVentanaHerramienta.h"
#include "UnVentanaPrincipal.h"

namespace {
// The scale tabs of the views other than Diagramas and Polígonos.
constexpr const char* TextoSolapasEscalas =
    "Todo\r Posición \r Velocidad \r  Aceleración \r Fuerza ";

// A timer interval from a preference in seconds: whole milliseconds, at
// least 10 so that a zero never spins the event loop.
int IntervaloTemporizador(Real Segundos) {
  // Rounding first means a preference of 0.0125 s becomes 12.5 and then 13 ms, because std::round
  // takes halves away from zero; 0.05 s gives 50 ms.
  const Real ms = std::round(Segundos * 1000);
  if (!(ms >= 10)) return 10;  // also NaN
  // Values above 1e9 ms, infinity among them, are clamped before the cast, since converting a
  // double outside int's range is undefined; 2e6 s gives 2e9 and is held at 1000000000. Anything
  // else is already between 10 and 1e9 and fits an int.
  return ms > 1e9 ? 1000000000 : static_cast<int>(ms);
}

// Creates an action owned by Padre, so Qt deletes it along with Padre. The object name lets it be
// found by name. A default Atajo leaves the action with no shortcut, and Marcable makes it
// checkable so it can show an on or off state.
QAction* NuevaAccion(QObject* Padre, const char* Nombre, const QString& Texto,
                     const QKeySequence& Atajo = {}, bool Marcable = false) {
  auto* a = new QAction(Texto, Padre);
  a->setObjectName(Nombre);
  if (!Atajo.isEmpty()) a->setShortcut(Atajo);
  a->setCheckable(Marcable);
  return a;
}

// Creates a flat tool button at a fixed 39×38 pixels with a 24×24 icon taken from Padre's style.
// Padre must not be null because its style() is read; the same 39×38 is set as the image lists'
// size in FormCreate.
QToolButton* NuevoBoton(QWidget* Padre, const char* Nombre, QStyle::StandardPixmap Icono) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(Nombre);
  b->setAutoRaise(true);
  b->setFixedSize(39, 38);
  b->setIconSize(QSize(24, 24));
  b->setIcon(Padre->style()->standardIcon(Icono));
  return b;
}
}  // namespace

// Every action and menu here is parented to the window, which owns them. This must run before
// CrearControles, which binds buttons to these actions and dereferences them. Most handlers are
// connected elsewhere; those connected here go through Conectar, so a calculation in progress
// drops them.
void TVentanaPrincipal::CrearAcciones() {
  AccionNuevoMecanismo = NuevaAccion(this, "AccionNuevoMecanismo", "&Nuevo Mecanismo",
                                     QKeySequence("Ctrl+N"));
  AccionAbrirFicheroMecanismo = NuevaAccion(this, "AccionAbrirFicheroMecanismo",
                                            "&Abrir Mecanismo", QKeySequence("Ctrl+A"));
  AccionGuardarFicheroMecanismo = NuevaAccion(this, "AccionGuardarFicheroMecanismo",
                                              "&Guardar Mecanismo", QKeySequence("Ctrl+G"));
  AccionGuardarFicheroMecanismoComo =
      NuevaAccion(this, "AccionGuardarFicheroMecanismoComo", "Guardar Mecanismo Como");
  AccionVisibilidadDescripcionMecanismo = NuevaAccion(
      this, "AccionVisibilidadDescripcionMecanismo", "Descripción Mecanismo", {}, true);
  AccionSalir = NuevaAccion(this, "AccionSalir", "&Salir", QKeySequence("Ctrl+S"));
  AccionEliminar = NuevaAccion(this, "AccionEliminar", "&Eliminar", QKeySequence("Ctrl+E"));
  AccionCancelar = NuevaAccion(this, "AccionCancelar", "Cancelar", QKeySequence(Qt::Key_Escape));
  AccionDefineCinematicaEntidadMotora =
      NuevaAccion(this, "AccionDefineCinematicaEntidadMotora", "Cinematica Motor");
  AccionSnap = NuevaAccion(this, "AccionSnap", "Snap", QKeySequence("Ctrl+P"), true);
  AccionPanelTrabajosMecanismos =
      NuevaAccion(this, "AccionPanelTrabajosMecanismos", "Trabajos de Mecanismos");
  AccionVisibilidadArbolMecanismo = NuevaAccion(this, "AccionVisibilidadArbolMecanismo",
                                                "Arbol &Mecanismo", QKeySequence("Ctrl+M"), true);
  AccionVisibilidadDiagramas =
      NuevaAccion(this, "AccionVisibilidadDiagramas", "Resultados &Ciclo", {}, true);
  AccionVisibilidadSelectorResultadosCiclo = NuevaAccion(
      this, "AccionVisibilidadSelectorResultadosCiclo", "Selector Resultados &Ciclo", {}, true);
  AccionVisibilidadResultadosCiclo =
      NuevaAccion(this, "AccionVisibilidadResultadosCiclo", "Resultados &Ciclo", {}, true);
  AccionVisibilidadResultadosInst =
      NuevaAccion(this, "AccionVisibilidadResultadosInst", "&Resultados Instantáneos",
                  QKeySequence("Ctrl+R"), true);
  AccionVisibilidadBotonOjo = NuevaAccion(this, "AccionVisibilidadBotonOjo", "F&iltros Gráficos",
                                          QKeySequence("Ctrl+T"), true);
  // These five actions have no text; CrearControles binds each one to a toolbar button, and that
  // binding gives the action its icon.
  AccionAnimacionMecanismo = NuevaAccion(this, "AccionAnimacionMecanismo", {}, {}, true);
  AccionEslabonMotorMas = NuevaAccion(this, "AccionEslabonMotorMas", {}, {}, true);
  AccionEslabonMotorMenos = NuevaAccion(this, "AccionEslabonMotorMenos", {}, {}, true);
  AccionCapturaImagen = NuevaAccion(this, "AccionCapturaImagen", {});
  AccionVisibilidadScriptMecanismo =
      NuevaAccion(this, "AccionVisibilidadScriptMecanismo", {}, {}, true);
  // The script action starts hidden, and FormCreate also hides the button bound to it.
  AccionVisibilidadScriptMecanismo->setVisible(false);

  // The menus that the edit mode enables and the help items; CrearMenus
  // places them in the main menu.
  MenuVer = new QMenu("&Ver", this);
  MenuVer->setObjectName("MenuVer");
  MenuOpciones = new QMenu("&Opciones", this);
  MenuOpciones->setObjectName("MenuOpciones");
  MenuAbrirMecanismosRecientes = new QMenu("Mecanismos recientes", this);
  MenuAbrirMecanismosRecientes->setObjectName("MenuAbrirMecanismosRecientes");
  SubMenuGuiaRapidaPDF = NuevaAccion(this, "SubMenuGuiaRapidaPDF", "Guía Rápida");
  SubMenuManualPDF = NuevaAccion(this, "SubMenuManualPDF", "Manual");
  SubMenuTrabajosMecanismos = NuevaAccion(this, "SubMenuTrabajosMecanismos",
                                          "Trabajos de Mecanismos");
  SubMenuVersion = NuevaAccion(this, "SubMenuVersion", "&Versión");
  MenuAcercaDe = NuevaAccion(this, "MenuAcercaDe", "&Acerca de...");
  MenuAyuda = new QMenu("A&yuda", this);
  MenuAyuda->setObjectName("MenuAyuda");
  // Through Conectar, so the about box, the visibility toggles and Cancelar do nothing while
  // CalculoEnCurso() is true.
  Conectar(MenuAcercaDe, &TVentanaPrincipal::MenuAcercaDeClick);
  Conectar(AccionVisibilidadBotonOjo, &TVentanaPrincipal::AccionVisibilidadBotonOjoExecute);
  Conectar(AccionVisibilidadArbolMecanismo,
           &TVentanaPrincipal::AccionVisibilidadArbolMecanismoExecute);
  Conectar(AccionVisibilidadSelectorResultadosCiclo,
           &TVentanaPrincipal::AccionVisibilidadSelectorResultadosCicloExecute);
  Conectar(AccionVisibilidadResultadosCiclo, &TVentanaPrincipal::AccionVisibilidadResultadosCicloExecute);
  Conectar(AccionVisibilidadResultadosInst,
           &TVentanaPrincipal::AccionVisibilidadResultadosInstExecute);
  Conectar(AccionVisibilidadDiagramas, &TVentanaPrincipal::AccionVisibilidadDiagramasExecute);
  Conectar(AccionCancelar, &TVentanaPrincipal::AccionCancelarExecute);

  // Has no title because it is only shown as a pop-up under BotonCapturaImagen, by
  // BotonCapturaImagenClick.
  SubMenuCaptura = new QMenu(this);
  SubMenuCaptura->setObjectName("SubMenuCaptura");
  // FormCreate hides these two options, and ConectarCapturas connects their handlers.
  OpcionTikZ = NuevaAccion(this, "OpcionTikZ", "TikZ");
  OpcionMetaPost = NuevaAccion(this, "OpcionMetaPost", "MetaPost");
  // Its menu action is hidden in FormCreate, so the menu is created but never offered.
  Provisional = new QMenu("Provisional", this);
  Provisional->setObjectName("Provisional");
  SubMenuEntidades = new QMenu(this);
  SubMenuEntidades->setObjectName("SubMenuEntidades");
  ListaEVSeleccionables = new QMenu(this);
  ListaEVSeleccionables->setObjectName("ListaEVSeleccionables");
}

// Builds the widget tree from the top down: the toolbar row, then the central PanelTodo with
// PanelBotoneras at the left and the client column, then the two timers. Every widget gets a
// parent, so the window owns all of them. It needs the actions from CrearAcciones, and it creates
// Pizarra, which InstalarEnganchesPizarra later uses.
void TVentanaPrincipal::CrearControles() {
  LimitarTamanoMinimo(*this);

  // Top: the button bar.
  BarraBotones = new QToolBar(this);
  BarraBotones->setObjectName("BarraBotones");
  BarraBotones->setMovable(false);
  BarraBotones->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, BarraBotones);
  // The grouped buttons share one widget, which the toolbar holds as a single item, so a
  // QHBoxLayout places them rather than the toolbar itself.
  auto* botones = new QWidget(BarraBotones);
  auto* fila = new QHBoxLayout(botones);
  fila->setContentsMargins(2, 0, 2, 0);
  fila->setSpacing(0);
  // The gaps between the groups give way first on a narrow screen.
  const auto hueco = [fila] {
    // Each gap prefers 12 pixels, and its Preferred horizontal policy lets the layout shrink it;
    // the vertical Minimum keeps it from adding height.
    fila->addSpacerItem(new QSpacerItem(12, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
  };
  BarraBotones->addWidget(botones);

  // A button bound to its action shows the action's image (the stand-in
  // images until the toolbars bring their own).
  auto enlazar = [](QToolButton* Boton, QAction* Accion) {
    // This step must come first because setDefaultAction copies the action's icon onto the button.
    // Reversing the two lines would leave the text-less actions, and their buttons, with no image.
    Accion->setIcon(Boton->icon());
    Boton->setDefaultAction(Accion);
  };
  BotonVisibilidadArbol =
      NuevoBoton(botones, "BotonVisibilidadArbol", QStyle::SP_FileDialogListView);
  enlazar(BotonVisibilidadArbol, AccionVisibilidadArbolMecanismo);
  BotonVisibilidadResultadosInst =
      NuevoBoton(botones, "BotonVisibilidadResultadosInst", QStyle::SP_FileDialogDetailedView);
  enlazar(BotonVisibilidadResultadosInst, AccionVisibilidadResultadosInst);
  BotonOjoVisibilidad =
      NuevoBoton(botones, "BotonOjoVisibilidad", QStyle::SP_FileDialogContentsView);
  enlazar(BotonOjoVisibilidad, AccionVisibilidadBotonOjo);
  // The three visibility buttons are added in this order, left to right.
  for (QToolButton* b : {BotonVisibilidadArbol, BotonVisibilidadResultadosInst, BotonOjoVisibilidad})
    fila->addWidget(b);
  hueco();

  BotonAnimacion = NuevoBoton(botones, "BotonAnimacion", QStyle::SP_MediaPlay);
  enlazar(BotonAnimacion, AccionAnimacionMecanismo);
  BotonMotorMas = NuevoBoton(botones, "BotonMotorMas", QStyle::SP_MediaSeekForward);
  enlazar(BotonMotorMas, AccionEslabonMotorMas);
  // "000.00" is only the initial text, shown in a 24-pixel font in a box fixed at 110 pixels wide.
  EditMotor = new QLineEdit("000.00", botones);
  EditMotor->setObjectName("EditMotor");
  {
    QFont f = EditMotor->font();
    f.setPixelSize(24);
    EditMotor->setFont(f);
  }
  EditMotor->setFixedWidth(110);
  EditMotor->setAlignment(Qt::AlignRight);
  BotonMotorMenos = NuevoBoton(botones, "BotonMotorMenos", QStyle::SP_MediaSeekBackward);
  enlazar(BotonMotorMenos, AccionEslabonMotorMenos);
  fila->addWidget(BotonAnimacion);
  fila->addWidget(BotonMotorMas);
  fila->addWidget(EditMotor);
  fila->addWidget(BotonMotorMenos);
  hueco();

  ComboZoom = new QComboBox(botones);
  ComboZoom->setObjectName("ComboZoom");
  ComboZoom->setEditable(true);
  // Twelve items, matching setMaxVisibleItems(12), so the whole list drops down without scrolling.
  ComboZoom->addItems({"5000 %", "2000 %", "1000 %", "800 %", "600 %", "400 %", "200 %",
                       "150 %", "100 %", "75 %", "50 %", "25 %"});
  ComboZoom->setMaxVisibleItems(12);
  // The index is cleared first and the edit text set afterwards, so the box shows "100 %" with no
  // list item current.
  ComboZoom->setCurrentIndex(-1);
  ComboZoom->setEditText("100 %");
  // As wide as the style makes a box for its widest item, at its font.
  ComboZoom->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The fixed horizontal policy holds the box at the width that AdjustToContents computes; the
  // vertical policy is kept as it was.
  ComboZoom->setSizePolicy(QSizePolicy::Fixed, ComboZoom->sizePolicy().verticalPolicy());
  fila->addWidget(ComboZoom);
  BotonCapturaImagen = NuevoBoton(botones, "BotonCapturaImagen", QStyle::SP_DialogSaveButton);
  enlazar(BotonCapturaImagen, AccionCapturaImagen);
  fila->addWidget(BotonCapturaImagen);
  BotonAcumulacionPizarra =
      NuevoBoton(botones, "BotonAcumulacionPizarra", QStyle::SP_FileDialogNewFolder);
  // This button is connected directly rather than through Conectar, so a click reaches its handler
  // even while a calculation runs. Its checked state is its own, since no action is bound to it.
  BotonAcumulacionPizarra->setCheckable(true);
  connect(BotonAcumulacionPizarra, &QToolButton::clicked, this,
          &TVentanaPrincipal::BotonAcumulacionPizarraClick);
  fila->addWidget(BotonAcumulacionPizarra);

  PanelCoordenadas = new QWidget(botones);
  PanelCoordenadas->setObjectName("PanelCoordenadas");
  {
    // Two rows, with the titles in column 0 and the values in column 1; vertical spacing 0 keeps
    // both rows within the toolbar's height.
    auto* rejilla = new QGridLayout(PanelCoordenadas);
    rejilla->setContentsMargins(8, 0, 8, 0);
    rejilla->setVerticalSpacing(0);
    LabelTituloX = new QLabel("X:", PanelCoordenadas);
    LabelTituloY = new QLabel("Y:", PanelCoordenadas);
    rejilla->addWidget(LabelTituloX, 0, 0);
    rejilla->addWidget(LabelTituloY, 1, 0);
    LabelX = new QLabel(PanelCoordenadas);
    LabelY = new QLabel(PanelCoordenadas);
    // The value labels are right-aligned and at least 60 pixels wide, so their column keeps that
    // width whatever text they show.
    for (QLabel* l : {LabelX, LabelY}) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(60);
    }
    rejilla->addWidget(LabelX, 0, 1);
    rejilla->addWidget(LabelY, 1, 1);
  }
  fila->addWidget(PanelCoordenadas);
  hueco();
  // The relative-motion panel is an item of the toolbar of its own: where
  // the row is too narrow for it (an 800-pixel screen), the toolbar's
  // extension button shows it whole.
  auto* relativo = new QWidget(BarraBotones);
  relativo->setObjectName("PanelBarraMovimientoRelativo");
  auto* filaRelativo = new QHBoxLayout(relativo);
  filaRelativo->setContentsMargins(0, 0, 2, 0);
  filaRelativo->setSpacing(0);
  PanelContenedorMovimientoRelativo = new QWidget(relativo);
  PanelContenedorMovimientoRelativo->setObjectName("PanelContenedorMovimientoRelativo");
  // The layout is created on the container, which takes ownership of it, and its zero margins let
  // whatever docks there fill the container.
  new QHBoxLayout(PanelContenedorMovimientoRelativo);
  PanelContenedorMovimientoRelativo->layout()->setContentsMargins(0, 0, 0, 0);
  filaRelativo->addWidget(PanelContenedorMovimientoRelativo);
  BotonScriptMecanismo = NuevoBoton(relativo, "BotonScriptMecanismo", QStyle::SP_FileIcon);
  enlazar(BotonScriptMecanismo, AccionVisibilidadScriptMecanismo);
  filaRelativo->addWidget(BotonScriptMecanismo);
  BarraBotones->addWidget(relativo);
  // The rest of the row, empty.
  auto* resto = new QWidget(BarraBotones);
  // The expanding filler takes any spare width, so the items before it stay packed to the left.
  resto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  BarraBotones->addWidget(resto);

  // Client area: the docked toolbar's panel at the left, then the view tabs,
  // the board and the scale tabs with the lower controls.
  PanelTodo = new QWidget(this);
  PanelTodo->setObjectName("PanelTodo");
  // The panel accepts focus, and the board names it as its focus holder at SetPortadorFoco below.
  PanelTodo->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(PanelTodo);
  auto* todo = new QHBoxLayout(PanelTodo);
  todo->setContentsMargins(0, 0, 0, 0);
  todo->setSpacing(0);
  PanelBotoneras = new QWidget(PanelTodo);
  PanelBotoneras->setObjectName("PanelBotoneras");
  auto* botoneras = new QVBoxLayout(PanelBotoneras);
  botoneras->setContentsMargins(0, 0, 0, 0);
  todo->addWidget(PanelBotoneras);

  auto* cliente = new QVBoxLayout;
  cliente->setContentsMargins(2, 2, 2, 2);
  cliente->setSpacing(0);
  // Stretch 1 gives the client column all the width that PanelBotoneras does not use.
  todo->addLayout(cliente, 1);

  auto* filaVistas = new QHBoxLayout;
  SolapasVisualizacion = new TSolapasVisualizacion(PanelTodo);
  SolapasVisualizacion->setObjectName("SolapasVisualizacion");
  filaVistas->addWidget(SolapasVisualizacion);
  filaVistas->addStretch(1);
  BarraCalculoMecanismo = new QProgressBar(PanelTodo);
  BarraCalculoMecanismo->setObjectName("BarraCalculoMecanismo");
  // A 0–100 bar with no text, hidden at start. It takes stretch 1 in the view row when shown.
  BarraCalculoMecanismo->setRange(0, 100);
  BarraCalculoMecanismo->setTextVisible(false);
  BarraCalculoMecanismo->setFixedHeight(16);
  BarraCalculoMecanismo->setMinimumWidth(200);
  BarraCalculoMecanismo->hide();
  filaVistas->addWidget(BarraCalculoMecanismo, 1);
  BotonPararCalculo = new QToolButton(PanelTodo);
  BotonPararCalculo->setObjectName("BotonPararCalculo");
  // Checkable and hidden at start. It is connected directly rather than through Conectar, so it
  // still responds during a calculation; the generator reads the PararCalculo flag through its
  // hook in FormCreate.
  BotonPararCalculo->setCheckable(true);
  BotonPararCalculo->setAutoRaise(true);
  BotonPararCalculo->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  BotonPararCalculo->hide();
  connect(BotonPararCalculo, &QToolButton::clicked, this,
          &TVentanaPrincipal::BotonPararCalculoClick);
  filaVistas->addWidget(BotonPararCalculo);
  cliente->addLayout(filaVistas);

  PanelPizarra = new QWidget(PanelTodo);
  PanelPizarra->setObjectName("PanelPizarra");
  PanelPizarra->setAutoFillBackground(true);
  auto* marco = new QVBoxLayout(PanelPizarra);
  marco->setContentsMargins(1, 1, 1, 1);
  // The board is created here; InstalarEnganchesPizarra and FormCreate's background step
  // dereference it, so they must run after this.
  Pizarra = new TPizarra(PanelPizarra);
  Pizarra->setObjectName("Pizarra");
  Pizarra->setCursor(Qt::CrossCursor);
  Pizarra->SetPortadorFoco(PanelTodo);
  marco->addWidget(Pizarra);
  cliente->addWidget(PanelPizarra, 1);

  auto* filaEscalas = new QHBoxLayout;
  SolapasEscalas = new TSolapasEscalas(PanelTodo);
  SolapasEscalas->setObjectName("SolapasEscalas");
  filaEscalas->addWidget(SolapasEscalas);
  filaEscalas->addStretch(1);
  PanelControlesInferiores = new QWidget(PanelTodo);
  PanelControlesInferiores->setObjectName("PanelControlesInferiores");
  auto* inferiores = new QHBoxLayout(PanelControlesInferiores);
  inferiores->setContentsMargins(0, 2, 4, 0);
  CheckBoxCruzado = new QCheckBox("Cruzado", PanelControlesInferiores);
  CheckBoxCruzado->setObjectName("CheckBoxCruzado");
  connect(CheckBoxCruzado, &QCheckBox::clicked, this, &TVentanaPrincipal::CheckBoxCruzadoClick);
  ComboEslabonesMotorizables = new QComboBox(PanelControlesInferiores);
  ComboEslabonesMotorizables->setObjectName("ComboEslabonesMotorizables");
  ComboEslabonesMotorizables->setMinimumWidth(110);
  inferiores->addWidget(CheckBoxCruzado);
  inferiores->addWidget(ComboEslabonesMotorizables);
  // Adds a label and a 60-pixel line edit to the lower row and writes both new widgets back
  // through the reference parameters.
  auto caja = [&](const char* Etiqueta, const char* NombreEtiqueta, const char* NombreCaja,
                  QLabel*& L, QLineEdit*& E) {
    L = new QLabel(Etiqueta, PanelControlesInferiores);
    L->setObjectName(NombreEtiqueta);
    E = new QLineEdit(PanelControlesInferiores);
    E->setObjectName(NombreCaja);
    E->setFixedWidth(60);
    inferiores->addWidget(L);
    inferiores->addWidget(E);
  };
  caja("Δ", "LabelPasoMotor", "EditPasoMotor", LabelPasoMotor, EditPasoMotor);
  caja("ω", "LabelVelocidadMotor", "EditVelocidadMotor", LabelVelocidadMotor, EditVelocidadMotor);
  caja("α", "LabelAceleracionMotor", "EditAceleracionMotor", LabelAceleracionMotor,
       EditAceleracionMotor);
  BotonDescripcionMecanismo = new QToolButton(PanelControlesInferiores);
  BotonDescripcionMecanismo->setObjectName("BotonDescripcionMecanismo");
  BotonDescripcionMecanismo->setCheckable(true);
  BotonDescripcionMecanismo->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
  // A click triggers the description action, which, being checkable, flips its own checked state
  // and runs whatever is connected to it. The button's checked state is a separate one.
  connect(BotonDescripcionMecanismo, &QToolButton::clicked, AccionVisibilidadDescripcionMecanismo,
          &QAction::trigger);
  inferiores->addWidget(BotonDescripcionMecanismo);
  filaEscalas->addWidget(PanelControlesInferiores);
  cliente->addLayout(filaEscalas);

  // Both timers start stopped. FormCreate sets the animation interval, and AplicarPreferencias
  // sets both intervals.
  Temporizador = new QTimer(this);
  Temporizador->setObjectName("Temporizador");
  connect(Temporizador, &QTimer::timeout, this, &TVentanaPrincipal::TemporizadorAnimacion);
  TemporizadorAutoScroll = new QTimer(this);
  TemporizadorAutoScroll->setObjectName("TemporizadorAutoScroll");
  connect(TemporizadorAutoScroll, &QTimer::timeout, this,
          &TVentanaPrincipal::TemporizadorAutoScrollTimer);
}

// Runs after CrearAcciones and CrearControles and uses the objects they made. Besides the window's
// own start-up state, it creates the tree and the entity container and installs lambdas in the
// generator, mechanism-file and synthesis hook records. These lambdas capture this, so those hooks
// call into the window for as long as it exists.
void TVentanaPrincipal::FormCreate() {
  // 1. Files dropped from the desktop (opened by the file commands).
  setAcceptDrops(true);
  // 2. The scale tabs.
  SolapasEscalas->Llenar(TextoSolapasEscalas);
  // 3. A window other than the main one that becomes active stays on top
  // (tool windows are created on top) and comes to the front.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* Ventana) {
    // Any window that gains focus, this one included, is raised; a null pointer means focus left
    // the application.
    if (Ventana) Ventana->raise();
  });
  // 4. The image lists need no rebuild for Qt; the toolbars fill them.
  ImagenesBotones.Tamano = QSize(39, 38);
  // The same 39×38 pixels that NuevoBoton gives each button.
  ImagenesListaAcciones.Tamano = QSize(39, 38);
  // 5. The relative-motion panel docks into its container, which has no caption.
  PanelContenedorMovimientoRelativo->setWindowTitle(QString());
  // 6. Items not offered.
  SubMenuVersion->setVisible(false);
  // Hidden but still created, because other code refers to these objects.
  SubMenuTrabajosMecanismos->setVisible(false);
  BotonScriptMecanismo->setVisible(false);
  OpcionTikZ->setVisible(false);
  OpcionMetaPost->setVisible(false);
  Provisional->menuAction()->setVisible(false);
  // 7. The whole screen, maximised; shown by the start-up after the screen check.
  const TTamanoPantalla pantalla = TamanoPantallaPrincipal();
  // The geometry is set only when the screen reports a size, and it is raised to at least 800×600.
  // A 1366×768 screen keeps its size, and a 640×480 one gets 800×600.
  if (pantalla.Ancho > 0 && pantalla.Alto > 0)
    setGeometry(0, 0, std::max(pantalla.Ancho, 800), std::max(pantalla.Alto, 600));
  setWindowState(Qt::WindowMaximized);
  // 8.
  BotonDescripcionMecanismo->setText(QString());
  // 9. Board background from the preferences (as AplicarPreferencias).
  {
    // The same background steps as AplicarPreferencias: the board's colour and the surrounding
    // panel's palette, which autoFillBackground paints.
    const TColor fondo = ObtenerColor(Preferencias().GetColorFondo());
    Pizarra->SetFondo(fondo);
    QPalette p = PanelPizarra->palette();
    p.setColor(QPalette::Window, ColorQt(fondo));
    PanelPizarra->setPalette(p);
  }
  // 10. No other form exists yet, so every step that reaches one finds its
  // pointer empty.
  SetModoEdicion(false);
  // With no other form yet, these setters find no other window to update.
  SetCicloCalculado(false);
  SetModificado(false);
  PasoLibre = true;
  // 11.
  Temporizador->setInterval(IntervaloTemporizador(Preferencias().GetTiempoAnimacion()));
  // 12. The owner of every entity, with the tree whose nodes carry them.
  arbol = std::make_unique<TArbolMecanismo>();
  ComponenteEntidades = std::make_unique<TContenedorEntidades>();
  ComponenteEntidades->AsociarArbol(*arbol);
  CrearEslabonFijo(*ComponenteEntidades);
  // The motor combo shows the model's list of motorisable links.
  EntidadMotora().GetMotorizables().AlCambiar = [this] { MostrarMotorizables(); };
  MostrarMotorizables();
  // 13.
  CarpetaCapturas = CarpetaEscritorio;
  // 14.
  if (const auto& h = EnganchesVentana().FiltroCapturas) h();
  // 15. The manuals' items only when the manuals are there.
  SubMenuManualPDF->setVisible(QFileInfo::exists(
      QString::fromStdString(CarpetaAplicacion + "Manual Kinetra.pdf")));
  // Each help item is shown only if its PDF exists in the application folder at start-up; a file
  // added later is not picked up.
  SubMenuGuiaRapidaPDF->setVisible(QFileInfo::exists(
      QString::fromStdString(CarpetaAplicacion + "Guia Kinetra.pdf")));
  // 16.
  AccionAbrirFicheroMecanismo->setEnabled(true);
  // 17. The recent-files list.
  if (const auto& h = EnganchesVentana().ConfigurarRecientes)
    h(*MenuAbrirMecanismosRecientes, CarpetaDatos + NombreProducto + ".ini",
      [this](const std::string& Fichero) {
        // The one open operation, as the command line reaches it.
        if (!ConfirmarGuardar()) return;
        // Cancelling ConfirmarGuardar stops the opening, and without an AbrirMecanismo hook the
        // chosen file is simply not opened.
        if (const auto& abrir = EnganchesVentana().AbrirMecanismo) abrir(Fichero);
      });
  // The cycle: the generator solves each position, shows its progress and
  // its result through this window; the definition sizes the entities of
  // the container; a generation on its way keeps the Ciclo view.
  TEnganchesGenerador& g = EnganchesGenerador();
  // The generator reaches this window only through these callbacks; each one forwards its
  // arguments to the member of the same name.
  g.CalcularInstante = [this](int P, bool Completo, bool ConFuerzas) {
    CalcularInstante(P, Completo, ConFuerzas);
  };
  g.IniciarProgreso = [this](int Maximo) { IniciarProgreso(Maximo); };
  g.AvanzarProgreso = [this] { AvanzarProgreso(); };
  g.OcultarProgreso = [this] { OcultarProgreso(); };
  // Processing events during a long calculation lets a click on BotonPararCalculo be delivered, so
  // PararCalculo can change between the positions being solved.
  g.ProcesarMensajes = [] { QCoreApplication::processEvents(); };
  // Returns the flag's value at each call, not at installation.
  g.PararCalculo = [this] { return PararCalculo; };
  g.SetEstadoAnimacion = [this](std::uint8_t Estado) { SetEstadoAnimacion(Estado); };
  g.SetAcumulacion = [this](bool Valor) { SetAcumulacion(Valor); };
  g.SetCicloCalculado = [this](bool Valor) { SetCicloCalculado(Valor); };
  g.EncuadrePendiente = [this] { EncuadrePendiente = true; };
  g.SetPosicionActual = [this](int P) { SetPosicionActual(P); };
  g.PosicionActual = [this] { return PosicionActual; };
  g.MostrarPosicionMotor = [this] { MostrarPosicionMotor(); };
  g.Redibujar = [this](int P) { Redibujar(P); };
  // The definition holds a non-owning pointer to the container, which the window's unique_ptr
  // owns.
  DefinicionCiclo().Contenedor = ComponenteEntidades.get();
  // Reports a cycle as correct only while a generation is pending.
  EnganchesVentana().ValidacionCicloCorrecta = [] { return DefinicionCiclo().GeneracionPendiente; };
  // The mechanism file stores and restores the view and marks a doubtful load modified.
  TEnganchesFicheroMecanismo& f = EnganchesFicheroMecanismo();
  f.GetVistaActual = [this] { return GetVistaActual(); };
  f.SetVistaActual = [this](std::uint8_t Vista) { SetVistaActual(Vista); };
  f.SetModificado = [this](bool Valor) { SetModificado(Valor); };
  // The synthesis windows reach this window through their own record.
  EnganchesSintesis().SetVisibilidadConfiguracionSintesis = [this](bool V) {
    SetVisibilidadConfiguracionSintesis(V);
  };
  EnganchesSintesis().SetVisibilidadTablasSintesis = [this](bool V) {
    SetVisibilidadTablasSintesis(V);
  };
  EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis = [this](bool V) {
    SetVisibilidadVisualizacionTablasSintesis(V);
  };
  EnganchesSintesis().Refrescar = [this] { Refrescar(); };
  // A non-owning pointer to the window's tree.
  EnganchesSintesis().ArbolMecanismo = [this] { return arbol.get(); };
  EnganchesSintesis().SetVisibilidadVariablesIndividuo = [this](bool V) {
    SetVisibilidadVariablesIndividuo(V);
  };
}

// Must run after CrearControles, because every lambda here reads Pizarra or the window.
// GetVistaActual's value is cast to the board's view type.
void TVentanaPrincipal::InstalarEnganchesPizarra() {
  // Core drawing code draws on this board.
  InstalarPizarra(Pizarra);
  TEnganchesPizarra& e = EnganchesPizarra();
  e.VistaActual = [this] { return static_cast<TVistaPizarra>(GetVistaActual()); };
  e.PosicionActual = [this] { return PosicionActual; };
  e.TamanoPantalla = [] { return TamanoPantallaPrincipal(); };
  // frameGeometry includes the window frame and title bar, so this is taller than the client area.
  e.AlturaVentanaPrincipal = [this] { return frameGeometry().height(); };
  e.AlturaPizarra = [this] { return Pizarra->height(); };
  // Tool windows go to this board's corner.
  TVentanaHerramienta::OrigenPizarra = [this] { return GetOrigenPizarra(); };
  // What the mouse is editing is drawn over every view.
  EnganchesVentana().DibujarInteraccion = [this](int) { DibujarSuperposiciones(); };
}

// Each call adds a new connection, so connecting the same action twice runs its handler twice. The
// member pointer is captured by value.
void TVentanaPrincipal::Conectar(QAction* Accion, void (TVentanaPrincipal::*Manejador)()) {
  connect(Accion, &QAction::triggered, this, [this, Manejador] {
    // The check is made at each trigger, so an action connected before a calculation begins is
    // dropped for as long as that calculation runs.
    if (!CalculoEnCurso()) (this->*Manejador)();
  });
}

// Repeats FormCreate's steps 9 and 11 for preferences changed later, and also sets the auto-scroll
// interval, which FormCreate leaves alone.
void TVentanaPrincipal::AplicarPreferencias() {
  const TPreferencias& p = Preferencias();
  // setInterval keeps a running timer running and a stopped one stopped.
  Temporizador->setInterval(IntervaloTemporizador(p.GetTiempoAnimacion()));
  TemporizadorAutoScroll->setInterval(IntervaloTemporizador(p.GetTiempoAutoDesplazamiento()));
  const TColor fondo = ObtenerColor(p.GetColorFondo());
  Pizarra->SetFondo(fondo);
  QPalette paleta = PanelPizarra->palette();
  paleta.setColor(QPalette::Window, ColorQt(fondo));
  PanelPizarra->setPalette(paleta);
  // The redraw at the current position is what shows the new background on the board.
  Redibujar(PosicionActual);
}
