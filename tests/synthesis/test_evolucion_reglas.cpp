// The engine's rules beside the reference run: no generation, a stop request,
// the selection and permanence rules over stored values, no objective, a
// failing objective and a continuation whose problem changed shape.
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "EvolucionPrueba.h"

namespace {

// Stored as an objective or restriction value in the selection cases below.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using EvolucionReglas = PruebaEvolucion;

// With G = 0 only generation 0 is stored and none of the progress hooks run, even when installed.
TEST_F(EvolucionReglas, NoGenerationRecordsTheInitialPopulationWithoutProgress) {
  Dimensionar(5, 0, 3);
  Esfera();
  InstalarProgreso();
  Modulo().Ejecutar();
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 1);
  EXPECT_EQ(Modulo().TablaVariables.NumeroFilas(), 5);
  EXPECT_TRUE(Modulo().TablasValidas);
  EXPECT_TRUE(Diario.empty());
  // 5 individuals of 3 random variables, nothing else drawn.
  EXPECT_EQ(ObtenerSemilla(), SemillaTras(15));
  EsperarConsistentes();
}

TEST_F(EvolucionReglas, AStopLetsTheGenerationFinishAndTheNextRunAppends) {
  Dimensionar(4, 100, 2);
  int Parada = -1;
  // The objective is x1 alone; the lambda only serves to raise the stop flag at a chosen
  // generation.
  Objetivo([&] {
    // GetNumeroPoblaciones() is the generation being built.
    if (Modulo().GetNumeroPoblaciones() == Parada) Parar = true;
    return x()[0];
  });
  InstalarProgreso();
  // The stop is raised while generation 5 is built; it is completed, so 6 populations (0..5)
  // remain and AvanzarProgreso ran once for each of generations 1..5.
  Parada = 5;
  Modulo().Ejecutar();
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 6);
  EXPECT_TRUE(Modulo().TablasValidas);
  EXPECT_EQ(Cuenta("IniciarProgreso 100"), 1);
  EXPECT_EQ(Cuenta("AvanzarProgreso"), 5);
  EXPECT_EQ(Cuenta("OcultarProgreso"), 1);
  EXPECT_EQ(Diario.back(), "OcultarProgreso");
  EsperarConsistentes();

  // IniciarProgreso clears the stop; this run stops after one generation.
  Parada = 6;
  // The second run appends only generation 6, giving 7 populations; column 0 of row 7 holds its
  // ip, 6.
  Modulo().Ejecutar();
  ASSERT_EQ(Modulo().GetNumeroPoblaciones(), 7);
  EXPECT_EQ(Modulo().TablaPoblaciones.GetEntero(7, 0), 6);
  EXPECT_EQ(Cuenta("OcultarProgreso"), 2);
  EsperarConsistentes();
}

// --- Draws -------------------------------------------------------------------------------

// P = 4, G = 1, N = 3: 12 draws for the initial population, 3 for the
// shuffle, and per trial: the donor base under estratBest (the previous
// generation has a non-dominated member), u0, F K CR when drawn (K under
// LigaduraKF draws a fresh F), jrand, and one u per variable (all three under
// MutYRec, two otherwise).
struct TCasoSorteos {
  const char* Nombre;
  std::function<void(TConfiguracionAlgoritmoGenetico&)> Configurar;
  // Draws per trial; with P = 4 and G = 1 the expected total is 12 + 3 + 4 * PorEnsayo.
  int PorEnsayo;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const TCasoSorteos& c, std::ostream* os) { *os << c.Nombre; }

class Sorteos : public PruebaEvolucion, public ::testing::WithParamInterface<TCasoSorteos> {};

TEST_P(Sorteos, EachTrialDrawsWhatItsSettingsAskFor) {
  Dimensionar(4, 1, 3);
  Esfera();
  GetParam().Configurar(Config());
  Modulo().Ejecutar();
  // Default case: 12 + 3 + 4 * 4 = 31 draws.
  EXPECT_EQ(ObtenerSemilla(), SemillaTras(12 + 3 + 4 * GetParam().PorEnsayo));
}

