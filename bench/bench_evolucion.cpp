// The differential evolution run headless: evaluations per second on the
// sphere (N = 10, P = 20, G = 200); the engine's own cost per trial, table
// recording included, with an objective that returns a constant (P = 20 and
// P = 1000); position solves per second when each evaluation puts the motor
// of the default four-bar at x1 + k 30 degrees, k = 0..11, and solves that
// position (P = 20, G = 50); and heap allocations inside the generation loop
// (counted by the program-wide operator new): none with the tables' rows
// reserved, and only the tables' amortised growth without.
// Path synthesis on the real model (the default four-bar with a coupler
// point, the crank, coupler, rocker and the point's distance and angle
// synthesised within 20 % and 20 degrees of their values, the input angles
// optimised): whole runs (P = 20, G = 50) on targets of 12 and 50 points
// traced by the mechanism itself, with error type 0 in position solves per
// second and allocations per generation, and with the turning measure in
// evaluations per second; and the path objective alone on fed points (the
// curve of the mechanism with its dimensions 10 % off), n = 12 and 50, each
// error type, multi-point on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/synthesis/ReinicioEvolucion.h"
#include "../tests/synthesis/SintesisTrayectoriaPrueba.h"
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

// Room in the tables for G more generations of P trials.
void ReservarTablas(int P, int G) {
  TModuloTablasGenetico& T = ModuloTablasGenetico();
  const int Filas = T.TablaVariables.NumeroFilas() + P * G + 1;
  for (TTablaMemoria* t : {&T.TablaVariables, &T.TablaObjetivos, &T.TablaRestricciones})
    t->Reservar(Filas);
  for (TTablaMemoria* t : {&T.TablaPoblaciones, &T.TablaDominancia})
    t->Reservar(T.GetNumeroPoblaciones() + G + 1);
}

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
    if (Reservado) ReservarTablas(P, G);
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

// --- Path synthesis on the real model ------------------------------------------------

// The synthesis fixture's mechanism, its coupler point tracing a target of n
// points at its own crank angles, and a path macro on that point of the
// given error type with the input angles optimised, ready to run (P 20, G 50).
struct TBancoTrayectoria {
  static constexpr int P = 20, G = 50;
  TSintesisModelo M;
  TSintesisTrayectoria S;

  TBancoTrayectoria(int n, TTipoErrorCurva2D Tipo) {
    ReiniciarEvolucion();
    InstalarCalculoInstante(M.Montaje.Arbol);
    S.Macro.SetCurvaObjetivo(CurvaDelPunto(*M.C, n));
    std::vector<TVariableLibre> Libres;
    for (const TEntidad* E : {static_cast<const TEntidad*>(M.F.Manivela), static_cast<const TEntidad*>(M.F.Acoplador), static_cast<const TEntidad*>(M.F.Balancin)}) {
      const Real L = static_cast<const TEslabon*>(E)->GetLongitud();
      Libres.push_back({E, "Longitud", {0.8L * L, 1.2L * L}});
    }
    const Real d = M.C->PosicionRelativa.X, a = M.C->GetValorVariable(1);
    Libres.push_back({M.C, "Distancia", {0.8L * d, 1.2L * d}});
    Libres.push_back({M.C, "Angulo", {a - 20, a + 20}});
    S.Plantear(*M.C, Tipo, TTipoGestionParametrizacionTemporal::gestOptimizar, Libres);
    TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
    C.SetNumeroIndividuosPoblacion(P);
    C.SetNumeroGeneraciones(G);
  }
  ~TBancoTrayectoria() {
    ModuloTablasGenetico().OnInicializarIndividuo = nullptr;
    ModuloTablasGenetico().OnAplicarIndividuo = nullptr;
    ModuloTablasGenetico().OnEvaluarBloques = nullptr;
    ReiniciarEvolucion();
  }
  // Evaluations of one run: the initial population and G generations.
  static double Evaluaciones() { return P * (G + 1); }
};

