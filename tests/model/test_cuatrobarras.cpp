// The four-bar mechanism and the four-bar dyads on trees the factories build:
// the closed-form solve from either outer link, the parallelogram branch rule,
// blocked positions, joint forces and the equilibrating torque, defaults,
// names, file keys and the loop display.
//
// Expected numbers come from circle intersection and the numerical
// differentiation of the loop equations, and from virtual work for the
// torques (-F . v / w), never from the code.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnDimensiones.h"
#include "UnTFicheroDatos.h"

namespace {

class CuatroBarras : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }
};

}  // namespace

TEST_F(CuatroBarras, DefaultFourBarFromTheCrank) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 20.062875557);
  EsperarAngulo(F.Balancin->GetAngulo(0), 89.138043129);  // from O4
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)), -2.234121254, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetVelocidadAngular(0)), 4.123634060, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetAceleracionAngular(0)), 28.981506864, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetAceleracionAngular(0)), 50.232648528, 1e-9);
  EsperarVector(F.A->GetPosicion(0), Vector(1.5, 2.598076211), 1e-9L);
  EsperarVector(F.B->GetPosicion(0), Vector(8.075217090, 4.999434207), 1e-9L);
  // v_A = (-25.98076211, 15); v_B = 5 w4 n(89.138...) from the rocker.
  EsperarVector(F.A->GetVelocidad(0), Vector(-25.98076211, 15), 1e-8L);
  for (TEntidad* E : {static_cast<TEntidad*>(F.Mecanismo), static_cast<TEntidad*>(F.Manivela),
                      static_cast<TEntidad*>(F.Acoplador), static_cast<TEntidad*>(F.Balancin),
                      static_cast<TEntidad*>(F.A), static_cast<TEntidad*>(F.B)}) {
    EXPECT_TRUE(E->GetResuelta(0));
    EXPECT_TRUE(E->GetPosicionValida(0));
    EXPECT_TRUE(E->GetCinematicaValida(0));
    EXPECT_FALSE(E->GetBloqueada(0));
  }

  // Crank at 0: A (3, 0), B on the circles of 7 about A and 5 about O4:
  // coupler 45.572995999, rocker 91.145991998, both turning at -6.
  TMontaje::Motor(0, 0, 10, 0);
  M.ResolverPosicion(0);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 45.572995999);
  EsperarAngulo(F.Balancin->GetAngulo(0), 91.145991998);
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)), -6, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetVelocidadAngular(0)), -6, 1e-9);

  // A Grashof crank-rocker: every crank angle assembles, and B stays on
  // both of its circles.
  for (int g = 0; g <= 360; g += 5) {
    TMontaje::Motor(0, Rad(g), 10, 0);
    M.ResolverPosicion(0);
    EXPECT_FALSE(F.Mecanismo->GetBloqueada(0)) << g;
    EXPECT_TRUE(F.B->GetPosicionValida(0)) << g;
    EXPECT_NEAR(static_cast<double>(DistanciaPuntos(F.A->GetPosicion(0), F.B->GetPosicion(0))), 7,
                1e-12)
        << g;
    EXPECT_NEAR(static_cast<double>(DistanciaPuntos(Vector(8, 0), F.B->GetPosicion(0))), 5, 1e-12)
        << g;
  }
}

TEST_F(CuatroBarras, RockerDrivingGivesTheCrankBack) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  EntidadMotora().SetNodo(F.Balancin->GetNodo());
  TMontaje::Motor(0, Rad(89.138043129), 4.123634060, 50.232648528);
  M.ResolverPosicion(0);
  EsperarAngulo(F.Manivela->GetAngulo(0), 60, 1e-8L);
  // The inputs are rounded to 9 decimals; differentiating the loop
  // 3 e(t) + 7 e(c) = 8 + 5 e(p) twice with them gives w 9.999999999313 and
  // alfa 1.4113e-8.
  EXPECT_NEAR(static_cast<double>(F.Manivela->GetVelocidadAngular(0)), 9.999999999313392, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Manivela->GetAceleracionAngular(0)), 1.4112972642593e-08, 1e-9);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 20.062875557, 1e-8L);
  EsperarVector(F.A->GetPosicion(0), Vector(1.5, 2.598076211), 1e-8L);
  EXPECT_TRUE(F.Manivela->GetPosicionValida(0));
  EXPECT_TRUE(F.A->GetCinematicaValida(0));
}

