// The force chain of the slider on a rotating guide and of the two
// inversions checked against energy and statics over whole crank turns, with
// masses, moments of inertia, external moments and point loads everywhere,
// with null and with real eccentricities: at every assembled position
//   T w = dT/dt - sum F_ext . v - sum M_ext . w
// from the solved kinematics, and the supports' reactions balance every
// external and inertia force (the fourth inversion's sliding support holds
// the guide bar through its fixed slider).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "PruebaMecanismosGuia.h"

namespace {

using BalanceGuias = PruebaMecanismosGuia;

struct TCaso {
  const char* Nombre;
  int Codigo;
  bool Excentrica;
  int Montadas;  // positions of the turn that assemble
};

// With the defaults every position assembles. The eccentric fourth
// inversion runs B on y = -1 (B' = B + (0, 1) on the guide): the coupler of
// 3.75 misses that line while 3 sin(c) > 2.75 (67..113 degrees), and at 114
// and 115 B' = A + (sqrt(3.75^2 - (A.y + 1)^2), 1) lies left of O4 - 8.75 =
// -0.75 (-0.955, -0.786): 49 positions blocked.
const TCaso Casos[] = {
    {"slider on a rotating guide", codigoMecDeslizadera, false, 360},
    {"slider on a rotating guide, eccentric", codigoMecDeslizadera, true, 360},
    {"third inversion", codigoMecInversion3, false, 360},
    {"third inversion, eccentric", codigoMecInversion3, true, 360},
    {"fourth inversion", codigoMecInversion4, false, 360},
    {"fourth inversion, eccentric", codigoMecInversion4, true, 311},
};

}  // namespace

TEST_F(BalanceGuias, PowerAndForcesOverAWholeTurn) {
  const Real W = 2, Alfa = 1;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuiaCargado(M, C.Codigo, C.Excentrica);
    M.SetNumeroPosiciones(1);
    const std::initializer_list<const TEslabon*> Eslabones = {F.Manivela, F.Acoplador, F.Guia,
                                                              F.Corredera};
    const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, F.C, F.Excentrico,
                                                                F.O4Prima};
    const auto* O4 = dynamic_cast<const TPuntoFijo*>(F.O4);
    ASSERT_NE(O4, nullptr);
    int Comprobadas = 0;
    for (int k = 0; k < 360; ++k) {
      TMontaje::Motor(0, Rad(k), W, Alfa);
      M.ResolverPosicion(0);
      if (F.Mecanismo->GetBloqueada(0)) continue;
      ASSERT_TRUE(F.Mecanismo->GetDinamicaValida(0)) << k;
      Real Izquierda, Derecha, Escala;
      BalancePotencia(Eslabones, Puntos, W, Izquierda, Derecha, Escala);
      EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << k;
      TVector Suma = SumarVectores(F.O2->GetReaccion(0), O4->GetReaccion(0));
      const Real EscalaFuerzas = SumarCargas(Eslabones, Puntos, Suma);
      EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << k;
      ++Comprobadas;
    }
    EXPECT_EQ(Comprobadas, C.Montadas);
  }
}