using CP = TCriterioParametro;

// MutYRec adds one u for the third variable; each random F, K or CR adds one draw; estratBest adds
// the donor base; "everything drawn" gives 1 base + u0 + F + K + CR + jrand + 3 u = 9.
INSTANTIATE_TEST_SUITE_P(
    Configuraciones, Sorteos,
    ::testing::Values(
        TCasoSorteos{"default", [](auto&) {}, 4},
        TCasoSorteos{"MutYRec", [](auto& c) { c.MutYRec = true; }, 5},
        TCasoSorteos{"F random", [](auto& c) { c.CriterioParametroF = CP::critAleatorio; }, 5},
        TCasoSorteos{"F and K random",
                     [](auto& c) {
                       // Random F and K add one draw each to the default 4, giving 6.
                       c.CriterioParametroF = CP::critAleatorio;
                       c.CriterioParametroK = CP::critAleatorio;
                     },
                     6},
        TCasoSorteos{"K tied to a random F",
                     [](auto& c) {
                       // K tied to a random F draws a fresh F for itself, so this also gives 6.
                       c.LigaduraKF = true;
                       c.CriterioParametroF = CP::critAleatorio;
                     },
                     6},
        TCasoSorteos{"K tied to a constant F ignores its own criterion",
                     [](auto& c) {
                       // K's own random criterion is ignored while it is tied to a constant F, so
                       // nothing is added.
                       c.LigaduraKF = true;
                       c.CriterioParametroK = CP::critAleatorio;
                     },
                     4},
        TCasoSorteos{"CR linear draws nothing", [](auto& c) { c.CriterioParametroCR = CP::critLineal; }, 4},
        TCasoSorteos{"CR random", [](auto& c) { c.CriterioParametroCR = CP::critAleatorio; }, 5},
        TCasoSorteos{"best donors", [](auto& c) { c.Estrategia = TEstrategia::estratBest; }, 5},
        TCasoSorteos{"everything drawn",
                     [](auto& c) {
                       c.Estrategia = TEstrategia::estratBest;
                       c.MutYRec = true;
                       c.CriterioParametroF = CP::critAleatorio;
                       c.CriterioParametroK = CP::critAleatorio;
                       c.CriterioParametroCR = CP::critAleatorio;
                     },
                     9}),
    [](const auto& Info) { return "caso" + std::to_string(Info.index); });

// Under estratBest every trial's donors are taken around the one
// non-dominated position q of the previous generation instead of its own:
// r1, r2, r3 = Permutacion[Permutacion[q - 1, q, q + 1 (mod P)]] + 1.
TEST_F(EvolucionReglas, BestDonorsCircleTheNonDominatedPositionOfThePreviousGeneration) {
  constexpr int P = 5;
  Dimensionar(P, 1, 2);
  Esfera();
  Config().Estrategia = TEstrategia::estratBest;
  std::vector<TEnsayoGenetico> Ensayos;
  TPermutacion Permutacion;
  Modulo().OnAplicarIndividuo = [&] {
    // GetNumeroPoblaciones() is the generation being built, so only the P trials of generation 1
    // are kept, along with its shuffle.
    if (Modulo().GetNumeroPoblaciones() != 1) return;
    Ensayos.push_back(Modulo().Ensayo);
    Permutacion = Modulo().Permutacion;
  };
  Modulo().Ejecutar();
  // q ends as the last non-dominated position of generation 0; the assertion below requires that
  // one exists.
  int q = 0;
  for (int j = 1; j <= P; ++j)
    if (Modulo().EsDominante(0, j)) q = j;
  ASSERT_NE(q, 0);
  ASSERT_EQ(Ensayos.size(), static_cast<std::size_t>(P));
  // i % P wraps the neighbours, and q - 1 + P keeps the index non-negative; for q = 1, P = 5 the
  // inner indices are 0, 1 and 2.
  const auto Donante = [&](int i) { return Permutacion[Permutacion[i % P]] + 1; };
  for (const TEnsayoGenetico& e : Ensayos) {
    EXPECT_EQ(e.r1, Donante(q - 1 + P));
    EXPECT_EQ(e.r2, Donante(q));
    EXPECT_EQ(e.r3, Donante(q + 1));
  }
}

