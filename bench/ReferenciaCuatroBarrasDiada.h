#pragma once
// A hand-written closed form of the benchmarks' mechanism, in plain double,
// for scale: the four-bar with pivots O2 (0, 0) and O4 (8, 0), crank 3,
// coupler 7 and rocker 5, and the fixed dyad on its joint B with pivot
// (14, 2) and links 6 (from B) and 6 (from the pivot), both groups in their
// open assembly (the joint on the left of the line from the moving point to
// the pivot), as TMontaje::CrearCuatroBarrasDiadaCargada builds it. Positions,
// velocities and accelerations from the loop equations; no model code.
// Used by the benchmarks only.
#include <cmath>

namespace referencia {

struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Punto(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cruz(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline Vec Normal(Vec a) { return {-a.y, a.x}; }

// One link: angle (radians, atan2 range), angular velocity and acceleration.
struct Eslabon {
  double Angulo = 0, W = 0, Alfa = 0;
};
// One moving point.
struct Punto3 {
  Vec P, V, A;
};

// Links in the model's order: crank, coupler, rocker (from O4), the dyad's
// link from B, the dyad's link from its pivot. Points A, B and the dyad's joint C.
struct Estado {
  Eslabon L[5];
  Punto3 A, B, C;
};

inline constexpr double Manivela = 3, Acoplador = 7, Balancin = 5, LadoB = 6, LadoPivote = 6;
inline constexpr Vec O4{8, 0}, Pivote{14, 2};

// The joint J of a dyad with |J - M| = L1 and |J - F| = L2, M moving and F
// fixed, J on the left of M -> F; the angles of J - M and J - F, their rates
// and J's motion. From M + L1 e1 = F + L2 e2: the rates come from
// V + L1 w1 n1 = L2 w2 n2 and the accelerations from
// Q + L1 a1 n1 = L2 a2 n2, Q = A - L1 w1^2 e1 + L2 w2^2 e2, dotted with e2
// and e1 (n1.e2 = e1 x e2 = -n2.e1).
inline void Diada(const Punto3& M, Vec F, double L1, double L2, Eslabon& E1, Eslabon& E2,
                  Punto3& J) {
  const Vec d = F - M.P;
  const double D2 = Punto(d, d), D = std::sqrt(D2);
  const double a = (D2 + L1 * L1 - L2 * L2) / (2 * D);
  const double h = std::sqrt(L1 * L1 - a * a);
  J.P = M.P + (1 / D) * (a * d + h * Normal(d));
  const Vec e1 = (1 / L1) * (J.P - M.P), e2 = (1 / L2) * (J.P - F);
  const double c = Cruz(e1, e2);
  E1.Angulo = std::atan2(e1.y, e1.x);
  E2.Angulo = std::atan2(e2.y, e2.x);
  E1.W = -Punto(M.V, e2) / (L1 * c);
  E2.W = -Punto(M.V, e1) / (L2 * c);
  const Vec Q = M.A - (L1 * E1.W * E1.W) * e1 + (L2 * E2.W * E2.W) * e2;
  E1.Alfa = -Punto(Q, e2) / (L1 * c);
  E2.Alfa = -Punto(Q, e1) / (L2 * c);
  const Vec n2 = Normal(e2);
  J.V = (L2 * E2.W) * n2;
  J.A = (L2 * E2.Alfa) * n2 - (L2 * E2.W * E2.W) * e2;
}

// The mechanism at crank angle Theta with rate W and acceleration Alfa.
inline void Resolver(double Theta, double W, double Alfa, Estado& S) {
  S.L[0] = {Theta, W, Alfa};
  const Vec e{std::cos(Theta), std::sin(Theta)};
  const Vec n = Normal(e);
  S.A.P = Manivela * e;
  S.A.V = (Manivela * W) * n;
  S.A.A = (Manivela * Alfa) * n - (Manivela * W * W) * e;
  Diada(S.A, O4, Acoplador, Balancin, S.L[1], S.L[2], S.B);
  Diada(S.B, Pivote, LadoB, LadoPivote, S.L[3], S.L[4], S.C);
}

}  // namespace referencia