TEST_F(CuatroBarras, ParallelogramKeepsItsBranch) {
  struct TCaso {
    Real Frame;     // direction of O4 from O2, degrees
    bool Balancin;  // the rocker drives
  };
  const TCaso Casos[] = {{0, false}, {-10, false}, {0, true}, {-10, true}, {150, false}};
  for (const TCaso& C : Casos) {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    F.O4->SetPosicion(0, Vector(8 * std::cos(Rad(C.Frame)), 8 * std::sin(Rad(C.Frame))));
    F.Manivela->SetLongitud(3);
    F.Acoplador->SetLongitud(8);
    F.Balancin->SetLongitud(3);
    if (C.Balancin) EntidadMotora().SetNodo(F.Balancin->GetNodo());
    TBarra* Salida = C.Balancin ? F.Manivela : F.Balancin;
    for (int g = -360; g <= 720; g += 5) {
      if (std::fmod(g - C.Frame, 180.0L) == 0) continue;  // the dead points
      TMontaje::Motor(0, Rad(g), 1, 0);
      M.ResolverPosicion(0);
      ASSERT_FALSE(F.Mecanismo->GetBloqueada(0)) << C.Frame << " " << g;
      // The coupler stays parallel to the frame; crank and rocker turn alike.
      EsperarAngulo(F.Acoplador->GetAngulo(0), C.Frame);
      EsperarAngulo(Salida->GetAngulo(0), g);
      EXPECT_NEAR(static_cast<double>(Salida->GetVelocidadAngular(0)), 1, 1e-9)
          << C.Frame << " " << g;
    }
  }
  // The worked case: O4 = 8 e(-10 deg), crank at 30 deg: coupler 350, rocker
  // 30 (the branch rule on the raw difference 30 - 350 would give 312.629079
  // and 272.629079).
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  F.O4->SetPosicion(0, Vector(7.878462024, -1.389185421));
  F.Acoplador->SetLongitud(DistanciaPuntos(Vector(0, 0), F.O4->GetPosicion(0)));
  F.Balancin->SetLongitud(3);
  TMontaje::Motor(0, Rad(30), 1, 0);
  M.ResolverPosicion(0);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 350, 1e-8L);
  EsperarAngulo(F.Balancin->GetAngulo(0), 30, 1e-8L);
  // Rocker-driven at 45, 225 and 300 degrees: likewise.
  EntidadMotora().SetNodo(F.Balancin->GetNodo());
  for (Real g : {45.0L, 225.0L, 300.0L}) {
    TMontaje::Motor(0, Rad(g), 1, 0);
    M.ResolverPosicion(0);
    EsperarAngulo(F.Acoplador->GetAngulo(0), 350, 1e-8L);
    EsperarAngulo(F.Manivela->GetAngulo(0), g, 1e-8L);
  }
}

TEST_F(CuatroBarras, BlockedFourBarStopsAtItsCoupler) {
  // 3, 3, 3 on a frame of 8 at crank 60: |A - O4| = 7 > 3 + 3.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada DA = M.CrearDiadaFija(*F.A);
  const TDiadaMontada DB = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  F.Acoplador->SetLongitud(3);
  F.Balancin->SetLongitud(3);
  DA.Pivote->SetPosicion(0, Vector(5, 4));
  DA.Eslabon0->SetLongitud(3);
  DA.Eslabon1->SetLongitud(3);
  F.B->FuerzaExterna = Vector(0, -10);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);

  EXPECT_TRUE(F.Mecanismo->GetBloqueada(0));
  EXPECT_TRUE(F.Acoplador->GetBloqueada(0));
  // What the crank carries is solved.
  for (TEntidad* E : {static_cast<TEntidad*>(F.Manivela), static_cast<TEntidad*>(F.A),
                      static_cast<TEntidad*>(DA.Diada), static_cast<TEntidad*>(DA.C)}) {
    EXPECT_TRUE(E->GetPosicionValida(0));
    EXPECT_FALSE(E->GetBloqueada(0));
  }
  EsperarVector(F.A->GetPosicion(0), Vector(1.5, 2.598076211), 1e-9L);
  // Joint 1 is reached through the rocker, which is never blocked itself:
  // it, the rocker and the dyad on it have no valid position.
  for (TEntidad* E : {static_cast<TEntidad*>(F.Balancin), static_cast<TEntidad*>(F.B),
                      static_cast<TEntidad*>(DB.Diada), static_cast<TEntidad*>(DB.C)})
    EXPECT_FALSE(E->GetPosicionValida(0));
  // No force step runs on the blocked side.
  EXPECT_FALSE(F.B->GetDinamicaValida(0));
  EXPECT_FALSE(DB.Diada->GetDinamicaValida(0));
  EXPECT_FALSE(F.Balancin->GetDinamicaValida(0));
}

