// Closed-form group kernels: positions against worked values and against a
// circle intersection of the test's own, rates against numerical
// differentiation of the loop equations, and the special cases and bands.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "UnCalculos.h"
#include "UnMatematicas.h"
#include "UnTVector.h"

namespace {

constexpr Real Tol = 1e-9L;
constexpr Real Grado = Pi / 180;

// Angles compared modulo 2*pi.
::testing::AssertionResult MismoAngulo(Real Esperado, Real Obtenido, Real T = Tol) {
  const Real d = std::remainder(Obtenido - Esperado, DosPi);
  if (std::fabs(d) <= T) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << static_cast<double>(Esperado)
                                       << " rad, got " << static_cast<double>(Obtenido);
}

void CercaVector(TVector Esperado, TVector Obtenido, Real T = Tol) {
  EXPECT_NEAR(Obtenido.X, Esperado.X, T);
  EXPECT_NEAR(Obtenido.Y, Esperado.Y, T);
}

// Crank pin A = 3*e(60 deg) with omega 10, alpha 0.
const TVector PinA{1.5L, 1.5L * std::sqrt(3.0L)};
const TVector VelA{-15 * std::sqrt(3.0L), 15};
const TVector AceA{-150, -150 * std::sqrt(3.0L)};

// --- independent solutions of the loops -----------------------------------

// J with |J - P1| = L1, |J - P2| = L2, to the left of P1->P2 (Izquierda) or
// to the right.
TVector CortarCirculos(TVector P1, TVector P2, Real L1, Real L2, bool Izquierda) {
  const Real dx = P2.X - P1.X, dy = P2.Y - P1.Y;
  const Real d = std::hypot(dx, dy);
  const Real a = (L1 * L1 - L2 * L2 + d * d) / (2 * d);
  const Real h = std::sqrt(std::fmax(L1 * L1 - a * a, 0.0L)) * (Izquierda ? 1 : -1);
  return Vector(P1.X + (a * dx - h * dy) / d, P1.Y + (a * dy + h * dx) / d);
}

// A point moving with constant acceleration: P0 + V*t + A*t^2/2.
TVector Mover(TVector P0, TVector V, TVector A, Real t) {
  return Vector(P0.X + V.X * t + A.X * t * t / 2, P0.Y + V.Y * t + A.Y * t * t / 2);
}

// First and second derivatives at 0 of a smooth scalar by five-point stencils;
// angles are unwrapped against the value at 0.
struct TDerivadas {
  Real D1, D2;
};
TDerivadas Derivar(const std::function<Real(Real)>& f, bool EsAngulo) {
  const Real h = 1e-3L;
  const Real f0 = f(0);
  auto g = [&](Real t) {
    const Real v = f(t) - f0;
    return EsAngulo ? std::remainder(v, DosPi) : v;
  };
  const Real m2 = g(-2 * h), m1 = g(-h), p1 = g(h), p2 = g(2 * h);
  return {(-p2 + 8 * p1 - 8 * m1 + m2) / (12 * h), (-p2 + 16 * p1 + 16 * m1 - m2) / (12 * h * h)};
}

// --- RRR -------------------------------------------------------------------

TEST(KernelRRR, DefaultFourBarAtSixtyDegrees) {
  const TVector O4{8, 0};
  Real a1, a2;
  ASSERT_FALSE(PosicionRRR(PinA, O4, false, 7, 5, a1, a2));
  EXPECT_TRUE(MismoAngulo(20.062875557L * Grado, a1));
  EXPECT_TRUE(MismoAngulo(89.138043129L * Grado, a2));
  const TVector J = SumarVectores(PinA, VectorModuloAngulo(7, a1));
  CercaVector({8.075217090L, 4.999434207L}, J);
  CercaVector(J, SumarVectores(O4, VectorModuloAngulo(5, a2)));

  Real w1, w2, al1, al2;
  CinematicaRRR(PinA, O4, VelA, {}, AceA, {}, 7, 5, a1, a2, w1, w2, al1, al2);
  EXPECT_NEAR(w1, -2.234121254L, Tol);
  EXPECT_NEAR(w2, 4.123634060L, Tol);
  EXPECT_NEAR(al1, 28.981506864L, Tol);
  EXPECT_NEAR(al2, 50.232648528L, Tol);

  // The crossed assembly is the mirror image of J about the line P1-P2.
  Real c1, c2;
  ASSERT_FALSE(PosicionRRR(PinA, O4, true, 7, 5, c1, c2));
  const TVector Jc = SumarVectores(PinA, VectorModuloAngulo(7, c1));
  CercaVector(CortarCirculos(PinA, O4, 7, 5, false), Jc);
  CercaVector(Jc, SumarVectores(O4, VectorModuloAngulo(5, c2)));
}

// Open and crossed assemblies against the test's circle intersection, over
// configurations with the joint on either side and obtuse angles at P2.
TEST(KernelRRR, AssembliesMatchCircleIntersection) {
  struct Caso {
    TVector P1, P2;
    Real L1, L2;
  };
  const Caso casos[] = {
      {{0, 0}, {4, 0}, 3, 2},         // acute at P2
      {{0, 0}, {4, 0}, 5, 2},         // obtuse at P2 (J beyond P2)
      {{1, 2}, {-3, 5}, 2.5L, 4.1L},  // P2 up-left, obtuse at P1
      {{-2, -1}, {-2, -7}, 4, 3},     // vertical, P2 below P1
      {{5, 5}, {5.5L, 4}, 7, 6.5L},   // short frame, long links
  };
  for (const Caso& c : casos) {
    for (bool Cruzado : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.P1.X << "," << c.P1.Y << " cruzado " << Cruzado);
      Real a1, a2;
      ASSERT_FALSE(PosicionRRR(c.P1, c.P2, Cruzado, c.L1, c.L2, a1, a2));
      const TVector J = CortarCirculos(c.P1, c.P2, c.L1, c.L2, !Cruzado);
      EXPECT_TRUE(MismoAngulo(std::atan2(J.Y - c.P1.Y, J.X - c.P1.X), a1));
      EXPECT_TRUE(MismoAngulo(std::atan2(J.Y - c.P2.Y, J.X - c.P2.X), a2));
      EXPECT_GE(a1, 0);
      EXPECT_LE(a1, DosPi);
      EXPECT_GE(a2, 0);
      EXPECT_LE(a2, DosPi);
    }
  }
}