// With F 0.8 on ranges of width 10 a mutant overshoots a bound by at most 8,
// so the repair always reflects: every stored value lies in its range and no
// draw is added.
TEST_F(EvolucionReglas, TheDomainRepairReflectsIntoTheRanges) {
  Dimensionar(6, 30, 2);
  Esfera();
  Config().DominioVariablesRestringido = true;
  Modulo().Ejecutar();
  TModuloTablasGenetico& T = Modulo();
  for (int Id = 1; Id <= T.TablaVariables.NumeroFilas(); ++Id)
    for (int k = 1; k <= 2; ++k) {
      EXPECT_GE(T.GetValorVariable(Id, k), -5);
      EXPECT_LE(T.GetValorVariable(Id, k), 5);
    }
  // 12 initial draws plus 30 generations of 5 shuffle draws and 6 trials of 3, so 12 + 30 * 23 =
  // 702; the reflection adds none.
  EXPECT_EQ(ObtenerSemilla(), SemillaTras(6 * 2 + 30 * (5 + 6 * 3)));
}

// --- Selection and permanence over stored values ------------------------------------

struct TValores {
  std::vector<double> Objetivos;
  // Each restriction stores its violation count and its value.
  std::vector<std::pair<int, double>> Restricciones;  // (violations, value)
};

struct TCasoSeleccion {
  const char* Nombre;
  TCriterioPermanencia Criterio;
  TValores Ensayo;
  TValores Padre;
  // Whether Seleccion keeps the trial in place of its parent.
  bool Aceptado;
};

using C = TCriterioPermanencia;

// Half the objectives suffice (1 of 2 accepted, 1 of 3 not); a NaN loses to any finite value and
// two NaNs count as equal, so the parent stays.
const TCasoSeleccion CasosSeleccion[] = {
    {"M 1, trial equal to its parent: the parent stays", C::critEvaluacion, {{2.0}, {}},
     {{2.0}, {}}, false},
    {"M 1, trial better", C::critEvaluacion, {{1.0}, {}}, {{2.0}, {}}, true},
    {"M 2, better in one of two: half is enough", C::critEvaluacion, {{1.0, 5.0}, {}},
     {{2.0, 4.0}, {}}, true},
    {"M 3, better in one of three", C::critEvaluacion, {{1.0, 5.0, 5.0}, {}},
     {{2.0, 4.0, 4.0}, {}}, false},
    {"feasible trial, infeasible parent", C::critEvaluacion, {{9.0}, {{0, -1.0}}},
     {{1.0}, {{1, 2.0}}}, true},
    {"infeasible trial, feasible parent", C::critEvaluacion, {{1.0}, {{1, 2.0}}},
     {{9.0}, {{0, -1.0}}}, false},
    // sT = 1 (trial satisfies 2), sQ = R + 1 = 3 (parent satisfies 1).
    {"critEvaluacion, each satisfying the other's violated one", C::critEvaluacion,
     {{0.0}, {{1, 0.5}, {0, -1.0}}}, {{0.0}, {{0, -1.0}, {2, 0.7}}}, false},
    {"critEvaluacion, both violate, trial's value smaller", C::critEvaluacion,
     {{0.0}, {{1, 0.5}}}, {{0.0}, {{1, 0.7}}}, true},
    {"critEvaluacion, both violate, equal values keep the parent", C::critEvaluacion,
     {{0.0}, {{1, 0.5}}}, {{0.0}, {{1, 0.5}}}, false},
    {"critEvaluacion, both violate, NaN trial value keeps the parent", C::critEvaluacion,
     {{0.0}, {{1, NaN}}}, {{0.0}, {{1, 0.7}}}, false},
    // sT = cr(Q) = 2, sQ = cr(T) = 1.
    {"critContador, fewer violations accepted", C::critContador, {{0.0}, {{1, 0.0}}},
     {{0.0}, {{2, 0.0}}}, true},
    {"critContador, more violations rejected", C::critContador, {{0.0}, {{3, 0.0}}},
     {{0.0}, {{2, 0.0}}}, false},
    {"critTodoNada tie accepted", C::critTodoNada, {{0.0}, {{1, 0.0}}}, {{0.0}, {{4, 0.0}}},
     true},
    {"critTodoNada, trial satisfies more", C::critTodoNada, {{0.0}, {{0, 0.0}, {1, 0.0}}},
     {{0.0}, {{1, 0.0}, {1, 0.0}}}, true},
    {"critTodoNada, parent satisfies more", C::critTodoNada, {{0.0}, {{1, 0.0}, {1, 0.0}}},
     {{0.0}, {{1, 0.0}, {0, 0.0}}}, false},
    {"critObjetivos tie, trial's objective better", C::critObjetivos, {{1.0}, {{1, 0.0}}},
     {{2.0}, {{5, 9.0}}}, true},
    {"critObjetivos tie, trial's objective worse", C::critObjetivos, {{3.0}, {{1, 0.0}}},
     {{2.0}, {{5, 9.0}}}, false},
    {"NaN parent against a finite trial", C::critEvaluacion, {{1e300}, {}}, {{NaN}, {}}, true},
    {"NaN trial against a finite parent", C::critEvaluacion, {{NaN}, {}}, {{1e300}, {}}, false},
    {"two NaNs are equal: the parent stays", C::critEvaluacion, {{NaN}, {}}, {{NaN}, {}}, false},
};

