// What the path and guidance objectives share: the offsets a point-wise
// measure compares, the best alignment over pairs of curves and the output
// parameters it gives.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "CurvasTurningPrueba.h"
#include "UnObjetivoCurvas.h"

TEST(ObjetivoCurvas, PointWiseOffsetsFollowTheTemporalMode) {
  struct TCaso {
    bool Optimiza, MultiPunto;
    int Desde, Hasta;
  };
  // n = 4 precision points, m = 2 the first smallest angle.
  for (const TCaso& C :
       {TCaso{false, true, 2, 2}, {false, false, 2, 2}, {true, false, 0, 0}, {true, true, 0, 3}}) {
    SCOPED_TRACE(std::to_string(C.Optimiza) + std::to_string(C.MultiPunto));
    int Desde = -1, Hasta = -1;
    AlineacionesPuntuales(C.Optimiza, C.MultiPunto, 4, 2, Desde, Hasta);
    EXPECT_EQ(Desde, C.Desde);
    EXPECT_EQ(Hasta, C.Hasta);
  }
}

TEST(ObjetivoCurvas, PointWiseBestOffsetOverTwoPairsLeavesItsComponents) {
  // Target point k + 1 is generated point k: offset 1 matches exactly; at
  // offset 0 every point is one unit off, 4 per pair.
  const TCurva2D A = CuadradoUnidad();
  const TCurva2D B = CurvaDe({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
  std::array<std::vector<Real>, 2> Ex{std::vector<Real>(4), std::vector<Real>(4)};
  std::array<std::vector<Real>, 2> Ey = Ex;
  const TParCurvas Pares[2] = {{&A, &B, &Ex[0], &Ey[0]}, {&A, &B, &Ex[1], &Ey[1]}};
  TMejorAlineacion Mejor;
  AlinearPuntual(errorPosicionAbsoluta, Pares, 0, 0, Mejor);
  CercaDe(Mejor.Valor, 8);
  EXPECT_EQ(Mejor.R, 0);
  TMejorAlineacion Todas;
  AlinearPuntual(errorPosicionAbsoluta, Pares, 0, 3, Todas);
  EXPECT_EQ(Todas.R, 1);
  CercaDe(Todas.Valor, 0);
  // Offset 3 was measured last, yet the components are those of offset 1.
  for (int P = 0; P < 2; ++P)
    for (int K = 0; K < 4; ++K) {
      CercaDe(Ex[P][K], 0);
      CercaDe(Ey[P][K], 0);
    }
}

TEST(ObjetivoCurvas, TurningSumsThePairsAndSkipsTablesOfAnotherSize) {
  const TCurva2D A = CurvaDe({{0, 0}, {4, 0}, {5, 2}, {1, 3}});
  const TCurva2D B = CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}});
  std::array<TTurningRearrancado, 2> Generadas, Objetivos;
  for (int P = 0; P < 2; ++P) {
    RearrancarTurning(A, Generadas[P]);
    RearrancarTurning(B, Objetivos[P]);
  }
  TMejorAlineacion Uno, Dos;
  AlinearTurning(std::span(Generadas).first(1), std::span(Objetivos).first(1), Uno);
  AlinearTurning(Generadas, Objetivos, Dos);
  ASSERT_GE(Uno.Valor, 0);
  CercaDe(Dos.Valor, 2 * Uno.Valor);
  EXPECT_EQ(Dos.I, Uno.I);
  EXPECT_EQ(Dos.R, Uno.R);
  // A second target of three points is not compared with the first's four.
  RearrancarTurning(CurvaDe({{0, 0}, {1, 0}, {0, 1}}), Objetivos[1]);
  TMejorAlineacion Ninguna;
  AlinearTurning(Generadas, Objetivos, Ninguna);
  EXPECT_LT(Ninguna.Valor, 0);
}

TEST(ObjetivoCurvas, OutputsAreWrittenOnlyAsFarAsTheObjectiveHolds) {
  TMejorAlineacion Mejor;
  Mejor.I = 3;
  Mejor.R = 1;
  Mejor.Angulo = -PiPrueba / 2;  // a quarter turn back: 270 degrees
  std::vector<Real> Cuatro(4, -1);
  EscribirSalidasCurva(errorTurning, Mejor, 0.5, Cuatro);
  CercaDe(Cuatro[0], 4);
  CercaDe(Cuatro[1], 2);
  CercaDe(Cuatro[2], 270);
  CercaDe(Cuatro[3], 0.5);
  std::vector<Real> Uno(1, -1);
  EscribirSalidasCurva(errorTurning, Mejor, 0.5, Uno);
  CercaDe(Uno[0], 4);
  // The optimal relative position: offset and rotation.
  Mejor.Angulo = 3 * PiPrueba;
  std::vector<Real> Dos(2, -1);
  EscribirSalidasCurva(errorPosicionRelativaOptima, Mejor, 0.5, Dos);
  CercaDe(Dos[0], 2);
  EXPECT_NEAR(static_cast<double>(Dos[1]), 180, 1e-9);
  std::vector<Real> Ninguno;
  EscribirSalidasCurva(errorTurning, Mejor, 0.5, Ninguno);
  EXPECT_TRUE(Ninguno.empty());
}

TEST(ObjetivoCurvas, SizeLimitsAndPerimeterRatio) {
  // B's bounds are 4 x 3: Tamano 2 x 5 = 10; its centroid (2, 1.25) gives
  // [1.25 - 10, 2 + 10] under the absolute position only.
  const TCurva2D B = CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}});
  CercaDe(TamanoCurva(B), 10);
  const TRangoVariable R = RangoPosicionCurva(errorPosicionAbsoluta, B, 10);
  CercaDe(R.Min, -8.75);
  CercaDe(R.Max, 12);
  for (TTipoErrorCurva2D T : {errorPosicionAbsolutaRelativaCentroide, errorPosicionRelativaLocal,
                              errorPosicionRelativaOptima, errorTurning}) {
    const TRangoVariable Cero = RangoPosicionCurva(T, B, 10);
    EXPECT_EQ(Cero.Min, 0);
    EXPECT_EQ(Cero.Max, 0);
  }
  const int Salidas[] = {1, 1, 1, 2, 4};
  for (int T = 0; T < NumeroTiposErrorCurva2D; ++T)
    EXPECT_EQ(NumeroSalidasCurva(static_cast<TTipoErrorCurva2D>(T)), Salidas[T]) << T;
  // The unit square (perimeter 4) over B (perimeter 4 + 3 + sqrt(17) + 2).
  CercaDe(CocientePerimetros(CuadradoUnidad(), B), 4 / (9 + std::sqrt(17.0L)));
  const TCurva2D Punto = CurvaDe({{1, 1}, {1, 1}});
  CercaDe(CocientePerimetros(B, Punto), 0);
}
