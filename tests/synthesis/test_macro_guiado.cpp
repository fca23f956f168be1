// The guidance macro's evaluation: the motor's order, the generated curves
// of the link's origin and end points, the objective of each error type on
// a stand-in link, fixed angles, the penalty and the bounds of its arrays.
//
// The fed curves: the link's origin goes through A = (0, 0), (4, 0), (5, 2),
// (1, 3) with directions 10, 80, 200, 260 degrees, its end 2 further along;
// the targets are B = (0, 0), (4, 0), (4, 3), (0, 2) and B + 2 e(0, 90, 180,
// 270 degrees) = (2, 0), (4, 2), (2, 3), (0, 0). The expected values were
// worked in python from the measures' definitions: each alignment's error
// is pair 0's plus pair 1's.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MacroGuiadoPrueba.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;
constexpr Real Grado = PiPrueba / 180;

TCurva2D ObjetivoBase() {
  return CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}});
}
TCurva2D ObjetivoExtremo() {
  return CurvaDe({{2, 0}, {4, 2}, {2, 3}, {0, 0}});
}

class Guiado : public PruebaGuiado {
 protected:
  void SetUp() override {
    PruebaGuiado::SetUp();
    M.SetCurvaObjetivo(0, ObjetivoBase());
    M.SetCurvaObjetivo(1, ObjetivoExtremo());
    M.SetEslabon(F.Acoplador);
  }
  // The fed link at the individual's angles [2, 3, 0.5, 1]: the motor
  // visits them from the smallest, and the j-th visit takes A's point j.
  void LinkAlimentado(int Bloqueado = -1) {
    Individuo({2.0, 3.0, 0.5, 1.0});
    const Real Angulos[4] = {0.5, 1.0, 2.0, 3.0};
    const std::pair<double, double> Base[4] = {{0, 0}, {4, 0}, {5, 2}, {1, 3}};
    const Real Direcciones[4] = {10, 80, 200, 260};
    Posturas.clear();
    for (int J = 0; J < 4; ++J)
      Posturas.push_back({Angulos[J], Vector(Base[J].first, Base[J].second), Direcciones[J] * Grado,
                          J == Bloqueado});
  }
  TMacroSintesisGuiadoCIR M;
};

void EsperarParametros(const std::vector<Real>& Reales, const std::vector<double>& Esperados,
                       double Tol) {
  ASSERT_EQ(Reales.size(), Esperados.size());
  for (std::size_t K = 0; K < Esperados.size(); ++K)
    EXPECT_NEAR(Reales[K], Esperados[K], Tol * std::max(1.0, std::abs(Esperados[K]))) << K;
}

// An angle in degrees near 0 or near 360: the same direction.
double DistanciaACero(double Grados) {
  return std::min(std::abs(Grados), std::abs(360 - Grados));
}
}  // namespace

TEST_F(Guiado, MotorVisitsTheAnglesFromTheSmallestAndTheLinkTracesBothCurves) {
  LinkAlimentado();
  EvaluarUnaVez(M);
  const std::vector<Real> Orden = {0.5, 1.0, 2.0, 3.0};
  EXPECT_EQ(Visitas, Orden);
  EXPECT_EQ(M.GetParametrosUsados(), Orden);
  for (const auto& B : Banderas) EXPECT_EQ(B, std::make_pair(false, false));
  // Origin points, and the points 2 along 10, 80, 200 and 260 degrees.
  const double Base[4][2] = {{0, 0}, {4, 0}, {5, 2}, {1, 3}};
  const double Extremo[4][2] = {{1.969615506024416, 0.34729635533386066},
                                {4.347296355333861, 1.969615506024416},
                                {3.120614758428183, 1.3159597133486627},
                                {0.6527036446661394, 1.030384493975584}};
  for (int J = 0; J < 4; ++J) {
    for (int C = 0; C < 2; ++C) {
      const TCurva2D& G = M.GetCurvaGenerada(C);
      ASSERT_EQ(G.NumeroPuntos, 4);
      EXPECT_TRUE(G.Cerrada);
      EXPECT_DOUBLE_EQ(G.Parametros[J], static_cast<double>(Orden[J]));
      const double(&P)[4][2] = C == 0 ? Base : Extremo;
      EXPECT_NEAR(G.X[J], P[J][0], 1e-12) << C << " " << J;
      EXPECT_NEAR(G.Y[J], P[J][1], 1e-12) << C << " " << J;
    }
  }
}