TEST_F(CuatroBarras, SolvingTwiceChangesNothing) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  F.B->FuerzaExterna = Vector(0, -10);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const TVector C = D.C->GetPosicion(0);
  const Real Par = EntidadMotora().GetParEquilibrante(0);
  const TVector Reaccion = D.Pivote->GetReaccion(0);
  // Asked again without a reset: every group is solved and its forces done.
  F.Mecanismo->Resolver(0, F.Manivela->GetNodo(), true, true, false);
  F.Mecanismo->ResolverDinamica(0, F.Manivela->GetNodo());
  EsperarVector(D.C->GetPosicion(0), C, 0);
  EXPECT_EQ(EntidadMotora().GetParEquilibrante(0), Par);
  EsperarVector(D.Pivote->GetReaccion(0), Reaccion, 0);
  // A second full solve gives the same numbers.
  M.ResolverPosicion(0);
  EsperarVector(D.C->GetPosicion(0), C, 0);
  EXPECT_EQ(EntidadMotora().GetParEquilibrante(0), Par);
  EsperarVector(D.Pivote->GetReaccion(0), Reaccion, 0);
}

TEST_F(CuatroBarras, MovingDyadWaitsForItsLaterAttachment) {
  // Between the four-bar's joint A and a fixed dyad's joint C, the dyad on B.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada Fija = M.CrearDiadaFija(*F.B);
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *Fija.C);
  M.SetNumeroPosiciones(1);
  Fija.Pivote->SetPosicion(0, Vector(14, 2));
  Fija.Eslabon0->SetLongitud(6);
  Fija.Eslabon1->SetLongitud(6);
  Movil.Eslabon0->SetLongitud(9);
  Movil.Eslabon1->SetLongitud(9);
  TMontaje::Motor(0, Rad(60), 10, 0);
  // Solve step by step as the solver does: when A is marked (crank), C is
  // not solved yet and the moving dyad waits.
  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos())
      N->GetDatos()->ReiniciarPosicion(0, EsCodigoSinCinematica(N->GetCodigo()));
  F.Manivela->SetAngulo(0, Rad(60));
  F.Manivela->SetVelocidadAngular(0, 10);
  F.Manivela->MarcarResuelta(0, true, true, false);
  EXPECT_TRUE(F.A->GetResuelta(0));
  EXPECT_FALSE(Movil.Diada->GetResuelta(0));
  EXPECT_FALSE(Movil.C->GetResuelta(0));
  // The rest of the solve marks B, then the fixed dyad's C: now it solves.
  F.Mecanismo->Resolver(0, F.Manivela->GetNodo(), true, true, false);
  EXPECT_TRUE(Fija.C->GetResuelta(0));
  EXPECT_TRUE(Movil.Diada->GetResuelta(0));
  EXPECT_TRUE(Movil.C->GetPosicionValida(0));
  // C' on the circles of 9 about A and about C, on the left of A -> C.
  const TVector A = F.A->GetPosicion(0);
  const TVector C = Fija.C->GetPosicion(0);
  EXPECT_NEAR(static_cast<double>(DistanciaPuntos(A, Movil.C->GetPosicion(0))), 9, 1e-12);
  EXPECT_NEAR(static_cast<double>(DistanciaPuntos(C, Movil.C->GetPosicion(0))), 9, 1e-12);
  EXPECT_GT(static_cast<double>(ProductoVectorial(VectorEntrePuntos(A, C),
                                                  VectorEntrePuntos(A, Movil.C->GetPosicion(0)))),
            0);
  // Solved once: a second marking of C leaves the dyad's solution alone.
  const TVector Antes = Movil.C->GetPosicion(0);
  Movil.Eslabon0->SetLongitud(8);
  Fija.C->MarcarResuelta(0, true, true, false);
  EsperarVector(Movil.C->GetPosicion(0), Antes, 0);
}

