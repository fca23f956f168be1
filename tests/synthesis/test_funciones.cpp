// Objective and restriction functions: evaluation, satisfaction rules, base
// functions and the two sequence restrictions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MacroPrueba.h"
#include "UnTipos.h"

namespace {

using Funciones = PruebaProblema;

// Evaluar first resets Valor to 0 and only then runs OnEvaluar, so two calls from 40 give 0 + 2 =
// 2, not 44; the hook gets the evaluated function itself.
TEST_F(Funciones, EvaluationStartsFromZeroAndRunsTheHook) {
  TFuncionReal F;
  int Llamadas = 0;
  F.OnEvaluar = [&](TFuncionAbstracta& G) {
    ++Llamadas;
    EXPECT_EQ(&G, &F);
    static_cast<TFuncionReal&>(G).Valor += 2;
  };
  F.Valor = 40;
  F.Evaluar();
  F.Evaluar();
  EXPECT_EQ(F.Valor, 2);
  EXPECT_EQ(Llamadas, 2);

  TRestriccionRealMenorIgualQ R;
  R.OnEvaluar = [](TFuncionAbstracta& G) {
    auto& S = static_cast<TRestriccionReal&>(G);
    ++S.NumeroIncumplimientos;
    S.Valor += 1;
  };
  R.NumeroIncumplimientos = 7;
  R.Evaluar();
  // A restriction also resets NumeroIncumplimientos to 0 before the hook, so the preset 7 ends as
  // 1 after one increment.
  EXPECT_EQ(R.NumeroIncumplimientos, 1);
  EXPECT_EQ(R.Valor, 1);

  TFuncionReal SinHook;
  SinHook.Valor = 5;
  SinHook.Evaluar();
  // Without a hook, evaluating still zeroes the value.
  EXPECT_EQ(SinHook.Valor, 0);
  EXPECT_EQ(F.GetDescripcion(), "= fR(x)");
  EXPECT_EQ(R.GetDescripcion(), "= gR(x) <= 0");
}

TEST_F(Funciones, OutputParametersFollowTheirCount) {
  TFuncionReal F;
  EXPECT_EQ(F.NumeroParametros, 0);
  EXPECT_TRUE(F.Parametros.empty());
  // SetNumeroParametros resizes Parametros to the new count, growing from 0 to 3 and shrinking
  // back to 1.
  F.SetNumeroParametros(3);
  EXPECT_EQ(F.NumeroParametros, 3);
  EXPECT_EQ(F.Parametros.size(), 3u);
  F.SetNumeroParametros(1);
  EXPECT_EQ(F.Parametros.size(), 1u);
}

TEST_F(Funciones, SatisfactionByMode) {
  struct TCaso {
    std::uint8_t Modo;
    int Incumplimientos;
    Real Valor;
    bool Cumple;
  };
  // Mode 0 holds when no violation is counted, or when the value is at most 0. Mode 1 holds only
  // with a zero count. Any other mode never holds, as the 2 and 255 rows show.
  const TCaso Casos[] = {
      {0, 0, 5, true},   // no violation counted: satisfied whatever the value
      {0, 1, -1, true},  // counted, then the value rule g <= 0
      {0, 1, 0, true},    {0, 2, 0.5, false}, {1, 0, 5, true},
      {1, 1, -1, false},  {2, 0, -1, false},  // any other mode never
      {255, 0, 0, false},
  };
  TRestriccionRealMenorIgualQ R;
  for (const TCaso& C : Casos) {
    R.Modo = C.Modo;
    R.NumeroIncumplimientos = C.Incumplimientos;
    R.Valor = C.Valor;
    EXPECT_EQ(R.Cumple(), C.Cumple) << int(C.Modo) << " " << C.Incumplimientos;
    // CumpleCon applies the same rule to a given count and value instead of the stored fields, so
    // both calls must agree.
    EXPECT_EQ(R.CumpleCon(C.Incumplimientos, C.Valor), C.Cumple);
  }
  // A sequence's value rule never holds: only the count decides.
  TRestriccionSecuenciaBooleanos S;
  // A sequence starts in mode 1. Even in mode 0 a count of 1 fails with value -1, because
  // EsSatisfecha is false for a sequence.
  EXPECT_EQ(S.Modo, 1);
  EXPECT_FALSE(S.EsSatisfecha(-1));
  S.Modo = 0;
  EXPECT_FALSE(S.CumpleCon(1, -1));
  EXPECT_TRUE(S.CumpleCon(0, 1));
}

TEST_F(Funciones, BaseFunctionGivesOffsetHooksAndInitialisation) {
  std::vector<std::string> Diario;
  TFuncionReal Base;
  Base.IndiceVariables = 6;
  Base.OnInicializar = [&](TFuncionAbstracta& F) {
    Diario.push_back(&F == &Base ? "base" : "otra");
  };
  Base.OnPreparar = [&](TFuncionAbstracta&) { Diario.push_back("preparar"); };
  TRestriccionSecuenciaParametrosTemporales R;
  EXPECT_FALSE(R.TieneFuncionBase());
  // Setting a base copies its offset of 6 into R. Later, GetIndiceVariables reads the base's
  // current offset, so changing it to 9 shows through.
  R.SetFuncionBase(&Base);
  EXPECT_TRUE(R.TieneFuncionBase());
  EXPECT_EQ(R.FuncionBase, &Base);
  EXPECT_EQ(R.IndiceVariables, 6);
  Base.IndiceVariables = 9;  // the base's offset is read through
  EXPECT_EQ(R.GetIndiceVariables(), 9);
  // Inicializar runs the base's hook with the base as its argument, logging "base". Preparar runs
  // the base's OnPreparar, and R's own OnInicializar is left non-empty.
  R.Inicializar();  // forwarded to the base
  R.Preparar();     // the hook taken over
  EXPECT_EQ(Diario, (std::vector<std::string>{"base", "preparar"}));
  EXPECT_TRUE(R.OnInicializar);

  TRestriccionRealMenorIgualQ Sola;
  bool Propio = false;
  Sola.OnInicializar = [&](TFuncionAbstracta&) { Propio = true; };
  // Without a base, a restriction runs its own OnInicializar.
  Sola.Inicializar();
  EXPECT_TRUE(Propio);
}

// Temporal parameters read from an offset of a data vector.
struct TCasoAngulos {
  std::vector<Real> Datos;
  int Desplazamiento;
  int Longitud;
  int Incumplimientos;
  Real Valor;
};

class AngulosSecuencia : public PruebaProblema,
                         public ::testing::WithParamInterface<TCasoAngulos> {};

// Longitud values are read from Datos starting at IndiceVariables and normalised as angles. The
// reading starts cyclically at the first smallest one. Each value below the running maximum counts
// one violation and adds its shortfall to Valor. For example, 0.5, 3, 1, 2 gives 2 violations and
// (3 - 1) + (3 - 2) = 3.
TEST_P(AngulosSecuencia, ReadCyclicallyFromTheFirstSmallest) {
  const TCasoAngulos& C = GetParam();
  TRestriccionSecuenciaParametrosTemporales R;
  R.Datos = &C.Datos;
  R.IndiceVariables = C.Desplazamiento;
  R.Longitud = C.Longitud;
  EXPECT_TRUE(R.TieneDatosPropios());
  R.Evaluar();
  EXPECT_EQ(R.NumeroIncumplimientos, C.Incumplimientos);
  EXPECT_NEAR(static_cast<double>(R.Valor), static_cast<double>(C.Valor), 1e-12);
  EXPECT_EQ(R.Cumple(), C.Incumplimientos == 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, AngulosSecuencia,
                         ::testing::Values(
                             // From 0.5: 0.5, 3, 1, 2: 1 and 2 fall below 3.
                             TCasoAngulos{{1.0, 2.0, 0.5, 3.0}, 0, 4, 2, (3.0 - 1.0) + (3.0 - 2.0)},
                             TCasoAngulos{{9, 9, 1.0, 2.0, 0.5, 3.0, 9}, 2, 4, 2, 3.0},
                             TCasoAngulos{{0.5, 1.0, 2.0, 3.0}, 0, 4, 0, 0},
                             // Rotated but in order: 2, 3, 0.5, 1 from 0.5 is 0.5, 1, 2, 3.
                             TCasoAngulos{{2.0, 3.0, 0.5, 1.0}, 0, 4, 0, 0},
                             // Equal minima: the first one starts, 0.5, 2, 0.5, 1.
                             TCasoAngulos{{1.0, 0.5, 2.0, 0.5}, 0, 4, 2, (2 - 0.5) + (2 - 1.0)},
                             // Angles are normalised: 7 is 7 - 2 pi, -1 is 2 pi - 1.
                             TCasoAngulos{{7.0, 1.0, 0.5}, 0, 3, 0, 0},
                             TCasoAngulos{{-1.0, 1.0, 2.0}, 0, 3, 0, 0},
                             // From 1: 1, 2 pi - 1, 2: 2 falls below 2 pi - 1.
                             TCasoAngulos{{1.0, -1.0, 2.0}, 0, 3, 1, (DosPi - 1) - 2.0},
                             // Repeated angles are no violation.
                             TCasoAngulos{{1.0, 1.0, 1.0}, 0, 3, 0, 0},
                             TCasoAngulos{{4.0}, 0, 1, 0, 0}, TCasoAngulos{{}, 0, 0, 0, 0}));

// With a base and no own data, Evaluar points Datos at the current individual and uses the base's
// offset 2. It reads 1, 2, 0.5, 3, giving two violations worth 3.
TEST_F(Funciones, TemporalParametersWithABaseReadTheIndividual) {
  TFuncionReal Base;
  Base.IndiceVariables = 2;
  TRestriccionSecuenciaParametrosTemporales R;
  R.SetFuncionBase(&Base);
  R.Longitud = 4;
  IndividuoActual() = {7, 7, 1.0, 2.0, 0.5, 3.0};
  R.Evaluar();
  EXPECT_EQ(R.Datos, &IndividuoActual());
  EXPECT_EQ(R.NumeroIncumplimientos, 2);
  EXPECT_EQ(R.Valor, 3);
  EXPECT_FALSE(R.Cumple());
}

// Reading past the end throws std::out_of_range: offset 2 plus length 4 exceeds 5 values, while
// offset 1 fits exactly. A negative offset also throws, as do null Datos with no base.
TEST_F(Funciones, SequencesNeverReadPastTheirData) {
  const std::vector<Real> Reales{1, 2, 3, 4, 5};
  TRestriccionSecuenciaParametrosTemporales R;
  R.Datos = &Reales;
  R.Longitud = 4;
  R.IndiceVariables = 2;
  EXPECT_THROW(R.Evaluar(), std::out_of_range);
  R.IndiceVariables = 1;
  EXPECT_NO_THROW(R.Evaluar());
  R.IndiceVariables = -1;
  EXPECT_THROW(R.Evaluar(), std::out_of_range);
  R.Datos = nullptr;
  R.IndiceVariables = 0;
  EXPECT_THROW(R.Evaluar(), std::out_of_range);

  const std::vector<bool> Marcas{true, false, true};
  TRestriccionSecuenciaBooleanos B;
  B.Datos = &Marcas;
  B.Longitud = 3;
  B.IndiceVariables = 1;
  // Offset 1 plus length 3 exceeds the 3 flags.
  EXPECT_THROW(B.Evaluar(), std::out_of_range);
  B.Datos = nullptr;
  B.IndiceVariables = 0;
  EXPECT_FALSE(B.TieneDatosPropios());
  EXPECT_THROW(B.Evaluar(), std::out_of_range);
}

// Each false flag in the window counts one violation, and Valor is overwritten with that count,
// replacing the preset 50. With offset 2 and length 3 the window is true, true, false, so the
// count is 1. Length 0 counts nothing.
TEST_F(Funciones, BooleanSequenceCountsEachFalseFlag) {
  struct TCaso {
    std::vector<bool> Marcas;
    int Desplazamiento, Longitud, Incumplimientos;
  };
  const TCaso Casos[] = {
      {{true, false, true, false}, 0, 4, 2},
      {{true, true, true}, 0, 3, 0},
      {{false, false, true, true, false}, 2, 3, 1},
      {{false}, 0, 0, 0},
  };
  for (const TCaso& C : Casos) {
    TRestriccionSecuenciaBooleanos B;
    B.Datos = &C.Marcas;
    B.IndiceVariables = C.Desplazamiento;
    B.Longitud = C.Longitud;
    B.Valor = 50;
    B.Evaluar();
    EXPECT_EQ(B.NumeroIncumplimientos, C.Incumplimientos);
    EXPECT_EQ(B.Valor, C.Incumplimientos);
    EXPECT_EQ(B.Cumple(), C.Incumplimientos == 0);
  }
}

}  // namespace