TEST_F(Guiado, ObjectiveOfEachErrorTypeSumsBothPairs) {
  struct TCaso {
    TTipoErrorCurva2D Tipo;
    bool MultiPunto;
    double Valor;
    std::vector<double> Salidas;
  };
  const TCaso Casos[] = {
      {errorPosicionAbsoluta, true, 6.768204172627939, {1}},
      {errorPosicionAbsoluta, false, 6.768204172627939, {1}},
      {errorPosicionAbsolutaRelativaCentroide, true, 6.950898996806215, {1}},
      // The local and the optimal measures are best at target start 3.
      {errorPosicionRelativaLocal, true, 9.278640762771083, {3}},
      {errorPosicionRelativaLocal, false, 12.655630245448352, {1}},
      {errorPosicionRelativaOptima, true, 3.407703183782425, {3, 163.7150775281166}},
      {errorPosicionRelativaOptima, false, 5.325346542145899, {1, 343.3611943295737}},
      // Generated start 4 against target start 2; pair 0's angle shift; the
      // perimeters 13.521451263285831 / 13.123105625617661.
      {errorTurning, true, 0.3818364519265174, {4, 2, 196.67893674321385, 1.0303545249906818}},
      {errorTurning, false, 0.3818364519265174, {4, 2, 196.67893674321385, 1.0303545249906818}},
  };
  LinkAlimentado();
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Tipo));
    M.EvaluacionObjetivoMultiPunto = C.MultiPunto;
    M.SetTipoError(C.Tipo);
    EvaluarUnaVez(M);
    const TFuncionReal& Objetivo = *M.GetObjetivo(1);
    EXPECT_NEAR(Objetivo.Valor, C.Valor, 1e-12);
    EsperarParametros(Objetivo.Parametros, C.Salidas, 1e-12);
  }
}

// Identical curves, the link following its targets: every type scores 0.
// Under fixed angles (target 0's parameters 3, 0.5, 1, 2) the motor starts
// at target point 1, so the one alignment is that start: output 2.
TEST_F(Guiado, FixedAnglesCompareFromTheFirstSmallestAngle) {
  for (TGestion Gestion : {TGestion::gestPrefijadaCurva, TGestion::gestBloqueExterno}) {
    SCOPED_TRACE(static_cast<int>(Gestion));
    ReiniciarProblemaOptimizacion();
    TCurva2D Base = ObjetivoBase();
    TCurva2D Extremo = ObjetivoExtremo();
    const double Parametros[4] = {3.0, 0.5, 1.0, 2.0};
    for (int K = 0; K < 4; ++K) Base.Parametros[K] = Extremo.Parametros[K] = Parametros[K];
    M.SetCurvaObjetivo(0, Base);
    M.SetCurvaObjetivo(1, Extremo);
    M.TipoGestionParametrizacionTemporal = Gestion;
    M.EvaluacionObjetivoMultiPunto = true;
    Posturas.clear();
    for (int K = 0; K < 4; ++K)
      Posturas.push_back({Parametros[K], Base.GetPunto(K), K * 90 * Grado});
    Visitas.clear();
    for (int Tipo = 0; Tipo < NumeroTiposErrorCurva2D; ++Tipo) {
      SCOPED_TRACE(Tipo);
      M.SetTipoError(static_cast<TTipoErrorCurva2D>(Tipo));
      EvaluarUnaVez(M);
      const TFuncionReal& Objetivo = *M.GetObjetivo(1);
      EXPECT_NEAR(Objetivo.Valor, 0, 1e-12);
      const std::vector<Real>& S = Objetivo.Parametros;
      if (Tipo == errorTurning) {
        ASSERT_EQ(S.size(), 4u);
        // Any generated start i whose target start is i + 1.
        EXPECT_EQ(static_cast<int>(S[1] - S[0] + 4) % 4, 1);
        EXPECT_LT(DistanciaACero(static_cast<double>(S[2])), 1e-9);
        EXPECT_NEAR(S[3], 1, 1e-12);
      } else {
        ASSERT_GE(S.size(), 1u);
        EXPECT_EQ(S[0], 2);
        if (Tipo == errorPosicionRelativaOptima) {
          EXPECT_LT(DistanciaACero(static_cast<double>(S[1])), 1e-9);
        }
      }
    }
    const std::vector<Real> Orden = {0.5, 1.0, 2.0, 3.0};
    EXPECT_EQ(std::vector<Real>(Visitas.begin(), Visitas.begin() + 4), Orden);
    // No temporal variable of its own; the sequence checks the fixed angles,
    // which go round in order from 0.5.
    EXPECT_EQ(M.GetNumeroPuntos(), 0);
    ProblemaOptimizacion().NumerarVariables(3);
    EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 3);
    TRestriccionReal& Secuencia = *M.GetRestriccion(1);
    Secuencia.Evaluar();
    EXPECT_EQ(Secuencia.NumeroIncumplimientos, 0);
  }
}

