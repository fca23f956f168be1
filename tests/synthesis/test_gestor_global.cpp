// The comparison state: tables over every alignment, the best pairings, the
// current errors, the mappings of B onto A and the text exports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "ComparacionPrueba.h"

namespace {

constexpr double Raiz2 = 1.41421356237309504880;

class GestorGlobalPrueba : public ComparacionPrueba {};

TEST_F(GestorGlobalPrueba, IdenticalSquaresTables) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  const TGestorGlobal& g = GestorGlobal();
  // Row 0: B started j vertices on; each pair is j edges of the unit square
  // apart: 0, 1, the diagonal, 1.
  const double fila0[] = {0, 4, 4 * Raiz2, 4};
  for (int m : {int(matrizAbsoluto), int(matrizCentroide)})
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(g.GetValorMatriz(m, 0, j)), fila0[j], 1e-12) << m << " " << j;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(double(g.GetValorMatriz(matrizAbsoluto, i, j)), fila0[(j - i + 4) % 4], 1e-12);
      // Every start of a square is the square turned: no shape error.
      for (int m : {int(matrizLocal), int(matrizOptimo), int(matrizTurning)})
        EXPECT_NEAR(double(g.GetValorMatriz(m, i, j)), 0, 1e-12) << m << " " << i << " " << j;
      // B one vertex on is A turned by 90 degrees: m = (j - i) pi/2.
      EXPECT_NEAR(double(g.GetValorMatriz(matrizDiferenciaMedia, i, j)), (j - i) * PiPrueba / 2, 1e-12);
    }
  EXPECT_EQ(g.GetMejor(0), 0);
  EXPECT_EQ(g.GetMejor(1), 0);
  EXPECT_EQ(g.GetMejor(3), 0);
  EXPECT_EQ(g.GetMejorTurning(), (TParVertices{0, 0}));
  const std::vector<std::string> l = Lineas(g.TextoTablaErrores(vistaAbsoluto));
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(l[0], "0 0 0");
  EXPECT_EQ(l[2], "0 2 5.65685424949238");
  EXPECT_EQ(l[15], "3 3 0");
}

