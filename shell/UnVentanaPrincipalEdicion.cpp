// The main window's editing operations: new mechanisms, adding dyads,
// cancelling a pending one, Esc, and every action's enabled state.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "UnArbol.h"
#include "UnBarraEditorMecanismo.h"
#include "UnBotonesEditor.h"
#include "UnCIRs.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnModoManipulacion.h"
#include "UnMotorVentana.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnServicioDialogos.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTMecanismo.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {
// Returns null when the editor bar cannot be obtained, so every caller checks the pointer before
// using it.
TBarraEditorMecanismo* BarraEditor() {
  return Formularios().Obtener<TBarraEditorMecanismo>(frmBarraEditorMecanismo);
}
}  // namespace

// Resets the motor entity and the board for the new tree. The file name is only proposed, built
// from the preferences text plus ".Mec"; with TieneNombreFichero false, GuardarMecanismo goes
// through GuardarMecanismoComo, and the Save action stays disabled.
void TVentanaPrincipal::CrearMecanismo(std::uint8_t Tipo) {
  TNodoArbol* Raiz = CrearMecanismoArbol(*arbol, Tipo);
  EntidadMotora().ReiniciarValoresDefecto();
  // Default geometry is set only when a root was created and its data is a TMecanismo.
  if (auto* Mecanismo = Raiz ? Como<TMecanismo>(Raiz->GetDatos()) : nullptr)
    Mecanismo->AsignarGeometriaPorDefecto();
  ParametrosPizarra().Inicializar();
  if (auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos))
    Capas->Modelo().RestablecerCapas();
  NombreFichero = Preferencias().GetTextoNuevoMecanismo() + ".Mec";
  TieneNombreFichero = false;
  SetModoEdicion(true);
  ReiniciarPaneles();
}

// A Tipo of 0 means the type is taken from the editor bar's pending dyad; if that is also 0,
// nothing is added.
void TVentanaPrincipal::AgregarDiada(int Tipo, TNodoArbol* NodoA, TNodoArbol* NodoB) {
  if (Tipo == 0) {
    const TBarraEditorMecanismo* Barra = BarraEditor();
    Tipo = Barra ? Barra->TipoDiadaPendiente() : 0;
    if (Tipo == 0) return;
  }
  // A group hangs only on the kinds its button is enabled for.
  if (!NodoA || !GrupoAdmiteNodo(Tipo, NodoA->GetCodigo())) return;
  // The pending add is ended before the tree changes. This releases the bar's buttons, clears the
  // candidate marks and returns the manipulation mode to none.
  AccionCancelarExecute();
  TNodoArbol* Nodo = CrearDiadaArbol(Tipo, *arbol, NodoA, NodoB);
  // If CrearDiadaArbol yields no node, the mechanism is not marked modified.
  if (!Nodo) return;
  if (auto* Diada = Como<TMecanismo>(Nodo->GetDatos())) Diada->AsignarGeometriaPorDefecto();
  // Link codes are renumbered after the new node so that the refreshed tree and selection see
  // consistent codes.
  ActualizarCdgEslabones(*arbol);
  DimensionarCIRs(1);
  SetModificado(true);
  Refrescar();
  // The tree's captions and states, the layers' tree with them.
  ActualizarArbol(PosicionActual);
  CambiarSeleccion(Nodo);
}

// The buttons are released before ActualizarAcciones runs. Otherwise a button still pressed would
// set the mode back to ManipulacionAgregar there.
void TVentanaPrincipal::AccionCancelarExecute() {
  ModoManipulacion = ManipulacionNinguna;
  if (TBarraEditorMecanismo* Barra = BarraEditor()) Barra->SoltarBotonesMoviles();
  if (auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos))
    Capas->Modelo().DesmarcarCandidatos();
  Redibujar(PosicionActual);
  ActualizarAcciones();
}

// The action may not exist yet; saving needs an open, modified mechanism with a real name. For
// example, a new mechanism that has never been saved stays disabled.
void TVentanaPrincipal::ActualizarAccionGuardar() {
  if (AccionGuardarFicheroMecanismo)
    AccionGuardarFicheroMecanismo->setEnabled(MecanismoAbierto && Modificado && TieneNombreFichero);
}

