#pragma once
// Tolerance arithmetic, angles, guarded inverse trigonometry and the quadratic
// solver of the closed-form group solvers. All angles in radians.
#include <cmath>

#include "UnTipos.h"
#include "UnTrigonometria.h"

// True when |B - A| < 1e-10 (strict).
inline bool Iguales(Real A, Real B) { return std::fabs(B - A) < Tolerancia; }
// A <= B with a band of 2e-10 below zero: true when -2e-10 < B - A.
inline bool MenorOIgual(Real A, Real B) {
  return B - A >= 0 || std::fabs(B - A + Tolerancia) < Tolerancia;
}
// 0 when X is within tolerance of 0, else the sign of X.
inline int Signo(Real X) { return Iguales(0, X) ? 0 : (X > 0 ? 1 : -1); }
inline int SignoDeBooleano(bool B) { return B ? 1 : -1; }

// The angle brought into [0, 2*pi] (2*pi itself stays); a result within
// tolerance of 0 becomes exactly 0. A non-finite angle comes back unchanged.
// Inline for the common cases: an angle already inside and away from 0, or
// one turn below (a difference of two angles in range), which takes one turn.
Real NormalizarAnguloFuera(Real Angulo);
inline Real NormalizarAngulo(Real Angulo) {
  if (Angulo > Tolerancia && Angulo <= DosPi) return Angulo;
  if (Angulo < 0 && Angulo >= -DosPi) {
    const Real Vuelta = Angulo + DosPi;
    return Iguales(0, Vuelta) ? 0 : Vuelta;
  }
  return NormalizarAnguloFuera(Angulo);
}
// The angle brought into [-pi, pi]. A non-finite angle comes back unchanged.
Real NormalizarAnguloSimetrico(Real Angulo);
// atan2(Y, X) in [0, 2*pi).
inline Real AnguloPunto(Real X, Real Y) {
  const Real a = ArcoTangente2(Y, X);
  return a < 0 ? a + DosPi : a;
}
// Angle of (X, Y) relative to Referencia, in [-pi, pi].
Real AnguloRelativo(Real X, Real Y, Real Referencia);

// Angle in [0, pi] whose cosine is Cateto / Hipotenusa. A zero hypotenuse
// (with a non-zero cateto) shows an error message and takes the ratio as 1.
Real ArcoCoseno(Real Cateto, Real Hipotenusa);
// The same angle with its cosine and sine, taken from the ratio it comes
// from rather than from the angle (which would cost two more functions).
Real ArcoCoseno(Real Cateto, Real Hipotenusa, Real& Coseno, Real& Seno);
// The cosine and sine alone (the same guards and message), without the angle.
void RazonesArcoCoseno(Real Cateto, Real Hipotenusa, Real& Coseno, Real& Seno);
// Angle in [0, 2*pi) whose sine is Cateto / Hipotenusa. A zero hypotenuse shows
// an error message and takes the ratio as 0; |ratio| > 1 beyond the tolerance
// raises EErrorMatematico.
Real ArcoSeno(Real Cateto, Real Hipotenusa);
// Square of the side opposite Angulo: L1^2 + L2^2 - 2*L1*L2*cos(Angulo).
Real LeyCosenos(Real L1, Real L2, Real Angulo);

// Real roots of A*x^2 + B*x + C = 0, in the order the group solvers rely on
// to choose between assembly branches. False (zeros) when there are none.
bool ResolverSegundoGrado(Real A, Real B, Real C, Real& R1, Real& R2);
// -B / (2*A); 0 when A is within tolerance of 0.
Real RaizDoble(Real A, Real B, Real C);

// |X|.
Real ValorAbsoluto(Real X);
// The Boolean reading of a real design variable: n := X + 0.5 truncated toward
// zero; (n odd) exclusive-or (X < 0). A non-finite X reads as X < 0.
bool RealABooleano(Real X);
