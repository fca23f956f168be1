// The main window's tool windows shown and hidden: each window's
// visibility with its action, button and refresh, the windows a view hides
// and shows again, the results windows' refresh while shown, and the
// commands that toggle a window and bring it to the front. Whether a window
// is shown is the window's own answer: every check mark and toggle reads it
// there; the Visible flags keep what the user asked for, which a view that
// does not offer the window leaves as it was.
#include <QAction>
#include <QToolButton>

#include "UnEnganchesVentana.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnParametrosPizarra.h"
#include "UnVentanaHerramienta.h"
#include "UnVentanaPrincipal.h"

namespace {
// Turns a view into the byte GetVistaActual returns, for comparisons.
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }
}  // namespace

// When the window exists, its own visibility is the answer. Only when it does not exist does the
// requested value Pedida stand in.
bool TVentanaPrincipal::VentanaMostrada(TFormulario Formulario, bool Pedida) const {
  const auto* v = Formularios().Obtener<TVentanaHerramienta>(Formulario);
  return v ? v->isVisible() : Pedida;
}

void TVentanaPrincipal::MostrarVentana(TFormulario Formulario, bool V, QAction* Accion) {
  if (auto* v = Formularios().Obtener<TVentanaHerramienta>(Formulario)) v->setVisible(V);
  // The check mark is read back after setVisible, so it shows what actually took effect rather
  // than what was asked for.
  if (Accion) Accion->setChecked(VentanaMostrada(Formulario, V));
}

void TVentanaPrincipal::MostrarVentanasVista() {
  const std::uint8_t Actual = GetVistaActual();
  const bool Diagramas = Actual == Vista(TVistaPizarra::vistaDiagramas);
  const bool Abierto = MecanismoAbierto;
  // Each view's window is shown only with an open mechanism, the user's flag set and a view that
  // offers it. The flags stay untouched, so returning to the view shows the window again.
  MostrarFiltrosGraficos(Abierto && VisibleFiltrosGraficos && !Diagramas);
  const bool Ciclo = EsVistaCiclo();
  MostrarVentana(frmPanelResultadosCiclo, Abierto && VisibleResultadosCiclo && Ciclo, nullptr);
  // The cycle action's check and enabling and the cycle bar's buttons follow whatever was just
  // decided.
  ActualizarResultadosCiclo();
  MostrarDiagramas(Abierto && VisibleDiagramas && Diagramas);
  // The property editor has no flag: it opens on a command, in Editor only.
  if (Actual != Vista(TVistaPizarra::vistaEditor))
    MostrarVentana(frmPanelEditorEntidades, false, nullptr);
}

void TVentanaPrincipal::ActivarVentanaAbierta(TFormulario Formulario) {
  auto* v = Formularios().Obtener<TVentanaHerramienta>(Formulario);
  // Only a shown window is raised, so toggling a window off never brings it forward.
  if (v && v->isVisible()) v->Activar();
}

void TVentanaPrincipal::SetVisibilidadDescripcionMecanismo(bool V) {
  VisibleDescripcion = V;
  MostrarVentana(frmPanelDescripcionMecanismo, V, AccionVisibilidadDescripcionMecanismo);
  // The button copies the action's check, which reflects the window's real state.
  BotonDescripcionMecanismo->setChecked(AccionVisibilidadDescripcionMecanismo->isChecked());
}

void TVentanaPrincipal::SetVisibilidadArbolMecanismo(bool V) {
  VisibleArbol = V;
  MostrarVentana(frmPanelArbolMecanismo, V, AccionVisibilidadArbolMecanismo);
  // The tree is refreshed only when it is shown, but the board is redrawn in either case.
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
  MostrarFiltrosGraficos(V);
}

void TVentanaPrincipal::MostrarFiltrosGraficos(bool V) {
  MostrarVentana(frmPanelFiltrosGraficos, V, AccionVisibilidadBotonOjo);
  // The eye action is enabled only with an open mechanism and outside Diagramas, whether or not
  // the window is shown.
  AccionVisibilidadBotonOjo->setEnabled(MecanismoAbierto &&
                                        GetVistaActual() != Vista(TVistaPizarra::vistaDiagramas));
  if (V)
    if (const auto& h = EnganchesVentana().ActualizarArbolCapas) h();
}

void TVentanaPrincipal::SetVisibilidadDiagramas(bool V) {
  VisibleDiagramas = V;
  MostrarDiagramas(V);
}

void TVentanaPrincipal::MostrarDiagramas(bool V) {
  MostrarVentana(frmPanelDiagramas, V, AccionVisibilidadDiagramas);
  const TEnganchesVentana& h = EnganchesVentana();
  if (h.BotonVisibilidadDiagramas)
    h.BotonVisibilidadDiagramas(AccionVisibilidadDiagramas->isChecked());
  if (V && h.RefrescarDiagramas) h.RefrescarDiagramas();
}

