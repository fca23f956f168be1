#include "UnVentanaPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStyle>
#include <QTabBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "UnArbol.h"
#include "UnCalculoInstante.h"
#include "UnCIRs.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnGuardaCalculo.h"
#include "UnAuxiliar.h"
#include "UnMotorVentana.h"
#include "UnNombreProducto.h"
#include "UnNombres.h"
#include "UnPaletaColores.h"
#include "UnPanelExportar.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelResultadosCiclo.h"
#include "UnPanelSplash.h"
#include "UnPantalla.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnPizarraNucleo.h"
#include "UnServicioFormularios.h"
#include "UnServicioMensajes.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTListaEntidades.h"
#include "UnTEslabon.h"
#include "UnTEntidad.h"
#include "UnSolapas.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaHerramienta.h"

TVentanaPrincipal* VentanaPrincipal = nullptr;

namespace {
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }

// The scale tabs of the views other than Diagramas and Polígonos.
constexpr const char* TextoSolapasEscalas =
    "Todo\r Posición \r Velocidad \r  Aceleración \r Fuerza ";

// A timer interval from a preference in seconds: whole milliseconds, at
// least 10 so that a zero never spins the event loop.
int IntervaloTemporizador(Real Segundos) {
  const Real ms = std::round(Segundos * 1000);
  if (!(ms >= 10)) return 10;  // also NaN
  return ms > 1e9 ? 1000000000 : static_cast<int>(ms);
}

QAction* NuevaAccion(QObject* Padre, const char* Nombre, const QString& Texto,
                     const QKeySequence& Atajo = {}, bool Marcable = false) {
  auto* a = new QAction(Texto, Padre);
  a->setObjectName(Nombre);
  if (!Atajo.isEmpty()) a->setShortcut(Atajo);
  a->setCheckable(Marcable);
  return a;
}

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

std::string NombreTituloImpresion(const std::string& Fichero) {
  const auto barra = Fichero.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? Fichero : Fichero.substr(barra + 1);
  const auto punto = nombre.rfind('.');
  if (punto != std::string::npos && punto > 0) nombre.resize(punto);
  return nombre;
}

// --- Creation -------------------------------------------------------------------------

TVentanaPrincipal::TVentanaPrincipal(QWidget* Padre) : QMainWindow(Padre) {
  setObjectName("VentanaPrincipal");
  VentanaPrincipal = this;
  version = VersionAplicacion();
  CrearAcciones();
  CrearMenus();
  CrearControles();
  FormCreate();
  InstalarEnganchesPizarra();
  ConectarDocumentos();
  ConectarMotor();
  ConectarRatonPizarra();
  ConectarCapturas();
  ConectarVistas();
  // The keys of every control pass here first (FormKeyDown).
  if (QCoreApplication* Aplicacion = QCoreApplication::instance()) Aplicacion->installEventFilter(this);
}

TVentanaPrincipal::~TVentanaPrincipal() {
  // FormDestroy. The progress guard goes first: nothing filters events of a
  // window being destroyed.
  guarda.reset();
  DesconectarRatonPizarra();
  DesconectarDocumentos();
  TEnganchesPizarra& e = EnganchesPizarra();
  e.VistaActual = nullptr;
  e.PosicionActual = nullptr;
  e.TamanoPantalla = nullptr;
  e.AlturaVentanaPrincipal = nullptr;
  e.AlturaPizarra = nullptr;
  // The container lets go of the tree and frees every entity; then the
  // tree's nodes go. The motor's list no longer reports to this window.
  EntidadMotora().GetMotorizables().AlCambiar = nullptr;
  // The cycle no longer solves nor reports through this window.
  TEnganchesGenerador& g = EnganchesGenerador();
  g.CalcularInstante = nullptr;
  g.IniciarProgreso = nullptr;
  g.AvanzarProgreso = nullptr;
  g.OcultarProgreso = nullptr;
  g.ProcesarMensajes = nullptr;
  g.PararCalculo = nullptr;
  g.SetEstadoAnimacion = nullptr;
  g.SetCicloCalculado = nullptr;
  g.EncuadrePendiente = nullptr;
  g.SetPosicionActual = nullptr;
  g.PosicionActual = nullptr;
  g.MostrarPosicionMotor = nullptr;
  g.Redibujar = nullptr;
  EnganchesVentana().ValidacionCicloCorrecta = nullptr;
  EnganchesSintesis().SetVisibilidadConfiguracionSintesis = nullptr;
  EnganchesSintesis().SetVisibilidadTablasSintesis = nullptr;
  EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis = nullptr;
  EnganchesSintesis().Refrescar = nullptr;
  EnganchesSintesis().ArbolMecanismo = nullptr;
  EnganchesSintesis().SetVisibilidadVariablesIndividuo = nullptr;
  EnganchesVentana().DibujarInteraccion = nullptr;
  EnganchesVentana().AplicarVista = nullptr;
  EnganchesVentana().ActualizarTextoZoom = nullptr;
  TEnganchesFicheroMecanismo& f = EnganchesFicheroMecanismo();
  f.GetVistaActual = nullptr;
  f.SetVistaActual = nullptr;
  f.SetModificado = nullptr;
  if (DefinicionCiclo().Contenedor == ComponenteEntidades.get())
    DefinicionCiclo().Contenedor = nullptr;
  // The toolbars docked in the left panel and the relative-motion panel
  // belong to the forms registry, which frees them: Qt must not free them
  // with this window.
  for (QWidget* Contenedor : {PanelBotoneras, PanelContenedorMovimientoRelativo})
    for (QWidget* w : Contenedor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      w->setParent(nullptr);
  // The layers take back the model's frame link before the container frees it.
  if (auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
      Capas && ComponenteEntidades &&
      static_cast<TEntidad*>(Capas->Modelo().GetBarraFija()) == ComponenteEntidades->GetComponente(0))
    Capas->Modelo().EstablecerBarraFija(nullptr);
  if (VentanaPrincipal == this) TVentanaHerramienta::OrigenPizarra = nullptr;
  ComponenteEntidades.reset();
  arbol.reset();
  delete PanelSplash;
  PanelSplash = nullptr;
  if (VentanaPrincipal == this) VentanaPrincipal = nullptr;
}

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
  AccionAnimacionMecanismo = NuevaAccion(this, "AccionAnimacionMecanismo", {}, {}, true);
  AccionEslabonMotorMas = NuevaAccion(this, "AccionEslabonMotorMas", {}, {}, true);
  AccionEslabonMotorMenos = NuevaAccion(this, "AccionEslabonMotorMenos", {}, {}, true);
  AccionCapturaImagen = NuevaAccion(this, "AccionCapturaImagen", {});
  AccionVisibilidadScriptMecanismo =
      NuevaAccion(this, "AccionVisibilidadScriptMecanismo", {}, {}, true);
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

  SubMenuCaptura = new QMenu(this);
  SubMenuCaptura->setObjectName("SubMenuCaptura");
  OpcionTikZ = NuevaAccion(this, "OpcionTikZ", "TikZ");
  OpcionMetaPost = NuevaAccion(this, "OpcionMetaPost", "MetaPost");
  Provisional = new QMenu("Provisional", this);
  Provisional->setObjectName("Provisional");
  SubMenuEntidades = new QMenu(this);
  SubMenuEntidades->setObjectName("SubMenuEntidades");
  ListaEVSeleccionables = new QMenu(this);
  ListaEVSeleccionables->setObjectName("ListaEVSeleccionables");
}