TEST_F(CuatroBarras, WithoutKinematicsEveryRateIsZero) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  // Rates left from a solve with kinematics must not survive.
  TMontaje::Motor(0, Rad(60), 10, 3);
  M.ResolverPosicion(0);
  ASSERT_NE(static_cast<double>(D.Eslabon1->GetVelocidadAngular(0)), 0);
  M.ResolverPosicion(0, false, false);
  for (TBarra* L : {F.Acoplador, F.Balancin, D.Eslabon0, D.Eslabon1}) {
    EXPECT_EQ(L->GetVelocidadAngular(0), 0);
    EXPECT_EQ(L->GetAceleracionAngular(0), 0);
    EXPECT_TRUE(L->GetPosicionValida(0));
    EXPECT_FALSE(L->GetCinematicaValida(0));
  }
  for (TEntidad* E : {static_cast<TEntidad*>(F.A), static_cast<TEntidad*>(F.B),
                      static_cast<TEntidad*>(D.C), static_cast<TEntidad*>(F.Manivela)})
    EXPECT_FALSE(E->GetCinematicaValida(0));
  EsperarVector(D.C->GetPosicion(0), Vector(13.294835462, 7.958417825), 1e-9L);
}

TEST_F(CuatroBarras, JointForcesAndEquilibratingTorqueMassless) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  F.B->FuerzaExterna = Vector(0, -10);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  // Coupler at A and rocker at O4 (their origin joints).
  EsperarVector(F.Acoplador->GetFuerzaEnlace(0), Vector(-0.151282453, -0.055250393), 1e-9L);
  EXPECT_EQ(F.Acoplador->GetEntidadEnlace(), F.A);
  EsperarVector(F.Balancin->GetFuerzaEnlace(0), Vector(0.151282453, 10.055250393), 1e-9L);
  EXPECT_EQ(F.Balancin->GetEntidadEnlace(), F.O4);
  EsperarVector(F.O4->GetReaccion(0), Vector(0.151282453, 10.055250393), 1e-9L);
  // Massless crank: a two-force member, its pivot reaction balancing the
  // coupler's force on A.
  EsperarVector(F.O2->GetReaccion(0), Vector(-0.151282453, -0.055250393), 1e-9L);
  // -F . v_B / w.
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 0.310167753, 1e-9);
  // The end joints: the coupler at B and the rocker at B balance the pin with its load.
  EXPECT_EQ(F.Acoplador->GetEntidadEnlaceExtremo(), F.B);
  EXPECT_EQ(F.Balancin->GetEntidadEnlaceExtremo(), F.B);
  EsperarVector(SumarVectores(F.Acoplador->GetFuerzaExtremo(0), F.Balancin->GetFuerzaExtremo(0)),
                Vector(0, -10), 1e-12L);
  EXPECT_TRUE(F.Mecanismo->GetDinamicaValida(0));

  // Rocker driving: the crank carries nothing (its force would have to pass
  // through B), the rocker takes the whole load. -F . v_B / w4.
  EntidadMotora().SetNodo(F.Balancin->GetNodo());
  TMontaje::Motor(0, Rad(89.138043129), 4.123634060, 0);
  M.ResolverPosicion(0);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 0.752170897, 1e-9);
  EsperarVector(F.O4->GetReaccion(0), Vector(0, 10), 1e-9L);
  EsperarVector(F.O2->GetReaccion(0), Vector(0, 0), 1e-9L);
}

TEST_F(CuatroBarras, FixedDyadOnJointB) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  D.C->FuerzaExterna = Vector(0, -10);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EsperarVector(D.C->GetPosicion(0), Vector(13.294835, 7.958418), 1e-6L);
  EsperarAngulo(D.Eslabon0->GetAngulo(0), 29.548751, 1e-6L);
  EsperarAngulo(D.Eslabon1->GetAngulo(0), 96.749425, 1e-6L);
  // -F . v_C / w.
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), -2.266935127, 1e-9);
  EXPECT_TRUE(D.Diada->GetDinamicaValida(0));
  // Both dyad links are two-force members: the pivot's reaction lies along
  // pivot -> C, and the loads of the whole mechanism balance.
  const TVector R6 = D.Pivote->GetReaccion(0);
  EXPECT_NEAR(static_cast<double>(ProductoVectorial(
                  R6, VectorEntrePuntos(D.Pivote->GetPosicion(0), D.C->GetPosicion(0)))),
              0, 1e-9);
  const TVector Total =
      SumarVectores(SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0)), R6);
  EsperarVector(Total, Vector(0, 10), 1e-9L);
}