TEST(KernelRRR, AlignedCasesAndTheAssemblyBand) {
  struct Caso {
    TVector P2;
    Real L1, L2;
    bool NoMontable;
    Real A1, A2;  // expected angles when it assembles
  };
  const Caso casos[] = {
      // D + L2 = L1: J beyond P2, F = 0, S = pi whatever the flag.
      {{2, 0}, 5, 3, false, 0, 0},
      // D + L1 = L2: J beyond P1, F = pi, S = 0.
      {{2, 0}, 3, 5, false, Pi, Pi},
      // |E| - H = 8e-11, inside the 2e-10 band: F = 0.
      {{10, 0}, 6, 4 - 1e-11L, false, 0, Pi},
      // |E| - H = 4e-10: outside.
      {{10, 0}, 6, 4 - 5e-11L, true, 0, 0},
      // Frame longer than both links.
      {{10, 0}, 3, 4, true, 0, 0},
      // One link longer than the frame plus the other.
      {{2, 0}, 9, 3, true, 0, 0},
  };
  for (const Caso& c : casos) {
    for (bool Cruzado : {false, true}) {
      SCOPED_TRACE(testing::Message() << "P2.X " << c.P2.X << " L " << c.L1 << ","
                                      << static_cast<double>(c.L2) << " cruzado " << Cruzado);
      Real a1 = 99, a2 = 99;
      EXPECT_EQ(PosicionRRR({0, 0}, c.P2, Cruzado, c.L1, c.L2, a1, a2), c.NoMontable);
      // Outputs are defined (zero) when it does not assemble.
      EXPECT_TRUE(MismoAngulo(c.A1, a1));
      EXPECT_TRUE(MismoAngulo(c.A2, a2));
    }
  }
}

TEST(KernelRRR, DeadPointRates) {
  struct Caso {
    TVector P2;
    Real L1, L2, A1, A2;
    TVector V2, A2p;
    Real W, Alfa;
  };
  const Caso casos[] = {
      // Stretched between P1 and P2: 6*W + 4*W = V2.y, likewise for alpha;
      // P2 falls toward P1 at W^2*D = 2.5 as the line turns.
      {{10, 0}, 6, 4, 0, Pi, {0, 5}, {-2.5L, 2}, 0.5L, 0.2L},
      // Folded, J beyond P2: 5*W - 3*W = V2.y; W^2*D = 8.
      {{2, 0}, 5, 3, 0, 0, {0, 4}, {-8, 1}, 2, 0.5L},
      // Folded with equal links over coincident pivots: no rate.
      {{0, 0}, 3, 3, 0, 0, {0, 4}, {0, 1}, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "P2.X " << c.P2.X);
    Real a1, a2;
    ASSERT_FALSE(PosicionRRR({0, 0}, c.P2, false, c.L1, c.L2, a1, a2));
    EXPECT_TRUE(MismoAngulo(c.A1, a1));
    EXPECT_TRUE(MismoAngulo(c.A2, a2));
    Real w1 = 9, w2 = 9, al1 = 9, al2 = 9;
    CinematicaRRR({0, 0}, c.P2, {}, c.V2, {}, c.A2p, c.L1, c.L2, a1, a2, w1, w2, al1, al2);
    EXPECT_NEAR(w1, c.W, Tol);
    EXPECT_NEAR(w2, c.W, Tol);
    EXPECT_NEAR(al1, c.Alfa, Tol);
    EXPECT_NEAR(al2, c.Alfa, Tol);
  }
}

