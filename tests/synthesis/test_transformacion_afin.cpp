// The affine transformation: each operation, the order in which they
// compose, and the inverse.
#include <gtest/gtest.h>

#include <functional>

#include "UnTransformacionAfin.h"

namespace {

// One case: a name that also becomes the test suffix, a builder applied to the identity, a point,
// and its expected image.
struct CasoTransformacion {
  const char* Nombre;
  std::function<void(TTransformacionAfin&)> Construir;
  TVector Punto;
  TVector Esperado;
};

class TransformacionAfin : public ::testing::TestWithParam<CasoTransformacion> {};

// Checks both directions: Punto maps to Esperado, and the inverse maps Esperado back to Punto.
TEST_P(TransformacionAfin, MapsAndMapsBack) {
  const CasoTransformacion& c = GetParam();
  TTransformacionAfin t;
  // Every builder starts from the identity, so the result shows only the operations that builder
  // applies.
  t.Identidad();
  c.Construir(t);
  const TVector p = t.Transformar(c.Punto);
  // The tolerance absorbs rounding in the rotation cases, where the cosine of a quarter turn in
  // floating point is not exactly zero.
  EXPECT_NEAR(double(p.X), double(c.Esperado.X), 1e-12);
  EXPECT_NEAR(double(p.Y), double(c.Esperado.Y), 1e-12);
  const TVector q = t.TransformarInversa(c.Esperado);
  EXPECT_NEAR(double(q.X), double(c.Punto.X), 1e-12);
  EXPECT_NEAR(double(q.Y), double(c.Punto.Y), 1e-12);
}

// The ordered pairs of cases show that each call is applied after the ones before it.
INSTANTIATE_TEST_SUITE_P(
    Casos, TransformacionAfin,
    ::testing::Values(
        CasoTransformacion{"identity", [](TTransformacionAfin&) {}, Vector(3, -4), Vector(3, -4)},
        // (2, 1) is 1 right of (1, 1); a quarter turn counter-clockwise puts it 1 above.
        CasoTransformacion{"rotate about a point",
                           [](TTransformacionAfin& t) { t.Rotar(Vector(1, 1), 90); }, Vector(2, 1), Vector(1, 2)},
        CasoTransformacion{"rotate clockwise", [](TTransformacionAfin& t) { t.Rotar(Vector(0, 0), -90); },
                           Vector(0, 1), Vector(1, 0)},
        CasoTransformacion{"scale about the origin", [](TTransformacionAfin& t) { t.Escalar(3); }, Vector(1, -2),
                           Vector(3, -6)},
        CasoTransformacion{"scale each axis", [](TTransformacionAfin& t) { t.Escalar(2, -0.5); }, Vector(4, 4),
                           Vector(8, -2)},
        CasoTransformacion{"translate", [](TTransformacionAfin& t) { t.Trasladar(Vector(5, -1)); }, Vector(1, 1),
                           Vector(6, 0)},
        // Scale first: (1, 0) -> (2, 0) -> (12, 0).
        CasoTransformacion{"scale then translate",
                           [](TTransformacionAfin& t) {
                             t.Escalar(2);
                             t.Trasladar(Vector(10, 0));
                           },
                           Vector(1, 0), Vector(12, 0)},
        // Translate first: (1, 0) -> (11, 0) -> (22, 0).
        CasoTransformacion{"translate then scale",
                           [](TTransformacionAfin& t) {
                             t.Trasladar(Vector(10, 0));
                             t.Escalar(2);
                           },
                           Vector(1, 0), Vector(22, 0)},
        // (1, 0) -> (0, 1) about the origin, then moved to (3, 1); in the
        // other order (4, 0) would turn to (0, 4).
        CasoTransformacion{"rotate then translate",
                           [](TTransformacionAfin& t) {
                             t.Rotar(Vector(0, 0), 90);
                             t.Trasladar(Vector(3, 0));
                           },
                           Vector(1, 0), Vector(3, 1)},
        CasoTransformacion{"translate then rotate",
                           [](TTransformacionAfin& t) {
                             t.Trasladar(Vector(3, 0));
                             t.Rotar(Vector(0, 0), 90);
                           },
                           Vector(1, 0), Vector(0, 4)},
        CasoTransformacion{"composed with another",
                           [](TTransformacionAfin& t) {
                             t.Escalar(2);
                             TTransformacionAfin d;
                             d.Trasladar(Vector(0, 7));
                             // Composing applies d after the scaling: (1, 1) becomes (2, 2), then
                             // (2, 9).
                             t.Componer(d);
                           },
                           Vector(1, 1), Vector(2, 9)}),
    [](const ::testing::TestParamInfo<CasoTransformacion>& i) {
      // The gtest parameter name is the case name with spaces turned into underscores.
      std::string n = i.param.Nombre;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(TransformacionAfinSingular, ZeroScaleCannotBeInverted) {
  TTransformacionAfin t;
  // A zero scale sends every point onto the translation, here (1, 2), so no inverse exists.
  t.Escalar(0);
  t.Trasladar(Vector(1, 2));
  EXPECT_FALSE(t.Invertible());
  const TVector p = t.Transformar(Vector(5, 5));
  EXPECT_EQ(double(p.X), 1.0);
  EXPECT_EQ(double(p.Y), 2.0);
  // Handed back unchanged rather than divided by zero.
  const TVector q = t.TransformarInversa(Vector(7, 8));
  EXPECT_EQ(double(q.X), 7.0);
  EXPECT_EQ(double(q.Y), 8.0);
}

}  // namespace
