// The program's solve of one position as the synthesis macros reach it:
// through the cycle generator's hook, on the real four-bar with a coupler
// point of the synthesis fixture.
//
// Expected numbers, worked apart from the code for the default four-bar
// (pivots (0, 0) and (8, 0), links 3, 7, 5, open assembly) at a crank angle
// of 60 degrees with omega 10: A (1.5, 2.598076211353316), B by circle
// intersection (8.075217089730529, 4.999434206929067), coupler angle
// 20.06287555701482 degrees; the coupler point at 2 and 30 degrees from A is
// (2.7838931535189575, 4.1315749463861). The coupler's instant centre is
// where O2A meets O4B, (8.214049193243929, 14.227150538568628); its velocity,
// omega3 x (P - I) with omega3 = -2.234121253549034, is
// (-22.554739997305855, 12.131627018437209), which central differences of
// the position agree with to 1e-9.
#include <gtest/gtest.h>

#include "../model/EntidadesPrueba.h"
#include "SintesisModeloPrueba.h"

namespace {

const TVector PuntoA60 = Vector(2.7838931535189575L, 4.1315749463861L);

TEST(SolucionInstante, TheHookSolvesThePositionsOnlyWhenNotComplete) {
  TSintesisModelo S;
  TMontaje::Motor(0, Rad(60), 10, 0);
  EnganchesGenerador().CalcularInstante(0, false, false);
  EsperarVector(S.PuntoAcoplador(), PuntoA60);
  EsperarVector(S.C->GetVelocidad(0), Vector(0, 0), 0);
}

TEST(SolucionInstante, CompleteAddsVelocitiesAndInstantCentres) {
  TSintesisModelo S;
  TMontaje::Motor(0, Rad(60), 10, 0);
  EnganchesGenerador().CalcularInstante(0, true, false);
  EsperarVector(S.PuntoAcoplador(), PuntoA60);
  EsperarVector(S.C->GetVelocidad(0), Vector(-22.554739997305855L, 12.131627018437209L), 1e-9L);
  EsperarVector(S.F.Acoplador->GetCIR(0), Vector(8.214049193243929L, 14.227150538568628L), 1e-9L);
}

TEST(SolucionInstante, NothingMovesWithoutAMotor) {
  TSintesisModelo S;
  TMontaje::Motor(0, Rad(60), 10, 0);
  EnganchesGenerador().CalcularInstante(0, false, false);
  EntidadMotora().SetNodo(nullptr);
  EntidadMotora().SetPosicion(0, Rad(120));
  EnganchesGenerador().CalcularInstante(0, true, true);
  EsperarVector(S.PuntoAcoplador(), PuntoA60);
}

TEST(SolucionInstante, TheFixtureTakesItsHooksAway) {
  {
    TSintesisModelo S;
    EXPECT_TRUE(EnganchesGenerador().CalcularInstante);
    EXPECT_TRUE(EnganchesPizarra().PosicionActual);
  }
  EXPECT_FALSE(EnganchesGenerador().CalcularInstante);
  EXPECT_FALSE(EnganchesPizarra().PosicionActual);
}

}  // namespace
