// Dead points of a mechanism driven from its slider: where the group's two
// links line up and the motion it receives has a component along that line,
// no finite rate follows it, and the position's kinematics is not valid
// (its place still is). One position beside each dead point has finite
// rates, checked against closed forms worked out by hand.
//
// Slider-crank: crank r = 2 from O = (0, 0), coupler l = 6, the slider's pin
// B = (x, 0) with x = 1.5 + s on the guide through P = (1.5, 0). The open
// assembly puts A above the guide: cos(t2) = (x^2 + r^2 - l^2) / (2 r x),
// t2 in [0, pi]. From x(t2) = r cos t2 + Q, Q = sqrt(l^2 - r^2 sin^2 t2):
//   x'  = -r sin t2 - r^2 sin t2 cos t2 / Q,
//   x'' = -r cos t2 - r^2 (cos^2 t2 - sin^2 t2) / Q - r^4 sin^2 t2 cos^2 t2 / Q^3,
// with the slider at v and no acceleration: w2 = v / x', alfa2 = -x'' w2^3 / v,
// and the coupler, from l sin t3 = -r sin t2: w3 = -r cos t2 w2 / Q. The dead
// points are x = l - r = 4 (s = 2.5, the crank at 180 degrees) and x = l + r
// = 8 (s = 6.5, at 0), the ends of the stroke the cycle offers.
//
// Started from rest (v = 0) with the slider at a: w2 = w3 = 0, alfa2 = a / x'
// and alfa3 = -r cos t2 alfa2 / Q. At a dead point x' = 0, so a = x'' w2^2:
// w2 is +-sqrt(a / x'') and its sign is not set by the motion (x'' = -8/3 at
// the stretched one, 4/3 at the folded one), or no motion at all follows
// when a / x'' < 0.
//
// Double slider: A = (-1 + s1, 0) on guide 1, B = (4, s2) on guide 2, bar 7:
// (4 - xA)^2 + s2^2 = 49, so with slider 1 at v and no acceleration
//   v2 = (4 - xA) v / s2,  a2 = -(v^2 + v2^2) / s2  (s2 > 0 when open).
// Its dead points for slider 2 are s2 = 0: xA = -3 (s1 = -2) and xA = 11
// (s1 = 12). From rest with slider 1 at a: v2 = 0, a2 = (4 - xA) a / s2, and
// the bar (7 sin(phi) = s2, 7 cos(phi) = 4 - xA) has w = 0, alfa = a / s2; at
// the dead points v2^2 = (4 - xA) a, of either sign.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "PruebaMecanismosGuia.h"

namespace {

using PuntosMuertos = PruebaMecanismosGuia;

// The slider-crank's geometry at the pin's abscissa x: cos and sin of the
// crank's angle, Q, x' and x''.
struct TManivelaGeometria {
  Real c, s, Q, X1, X2;
};
TManivelaGeometria BielaManivelaGeometria(Real x) {
  const Real r = 2, l = 6;
  const Real c = (x * x + r * r - l * l) / (2 * r * x);
  const Real s = std::sqrt(1 - c * c);  // A above the guide
  const Real Q = std::sqrt(l * l - r * r * s * s);
  const Real X1 = -r * s - r * r * s * c / Q;
  const Real X2 =
      -r * c - r * r * (c * c - s * s) / Q - std::pow(r, 4) * s * s * c * c / std::pow(Q, 3);
  return {c, s, Q, X1, X2};
}

// The slider-crank's closed form at the pin's abscissa x.
struct TManivelaCerrada {
  Real T2, W2, Alfa2, W3;
};
TManivelaCerrada BielaManivelaCerrada(Real x, Real v) {
  const Real r = 2;
  const auto [c, s, Q, X1, X2] = BielaManivelaGeometria(x);
  const Real W2 = v / X1;
  return {std::acos(c), W2, -X2 * W2 * W2 * W2 / v, -r * c * W2 / Q};
}

}  // namespace

TEST_F(PuntosMuertos, SliderDrivenSliderCrank) {
  struct TCaso {
    const char* Nombre;
    Real S;
    bool Muerto;
    Real Crank;  // degrees, at the dead points
  };
  const TCaso Casos[] = {
      {"folded dead point", 2.5, true, 180},
      {"beside the folded one", 2.6, false, 0},
      {"beside the stretched one", 6.4, false, 0},
      {"stretched dead point", 6.5, true, 0},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela();
    M.SetNumeroPosiciones(1);
    F.Manivela->SetLongitud(2);
    F.Acoplador->SetLongitud(6);
    EntidadMotora().SetNodo(F.Corredera->GetNodo());
    TMontaje::Motor(0, C.S, 1, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    const Real x = 1.5 + C.S;
    EsperarVector(F.B->GetPosicion(0), Vector(x, 0), 1e-12L);
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Manivela),
          static_cast<const TEntidad*>(F.Acoplador), static_cast<const TEntidad*>(F.A)}) {
      EXPECT_TRUE(E->GetPosicionValida(0)) << E->GetNombreCompleto();
      EXPECT_EQ(E->GetCinematicaValida(0), !C.Muerto) << E->GetNombreCompleto();
    }
    if (C.Muerto) {
      EsperarAngulo(F.Manivela->GetAngulo(0), C.Crank);
      continue;
    }
    const TManivelaCerrada K = BielaManivelaCerrada(x, 1);
    EsperarAngulo(F.Manivela->GetAngulo(0), K.T2 * 180 / Pi);
    EXPECT_NEAR(D(F.Manivela->GetVelocidadAngular(0)), D(K.W2), 1e-9);
    EXPECT_NEAR(D(F.Manivela->GetAceleracionAngular(0)), D(K.Alfa2), 1e-7);
    EXPECT_NEAR(D(F.Acoplador->GetVelocidadAngular(0)), D(K.W3), 1e-9);
  }
}