void PrintTo(const TCasoSeleccion& c, std::ostream* os) { *os << c.Nombre; }

class Seleccion : public PruebaEvolucion,
                  public ::testing::WithParamInterface<TCasoSeleccion> {};

// Two stored individuals: the parent is id 1, the trial id 2.
TEST_P(Seleccion, DecidesFromTheStoredValues) {
  const TCasoSeleccion& Caso = GetParam();
  Dimensionar(4, 1, 1);
  // Objectives and restrictions are added only so CrearTablas makes their columns; Ejecutar is
  // never called, so the lambdas are not evaluated.
  for (std::size_t k = 0; k < Caso.Ensayo.Objetivos.size(); ++k) Objetivo([] { return 0; });
  for (std::size_t k = 0; k < Caso.Ensayo.Restricciones.size(); ++k)
    Restriccion([](TRestriccionReal&) {});
  Config().CriterioPermanencia = Caso.Criterio;
  TModuloTablasGenetico& T = Modulo();
  T.CrearTablas();
  for (const TValores* V : {&Caso.Padre, &Caso.Ensayo}) {
    // Each individual opens a row in both tables and confirms it once filled; the parent goes
    // first.
    for (TTablaMemoria* t : {&T.TablaObjetivos, &T.TablaRestricciones}) t->AbrirFila();
    // The open row is not yet counted, so the parent gets id 1 and the trial id 2.
    const int Id = T.TablaObjetivos.NumeroFilas() + 1;
    for (std::size_t k = 0; k < V->Objetivos.size(); ++k)
      T.TablaObjetivos.SetReal(Id, T.TablaObjetivos.IndiceCampo("obj" + std::to_string(k + 1)),
                               V->Objetivos[k]);
    int Cumplidas = 0;
    for (std::size_t k = 0; k < V->Restricciones.size(); ++k) {
      const std::string n = std::to_string(k + 1);
      T.TablaRestricciones.SetEntero(Id, T.TablaRestricciones.IndiceCampo("cr" + n),
                                     V->Restricciones[k].first);
      T.TablaRestricciones.SetReal(Id, T.TablaRestricciones.IndiceCampo("r" + n),
                                   V->Restricciones[k].second);
      // NRF counts restrictions with zero violations; {(1, 0.5), (0, -1)} gives 1.
      Cumplidas += V->Restricciones[k].first == 0;
    }
    T.TablaRestricciones.SetEntero(Id, T.TablaRestricciones.IndiceCampo("NRF"), Cumplidas);
    for (TTablaMemoria* t : {&T.TablaObjetivos, &T.TablaRestricciones}) t->ConfirmarFila();
  }
  // Arguments are the trial's id, then the parent's.
  EXPECT_EQ(T.Seleccion(2, 1), Caso.Aceptado);
}