void TVentanaPrincipal::CrearControles() {
  LimitarTamanoMinimo(*this);

  // Top: the button bar.
  BarraBotones = new QToolBar(this);
  BarraBotones->setObjectName("BarraBotones");
  BarraBotones->setMovable(false);
  BarraBotones->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, BarraBotones);
  auto* botones = new QWidget(BarraBotones);
  auto* fila = new QHBoxLayout(botones);
  fila->setContentsMargins(2, 0, 2, 0);
  fila->setSpacing(0);
  // The gaps between the groups give way first on a narrow screen.
  const auto hueco = [fila] {
    fila->addSpacerItem(new QSpacerItem(12, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
  };
  BarraBotones->addWidget(botones);

  // A button bound to its action shows the action's image (the stand-in
  // images until the toolbars bring their own).
  auto enlazar = [](QToolButton* Boton, QAction* Accion) {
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
  for (QToolButton* b : {BotonVisibilidadArbol, BotonVisibilidadResultadosInst, BotonOjoVisibilidad})
    fila->addWidget(b);
  hueco();

  BotonAnimacion = NuevoBoton(botones, "BotonAnimacion", QStyle::SP_MediaPlay);
  enlazar(BotonAnimacion, AccionAnimacionMecanismo);
  BotonMotorMas = NuevoBoton(botones, "BotonMotorMas", QStyle::SP_MediaSeekForward);
  enlazar(BotonMotorMas, AccionEslabonMotorMas);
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
  ComboZoom->addItems({"5000 %", "2000 %", "1000 %", "800 %", "600 %", "400 %", "200 %",
                       "150 %", "100 %", "75 %", "50 %", "25 %"});
  ComboZoom->setMaxVisibleItems(12);
  ComboZoom->setCurrentIndex(-1);
  ComboZoom->setEditText("100 %");
  ComboZoom->setFixedWidth(78);
  fila->addWidget(ComboZoom);
  BotonCapturaImagen = NuevoBoton(botones, "BotonCapturaImagen", QStyle::SP_DialogSaveButton);
  enlazar(BotonCapturaImagen, AccionCapturaImagen);
  fila->addWidget(BotonCapturaImagen);
  BotonAcumulacionPizarra =
      NuevoBoton(botones, "BotonAcumulacionPizarra", QStyle::SP_FileDialogNewFolder);
  BotonAcumulacionPizarra->setCheckable(true);
  fila->addWidget(BotonAcumulacionPizarra);

  PanelCoordenadas = new QWidget(botones);
  PanelCoordenadas->setObjectName("PanelCoordenadas");
  {
    auto* rejilla = new QGridLayout(PanelCoordenadas);
    rejilla->setContentsMargins(8, 0, 8, 0);
    rejilla->setVerticalSpacing(0);
    LabelTituloX = new QLabel("X:", PanelCoordenadas);
    LabelTituloY = new QLabel("Y:", PanelCoordenadas);
    rejilla->addWidget(LabelTituloX, 0, 0);
    rejilla->addWidget(LabelTituloY, 1, 0);
    LabelX = new QLabel(PanelCoordenadas);
    LabelY = new QLabel(PanelCoordenadas);
    for (QLabel* l : {LabelX, LabelY}) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(60);
    }
    rejilla->addWidget(LabelX, 0, 1);
    rejilla->addWidget(LabelY, 1, 1);
  }
  fila->addWidget(PanelCoordenadas);
  hueco();
  PanelContenedorMovimientoRelativo = new QWidget(botones);
  PanelContenedorMovimientoRelativo->setObjectName("PanelContenedorMovimientoRelativo");
  new QHBoxLayout(PanelContenedorMovimientoRelativo);
  PanelContenedorMovimientoRelativo->layout()->setContentsMargins(0, 0, 0, 0);
  fila->addWidget(PanelContenedorMovimientoRelativo);
  BotonScriptMecanismo = NuevoBoton(botones, "BotonScriptMecanismo", QStyle::SP_FileIcon);
  enlazar(BotonScriptMecanismo, AccionVisibilidadScriptMecanismo);
  fila->addWidget(BotonScriptMecanismo);
  fila->addStretch(1);

  // Client area: the docked toolbar's panel at the left, then the view tabs,
  // the board and the scale tabs with the lower controls.
  PanelTodo = new QWidget(this);
  PanelTodo->setObjectName("PanelTodo");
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
  todo->addLayout(cliente, 1);

  auto* filaVistas = new QHBoxLayout;
  SolapasVisualizacion = new TSolapasVisualizacion(PanelTodo);
  SolapasVisualizacion->setObjectName("SolapasVisualizacion");
  filaVistas->addWidget(SolapasVisualizacion);
  filaVistas->addStretch(1);
  BarraCalculoMecanismo = new QProgressBar(PanelTodo);
  BarraCalculoMecanismo->setObjectName("BarraCalculoMecanismo");
  BarraCalculoMecanismo->setRange(0, 100);
  BarraCalculoMecanismo->setTextVisible(false);
  BarraCalculoMecanismo->setFixedHeight(16);
  BarraCalculoMecanismo->setMinimumWidth(200);
  BarraCalculoMecanismo->hide();
  filaVistas->addWidget(BarraCalculoMecanismo, 1);
  BotonPararCalculo = new QToolButton(PanelTodo);
  BotonPararCalculo->setObjectName("BotonPararCalculo");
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
  connect(BotonDescripcionMecanismo, &QToolButton::clicked, AccionVisibilidadDescripcionMecanismo,
          &QAction::trigger);
  inferiores->addWidget(BotonDescripcionMecanismo);
  filaEscalas->addWidget(PanelControlesInferiores);
  cliente->addLayout(filaEscalas);

  Temporizador = new QTimer(this);
  Temporizador->setObjectName("Temporizador");
  connect(Temporizador, &QTimer::timeout, this, &TVentanaPrincipal::TemporizadorAnimacion);
  TemporizadorAutoScroll = new QTimer(this);
  TemporizadorAutoScroll->setObjectName("TemporizadorAutoScroll");
  connect(TemporizadorAutoScroll, &QTimer::timeout, this,
          &TVentanaPrincipal::TemporizadorAutoScrollTimer);
}

void TVentanaPrincipal::FormCreate() {
  // 1. Files dropped from the desktop (opened by the file commands).
  setAcceptDrops(true);
  // 2. The scale tabs.
  SolapasEscalas->Llenar(TextoSolapasEscalas);
  // 3. A window other than the main one that becomes active stays on top
  // (tool windows are created on top) and comes to the front.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* Ventana) {
    if (Ventana) Ventana->raise();
  });
  // 4. The image lists need no rebuild for Qt; the toolbars fill them.
  ImagenesBotones.Tamano = QSize(39, 38);
  ImagenesListaAcciones.Tamano = QSize(39, 38);
  // 5. The relative-motion panel docks into its container, which has no caption.
  PanelContenedorMovimientoRelativo->setWindowTitle(QString());
  // 6. Items not offered.
  SubMenuVersion->setVisible(false);
  SubMenuTrabajosMecanismos->setVisible(false);
  BotonScriptMecanismo->setVisible(false);
  OpcionTikZ->setVisible(false);
  OpcionMetaPost->setVisible(false);
  Provisional->menuAction()->setVisible(false);
  // 7. The whole screen, maximised; shown by the start-up after the screen check.
  const TTamanoPantalla pantalla = TamanoPantallaPrincipal();
  if (pantalla.Ancho > 0 && pantalla.Alto > 0)
    setGeometry(0, 0, std::max(pantalla.Ancho, 800), std::max(pantalla.Alto, 600));
  setWindowState(Qt::WindowMaximized);
  // 8.
  BotonDescripcionMecanismo->setText(QString());
  // 9. Board background from the preferences (as AplicarPreferencias).
  {
    const TColor fondo = ObtenerColor(Preferencias().GetColorFondo());
    Pizarra->SetFondo(fondo);
    QPalette p = PanelPizarra->palette();
    p.setColor(QPalette::Window, ColorQt(fondo));
    PanelPizarra->setPalette(p);
  }
  // 10. No other form exists yet, so every step that reaches one finds its
  // pointer empty.
  SetModoEdicion(false);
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
        if (const auto& abrir = EnganchesVentana().AbrirMecanismo) abrir(Fichero);
      });
  // The cycle: the generator solves each position, shows its progress and
  // its result through this window; the definition sizes the entities of
  // the container; a generation on its way keeps the Ciclo view.
  TEnganchesGenerador& g = EnganchesGenerador();
  g.CalcularInstante = [this](int P, bool Completo, bool ConFuerzas) {
    CalcularInstante(P, Completo, ConFuerzas);
  };
  g.IniciarProgreso = [this](int Maximo) { IniciarProgreso(Maximo); };
  g.AvanzarProgreso = [this] { AvanzarProgreso(); };
  g.OcultarProgreso = [this] { OcultarProgreso(); };
  g.ProcesarMensajes = [] { QCoreApplication::processEvents(); };
  g.PararCalculo = [this] { return PararCalculo; };
  g.SetEstadoAnimacion = [this](std::uint8_t Estado) { SetEstadoAnimacion(Estado); };
  g.SetCicloCalculado = [this](bool Valor) { SetCicloCalculado(Valor); };
  g.EncuadrePendiente = [this] { EncuadrePendiente = true; };
  g.SetPosicionActual = [this](int P) { SetPosicionActual(P); };
  g.PosicionActual = [this] { return PosicionActual; };
  g.MostrarPosicionMotor = [this] { MostrarPosicionMotor(); };
  g.Redibujar = [this](int P) { Redibujar(P); };
  DefinicionCiclo().Contenedor = ComponenteEntidades.get();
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
  EnganchesSintesis().ArbolMecanismo = [this] { return arbol.get(); };
  EnganchesSintesis().SetVisibilidadVariablesIndividuo = [this](bool V) {
    SetVisibilidadVariablesIndividuo(V);
  };
}

