/*
 * Polar-form helpers: the module is the distance from the origin, and the angle comes from
 * AnguloPunto and is normalised by VectorPolar.
 */
#include "UnTVector.h"

#include "UnMatematicas.h"

TVector VectorPolar(Real Modulo, Real Angulo) { return TVector{Modulo, NormalizarAngulo(Angulo)}; }

Real AnguloVector(TVector V) { return AnguloPunto(V.X, V.Y); }

TVector CartesianoAPolar(TVector V) {
  return VectorPolar(DistanciaPuntos(V, Vector(0, 0)), AnguloVector(V));
}

TVector VectorPolarXY(Real X, Real Y) { return CartesianoAPolar(Vector(X, Y)); }

TVector MultiplicarPolar(TVector P, Real K) { return VectorPolar(K * P.X, P.Y); }
