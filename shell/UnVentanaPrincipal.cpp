// The main window itself: its creation and destruction, solving and
// drawing the current position, resetting the panels for a mechanism and
// closing it, the current view and position, the progress bar with its stop
// button, the animation and auto-scroll timers and the about window. Its
// other concerns live in the UnVentanaPrincipal*.cpp units beside it.
#include "UnVentanaPrincipal.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "UnArbol.h"
#include "UnCalculoInstante.h"
#include "UnCIRs.h"
#include "UnContenedorEntidades.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnGuardaCalculo.h"
#include "UnMotorVentana.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelSplash.h"
#include "UnParametrosPizarra.h"
#include "UnServicioFormularios.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTListaEntidades.h"
#include "UnTEslabon.h"
#include "UnTEntidad.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaHerramienta.h"

TVentanaPrincipal* VentanaPrincipal = nullptr;

namespace {
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }
}  // namespace

// --- Construction and destruction -------------------------------------------------------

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
  g.SetAcumulacion = nullptr;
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
  CambiarSeleccion(nullptr);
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

void TVentanaPrincipal::BotonAcumulacionPizarraClick() {
  SetAcumulacion(BotonAcumulacionPizarra->isChecked());
  Redibujar(PosicionActual);
}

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

void TVentanaPrincipal::MenuAcercaDeClick() {
  if (PanelSplash) MostrarModal(*PanelSplash);
}