void TVentanaPrincipal::InstalarEnganchesPizarra() {
  // Core drawing code draws on this board.
  InstalarPizarra(Pizarra);
  TEnganchesPizarra& e = EnganchesPizarra();
  e.VistaActual = [this] { return static_cast<TVistaPizarra>(GetVistaActual()); };
  e.PosicionActual = [this] { return PosicionActual; };
  e.TamanoPantalla = [] { return TamanoPantallaPrincipal(); };
  e.AlturaVentanaPrincipal = [this] { return frameGeometry().height(); };
  e.AlturaPizarra = [this] { return Pizarra->height(); };
  // Tool windows go to this board's corner.
  TVentanaHerramienta::OrigenPizarra = [this] { return GetOrigenPizarra(); };
  // What the mouse is editing is drawn over every view.
  EnganchesVentana().DibujarInteraccion = [this](int) { DibujarSuperposiciones(); };
}

void TVentanaPrincipal::Conectar(QAction* Accion, void (TVentanaPrincipal::*Manejador)()) {
  connect(Accion, &QAction::triggered, this, [this, Manejador] {
    if (!CalculoEnCurso()) (this->*Manejador)();
  });
}

int TVentanaPrincipal::LongitudCiclo() const { return DefinicionCiclo().LongitudCiclo; }

