// The turning function: tables, re-starting, the integral's intervals, the
// distance, and that the integral always ends with a distance that is not
// negative, whatever the curves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CurvasTurningPrueba.h"
#include "UnMatematicas.h"

namespace {

constexpr Real Pi = PiPrueba;

TEST(Turning, CuadradoUnidadDesdeElVertice0) {
  TTablaTurning T;
  const TCurva2D C = CuadradoUnidad();
  const Real Media = CalcularTurning(C, 0, C.Perimetro, T);
  ASSERT_EQ(T.size(), 4u);
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    CercaDe(T[e].Angulo, e * Pi / 2);
    CercaDe(T[e].Giro, Pi / 2);
    CercaDe(T[e].Longitud, 1);
    CercaDe(T[e].LongitudNormalizada, 0.25);
    CercaDe(T[e].Abscisa, 0.25 * e);
  }
  CercaDe(Media, 3 * Pi / 4);
  CercaDe(MediaTurning(T), 3 * Pi / 4);
}

TEST(Turning, RearrancarAcumulaLosGiros) {
  TTablaTurning Propia, R;
  const TCurva2D C = CuadradoUnidad();
  CalcularTurning(C, 0, C.Perimetro, Propia);
  RotarTurning(Propia, 2, 0, 0, R);
  ASSERT_EQ(R.size(), 4u);
  // From the segment at angle pi the turns add up past 2 pi.
  const Real Angulos[4] = {Pi, 3 * Pi / 2, 2 * Pi, 5 * Pi / 2};
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    CercaDe(R[e].Angulo, Angulos[e]);
    CercaDe(R[e].AnguloNormalizado, e == 3 ? Pi / 2 : Angulos[e]);
    CercaDe(R[e].Abscisa, 0.25 * e);
  }
}

// Square (segments 1, 1, 1, 1) against the 2 x 1 rectangle (2, 1, 2, 1):
// abscissae 0, 1/4, 1/2, 3/4 and 0, 1/3, 1/2, 5/6. The functions differ by
// -pi/2 on [1/4, 1/3] and [3/4, 5/6], so the integral is 2 (1/12) (pi/2)^2 =
// pi^2/24; the means are 3pi/4 and 2pi/3, d = -pi/12, and the distance is
// pi^2/24 - pi^2/144 = 5 pi^2/144, at every start pair by symmetry.
TEST(Turning, CuadradoContraRectangulo) {
  const TCurva2D A = CuadradoUnidad();
  const TCurva2D B = CurvaDe({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  for (int i = 0; i < 4; ++i)
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << i << " " << r);
      CercaDe(DistanciaEntre(A, i, B, r), 5 * Pi * Pi / 144);
    }

  DistanciaEntre(A, 0, B, 0);
  struct TEsperado {
    Real Inicio, Valor1, Valor2, Diferencia, Contribucion;
  };
  const Real w = Pi * Pi / 48;
  const TEsperado Esperados[] = {
      {0, 3 * Pi / 2, 3 * Pi / 2, 0, 0},      {0, 0, 0, 0, 0},
      {0.25, Pi / 2, 0, -Pi / 2, w},          {1.0L / 3, Pi / 2, Pi / 2, 0, 0},
      {0.5, Pi, Pi, 0, 0},                    {0.75, 3 * Pi / 2, Pi, -Pi / 2, w},
      {5.0L / 6, 3 * Pi / 2, 3 * Pi / 2, 0, 0}, {1, 3 * Pi / 2, 3 * Pi / 2, 0, 0}};
  const auto& I = IntervalosTurning();
  ASSERT_EQ(I.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    CercaDe(I[k].Inicio, Esperados[k].Inicio);
    CercaDe(I[k].Valor1, Esperados[k].Valor1);
    CercaDe(I[k].Valor2, Esperados[k].Valor2);
    CercaDe(I[k].Diferencia, Esperados[k].Diferencia);
    CercaDe(I[k].Contribucion, Esperados[k].Contribucion);
  }
}

TEST(Turning, RupturasComunesSeVisitanUnaVez) {
  TTablaTurning P, T;
  TablaRearrancada(CuadradoUnidad(), 1, P, T);
  EXPECT_NEAR(static_cast<double>(IntegralDiferenciaCuadrada(T, T)), 0, 1e-15);
  // One record per pass (the four common breakpoints), then the tail to 1
  // and the closing record.
  const Real Inicios[] = {0, 0, 0.25, 0.5, 0.75, 1};
  const auto& I = IntervalosTurning();
  ASSERT_EQ(I.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) CercaDe(I[k].Inicio, Inicios[k]);
}

