// The guidance macro on the real model: the default four-bar (pivots (0, 0)
// and (8, 0), crank 3, coupler 7, rocker 5) solved through the program's
// solve, its coupler the guided link.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MacroPrueba.h"
#include "SintesisModeloPrueba.h"
#include "UnTMacroSintesisGuiadoCIR.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;

// Input angles (radians), ascending, so that the fixed angles start at the
// target's first point.
constexpr Real Angulos[4] = {0.3, 1.9, 3.4, 5.0};

class GuiadoModelo : public PruebaProblema {
 protected:
  // The coupler's origin A and end B at each input angle, as the targets.
  void Objetivos() {
    for (TCurva2D* C : {&Base, &Extremo}) {
      C->ConCierre = TCurva2D::SinCierre;
      C->SetPuntos(4, true);
    }
    for (int K = 0; K < 4; ++K) {
      S.Resolver(Angulos[K]);
      Base.SetPunto(K, S.F.A->GetPosicion(0));
      Extremo.SetPunto(K, S.F.B->GetPosicion(0));
      Base.Parametros[K] = Extremo.Parametros[K] = static_cast<double>(Angulos[K]);
    }
    M.SetCurvaObjetivo(0, Base);
    M.SetCurvaObjetivo(1, Extremo);
    M.SetEslabon(S.F.Acoplador);
    M.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
    M.Preparar();
  }
  void Evaluar() {
    if (GestorBloques().GetNumeroBloques() == 0) M.Registrar();
    M.EvaluarBloque(1);
    M.GetObjetivo(1)->Evaluar();
  }

  TSintesisModelo S;
  TCurva2D Base, Extremo;
  TMacroSintesisGuiadoCIR M;
};
}  // namespace

TEST_F(GuiadoModelo, CouplerOnItsOwnCurvesScoresZeroForEveryType) {
  Objetivos();
  // The targets close the loop: |A| = 3, |B - A| = 7, |B - O4| = 5.
  for (int K = 0; K < 4; ++K) {
    const TVector A = Base.GetPunto(K);
    const TVector B = Extremo.GetPunto(K);
    EXPECT_NEAR(ModuloVector(A), 3, 1e-9);
    EXPECT_NEAR(DistanciaPuntos(A, B), 7, 1e-9);
    EXPECT_NEAR(DistanciaPuntos(B, Vector(8, 0)), 5, 1e-9);
  }
  ASSERT_TRUE(M.EstaCompleta());
  for (int Tipo = 0; Tipo < NumeroTiposErrorCurva2D; ++Tipo) {
    SCOPED_TRACE(Tipo);
    M.SetTipoError(static_cast<TTipoErrorCurva2D>(Tipo));
    Evaluar();
    EXPECT_NEAR(M.GetObjetivo(1)->Valor, 0, 1e-12);
    EXPECT_EQ(M.GetEnsamblados(), std::vector<bool>(4, true));
    // The end point of the coupler is the point at its length along it.
    for (int K = 0; K < 4; ++K) {
      EXPECT_NEAR(M.GetCurvaGenerada(1).X[K], Extremo.X[K], 1e-12);
      EXPECT_NEAR(M.GetCurvaGenerada(1).Y[K], Extremo.Y[K], 1e-12);
    }
    if (Tipo != errorTurning) {
      EXPECT_EQ(M.GetObjetivo(1)->Parametros[0], 1);
    }
  }
}

// With a rocker of 3 the four-bar does not close at 3.4 rad: A is then
// about 10.93 from O4, more than 7 + 3; the other three angles close.
TEST_F(GuiadoModelo, AnUnassembledPositionPaysThePenalty) {
  Objetivos();
  M.SetTipoError(errorPosicionAbsoluta);
  S.Geometria(Vector(0, 0), Vector(8, 0), 3, 7, 3, 2, 0);
  Evaluar();
  EXPECT_EQ(M.GetEnsamblados(), (std::vector<bool>{true, true, false, true}));
  // 100 x the perimeter of A's four points on the crank circle: chords
  // 6 sin(d / 2) of the angle steps 1.6, 1.5, 1.6 and 2 pi - 4.7.
  EXPECT_NEAR(M.GetObjetivo(1)->Valor, 1696.6945767679344, 1e-9);
  TRestriccionReal& Rotura = *M.GetRestriccion(2);
  Rotura.Evaluar();
  EXPECT_EQ(Rotura.NumeroIncumplimientos, 1);
}