int TVentanaPrincipal::NumeroPosiciones() const { return DefinicionCiclo().NumeroPosiciones; }

// --- Solve and draw ---------------------------------------------------------------------

void TVentanaPrincipal::CalcularInstante(int Posicion, bool Completo, bool ConFuerzas) {
  CalcularInstanteMecanismo(Posicion, *arbol, Completo, ConFuerzas);
}

void TVentanaPrincipal::Refrescar() {
  if (!MecanismoAbierto) return;
  // The cycle views show the stored results; only the others solve.
  if (!EsVistaCiclo()) CalcularInstante(PosicionActual, true, true);
  Redibujar(PosicionActual);
  MostrarPosicionMotor();
  ActualizarEstadosArbol(PosicionActual);
  ActualizarResultadosInst();
  const TEnganchesVentana& h = EnganchesVentana();
  if (auto* editor = Formularios().Obtener<QWidget>(frmPanelEditorEntidades);
      editor && editor->isVisible() && h.RefrescarEditorEntidades)
    h.RefrescarEditorEntidades();
  if (auto* script = Formularios().Obtener<QWidget>(frmPanelScriptMecanismo);
      script && script->isVisible() && h.EvaluarScript)
    h.EvaluarScript();
  ActualizarCruzado();
}

void TVentanaPrincipal::Redibujar(int Posicion) {
  Pizarra->Borrar();
  const std::uint8_t v = GetVistaActual();
  const bool vistaAcumulable = v == Vista(TVistaPizarra::vistaEditor) ||
                               v == Vista(TVistaPizarra::vistaCiclo) ||
                               v == Vista(TVistaPizarra::vistaPoligonos);
  if (vistaAcumulable && Acumulacion && CicloCalculado)
    for (int i = 1; i <= LongitudCiclo(); ++i) DibujarVista(i);
  // The current position last, on top of the others.
  DibujarVista(Posicion);
  Pizarra->Paint();
}

void TVentanaPrincipal::DibujarVista(int Posicion) {
  if (!MecanismoAbierto) return;
  const TEnganchesVentana& h = EnganchesVentana();
  switch (static_cast<TVistaPizarra>(GetVistaActual())) {
    case TVistaPizarra::vistaEditor:
    case TVistaPizarra::vistaSintesis:
      if (h.DibujarCapas) h.DibujarCapas(Posicion);
      break;
    case TVistaPizarra::vistaCiclo:
      if (CicloCalculado && h.DibujarCapas) h.DibujarCapas(Posicion);
      break;
    case TVistaPizarra::vistaDiagramas:
      if (CicloCalculado && h.DibujarDiagrama) h.DibujarDiagrama(Posicion);
      break;
    case TVistaPizarra::vistaPoligonos:
      if (h.DibujarCapasPoligonos) h.DibujarCapasPoligonos(Posicion);
      break;
    case TVistaPizarra::vistaFuncion:
      break;
  }
  if (h.DibujarInteraccion) h.DibujarInteraccion(Posicion);
}

void TVentanaPrincipal::ReiniciarPaneles() {
  const TEnganchesVentana& h = EnganchesVentana();
  // 1.
  ActualizarTitulo();
  // 2. Every tool window to the board's corner.
  for (TFormulario f :
       {frmPanelDescripcionMecanismo, frmPanelScriptMecanismo, frmPanelArbolMecanismo,
        frmPanelEditorEntidades, frmPanelFiltrosGraficos, frmPanelResultadosInstantaneos,
        frmPanelResultadosCiclo, frmPanelExportar, frmPanelDiagramas,
        frmPanelSelectorCompVarEntidad, frmPanelSintesisProblema, frmPanelSintesisVariables})
    if (auto* v = Formularios().Obtener<TVentanaHerramienta>(f)) v->SituarEnPizarra();
  // 3.
  ContadorCapturas = 0;
  SetPosicionActual(0);
  TemporizadorAutoScroll->stop();
  AutoDesplazamientoArmado = false;
  SetEstadoAnimacion(0);
  ArrastreActivo = false;
  ArrastreVista = false;
  ConfinamientoActivo = false;
  // 4.
  AccionSnap->setChecked(Preferencias().GetManipulacionSnap());
  // 5.
  Pizarra->Acumula = false;
  SetAcumulacion(false);
  ZoomActivo = false;
  // 6.
  MotorVentana().InicializarPosicion();
  ActualizarCdgEslabones(*arbol);
  // 7.
  if (h.MostrarPaginaGeometria) h.MostrarPaginaGeometria();
  // 8.
  DimensionarCIRs(1);
  // 9.
  if (h.InicializarDiagramas) h.InicializarDiagramas();
  // 10.
  for (const auto* reinicio :
       {&h.ReiniciarResultadosInst, &h.ReiniciarResultadosCiclo, &h.ReiniciarProblemaSintesis,
        &h.ReiniciarVariablesSintesis, &h.ReiniciarConfiguracionGenetico, &h.ReiniciarSelector,
        &h.ReiniciarScript})
    if (*reinicio) (*reinicio)();
  MostrarCicloEnMemoria();
  // 11.
  CalcularInstante(PosicionActual, true, true);
  // 12.
  if (h.ReiniciarFormularioCiclo) h.ReiniciarFormularioCiclo();
  // 13.
  AplicarPreferencias();
  // 14.
  ActualizarEstadosArbol(PosicionActual);
  ActualizarResultadosInst();
  // 15.-18.
  if (h.AplicarVista) h.AplicarVista();
  if (h.ReiniciarMovimientoRelativo) h.ReiniciarMovimientoRelativo();
  if (h.MostrarGrupoElementosFijos) h.MostrarGrupoElementosFijos();
  if (h.ActualizarAcciones) h.ActualizarAcciones();
  if (h.ActualizarBotonesDiagramas) h.ActualizarBotonesDiagramas();
}

