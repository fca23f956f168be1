// The main window's state and the controls that show it: edit mode,
// modified flag, computed cycle, animation, accumulation, the caption (and
// the file's name that titles take), the motor's link and read-out, the
// motor combo, the tree's labels and lock states and the crossed box.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnMotorVentana.h"
#include "UnNombreProducto.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnVentanaPrincipal.h"

namespace {
// Turns a view enum into the byte that GetVistaActual returns and SetVistaActual takes, so the two
// can be compared and passed directly.
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }
}  // namespace

// Keeps the text after the last slash or backslash and drops everything from the last dot on,
// unless that dot is the first character. Example: "C:\mec\biela.v2.mec" gives "biela.v2";
// "/dir/.mec" gives ".mec"; a name with no dot comes back whole.
std::string NombreTituloImpresion(const std::string& Fichero) {
  const auto barra = Fichero.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? Fichero : Fichero.substr(barra + 1);
  const auto punto = nombre.rfind('.');
  if (punto != std::string::npos && punto > 0) nombre.resize(punto);
  return nombre;
}

// The toolbars hook, view and scale tabs, lower panel, zoom box and listed actions all follow
// Abierto, and the view always returns to the editor with scale index 0.
void TVentanaPrincipal::SetModoEdicion(bool Abierto) {
  const TEnganchesVentana& h = EnganchesVentana();
  MecanismoAbierto = Abierto;
  if (h.BarrasModoEdicion) h.BarrasModoEdicion(Abierto);
  SolapasVisualizacion->setEnabled(Abierto);
  SolapasEscalas->setEnabled(Abierto);
  SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  EscalaActual = 0;
  // The tab is set from the scale read back, only when that index names an existing tab; the
  // blocker keeps the tab bar's change signal from firing.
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

// Clearing the flag only refreshes the save action. A true value also drops the computed cycle,
// except while the view is being dragged, and retitles the window.
void TVentanaPrincipal::SetModificado(bool Valor) {
  Modificado = Valor;
  ActualizarAccionGuardar();
  if (!Valor) return;
  // A pan keeps the cycle: the mechanism itself did not change.
  if (!ArrastreVista) SetCicloCalculado(false);
  ActualizarTitulo();
}

// Same as SetModificado(true) but leaves CicloCalculado untouched, for changes after which the
// computed cycle still holds.
void TVentanaPrincipal::SetModificadoConservandoCiclo() {
  Modificado = true;
  ActualizarAccionGuardar();
  ActualizarTitulo();
}

// Losing the cycle while the cycle view shows an open mechanism sends the view back to the editor,
// unless the ValidacionCicloCorrecta hook is set and returns true. The results action is enabled
// only with a computed cycle and the cycle view shown.
void TVentanaPrincipal::SetCicloCalculado(bool Valor) {
  CicloCalculado = Valor;
  if (!Valor && MecanismoAbierto && GetVistaActual() == Vista(TVistaPizarra::vistaCiclo)) {
    // Unless a new cycle is about to be generated.
    const auto& validado = EnganchesVentana().ValidacionCicloCorrecta;
    if (!(validado && validado())) SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  }
  AccionVisibilidadResultadosCiclo->setEnabled(Valor && EsVistaCiclo());
}

// Estado 0 is stopped; 1 and 2 both check the animation action, and PulsarBotonMotor sets 2 while
// a step button is held with the timer running. Stopping drops the step callback, halts the timer
// and releases both step buttons. Example: state 2 picks image 12.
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

void TVentanaPrincipal::ActualizarTitulo() {
  std::string t = NombreProducto + " " + version + " [ ";
  if (Modificado) t += "(Modificado) ";
  t += TieneNombreFichero ? NombreFichero : "* Sin Nombre *";
  t += " ]";
  setWindowTitle(QString::fromStdString(t));
}

// Choosing a different link clears CicloCalculado directly, without SetCicloCalculado's view
// switch. A non-null node takes as position 0 the link's position at PosicionActual and gets fresh
// velocity and acceleration.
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

// --- Controls that show the state ---------------------------------------------------

void TVentanaPrincipal::ActualizarArbol(int Posicion) {
  // Labels, layers and lock states are redone between ComenzarActualizacion and
  // TerminarActualizacion, so the tree takes them as one update; each hook is skipped when unset.
  const TEnganchesVentana& h = EnganchesVentana();
  arbol->ComenzarActualizacion();
  if (h.RotularArbol) h.RotularArbol();
  if (h.ActualizarArbolCapas) h.ActualizarArbolCapas();
  ActualizarEstadosArbol(Posicion);
  arbol->TerminarActualizacion();
}

// State index 0 means no state, 1 unlocked, 2 locked at Posicion. Only group and link nodes with
// data get one, and only for Posicion in 0..GetNumeroPosiciones()-1. Example: an entity with 5
// positions gives 0 for Posicion 5.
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

// Without a motor the box keeps its text. The degree sign is added only while the box lacks the
// focus, so the text being edited is a bare number.
void TVentanaPrincipal::MostrarPosicionMotor() {
  const TMotorVentana& motor = MotorVentana();
  if (!motor.TieneMotor()) return;
  std::string texto = RealATexto(DecimalesPosicionMotor, PosicionMotorMostrada());
  if (motor.EsRotativo() && !EditMotor->hasFocus()) texto += " °";
  EditMotor->setText(QString::fromStdString(texto));
  EditMotor->update();
}

// The step, velocity and acceleration rows show only outside the cycle view and with a motor.
// Rotary motors label them Δ, ω, α; others Δ, v, a.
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

// Rebuilds the combo in the motorizable list's order and selects the list's own selection; the
// blocker keeps the rebuild from emitting the combo's signals.
void TVentanaPrincipal::MostrarMotorizables() {
  const TListaMotorizables& lista = EntidadMotora().GetMotorizables();
  const QSignalBlocker bloqueo(ComboEslabonesMotorizables);
  ComboEslabonesMotorizables->clear();
  for (int i = 0; i < lista.GetNumero(); ++i)
    ComboEslabonesMotorizables->addItem(
        QString::fromStdString(lista.GetEslabon(i)->GetNombreCompleto()));
  ComboEslabonesMotorizables->setCurrentIndex(lista.GetSeleccion());
}

// The box shows only in the editor view with a selected node that has data. Its check is read from
// that node's root, and only when the GetCruzado hook is set.
void TVentanaPrincipal::ActualizarCruzado() {
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  const bool visible = nodo && nodo->GetDatos() &&
                       GetVistaActual() == Vista(TVistaPizarra::vistaEditor);
  CheckBoxCruzado->setVisible(visible);
  if (visible && h.GetCruzado) CheckBoxCruzado->setChecked(h.GetCruzado(NodoRaiz(nodo)));
}

// The new check goes to the selected node's root inside AplicarGuardado, only when both hooks
// exist; the board is refreshed in every case.
void TVentanaPrincipal::CheckBoxCruzadoClick() {
  const TEnganchesVentana& h = EnganchesVentana();
  TNodoArbol* nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  if (nodo && h.SetCruzado && h.GetCruzado) {
    TNodoArbol* raiz = NodoRaiz(nodo);
    AplicarGuardado(this, [this, &h, raiz] { h.SetCruzado(raiz, CheckBoxCruzado->isChecked()); });
  }
  Refrescar();
}