// Rates of both links against the numerical derivatives of the circle
// intersection while both pivots move.
TEST(KernelRRR, RatesMatchNumericalDerivatives) {
  struct Caso {
    TVector P1, V1, A1, P2, V2, A2;
    Real L1, L2;
  };
  const Caso casos[] = {
      {{0, 0}, {0.3L, -0.2L}, {0.1L, 0.4L}, {4, 1}, {-0.5L, 0.7L}, {0.2L, -0.3L}, 3, 2.5L},
      {{1, 2}, {0, 0}, {0, 0}, {-3, 5}, {1.1L, 0.4L}, {-0.6L, 0.9L}, 2.5L, 4.1L},
      {{-2, -1}, {0.8L, 0.1L}, {-0.2L, 0.5L}, {-2, -7}, {0, 0}, {0, 0}, 4, 3},
  };
  for (const Caso& c : casos) {
    for (bool Cruzado : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.P1.X << " cruzado " << Cruzado);
      auto angulo = [&](Real t, int k) {
        const TVector P1 = Mover(c.P1, c.V1, c.A1, t), P2 = Mover(c.P2, c.V2, c.A2, t);
        const TVector J = CortarCirculos(P1, P2, c.L1, c.L2, !Cruzado);
        return k == 1 ? std::atan2(J.Y - P1.Y, J.X - P1.X) : std::atan2(J.Y - P2.Y, J.X - P2.X);
      };
      const TDerivadas d1 = Derivar([&](Real t) { return angulo(t, 1); }, true);
      const TDerivadas d2 = Derivar([&](Real t) { return angulo(t, 2); }, true);
      Real a1, a2, w1, w2, al1, al2;
      ASSERT_FALSE(PosicionRRR(c.P1, c.P2, Cruzado, c.L1, c.L2, a1, a2));
      CinematicaRRR(c.P1, c.P2, c.V1, c.V2, c.A1, c.A2, c.L1, c.L2, a1, a2, w1, w2, al1, al2);
      EXPECT_NEAR(w1, d1.D1, Tol);
      EXPECT_NEAR(w2, d2.D1, Tol);
      EXPECT_NEAR(al1, d1.D2, Tol);
      EXPECT_NEAR(al2, d2.D2, Tol);
    }
  }
}

// --- RRP -------------------------------------------------------------------

TEST(KernelRRP, CrankCouplerSlider) {
  Real th = 9, s = 9;
  ASSERT_FALSE(PosicionRRP(PinA, {1.5L, 0}, {0, Pi / 2}, 7, 0, false, th, s));
  EXPECT_TRUE(MismoAngulo(338.213210702L * Grado, th));
  EXPECT_NEAR(s, 6.5L, Tol);
  // Crossed: the link points back along the guide, the slider at 1.5 - 6.5.
  Real thc, sc;
  ASSERT_FALSE(PosicionRRP(PinA, {1.5L, 0}, {0, Pi / 2}, 7, 0, true, thc, sc));
  EXPECT_TRUE(MismoAngulo(Pi - (338.213210702L * Grado - DosPi), thc));
  EXPECT_NEAR(sc, -6.5L, Tol);

  Real w, vs, al, as;
  CinematicaRRP(PinA, {1.5L, 0}, VelA, {}, AceA, {}, 7, 0, s, th, Pi / 2, 0, 0, 0, w, vs, al, as);
  EXPECT_NEAR(w, -30.0L / 13, Tol);
  EXPECT_NEAR(vs, -31.976322601L, Tol);
  EXPECT_NEAR(al, 37.841801895L, Tol);
  EXPECT_NEAR(as, -86.299499317L, Tol);
}

TEST(KernelRRP, LinkPerpendicularToTheGuideAndTheTangencyBand) {
  struct Caso {
    TVector B;
    Real L;
  };
  const Caso casos[] = {
      {{5, -2}, 2},             // |H| = L exactly
      {{5, -1 - 1.5e-10L}, 1},  // |H| = L + 1.5e-10, inside the band: clamped
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "L " << c.L);
    Real th = 9, s = 9;
    ASSERT_FALSE(PosicionRRP({0, 0}, c.B, {0, 0}, c.L, 0, false, th, s));
    EXPECT_TRUE(MismoAngulo(270 * Grado, th));
    EXPECT_NEAR(s, -5, Tol);
    Real w = 9, vs = 9, al = 9, as = 9;
    CinematicaRRP({0, 0}, c.B, {1, 2}, {0, 0}, {3, 4}, {0, 0}, c.L, 0, s, th, 0, 0, 0.5L, 0.2L, w,
                  vs, al, as);
    for (Real v : {w, vs, al, as}) {
      EXPECT_TRUE(std::isfinite(v));
      EXPECT_EQ(v, 0);
    }
  }
  // Beyond the band it does not assemble, and the outputs are still defined.
  Real th = 9, s = 9;
  EXPECT_TRUE(PosicionRRP({0, 0}, {5, -1 - 3e-10L}, {0, 0}, 1, 0, false, th, s));
  EXPECT_EQ(th, 0);
  EXPECT_EQ(s, 0);
}