void TVentanaPrincipal::CerrarMecanismo() {
  const TEnganchesVentana& h = EnganchesVentana();
  if (h.AplicarVisibilidadErrorCurvas) h.AplicarVisibilidadErrorCurvas();
  if (h.Cancelar) h.Cancelar();
  SetEstadoAnimacion(0);
  // The diagram and genetic-algorithm configuration windows keep their state.
  SetVisibilidadDescripcionMecanismo(false);
  SetVisibilidadArbolMecanismo(false);
  SetVisibilidadResultadosInst(false);
  SetVisibilidadResultadosCiclo(false);
  SetVisibilidadSelectorResultadosCiclo(false);
  SetVisibilidadFiltrosGraficos(false);
  SetVisibilidadScriptMecanismo(false);
  SetVisibilidadProblemaSintesis(false);
  SetVisibilidadVariablesIndividuo(false);
  SetVisibilidadTablasSintesis(false);
  SetVisibilidadVisualizacionTablasSintesis(false);
  OcultarProgreso();
  ComboEslabonesMotorizables->hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (h.LimpiarSeleccionArbol) h.LimpiarSeleccionArbol();
  SetNodoMotor(nullptr);
  if (h.SuspenderActualizacionCapas) h.SuspenderActualizacionCapas();
  // Every top-level node until none is left: a node the deletion cascade
  // misses (a damaged file) goes too, and so does everything it holds. The
  // registry, the motor and the panels let go of each entity, the name
  // counters restart; the frame link stays.
  CerrarMecanismoArbol(*arbol);
  // Sections carried from the last file read do not pass to the next mechanism.
  VaciarSeccionesTransportadas();
  if (h.LimpiarDescripcion) h.LimpiarDescripcion();
  SetModoEdicion(false);
  SetCicloCalculado(false);
  SetModificado(false);
  SetAcumulacion(false);
  TieneNombreFichero = false;
  ActualizarTitulo();
  if (h.ActualizarAcciones) h.ActualizarAcciones();
  Redibujar(PosicionActual);
  SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  SolapasVisualizacion->update();
  SolapasEscalas->update();
  EditMotor->clear();
  if (h.ReiniciarMovimientoRelativo) h.ReiniciarMovimientoRelativo();
}

// --- Views and positions ------------------------------------------------------------

std::uint8_t TVentanaPrincipal::GetVistaActual() const {
  const int i = SolapasVisualizacion->currentIndex();
  if (i < 0) return 0;
  const int v = BuscarVista(SolapasVisualizacion->tabText(i).toStdString());
  return v < 0 ? 0 : static_cast<std::uint8_t>(v);
}

void TVentanaPrincipal::SetVistaActual(std::uint8_t Vista) {
  const std::vector<std::string>& nombres = NombresVistas();
  auto buscar = [this](const std::string& Nombre) {
    for (int i = 0; i < SolapasVisualizacion->count(); ++i)
      if (SolapasVisualizacion->tabText(i).toStdString() == Nombre) return i;
    return -1;
  };
  int i = Vista < nombres.size() ? buscar(nombres[Vista]) : -1;
  // A tab bar keeps a current tab: a view without one selects the Editor.
  if (i < 0) i = buscar(nombres[0]);
  // Selecting a view in code runs no handler: callers apply it (AplicarVista).
  const QSignalBlocker bloqueo(SolapasVisualizacion);
  if (i >= 0) SolapasVisualizacion->setCurrentIndex(i);
}

bool TVentanaPrincipal::EsVistaCiclo() const {
  const std::uint8_t v = GetVistaActual();
  return v == Vista(TVistaPizarra::vistaCiclo) || v == Vista(TVistaPizarra::vistaDiagramas);
}

void TVentanaPrincipal::SetPosicionActual(int Posicion) {
  if (EsVistaCiclo()) {
    const int longitud = LongitudCiclo();
    if (Posicion > longitud)
      Posicion = 1;
    else if (Posicion <= 0)
      Posicion = longitud;
  }
  PosicionActual = Posicion;
}

std::uint8_t TVentanaPrincipal::GetEscalaActual() const {
  if (GetVistaActual() == Vista(TVistaPizarra::vistaDiagramas))
    if (const auto& h = EnganchesVentana().MagnitudEjeDiagrama)
      return static_cast<std::uint8_t>(h());
  return EscalaActual;
}

void TVentanaPrincipal::CargarSolapasVisualizacion() {
  SolapasVisualizacion->Llenar(ParametrosPizarra().ObtenerTextoVistas());
}

// --- State setters -------------------------------------------------------------------

void TVentanaPrincipal::SetModoEdicion(bool Abierto) {
  const TEnganchesVentana& h = EnganchesVentana();
  MecanismoAbierto = Abierto;
  if (h.BarrasModoEdicion) h.BarrasModoEdicion(Abierto);
  SolapasVisualizacion->setEnabled(Abierto);
  SolapasEscalas->setEnabled(Abierto);
  SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  EscalaActual = 0;
  const std::uint8_t escala = GetEscalaActual();
  if (escala < SolapasEscalas->count()) {
    const QSignalBlocker bloqueo(SolapasEscalas);
    SolapasEscalas->setCurrentIndex(escala);
  }
  ParametrosPizarra().SolapaPoligonos = escala;
  PanelControlesInferiores->setVisible(Abierto);
  AccionNuevoMecanismo->setEnabled(true);
  AccionAbrirFicheroMecanismo->setEnabled(true);
  for (QAction* a : {AccionGuardarFicheroMecanismoComo, AccionVisibilidadDescripcionMecanismo,
                     MenuVer->menuAction(), MenuOpciones->menuAction(),
                     AccionVisibilidadArbolMecanismo, AccionVisibilidadResultadosInst,
                     AccionVisibilidadBotonOjo, AccionVisibilidadScriptMecanismo,
                     AccionCapturaImagen})
    a->setEnabled(Abierto);
  ComboZoom->setEnabled(Abierto);
  BotonCapturaImagen->setEnabled(Abierto);
  if (h.ActualizarControlesMovimientoRelativo) h.ActualizarControlesMovimientoRelativo();
}

