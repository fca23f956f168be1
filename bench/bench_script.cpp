// One evaluation of a compiled script line with ten script-function calls,
// as every refresh runs it, on the four-bar with a fixed dyad on B solved at
// a crank angle of 60 degrees; against it, one whole-tree solve of a position.
#include <benchmark/benchmark.h>

#include "../tests/model/PosicionConCIRs.h"
#include "UnTInstanciaParser.h"

namespace {

struct TMundo {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TMundo() {
    M.CrearCuatroBarrasDiadaCargada(F, D);
    ResolverPosicionConCIRs(M, Pi / 3);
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
