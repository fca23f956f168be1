// The graphic layers with their window shown offscreen: registering and then
// unregistering a large mechanism (what opening and closing a big file costs
// the layers), and the pick menu at one point of it (what every press on the
// board costs). The mechanism is the default four-bar with 40 fixed
// four-bar dyads, each hung on the previous dyad's joint (the first on B):
// 155 + 40 x 92 = 3,835 layer nodes, plus the frame link's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "../tests/model/MecanismosPrueba.h"
#include "UnMatematicas.h"
#include "UnObservadorPaneles.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPreferencias.h"

namespace {

constexpr int Diadas = 40;

// The window and the model's world, the window's model hearing the factories.
struct TBancoCapas {
  TPanelFiltrosGraficos Panel;
  TObservadorPaneles Observador;
  TMontaje M;

  TBancoCapas() {
    Observador.Capas = &Panel.Modelo();
    Observador.Movimiento = &MovimientoRelativo();
    InstalarObservadorEntidades(&Observador);
    Panel.Modelo().EstablecerBarraFija(dynamic_cast<TBarra*>(M.Contenedor.GetComponente(0)));
    Panel.resize(340, 700);
    Panel.show();
    QCoreApplication::processEvents();
  }
  ~TBancoCapas() {
    CerrarMecanismoArbol(M.Arbol);
    InstalarObservadorEntidades(nullptr);
  }

  // The mechanism, solved at 60 degrees; the point of the pick menu is A.
  TVector Crear() {
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TPunto* Enlace = F.B;
    for (int i = 0; i < Diadas; ++i) Enlace = M.CrearDiadaFija(*Enlace).C;
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    Panel.Modelo().ActualizarEntidadesCapas();
    return F.A->GetPosicion(0);
  }
};

TBancoCapas* Banco = nullptr;

void BM_RegistrarYDesregistrarMecanismo(benchmark::State& Estado) {
  for (auto _ : Estado) {
    Banco->Crear();
    QCoreApplication::processEvents();
    CerrarMecanismoArbol(Banco->M.Arbol);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_RegistrarYDesregistrarMecanismo)->Unit(benchmark::kMillisecond);

void BM_MenuEntidadesEnUnPunto(benchmark::State& Estado) {
  const TVector A = Banco->Crear();
  const TFiltrosGraficos& F = Banco->Panel.Modelo();
  for (auto _ : Estado)
    benchmark::DoNotOptimize(F.ConstruirMenuEntidades(0, A, menuPuntos | menuEslabones));
  CerrarMecanismoArbol(Banco->M.Arbol);
}
BENCHMARK(BM_MenuEntidadesEnUnPunto)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication Aplicacion(argc, argv);
  Preferencias().CargarValoresPorDefecto();
  ParametrosPizarra().Escalas[0] = {50, 10, 5, 10};
  {
    TBancoCapas B;
    Banco = &B;
    benchmark::RunSpecifiedBenchmarks();
    Banco = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
