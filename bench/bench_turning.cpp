// The curve measures as the synthesis objectives call them, in ns per call:
// the turning distance of one start pair and of all n^2 pairs for closed
// curves of n = 10, 50 and 200 vertices, the four point-wise measures at
// n = 50, and the integral alone. Each also reports the heap allocations per
// call in steady state, which must be none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ContadorAsignaciones.h"

#include "UnTCurva2D.h"
#include "UnTurning.h"

namespace {

// A closed wavy loop of n vertices; Fase changes its shape a little.
TCurva2D Lazo(int n, double Fase) {
  TCurva2D C;
  C.ConCierre = 0;
  C.SetPuntos(n, true);
  for (int k = 0; k < n; ++k) {
    const double t = 2 * M_PI * k / n;
    const double r = 3 + 0.5 * std::sin(3 * t + Fase);
    C.SetPunto(k, Vector(r * std::cos(t), 2 * r * std::sin(t)));
  }
  C.Actualizar();
  return C;
}

// Counts heap allocations over the timed loop, after one warm-up call.
template <class F>
void Medir(benchmark::State& Estado, F&& Llamada) {
  Llamada();
  const long long Antes = Asignaciones.load();
  long long Llamadas = 0;
  for (auto _ : Estado) {
    Llamada();
    ++Llamadas;
  }
  const long long Total = Asignaciones.load() - Antes;
  Estado.counters["asignaciones_por_llamada"] =
      Llamadas ? static_cast<double>(Total) / static_cast<double>(Llamadas) : 0;
  if (Total != 0) Estado.SkipWithError("a measure allocated on the heap in steady state");
}

struct TPar {
  TCurva2D A, B;
  TTablaTurning PA, PB, TA, TB;
  TPar(int n) : A(Lazo(n, 0)), B(Lazo(n, 0.7)) {
    CalcularTurning(A, 0, LongitudTurning(A), PA);
    CalcularTurning(B, 0, LongitudTurning(B), PB);
  }
};

void BM_DistanciaTurningUnPar(benchmark::State& Estado) {
  TPar P(static_cast<int>(Estado.range(0)));
  Medir(Estado, [&] {
    RotarTurning(P.PA, 1, 0, 0, P.TA);
    RotarTurning(P.PB, 2, 0, 0, P.TB);
    benchmark::DoNotOptimize(
        DistanciaTurning(P.TA, MediaTurning(P.TA), P.TB, MediaTurning(P.TB)));
  });
}
BENCHMARK(BM_DistanciaTurningUnPar)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kNanosecond);

// As a path objective does it: each curve re-started n times, not n^2.
void BM_DistanciaTurningTodosLosPares(benchmark::State& Estado) {
  const int n = static_cast<int>(Estado.range(0));
  TPar P(n);
  std::vector<TTablaTurning> Objetivo(static_cast<std::size_t>(n));
  std::vector<Real> Medias(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    RotarTurning(P.PB, r, 0, 0, Objetivo[r]);
    Medias[r] = MediaTurning(Objetivo[r]);
  }
  Medir(Estado, [&] {
    Real Mejor = 0;
    for (int i = 0; i < n; ++i) {
      RotarTurning(P.PA, i, 0, 0, P.TA);
      const Real m = MediaTurning(P.TA);
      for (int r = 0; r < n; ++r) {
        const Real v = DistanciaTurning(P.TA, m, Objetivo[r], Medias[r]);
        if ((i == 0 && r == 0) || v < Mejor) Mejor = v;
      }
    }
    benchmark::DoNotOptimize(Mejor);
  });
}
BENCHMARK(BM_DistanciaTurningTodosLosPares)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kNanosecond);

void BM_IntegralDiferenciaCuadrada(benchmark::State& Estado) {
  TPar P(static_cast<int>(Estado.range(0)));
  RotarTurning(P.PA, 0, 0, 0, P.TA);
  RotarTurning(P.PB, 3, 0, 0, P.TB);
  Medir(Estado, [&] { benchmark::DoNotOptimize(IntegralDiferenciaCuadrada(P.TA, P.TB)); });
}
BENCHMARK(BM_IntegralDiferenciaCuadrada)->Arg(50)->Unit(benchmark::kNanosecond);

template <int Tipo>
void BM_MedidaPuntual(benchmark::State& Estado) {
  TPar P(50);
  std::vector<Real> x(50), y(50);
  Medir(Estado, [&] {
    switch (Tipo) {
      case errorPosicionAbsoluta: ErrorAbsoluto(P.A, 0, P.B, 7, x, y); break;
      case errorPosicionAbsolutaRelativaCentroide: ErrorRelativoCentroide(P.A, 0, P.B, 7, x, y); break;
      case errorPosicionRelativaLocal: ErrorRelativoLocal(P.A, 0, P.B, 7, x, y); break;
      default: benchmark::DoNotOptimize(ErrorRelativoOptimo(P.A, 0, P.B, 7, x, y)); break;
    }
    benchmark::DoNotOptimize(x.data());
  });
}
BENCHMARK(BM_MedidaPuntual<errorPosicionAbsoluta>)->Name("BM_ErrorAbsoluto/50");
BENCHMARK(BM_MedidaPuntual<errorPosicionAbsolutaRelativaCentroide>)->Name("BM_ErrorRelativoCentroide/50");
BENCHMARK(BM_MedidaPuntual<errorPosicionRelativaLocal>)->Name("BM_ErrorRelativoLocal/50");
BENCHMARK(BM_MedidaPuntual<errorPosicionRelativaOptima>)->Name("BM_ErrorRelativoOptimo/50");

}  // namespace

// --- Exporting the table files of a run (P = 20, G = 1000, N = 2, the
// sphere): the eight files, derived tables included, per call.
#include <stdlib.h>

#include <filesystem>

#include "../tests/synthesis/ReinicioEvolucion.h"
#include "UnTFuncionAbstracta.h"
#include "UnTModuloTablasGenetico.h"

namespace {

void BM_ExportarTablas(benchmark::State& Estado) {
  constexpr int P = 20, G = 1000, N = 2;
  ReiniciarEvolucion();
  TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
  C.SetNumeroIndividuosPoblacion(P);
  C.SetNumeroGeneraciones(G);
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  Pr.SetNumeroVariables(N);
  for (int k = 1; k <= N; ++k) Pr.SetRangoVariable(k, {-5, 5});
  TFuncionReal Objetivo;
  Objetivo.OnEvaluar = [](TFuncionAbstracta& F) {
    const std::vector<Real>& x = IndividuoActual();
    static_cast<TFuncionReal&>(F).Valor = x[0] * x[0] + x[1] * x[1];
  };
  Pr.AgregarObjetivo(&Objetivo);
  ModuloTablasGenetico().Ejecutar();
  std::string carpeta = (std::filesystem::temp_directory_path() / "kinetra-bench-XXXXXX").string();
  if (!::mkdtemp(carpeta.data())) {
    Estado.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : Estado) ModuloTablasGenetico().ExportarTablas(carpeta + "/");
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
  ReiniciarEvolucion();
}
BENCHMARK(BM_ExportarTablas)->Unit(benchmark::kNanosecond);

}  // namespace
