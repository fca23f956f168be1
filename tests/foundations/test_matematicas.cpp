// Tolerance, angles, inverse trigonometry, the quadratic solver and vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MensajesGuionizados.h"
#include "UnErrores.h"
#include "UnMatematicas.h"
#include "UnTVector.h"

namespace {
constexpr Real Exacto = 1e-15L;
}

TEST(Tolerancia, IsStrictAndAbsolute) {
  EXPECT_TRUE(Iguales(0, 1e-11L));
  EXPECT_FALSE(Iguales(0, 1e-10L));
  EXPECT_TRUE(MenorOIgual(1, 1 - 1.5e-10L));
  EXPECT_FALSE(MenorOIgual(1, 1 - 3e-10L));
  EXPECT_TRUE(MenorOIgual(1, 2));
  EXPECT_EQ(Signo(5e-11L), 0);
  EXPECT_EQ(Signo(-2), -1);
  EXPECT_EQ(SignoDeBooleano(false), -1);
}

TEST(Angulos, NormalisationKeepsTheClosedInterval) {
  EXPECT_NEAR(NormalizarAngulo(-Pi / 2), 3 * Pi / 2, Exacto);
  EXPECT_EQ(NormalizarAngulo(DosPi), DosPi);
  // 2*pi is subtracted, then the remainder 5e-11 snaps to exactly 0.
  EXPECT_EQ(NormalizarAngulo(DosPi + 5e-11L), 0.0L);
  EXPECT_NEAR(NormalizarAnguloSimetrico(3 * Pi / 2), -Pi / 2, Exacto);
  EXPECT_EQ(NormalizarAnguloSimetrico(-Pi), -Pi);
}

TEST(Angulos, NormalisationAtTheEdgesOfEachTurn) {
  // Worked by hand from the rule: add or take whole turns until the angle is
  // in [0, 2*pi], then snap what is within 1e-10 of 0 to 0.
  struct TCaso {
    Real Angulo, Normalizado;
  };
  const TCaso Casos[] = {
      {0.0L, 0.0L},
      {-0.0L, 0.0L},
      {5e-11L, 0.0L},           // inside, within tolerance of 0
      {2e-10L, 2e-10L},         // inside, beyond it
      {DosPi, DosPi},           // the closed end stays
      {-DosPi, 0.0L},           // one turn below: exactly 0
      {-DosPi + 5e-11L, 0.0L},  // one turn below, snapped
      {-1e-12L, DosPi - 1e-12L},
      {-Pi, Pi},
      {-DosPi - 1, DosPi - 1},  // two turns below
      {3 * Pi, Pi},
  };
  for (const TCaso& C : Casos)
    EXPECT_NEAR(NormalizarAngulo(C.Angulo), C.Normalizado, Exacto) << static_cast<double>(C.Angulo);
  EXPECT_EQ(NormalizarAngulo(-DosPi + 5e-11L), 0.0L);
  EXPECT_EQ(NormalizarAngulo(5e-11L), 0.0L);
  EXPECT_FALSE(std::signbit(NormalizarAngulo(-0.0L)));
}

TEST(Angulos, NonFiniteAndHugeAnglesComeBackAtOnce) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real inf = std::numeric_limits<Real>::infinity();
  EXPECT_TRUE(std::isnan(NormalizarAngulo(nan)));
  EXPECT_EQ(NormalizarAngulo(inf), inf);
  EXPECT_TRUE(std::isnan(NormalizarAnguloSimetrico(nan)));
  EXPECT_EQ(NormalizarAnguloSimetrico(-inf), -inf);
  const Real grande = NormalizarAngulo(1e300L);
  EXPECT_GE(grande, 0);
  EXPECT_LE(grande, DosPi);
  const Real simetrico = NormalizarAnguloSimetrico(-1e300L);
  EXPECT_GE(simetrico, -Pi);
  EXPECT_LE(simetrico, Pi);
}

TEST(Angulos, AnguloPuntoLiesInZeroToTwoPi) {
  EXPECT_NEAR(AnguloPunto(0, -1), 3 * Pi / 2, Exacto);
  EXPECT_NEAR(AnguloPunto(-1, 0), Pi, Exacto);
  EXPECT_EQ(AnguloPunto(1, 0), 0.0L);
  // (1, -1) is at 7*pi/4; seen from a reference of pi/4 that is 3*pi/2, i.e. -pi/2.
  EXPECT_NEAR(AnguloRelativo(1, -1, Pi / 4), -Pi / 2, Exacto);
}

