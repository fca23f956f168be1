/*
 * Each operation builds its own 3 x 3 matrix and multiplies it onto the left of the held one, so
 * the new step acts after those already held. Transformar reads only the top two rows.
 * TransformarInversa removes the translation and then solves the 2 x 2 linear part by Cramer's
 * rule.
 */
#include "UnTransformacionAfin.h"

#include <cmath>

#include "UnTrigonometria.h"

namespace {

// The product Siguiente * T: T first, then Siguiente.
void Aplicar(double (&T)[3][3], const double (&Siguiente)[3][3]) {
  // The product goes to a temporary because every entry of T is still read while R fills.
  double R[3][3];
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c)
      R[f][c] = Siguiente[f][0] * T[0][c] + Siguiente[f][1] * T[1][c] + Siguiente[f][2] * T[2][c];
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) T[f][c] = R[f][c];
}

}  // namespace

void TTransformacionAfin::Identidad() {
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) M[f][c] = f == c ? 1.0 : 0.0;
}

void TTransformacionAfin::Rotar(TVector Centro, Real Grados) {
  Real s, c;
  SenoCoseno(Grados * (Pi / 180), s, c);
  const double cd = static_cast<double>(c), sd = static_cast<double>(s);
  const double cx = static_cast<double>(Centro.X), cy = static_cast<double>(Centro.Y);
  // p' = c + R (p - c)
  const double R[3][3] = {{cd, -sd, cx - cd * cx + sd * cy}, {sd, cd, cy - sd * cx - cd * cy}, {0, 0, 1}};
  Aplicar(M, R);
}

void TTransformacionAfin::Escalar(Real Sx, Real Sy) {
  const double S[3][3] = {{static_cast<double>(Sx), 0, 0}, {0, static_cast<double>(Sy), 0}, {0, 0, 1}};
  Aplicar(M, S);
}

void TTransformacionAfin::Trasladar(Real Dx, Real Dy) {
  const double D[3][3] = {{1, 0, static_cast<double>(Dx)}, {0, 1, static_cast<double>(Dy)}, {0, 0, 1}};
  Aplicar(M, D);
}

void TTransformacionAfin::Componer(const TTransformacionAfin& Siguiente) { Aplicar(M, Siguiente.M); }

TVector TTransformacionAfin::Transformar(TVector P) const {
  const double x = static_cast<double>(P.X), y = static_cast<double>(P.Y);
  return Vector(M[0][0] * x + M[0][1] * y + M[0][2], M[1][0] * x + M[1][1] * y + M[1][2]);
}

bool TTransformacionAfin::Invertible() const {
  const double d = Determinante();
  return std::isfinite(d) && d != 0.0;
}

TVector TTransformacionAfin::TransformarInversa(TVector P) const {
  // A zero or non-finite determinant would divide by zero, so P comes back unchanged instead.
  if (!Invertible()) return P;
  const double d = Determinante();
  const double x = static_cast<double>(P.X) - M[0][2], y = static_cast<double>(P.Y) - M[1][2];
  return Vector((M[1][1] * x - M[0][1] * y) / d, (M[0][0] * y - M[1][0] * x) / d);
}
