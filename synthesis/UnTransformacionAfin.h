#pragma once
// A plane affine transformation as a 3 x 3 matrix of doubles acting on
// column vectors (x, y, 1). The operations compose in the order they are
// called: each one is applied after those already held, so
//   t.Identidad(); t.Rotar(c, 90); t.Escalar(2); t.Trasladar(o);
// maps p to 2 * (c + R(90) (p - c)) + o. It serves the slot transformations
// of the curve comparison, its mappings of one curve onto the other, the
// view, the thumbnails and the turning plot. No Qt.
#include "UnTVector.h"
#include "UnTipos.h"

class TTransformacionAfin {
public:
  // M[fila][columna]; the last row stays (0, 0, 1).
  double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  void Identidad();
  // About Centro by Grados degrees counter-clockwise (y axis up).
  void Rotar(TVector Centro, Real Grados);
  // About (0, 0).
  void Escalar(Real S) { Escalar(S, S); }
  void Escalar(Real Sx, Real Sy);
  void Trasladar(TVector V) { Trasladar(V.X, V.Y); }
  void Trasladar(Real Dx, Real Dy);
  // Applies Siguiente after this transformation.
  void Componer(const TTransformacionAfin& Siguiente);

  TVector Transformar(TVector P) const;
  // The point that Transformar maps onto P; P itself when the
  // transformation cannot be inverted (see Invertible).
  TVector TransformarInversa(TVector P) const;
  double Determinante() const { return M[0][0] * M[1][1] - M[0][1] * M[1][0]; }
  // False when the linear part is singular (a zero scale).
  bool Invertible() const;
};