void TVentanaPrincipal::SetModificado(bool Valor) {
  Modificado = Valor;
  ActualizarAccionGuardar();
  if (!Valor) return;
  // A pan keeps the cycle: the mechanism itself did not change.
  if (!ArrastreVista) SetCicloCalculado(false);
  ActualizarTitulo();
}

void TVentanaPrincipal::SetModificadoConservandoCiclo() {
  Modificado = true;
  ActualizarAccionGuardar();
  ActualizarTitulo();
}

void TVentanaPrincipal::SetCicloCalculado(bool Valor) {
  CicloCalculado = Valor;
  if (!Valor && MecanismoAbierto && GetVistaActual() == Vista(TVistaPizarra::vistaCiclo)) {
    // Unless a new cycle is about to be generated.
    const auto& validado = EnganchesVentana().ValidacionCicloCorrecta;
    if (!(validado && validado())) SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  }
  AccionVisibilidadResultadosCiclo->setEnabled(Valor && EsVistaCiclo());
}

void TVentanaPrincipal::SetEstadoAnimacion(std::uint8_t Estado) {
  EstadoAnimacion = Estado;
  AccionAnimacionMecanismo->setChecked(Estado == 1 || Estado == 2);
  if (Estado == 0) {
    PasoAnimacion = nullptr;
    Temporizador->stop();
    AccionEslabonMotorMas->setChecked(false);
    AccionEslabonMotorMenos->setChecked(false);
  }
  // The animation button shows image 10 + state of the actions' list.
  const std::size_t imagen = 10u + Estado;
  if (imagen < ImagenesListaAcciones.Imagenes.size())
    AccionAnimacionMecanismo->setIcon(QIcon(ImagenesListaAcciones.Imagenes[imagen]));
}

void TVentanaPrincipal::SetAcumulacion(bool Valor) {
  Acumulacion = Valor;
  BotonAcumulacionPizarra->setChecked(Valor);
}

void TVentanaPrincipal::MostrarVentana(TFormulario Formulario, bool V, QAction* Accion) {
  if (auto* v = Formularios().Obtener<TVentanaHerramienta>(Formulario)) v->setVisible(V);
  if (Accion) Accion->setChecked(V);
}

void TVentanaPrincipal::ActivarVentanaAbierta(TFormulario Formulario) {
  auto* v = Formularios().Obtener<TVentanaHerramienta>(Formulario);
  if (v && v->isVisible()) v->Activar();
}

void TVentanaPrincipal::SetVisibilidadDescripcionMecanismo(bool V) {
  VisibleDescripcion = V;
  MostrarVentana(frmPanelDescripcionMecanismo, V, AccionVisibilidadDescripcionMecanismo);
  BotonDescripcionMecanismo->setChecked(V);
}

void TVentanaPrincipal::SetVisibilidadArbolMecanismo(bool V) {
  VisibleArbol = V;
  MostrarVentana(frmPanelArbolMecanismo, V, AccionVisibilidadArbolMecanismo);
  if (V) ActualizarArbol(PosicionActual);
  Redibujar(PosicionActual);
}

void TVentanaPrincipal::SetVisibilidadResultadosInst(bool V) {
  VisibleResultadosInst = V;
  MostrarVentana(frmPanelResultadosInstantaneos, V, nullptr);
  ActualizarResultadosInst();
}

void TVentanaPrincipal::SetVisibilidadResultadosCiclo(bool V) {
  VisibleResultadosCiclo = V;
  MostrarVentana(frmPanelResultadosCiclo, V, nullptr);
  ActualizarResultadosCiclo();
}

void TVentanaPrincipal::SetVisibilidadSelectorResultadosCiclo(bool V) {
  VisibleSelectorResultadosCiclo = V;
  MostrarVentana(frmPanelExportar, V, AccionVisibilidadSelectorResultadosCiclo);
  ActualizarResultadosCiclo();
}

void TVentanaPrincipal::SetVisibilidadFiltrosGraficos(bool V) {
  VisibleFiltrosGraficos = V;
  MostrarVentana(frmPanelFiltrosGraficos, V, AccionVisibilidadBotonOjo);
  AccionVisibilidadBotonOjo->setEnabled(MecanismoAbierto &&
                                        GetVistaActual() != Vista(TVistaPizarra::vistaDiagramas));
  if (V)
    if (const auto& h = EnganchesVentana().ActualizarArbolCapas) h();
}

void TVentanaPrincipal::SetVisibilidadDiagramas(bool V) {
  VisibleDiagramas = V;
  MostrarVentana(frmPanelDiagramas, V, AccionVisibilidadDiagramas);
  const TEnganchesVentana& h = EnganchesVentana();
  if (h.BotonVisibilidadDiagramas) h.BotonVisibilidadDiagramas(V);
  if (V && h.RefrescarDiagramas) h.RefrescarDiagramas();
}

void TVentanaPrincipal::SetVisibilidadScriptMecanismo(bool V) {
  VisibleScript = V;
  MostrarVentana(frmPanelScriptMecanismo, V, AccionVisibilidadScriptMecanismo);
  AccionVisibilidadScriptMecanismo->setEnabled(
      MecanismoAbierto && GetVistaActual() == Vista(TVistaPizarra::vistaEditor));
}

void TVentanaPrincipal::SetVisibilidadProblemaSintesis(bool V) {
  VisibleProblemaSintesis = V;
  MostrarVentana(frmPanelSintesisProblema, V, nullptr);
  if (const auto& h = EnganchesVentana().BotonSintesis) h(frmPanelSintesisProblema, V);
}

