#include "UnMatematicas.h"

#include <utility>

#include "UnErrores.h"
#include "UnServicioMensajes.h"
#include "UnTrigonometria.h"

namespace {
// Beyond this magnitude the add-or-subtract loops would take too many turns (or
// never end, once adding 2*pi no longer changes the value): reduce first.
constexpr Real LimiteReduccion = 1e6L;

Real Reducir(Real Angulo) {
  return std::fabs(Angulo) > LimiteReduccion ? std::fmod(Angulo, DosPi) : Angulo;
}

// The ratio of the two inverse functions: 0 when both are near zero; a
// division by an exact zero shows the message and gives the replacement.
Real Razon(Real Cateto, Real Hipotenusa, const char* Mensaje, Real Reemplazo) {
  if (Iguales(0, Cateto) && Iguales(0, Hipotenusa)) return 0;
  if (Hipotenusa == 0) {
    ServicioMensajes().Error(Mensaje);
    return Reemplazo;
  }
  return Cateto / Hipotenusa;
}
}  // namespace

Real NormalizarAnguloFuera(Real Angulo) {
  if (!std::isfinite(Angulo)) return Angulo;
  Angulo = Reducir(Angulo);
  while (!(Angulo >= 0)) Angulo += DosPi;
  while (!(Angulo <= DosPi)) Angulo -= DosPi;
  if (Iguales(0, Angulo)) Angulo = 0;
  return Angulo;
}

Real NormalizarAnguloSimetrico(Real Angulo) {
  if (!std::isfinite(Angulo)) return Angulo;
  Angulo = Reducir(Angulo);
  while (Angulo < -Pi) Angulo += DosPi;
  while (!(Angulo <= Pi)) Angulo -= DosPi;
  return Angulo;
}

Real AnguloRelativo(Real X, Real Y, Real Referencia) {
  return NormalizarAnguloSimetrico(AnguloPunto(X, Y) - Referencia);
}

Real ArcoCoseno(Real Cateto, Real Hipotenusa) {
  Real Coseno, Seno;
  return ArcoCoseno(Cateto, Hipotenusa, Coseno, Seno);
}

void RazonesArcoCoseno(Real Cateto, Real Hipotenusa, Real& Coseno, Real& Seno) {
  const Real r = Razon(Cateto, Hipotenusa,
                       "ArcCos de un valor fuera del rango [-1 1]:\r\rHipotenusa nula", 1);
  // A ratio beyond 1 gives the angle 0 (pi for a negative cateto).
  if (r * r > 1) {
    Coseno = 1;
    Seno = 0;
  } else {
    Coseno = std::fabs(r);
    Seno = r == 0 ? 1 : std::sqrt(1 - r * r);
  }
  if (Cateto < 0) Coseno = -Coseno;
}

Real ArcoCoseno(Real Cateto, Real Hipotenusa, Real& Coseno, Real& Seno) {
  RazonesArcoCoseno(Cateto, Hipotenusa, Coseno, Seno);
  // The angle in [0, pi/2] of |Coseno|, then its reflection for a negative cateto.
  Real angulo;
  if (Seno == 0)
    angulo = 0;
  else if (Coseno == 0)
    angulo = Pi / 2;
  else
    angulo = ArcoTangente2(Seno, std::fabs(Coseno));
  return Cateto >= 0 ? angulo : Pi - angulo;
}

Real ArcoSeno(Real Cateto, Real Hipotenusa) {
  const Real r = Razon(Cateto, Hipotenusa,
                       "ArcSin de un valor fuera del rango [-1 1]:\r\rHipotenusa nula", 0);
  Real angulo;
  if (Iguales(1, std::fabs(r))) {
    angulo = r > 0 ? Pi / 2 : 3 * Pi / 2;
  } else {
    const Real q = 1 - r * r;
    if (q < 0) throw EErrorMatematico("Operación no válida: ArcSin de un valor fuera del rango [-1 1]");
    const Real raiz = std::sqrt(q);
    if (raiz == 0)
      angulo = r > 0 ? Pi / 2 : 3 * Pi / 2;
    else
      angulo = ArcoTangente2(r, raiz);
  }
  if (angulo < 0) angulo += DosPi;
  return angulo;
}

Real LeyCosenos(Real L1, Real L2, Real Angulo) {
  return L1 * L1 + L2 * L2 - 2 * L1 * L2 * Coseno(Angulo);
}

Real RaizDoble(Real A, Real B, Real /*C*/) { return Iguales(0, A) ? 0 : -B / (2 * A); }

bool ResolverSegundoGrado(Real A, Real B, Real C, Real& R1, Real& R2) {
  const Real D = B * B - 4 * A * C;
  if (Iguales(0, D)) {
    R1 = RaizDoble(A, B, C);
    R2 = R1;
    return true;
  }
  if (D < 0) {
    R1 = R2 = 0;
    return false;
  }
  if (Iguales(0, A)) {
    // Linear case; with B near zero too there is no root to take.
    if (Iguales(0, B)) {
      R1 = R2 = 0;
      return false;
    }
    R1 = -C / B;
    R2 = 0;
    return true;
  }
  const Real raiz = std::sqrt(D);
  R1 = (raiz - B) / (2 * A);
  R2 = (-B - raiz) / (2 * A);
  const bool cero1 = Iguales(0, R1), cero2 = Iguales(0, R2);
  if (cero1 || cero2) {
    if (cero2 && !cero1 && R1 < 0) std::swap(R1, R2);
  } else if (R1 * R2 < 0) {
    if (R1 < R2) std::swap(R1, R2);
  }
  return true;
}

Real ValorAbsoluto(Real X) { return std::fabs(X); }

bool RealABooleano(Real X) {
  // fmod keeps the parity test defined for values beyond any integer type.
  const Real n = std::trunc(X + 0.5L);
  const bool Impar = std::fabs(std::fmod(n, 2.0L)) == 1;
  return Impar != (X < 0);
}
