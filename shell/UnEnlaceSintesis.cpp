#include "UnEnlaceSintesis.h"

#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnPanelErrorCurvas.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnPanelSintesisVariables.h"
#include "UnVentanaTablasGenetico.h"

std::unique_ptr<QObject> CrearPanelSintesisConfiguracionAlgoritmoGenetico() {
  auto Panel = std::make_unique<TPanelSintesisConfiguracionAlgoritmoGenetico>();
  TPanelSintesisConfiguracionAlgoritmoGenetico* P = Panel.get();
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

std::unique_ptr<QObject> CrearPanelErrorCurvas() {
  auto Panel = std::make_unique<TPanelErrorCurvas>();
  TPanelErrorCurvas* P = Panel.get();
  EnganchesVentana().AplicarVisibilidadErrorCurvas = [P] { P->AplicarVisibilidad(); };
  QObject::connect(P, &QObject::destroyed,
                   [] { EnganchesVentana().AplicarVisibilidadErrorCurvas = nullptr; });
  return Panel;
}

std::unique_ptr<QObject> CrearPanelSintesisVariables() {
  auto Panel = std::make_unique<TPanelSintesisVariables>();
  TPanelSintesisVariables* P = Panel.get();
  EnganchesVentana().ReiniciarVariablesSintesis = [P] { P->Reiniciar(); };
  EnganchesSintesis().RefrescarVentanaVariables = [P] { P->Actualizar(); };
  QObject::connect(P, &QObject::destroyed, [] {
    EnganchesVentana().ReiniciarVariablesSintesis = nullptr;
    EnganchesSintesis().RefrescarVentanaVariables = nullptr;
  });
  return Panel;
}