// A turning guide through a moving B with a polar offset turning with it:
// positions against the loop solved with the standard inverse sine, rates
// against its numerical derivatives.
TEST(KernelRRP, TurningGuideMatchesNumericalDerivatives) {
  struct Caso {
    TVector A, VA, AA, B, VB, AB;
    Real L, RE, ThetaE, Guia, WGuia, AlfaGuia;
  };
  const Caso casos[] = {
      {{0, 0},
       {0.4L, -0.3L},
       {0.2L, 0.1L},
       {3, 1},
       {-0.2L, 0.5L},
       {0.3L, -0.4L},
       2.5L,
       0.6L,
       1.1L,
       0.3L,
       0.7L,
       -0.4L},
      {{1, 3}, {0, 0}, {0, 0}, {-2, 1}, {0.6L, 0.2L}, {0, 0.5L}, 4, 0, 0, 2.0L, 0, 0},
      {{-1, -1}, {1.2L, 0}, {0, -0.8L}, {2, 2}, {0, 0}, {0, 0}, 6, 1.2L, 4.0L, 5.5L, -1.1L, 0.6L},
  };
  for (const Caso& c : casos) {
    for (bool Cruzado : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.A.X << " cruzado " << Cruzado);
      // With gamma the guide angle: (B - A - RE*e(thetaE)).n(gamma) = L*sin(theta - gamma).
      auto resolver = [&](Real t, Real& th, Real& s) {
        const TVector A = Mover(c.A, c.VA, c.AA, t), B = Mover(c.B, c.VB, c.AB, t);
        const Real g = c.Guia + c.WGuia * t + c.AlfaGuia * t * t / 2;
        const Real te = c.ThetaE + (g - c.Guia);
        const TVector R = Vector(B.X - A.X - c.RE * std::cos(te), B.Y - A.Y - c.RE * std::sin(te));
        const Real h = (-R.X * std::sin(g) + R.Y * std::cos(g)) / c.L;
        const Real rel = Cruzado ? Pi - std::asin(h) : std::asin(h);
        th = g + rel;
        // S*e(g) = A - B + L*e(th) + RE*e(te)
        s = (A.X - B.X + c.L * std::cos(th) + c.RE * std::cos(te)) * std::cos(g) +
            (A.Y - B.Y + c.L * std::sin(th) + c.RE * std::sin(te)) * std::sin(g);
      };
      Real th0, s0;
      resolver(0, th0, s0);
      Real th, s;
      ASSERT_FALSE(PosicionRRP(c.A, c.B, {c.RE, c.ThetaE}, c.L, c.Guia, Cruzado, th, s));
      EXPECT_TRUE(MismoAngulo(th0, th));
      EXPECT_NEAR(s, s0, Tol);

      const TDerivadas dth = Derivar(
          [&](Real t) {
            Real a, b;
            resolver(t, a, b);
            return a;
          },
          true);
      const TDerivadas ds = Derivar(
          [&](Real t) {
            Real a, b;
            resolver(t, a, b);
            return b;
          },
          false);
      Real w, vs, al, as;
      CinematicaRRP(c.A, c.B, c.VA, c.VB, c.AA, c.AB, c.L, c.RE, s, th, c.ThetaE, c.Guia, c.WGuia,
                    c.AlfaGuia, w, vs, al, as);
      EXPECT_NEAR(w, dth.D1, Tol);
      EXPECT_NEAR(vs, ds.D1, Tol);
      EXPECT_NEAR(al, dth.D2, Tol);
      EXPECT_NEAR(as, ds.D2, Tol);
    }
  }
}

// --- RPR -------------------------------------------------------------------

TEST(KernelRPR, GuideThroughTheCrankPin) {
  Real th = 9, s = 9;
  ASSERT_FALSE(PosicionRPR({10, 0}, PinA, th, 0, 0, 14, 0, 0, s));
  EXPECT_TRUE(MismoAngulo(163.003911943L * Grado, th));
  EXPECT_NEAR(s, 8.888194417L, Tol);
  Real w, vs, al, as;
  CinematicaRPR({10, 0}, PinA, {}, VelA, {}, AceA, 0, 0, 0, 0, s, th, w, vs, al, as);
  EXPECT_NEAR(w, -0.759493671L, Tol);
  EXPECT_NEAR(vs, 29.230641111L, Tol);
  EXPECT_NEAR(al, 37.882540496L, Tol);
  EXPECT_NEAR(as, 72.632256895L, Tol);
}

TEST(KernelRPR, StrokeAndReach) {
  struct Caso {
    TVector B;
    Real E1, Beta1, Guia, E2, Beta2;
    bool NoMontable;
    Real Theta, S;  // written in every case
  };
  const Caso casos[] = {
      {{5, 0}, 0, 0, 5, 0, 0, false, 0, 5},                // S = LongitudGuia accepted
      {{5, 0}, 0, 0, 5 - 1e-12L, 0, 0, true, 0, 5},        // just beyond: no tolerance
      {{5, 0}, 5, 0, 8, 0, 0, false, 0, 0},                // S = 0 accepted
      {{5, 0}, 5 + 1e-12L, 0, 8, 0, 0, true, 0, -1e-12L},  // S = -1e-12 refused
      // D = |H| exactly: the slider's normal offset spans the whole distance,
      // psi = pi/2, the guide lies along X and S = 0.
      {{0, 2}, 2, Pi / 2, 8, 0, 0, false, 0, 0},
      // D < |H|: cannot close; zeros.
      {{0, 2}, 2 + 1e-12L, Pi / 2, 8, 0, 0, true, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << "E1 " << static_cast<double>(c.E1) << " guia " << static_cast<double>(c.Guia));
    Real th = 9, s = 9;
    EXPECT_EQ(PosicionRPR({0, 0}, c.B, th, c.E1, c.Beta1, c.Guia, c.E2, c.Beta2, s), c.NoMontable);
    EXPECT_TRUE(MismoAngulo(c.Theta, th));
    EXPECT_NEAR(s, c.S, 1e-15L);
  }
}

