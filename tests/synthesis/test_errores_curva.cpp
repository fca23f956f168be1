// The four point-wise error measures between two curves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CurvasTurningPrueba.h"

namespace {

constexpr Real Pi = PiPrueba;

using TMedida = void (*)(const TCurva2D&, int, const TCurva2D&, int, std::vector<Real>&,
                         std::vector<Real>&);

void Optimo(const TCurva2D& A, int oa, const TCurva2D& B, int ob, std::vector<Real>& x,
            std::vector<Real>& y) {
  ErrorRelativoOptimo(A, oa, B, ob, x, y);
}

struct TCasoMedida {
  const char* Nombre;
  TMedida Medida;
};
const TCasoMedida Medidas[] = {{"Absoluta", ErrorAbsoluto},
                               {"Centroide", ErrorRelativoCentroide},
                               {"Local", ErrorRelativoLocal},
                               {"Optima", Optimo}};

// A square of side 2 with a corner at (1, 1), moved and turned about its
// centroid (2, 2).
TCurva2D Cuadrado(Real dx, Real dy, Real Giro) {
  const Real c = std::cos(Giro), s = std::sin(Giro);
  const double Esquinas[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  TCurva2D C;
  C.ConCierre = 0;
  C.SetPuntos(4, true);
  for (int k = 0; k < 4; ++k) {
    const Real x = Esquinas[k][0], y = Esquinas[k][1];
    C.SetPunto(k, Vector(2 + dx + x * c - y * s, 2 + dy + x * s + y * c));
  }
  C.Actualizar();
  return C;
}

Real MayorError(const std::vector<Real>& x, const std::vector<Real>& y) {
  Real m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) m = std::max(m, std::hypot(x[i], y[i]));
  return m;
}

TEST(ErroresCurva, CurvasIgualesDanCero) {
  const TCurva2D A = Cuadrado(0, 0, 0);
  std::vector<Real> x(4, 7), y(4, 7);
  for (const TCasoMedida& M : Medidas) {
    SCOPED_TRACE(M.Nombre);
    M.Medida(A, 0, A, 0, x, y);
    EXPECT_LT(static_cast<double>(MayorError(x, y)), 1e-12);
  }
}

TEST(ErroresCurva, CurvaTrasladada) {
  const TCurva2D A = Cuadrado(0, 0, 0), B = Cuadrado(2, 1, 0);
  std::vector<Real> x(4, 7), y(4, 7);
  ErrorAbsoluto(A, 0, B, 0, x, y);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(static_cast<double>(x[i]), 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(y[i]), 1, 1e-12);
  }
  for (const TCasoMedida& M : Medidas) {
    if (M.Medida == ErrorAbsoluto) continue;
    SCOPED_TRACE(M.Nombre);
    M.Medida(A, 0, B, 0, x, y);
    EXPECT_LT(static_cast<double>(MayorError(x, y)), 1e-12);
  }
}

TEST(ErroresCurva, CurvaGiradaSobreSuCentroide) {
  const TCurva2D A = Cuadrado(0, 0, 0), B = Cuadrado(0, 0, Pi / 6);
  EXPECT_NEAR(static_cast<double>(RotacionOptima(A, 0, B, 0)), static_cast<double>(-Pi / 6), 1e-12);
  std::vector<Real> x(4), y(4);
  EXPECT_NEAR(static_cast<double>(ErrorRelativoOptimo(A, 0, B, 0, x, y)),
              static_cast<double>(-Pi / 6), 1e-12);
  EXPECT_LT(static_cast<double>(MayorError(x, y)), 1e-12);
  // Corner (-1, -1) turned by 30 degrees moves by 2 sqrt(2) sin(15 deg).
  ErrorRelativoCentroide(A, 0, B, 0, x, y);
  EXPECT_NEAR(static_cast<double>(MayorError(x, y)),
              2 * std::sqrt(2.0) * std::sin(static_cast<double>(Pi) / 12), 1e-12);
  // The local shape does not see a rotation of the whole curve.
  ErrorRelativoLocal(A, 0, B, 0, x, y);
  EXPECT_LT(static_cast<double>(MayorError(x, y)), 1e-12);
}

TEST(ErroresCurva, DesplazamientoDeInicio) {
  // B is A started one vertex later: offset 1 of A against 0 of B matches.
  const TCurva2D A = CurvaDe({{0, 0}, {3, 0}, {3, 1}, {1, 2}});
  const TCurva2D B = CurvaDe({{3, 0}, {3, 1}, {1, 2}, {0, 0}});
  std::vector<Real> x(4), y(4);
  for (const TCasoMedida& M : Medidas) {
    SCOPED_TRACE(M.Nombre);
    M.Medida(A, 1, B, 0, x, y);
    EXPECT_LT(static_cast<double>(MayorError(x, y)), 1e-12);
  }
  ErrorAbsoluto(A, 0, B, 0, x, y);
  // B[0] - A[0] = (3, 0).
  EXPECT_NEAR(static_cast<double>(x[0]), 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(y[0]), 0, 1e-12);
}

TEST(ErroresCurva, LocalEnCurvasAbiertas) {
  // A's first segment (1, 0), B's (0, 2): E1 = 2 (1, 0) - (1, 0) = (1, 0).
  // Vertex 2: A's previous direction 0, B turns +90 degrees and its segment
  // is 1 long, so the prediction is (0, 1); A's segment (0, 1) matches.
  const TCurva2D A = CurvaDe({{0, 0}, {1, 0}, {1, 1}}, false);
  const TCurva2D B = CurvaDe({{5, 5}, {5, 7}, {4, 7}}, false);
  std::vector<Real> x(3, 7), y(3, 7);
  ErrorRelativoLocal(A, 1, B, 2, x, y);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(y[0], 0);
  ErrorRelativoLocal(A, 0, B, 0, x, y);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(y[0], 0);
  EXPECT_NEAR(static_cast<double>(x[1]), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(y[1]), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(x[2]), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(y[2]), 0, 1e-12);
}

}  // namespace