TEST_F(PuntosMuertos, DoubleSliderDrivenFromSliderTwo) {
  struct TCaso {
    const char* Nombre;
    Real S1;
    bool Muerto;
  };
  const TCaso Casos[] = {
      {"dead point, bar pointing right", -2, true},
      {"beside it", -1.9, false},
      {"beside the other", 11.9, false},
      {"dead point, bar pointing left", 12, true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, C.S1, 1, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    const Real xA = -1 + C.S1;
    const Real s2 = std::sqrt(49 - (4 - xA) * (4 - xA));
    EsperarVector(F.B->GetPosicion(0), Vector(4, s2), 1e-6L);
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Corredera2),
          static_cast<const TEntidad*>(F.Barra), static_cast<const TEntidad*>(F.B)}) {
      EXPECT_TRUE(E->GetPosicionValida(0)) << E->GetNombreCompleto();
      EXPECT_EQ(E->GetCinematicaValida(0), !C.Muerto) << E->GetNombreCompleto();
    }
    if (C.Muerto) continue;
    const Real v2 = (4 - xA) / s2;
    EXPECT_NEAR(D(F.Deslizadera2->GetPosicionRelativa(0)), D(s2), 1e-9);
    EXPECT_NEAR(D(F.Deslizadera2->GetVelocidadRelativa(0)), D(v2), 1e-9);
    EXPECT_NEAR(D(F.Deslizadera2->GetAceleracionRelativa(0)), D(-(1 + v2 * v2) / s2), 1e-8);
  }
}

// From rest, the slider's acceleration alone: at a dead point it leaves the
// crank's rate undetermined, so the kinematics is not valid, unless it is
// zero too; beside the dead points the rates follow the closed form.
TEST_F(PuntosMuertos, SliderCrankStartedFromRest) {
  struct TCaso {
    const char* Nombre;
    Real S, A;
    bool Valida;
    bool Muerto;
  };
  const TCaso Casos[] = {
      {"stretched, pulled back (|w2| 0.6124)", 6.5, -1, false, true},
      {"stretched, pushed beyond the stroke", 6.5, 1, false, true},
      {"stretched, held", 6.5, 0, true, true},
      {"beside the stretched one", 6.4, -1, true, false},
      {"folded, pushed (|w2| 0.8660)", 2.5, 1, false, true},
      {"folded, held", 2.5, 0, true, true},
      {"beside the folded one", 2.6, 1, true, false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela();
    M.SetNumeroPosiciones(1);
    F.Manivela->SetLongitud(2);
    F.Acoplador->SetLongitud(6);
    EntidadMotora().SetNodo(F.Corredera->GetNodo());
    TMontaje::Motor(0, C.S, 0, C.A);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Manivela),
          static_cast<const TEntidad*>(F.Acoplador), static_cast<const TEntidad*>(F.A)}) {
      EXPECT_TRUE(E->GetPosicionValida(0)) << E->GetNombreCompleto();
      EXPECT_EQ(E->GetCinematicaValida(0), C.Valida) << E->GetNombreCompleto();
    }
    // The crank at 0 or 180 degrees at the dead points.
    const TManivelaGeometria G = BielaManivelaGeometria(1.5 + C.S);
    EsperarAngulo(F.Manivela->GetAngulo(0), std::acos(G.c) * 180 / Pi);
    if (!C.Valida) continue;
    const Real Alfa2 = C.Muerto ? 0 : C.A / G.X1;
    EXPECT_EQ(F.Manivela->GetVelocidadAngular(0), 0);
    EXPECT_EQ(F.Acoplador->GetVelocidadAngular(0), 0);
    EXPECT_NEAR(D(F.Manivela->GetAceleracionAngular(0)), D(Alfa2), 1e-9);
    EXPECT_NEAR(D(F.Acoplador->GetAceleracionAngular(0)), D(-2 * G.c * Alfa2 / G.Q), 1e-9);
  }
}