TEST_F(Guiado, OptimisedAnglesAddOneVariablePerPoint) {
  M.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
  M.Preparar();
  EXPECT_EQ(M.GetNumeroPuntos(), 4);
  M.Registrar();
  ProblemaOptimizacion().NumerarVariables(3);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 7);
  EXPECT_EQ(M.GetObjetivo(1)->GetIndiceVariables(), 3);
}

TEST_F(Guiado, OneBlockedPointPaysThePenaltyAndKeepsTheOutputs) {
  M.SetTipoError(errorPosicionRelativaOptima);
  LinkAlimentado();
  EvaluarUnaVez(M);
  const std::vector<Real> Antes = M.GetObjetivo(1)->Parametros;
  EsperarParametros(Antes, {3, 163.7150775281166}, 1e-12);

  LinkAlimentado(2);
  EvaluarUnaVez(M);
  // 100 x the perimeter of target 0, 13.123105625617661.
  EXPECT_NEAR(M.GetObjetivo(1)->Valor, 1312.3105625617661, 1e-10);
  EXPECT_EQ(M.GetObjetivo(1)->Parametros, Antes);
  TRestriccionReal& Rotura = *M.GetRestriccion(2);
  Rotura.Evaluar();
  EXPECT_EQ(Rotura.NumeroIncumplimientos, 1);
  EXPECT_EQ(M.GetEnsamblados(), (std::vector<bool>{true, true, false, true}));
}

// A block's evaluator hands its own j to every macro of the block: a macro
// with fewer points ignores the rest, one with more keeps its own.
TEST_F(Guiado, MacrosOfOtherSizesInOneBlockStayInTheirArrays) {
  TMacroSintesisGuiadoCIR Corto;
  const TCurva2D Tres = CurvaDe({{0, 0}, {4, 0}, {4, 3}});
  Corto.SetCurvaObjetivo(0, Tres);
  Corto.SetCurvaObjetivo(1, Tres);
  Corto.SetEslabon(F.Acoplador);
  Corto.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Corto.Preparar();

  LinkAlimentado();
  M.Registrar();
  Corto.Registrar();
  // A run of this block would be refused; driven anyway, nothing overruns.
  EXPECT_FALSE(GestorBloques().PuntosCoherentes());
  M.EvaluarBloque(1);
  EXPECT_EQ(Corto.GetCurvaGenerada(0).NumeroPuntos, 3);
  EXPECT_EQ(Corto.GetEnsamblados().size(), 3u);
  // Its third point is the fed link's third visit.
  EXPECT_EQ(Corto.GetCurvaGenerada(0).X[2], 5);
  M.GuardarPuntoGenerado(4);
  M.GuardarPuntoGenerado(-1);
  EXPECT_EQ(M.GetEnsamblados().size(), 4u);

  // The other way round: the short macro opens the block; its fixed angles
  // are target 0's parameters, 0 each, so the link is fed at 0.
  ReiniciarProblemaOptimizacion();
  Posturas = {{0, Vector(7, 7), 0}};
  Corto.Registrar();
  M.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  M.Registrar();
  Corto.EvaluarBloque(1);
  EXPECT_EQ(M.GetCurvaGenerada(0).X[2], 7);
  // Point 3 was never visited.
  EXPECT_EQ(M.GetCurvaGenerada(0).X[3], 1);
}

// Driven outside the registered blocks, the macro stores only its own points,
// in the order of its angles.
TEST_F(Guiado, OutsideTheRegisteredBlocksTheMacroStoresItsOwnPoints) {
  LinkAlimentado();
  ASSERT_EQ(GestorBloques().GetNumeroBloques(), 0);
  EXPECT_NO_THROW(M.EvaluarBloque(1));
  const double Base[4][2] = {{0, 0}, {4, 0}, {5, 2}, {1, 3}};
  for (int J = 0; J < 4; ++J) {
    EXPECT_EQ(M.GetCurvaGenerada(0).X[static_cast<std::size_t>(J)], Base[J][0]) << J;
    EXPECT_EQ(M.GetCurvaGenerada(0).Y[static_cast<std::size_t>(J)], Base[J][1]) << J;
  }
}