TEST_F(CuatroBarras, MovingDyadBetweenAAndB) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaMovil(*F.A, *F.B);
  M.SetNumeroPosiciones(1);
  D.Eslabon0->SetLongitud(5.25);
  D.Eslabon1->SetLongitud(5.25);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EsperarVector(D.C->GetPosicion(0), Vector(3.445208616, 7.474413304), 1e-9L);
  EXPECT_TRUE(D.Diada->GetResuelta(0));
  EXPECT_TRUE(D.Diada->GetDinamicaValida(0));
}

TEST_F(CuatroBarras, DefaultGeometryOfTheDyads) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  EXPECT_EQ(F.O2->GetPosicion(0).X, 0);
  EXPECT_EQ(F.O4->GetPosicion(0).X, 8);
  EXPECT_EQ(F.Manivela->GetLongitud(), 3);
  EXPECT_EQ(F.Acoplador->GetLongitud(), 7);
  EXPECT_EQ(F.Balancin->GetLongitud(), 5);
  EXPECT_TRUE(F.Manivela->Motorizable);
  EXPECT_FALSE(F.Acoplador->Motorizable);
  EXPECT_TRUE(F.Balancin->Motorizable);
  EXPECT_TRUE(F.Balancin->Invertida);
  EXPECT_FALSE(F.Manivela->Invertida);
  EXPECT_TRUE(F.Mecanismo->Motorizable);

  F.A->SetPosicion(0, Vector(2, 1));
  F.B->SetPosicion(0, Vector(8, 9));  // 10 from A
  const TDiadaMontada Fija = M.CrearDiadaFija(*F.A);
  EsperarVector(Fija.Pivote->GetPosicion(0), Vector(10, 1), 0);
  EXPECT_EQ(Fija.Eslabon0->GetLongitud(), 6);
  EXPECT_EQ(Fija.Eslabon1->GetLongitud(), 6);
  EXPECT_TRUE(Fija.Eslabon1->Invertida);
  // Hung on the motorisable four-bar: motorisable, and so is its pivot link.
  EXPECT_TRUE(Fija.Diada->Motorizable);
  EXPECT_TRUE(Fija.Eslabon1->Motorizable);
  EXPECT_FALSE(Fija.Eslabon0->Motorizable);

  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *F.B);
  EXPECT_EQ(Movil.Eslabon0->GetLongitud(), 7.5);
  EXPECT_EQ(Movil.Eslabon1->GetLongitud(), 7.5);
  EXPECT_TRUE(Movil.Eslabon1->Invertida);
  EXPECT_FALSE(Movil.Diada->Motorizable);
  EXPECT_FALSE(Movil.Eslabon1->Motorizable);

  // A fixed dyad on the moving dyad's joint hangs on a group that is not motorisable.
  const TDiadaMontada Encima = M.CrearDiadaFija(*Movil.C);
  EXPECT_FALSE(Encima.Diada->Motorizable);
  EXPECT_FALSE(Encima.Eslabon1->Motorizable);
}

