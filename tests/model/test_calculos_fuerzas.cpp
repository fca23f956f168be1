// Joint-force kernels: statics worked by hand, the equilibrium equations of
// both links checked on general loads, and the zero rule on the determinants
// of the joint geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "UnCalculos.h"
#include "UnMatematicas.h"
#include "UnTVector.h"

namespace {

constexpr Real Tol = 1e-9L;

void CercaVector(TVector Esperado, TVector Obtenido, Real T = Tol) {
  EXPECT_NEAR(Obtenido.X, Esperado.X, T);
  EXPECT_NEAR(Obtenido.Y, Esperado.Y, T);
}
void EsCero(TVector V) {
  EXPECT_EQ(V.X, 0);
  EXPECT_EQ(V.Y, 0);
}
TVector Menos(TVector A, TVector B) {
  return Vector(A.X - B.X, A.Y - B.Y);
}
TVector Mas(TVector A, TVector B) {
  return Vector(A.X + B.X, A.Y + B.Y);
}
Real Cruz(TVector A, TVector B) {
  return ProductoVectorial(A, B);
}

const TVector PinA{1.5L, 1.5L * std::sqrt(3.0L)};

// --- RRR -------------------------------------------------------------------

TEST(FuerzasRRR, TriangleLoadedAtTheJoint) {
  // Two massless bars from (0, 0) and (6, 0) to (3, 4), (0, -10) hung on the
  // pin: each bar is a two-force member along itself, 6.25 in compression.
  TVector F1, FJ1, FJ2, F2;
  FuerzasRRR({0, 0}, {6, 0}, {3, 4}, {0, 0}, {}, 0, {6, 0}, {}, 0, {0, -10}, F1, FJ1, FJ2, F2);
  CercaVector({3.75L, 5}, F1);
  CercaVector({-3.75L, -5}, FJ1);
  CercaVector({3.75L, -5}, FJ2);
  CercaVector({-3.75L, 5}, F2);
}

// The zero rule reads (J - P1)x(J - P2) = 6*y for J = (3, y): within 1e-10
// every unknown is 0 and the pin's load goes to Eslabon2 whole.
TEST(FuerzasRRR, AlignedJointsGiveZeroForces) {
  for (Real y : {0.0L, 1.5e-11L, -1.5e-11L}) {
    SCOPED_TRACE(static_cast<double>(y));
    TVector F1{9, 9}, FJ1{9, 9}, FJ2{9, 9}, F2{9, 9};
    FuerzasRRR({0, 0}, {6, 0}, {3, y}, {1, 1}, {2, 3}, 4, {5, 1}, {6, 7}, 8, {0, -10}, F1, FJ1, FJ2,
               F2);
    EsCero(F1);
    EsCero(FJ1);
    EsCero(F2);
    CercaVector({0, -10}, FJ2, 0);
  }
  // Det = 1.2e-10: solved (the bars carry the load at a huge axial force).
  TVector F1, FJ1, FJ2, F2;
  FuerzasRRR({0, 0}, {6, 0}, {3, 2e-11L}, {0, 0}, {}, 0, {6, 0}, {}, 0, {0, -10}, F1, FJ1, FJ2, F2);
  EXPECT_NEAR(FJ1.Y, -5, 1e-6L);
  EXPECT_NEAR(FJ1.X, -5 * 3 / 2e-11L, 1e-6L * 5 * 3 / 2e-11L);
}

// General loads on both links and the pin, centres of gravity off the joints:
// every equation of the two links holds.
TEST(FuerzasRRR, GeneralLoadsSatisfyTheEquilibrium) {
  struct Caso {
    TVector P1, P2, J, G1, B1;
    Real M1;
    TVector G2, B2;
    Real M2;
    TVector Qj;
  };
  const Caso casos[] = {
      {{0, 0}, {8, 0}, {8.0752L, 4.9994L}, {3, 1}, {2, -3}, 1.5L, {7, 3}, {-1, 4}, -2.5L, {5, -10}},
      {{-2, 1}, {4, 3}, {1, 6}, {-2, 1}, {0, 7}, 0, {4, 3}, {0, 0}, 3, {-2, 0}},
      {{1, 1}, {1, -5}, {-3, -2}, {-1, 0}, {-4, -4}, -6, {0, -3}, {3, 1}, 2, {0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.P1.X << "," << c.P1.Y);
    TVector F1, FJ1, FJ2, F2;
    FuerzasRRR(c.P1, c.P2, c.J, c.G1, c.B1, c.M1, c.G2, c.B2, c.M2, c.Qj, F1, FJ1, FJ2, F2);
    const TVector r1 = Menos(c.P1, c.G1), rJ1 = Menos(c.J, c.G1), rJ2 = Menos(c.J, c.G2),
                  r2 = Menos(c.P2, c.G2);
    CercaVector(c.B1, Mas(F1, FJ1));
    EXPECT_NEAR(Cruz(r1, F1) + Cruz(rJ1, FJ1), c.M1, Tol);
    // Eslabon2 in its own terms, and the pin in equilibrium.
    CercaVector(c.B2, Mas(F2, FJ2));
    EXPECT_NEAR(Cruz(r2, F2) + Cruz(rJ2, FJ2), c.M2, Tol);
    CercaVector(c.Qj, Mas(FJ1, FJ2));
  }
}

// --- RRP -------------------------------------------------------------------

TEST(FuerzasRRP, CrankCouplerSliderPushedAlongTheGuide) {
  // Coupler from the crank pin to the slider at (8, 0), guide along X, the
  // slider pushed back by (-100, 0): the coupler is a two-force member, so
  // F1.y / F1.x = -2.598076211 / 6.5 and the guide takes the normal part.
  const Real Fy = -100 * 1.5L * std::sqrt(3.0L) / 6.5L;  // -39.970403252
  TVector F1, FJ1, FJ2, N, D;
  FuerzasRRP(PinA, {8, 0}, PinA, {}, 0, {8, 0}, 0, {8, 0}, {}, 0, {-100, 0}, F1, FJ1, FJ2, N, D);
  CercaVector({100, -39.970403252L}, F1);
  EXPECT_NEAR(F1.Y, Fy, 1e-15L);
  CercaVector({-100, 39.970403252L}, FJ1);
  CercaVector({0, -39.970403252L}, FJ2);
  CercaVector({0, 39.970403252L}, N);
  CercaVector({0, 0}, D);
}

TEST(FuerzasRRP, ReactionPlacedByTheSlidersMoment) {
  // Horizontal massless coupler (0, 0)-(8, 0); the slider at (8, 0) carries a
  // moment +5 and (0, -10) comes onto its pin: N = (0, 10), and the reaction
  // sits 0.5 behind the pin so that 10 * d + 5 = 0.
  TVector F1, FJ1, FJ2, N, D;
  FuerzasRRP({0, 0}, {8, 0}, {0, 0}, {}, 0, {8, 0}, 0, {8, 0}, {}, -5, {0, -10}, F1, FJ1, FJ2, N,
             D);
  CercaVector({0, 0}, F1);
  CercaVector({0, 0}, FJ1);
  CercaVector({0, -10}, FJ2);
  CercaVector({0, 10}, N);
  CercaVector({-0.5L, 0}, D);
}

TEST(FuerzasRRP, ZeroReactionAndSingularGuide) {
  // The pin load lies along the massless coupler: the guide takes nothing and
  // D is (0, 0) even with the slider's origin and centre of gravity apart.
  {
    TVector F1, FJ1, FJ2, N{9, 9}, D{9, 9};
    FuerzasRRP({0, 0}, {4, 3}, {0, 0}, {}, 0, {6, 1}, 0.3L, {5, 2}, {}, 0, {-8, -6}, F1, FJ1, FJ2,
               N, D);
    CercaVector({8, 6}, F1);
    CercaVector({-8, -6}, FJ1);
    CercaVector({0, 0}, FJ2);
    CercaVector({0, 0}, N);
    EsCero(D);
  }
  // Coupler along the guide's normal: (J - P1)x n(0) = 0, all five unknowns 0.
  {
    TVector F1{9, 9}, FJ1{9, 9}, FJ2, N{9, 9}, D{9, 9};
    FuerzasRRP({0, 0}, {0, 5}, {1, 2}, {3, 4}, 5, {0, 5}, 0, {1, 5}, {6, 7}, 8, {2, -3}, F1, FJ1,
               FJ2, N, D);
    EsCero(F1);
    EsCero(FJ1);
    EsCero(N);
    EsCero(D);
    CercaVector({2, -3}, FJ2, 0);
  }
}

// General loads, turned guide: link 1's three equations, the slider's forces,
// and its moments about G2 with the reaction applied at O2 + D on the guide.
TEST(FuerzasRRP, GeneralLoadsSatisfyTheEquilibrium) {
  struct Caso {
    TVector P1, J, G1, B1;
    Real M1;
    TVector O2;
    Real Theta2;
    TVector G2, B2;
    Real M2;
    TVector Qj;
  };
  const Caso casos[] = {
      {{0, 0}, {7, 2}, {3, 2}, {1, -2}, 2, {7, 2}, 0.4L, {7.5L, 2.5L}, {-3, 1}, -1.5L, {4, -6}},
      {{2, 3}, {-4, 1}, {2, 3}, {0, 5}, -3, {-5, 0}, 2.2L, {-4, 1}, {2, 2}, 4, {0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.P1.X);
    TVector F1, FJ1, FJ2, N, D;
    FuerzasRRP(c.P1, c.J, c.G1, c.B1, c.M1, c.O2, c.Theta2, c.G2, c.B2, c.M2, c.Qj, F1, FJ1, FJ2, N,
               D);
    const TVector Nrm{-std::sin(c.Theta2), std::cos(c.Theta2)};
    EXPECT_NEAR(Cruz(N, Nrm), 0, Tol);             // normal to the guide
    EXPECT_NEAR(ProductoEscalar(D, Nrm), 0, Tol);  // along the guide
    CercaVector(c.B1, Mas(F1, FJ1));
    EXPECT_NEAR(Cruz(Menos(c.P1, c.G1), F1) + Cruz(Menos(c.J, c.G1), FJ1), c.M1, Tol);
    CercaVector(c.Qj, Mas(FJ1, FJ2));
    CercaVector(c.B2, Mas(FJ2, N));
    const TVector Punto = Mas(c.O2, D);
    EXPECT_NEAR(Cruz(Menos(c.J, c.G2), FJ2) + Cruz(Menos(Punto, c.G2), N), c.M2, Tol);
  }
}

// --- RPR -------------------------------------------------------------------

// A guide pinned at (0, 0) along X, with moment +5, carries a slider pinned at
// (4, 0) (its origin and centre of gravity) loaded by (0, -10) and a moment
// m. The guide's moments: -N at x = 4 + t gives (4 + t)*Nr = 5; the slider's:
// t*Nr + m = 0. So Nr = (5 + m)/4 and t = -4m/(5 + m).
TEST(FuerzasRPR, GuideDrivingASliderByHand) {
  struct Caso {
    Real m, Nr, t;
  };
  const Caso casos[] = {{0, 1.25L, 0}, {3, 2, -1.5L}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<double>(c.m));
    TVector F1, F2, N, D;
    FuerzasRPR({0, 0}, {4, 0}, {0, 0}, {}, -5, {4, 0}, 0, {4, 0}, {0, 10}, -c.m, F1, F2, N, D);
    CercaVector({0, c.Nr}, N);
    CercaVector({0, c.Nr}, F1);
    CercaVector({0, 10 - c.Nr}, F2);
    CercaVector({c.t, 0}, D);
  }
}

TEST(FuerzasRPR, ZeroReactionAndSingularGuide) {
  // No moment anywhere: the guide turns freely, Nr = 0 and D = (0, 0).
  {
    TVector F1, F2, N, D{9, 9};
    FuerzasRPR({0, 0}, {4, 0}, {0, 0}, {}, 0, {5, 1}, 0, {4, 0}, {0, 10}, 0, F1, F2, N, D);
    CercaVector({0, 0}, N);
    CercaVector({0, 0}, F1);
    CercaVector({0, 10}, F2);
    EsCero(D);
  }
  // P2 on the guide's normal through P1: (P1 - P2)x n(0) = 0, everything 0.
  {
    TVector F1{9, 9}, F2{9, 9}, N{9, 9}, D{9, 9};
    FuerzasRPR({0, 0}, {0, 4}, {1, 1}, {2, 3}, 4, {0, 4}, 0, {0, 3}, {5, 6}, 7, F1, F2, N, D);
    EsCero(F1);
    EsCero(F2);
    EsCero(N);
    EsCero(D);
  }
}

TEST(FuerzasRPR, GeneralLoadsSatisfyTheEquilibrium) {
  struct Caso {
    TVector P1, P2, G1, B1;
    Real M1;
    TVector O2;
    Real Theta2;
    TVector G2, B2;
    Real M2;
  };
  const Caso casos[] = {
      {{0, 0}, {6, 2}, {2, 1}, {1, -3}, 2.5L, {6, 2}, 0.32L, {6.5L, 1.5L}, {-2, 4}, -1},
      {{-1, 3}, {3, -2}, {-1, 3}, {0, 0}, -4, {2.5L, -1}, 5.4L, {3, -2}, {3, 3}, 1.5L},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.P1.X);
    TVector F1, F2, N, D;
    FuerzasRPR(c.P1, c.P2, c.G1, c.B1, c.M1, c.O2, c.Theta2, c.G2, c.B2, c.M2, F1, F2, N, D);
    const TVector Nrm{-std::sin(c.Theta2), std::cos(c.Theta2)};
    EXPECT_NEAR(Cruz(N, Nrm), 0, Tol);
    EXPECT_NEAR(ProductoEscalar(D, Nrm), 0, Tol);
    const TVector Punto = Mas(c.O2, D);
    // The guide: F1 at P1 and -N at the reaction point.
    CercaVector(c.B1, Menos(F1, N));
    EXPECT_NEAR(Cruz(Menos(c.P1, c.G1), F1) - Cruz(Menos(Punto, c.G1), N), c.M1, Tol);
    // The slider: F2 at P2 and N at the same point.
    CercaVector(c.B2, Mas(F2, N));
    EXPECT_NEAR(Cruz(Menos(c.P2, c.G2), F2) + Cruz(Menos(Punto, c.G2), N), c.M2, Tol);
  }
}

// --- adjugate product ------------------------------------------------------

TEST(ProductoAdjunta, SolvesAndKeepsTheZeroRule) {
  // diag(2, 3, 4, 5, 6) has determinant 720 and adjugate diag(360, 240, 180,
  // 144, 120); the sixth column is carried but not read at order 5.
  TMatrizAdjunta adj{};
  const Real d[5] = {2, 3, 4, 5, 6};
  for (int i = 0; i < 5; ++i) adj[i][i] = 720 / d[i];
  adj[0][5] = 1e6L;
  const TTerminos t{2, 6, 12, 20, 30, 99};
  TTerminos s{};
  s[5] = -7;
  ProductoAdjunta(5, adj, t, 720, s);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(s[i], i + 1, 1e-15L);
  EXPECT_EQ(s[5], -7);

  // A full 6x6: [[1,2],[3,4]] blocks on the diagonal (det -2 each, product -8),
  // adjugate of the block [[4,-2],[-3,1]] times the other blocks' det (4).
  TMatrizAdjunta adj6{};
  for (int b = 0; b < 3; ++b) {
    adj6[2 * b][2 * b] = 4 * 4;
    adj6[2 * b][2 * b + 1] = -2 * 4;
    adj6[2 * b + 1][2 * b] = -3 * 4;
    adj6[2 * b + 1][2 * b + 1] = 1 * 4;
  }
  // x = (1, 1) in each block: the right-hand side is (3, 7).
  ProductoAdjunta(6, adj6, {3, 7, 3, 7, 3, 7}, -8, s);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], 1, 1e-15L);

  ProductoAdjunta(6, adj6, {3, 7, 3, 7, 3, 7}, 9e-11L, s);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i], 0);
}

}  // namespace