TEST_F(Guiado, TemporalParametersPastTheIndividualReadZero) {
  // The macro's values from offset 1.
  Individuo({0.5, 1.5, 2.5});
  M.GetObjetivo(1)->IndiceVariables = 1;
  EXPECT_EQ(M.GetParametroTemporal(1), 2.5);
  EXPECT_EQ(M.GetParametroTemporal(2), 0);
  EXPECT_EQ(M.GetParametroTemporal(-1), 0);
  M.TipoGestionParametrizacionTemporal = TGestion::gestBloqueExterno;
  TCurva2D Base = ObjetivoBase();
  Base.Parametros = {0.25, 0.5, 0.75, 1};
  M.SetCurvaObjetivo(0, Base);
  EXPECT_EQ(M.GetParametroTemporal(3), 1);
  EXPECT_EQ(M.GetParametroTemporal(4), 0);
}

// A macro with fixed angles adds no temporal variable, yet its target has
// as many points as the block's: the block is coherent.
TEST_F(Guiado, AFixedAngleMacroOfTheSameSizeJoinsTheBlock) {
  TMacroSintesisGuiadoCIR Unida;
  Unida.SetCurvaObjetivo(0, ObjetivoBase());
  Unida.SetCurvaObjetivo(1, ObjetivoExtremo());
  Unida.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Unida.Preparar();
  M.Registrar();
  Unida.Registrar();
  EXPECT_EQ(GestorBloques().GetNumeroBloques(), 1);
  EXPECT_EQ(Unida.GetNumeroPuntos(), 0);
  EXPECT_EQ(Unida.GetNumeroPuntosObjetivo(), 4);
  EXPECT_TRUE(GestorBloques().PuntosCoherentes());
}

// At the start of a run: under gestOptimizar the temporal variables get
// [0, 2 pi] and the sequence reads them; with fixed angles the sequence
// reads target 0's angles in the macro that opens the block, nothing in one
// that joins a block.
TEST_F(Guiado, RunStartSetsTheTemporalRangesAndTheSequence) {
  TMacroSintesisGuiadoCIR Unida;
  TCurva2D Base = ObjetivoBase();
  // Read round from the smallest: 0.5, 2.0, 1.0, 3.0, out of order once.
  Base.Parametros = {2.0, 1.0, 3.0, 0.5};
  Unida.SetCurvaObjetivo(0, Base);
  Unida.SetCurvaObjetivo(1, ObjetivoExtremo());
  Unida.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Unida.Preparar();
  M.Registrar();
  Unida.Registrar();
  ProblemaOptimizacion().NumerarVariables(3);
  for (TMacroSintesisGuiadoCIR* Macro : {&M, &Unida}) {
    TFuncionAbstracta& Objetivo = *Macro->GetObjetivo(1);
    Objetivo.OnInicioEjecucion(Objetivo);
  }
  for (int I = 4; I <= 7; ++I) {
    EXPECT_NEAR(ProblemaOptimizacion().GetRangoVariable(I).Min, 0, 0) << I;
    EXPECT_NEAR(ProblemaOptimizacion().GetRangoVariable(I).Max, 2 * PiPrueba, 1e-15) << I;
  }
  // The individual's angles 2, 3, 0.5, 1 go round once from 0.5.
  IndividuoActual() = {9, 9, 9, 2.0, 3.0, 0.5, 1.0};
  TRestriccionReal& Secuencia = *M.GetRestriccion(1);
  Secuencia.Evaluar();
  EXPECT_EQ(Secuencia.NumeroIncumplimientos, 0);
  TRestriccionReal& SecuenciaUnida = *Unida.GetRestriccion(1);
  SecuenciaUnida.Evaluar();
  EXPECT_EQ(SecuenciaUnida.NumeroIncumplimientos, 0);

  // Opening its own block, the fixed angles are checked: one violation.
  ReiniciarProblemaOptimizacion();
  Unida.Registrar();
  Unida.GetObjetivo(1)->OnInicioEjecucion(*Unida.GetObjetivo(1));
  SecuenciaUnida.Evaluar();
  EXPECT_EQ(SecuenciaUnida.NumeroIncumplimientos, 1);
}

// The objective writes only the outputs it has: a turning objective cut to
// one output keeps just the generated start.
TEST_F(Guiado, OnlyTheObjectivesOwnOutputsAreWritten) {
  LinkAlimentado();
  M.SetTipoError(errorTurning);
  M.GetObjetivo(1)->SetNumeroParametros(1);
  EvaluarUnaVez(M);
  EXPECT_EQ(M.GetObjetivo(1)->Parametros, std::vector<Real>{4});
}
