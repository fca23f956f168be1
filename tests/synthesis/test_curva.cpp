// The plane curve: storage modes, circular index, perimeter, centroid, bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "UnTCurva2D.h"

namespace {

// Builds the unit square, closed or open. Actualizar then derives the perimeter, the centroid and
// the bounds from the points.
TCurva2D CuadradoUnidad(bool Cerrada) {
  TCurva2D c;
  c.SetPuntos(4, Cerrada);
  c.SetPunto(0, Vector(0, 0));
  c.SetPunto(1, Vector(1, 0));
  c.SetPunto(2, Vector(1, 1));
  c.SetPunto(3, Vector(0, 1));
  c.Actualizar();
  return c;
}

struct TCasoIndice {
  std::uint8_t Modo;
  int N;
  int K;
  int Esperado;
};

TEST(Curva2D, IndiceCircularSegunModo) {
  // SinCierre wraps any index into [0, N), negatives included: -6 gives 4. ConCopiaCierre keeps N
  // itself for the closing copy, so 5 gives 5 while 6 gives 1. An unknown mode such as 2 gives 0,
  // and so does N = 0.
  const TCasoIndice casos[] = {
      {TCurva2D::SinCierre, 5, -1, 4},      {TCurva2D::SinCierre, 5, 5, 0},
      {TCurva2D::SinCierre, 5, 7, 2},       {TCurva2D::SinCierre, 5, -6, 4},
      {TCurva2D::SinCierre, 5, 3, 3},       {TCurva2D::ConCopiaCierre, 5, 5, 5},
      {TCurva2D::ConCopiaCierre, 5, -1, 4}, {TCurva2D::ConCopiaCierre, 5, 6, 1},
      {2, 5, 3, 0},                         {TCurva2D::SinCierre, 0, -1, 0},
      {TCurva2D::ConCopiaCierre, 0, 0, 0},
  };
  for (const TCasoIndice& caso : casos) {
    TCurva2D c;
    c.ConCierre = caso.Modo;
    c.SetNumeroPuntos(caso.N);
    EXPECT_EQ(c.IndiceCircular(caso.K), caso.Esperado)
        << "mode " << int(caso.Modo) << " n " << caso.N << " k " << caso.K;
  }
}

TEST(Curva2D, RedimensionarGuardaValoresYAnadeCeros) {
  TCurva2D c;
  c.SetPuntos(2, false);
  c.SetPunto(1, Vector(3, 4));
  c.Parametros[1] = 7;
  // Growing keeps the stored point and parameter and pads the new entries with zeros.
  c.SetNumeroPuntos(3);
  ASSERT_EQ(c.X.size(), 3u);
  EXPECT_EQ(c.GetPunto(1).X, 3);
  EXPECT_EQ(c.GetPunto(1).Y, 4);
  EXPECT_EQ(c.Parametros[1], 7);
  EXPECT_EQ(c.X[2], 0);
  EXPECT_EQ(c.Parametros[2], 0);

  c.ConCierre = TCurva2D::ConCopiaCierre;
  // Closing under ConCopiaCierre adds a closing entry to each of the three arrays, taking them
  // from 3 to 4.
  c.SetCerrada(true);
  EXPECT_TRUE(c.Cerrada);
  EXPECT_EQ(c.X.size(), 4u);
  EXPECT_EQ(c.Y.size(), 4u);
  EXPECT_EQ(c.Parametros.size(), 4u);
}

TEST(Curva2D, PerimetroCerradaYAbierta) {
  // n segments when closed, n - 1 when open.
  EXPECT_DOUBLE_EQ(double(CuadradoUnidad(true).Perimetro), 4.0);
  EXPECT_DOUBLE_EQ(double(CuadradoUnidad(false).Perimetro), 3.0);
  TCurva2D vacia;
  // An empty curve updates to zeros, with no division by the point count.
  vacia.Actualizar();
  EXPECT_EQ(vacia.Perimetro, 0);
  EXPECT_EQ(vacia.Centroide.X, 0);
  EXPECT_EQ(vacia.Centroide.Y, 0);
}

TEST(Curva2D, CentroideLimitesYSegmentos) {
  TCurva2D c;
  c.SetPuntos(3, false);
  c.SetPunto(0, Vector(-1, 2));
  c.SetPunto(1, Vector(4, -3));
  c.SetPunto(2, Vector(0.5, 7));
  c.Actualizar();
  // Perimeter of the open polyline: |(5, -5)| + |(-3.5, 10)|.
  EXPECT_NEAR(double(c.Perimetro), std::sqrt(50.0) + std::sqrt(112.25), 1e-12);
  // The centroid is the mean of the vertices: (-1 + 4 + 0.5) / 3 = 3.5 / 3, and (2 - 3 + 7) / 3 =
  // 2.
  EXPECT_NEAR(double(c.Centroide.X), 3.5 / 3, 1e-15);
  EXPECT_NEAR(double(c.Centroide.Y), 2.0, 1e-15);
  EXPECT_EQ(c.GetMinimo().X, -1);
  EXPECT_EQ(c.GetMinimo().Y, -3);
  EXPECT_EQ(c.GetMaximo().X, 4);
  EXPECT_EQ(c.GetMaximo().Y, 7);
  // IncrementoX(0, 2) is X[2] - X[0] = 0.5 + 1 = 1.5. IncrementoY(2, 1) is Y[1] - Y[2] = -3 - 7 =
  // -10.
  EXPECT_EQ(c.IncrementoX(0, 2), 1.5);
  EXPECT_EQ(c.IncrementoY(2, 1), -10);
  // GetSegmento(1, 0) is point 0 minus point 1: (-1 - 4, 2 + 3) = (-5, 5).
  const TVector s = c.GetSegmento(1, 0);
  EXPECT_EQ(s.X, -5);
  EXPECT_EQ(s.Y, 5);
  const TVector r = c.GetPuntoRelativoCentroide(1);
  EXPECT_NEAR(double(r.X), 4 - 3.5 / 3, 1e-15);
  EXPECT_NEAR(double(r.Y), -5, 1e-15);
}

TEST(Curva2D, CentroideNoCuentaLaCopiaDeCierre) {
  TCurva2D c;
  c.ConCierre = TCurva2D::ConCopiaCierre;
  c.SetPuntos(2, true);
  c.SetPunto(0, Vector(0, 10));
  c.SetPunto(1, Vector(180, 30));
  c.SetPunto(2, Vector(0, 10));
  c.Actualizar();
  // The closing copy is left out of the mean: (0 + 180) / 2 = 90 and (10 + 30) / 2 = 20.
  EXPECT_NEAR(double(c.Centroide.X), 90, 1e-12);
  EXPECT_NEAR(double(c.Centroide.Y), 20, 1e-12);
  // Closed with a closing copy: 0 -> 1 and 1 -> 2 (the copy), 2 |(180, 20)|.
  EXPECT_NEAR(double(c.Perimetro), 2 * std::sqrt(180.0 * 180 + 400), 1e-12);
}

}  // namespace