INSTANTIATE_TEST_SUITE_P(Reglas, Seleccion, ::testing::ValuesIn(CasosSeleccion),
                         [](const auto& Info) { return "caso" + std::to_string(Info.index); });

// --- No objective -------------------------------------------------------------------------

TEST_F(EvolucionReglas, WithoutObjectivesEveryTrialEntersAndOnlyTheLastStaysNonDominated) {
  // No objective and no restriction: 4 individuals over 3 generations.
  Dimensionar(4, 3, 2);
  Modulo().Ejecutar();
  TModuloTablasGenetico& T = Modulo();
  ASSERT_EQ(T.GetNumeroPoblaciones(), 4);
  EXPECT_EQ(T.TablaVariables.NumeroFilas(), 16);
  EXPECT_EQ(T.GetNumeroColumnasObjetivos(), 0);
  for (int g = 0; g <= 3; ++g) {
    SCOPED_TRACE("generation " + std::to_string(g));
    EXPECT_EQ(T.TablaPoblaciones.GetEntero(g + 1, T.TablaPoblaciones.IndiceCampo("NC")), 4);
    EXPECT_EQ(T.TablaDominancia.GetEntero(g + 1, T.TablaDominancia.IndiceCampo("NDom")), 1);
    for (int j = 1; j <= 4; ++j) {
      // Every trial replaces its parent, so generation g holds ids 4g + 1 to 4g + 4.
      EXPECT_EQ(T.GetIdIndividuo(g, j), 4 * g + j);
      // Only position 4 is non-dominated in each generation.
      EXPECT_EQ(T.EsDominante(g, j), j == 4);
    }
  }
  EsperarConsistentes();
}

// --- Failures -----------------------------------------------------------------------------

TEST_F(EvolucionReglas, AnObjectiveThatThrowsRollsItsGenerationBack) {
  Dimensionar(5, 4, 2);
  int Fallar = 2;  // the generation whose third trial throws
  int Trial = 0;
  // Trial is never reset, so only the third evaluation while generation 2 is built throws; other
  // evaluations return x1^2 + x2.
  Objetivo([&] {
    if (Modulo().GetNumeroPoblaciones() == Fallar && ++Trial == 3)
      throw std::runtime_error("objective failed");
    return x()[0] * x()[0] + x()[1];
  });
  InstalarProgreso();
  // The exception leaves Ejecutar, after OcultarProgreso has run once.
  EXPECT_THROW(Modulo().Ejecutar(), std::runtime_error);
  TModuloTablasGenetico& T = Modulo();
  EXPECT_EQ(Cuenta("OcultarProgreso"), 1);
  EXPECT_TRUE(T.TablasValidas);
  // Generation 2 is rolled back: only generations 0 and 1 stay, and the tables remain valid.
  ASSERT_EQ(T.GetNumeroPoblaciones(), 2);
  EXPECT_EQ(T.TablaDominancia.NumeroFilas(), 2);
  EsperarConsistentes();
  // The population and the non-dominated positions are those of generation 1.
  for (int j = 1; j <= 5; ++j) {
    // The in-memory population matches the stored ids of generation 1, variable by variable.
    const int Id = T.GetIdIndividuo(1, j);
    for (int k = 1; k <= 2; ++k)
      EXPECT_EQ(T.Poblacion[j - 1][k - 1], T.GetValorVariable(Id, k));
  }
  int NoDominados = 0;
  for (int j = 1; j <= 5; ++j) NoDominados += T.EsDominante(1, j);
  // The non-dominated list is the one of generation 1, not of the dropped generation.
  EXPECT_EQ(T.ListaNoDominados.GetNumero(), NoDominados);
  // Variables, objectives and restrictions keep the same row count after the rollback.
  const int Filas = T.TablaVariables.NumeroFilas();
  EXPECT_EQ(T.TablaObjetivos.NumeroFilas(), Filas);
  EXPECT_EQ(T.TablaRestricciones.NumeroFilas(), Filas);

  // A later run continues from generation 1.
  Fallar = -1;
  // The continuation builds generations 2..5 on top of 0 and 1: 6 populations, and row 3 holds ip
  // 2.
  T.Ejecutar();
  ASSERT_EQ(T.GetNumeroPoblaciones(), 6);
  EXPECT_EQ(T.TablaPoblaciones.GetEntero(3, 0), 2);
  EsperarConsistentes();
}