TEST_F(CuatroBarras, RolesOfTheParts) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada Fija = M.CrearDiadaFija(*F.B);
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *F.B);
  TMec4Barras& Q = *F.Mecanismo;
  EXPECT_EQ(Q.GetNodoPunto(0), F.O2->GetNodo());
  EXPECT_EQ(Q.GetNodoPunto(1), nullptr);
  EXPECT_EQ(Q.GetNodoPunto(2), F.O4->GetNodo());
  EXPECT_EQ(Q.GetNodoArticulacion(0), F.A->GetNodo());
  EXPECT_EQ(Q.GetNodoArticulacion(1), F.B->GetNodo());
  EXPECT_EQ(Q.GetNodoArticulacion(2), nullptr);
  EXPECT_EQ(Q.GetNodoEslabon(0), F.Manivela->GetNodo());
  EXPECT_EQ(Q.GetNodoEslabon(1), F.Acoplador->GetNodo());
  EXPECT_EQ(Q.GetNodoEslabon(2), F.Balancin->GetNodo());
  EXPECT_EQ(Q.GetNodoEslabon(3), nullptr);
  EXPECT_EQ(Q.GetNodoEntrada(), F.Manivela->GetNodo());
  EXPECT_EQ(Q.GetNodoReferencia(), F.O2->GetNodo());
  EXPECT_EQ(PuntoReferenciaMecanismo(), F.O2);

  EXPECT_EQ(Fija.Diada->GetNodoPunto(0)->GetDatos(), F.B);
  EXPECT_EQ(Fija.Diada->GetNodoPunto(1), Fija.Pivote->GetNodo());
  EXPECT_EQ(Fija.Diada->GetNodoArticulacion(0), Fija.C->GetNodo());
  EXPECT_EQ(Fija.Diada->GetNodoEslabon(1), Fija.Eslabon1->GetNodo());
  EXPECT_EQ(Fija.Diada->GetNodoReferencia(), Fija.Pivote->GetNodo());
  EXPECT_EQ(Movil.Diada->GetNodoPunto(1)->GetDatos(), F.B);
  EXPECT_EQ(Movil.Diada->GetNodoReferencia(), nullptr);
  // A reversed bar: origin at its tree end point, end at its tree origin.
  EXPECT_EQ(F.Balancin->GetNodoOrigen(), F.O4->GetNodo());
  EXPECT_EQ(F.Balancin->GetNodoExtremo(), F.B->GetNodo());
  EXPECT_EQ(Fija.Eslabon1->GetNodoOrigen(), Fija.Pivote->GetNodo());
  // Supports name after the link they carry.
  EXPECT_EQ(F.O2->GetNombre(), "O2");
  EXPECT_EQ(F.O4->GetNombre(), "O4");
  EXPECT_EQ(Fija.Pivote->GetNombre(), "O6");

  // Collection: the group, its pivots and links once each; a dyad first
  // collects what it hangs on.
  TListaEntidad Lista;
  Fija.Diada->Recolectar(Lista);
  const TListaEntidad Esperada = {F.Mecanismo,   F.O2,       F.Manivela, F.Acoplador,
                                  F.Balancin,    F.O4,       Fija.Diada, Fija.Eslabon0,
                                  Fija.Eslabon1, Fija.Pivote};
  EXPECT_EQ(Lista, Esperada);
  Fija.Diada->Recolectar(Lista);
  EXPECT_EQ(Lista, Esperada);
}

