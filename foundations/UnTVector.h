#pragma once
// The plane vector record and its value operations. These run many times per
// solved position and per drawn layer: inline, no allocation, no checks.
#include <cmath>
#include <cstring>

#include "UnMatematicas.h"
#include "UnTipos.h"
#include "UnTrigonometria.h"

// A plane vector. Cartesian (X, Y) unless the producing operation says it is
// in polar form, where X is the module and Y the angle in radians.
struct TVector {
  Real X = 0;
  Real Y = 0;
};

// An integer point: board pixels (y down) and other integer coordinates.
struct TPuntoEntero {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPuntoEntero&, const TPuntoEntero&) = default;
};

inline TVector Vector(Real X, Real Y) { return TVector{X, Y}; }

// Zero written as zero bytes (+0). The x87 has no store that keeps its
// operand, so a 0 stored to several extended reals is stored and loaded back
// for each of them, and the 80-bit stores and loads are microcoded: on the
// solve path, where every entity clears its loads at every position, that
// costs more than the arithmetic around it. Plain byte stores have no such
// chain.
inline void AnularReal(Real& R) { std::memset(&R, 0, sizeof R); }
inline void AnularVector(TVector& V) {
  AnularReal(V.X);
  AnularReal(V.Y);
}
// Destino := Valor one coordinate at a time. A vector just computed sits on
// the x87 stack or in 10-byte stores; assigned whole, it is copied in 16-byte
// moves, which cannot take the data from those stores and wait for them.
// Per coordinate it is stored straight from the stack.
inline void AsignarVector(TVector& Destino, TVector Valor) {
  Destino.X = Valor.X;
  Destino.Y = Valor.Y;
}
// (0, 0) the same way, for the vectors a kernel then writes: the zeros of
// the member initializers are overwritten before they are stored.
inline TVector VectorNulo() {
  TVector V;
  AnularVector(V);
  return V;
}

inline Real ProductoEscalar(TVector A, TVector B) { return A.X * B.X + A.Y * B.Y; }
// The z component of the cross product.
inline Real ProductoVectorial(TVector A, TVector B) { return A.X * B.Y - A.Y * B.X; }
inline Real ModuloVector(TVector V) { return std::sqrt(ProductoEscalar(V, V)); }
// From A to B.
inline TVector VectorEntrePuntos(TVector A, TVector B) { return TVector{B.X - A.X, B.Y - A.Y}; }
inline Real DistanciaPuntos(TVector A, TVector B) { return ModuloVector(VectorEntrePuntos(A, B)); }
inline TVector SumarVectores(TVector A, TVector B) { return TVector{A.X + B.X, A.Y + B.Y}; }
inline TVector MultiplicarVector(TVector V, Real K) { return TVector{K * V.X, K * V.Y}; }
inline TVector OpuestoVector(TVector V) { return TVector{-V.X, -V.Y}; }
// V turned +90 degrees.
inline TVector PerpendicularVector(TVector V) { return TVector{-V.Y, V.X}; }
inline TVector SimetricoEjeX(TVector V) { return TVector{V.X, -V.Y}; }

inline TVector VectorModuloAngulo(Real Modulo, Real Angulo) {
  Real s, c;
  SenoCoseno(Angulo, s, c);
  return TVector{Modulo * c, Modulo * s};
}
// From polar form to cartesian.
inline TVector PolarACartesiano(TVector P) { return VectorModuloAngulo(P.X, P.Y); }

inline TVector PuntoAVector(TPuntoEntero P) { return TVector{static_cast<Real>(P.X), static_cast<Real>(P.Y)}; }

// Polar form (Modulo, NormalizarAngulo(Angulo)).
inline TVector VectorPolar(Real Modulo, Real Angulo) {
  return TVector{Modulo, NormalizarAngulo(Angulo)};
}
// Angle of V in [0, 2*pi).
inline Real AnguloVector(TVector V) { return AnguloPunto(V.X, V.Y); }
// Polar form of V: module and angle in [0, 2*pi], near-zero angles snapped to 0.
inline TVector CartesianoAPolar(TVector V) { return VectorPolar(ModuloVector(V), AnguloVector(V)); }
inline TVector VectorPolarXY(Real X, Real Y) { return CartesianoAPolar(Vector(X, Y)); }
// Polar form with the module times K.
inline TVector MultiplicarPolar(TVector P, Real K) { return VectorPolar(K * P.X, P.Y); }

// Largest magnitude of a pixel coordinate: far points are clamped to it so that
// the truncation to int is always defined.
inline constexpr Real LimitePunto = 1073741824.0L;  // 2^30

// Integer point of V, each coordinate clamped to +-2^30 and truncated toward
// zero (not rounded); NaN gives 0. Every real-to-pixel conversion goes here.
inline int TruncarCoordenada(Real Valor) {
  if (std::isnan(Valor)) return 0;
  if (Valor > LimitePunto) Valor = LimitePunto;
  if (Valor < -LimitePunto) Valor = -LimitePunto;
  return static_cast<int>(Valor);
}
inline TPuntoEntero VectorAPunto(TVector V) { return TPuntoEntero{TruncarCoordenada(V.X), TruncarCoordenada(V.Y)}; }
