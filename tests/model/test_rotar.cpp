// Turning the fixed geometry of a mechanism about the world origin: supports,
// fixed points and sliding supports move on circles about (0, 0); support
// lines and fixed sliders on a support add the angle; everything else, and
// every entity reached through a reference node a second time, is left alone.
// Expected values: x' = x cos a - y sin a, y' = x sin a + y cos a, with
// cos 5° = 0.9961946980917455, sin 5° = 0.08715574274765817 and
// 5° = pi / 36 = 0.08726646259971647 rad (worked out with python3's math).
#include <gtest/gtest.h>

#include "DiadasInversion4Prueba.h"
#include "MecanismosDeslizaderaPrueba.h"
#include "MecanismosPrueba.h"
#include "UnRotacionMecanismo.h"
#include "UnTDeslizaderaFija.h"

namespace {

constexpr double CincoGrados = 0.08726646259971647;

void ExpectVector(TVector V, double X, double Y, double Tolerancia = 1e-15) {
  EXPECT_NEAR(static_cast<double>(V.X), X, Tolerancia);
  EXPECT_NEAR(static_cast<double>(V.Y), Y, Tolerancia);
}

}  // namespace

TEST(Rotar, SupportsAndFixedPointsTurnAboutTheOrigin) {
  struct TCaso {
    double Grados;
    TVector Inicio;
    double X, Y;
  };
  const TCaso Casos[] = {
      {5, {1, 0}, 0.9961946980917455, 0.08715574274765817},
      {5, {8, 0}, 8 * 0.9961946980917455, 8 * 0.08715574274765817},
      // (3 cos 5° + 2 sin 5°, 3 sin 5° - 2 cos 5°).
      {5, {3, -2}, 3.162895579770553, -1.7309221679405167},
      // cos(-30°) = √3 / 2, sin(-30°) = -1/2: (4√3, -4) and (3√3/2 - 1, -3/2 - √3).
      {-30, {8, 0}, 6.928203230275509, -4},
      {-30, {3, -2}, 1.598076211353316, -3.232050807568877},
      {0, {3, -2}, 3, -2},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(testing::Message() << C.Grados << " degrees from (" << static_cast<double>(C.Inicio.X)
                                    << ", " << static_cast<double>(C.Inicio.Y) << ")");
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TDiadaMontada D = M.CrearDiadaFija(*F.B);
    F.O4->SetPosicion(0, C.Inicio);     // pin support (12)
    D.Pivote->SetPosicion(0, C.Inicio);  // the dyad's pivot
    const TVector A = F.A->GetPosicion(0);
    Rotar(M.Arbol, C.Grados);
    ExpectVector(F.O4->GetPosicion(0), C.X, C.Y);
    ExpectVector(D.Pivote->GetPosicion(0), C.X, C.Y);
    // The origin stays; a moving point waits for the next solve.
    ExpectVector(F.O2->GetPosicion(0), 0, 0);
    ExpectVector(F.A->GetPosicion(0), static_cast<double>(A.X), static_cast<double>(A.Y), 0);
  }
}

TEST(Rotar, AnticlockwiseThenClockwiseRestoresTheFixedGeometry) {
  TMontaje M;
  TBielaManivelaMontado B = M.CrearBielaManivela();
  B.O2->SetPosicion(0, Vector(1, 0));
  B.P->SetPosicion(0, Vector(-2.5, 7.25));
  B.Recta->SetAngulo(0, 1.2);
  Rotar(M.Arbol, 5);
  ExpectVector(B.O2->GetPosicion(0), 0.9961946980917455, 0.08715574274765817);
  Rotar(M.Arbol, -5);
  ExpectVector(B.O2->GetPosicion(0), 1, 0, 1e-12);
  ExpectVector(B.P->GetPosicion(0), -2.5, 7.25, 1e-12);
  EXPECT_NEAR(static_cast<double>(B.Recta->GetAngulo(0)), 1.2, 1e-12);
}

TEST(Rotar, SupportLinesAndSlidersOnSupportsTurnTheirAngle) {
  {
    SCOPED_TRACE("slider-crank: the guide line (7) and its fixed point (11)");
    TMontaje M;
    TBielaManivelaMontado B = M.CrearBielaManivela();
    B.P->SetPosicion(0, Vector(1.5, 0));
    const Real Antes = B.Recta->GetAngulo(0);
    Rotar(M.Arbol, 5);
    EXPECT_NEAR(static_cast<double>(B.Recta->GetAngulo(0) - Antes), CincoGrados, 1e-15);
    // 1.5 (cos 5°, sin 5°).
    ExpectVector(B.P->GetPosicion(0), 1.4942920471376184, 0.13073361412148726);
  }
  {
    SCOPED_TRACE("fourth inversion: the sliding support (10) and the fixed slider on it (9)");
    TMontaje M;
    TGuiaMontado G = CrearMecanismoGuia(M, codigoMecInversion4);
    ASSERT_EQ(G.O4->GetNodo()->GetCodigo(), codigoApoyoDeslizante);
    ASSERT_EQ(G.Corredera->GetNodo()->GetCodigo(), codigoDeslizaderaFija);
    G.O4->SetPosicion(0, Vector(8, 0));
    const Real Antes = G.Corredera->GetAngulo(0);
    Rotar(M.Arbol, -5);
    EXPECT_NEAR(static_cast<double>(G.Corredera->GetAngulo(0) - Antes), -CincoGrados, 1e-15);
    ExpectVector(G.O4->GetPosicion(0), 7.969557584733964, -0.6972459419812653);
  }
}

// A moving fourth-inversion dyad whose fixed slider hangs on the four-bar's
// pin support O4 through a point reference: O4 turns once (not by 10°), and
// the slider's angle, measured from the rocker pinned there, stays.
TEST(Rotar, ReferenceNodesAreSkippedAndRelativeAnglesKept) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TDiadaInversion4Montada D = CrearDiadaInversion4(M, codigoDiadaInversion4Movil, *F.A, F.O4);
  ASSERT_EQ(D.Corredera->GetNodo()->GetPadre()->GetCodigo(), codigoReferenciaPunto);
  F.O4->SetPosicion(0, Vector(1, 0));
  const Real Antes = D.Corredera->GetAngulo(0);
  Rotar(M.Arbol, 5);
  ExpectVector(F.O4->GetPosicion(0), 0.9961946980917455, 0.08715574274765817);
  EXPECT_EQ(D.Corredera->GetAngulo(0), Antes);
}