// Offsets on both sides, both pivots moving: the loop solved through atan2,
// and its numerical derivatives.
TEST(KernelRPR, OffsetsMatchNumericalDerivatives) {
  struct Caso {
    TVector A, VA, AA, B, VB, AB;
    Real E1, Beta1, E2, Beta2;
  };
  const Caso casos[] = {
      {{0, 0},
       {0.3L, 0.2L},
       {-0.1L, 0.2L},
       {5, 2},
       {-0.4L, 0.6L},
       {0.2L, 0.3L},
       0.8L,
       1.2L,
       0.5L,
       -0.7L},
      {{2, -1}, {0, 0}, {0, 0}, {-3, 4}, {0.9L, -0.2L}, {-0.5L, 0.4L}, 0, 0, 1.1L, 2.5L},
      {{-1, 1}, {0.7L, -0.5L}, {0.3L, 0}, {4, -3}, {0, 0}, {0, 0}, 1.5L, -2.0L, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.A.X);
    const Real cc = c.E1 * std::cos(c.Beta1) - c.E2 * std::cos(c.Beta2);
    const Real k = c.E1 * std::sin(c.Beta1) - c.E2 * std::sin(c.Beta2);
    // B - A is (S + cc, k) turned by theta.
    auto resolver = [&](Real t, Real& th, Real& s) {
      const TVector A = Mover(c.A, c.VA, c.AA, t), B = Mover(c.B, c.VB, c.AB, t);
      const Real dx = B.X - A.X, dy = B.Y - A.Y;
      const Real u = std::sqrt(dx * dx + dy * dy - k * k);
      th = std::atan2(dy, dx) - std::atan2(k, u);
      s = u - cc;
    };
    Real th0, s0, th, s;
    resolver(0, th0, s0);
    ASSERT_FALSE(PosicionRPR(c.A, c.B, th, c.E1, c.Beta1, 100, c.E2, c.Beta2, s));
    EXPECT_TRUE(MismoAngulo(th0, th));
    EXPECT_NEAR(s, s0, Tol);
    const TDerivadas dth = Derivar(
        [&](Real t) {
          Real a, b;
          resolver(t, a, b);
          return a;
        },
        true);
    const TDerivadas ds = Derivar(
        [&](Real t) {
          Real a, b;
          resolver(t, a, b);
          return b;
        },
        false);
    Real w, vs, al, as;
    CinematicaRPR(c.A, c.B, c.VA, c.VB, c.AA, c.AB, c.E1, c.Beta1, c.E2, c.Beta2, s, th, w, vs, al,
                  as);
    EXPECT_NEAR(w, dth.D1, Tol);
    EXPECT_NEAR(vs, ds.D1, Tol);
    EXPECT_NEAR(al, dth.D2, Tol);
    EXPECT_NEAR(as, ds.D2, Tol);
  }
}

TEST(KernelRPR, PerpendicularGuideGivesZeroRates) {
  // E1 = 3 normal to the guide and S = 0: B - A is normal to the guide.
  Real th, s;
  ASSERT_FALSE(PosicionRPR({0, 0}, {0, 3}, th, 3, Pi / 2, 5, 0, 0, s));
  EXPECT_TRUE(MismoAngulo(0, th));
  EXPECT_NEAR(s, 0, 1e-15L);
  Real w = 9, vs = 9, al = 9, as = 9;
  CinematicaRPR({0, 0}, {0, 3}, {1, 0}, {0, 1}, {2, 0}, {0, 0}, 3, Pi / 2, 0, 0, s, th, w, vs, al,
                as);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(vs, 0);
  EXPECT_EQ(al, 0);
  EXPECT_EQ(as, 0);
}