// Abscissae shifted past 1: the table still holding them is advanced while
// the other, used up, stays; they count as 1.
TEST(Turning, AbscisasMasAllaDeUnoTerminan) {
  TTablaTurning P, Desplazada, Normal;
  const TCurva2D C = CuadradoUnidad();
  CalcularTurning(C, 0, C.Perimetro, P);
  RotarTurning(P, 0, 0, -0.5L, Desplazada);  // abscissae 0.5, 0.75, 1, 1.25
  RotarTurning(P, 0, 0, 0, Normal);
  // theta1 is 3pi/2 on [0, 1/2] against 0, pi/2: the squares (3pi/2)^2 and
  // pi^2 over 1/4 each; from 1/2 on theta1 is 0, pi/2, then pi at 1, against
  // pi, 3pi/2: pi^2 over 1/4 each.
  const Real Pi2 = Pi * Pi;
  CercaDe(IntegralDiferenciaCuadrada(Desplazada, Normal), 0.25L * (2.25L * Pi2 + Pi2 + Pi2 + Pi2));
  EXPECT_LE(IntervalosTurning().size(), Desplazada.size() + Normal.size() + 2);
  IntegralDiferenciaCuadrada(Normal, Desplazada);
  EXPECT_LE(IntervalosTurning().size(), Desplazada.size() + Normal.size() + 2);
}

TEST(Turning, MejorParDeDosCuadrilateros) {
  const TCurva2D A = CurvaDe({{0, 0}, {4, 0}, {5, 2}, {1, 3}});
  const TCurva2D B = CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}});
  TTablaTurning PA, TA, PB, TB;
  int iMejor = -1, rMejor = -1;
  Real Mejor = 0, d = 0;
  for (int i = 0; i < 4; ++i)
    for (int r = 0; r < 4; ++r) {
      const Real ma = TablaRearrancada(A, i, PA, TA);
      const Real mb = TablaRearrancada(B, r, PB, TB);
      const Real v = DistanciaTurning(TA, ma, TB, mb);
      if (iMejor < 0 || v < Mejor) {
        iMejor = i;
        rMejor = r;
        Mejor = v;
        d = DiferenciaMedias(mb, ma);
      }
    }
  EXPECT_EQ(iMejor, 3);
  EXPECT_EQ(rMejor, 1);
  CercaDe(Mejor, 0.04172339114884771);
  CercaDe(NormalizarAngulo(d) * 180 / Pi, 196.67893674321385);
}

// An open curve's table carries the closing segment; normalised by all its
// segments it is the closed curve's table.
TEST(Turning, CuadradoAbiertoContraCerrado) {
  const TCurva2D Abierto = CuadradoUnidad(false), Cerrado = CuadradoUnidad(true);
  for (int i = 0; i < 4; ++i)
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << i << " " << r);
      EXPECT_NEAR(static_cast<double>(DistanciaEntre(Abierto, i, Cerrado, r)), 0, 1e-12);
    }
}

TEST(Turning, VerticeRepetidoNoAnadeVueltas) {
  // The clockwise unit square with one vertex doubled. Doubling (1, 0), left
  // by a segment at 3pi/2 and entered by one at pi, is where a zero segment
  // read as direction 0 adds a full turn.
  const TCurva2D Limpio = CurvaDe({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  const TCurva2D Doblados[] = {CurvaDe({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}}),
                               CurvaDe({{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}}),
                               CurvaDe({{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}})};
  for (const TCurva2D& C : Doblados)
    for (int i = 0; i < 5; ++i) {
      for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(testing::Message() << C.X[1] << " " << C.Y[3] << ": " << i << " " << r);
        EXPECT_NEAR(static_cast<double>(DistanciaEntre(C, i, C, r)), 0, 1e-12);
      }
      EXPECT_NEAR(static_cast<double>(DistanciaEntre(C, i, Limpio, 0)), 0, 1e-12);
    }
}

TEST(Turning, CurvasDegeneradasDanNaN) {
  const TCurva2D Punto = CurvaDe({{2, 3}, {2, 3}, {2, 3}});
  const TCurva2D Vacia = CurvaDe({});
  EXPECT_TRUE(std::isnan(DistanciaEntre(Punto, 0, CuadradoUnidad(), 0)));
  EXPECT_TRUE(std::isnan(DistanciaEntre(Punto, 1, Punto, 2)));
  EXPECT_TRUE(std::isnan(DistanciaEntre(Vacia, 0, CuadradoUnidad(), 1)));
  EXPECT_TRUE(std::isnan(DistanciaEntre(CuadradoUnidad(), 0, Vacia, 0)));
}

