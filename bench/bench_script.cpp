// One evaluation of a compiled script line with ten script-function calls,
// as every refresh runs it, on the four-bar with a fixed dyad on B solved at
// a crank angle of 60 degrees; against it, one whole-tree solve of a position.
#include <benchmark/benchmark.h>

#include "../tests/model/MecanismosPrueba.h"
#include "UnCIRs.h"
#include "UnTInstanciaParser.h"

namespace {

struct TMundo {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TMundo() {
    M.CrearCuatroBarrasDiadaCargada(F, D);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    DimensionarCIRs(1);
    CalcularCIRsAbsolutos(0);
    CalcularCIRsRelativos(0);
  }
  ~TMundo() { VaciarCIRs(); }
};

void BM_EvaluarScript(benchmark::State& Estado) {
  TMundo W;
  TInstanciaParser& P = InstanciaParser();
  P.EstablecerExpresion(
      "POSICION_X(0)+POSICION_Y(1)+VELOCIDAD_M(2)+VELOCIDAD_A(0)+ACELERACION_X(1)"
      "+POSICIONANG(2)+VELOCIDADANG(3)+ACELERACIONANG(5)+CIR_X(2,4)+CIR_Y(1,6)");
  for (auto _ : Estado) benchmark::DoNotOptimize(P.Evaluar());
  P.Reiniciar();
}
BENCHMARK(BM_EvaluarScript)->Unit(benchmark::kNanosecond);

void BM_ResolverPosicionReferencia(benchmark::State& Estado) {
  TMundo W;
  for (auto _ : Estado) W.M.ResolverPosicion(0);
}
BENCHMARK(BM_ResolverPosicionReferencia)->Unit(benchmark::kNanosecond);

}  // namespace