TEST_F(PuntosMuertos, DoubleSliderStartedFromRest) {
  struct TCaso {
    const char* Nombre;
    Real S1, A;
    bool Valida;
    bool Muerto;
  };
  const TCaso Casos[] = {
      {"bar pointing right, pushed (|v2| sqrt(7))", -2, 1, false, true},
      {"bar pointing right, held", -2, 0, true, true},
      {"beside it", -1.9, 1, true, false},
      {"bar pointing left, pulled (|v2| sqrt(7))", 12, -1, false, true},
      {"bar pointing left, pushed beyond the stroke", 12, 1, false, true},
      {"bar pointing left, held", 12, 0, true, true},
      {"beside the other", 11.9, -1, true, false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, C.S1, 0, C.A);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Corredera2),
          static_cast<const TEntidad*>(F.Barra), static_cast<const TEntidad*>(F.B)}) {
      EXPECT_TRUE(E->GetPosicionValida(0)) << E->GetNombreCompleto();
      EXPECT_EQ(E->GetCinematicaValida(0), C.Valida) << E->GetNombreCompleto();
    }
    const Real xA = -1 + C.S1;
    const Real s2 = std::sqrt(49 - (4 - xA) * (4 - xA));
    EXPECT_NEAR(D(F.Deslizadera2->GetPosicionRelativa(0)), D(s2), 1e-6);
    if (!C.Valida) continue;
    EXPECT_EQ(F.Deslizadera2->GetVelocidadRelativa(0), 0);
    EXPECT_EQ(F.Barra->GetVelocidadAngular(0), 0);
    EXPECT_NEAR(D(F.Deslizadera2->GetAceleracionRelativa(0)), C.Muerto ? 0 : D((4 - xA) * C.A / s2),
                1e-8);
    EXPECT_NEAR(D(F.Barra->GetAceleracionAngular(0)), C.Muerto ? 0 : D(C.A / s2), 1e-8);
  }
}

// Guide 2 turned parallel to guide 1 and moved to y = 7, the bar's length:
// B = (4 + s2, 7), A = (-1 + s1, 0), so the bar stands upright across both
// guides at every position, a dead point of either slider's group with the
// motion it receives along its guide. The bar translates (w = alfa = 0) and
// carries the other slider with the driven one: s2 = s1 - 5, v2 = v1, a2 =
// a1.
TEST_F(PuntosMuertos, ParallelGuidesABarLengthApart) {
  struct TCaso {
    const char* Nombre;
    bool PorDeslizadera2;
    Real S, V, A;
  };
  const TCaso Casos[] = {
      {"slider 1 moving", false, 3, 1, 0},
      {"slider 1 moving and speeding up", false, 3, 1, 0.5},
      {"slider 1 starting from rest", false, 3, 0, 0.5},
      {"slider 2 moving back and slowing", true, 5, -1, 0.3},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    F.Recta2->SetAngulo(0, 0);
    F.P2->SetPosicion(0, Vector(4, 7));
    if (C.PorDeslizadera2) EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    TMontaje::Motor(0, C.S, C.V, C.A);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Corredera1),
          static_cast<const TEntidad*>(F.Corredera2), static_cast<const TEntidad*>(F.Barra),
          static_cast<const TEntidad*>(F.A), static_cast<const TEntidad*>(F.B)}) {
      EXPECT_TRUE(E->GetPosicionValida(0)) << E->GetNombreCompleto();
      EXPECT_TRUE(E->GetCinematicaValida(0)) << E->GetNombreCompleto();
    }
    const Real S1 = C.PorDeslizadera2 ? C.S + 5 : C.S;
    const InterfazDeslizadera* Llevada = C.PorDeslizadera2 ? F.Deslizadera1 : F.Deslizadera2;
    EsperarVector(F.A->GetPosicion(0), Vector(-1 + S1, 0), 1e-12L);
    EsperarVector(F.B->GetPosicion(0), Vector(-1 + S1, 7), 1e-12L);
    EsperarAngulo(F.Barra->GetAngulo(0), 90);
    EXPECT_NEAR(D(Llevada->GetPosicionRelativa(0)), C.PorDeslizadera2 ? D(S1) : D(S1 - 5), 1e-12);
    EXPECT_NEAR(D(Llevada->GetVelocidadRelativa(0)), D(C.V), 1e-12);
    EXPECT_NEAR(D(Llevada->GetAceleracionRelativa(0)), D(C.A), 1e-12);
    EXPECT_NEAR(D(F.Barra->GetVelocidadAngular(0)), 0, 1e-12);
    EXPECT_NEAR(D(F.Barra->GetAceleracionAngular(0)), 0, 1e-12);
    EsperarVector(F.A->GetVelocidad(0), Vector(C.V, 0), 1e-12L);
    EsperarVector(F.B->GetVelocidad(0), Vector(C.V, 0), 1e-12L);
    EsperarVector(F.A->GetAceleracion(0), Vector(C.A, 0), 1e-12L);
    EsperarVector(F.B->GetAceleracion(0), Vector(C.A, 0), 1e-12L);
  }
}