TEST_F(CuatroBarras, NamesKeysAndTheCrossedFlag) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada Fija = M.CrearDiadaFija(*F.B);
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *F.B);
  EXPECT_EQ(F.Mecanismo->GetNombreCompleto(), "Mec. 4 Barras");
  EXPECT_EQ(F.Mecanismo->GetNombre(), "");
  EXPECT_EQ(F.Mecanismo->GetTipoEntidad(), 13);
  EXPECT_EQ(Fija.Diada->GetNombreCompleto(), "Dda. 4 Barras Fija 1");
  EXPECT_EQ(Fija.Diada->GetTipoEntidad(), 19);
  EXPECT_EQ(Movil.Diada->GetNombreCompleto(), "Dda. 4 Barras Móvil 2");
  EXPECT_EQ(Movil.Diada->GetTipoEntidad(), 27);
  EXPECT_EQ(F.Manivela->GetNombreCompleto(), "Barra 2");

  TFicheroDatos Fichero(
      (std::filesystem::path(::testing::TempDir()) / "kinetra-grupos-no-existe.Mec").string());
  Fichero.SeleccionarSeccion("Dda. 4 Barras Fija 1");
  Fija.Diada->Cruzado = true;
  Fija.Diada->EscribirDatos(Fichero);
  Fichero.SeleccionarSeccion("Dda. 4 Barras Móvil 2");
  Movil.Diada->EscribirDatos(Fichero);
  const TFicheroIni& Ini = Fichero.FicheroIni();
  EXPECT_EQ(Ini.LeerClaves("Dda. 4 Barras Fija 1"),
            (std::vector<std::string>{"Mecanismo Cruzado", "Enlace(A)"}));
  EXPECT_EQ(Ini.LeerCadena("Dda. 4 Barras Fija 1", "Enlace(A)", ""), "Punto B");
  EXPECT_EQ(Ini.LeerCadena("Dda. 4 Barras Fija 1", "Mecanismo Cruzado", ""), "Si");
  EXPECT_EQ(Ini.LeerCadena("Dda. 4 Barras Móvil 2", "Enlace(A)", ""), "Punto A");
  EXPECT_EQ(Ini.LeerCadena("Dda. 4 Barras Móvil 2", "Enlace(B)", ""), "Punto B");
  // The key reads back.
  Fija.Diada->Cruzado = false;
  Fichero.SeleccionarSeccion("Dda. 4 Barras Fija 1");
  Fija.Diada->LeerDatos(Fichero);
  EXPECT_TRUE(Fija.Diada->Cruzado);
  EXPECT_TRUE(Fichero.LecturaCorrecta());

  // The row and the synthesis variable.
  TMecanismo& G = *F.Mecanismo;
  EXPECT_EQ(G.GetNumeroPropiedades(), 1);
  EXPECT_EQ(G.GetTipoPropiedad(1), 2);
  EXPECT_EQ(G.GetNombrePropiedad(1, 0), "Cruzado");
  EXPECT_EQ(G.GetValorPropiedad(1, 0), "No");
  G.SetValorPropiedad(1, 0, "Si");
  EXPECT_TRUE(G.Cruzado);
  EXPECT_EQ(G.GetValorPropiedad(1, 0), "Si");
  G.SetValorPropiedad(1, 0, "si");
  EXPECT_FALSE(G.Cruzado);
  EXPECT_EQ(G.GetNumeroVariables(), 1);
  EXPECT_EQ(G.GetTipoVariable(0), 0);
  EXPECT_EQ(G.GetTipoVariable(1), 1);
  EXPECT_EQ(G.GetNombreVariable(0), "Cruzado");
  EXPECT_EQ(G.GetNombreVariable(1), "");
  struct TCaso {
    Real Valor;
    bool Cruzado;
  };
  for (const TCaso& C : {TCaso{2.6L, true}, TCaso{0.4L, false}, TCaso{-1.0L, true},
                         TCaso{1.4L, true}, TCaso{1.6L, false}}) {
    G.SetValorVariable(0, C.Valor);
    EXPECT_EQ(G.Cruzado, C.Cruzado) << static_cast<double>(C.Valor);
    EXPECT_EQ(G.GetValorVariable(0), C.Cruzado ? 1 : 0);
  }
  G.SetValorVariable(1, 1);  // ignored
  EXPECT_FALSE(G.Cruzado);
}

TEST_F(CuatroBarras, FreeingADyadClearsItsBackReferences) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *F.B);
  TNodoArbol* AtrasA = Movil.Diada->NodoEnlaceA;
  TNodoArbol* AtrasB = Movil.Diada->NodoEnlaceB;
  ASSERT_EQ(AtrasA->GetPadre(), F.A->GetNodo());
  ASSERT_EQ(AtrasA->GetCodigo(), 45);
  ASSERT_EQ(AtrasB->GetPadre(), F.B->GetNodo());
  ASSERT_EQ(AtrasA->GetDatos(), Movil.Diada);
  // Freed on its own (not through its node): its destructor detaches both.
  {
    TDiada4BarrasMovil Suelta(nullptr, 7, nullptr);
    Suelta.NodoEnlaceA = AtrasA;
    Suelta.NodoEnlaceB = AtrasB;
    AtrasA->SetDatos(&Suelta);
    AtrasB->SetDatos(&Suelta);
  }
  EXPECT_EQ(AtrasA->GetDatos(), nullptr);
  EXPECT_EQ(AtrasB->GetDatos(), nullptr);
  // Deleting the mechanism first (as emptying the tree does) leaves the dyad
  // without attachments, and freeing it afterwards touches no freed node.
  M.Arbol.Eliminar(F.Mecanismo->GetNodo());
  EXPECT_EQ(Movil.Diada->NodoEnlaceA, nullptr);
  EXPECT_EQ(Movil.Diada->NodoEnlaceB, nullptr);
  M.Arbol.Vaciar();
}