void TVentanaPrincipal::SetVisibilidadConfiguracionSintesis(bool V) {
  VisibleConfiguracionSintesis = V;
  MostrarVentana(frmPanelSintesisConfiguracionAlgoritmoGenetico, V, nullptr);
  if (const auto& h = EnganchesVentana().BotonSintesis)
    h(frmPanelSintesisConfiguracionAlgoritmoGenetico, V);
}

void TVentanaPrincipal::SetVisibilidadTablasSintesis(bool V) {
  VisibleTablasSintesis = V;
  MostrarVentana(frmModuloTablasGenetico, V, nullptr);
  if (const auto& h = EnganchesVentana().BotonSintesis) h(frmModuloTablasGenetico, V);
}

void TVentanaPrincipal::SetVisibilidadVisualizacionTablasSintesis(bool V) {
  VisibleVisualizacionTablas = V;
  const TEnganchesVentana& h = EnganchesVentana();
  if (V && h.RedibujarVisualizacionTablas) h.RedibujarVisualizacionTablas();
  MostrarVentana(frmPanelVisualizacionTabla, V, nullptr);
  if (h.BotonSintesis) h.BotonSintesis(frmPanelVisualizacionTabla, V);
}

void TVentanaPrincipal::SetVisibilidadVariablesIndividuo(bool V) {
  VisibleVariablesIndividuo = V;
  MostrarVentana(frmPanelSintesisVariables, V, nullptr);
  if (const auto& h = EnganchesVentana().BotonSintesis) h(frmPanelSintesisVariables, V);
}

void TVentanaPrincipal::ActualizarTitulo() {
  std::string t = NombreProducto + " " + version + " [ ";
  if (Modificado) t += "(Modificado) ";
  t += TieneNombreFichero ? NombreFichero : "* Sin Nombre *";
  t += " ]";
  setWindowTitle(QString::fromStdString(t));
}

void TVentanaPrincipal::SetNodoMotor(TNodoArbol* Nodo) {
  TMotorVentana& motor = MotorVentana();
  if (Nodo != motor.GetNodo()) CicloCalculado = false;
  motor.SetNodo(Nodo);
  if (Nodo) {
    motor.SetPosicion(0, motor.PosicionEslabon(Nodo, PosicionActual));
    motor.InicializarVelocidadAceleracion();
  }
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
}

// --- Panel refreshes -------------------------------------------------------------------

void TVentanaPrincipal::ActualizarResultadosInst() {
  AccionVisibilidadResultadosInst->setChecked(VisibleResultadosInst);
  if (VisibleResultadosInst)
    if (const auto& h = EnganchesVentana().RefrescarResultadosInst) h(PosicionActual);
}

void TVentanaPrincipal::ActualizarResultadosCiclo() {
  const TEnganchesVentana& h = EnganchesVentana();
  AccionVisibilidadResultadosCiclo->setChecked(VisibleResultadosCiclo);
  AccionVisibilidadResultadosCiclo->setEnabled(CicloCalculado);
  if (h.BotonesBarraCiclo) h.BotonesBarraCiclo(VisibleSelectorResultadosCiclo, VisibleResultadosCiclo);
  if (VisibleResultadosCiclo && h.RellenarResultadosCiclo) h.RellenarResultadosCiclo();
}

void TVentanaPrincipal::ActualizarArbol(int Posicion) {
  const TEnganchesVentana& h = EnganchesVentana();
  arbol->ComenzarActualizacion();
  if (h.RotularArbol) h.RotularArbol();
  if (h.ActualizarArbolCapas) h.ActualizarArbolCapas();
  ActualizarEstadosArbol(Posicion);
  arbol->TerminarActualizacion();
}

void TVentanaPrincipal::ActualizarEstadosArbol(int Posicion) {
  for (TNodoArbol* n = arbol->GetPrimero(); n; n = n->GetSiguiente()) {
    const int codigo = n->GetCodigo();
    const TEntidad* e = n->GetDatos();
    const bool conEstado = (EsCodigoGrupo(codigo) || EsCodigoEslabon(codigo)) && e &&
                           Posicion >= 0 && Posicion < e->GetNumeroPosiciones();
    n->SetIndiceEstado(conEstado ? 1 + (e->GetBloqueada(Posicion) ? 1 : 0) : 0);
  }
  if (const auto& h = EnganchesVentana().RepintarEstadosArbol) h();
}

int TVentanaPrincipal::GetIndiceEstado(const TNodoArbol* Nodo) const {
  return Nodo ? Nodo->GetIndiceEstado() : 0;
}

void TVentanaPrincipal::MostrarPosicionMotor() {
  const TMotorVentana& motor = MotorVentana();
  if (!motor.TieneMotor()) return;
  std::string texto = RealATexto(DecimalesPosicionMotor, PosicionMotorMostrada());
  if (motor.EsRotativo() && !EditMotor->hasFocus()) texto += " °";
  EditMotor->setText(QString::fromStdString(texto));
  EditMotor->update();
}

void TVentanaPrincipal::ActualizarControlesMotor() {
  const TMotorVentana& motor = MotorVentana();
  const bool visibles = !EsVistaCiclo() && motor.TieneMotor();
  for (QWidget* w : std::initializer_list<QWidget*>{
           LabelPasoMotor, EditPasoMotor, LabelVelocidadMotor, EditVelocidadMotor,
           LabelAceleracionMotor, EditAceleracionMotor})
    w->setVisible(visibles);
  if (!visibles) return;
  const bool rotativo = motor.EsRotativo();
  LabelPasoMotor->setText("Δ");
  LabelVelocidadMotor->setText(rotativo ? "ω" : "v");
  LabelAceleracionMotor->setText(rotativo ? "α" : "a");
  EditPasoMotor->setText(QString::fromStdString(RealATexto(MaxInt, motor.GetIncremento())));
  EditVelocidadMotor->setText(QString::fromStdString(RealATexto(MaxInt, motor.GetVelocidad(0))));
  EditAceleracionMotor->setText(
      QString::fromStdString(RealATexto(MaxInt, motor.GetAceleracion(0))));
}

