#include "UnEnlaceSintesis.h"

#include "UnEnganchesVentana.h"
#include "UnPanelErrorCurvas.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnPanelVisualizacionTabla.h"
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
