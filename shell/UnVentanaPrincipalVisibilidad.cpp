// The main window's tool windows shown and hidden: each window's
// visibility with its action, button and refresh, the results windows'
// refresh while shown, and the commands that toggle a window and bring it
// to the front.
#include <QAction>
#include <QToolButton>

#include "UnEnganchesVentana.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnParametrosPizarra.h"
#include "UnVentanaHerramienta.h"
#include "UnVentanaPrincipal.h"

namespace {
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }
}  // namespace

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