void TVentanaPrincipal::MostrarMotorizables() {
  const TListaMotorizables& lista = EntidadMotora().GetMotorizables();
  const QSignalBlocker bloqueo(ComboEslabonesMotorizables);
  ComboEslabonesMotorizables->clear();
  for (int i = 0; i < lista.GetNumero(); ++i)
    ComboEslabonesMotorizables->addItem(
        QString::fromStdString(lista.GetEslabon(i)->GetNombreCompleto()));
  ComboEslabonesMotorizables->setCurrentIndex(lista.GetSeleccion());
}

void TVentanaPrincipal::ActualizarCruzado() {
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  const bool visible = nodo && nodo->GetDatos() &&
                       GetVistaActual() == Vista(TVistaPizarra::vistaEditor);
  CheckBoxCruzado->setVisible(visible);
  if (visible && h.GetCruzado) CheckBoxCruzado->setChecked(h.GetCruzado(NodoRaiz(nodo)));
}

void TVentanaPrincipal::CheckBoxCruzadoClick() {
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  if (nodo && h.SetCruzado && h.GetCruzado) {
    TNodoArbol* raiz = NodoRaiz(nodo);
    AplicarGuardado(this, [this, &h, raiz] { h.SetCruzado(raiz, CheckBoxCruzado->isChecked()); });
  }
  Refrescar();
}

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
  Redibujar(PosicionActual);
}

// Outline and shape of every link but the frame link, after something moved
// the points they are drawn through (a synthesis moving coupler points).
void TVentanaPrincipal::RegenerarContornos() {
  const TListaEntidad& Eslabones = ListaEntidades().Eslabones();
  for (std::size_t i = 1; i < Eslabones.size(); ++i) {
    auto* Eslabon = Como<TEslabon>(Eslabones[i]);
    if (!Eslabon) continue;
    ActualizarContornoEslabon(*Eslabon);
    ConstruirPatronForma(Eslabon->GetForma());
  }
}

QPoint TVentanaPrincipal::GetOrigenPizarra() const { return Pizarra->mapToGlobal(QPoint(0, 0)); }

void TVentanaPrincipal::DarFoco() {
  activateWindow();
  PanelTodo->setFocus();
}

// --- Progress and stop ----------------------------------------------------------------

void TVentanaPrincipal::IniciarProgreso(int Maximo) {
  BarraCalculoMecanismo->setRange(0, Maximo);
  BarraCalculoMecanismo->setValue(0);
  BarraCalculoMecanismo->show();
  BotonPararCalculo->setChecked(false);
  BotonPararCalculo->show();
  PararCalculo = false;
  if (!guarda) guarda = std::make_unique<TGuardaCalculo>(BotonPararCalculo);
}

void TVentanaPrincipal::AvanzarProgreso() {
  BarraCalculoMecanismo->setValue(BarraCalculoMecanismo->value() + 1);
}

void TVentanaPrincipal::OcultarProgreso() {
  guarda.reset();
  BarraCalculoMecanismo->hide();
  BotonPararCalculo->setChecked(false);
  BotonPararCalculo->hide();
}

void TVentanaPrincipal::BotonPararCalculoClick() { PararCalculo = BotonPararCalculo->isChecked(); }

// --- Timers and commands ----------------------------------------------------------------

void TVentanaPrincipal::TemporizadorAnimacion() {
  if (CalculoEnCurso()) return;
  if (EstadoAnimacion != 2) {
    Temporizador->stop();
    return;
  }
  EjecutarPaso();
}

void TVentanaPrincipal::TemporizadorAutoScrollTimer() {
  if (CalculoEnCurso()) return;
  AutoDesplazamiento();
}

void TVentanaPrincipal::EjecutarPaso() {
  if (!PasoLibre) return;
  PasoLibre = false;
  if (PasoAnimacion) PasoAnimacion();
  Refrescar();
  PasoLibre = true;
}

void TVentanaPrincipal::AccionVisibilidadBotonOjoExecute() {
  SetVisibilidadFiltrosGraficos(!VisibleFiltrosGraficos);
  ActivarVentanaAbierta(frmPanelFiltrosGraficos);
}

void TVentanaPrincipal::AccionVisibilidadArbolMecanismoExecute() {
  SetVisibilidadArbolMecanismo(!VisibleArbol);
  ActivarVentanaAbierta(frmPanelArbolMecanismo);
}

void TVentanaPrincipal::AccionVisibilidadSelectorResultadosCicloExecute() {
  SetVisibilidadSelectorResultadosCiclo(!VisibleSelectorResultadosCiclo);
  ActivarVentanaAbierta(frmPanelExportar);
}

// The selection opens with the cycle results when it was meant to be shown
// or nothing is selected yet, and closes with them.
void TVentanaPrincipal::AccionVisibilidadResultadosCicloExecute() {
  SetVisibilidadResultadosCiclo(!VisibleResultadosCiclo);
  const auto* Seleccion = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
  const bool Vacia = !Seleccion || Seleccion->SeleccionVacia();
  SetVisibilidadSelectorResultadosCiclo(VisibleResultadosCiclo &&
                                        (VisibleSelectorResultadosCiclo || Vacia));
  if (auto* C = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo))
    C->SincronizarSelector();
  ActivarVentanaAbierta(frmPanelResultadosCiclo);
}

void TVentanaPrincipal::AccionVisibilidadResultadosInstExecute() {
  SetVisibilidadResultadosInst(!VisibleResultadosInst);
  ActivarVentanaAbierta(frmPanelResultadosInstantaneos);
}

void TVentanaPrincipal::AccionVisibilidadDiagramasExecute() {
  SetVisibilidadDiagramas(!VisibleDiagramas);
  ActivarVentanaAbierta(frmPanelDiagramas);
}

void TVentanaPrincipal::MenuAcercaDeClick() {
  if (PanelSplash) MostrarModal(*PanelSplash);
}
