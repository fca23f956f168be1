#pragma once
// Small curves for the turning and point-wise measure tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "UnTCurva2D.h"
#include "UnTurning.h"

inline constexpr Real PiPrueba = 3.14159265358979323846264338327950288L;

// Within 1e-12, relative above 1.
inline void CercaDe(Real Obtenido, Real Esperado) {
  EXPECT_NEAR(static_cast<double>(Obtenido), static_cast<double>(Esperado),
              1e-12 * std::max(1.0, std::fabs(static_cast<double>(Esperado))));
}

// A curve of the given vertices (ConCierre 0), updated.
inline TCurva2D CurvaDe(std::initializer_list<std::pair<double, double>> Puntos, bool Cerrada = true) {
  TCurva2D C;
  C.ConCierre = 0;
  C.SetPuntos(static_cast<int>(Puntos.size()), Cerrada);
  int i = 0;
  for (const auto& [x, y] : Puntos) C.SetPunto(i++, Vector(x, y));
  C.Actualizar();
  return C;
}

inline TCurva2D CuadradoUnidad(bool Cerrada = true) {
  return CurvaDe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Cerrada);
}

// The square of side Lado from corner (X0, Y0), counter-clockwise.
inline TCurva2D Cuadrado(double X0, double Y0, double Lado, bool Cerrada = true) {
  return CurvaDe({{X0, Y0}, {X0 + Lado, Y0}, {X0 + Lado, Y0 + Lado}, {X0, Y0 + Lado}}, Cerrada);
}

// A curve's own table from vertex 0, normalised by the sum of its segments,
// re-started at segment k; returns its mean.
inline Real TablaRearrancada(const TCurva2D& C, int k, TTablaTurning& Propia, TTablaTurning& Destino) {
  CalcularTurning(C, 0, LongitudTurning(C), Propia);
  RotarTurning(Propia, k, 0, 0, Destino);
  return MediaTurning(Destino);
}

// The turning distance of A started at i against B started at r.
inline Real DistanciaEntre(const TCurva2D& A, int i, const TCurva2D& B, int r) {
  TTablaTurning PA, TA, PB, TB;
  const Real ma = TablaRearrancada(A, i, PA, TA);
  const Real mb = TablaRearrancada(B, r, PB, TB);
  return DistanciaTurning(TA, ma, TB, mb);
}