// Random curves of 1 to 7 vertices on a small grid (so vertices repeat),
// open or closed, at every start pair: the integral ends within na + nb + 2
// records and the distance, a variance, is never below rounding.
TEST(Turning, SiempreTerminaYNoEsNegativa) {
  std::mt19937 g(20261216);
  std::uniform_int_distribution<int> Coordenada(-3, 3), Puntos(1, 7), Moneda(0, 1);
  auto Aleatoria = [&] {
    TCurva2D C;
    C.ConCierre = 0;
    C.SetPuntos(Puntos(g), Moneda(g) == 1);
    for (int k = 0; k < C.NumeroPuntos; ++k)
      C.SetPunto(k, Vector(Coordenada(g) + 0.1L * Coordenada(g), Coordenada(g) / 3.0L));
    C.Actualizar();
    return C;
  };
  TTablaTurning PA, PB, TA, TB;
  long Negativas = 0, Largas = 0, Integrales = 0;
  for (int par = 0; par < 10000; ++par) {
    const TCurva2D A = Aleatoria(), B = Aleatoria();
    CalcularTurning(A, 0, LongitudTurning(A), PA);
    CalcularTurning(B, 0, LongitudTurning(B), PB);
    for (int i = 0; i < A.NumeroPuntos; ++i) {
      RotarTurning(PA, i, 0, 0, TA);
      const Real ma = MediaTurning(TA);
      for (int r = 0; r < B.NumeroPuntos; ++r) {
        RotarTurning(PB, r, 0, 0, TB);
        const Real v = DistanciaTurning(TA, ma, TB, MediaTurning(TB));
        ++Integrales;
        if (IntervalosTurning().size() > TA.size() + TB.size() + 2) ++Largas;
        if (v < -1e-12) ++Negativas;
      }
    }
  }
  EXPECT_GT(Integrales, 100000);
  EXPECT_EQ(Largas, 0);
  EXPECT_EQ(Negativas, 0);
}

TEST(Turning, TitulosDeLosTiposDeError) {
  EXPECT_STREQ(TituloTipoErrorCurva2D(errorPosicionAbsoluta), "Posición Absoluta");
  EXPECT_STREQ(TituloTipoErrorCurva2D(errorPosicionAbsolutaRelativaCentroide),
               "Posición Relativa al Centroide");
  EXPECT_STREQ(TituloTipoErrorCurva2D(errorPosicionRelativaLocal), "Posición Relativa Local");
  EXPECT_STREQ(TituloTipoErrorCurva2D(errorPosicionRelativaOptima), "Posición Relativa Óptima");
  EXPECT_STREQ(TituloTipoErrorCurva2D(errorTurning), "Función de Turning");
  EXPECT_STREQ(TituloTipoErrorCurva2D(5), "");
  EXPECT_STREQ(NombreTipoErrorCurva2D(errorTurning), "errorTurning");
}

// The integral about the mean difference is D - m^2 without its
// cancellation. Triangle (0,0) (1,0) (0,1) from vertex 1 against the unit
// square from vertex 0: d = 0.70737441922498347825 (python, the step
// functions integrated piecewise to 30 digits).
TEST(Turning, IntegralCentradaEsDMenosMCuadrado) {
  const TCurva2D A = CurvaDe({{0, 0}, {1, 0}, {0, 1}});
  const TCurva2D B = CuadradoUnidad();
  TTablaTurning PA, TA, PB, TB;
  const Real ma = TablaRearrancada(A, 1, PA, TA);
  const Real mb = TablaRearrancada(B, 0, PB, TB);
  const double d = 0.70737441922498347825;
  EXPECT_NEAR(double(IntegralDiferenciaCentrada(TA, ma, TB, mb)), d * d, 1e-12);
  EXPECT_NEAR(double(DistanciaTurning(TA, ma, TB, mb)), d * d, 1e-12);
  // The square against itself one vertex on: the same shape turned, so the
  // root of the distance must vanish too, not only the distance.
  const Real m2 = TablaRearrancada(B, 1, PB, TB);
  const Real m0 = TablaRearrancada(B, 0, PA, TA);
  const Real h = IntegralDiferenciaCentrada(TA, m0, TB, m2);
  EXPECT_GE(double(h), 0);
  EXPECT_LT(std::sqrt(double(h)), 1e-12);
}

}  // namespace
