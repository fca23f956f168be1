// The comparison slots: the slot transformation in both modes, the point
// counts a slot takes, the winding test and the turning manager's indices
// and normalising length.
#include <gtest/gtest.h>

#include <vector>

#include "ComparacionPrueba.h"

namespace {

class GestorCurvasPrueba : public ComparacionPrueba {};

void EsperarPuntos(const TCurva2D& C, const std::vector<TVector>& Puntos) {
  ASSERT_EQ(C.NumeroPuntos, int(Puntos.size()));
  for (std::size_t i = 0; i < Puntos.size(); ++i) {
    EXPECT_NEAR(C.X[i], double(Puntos[i].X), 1e-12) << "point " << i;
    EXPECT_NEAR(C.Y[i], double(Puntos[i].Y), 1e-12) << "point " << i;
  }
}

TEST_F(GestorCurvasPrueba, PathModeRotatesAboutTheCentroidThenScalesAndMoves) {
  // Centroid (1, 1); a quarter turn about it maps the square onto itself one
  // vertex on, then x2 and +(10, 0).
  ASSERT_TRUE(GestorCurvas().SetCurva(0, CurvaDe({{0, 0}, {2, 0}, {2, 2}, {0, 2}})));
  GestorGlobal().SetAngulo(0, 90);
  GestorCurvas().SetEscala(0, 2);
  GestorCurvas().SetOrigen(0, Vector(10, 0));
  GestorCurvas().ActualizarCurvaTransformada(0);
  const TCurva2D& t = GestorCurvas().GetCurvaTransformada(0);
  EsperarPuntos(t, {Vector(14, 0), Vector(14, 4), Vector(10, 4), Vector(10, 0)});
  EXPECT_TRUE(t.Cerrada);
  EXPECT_NEAR(double(t.Perimetro), 16, 1e-12);
  EXPECT_NEAR(double(t.Centroide.X), 12, 1e-12);
  EXPECT_NEAR(double(t.Centroide.Y), 2, 1e-12);
  EXPECT_NEAR(double(t.Minimo.X), 10, 1e-12);
  EXPECT_NEAR(double(t.Maximo.Y), 4, 1e-12);
}

TEST_F(GestorCurvasPrueba, FunctionModeScalesAndMovesWithoutRotating) {
  ASSERT_TRUE(GestorCurvas().SetCurva(1, CurvaDe({{3, 4}, {5, 4}}, false)));
  GestorGlobal().SetModo(ModoFuncion);
  GestorGlobal().SetAngulo(1, 90);  // ignored for functions
  GestorCurvas().SetEscala(1, 2);
  GestorCurvas().SetOrigen(1, Vector(1, 1));
  GestorCurvas().ActualizarCurvaTransformada(1);
  EsperarPuntos(GestorCurvas().GetCurvaTransformada(1), {Vector(7, 9), Vector(11, 9)});
  EXPECT_FALSE(GestorCurvas().GetCurvaTransformada(1).Cerrada);
}

TEST_F(GestorCurvasPrueba, TransformedCopyKeepsTheClosingCopy) {
  TCurva2D c;
  c.ConCierre = TCurva2D::ConCopiaCierre;
  c.SetPuntos(2, true);
  c.SetPunto(0, Vector(1, 0));
  c.SetPunto(1, Vector(2, 0));
  c.SetPunto(2, Vector(1, 0));
  c.Parametros = {0, 10, 20};
  c.Actualizar();
  ASSERT_TRUE(GestorCurvas().SetCurva(0, c));
  GestorGlobal().SetModo(ModoFuncion);
  GestorCurvas().SetEscala(0, 3);
  GestorCurvas().ActualizarCurvaTransformada(0);
  const TCurva2D& t = GestorCurvas().GetCurvaTransformada(0);
  ASSERT_EQ(t.X.size(), 3u);
  EXPECT_EQ(t.ConCierre, TCurva2D::ConCopiaCierre);
  EXPECT_NEAR(t.X[2], 3, 1e-12);
  EXPECT_EQ(t.Parametros[1], 10);
}

TEST_F(GestorCurvasPrueba, SlotTakesOnlyTwoToAThousandPointsAndCopies) {
  struct Caso {
    int N;
    bool Toma;
  };
  for (const Caso c : {Caso{0, false}, Caso{1, false}, Caso{2, true}, Caso{1000, true}, Caso{1001, false}}) {
    ReiniciarGestoresComparacion();
    TCurva2D curva;
    curva.SetPuntos(c.N, false);
    EXPECT_EQ(GestorCurvas().SetCurva(0, curva), c.Toma) << c.N << " points";
    EXPECT_EQ(GestorCurvas().GetNumeroPuntos(0), c.Toma ? c.N : 0) << c.N << " points";
  }
  TCurva2D propia = CuadradoUnidad();
  ASSERT_TRUE(GestorCurvas().SetCurva(0, propia));
  GestorCurvas().GetCurva(0).X[1] = 7;
  EXPECT_EQ(propia.X[1], 1.0);
}

struct CasoContiene {
  TVector Punto;
  bool Dentro;
};

TEST_F(GestorCurvasPrueba, WindingTestInEitherVertexOrder) {
  // The left edge counts as inside and the right edge as outside, as the
  // half-open rule of the crossing test gives.
  const CasoContiene casos[] = {{Vector(0.5, 0.5), true}, {Vector(0, 0.5), true}, {Vector(1, 0.5), false},
                                {Vector(2, 0.5), false},  {Vector(0.5, 1.5), false}, {Vector(0.5, -0.5), false}};
  const TCurva2D antihorario = CuadradoUnidad();
  const TCurva2D horario = CurvaDe({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  for (const CasoContiene& c : casos) {
    EXPECT_EQ(TGestorCurvas::ContienePunto(antihorario, c.Punto), c.Dentro)
        << "ccw (" << double(c.Punto.X) << ", " << double(c.Punto.Y) << ")";
    EXPECT_EQ(TGestorCurvas::ContienePunto(horario, c.Punto), c.Dentro)
        << "cw (" << double(c.Punto.X) << ", " << double(c.Punto.Y) << ")";
  }
  // An open curve is tested over its closing edge too.
  EXPECT_TRUE(TGestorCurvas::ContienePunto(CuadradoUnidad(false), Vector(0.5, 0.5)));
}

TEST_F(GestorCurvasPrueba, VertexIndexWrapsClosedAndClampsOpen) {
  ASSERT_TRUE(GestorCurvas().SetCurva(0, CuadradoUnidad(true)));
  ASSERT_TRUE(GestorCurvas().SetCurva(1, CuadradoUnidad(false)));
  struct Caso {
    int K, Cerrada, Abierta;
  };
  for (const Caso c : {Caso{-1, 3, 0}, Caso{0, 0, 0}, Caso{3, 3, 3}, Caso{4, 0, 3}, Caso{-5, 3, 0}, Caso{9, 1, 3}}) {
    EXPECT_EQ(GestorTurning().IndiceVertice(0, c.K), c.Cerrada) << c.K;
    EXPECT_EQ(GestorTurning().IndiceVertice(1, c.K), c.Abierta) << c.K;
  }
  ReiniciarGestoresComparacion();
  EXPECT_EQ(GestorTurning().IndiceVertice(0, 5), 0);
}

TEST_F(GestorCurvasPrueba, NormalisingLengthMixesOwnAndTransformedPerimeters) {
  // A closed square of perimeter 4 and one of side 2 (perimeter 8).
  const TCurva2D grande = CurvaDe({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  Comparar(CuadradoUnidad(), grande);
  GestorCurvas().SetEscala(0, 10);
  GestorCurvas().ActualizarCurvaTransformada(0);
  // Both closed: each slot's own untransformed perimeter.
  EXPECT_NEAR(double(GestorTurning().GetLongitudNormalizacion(0)), 4, 1e-12);
  EXPECT_NEAR(double(GestorTurning().GetLongitudNormalizacion(1)), 8, 1e-12);
  // One open: the larger transformed perimeter, 10 x 3 for the open square.
  GestorCurvas().GetCurva(0).SetCerrada(false);
  comparacion.ActualizarCurva(0);
  EXPECT_NEAR(double(GestorTurning().GetLongitudNormalizacion(0)), 30, 1e-12);
  EXPECT_NEAR(double(GestorTurning().GetLongitudNormalizacion(1)), 30, 1e-12);
}

}  // namespace