// A pending add is any pressed bar button (index 0 or more). It forces the add mode, so the mode
// follows the bar and not the other way round.
void TVentanaPrincipal::ActualizarAcciones() {
  const TEnganchesVentana& h = EnganchesVentana();
  TBarraEditorMecanismo* Barra = BarraEditor();
  const bool Pendiente = Barra && Barra->BotonPulsado() >= 0;
  if (Pendiente) ModoManipulacion = ManipulacionAgregar;
  TNodoArbol* Nodo = h.GetNodoSeleccionado ? h.GetNodoSeleccionado() : nullptr;
  // A selected node without data counts as no selection, giving code 0 for the checks below.
  if (Nodo && !Nodo->GetDatos()) Nodo = nullptr;
  const int Codigo = Nodo ? Nodo->GetCodigo() : 0;
  if (Nodo)
    MenuSeleccionaMecanismo->setText(EsCodigoDiada(NodoRaiz(Nodo)->GetCodigo())
                                         ? "Selecciona Diada"
                                         : "Selecciona Mecanismo");
  if (Barra) Barra->ActualizarBotones();
  if (h.ActualizarBotonesSintesis) h.ActualizarBotonesSintesis();
  ActualizarAccionGuardar();
  MenuImprimir->setEnabled(MecanismoAbierto && ServicioDialogos().ExisteImpresora());
  const std::uint8_t Vista = GetVistaActual();
  MenuDatos->setEnabled(Nodo && EstadoAnimacion != 2 && !EsVistaCiclo());
  AccionEliminar->setEnabled(Vista != static_cast<std::uint8_t>(TVistaPizarra::vistaSintesis) &&
                             Vista != static_cast<std::uint8_t>(TVistaPizarra::vistaFuncion) &&
                             EsCodigoEliminable(Codigo));
  MenuSeleccionaMecanismo->setEnabled(Nodo && !EsCodigoGrupo(Codigo));
  AccionCancelar->setEnabled(Pendiente);
  const bool Motor = MotorVentana().TieneMotor();
  for (QAction* a : {AccionAnimacionMecanismo, AccionEslabonMotorMas, AccionEslabonMotorMenos})
    a->setEnabled(Motor);
  EditMotor->setEnabled(Motor && !EsVistaCiclo());
  ActualizarControlesMotor();
  BotonAcumulacionPizarra->setEnabled(MecanismoAbierto && CicloCalculado);
  BotonAcumulacionPizarra->setChecked(Acumulacion);
  ActualizarCruzado();
  ActualizarResultadosCiclo();
  AccionVisibilidadScriptMecanismo->setEnabled(
      MecanismoAbierto && Vista == static_cast<std::uint8_t>(TVistaPizarra::vistaEditor));
}

// Opening shows the editor bar and hides the mechanisms bar, closing does the reverse. The
// diagrams, kinematic cycle and synthesis bars are hidden in both cases.
void TVentanaPrincipal::BarrasModoEdicion(bool Abierto) {
  const struct {
    TFormulario Barra;
    bool Visible;
  } Barras[] = {
      {frmBarraMecanismos, !Abierto},   {frmBarraEditorMecanismo, Abierto},
      {frmBarraDiagramas, false},       {frmBarraCicloCinematico, false},
      {frmBarraSintesis, false},
  };
  for (const auto& b : Barras)
    if (auto* w = Formularios().Obtener<QWidget>(b.Barra)) w->setVisible(b.Visible);
}

bool TVentanaPrincipal::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The shortcut check comes first, so the key is taken there: neither the
  // focused control nor an Esc shortcut sees it afterwards.
  if (Evento->type() == QEvent::ShortcutOverride && ModoManipulacion == ManipulacionAgregar) {
    const auto* Tecla = static_cast<QKeyEvent*>(Evento);
    const auto* Control = qobject_cast<QWidget*>(Objeto);
    if (Tecla->key() == Qt::Key_Escape && Tecla->modifiers() == Qt::NoModifier && Control &&
        Control->window() == this) {
      AccionCancelarExecute();
      Evento->accept();
      return true;
    }
  }
  return QMainWindow::eventFilter(Objeto, Evento);
}