TEST_F(CuatroBarras, LoopEquationsAsMathText) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);

  // Each term: the base "r" (or the closing "0"), its sign symbol, its
  // subscript, in that order; the pen's x where the base was anchored.
  struct TTermino {
    std::string Signo, Subindice;
    TColor Color;
    int X;
  };
  auto Terminos = [](const TLienzoGrabador& L) {
    std::vector<TTermino> T;
    const auto Textos = L.LlamadasDe(TOperacionLienzo::olEscribirTexto);
    for (std::size_t i = 0; i < Textos.size(); ++i) {
      if (Textos[i].Texto != "r" && Textos[i].Texto != "0") continue;
      TTermino t{"", "", Textos[i].Fuente.Color, Textos[i].Puntos[0].X};
      if (i + 1 < Textos.size()) t.Signo = Textos[i + 1].Texto;
      if (i + 2 < Textos.size() && Textos[i].Texto == "r") t.Subindice = Textos[i + 2].Texto;
      if (Textos[i].Texto == "0") t.Subindice = "0";
      T.push_back(t);
    }
    return T;
  };
  const TColor Azul = ColorPaletaSegunModo(colorBlue);
  const TColor Verde = ColorPaletaSegunModo(colorDarkGreen);
  const int Paso = 3 * DistanciaEtiqueta();
  const std::string Menos = "\xE2\x88\x92 ";  // the Symbol face's minus, as the canvas maps it

  TPuntoEntero Punto{100, 300};
  F.Mecanismo->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  auto T = Terminos(Lienzo);
  ASSERT_EQ(T.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> Cuatro = {
      {"+ ", "A,O2"}, {"+ ", "B,A"}, {Menos, "B,O4"}, {Menos, "O4,O2"}, {"= ", "0"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(T[i].Signo, Cuatro[i].first) << i;
    EXPECT_EQ(T[i].Subindice, Cuatro[i].second) << i;
    EXPECT_EQ(T[i].Color, Azul) << i;
  }
  // Anchored at their centres, bases of one width: the pen's steps.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(T[i + 1].X - T[i].X, Paso) << i;
  EXPECT_EQ(T[4].X - T[3].X, Paso + DistanciaEtiqueta() / 2);
  EXPECT_EQ(T[4].Signo, "= ");
  EXPECT_EQ(T[4].Color, Azul);
  EXPECT_EQ(Punto.X, 100 + 4 * Paso + DistanciaEtiqueta() / 2);

  Lienzo.Limpiar();
  Punto = TPuntoEntero{100, 300};
  D.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  T = Terminos(Lienzo);
  ASSERT_EQ(T.size(), 6u);
  const std::vector<std::tuple<std::string, std::string, TColor>> Diada = {
      {"+ ", "C,B", Azul},    {Menos, "C,O6", Azul},  {"+ ", "B,O4", Verde},
      {"+ ", "O4,O2", Verde}, {Menos, "O6,O2", Azul}, {"= ", "0", Azul}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(T[i].Signo, std::get<0>(Diada[i])) << i;
    EXPECT_EQ(T[i].Subindice, std::get<1>(Diada[i])) << i;
    EXPECT_EQ(T[i].Color, std::get<2>(Diada[i])) << i;
  }
  EXPECT_EQ(Punto.X, 100 + 5 * Paso + DistanciaEtiqueta() / 2);

  // A moving dyad between A and B: its two links, then both chains and the
  // closing in palette colour 3 (the crank's pivot is the reference point
  // and writes nothing).
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *F.B);
  Lienzo.Limpiar();
  Punto = TPuntoEntero{100, 300};
  Movil.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  T = Terminos(Lienzo);
  ASSERT_EQ(T.size(), 6u);
  const std::vector<std::tuple<std::string, std::string, TColor>> DiadaMovil = {
      {"+ ", "D,A", Azul},    {Menos, "D,B", Azul},    {"+ ", "A,O2", Verde},
      {Menos, "B,O4", Verde}, {Menos, "O4,O2", Verde}, {"= ", "0", Verde}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(T[i].Signo, std::get<0>(DiadaMovil[i])) << i;
    EXPECT_EQ(T[i].Subindice, std::get<1>(DiadaMovil[i])) << i;
    EXPECT_EQ(T[i].Color, std::get<2>(DiadaMovil[i])) << i;
  }

  // The vector loop: one arrow per term, from the tail point to the head point.
  Lienzo.Limpiar();
  F.Mecanismo->DibujarVectoresLazo(Lienzo, 0, colorBlue);
  const auto Textos = Lienzo.LlamadasDe(TOperacionLienzo::olEscribirTexto);
  std::vector<std::string> Sub;
  for (std::size_t i = 0; i + 1 < Textos.size(); ++i)
    if (Textos[i].Texto == "r") Sub.push_back(Textos[i + 1].Texto);
  EXPECT_EQ(Sub, (std::vector<std::string>{"A,O2", "B,A", "B,O4", "O4,O2"}));
}
