/*
 * Creates the synthesis windows for the forms registry and wires each one to the hooks it answers:
 * resets from the main window, redraws, visibility and refreshes. Each hook holds the raw window
 * pointer and is emptied on that window's destroyed signal; the tables window sets no hooks. The
 * problem window finds its comparison, selector and configuration windows through the registry
 * when it calls, not when it is created.
 */
#include "UnEnlaceSintesis.h"

#include "UnEdicionGuardada.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnModeloSintesisVariables.h"
#include "UnPanelErrorCurvas.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnPanelSintesisProblema.h"
#include "UnPanelSintesisVariables.h"
#include "UnPanelVisualizacionTabla.h"
#include "UnSintesisProblema.h"
#include "UnVentanaPrincipal.h"
#include "UnVentanaTablasGenetico.h"

std::unique_ptr<QObject> CrearPanelSintesisConfiguracionAlgoritmoGenetico() {
  auto Panel = std::make_unique<TPanelSintesisConfiguracionAlgoritmoGenetico>();
  TPanelSintesisConfiguracionAlgoritmoGenetico* P = Panel.get();
  // The hook holds the raw pointer, so it has to be emptied on destruction, which the connection
  // below does.
  EnganchesVentana().ReiniciarConfiguracionGenetico = [P] { P->Reiniciar(); };
  // Nothing calls into the window between its destructor and this signal.
  QObject::connect(P, &QObject::destroyed,
                   [] { EnganchesVentana().ReiniciarConfiguracionGenetico = nullptr; });
  P->SituarEnPizarra();
  return Panel;
}

std::unique_ptr<QObject> CrearModuloTablasGenetico() {
  return std::make_unique<TVentanaTablasGenetico>();
}

std::unique_ptr<QObject> CrearPanelVisualizacionTabla() {
  auto Panel = std::make_unique<TPanelVisualizacionTabla>();
  TPanelVisualizacionTabla* P = Panel.get();
  EnganchesVentana().RedibujarVisualizacionTablas = [P] { P->Redibujar(); };
  QObject::connect(P, &QObject::destroyed,
                   [] { EnganchesVentana().RedibujarVisualizacionTablas = nullptr; });
  return Panel;
}

std::unique_ptr<QObject> CrearPanelErrorCurvas() {
  auto Panel = std::make_unique<TPanelErrorCurvas>();
  TPanelErrorCurvas* P = Panel.get();
  EnganchesVentana().AplicarVisibilidadErrorCurvas = [P] { P->AplicarVisibilidad(); };
  QObject::connect(P, &QObject::destroyed,
                   [] { EnganchesVentana().AplicarVisibilidadErrorCurvas = nullptr; });
  return Panel;
}

std::unique_ptr<QObject> CrearPanelSintesisProblema() {
  // The panel is given the program's SintesisProblema() object.
  auto Panel = std::make_unique<TPanelSintesisProblema>(SintesisProblema());
  TPanelSintesisProblema* P = Panel.get();
  // Each getter asks the registry on every call, so a window created later or freed earlier is
  // seen as it is at that moment.
  P->ObtenerComparacion = [] { return Formularios().Obtener<TPanelErrorCurvas>(frmPanelErrorCurvas); };
  P->ObtenerSelector = [] {
    return Formularios().Obtener<TPanelSelectorCompVarEntidad>(frmPanelSelectorCompVarEntidad);
  };
  P->ObtenerConfiguracion = [] {
    return Formularios().Obtener<TPanelSintesisConfiguracionAlgoritmoGenetico>(
        frmPanelSintesisConfiguracionAlgoritmoGenetico);
  };
  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->SetVisibilidadProblemaSintesis(false);
  };
  EnganchesVentana().ReiniciarProblemaSintesis = [P] { P->Reiniciar(); };
  // The synthesis code regenerates contours through this hook, which forwards to the main window
  // when there is one and lasts only as long as this window.
  EnganchesSintesis().RegenerarContornos = [] {
    if (VentanaPrincipal) VentanaPrincipal->RegenerarContornos();
  };
  QObject::connect(P, &QObject::destroyed, [] {
    EnganchesVentana().ReiniciarProblemaSintesis = nullptr;
    EnganchesSintesis().RegenerarContornos = nullptr;
  });
  P->SituarEnPizarra();
  return Panel;
}

std::unique_ptr<QObject> CrearPanelSintesisVariables() {
  auto Panel = std::make_unique<TPanelSintesisVariables>();
  TPanelSintesisVariables* P = Panel.get();
  EnganchesVentana().ReiniciarVariablesSintesis = [P] { P->Reiniciar(); };
  // The synthesis code refreshes the window through this hook, independently of the main window's
  // reset above.
  EnganchesSintesis().RefrescarVentanaVariables = [P] { P->Actualizar(); };
  // A variable's value is its entity's dimension: an edit of the mechanism itself.
  P->Modelo()->AplicarGuardado = [](const std::function<void()>& Cambio) {
    AplicarGuardado(VentanaPrincipal, Cambio);
  };
  QObject::connect(P, &QObject::destroyed, [] {
    EnganchesVentana().ReiniciarVariablesSintesis = nullptr;
    EnganchesSintesis().RefrescarVentanaVariables = nullptr;
  });
  return Panel;
}