void TVentanaPrincipal::SetVisibilidadScriptMecanismo(bool V) {
  VisibleScript = V;
  MostrarVentana(frmPanelScriptMecanismo, V, AccionVisibilidadScriptMecanismo);
  // The script action is enabled only in Editor with an open mechanism.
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
  // The table drawing is refreshed before the window is shown.
  if (V && h.RedibujarVisualizacionTablas) h.RedibujarVisualizacionTablas();
  MostrarVentana(frmPanelVisualizacionTabla, V, nullptr);
  if (h.BotonSintesis) h.BotonSintesis(frmPanelVisualizacionTabla, V);
}

void TVentanaPrincipal::SetVisibilidadVariablesIndividuo(bool V) {
  VisibleVariablesIndividuo = V;
  MostrarVentana(frmPanelSintesisVariables, V, nullptr);
  if (const auto& h = EnganchesVentana().BotonSintesis) h(frmPanelSintesisVariables, V);
}

void TVentanaPrincipal::ActualizarResultadosInst() {
  // The check mark follows the real visibility, and the hook refreshes only a shown window.
  const bool Mostrada = VentanaMostrada(frmPanelResultadosInstantaneos, VisibleResultadosInst);
  AccionVisibilidadResultadosInst->setChecked(Mostrada);
  if (Mostrada)
    if (const auto& h = EnganchesVentana().RefrescarResultadosInst) h(PosicionActual);
}

void TVentanaPrincipal::ActualizarResultadosCiclo() {
  const TEnganchesVentana& h = EnganchesVentana();
  const bool Resultados = VentanaMostrada(frmPanelResultadosCiclo, VisibleResultadosCiclo);
  AccionVisibilidadResultadosCiclo->setChecked(Resultados);
  // The cycle results action is enabled only once the cycle has been calculated.
  AccionVisibilidadResultadosCiclo->setEnabled(CicloCalculado);
  const bool Seleccion = VentanaMostrada(frmPanelExportar, VisibleSelectorResultadosCiclo);
  if (h.BotonesBarraCiclo) h.BotonesBarraCiclo(Seleccion, Resultados);
  if (Resultados && h.RellenarResultadosCiclo) h.RellenarResultadosCiclo();
}

void TVentanaPrincipal::AccionVisibilidadBotonOjoExecute() {
  // Each toggle flips the window's real visibility, not the stored flag, so one command always
  // changes what is on screen.
  SetVisibilidadFiltrosGraficos(!VentanaMostrada(frmPanelFiltrosGraficos, VisibleFiltrosGraficos));
  ActivarVentanaAbierta(frmPanelFiltrosGraficos);
}

void TVentanaPrincipal::AccionVisibilidadArbolMecanismoExecute() {
  SetVisibilidadArbolMecanismo(!VentanaMostrada(frmPanelArbolMecanismo, VisibleArbol));
  ActivarVentanaAbierta(frmPanelArbolMecanismo);
}

void TVentanaPrincipal::AccionVisibilidadSelectorResultadosCicloExecute() {
  SetVisibilidadSelectorResultadosCiclo(
      !VentanaMostrada(frmPanelExportar, VisibleSelectorResultadosCiclo));
  ActivarVentanaAbierta(frmPanelExportar);
}

// The selection opens with the cycle results when it was meant to be shown
// or nothing is selected yet, and closes with them.
void TVentanaPrincipal::AccionVisibilidadResultadosCicloExecute() {
  SetVisibilidadResultadosCiclo(!VentanaMostrada(frmPanelResultadosCiclo, VisibleResultadosCiclo));
  const auto* Seleccion = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
  const bool Vacia = !Seleccion || Seleccion->SeleccionVacia();
  // Example: opening the results with the selector's flag off and nothing selected shows the
  // selector anyway. Closing the results sets VisibleResultadosCiclo false, which hides the
  // selector as well.
  SetVisibilidadSelectorResultadosCiclo(VisibleResultadosCiclo &&
                                        (VisibleSelectorResultadosCiclo || Vacia));
  if (auto* C = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo))
    C->SincronizarSelector();
  ActivarVentanaAbierta(frmPanelResultadosCiclo);
}

void TVentanaPrincipal::AccionVisibilidadResultadosInstExecute() {
  SetVisibilidadResultadosInst(
      !VentanaMostrada(frmPanelResultadosInstantaneos, VisibleResultadosInst));
  ActivarVentanaAbierta(frmPanelResultadosInstantaneos);
}

void TVentanaPrincipal::AccionVisibilidadDiagramasExecute() {
  SetVisibilidadDiagramas(!VentanaMostrada(frmPanelDiagramas, VisibleDiagramas));
  ActivarVentanaAbierta(frmPanelDiagramas);
}