TEST_F(GestorGlobalPrueba, TiesInRowZeroKeepTheSmallerShift) {
  // B is A's vertices in reverse order: shifts 1 and 3 both pair two
  // vertices with themselves and two across a diagonal (2 sqrt 2), shifts 0
  // and 2 pair every vertex with a neighbour (4).
  Comparar(CuadradoUnidad(), CurvaDe({{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
  const TGestorGlobal& g = GestorGlobal();
  const double fila0[] = {4, 2 * Raiz2, 4, 2 * Raiz2};
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(g.GetValorMatriz(matrizAbsoluto, 0, j)), fila0[j], 1e-12);
  EXPECT_EQ(g.GetMejor(0), 1);
  EXPECT_EQ(g.GetMejor(1), 1);
}

TEST_F(GestorGlobalPrueba, OpenCurvesHaveOneAlignmentAndNoTurning) {
  Comparar(CuadradoUnidad(false), CurvaDe({{0, 0}, {2, 0}, {2, 2}}, false));
  const TGestorGlobal& g = GestorGlobal();
  EXPECT_EQ(g.GetNumeroAlineaciones(0), 1);
  EXPECT_EQ(g.GetMatriz(matrizAbsoluto).size(), 1u);
  EXPECT_EQ(g.GetMatriz(matrizTurning).size(), 12u);
  for (int m : {int(matrizTurning), int(matrizDiferenciaMedia), int(matrizIntegralTurning)})
    for (Real v : g.GetMatriz(m)) EXPECT_EQ(double(v), 0);
  EXPECT_EQ(double(g.GetError(vistaTurning)), 0);
  EXPECT_EQ(double(g.GetRotacion(vistaTurning)), 0);
  EXPECT_FALSE(g.HayIntervalos());
  EXPECT_EQ(g.TextoErroresActuales(vistaTurning), "");
  // The pairs (0,0) (1,0) (2,2) against (0,0) (2,0) (1,1): 0 + 1 + sqrt 2.
  EXPECT_NEAR(double(g.GetValorMatriz(matrizAbsoluto, 0, 0)), 1 + Raiz2, 1e-12);
  // View 4 still lists lenA x lenB cells, all 0, and the closing line.
  const std::vector<std::string> l = Lineas(g.TextoTablaErrores(vistaTurning));
  ASSERT_EQ(l.size(), 13u);
  for (const std::string& linea : l) {
    const std::vector<double> v = Valores(linea);
    ASSERT_EQ(v.size(), 9u) << linea;
    for (int k = 5; k < 9; ++k) EXPECT_EQ(v[k], 0) << linea;
  }
}

TEST_F(GestorGlobalPrueba, CurrentErrorsUseTheTransformedCurves) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  comparacion.SetOrigen(1, Vector(1, 0));
  const TGestorGlobal& g = GestorGlobal();
  // B moved one unit right: each absolute error is (1, 0); relative to the
  // centroids, and in shape, nothing.
  EXPECT_NEAR(double(g.GetError(vistaAbsoluto)), 4, 1e-12);
  for (int v : {int(vistaRelCentroide), int(vistaRelRotacionLocal), int(vistaRelRotacionOptima)})
    EXPECT_NEAR(double(g.GetError(v)), 0, 1e-12) << v;
  EXPECT_NEAR(double(g.GetRotacion(vistaRelRotacionOptima)), 0, 1e-12);
  EXPECT_EQ(Lineas(g.TextoErroresActuales(vistaAbsoluto)), (std::vector<std::string>{"1 0", "1 0", "1 0", "1 0"}));
  // The tables stay on the untransformed curves.
  EXPECT_EQ(double(g.GetValorMatriz(matrizAbsoluto, 0, 0)), 0);
  // The same turning function on both sides: D = m = 0, and no interval
  // contributes.
  EXPECT_NEAR(double(g.GetError(vistaTurning)), 0, 1e-12);
  ASSERT_TRUE(g.HayIntervalos());
  for (const std::string& linea : Lineas(g.TextoErroresActuales(vistaTurning))) {
    const std::vector<double> v = Valores(linea);
    ASSERT_EQ(v.size(), 5u) << linea;
    EXPECT_NEAR(v[4], 0, 1e-12) << linea;
  }
}

TEST_F(GestorGlobalPrueba, TurningTableOfATriangleAgainstASquare) {
  // Right triangle (perimeter 2 + sqrt 2) against the unit square; d and m
  // from the step functions integrated piecewise (python, 30 digits).
  Comparar(CurvaDe({{0, 0}, {1, 0}, {0, 1}}), CuadradoUnidad());
  struct Fila {
    double I, J, SA, SB, F, D, M;
  };
  const Fila filas[] = {
      {1, 1, 0.0, 0.0, 0.0, 0.68350369455903070713, 0.0},
      {1, 2, 0.0, 0.25, 0.75, 0.68350369455903070713, 1.5707963267948966192},
      {1, 3, 0.0, 0.5, 0.5, 0.68350369455903070713, 3.1415926535897932385},
      {1, 4, 0.0, 0.75, 0.25, 0.68350369455903070713, 4.7123889803846898577},
      {2, 1, 0.2928932188134524756, 0.0, 0.2928932188134524756, 0.70737441922498347825, -1.8403023690212202299},
      {2, 2, 0.2928932188134524756, 0.25, 0.042893218813452475599, 0.70737441922498347825, -0.26950604222632361068},
      {2, 3, 0.2928932188134524756, 0.5, 0.7928932188134524756, 0.70737441922498347825, 1.3012902845685730086},
      {2, 4, 0.2928932188134524756, 0.75, 0.5428932188134524756, 0.70737441922498347825, 2.8720866113634696278},
      {3, 1, 0.7071067811865475244, 0.0, 0.7071067811865475244, 0.70737441922498347825, -4.442882938158366247},
      {3, 2, 0.7071067811865475244, 0.25, 0.4571067811865475244, 0.70737441922498347825, -2.8720866113634696278},
      {3, 3, 0.7071067811865475244, 0.5, 0.2071067811865475244, 0.70737441922498347825, -1.3012902845685730086},
      {3, 4, 0.7071067811865475244, 0.75, 0.9571067811865475244, 0.70737441922498347825, 0.26950604222632361068},
  };
  const std::vector<std::string> l = Lineas(GestorGlobal().TextoTablaErrores(vistaTurning));
  ASSERT_EQ(l.size(), 13u);
  const auto esperar = [](const std::string& linea, const Fila& f, double Fraccion) {
    const std::vector<double> v = Valores(linea);
    ASSERT_EQ(v.size(), 9u) << linea;
    const double esperado[] = {f.I, f.J, f.SA, f.SB, Fraccion, f.D * f.D, f.D, f.M, f.D * 4};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(v[k], esperado[k], 1e-12) << linea << " field " << k;
  };
  for (int k = 0; k < 12; ++k) esperar(l[k], filas[k], filas[k].F);
  // The closing line: "1 1 0 0 1" and the values of alignment (0, 0).
  esperar(l[12], filas[0], 1);
  EXPECT_EQ(l[12].substr(0, 10), "1 1 0 0 1 ");
  // Row 0 holds the smallest distance (the others only tie within rounding).
  EXPECT_EQ(GestorGlobal().GetMejorTurning().A, 0);
}

TEST_F(GestorGlobalPrueba, OptimalViewTableCarriesTheRotation) {
  // B is A started one vertex on: B turned by -90 degrees lies on A.
  Comparar(CuadradoUnidad(), CurvaDe({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
  const std::vector<std::string> l = Lineas(GestorGlobal().TextoTablaErrores(vistaRelRotacionOptima));
  ASSERT_EQ(l.size(), 16u);
  const std::vector<double> v = Valores(l[0]);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(std::remainder(v[2], 2 * PiPrueba), -PiPrueba / 2, 1e-12);
  EXPECT_NEAR(v[3], 0, 1e-12);
}

struct CasoMapeo {
  const char* Nombre;
  bool Cerradas;
  int I, J;
};

// B is A at twice the size and one vertex on (turned by 90 degrees), at
// scale 0.5; A's transformation only moves it. Each mapping must lay B's
// vertex k onto A's transformed vertex k.
class MapeosPrueba : public ComparacionPrueba, public ::testing::WithParamInterface<CasoMapeo> {};

TEST_P(MapeosPrueba, MapBOntoTransformedA) {
  const CasoMapeo& c = GetParam();
  Comparar(CuadradoUnidad(c.Cerradas), CurvaDe({{2, 0}, {2, 2}, {0, 2}, {0, 0}}, c.Cerradas));
  comparacion.SetOrigen(0, Vector(5, 3));
  comparacion.SetEscala(1, 0.5);
  const TGestorGlobal& g = GestorGlobal();
  TTransformacionAfin t;
  const std::string nombre = c.Nombre;
  if (nombre == "centroid") {
    // B's own angle of 90 degrees undoes the vertex shift.
    GestorGlobal().SetAngulo(1, -90);
    t = g.TransformacionCentroide();
  } else if (nombre == "optimal") {
    t = g.TransformacionOptima(0, 0);
  } else {
    t = g.TransformacionLocal(c.I, c.J);
  }
  const TCurva2D& a = GestorCurvas().GetCurvaTransformada(0);
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  for (int k = 0; k < 4; ++k) {
    const TVector p = t.Transformar(b.GetPunto(k));
    EXPECT_NEAR(double(p.X), a.X[k], 1e-12) << k;
    EXPECT_NEAR(double(p.Y), a.Y[k], 1e-12) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, MapeosPrueba,
                         ::testing::Values(CasoMapeo{"centroid", true, 0, 0}, CasoMapeo{"optimal", true, 0, 0},
                                           CasoMapeo{"local_closed_first", true, 1, 1},
                                           CasoMapeo{"local_closed_wrapping", true, 0, 0},
                                           CasoMapeo{"local_closed_third", true, 3, 3},
                                           CasoMapeo{"local_open_first", false, 1, 1},
                                           CasoMapeo{"local_open_second", false, 2, 2}),
                         [](const ::testing::TestParamInfo<CasoMapeo>& i) { return std::string(i.param.Nombre); });

class ExportacionesPrueba : public ComparacionPrueba {
protected:
  std::string Leer(const std::string& Nombre) { return LeerBytes(carpeta.Ruta(Nombre)); }
  TCarpetaTemporal carpeta;
};

TEST_F(ExportacionesPrueba, CurveFromItsStartVertexWithTheClosingLine) {
  const std::string f = carpeta.Ruta("curva.txt");
  ASSERT_TRUE(TGestorGlobal::GuardarCurva(f, CurvaDe({{0, 0}, {1, 0}, {0, 1}}), 1));
  EXPECT_EQ(Leer("curva.txt"), "1 0\r\n0 1\r\n0 0\r\n1 0\r\n");
  ASSERT_TRUE(TGestorGlobal::GuardarCurva(f, CurvaDe({{0, 0}, {1, 0}, {0, 1}}, false), 1));
  EXPECT_EQ(Leer("curva.txt"), "1 0\r\n0 1\r\n0 0\r\n");
}

TEST_F(ExportacionesPrueba, FailedSaveLeavesTheOldFile) {
  const std::string f = carpeta.Ruta("no/such/folder.txt");
  EXPECT_FALSE(TGestorGlobal::GuardarCurva(f, CuadradoUnidad(), 0));
  EXPECT_EQ(carpeta.Entradas(), std::vector<std::string>{});
}

TEST_F(ExportacionesPrueba, TurningOfTheSlotInDegreesWithTheClosingTurn) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  ASSERT_TRUE(GestorGlobal().GuardarTurning(carpeta.Ruta("t.txt"), 0));
  EXPECT_EQ(Leer("t.txt"), "0 0\r\n0.25 90\r\n0.5 180\r\n0.75 270\r\n1 360\r\n");
}

TEST_F(ExportacionesPrueba, LocalViewWritesOneFilePerVertexPair) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  ASSERT_TRUE(GestorGlobal().GuardarCurvaVista(carpeta.Ruta("Curva.txt"), 1, vistaRelRotacionLocal));
  EXPECT_EQ(carpeta.Entradas(),
            (std::vector<std::string>{"Curva e1.txt", "Curva e2.txt", "Curva e3.txt", "Curva e4.txt"}));
  // The identical square laid on itself at every pair.
  EXPECT_EQ(Leer("Curva e2.txt"), "0 0\r\n1 0\r\n1 1\r\n0 1\r\n0 0\r\n");
}

TEST_F(ExportacionesPrueba, ViewCurvesOfSlotB) {
  // B is A moved by (3, 0), with its own angle of 180 degrees.
  Comparar(CuadradoUnidad(), CurvaDe({{3, 0}, {4, 0}, {4, 1}, {3, 1}}));
  comparacion.SetAngulo(1, 180);
  // View 0: B's transformed curve, the square turned about (3.5, 0.5).
  ASSERT_TRUE(GestorGlobal().GuardarCurvaVista(carpeta.Ruta("v0.txt"), 1, vistaAbsoluto));
  EXPECT_EQ(Leer("v0.txt"), "4 1\r\n3 1\r\n3 0\r\n4 0\r\n4 1\r\n");
  // View 1: turned likewise, its centroid on A's (0.5, 0.5).
  ASSERT_TRUE(GestorGlobal().GuardarCurvaVista(carpeta.Ruta("v1.txt"), 1, vistaRelCentroide));
  EXPECT_EQ(Leer("v1.txt"), "1 1\r\n0 1\r\n0 0\r\n1 0\r\n1 1\r\n");
  // View 3: the optimal rotation of the untransformed curves is 0.
  ASSERT_TRUE(GestorGlobal().GuardarCurvaVista(carpeta.Ruta("v3.txt"), 1, vistaRelRotacionOptima));
  EXPECT_EQ(Leer("v3.txt"), "0 0\r\n1 0\r\n1 1\r\n0 1\r\n0 0\r\n");
  // Slot A writes its own transformed curve in every vertex view.
  ASSERT_TRUE(GestorGlobal().GuardarCurvaVista(carpeta.Ruta("a.txt"), 0, vistaRelCentroide));
  EXPECT_EQ(Leer("a.txt"), "0 0\r\n1 0\r\n1 1\r\n0 1\r\n0 0\r\n");
}

}  // namespace