// At a dead point each velocity kernel answers whether the motion it is
// given lies where its links can still move the joint (bounded rates, as
// before), or has a component they cannot follow (unbounded: false, zeros).
TEST(Kernels, DeadPointRatesAreBoundedOnlyForAMotionTheGroupCanFollow) {
  struct TCaso {
    const char* Nombre;
    std::function<bool(Real&, Real&, Real&, Real&)> Kernel;
    bool Acotada;
  };
  // RRR stretched from (0, 0) to (10, 0), links 6 and 4: P2 moving across
  // the line or along it, falling toward P1 as the line turns at V2.y / 10. RRP: the link of 2 from (0, 0) straight down to the
  // guide y = -2 (angle 0, S = -5), A moving along the guide or across it.
  // RPR: B - A = (0, 3) normal to the guide at 0 (E1 = 3 at 90 degrees, S =
  // 0), B moving along the guide or across it; along it the slider leaves at
  // +-1, the guide still or turning at -2/3 (see the test below), so neither
  // is bounded to one rate.
  const auto RRR = [](TVector V2) {
    return [V2](Real& W1, Real& W2, Real& A1, Real& A2) {
      return CinematicaRRR({0, 0}, {10, 0}, {}, V2, {}, {-V2.Y * V2.Y / 10, 0}, 6, 4, 0, Pi, W1,
                           W2, A1, A2);
    };
  };
  const auto RRP = [](TVector VA) {
    return [VA](Real& W, Real& VS, Real& A, Real& AS) {
      return CinematicaRRP({0, 0}, {5, -2}, VA, {}, {}, {}, 2, 0, -5, 270 * Grado, 0, 0, 0, 0, W,
                           VS, A, AS);
    };
  };
  const auto RPR = [](TVector VB) {
    return [VB](Real& W, Real& VS, Real& A, Real& AS) {
      return CinematicaRPR({0, 0}, {0, 3}, {}, VB, {}, {}, 3, Pi / 2, 0, 0, 0, 0, W, VS, A, AS);
    };
  };
  const TCaso Casos[] = {
      {"RRR across", RRR({0, 5}), true},
      {"RRR along", RRR({1, 0}), false},
      {"RRR both", RRR({1, 5}), false},
      {"RRP along the guide", RRP({1, 0}), true},
      {"RRP across", RRP({0, 1}), false},
      {"RPR along the guide", RPR({1, 0}), false},
      {"RPR across", RPR({0, 1}), false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    Real R[4] = {9, 9, 9, 9};
    EXPECT_EQ(C.Kernel(R[0], R[1], R[2], R[3]), C.Acotada);
    if (!C.Acotada) {
      for (Real r : R) EXPECT_EQ(r, 0);
    }
  }
}

// Reached from rest, the links of a group at a dead point have no rate, so
// its acceleration loop reads as the velocity loop with accelerations for
// velocities: a relative acceleration with a component the aligned links
// cannot follow leaves the rates undetermined (false, zeros); one they can
// follow gives the dead-point rates. The groups of the test above, with no
// velocity anywhere. A's acceleration along the guide carries the RRP's link
// and slider with it (AS = 1); B's along the RPR's guide, where the loop asks
// AS - 3 Alfa = 1, is taken by the guide turning round A at the distance 3,
// the slider staying where it is (see the test below).
TEST(Kernels, DeadPointReachedFromRestFollowsOnlyAnAccelerationTheGroupCan) {
  struct TCaso {
    const char* Nombre;
    std::function<bool(Real&, Real&, Real&, Real&)> Kernel;
    bool Acotada;
    std::array<Real, 4> Ritmos;
  };
  const auto RRR = [](TVector A2) {
    return [A2](Real& W1, Real& W2, Real& Alfa1, Real& Alfa2) {
      return CinematicaRRR({0, 0}, {10, 0}, {}, {}, {}, A2, 6, 4, 0, Pi, W1, W2, Alfa1, Alfa2);
    };
  };
  // The guide may start turning with AlfaGuia: its point under the slider,
  // 5 from B, is then accelerated across the guide at 5*AlfaGuia.
  const auto RRP = [](TVector AA, Real AlfaGuia) {
    return [AA, AlfaGuia](Real& W, Real& VS, Real& A, Real& AS) {
      return CinematicaRRP({0, 0}, {5, -2}, {}, {}, AA, {}, 2, 0, -5, 270 * Grado, 0, 0, 0,
                           AlfaGuia, W, VS, A, AS);
    };
  };
  const auto RPR = [](TVector AB) {
    return [AB](Real& W, Real& VS, Real& A, Real& AS) {
      return CinematicaRPR({0, 0}, {0, 3}, {}, {}, {}, AB, 3, Pi / 2, 0, 0, 0, 0, W, VS, A, AS);
    };
  };
  const TCaso Casos[] = {
      {"RRR at rest", RRR({0, 0}), true, {0, 0, 0, 0}},
      // 6*Alfa + 4*Alfa = 2.
      {"RRR across", RRR({0, 2}), true, {0, 0, 0.2L, 0.2L}},
      {"RRR along", RRR({1, 0}), false, {0, 0, 0, 0}},
      {"RRR both", RRR({-1, 2}), false, {0, 0, 0, 0}},
      {"RRP along the guide", RRP({1, 0}, 0), true, {0, 0, 0, 1}},
      {"RRP across", RRP({0, 1}, 0), false, {0, 0, 0, 0}},
      {"RRP guide starting to turn", RRP({0, 0}, 0.2L), false, {0, 0, 0, 0}},
      {"RPR along the guide", RPR({1, 0}), true, {0, 0, -1 / 3.0L, 0}},
      {"RPR across", RPR({0, 1}), false, {0, 0, 0, 0}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    Real R[4] = {9, 9, 9, 9};
    EXPECT_EQ(C.Kernel(R[0], R[1], R[2], R[3]), C.Acotada);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(R[i], C.Ritmos[i], Tol) << i;
  }
}

// At a dead point the loop to first order leaves the group's rates free in
// one direction; to second order it fixes them, or shows two branches. Each
// case gives the group at its dead point (h = 0), or moved off it by h to
// the side where it assembles, with the same motion received.
//
// RRP: the link of 2 from A = (0, 0) straight down (Theta = 270 degrees) to
// the guide at angle g through B = (5, -2), S = -5; B fixed. In the guide's
// frame, turning at w, alfa, a = (A - B).n(g) and b = (A - B).e(g) move at
//   a' = VA.n - w b,  a'' = AA.n - 2 w VA.e - alfa b - w^2 a,
//   b' = VA.e + w a,  b'' = AA.e + 2 w VA.n + alfa a - w^2 b,
// and with the link at Gamma = Theta - g = -pi/2 + d the loop reads
//   a + RE sin(eps) = L cos d,  S = b + L sin d + RE cos(eps)
// (eps = ThetaE - g, fixed). So a' = 0 and a'' = -L d'^2: with a'' < 0 the
// link leaves tilting either way at d' = +-sqrt(-a''/L), with a'' > 0 it
// cannot follow at all, and only a'' = 0 gives d' = 0, the link turning with
// the guide: W = w, and keeping its attitude to it, Alfa = alfa; then VS = b'
// and AS = b''. Here a = 2, b = -5.
//   Fixed guide, VA = (1, 0), AA = (0.5, 0): W = Alfa = 0, VS = 1, AS = 0.5.
//   B moving along the guide at (1, 0), (0.2, 0): VS = -1, AS = -0.2.
//   AA = (0.5, -0.3): a'' = -0.3, two branches.
//   w = 0.5, alfa = 0.2, VA = (1, -2.5): a' = -2.5 + 2.5 = 0, b' = 1 + 1 = 2;
//   AA = (0.3, 0.5): a'' = 0.5 - 1 + 1 - 0.5 = 0, b'' = 0.3 - 2.5 + 0.4 + 1.25
//   = -0.55. With AA = (0.3, -1), a'' = -1.5: W = 0.5 +- 0.866, of either
//   sign.
//   The offset RE = 2 at e(ThetaE) = (-0.8, -0.6), the guide through B = (5,
//   -3.2) (S = -6.6, a = 3.2): VA = (0.4, -2.5), AA = (0.3, 0.2) give a' = 0,
//   a'' = 0.2 - 0.4 + 1 - 0.8 = 0, VS = 0.4 + 1.6 = 2, AS = 0.3 - 2.5 + 0.64
//   + 1.25 = -0.31.
//
// RPR: A = (0, 0), B = (0, 3), E1 = 3 at 90 degrees, E2 = 0: the guide at 0,
// S = 0, B - A = Dn e + K n with Dn = S and K = 3. The loop's derivatives at
// Dn = 0: V.n = 0, V.e = VS - K W, Q.n = 2 VS W - K W^2, Q.e = AS - K Alfa
// (V = VB - VA, Q = AB - AA). So K W^2 + 2 (V.e) W - Q.n = 0 and VS = V.e +
// K W = +-sqrt((V.e)^2 + K Q.n): the slider leaves either way, unless the
// root is double, B going round A at the distance K: W = -V.e / K, VS = 0,
// and the slider stays, AS = 0, Alfa = -Q.e / K.
//   VB = (1, 0), no acceleration: VS = +-1 (W = 0 or -2/3).
//   VB = (1, 0), AB = (0.6, -1/3): W = -1/3, VS = 0, Alfa = -0.2, AS = 0.
//   The same seen from a moving A: VA = (-1, 0), AA = (-0.6, 1/3).
// With no offsets and B on A (K = 0) the guide's direction is the position
// kernel's, not the motion's: only rest follows.
//
// RRR: P1 = (0, 0), P2 = (D, 0), the links on the X axis. Folding the joint
// by f changes the distance they span to second order only, D = L1 + L2 -
// (L1 L2 / D) f^2 / 2 stretched, D = |L1 - L2| + (L1 L2 / D) f^2 / 2 folded,
// while P2 seen from P1 moves at D' = V.u and D'' = A.u + W^2 D (V, A of P2
// relative to P1, u = e(0), W = V.n / D the line's rate). So V.u = 0, and
// f' = 0, the links turning as one at W with Alfa = A.n / D, only when A.u =
// -W^2 D; else f' is +-sqrt(|D''| D / (L1 L2)), or no f' follows.
//   Stretched, D = 10, links 6 and 4, V = (0, 5): W = 0.5; A = (-2.5, 2):
//   Alfa = 0.2. A = (0, 2): D'' = 2.5, beyond reach; A = (-5, 2): D'' =
//   -2.5, f' = +-sqrt(25/24).
//   Folded, D = 2, links 5 and 3 (J beyond P2) or 3 and 5 (beyond P1), V =
//   (0, 4), A = (-8, 1): W = 2, Alfa = 0.5.
//
// Cross-check: moved off the dead point by h (A toward the guide, B away
// from A, P2 toward P1 stretched and away from it folded), the closed form
// gives the same rates to within a few sqrt(h).
TEST(Kernels, DeadPointRatesFromTheLoopToSecondOrder) {
  struct TCaso {
    const char* Nombre;
    std::function<bool(Real, Real&, Real&, Real&, Real&)> Kernel;
    bool Valida;
    std::array<Real, 4> Ritmos;  // W, VS, Alfa, AS
  };
  struct TMovimientoRRP {
    TVector VA, AA, VB, AB;
    Real WGuia, AlfaGuia;
  };
  const auto RRP = [](TMovimientoRRP M, Real RE = 0) {
    return [M, RE](Real h, Real& W, Real& VS, Real& Alfa, Real& AS) {
      // RE at e(ThetaE) = (-0.8, -0.6) lowers the guide by 1.2.
      const Real ThetaE = Pi + std::atan2(0.6L, 0.8L);
      const TVector A{0, -h}, B{5, RE == 0 ? -2 : -3.2L};
      Real Theta, S;
      EXPECT_FALSE(PosicionRRP(A, B, {RE, ThetaE}, 2, 0, false, Theta, S));
      if (h == 0) {
        EXPECT_TRUE(MismoAngulo(270 * Grado, Theta));
        EXPECT_NEAR(S, RE == 0 ? -5 : -6.6L, Tol);
      }
      return CinematicaRRP(A, B, M.VA, M.VB, M.AA, M.AB, 2, RE, S, Theta, ThetaE, 0, M.WGuia,
                           M.AlfaGuia, W, VS, Alfa, AS);
    };
  };
  const auto RPR = [](TVector VA, TVector AA, TVector VB, TVector AB) {
    return [=](Real h, Real& W, Real& VS, Real& Alfa, Real& AS) {
      const TVector B{0, 3 + h};
      Real Theta, S;
      EXPECT_FALSE(PosicionRPR({0, 0}, B, Theta, 3, Pi / 2, 10, 0, 0, S));
      if (h == 0) {
        EXPECT_TRUE(MismoAngulo(0, Theta));
        EXPECT_NEAR(S, 0, Tol);
      }
      return CinematicaRPR({0, 0}, B, VA, VB, AA, AB, 3, Pi / 2, 0, 0, S, Theta, W, VS, Alfa, AS);
    };
  };
  // No offsets, B on A: the guide's direction is the position kernel's own
  // (0), not one the motion sets.
  const auto RPRSobreA = [](TVector AB) {
    return [=](Real h, Real& W, Real& VS, Real& Alfa, Real& AS) {
      const TVector B{0, h};
      Real Theta, S;
      EXPECT_FALSE(PosicionRPR({0, 0}, B, Theta, 0, 0, 10, 0, 0, S));
      return CinematicaRPR({0, 0}, B, {}, {}, {}, AB, 0, 0, 0, 0, S, Theta, W, VS, Alfa, AS);
    };
  };
  const auto RRR = [](Real D, Real L1, Real L2, TVector V2, TVector A2) {
    return [=](Real h, Real& W1, Real& W2, Real& Alfa1, Real& Alfa2) {
      const TVector P2{D + (D < L1 + L2 ? h : -h), 0};
      Real Angulo1, Angulo2;
      EXPECT_FALSE(PosicionRRR({0, 0}, P2, false, L1, L2, Angulo1, Angulo2));
      return CinematicaRRR({0, 0}, P2, {}, V2, {}, A2, L1, L2, Angulo1, Angulo2, W1, W2, Alfa1,
                           Alfa2);
    };
  };
  const TVector Cero{};
  const TCaso Casos[] = {
      {"RRP along a fixed guide",
       RRP({{1, 0}, {0.5L, 0}, Cero, Cero, 0, 0}),
       true,
       {0, 1, 0, 0.5L}},
      {"RRP, the guide's point moving along it",
       RRP({Cero, Cero, {1, 0}, {0.2L, 0}, 0, 0}),
       true,
       {0, -1, 0, -0.2L}},
      {"RRP along a fixed guide, tilting",
       RRP({{1, 0}, {0.5L, -0.3L}, Cero, Cero, 0, 0}),
       false,
       {0, 0, 0, 0}},
      {"RRP along a turning guide",
       RRP({{1, -2.5L}, {0.3L, 0.5L}, Cero, Cero, 0.5L, 0.2L}),
       true,
       {0.5L, 2, 0.2L, -0.55L}},
      {"RRP along a turning guide, tilting",
       RRP({{1, -2.5L}, {0.3L, -1}, Cero, Cero, 0.5L, 0.2L}),
       false,
       {0, 0, 0, 0}},
      {"RRP along a turning guide, offset",
       RRP({{0.4L, -2.5L}, {0.3L, 0.2L}, Cero, Cero, 0.5L, 0.2L}, 2),
       true,
       {0.5L, 2, 0.2L, -0.31L}},
      {"RPR along the guide", RPR(Cero, Cero, {1, 0}, Cero), false, {0, 0, 0, 0}},
      {"RPR round A", RPR(Cero, Cero, {1, 0}, {0.6L, -1 / 3.0L}), true, {-1 / 3.0L, 0, -0.2L, 0}},
      {"RPR round a moving A",
       RPR({-1, 0}, {-0.6L, 1 / 3.0L}, Cero, Cero),
       true,
       {-1 / 3.0L, 0, -0.2L, 0}},
      {"RPR, B on A, at rest", RPRSobreA(Cero), true, {0, 0, 0, 0}},
      {"RPR, B on A, pulled along the guide", RPRSobreA({1, 0}), false, {0, 0, 0, 0}},
      {"RRR stretched", RRR(10, 6, 4, {0, 5}, {-2.5L, 2}), true, {0.5L, 0.5L, 0.2L, 0.2L}},
      {"RRR stretched, beyond reach", RRR(10, 6, 4, {0, 5}, {0, 2}), false, {0, 0, 0, 0}},
      {"RRR stretched, folding", RRR(10, 6, 4, {0, 5}, {-5, 2}), false, {0, 0, 0, 0}},
      {"RRR folded beyond P2", RRR(2, 5, 3, {0, 4}, {-8, 1}), true, {2, 2, 0.5L, 0.5L}},
      {"RRR folded beyond P1", RRR(2, 3, 5, {0, 4}, {-8, 1}), true, {2, 2, 0.5L, 0.5L}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    Real R[4] = {9, 9, 9, 9};
    EXPECT_EQ(C.Kernel(0, R[0], R[1], R[2], R[3]), C.Valida);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(R[i], C.Ritmos[i], Tol) << i;
    if (!C.Valida) continue;
    for (Real h : {1e-6L, 1e-8L}) {
      SCOPED_TRACE(testing::Message() << "h " << static_cast<double>(h));
      ASSERT_TRUE(C.Kernel(h, R[0], R[1], R[2], R[3]));
      for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(R[i], C.Ritmos[i], 10 * std::sqrt(h)) << i;
    }
  }
}

TEST(Kernels, DistanciaAngulo) {
  Real d, phi;
  DistanciaAngulo({1, 1}, {1, -2}, d, phi);
  EXPECT_NEAR(d, 3, 1e-18L);
  EXPECT_NEAR(phi, 3 * Pi / 2, 1e-18L);
}

}  // namespace
