// The reference run of the differential evolution, worked by hand from the
// generator's recurrence (seed := seed * 134775813 + 1 mod 2^32, u = seed /
// 2^32) and the run's rules: P = 4, G = 2, N = 2, both ranges [-5, 5], the
// sphere f = x1^2 + x2^2, no restriction, the default configuration (F 0.8,
// CR 0.8, PMutRec 0.8, all constant, estratRand, no repair, MutYRec off),
// the generator at 0 and no external seed.
//
// The first individual by hand: the first draw gives seed 1, u = 2^-32, and
// ValorAleatorio([-5, 5]) = u (-5) + (1 - u) 5 = 5 - 10 u = 4.999999997671694;
// the second gives seed 134775814, u = 0.031379939...; x2 = 4.686200604774058;
// f = 24.99999997671694 + 21.96047610718... = 46.960476084901686.
// Draws: 8 for the initial population; per generation 3 for the shuffle and 3
// per trial (u0, jrand, one u for the variable that is not jrand): 38 in all.
#include <cmath>

#include "EvolucionPrueba.h"

namespace {

void EsperarCerca(Real a, double b) {
  EXPECT_LE(std::fabs(static_cast<double>(a) - b), 1e-12 * std::max(1.0, std::fabs(b)))
      << static_cast<double>(a) << " against " << b;
}

class ReferenciaEvolucion : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(4, 2, 2);
    Esfera();
  }
};

TEST_F(ReferenciaEvolucion, TheWorkedRunGivesItsTablesDrawsAndSeed) {
  TModuloTablasGenetico& T = Modulo();
  int Evaluados = 0;
  TPermutacion PermutacionGeneracion1;
  TEnsayoGenetico Ensayo1;
  T.OnAplicarIndividuo = [&] {
    if (++Evaluados == 5) {  // the first trial of generation 1
      PermutacionGeneracion1 = Modulo().Permutacion;
      Ensayo1 = Modulo().Ensayo;
    }
  };
  T.Ejecutar();

  EXPECT_EQ(Evaluados, 12);
  EXPECT_EQ(ObtenerSemilla(), 3813656098u);
  EXPECT_EQ(ObtenerSemilla(), SemillaTras(38));
  EXPECT_EQ(static_cast<std::int32_t>(ObtenerSemilla()), -481311198);
  EXPECT_EQ(Config().ValorSemillaAleatoria, 0);
  EXPECT_TRUE(T.TablasValidas);

  EXPECT_EQ(PermutacionGeneracion1, (TPermutacion{3, 2, 0, 1}));
  EXPECT_EQ(Ensayo1.r1, 2);
  EXPECT_EQ(Ensayo1.r2, 1);
  EXPECT_EQ(Ensayo1.r3, 4);
  EsperarCerca(Ensayo1.u0, 0.4747940646484494);
  EXPECT_TRUE(Ensayo1.UsaMutacion);
  EXPECT_EQ(Ensayo1.jrand, 1);

  struct TFilaPoblacion {
    int ip, NC;
    int Ids[4];
  };
  const TFilaPoblacion Poblaciones[] = {
      {0, 4, {1, 2, 3, 4}}, {1, 3, {5, 6, 3, 7}}, {2, 2, {5, 6, 8, 9}}};
  ASSERT_EQ(T.GetNumeroPoblaciones(), 3);
  ASSERT_EQ(T.TablaDominancia.NumeroFilas(), 3);
  for (const TFilaPoblacion& F : Poblaciones) {
    SCOPED_TRACE("generation " + std::to_string(F.ip));
    const int Fila = F.ip + 1;
    EXPECT_EQ(T.TablaPoblaciones.GetEntero(Fila, T.TablaPoblaciones.IndiceCampo("ip")), F.ip);
    EXPECT_EQ(T.TablaPoblaciones.GetEntero(Fila, T.TablaPoblaciones.IndiceCampo("NC")), F.NC);
    EXPECT_EQ(T.TablaDominancia.GetEntero(Fila, T.TablaDominancia.IndiceCampo("NDom")), 1);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(T.GetIdIndividuo(F.ip, j), F.Ids[j - 1]) << "position " << j;
      EXPECT_EQ(T.EsDominante(F.ip, j), j == 3) << "position " << j;
    }
  }

  struct TFilaVariables {
    int i, gIni, gFin;
  };
  const TFilaVariables Variables[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 0}, {5, 1, 2},
                                      {6, 1, 2}, {7, 1, 1}, {8, 2, 2}, {9, 2, 2}};
  ASSERT_EQ(T.TablaVariables.NumeroFilas(), 9);
  ASSERT_EQ(T.TablaObjetivos.NumeroFilas(), 9);
  ASSERT_EQ(T.TablaRestricciones.NumeroFilas(), 9);
  for (const TFilaVariables& F : Variables) {
    SCOPED_TRACE("id " + std::to_string(F.i));
    EXPECT_EQ(T.TablaVariables.GetEntero(F.i, T.TablaVariables.IndiceCampo("i")), F.i);
    EXPECT_EQ(T.TablaVariables.GetEntero(F.i, T.TablaVariables.IndiceCampo("gIni")), F.gIni);
    EXPECT_EQ(T.TablaVariables.GetEntero(F.i, T.TablaVariables.IndiceCampo("gFin")), F.gFin);
    EXPECT_TRUE(T.EsFactible(F.i));
  }

  EsperarCerca(T.GetValorVariable(1, 1), 4.999999997671694);
  EsperarCerca(T.GetValorVariable(1, 2), 4.686200604774058);
  // The same from the first two seeds, 1 and 134775814.
  EsperarCerca(T.GetValorVariable(1, 1), 5 - 10 * (1 / 4294967296.0));
  EsperarCerca(T.GetValorVariable(1, 2), 5 - 10 * (134775814 / 4294967296.0));
  EsperarCerca(T.GetValorObjetivo(1, 1), 46.960476084901686);
  EsperarCerca(T.GetValorObjetivo(3, 1), 8.102999030762032);
  // No pending row outlives the run.
  EXPECT_FALSE(T.TablaVariables.HayFilaPendiente());
  EXPECT_FALSE(T.TablaPoblaciones.HayFilaPendiente());
}

TEST_F(ReferenciaEvolucion, TheRecordedSeedAsExternalSeedRepeatsTheRunCellForCell) {
  Modulo().Ejecutar();
  const TCopiaTablas Primera = TCopiaTablas::De(Modulo());
  ASSERT_EQ(Config().ValorSemillaAleatoria, 0);

  // Other code draws; the tables are started afresh.
  for (int i = 0; i < 7; ++i) RealAleatorio();
  Modulo().VaciarTablas();
  Config().SemillaExterna = true;
  Config().ValorSemillaExterna = 0;
  Modulo().Ejecutar();

  EsperarTablasIguales(TCopiaTablas::De(Modulo()), Primera);
  EXPECT_EQ(ObtenerSemilla(), 3813656098u);
  // The seed the generator stood at when the second run started.
  EXPECT_EQ(Config().ValorSemillaAleatoria, static_cast<std::int32_t>(SemillaTras(38 + 7)));
}

}  // namespace
