// The differential evolution run headless: evaluations per second on the
// sphere (N = 10, P = 20, G = 200); the engine's own cost per trial, table
// recording included, with an objective that returns a constant (P = 20 and
// P = 1000); position solves per second when each evaluation puts the motor
// of the default four-bar at x1 + k 30 degrees, k = 0..11, and solves that
// position (P = 20, G = 50); and heap allocations inside the generation loop
// (counted by the program-wide operator new): none with the tables' rows
// reserved, and only the tables' amortised growth without.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/synthesis/ReinicioEvolucion.h"
#include "../tests/synthesis/SintesisModeloPrueba.h"
#include "ContadorAsignaciones.h"

#include "UnTFuncionAbstracta.h"

namespace {

// A fresh problem of N variables in [Min, Max] with one objective, and a
// fresh engine configured for P and G.
struct TBancoEvolucion {
  TFuncionReal Objetivo;

  TBancoEvolucion(int P, int G, int N, Real Min, Real Max, TFuncionAbstracta::TEvento Calculo) {
    ReiniciarEvolucion();
    TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
    C.SetNumeroIndividuosPoblacion(P);
    C.SetNumeroGeneraciones(G);
    TProblemaOptimizacion& Pr = ProblemaOptimizacion();
    Pr.SetNumeroVariables(N);
    for (int k = 1; k <= N; ++k) Pr.SetRangoVariable(k, {Min, Max});
    Objetivo.OnEvaluar = std::move(Calculo);
    Pr.AgregarObjetivo(&Objetivo);
  }
  ~TBancoEvolucion() { ReiniciarEvolucion(); }

  // One fresh run: the initial population and G generations.
  static void Ejecutar() {
    ModuloTablasGenetico().TablasValidas = false;
    ModuloTablasGenetico().Ejecutar();
  }
};

void Esfera(TFuncionAbstracta& F) {
  const std::vector<Real>& x = IndividuoActual();
  Real s = 0;
  for (int k = 0; k < ProblemaOptimizacion().GetNumeroVariables(); ++k) s += x[k] * x[k];
  static_cast<TFuncionReal&>(F).Valor = s;
}

void Constante(TFuncionAbstracta& F) { static_cast<TFuncionReal&>(F).Valor = 1; }

void BM_EvaluacionesEsfera(benchmark::State& Estado) {
  constexpr int P = 20, G = 200, N = 10;
  TBancoEvolucion B(P, G, N, -5, 5, Esfera);
  for (auto _ : Estado) TBancoEvolucion::Ejecutar();
  Estado.SetItemsProcessed(Estado.iterations() * P * (G + 1));
}
BENCHMARK(BM_EvaluacionesEsfera)->Unit(benchmark::kMillisecond);

void BM_CosteMotorPorEnsayo(benchmark::State& Estado) {
  const int P = static_cast<int>(Estado.range(0));
  const int G = P <= 20 ? 200 : 10;
  TBancoEvolucion B(P, G, 10, -5, 5, Constante);
  for (auto _ : Estado) TBancoEvolucion::Ejecutar();
  const double Ensayos = static_cast<double>(Estado.iterations()) * P * G;
  // Seconds per trial, shown with its SI prefix (ns).
  Estado.counters["tiempo_por_ensayo"] =
      benchmark::Counter(Ensayos, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CosteMotorPorEnsayo)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ResolucionesPosicionCuatroBarras(benchmark::State& Estado) {
  constexpr int P = 20, G = 50, N = 2, Vueltas = 12;
  constexpr Real Paso = Pi / 6;  // 30 degrees
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TBancoEvolucion B(P, G, N, 0, DosPi, [&](TFuncionAbstracta& f) {
    const Real x1 = IndividuoActual()[0];
    Real s = 0;
    for (int k = 0; k < Vueltas; ++k) {
      TMontaje::Motor(0, x1 + k * Paso, 0, 0);
      M.ResolverPosicion(0, false, false);
      s += F.B->GetPosicion(0).Y;
    }
    static_cast<TFuncionReal&>(f).Valor = s;
  });
  for (auto _ : Estado) TBancoEvolucion::Ejecutar();
  Estado.counters["resoluciones"] = benchmark::Counter(
      static_cast<double>(Estado.iterations()) * P * (G + 1) * Vueltas, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResolucionesPosicionCuatroBarras)->Unit(benchmark::kMillisecond);

// The solve every path-synthesis evaluation runs per precision point: the
// default four-bar with a coupler point on its coupler, the motor set and the
// positions alone solved through the installed hook, over 360 crank angles.
void BM_ResolucionesPosicionPuntoAcoplador(benchmark::State& Estado) {
  ReiniciarEvolucion();
  TSintesisModelo M;
  const auto& Calcular = EnganchesGenerador().CalcularInstante;
  Real s = 0;
  const auto Vuelta = [&] {
    for (int k = 0; k < 360; ++k) {
      EntidadMotora().SetPosicion(0, k * Pi / 180);
      Calcular(0, false, false);
      s += M.C->GetPosicion(0).X;
    }
  };
  Vuelta();  // warm-up: the points' lists of loading links reach their capacity
  const long long Antes = Asignaciones.load();
  for (auto _ : Estado) Vuelta();
  const long long Hechas = Asignaciones.load() - Antes;
  benchmark::DoNotOptimize(s);
  Estado.counters["resoluciones"] =
      benchmark::Counter(static_cast<double>(Estado.iterations()) * 360, benchmark::Counter::kIsRate);
  Estado.counters["asignaciones"] = static_cast<double>(Hechas);
  if (Hechas != 0) Estado.SkipWithError("the position solve allocated on the heap");
}
BENCHMARK(BM_ResolucionesPosicionPuntoAcoplador)->Unit(benchmark::kMicrosecond);

// Allocations between the first and the last generation of a continued run
// (the run's own set-up is not counted), per generation. With Reservado the
// tables hold room for every row first, and the count must be 0.
void BM_AsignacionesPorGeneracion(benchmark::State& Estado) {
  constexpr int P = 20, G = 100, N = 10;
  const bool Reservado = Estado.range(0) != 0;
  TBancoEvolucion B(P, G, N, -5, 5, Esfera);
  long long Desde = 0, Hasta = 0;
  int Pasos = 0;
  EnganchesGenerador().AvanzarProgreso = [&] {
    if (++Pasos == 1) Desde = Asignaciones.load();
    Hasta = Asignaciones.load();
  };
  long long Total = 0;
  long long Generaciones = 0;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TBancoEvolucion::Ejecutar();  // a fresh record to continue
    TModuloTablasGenetico& T = ModuloTablasGenetico();
    if (Reservado) {
      const int Filas = T.TablaVariables.NumeroFilas() + P * G + 1;
      for (TTablaMemoria* t : {&T.TablaVariables, &T.TablaObjetivos, &T.TablaRestricciones})
        t->Reservar(Filas);
      for (TTablaMemoria* t : {&T.TablaPoblaciones, &T.TablaDominancia})
        t->Reservar(T.GetNumeroPoblaciones() + G + 1);
    }
    Pasos = 0;
    Estado.ResumeTiming();
    T.Ejecutar();
    Total += Hasta - Desde;
    Generaciones += G - 1;
  }
  const double PorGeneracion = static_cast<double>(Total) / static_cast<double>(Generaciones);
  Estado.counters["asignaciones_por_generacion"] = PorGeneracion;
  if (Reservado && Total != 0) Estado.SkipWithError("the generation loop allocated on the heap");
}
BENCHMARK(BM_AsignacionesPorGeneracion)
    ->ArgName("reservado")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
