// The point-wise measure of a type with its total, and the turning integral
// that keeps no records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CurvasTurningPrueba.h"
#include "UnMedidaCurvas.h"

namespace {

// A generated quadrilateral against a target one (both closed).
TCurva2D Generada() { return CurvaDe({{0, 0}, {4, 0}, {5, 2}, {1, 3}}); }
TCurva2D Objetivo() { return CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}}); }

struct TCasoTotal {
  TTipoErrorCurva2D Tipo;
  int Offset;
  double Total;
  double Theta;
};

// Worked from the definitions of the measures: sums of |E_i| for i = 0..3.
// Absolute at 0: (0,0), (0,0), (-1,1), (-1,-1) -> 2 sqrt 2. About the
// centroids (2.5, 1.25) and (2, 1.25): each vector moves by (0.5, 0) ->
// 1 + sqrt 5.
const TCasoTotal Totales[] = {
    {errorPosicionAbsoluta, 0, 2.8284271247461903, 0},
    {errorPosicionAbsoluta, 3, 11.23606797749979, 0},
    {errorPosicionAbsolutaRelativaCentroide, 0, 3.23606797749979, 0},
    {errorPosicionAbsolutaRelativaCentroide, 1, 15.082762530298218, 0},
    {errorPosicionRelativaLocal, 0, 4.040840005787089, 0},
    {errorPosicionRelativaLocal, 2, 2.035026827962799, 0},
    {errorPosicionRelativaOptima, 0, 2.0527586559427737, -0.29040194254844115},
};

TEST(MedidaCurvas, TotalYAnguloPorTipo) {
  const TCurva2D A = Generada(), B = Objetivo();
  for (const TCasoTotal& c : Totales) {
    SCOPED_TRACE(testing::Message() << NombreTipoErrorCurva2D(c.Tipo) << " " << c.Offset);
    std::vector<Real> Ex(4, 7), Ey(4, 7);
    Real Theta = 99;
    CercaDe(MedirErrorCurvas(c.Tipo, A, 0, B, c.Offset, Ex, Ey, Theta), c.Total);
    CercaDe(Theta, c.Theta);
    CercaDe(SumaModulosError(Ex, Ey), c.Total);
  }
}

TEST(MedidaCurvas, SoloLasPrimerasLComponentes) {
  // L = 2 of the absolute measure at 0: both vectors are zero; the rest of a
  // longer buffer is not the measure's.
  std::vector<Real> Ex(2, 7), Ey(2, 7);
  Real Theta = 0;
  CercaDe(MedirErrorCurvas(errorPosicionAbsoluta, Generada(), 0, Objetivo(), 0, Ex, Ey, Theta), 0);
}

TEST(MedidaCurvas, TurningNoEsPuntual) {
  std::vector<Real> Ex(4, 7), Ey(4, 7);
  Real Theta = 5;
  EXPECT_EQ(MedirErrorCurvas(errorTurning, Generada(), 0, Objetivo(), 0, Ex, Ey, Theta), 0);
  EXPECT_EQ(Theta, 0);
  EXPECT_EQ(Ex[0], 7);
}

TEST(MedidaCurvas, CurvasIgualesNoDanError) {
  const TCurva2D A = Objetivo();
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    std::vector<Real> Ex(4), Ey(4);
    Real Theta = 0;
    EXPECT_NEAR(static_cast<double>(MedirErrorCurvas(static_cast<TTipoErrorCurva2D>(t), A, 0, A,
                                                     0, Ex, Ey, Theta)),
                0, 1e-12);
  }
}

TEST(IntegralSinIntervalos, MismoValorYRegistrosIntactos) {
  const TCurva2D A = Generada(), B = Objetivo();
  TTablaTurning PA, TA, PB, TB;
  for (int i = 0; i < 4; ++i)
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << i << " " << r);
      const Real ma = TablaRearrancada(A, i, PA, TA);
      const Real mb = TablaRearrancada(B, r, PB, TB);
      // A recording integral of another pair leaves its records behind.
      const Real ConRegistro = IntegralDiferenciaCuadrada(TB, TA);
      const std::size_t Registros = IntervalosTurning().size();
      EXPECT_EQ(IntegralDiferenciaCuadradaSinIntervalos(TB, TA), ConRegistro);
      EXPECT_EQ(DistanciaTurningSinIntervalos(TA, ma, TB, mb), DistanciaTurning(TA, ma, TB, mb));
      IntegralDiferenciaCuadrada(TB, TA);
      const Real Ultimo = IntervalosTurning().back().Contribucion;
      DistanciaTurningSinIntervalos(TA, ma, TB, mb);
      ASSERT_EQ(IntervalosTurning().size(), Registros);
      EXPECT_EQ(IntervalosTurning().back().Contribucion, Ultimo);
    }
  // The best pair (generated 3 against target 1) as the turning tests work it.
  const Real ma = TablaRearrancada(A, 3, PA, TA);
  const Real mb = TablaRearrancada(B, 1, PB, TB);
  CercaDe(DistanciaTurningSinIntervalos(TA, ma, TB, mb), 0.04172339114884771);
}

TEST(IntegralSinIntervalos, TablaVaciaDaNaN) {
  const TTablaTurning Vacia;
  TTablaTurning P, T;
  TablaRearrancada(Objetivo(), 0, P, T);
  EXPECT_TRUE(std::isnan(IntegralDiferenciaCuadradaSinIntervalos(Vacia, T)));
}

}  // namespace