// A failure while the initial population is evaluated leaves no table: no rows, no columns, no
// pending row, and no progress hook was reached.
TEST_F(EvolucionReglas, AFailureInTheInitialPopulationEmptiesTheTables) {
  Dimensionar(5, 4, 2);
  int Evaluados = 0;
  Objetivo([&]() -> Real {
    if (++Evaluados == 3) throw std::runtime_error("objective failed");
    return 0;
  });
  InstalarProgreso();
  EXPECT_THROW(Modulo().Ejecutar(), std::runtime_error);
  EXPECT_FALSE(Modulo().TablasValidas);
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 0);
  EXPECT_EQ(Modulo().TablaVariables.NumeroFilas(), 0);
  EXPECT_EQ(Modulo().TablaVariables.NumeroCampos(), 0);
  EXPECT_FALSE(Modulo().TablaVariables.HayFilaPendiente());
  EXPECT_TRUE(Diario.empty());
}

// A continuation after the problem changed shape raises and changes nothing.
struct TCambioForma {
  const char* Nombre;
  // Changes the problem after a first run; the objective built by Esfera is passed in for the
  // cases that need it.
  std::function<void(TFuncionReal& Objetivo)> Cambiar;
};

void PrintTo(const TCambioForma& c, std::ostream* os) { *os << c.Nombre; }

class ContinuacionOtraForma : public PruebaEvolucion,
                              public ::testing::WithParamInterface<TCambioForma> {};

// A first run is snapshotted with its seed; the second run after the change must throw the message
// and leave the tables and generator untouched.
TEST_P(ContinuacionOtraForma, RaisesAndLeavesTheTables) {
  Dimensionar(4, 2, 2);
  TFuncionReal& f = Esfera();
  Modulo().Ejecutar();
  const TCopiaTablas Antes = TCopiaTablas::De(Modulo());
  // Compared afterwards to show the refused continuation drew nothing.
  const std::uint32_t Semilla = ObtenerSemilla();
  GetParam().Cambiar(f);
  try {
    Modulo().Ejecutar();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "La población guardada no corresponde al problema actual. Marque \"Reiniciar "
                 "Problema\" para empezar de nuevo.");
  }
  EXPECT_TRUE(Modulo().TablasValidas);
  EsperarTablasIguales(TCopiaTablas::De(Modulo()), Antes);
  EXPECT_EQ(ObtenerSemilla(), Semilla);
}

// The objective gets one output parameter, the problem grows from 2 to 3 variables, or its
// objectives are removed.
INSTANTIATE_TEST_SUITE_P(
    Formas, ContinuacionOtraForma,
    ::testing::Values(
        TCambioForma{"an output parameter more", [](TFuncionReal& f) { f.SetNumeroParametros(1); }},
        TCambioForma{"a variable more", [](TFuncionReal&) { ProblemaOptimizacion().SetNumeroVariables(3); }},
        TCambioForma{"an objective less", [](TFuncionReal&) { ProblemaOptimizacion().EliminarObjetivos(); }}),
    [](const auto& Info) { return "forma" + std::to_string(Info.index); });

}  // namespace