TEST(TrigonometriaInversa, ZeroHypotenuse) {
  EXPECT_NEAR(ArcoCoseno(0, 0), Pi / 2, Exacto);  // no message: both near zero
  const char* arcCos = "ArcCos de un valor fuera del rango [-1 1]:\r\rHipotenusa nula";
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, arcCos);
  EXPECT_EQ(ArcoCoseno(1, 0), 0.0L);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, arcCos);
  EXPECT_NEAR(ArcoCoseno(-1, 0), Pi, Exacto);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "ArcSin de un valor fuera del rango [-1 1]:\r\rHipotenusa nula");
  EXPECT_EQ(ArcoSeno(2, 0), 0.0L);
  Mensajes().VerificarAgotado();
  EXPECT_EQ(Mensajes().Recibidos().size(), 3u);
}

TEST(TrigonometriaInversa, Values) {
  EXPECT_NEAR(ArcoSeno(-1, 1), 3 * Pi / 2, Exacto);
  EXPECT_NEAR(ArcoSeno(-0.5L, 1), 2 * Pi - Pi / 6, Exacto);
  EXPECT_NEAR(static_cast<double>(ArcoSeno(-0.5L, 1)), 5.759586531581287, 1e-15);
  EXPECT_NEAR(ArcoSeno(1, 2), Pi / 6, Exacto);
  EXPECT_NEAR(ArcoCoseno(1, 2), Pi / 3, Exacto);
  EXPECT_NEAR(ArcoCoseno(-1, 2), 2 * Pi / 3, Exacto);
  EXPECT_EQ(ArcoCoseno(3, 2), 0.0L);  // ratio beyond 1: 0
  EXPECT_NEAR(ArcoCoseno(-3, 2), Pi, Exacto);
  EXPECT_THROW(ArcoSeno(1.5L, 1), EErrorMatematico);
  // Sides 3 and 4 at a right angle: the opposite side squared is 25.
  EXPECT_NEAR(LeyCosenos(3, 4, Pi / 2), 25, 1e-15L);
}

TEST(SegundoGrado, RootsInTheOrderTheSolversRelyOn) {
  struct Caso { Real A, B, C; bool ok; Real R1, R2; };
  const Caso casos[] = {
      {1, -3, 2, true, 2, 1},       // same sign, A > 0: larger first
      {-1, 3, -2, true, 1, 2},      // same sign, A < 0: formula order
      {1, 1, -2, true, 1, -2},      // opposite signs: larger first
      {1, 1, 0, true, 0, -1},       // zero root moved first before a negative one
      {1, 0, 1, false, 0, 0},       // no real root
      {0, 2, -4, true, 2, 0},       // linear
      {5e-11L, 0, -1, false, 0, 0}, // linear with B = 0: cannot be assembled
      {1, -2, 1, true, 1, 1},       // double root
      {1e-12L, 1e-12L, 0, true, 0, 0},  // A, B and D all near zero
  };
  for (const auto& c : casos) {
    Real r1 = 99, r2 = 99;
    EXPECT_EQ(ResolverSegundoGrado(c.A, c.B, c.C, r1, r2), c.ok) << c.A << " " << c.B << " " << c.C;
    EXPECT_NEAR(r1, c.R1, 1e-15L) << c.A << " " << c.B << " " << c.C;
    EXPECT_NEAR(r2, c.R2, 1e-15L) << c.A << " " << c.B << " " << c.C;
  }
  EXPECT_EQ(RaizDoble(0, 3, 1), 0.0L);
  EXPECT_EQ(RaizDoble(2, 4, 1), -1.0L);
}

TEST(Vectores, PointsAndPolarForm) {
  EXPECT_EQ(VectorAPunto(Vector(-1.7L, 2.9L)), (TPuntoEntero{-1, 2}));
  EXPECT_EQ(VectorAPunto(Vector(3e10L, -3e10L)), (TPuntoEntero{1073741824, -1073741824}));
  EXPECT_EQ(VectorAPunto(Vector(std::numeric_limits<Real>::quiet_NaN(), 5)), (TPuntoEntero{0, 5}));
  const TVector p = CartesianoAPolar(Vector(0, 0));
  EXPECT_EQ(p.X, 0.0L);
  EXPECT_EQ(p.Y, 0.0L);
  const TVector q = VectorPolarXY(0, -2);
  EXPECT_NEAR(q.X, 2, Exacto);
  EXPECT_NEAR(q.Y, 3 * Pi / 2, Exacto);
  const TVector c = PolarACartesiano(MultiplicarPolar(q, 1.5L));
  EXPECT_NEAR(c.X, 0, 1e-15L);
  EXPECT_NEAR(c.Y, -3, 1e-15L);
  EXPECT_EQ(ProductoVectorial(Vector(1, 0), Vector(0, 1)), 1.0L);
  const TVector perp = PerpendicularVector(Vector(2, 3));
  EXPECT_EQ(perp.X, -3.0L);
  EXPECT_EQ(perp.Y, 2.0L);
  EXPECT_EQ(DistanciaPuntos(Vector(1, 1), Vector(4, 5)), 5.0L);
}