// Error type 0: position solves per second (n per evaluation) over G
// generations continuing a fresh run, and the heap allocations per
// generation, the tables' rows reserved first (their growth is counted apart
// by BM_AsignacionesPorGeneracion): 0.
void BM_SintesisTrayectoria(benchmark::State& Estado) {
  const int n = static_cast<int>(Estado.range(0));
  TBancoTrayectoria B(n, errorPosicionAbsoluta);
  long long Desde = 0, Hasta = 0, Total = 0, Generaciones = 0;
  int Pasos = 0;
  EnganchesGenerador().AvanzarProgreso = [&] {
    if (++Pasos == 1) Desde = Asignaciones.load();
    Hasta = Asignaciones.load();
  };
  TModuloTablasGenetico& T = ModuloTablasGenetico();
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TBancoEvolucion::Ejecutar();  // a fresh record to continue
    ReservarTablas(TBancoTrayectoria::P, TBancoTrayectoria::G);
    Pasos = 0;
    Estado.ResumeTiming();
    T.Ejecutar();
    Total += Hasta - Desde;
    Generaciones += TBancoTrayectoria::G - 1;
  }
  const double PorGeneracion = static_cast<double>(Total) / static_cast<double>(Generaciones);
  Estado.counters["resoluciones"] =
      benchmark::Counter(static_cast<double>(Estado.iterations()) * TBancoTrayectoria::P * TBancoTrayectoria::G * n,
                         benchmark::Counter::kIsRate);
  Estado.counters["asignaciones_por_generacion"] = PorGeneracion;
  if (Total != 0) Estado.SkipWithError("the generation loop allocated on the heap");
}
BENCHMARK(BM_SintesisTrayectoria)->ArgName("n")->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

// The turning measure: evaluations per second of whole runs.
void BM_SintesisTrayectoriaTurning(benchmark::State& Estado) {
  TBancoTrayectoria B(static_cast<int>(Estado.range(0)), errorTurning);
  for (auto _ : Estado) {
    ModuloTablasGenetico().TablasValidas = false;
    ModuloTablasGenetico().Ejecutar();
  }
  Estado.counters["evaluaciones"] = benchmark::Counter(
      static_cast<double>(Estado.iterations()) * TBancoTrayectoria::Evaluaciones(),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SintesisTrayectoriaTurning)->ArgName("n")->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

// A path macro whose generated points the bench sets.
class TTrayectoriaBanco : public TMacroSintesisTrayectoria {
 public:
  using TMacroSintesisTrayectoria::SetPuntoGenerado;
};

// The objective alone: the target traced by the fixture's mechanism, the
// generated curve by the same mechanism with every dimension 10 % longer;
// evaluations per second and allocations (0).
void BM_ObjetivoTrayectoria(benchmark::State& Estado) {
  const int n = static_cast<int>(Estado.range(0));
  const auto Tipo = static_cast<TTipoErrorCurva2D>(Estado.range(1));
  ReiniciarEvolucion();
  TSintesisModelo M;
  TTrayectoriaBanco Macro;
  Macro.SetCurvaObjetivo(CurvaDelPunto(*M.C, n));
  for (TEslabon* L : {static_cast<TEslabon*>(M.F.Manivela), static_cast<TEslabon*>(M.F.Acoplador), static_cast<TEslabon*>(M.F.Balancin)})
    L->SetLongitud(1.1L * L->GetLongitud());
  M.C->PosicionRelativa.X *= 1.1L;
  const TCurva2D Generada = CurvaDelPunto(*M.C, n);
  Macro.SetTipoErrorCurva2D(Tipo);
  Macro.EvaluacionObjetivoMultiPunto = true;
  for (int j = 0; j < n; ++j)
    Macro.SetPuntoGenerado(j, Generada.GetPunto(j), static_cast<Real>(Generada.Parametros[static_cast<std::size_t>(j)]));
  TFuncionReal& F = *Macro.GetObjetivo(1);
  F.Evaluar();  // warm-up
  const long long Antes = Asignaciones.load();
  for (auto _ : Estado) {
    F.Evaluar();
    benchmark::DoNotOptimize(F.Valor);
  }
  const long long Hechas = Asignaciones.load() - Antes;
  Estado.counters["evaluaciones"] =
      benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
  Estado.counters["asignaciones"] = static_cast<double>(Hechas);
  if (Hechas != 0) Estado.SkipWithError("the objective allocated on the heap");
  ReiniciarEvolucion();
}
BENCHMARK(BM_ObjetivoTrayectoria)
    ->ArgNames({"n", "tipo"})
    ->ArgsProduct({{12, 50}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
