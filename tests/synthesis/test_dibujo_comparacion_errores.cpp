// The error layers of the comparison picture over the managers' own
// computations: error vectors, B mapped onto A, and the turning plot's
// error steps, areas and the alignment cloud.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "ComparacionPrueba.h"
#include "UnDibujoComparacion.h"
#include "UnLienzoARGBGrabador.h"

namespace {

constexpr double Pi = std::numbers::pi;


class CapasErrorComparacion : public ComparacionPrueba {
 protected:
  // Zoom 100 about the world origin: world (x, y) is pixel (400 + 100 x,
  // 300 - 100 y). The turning plot: arc s at 16 + 768 s, angle a at
  // 590 - 180 a / (2 pi).
  void Pintar(std::initializer_list<int> Capas) {
    Vista.Redimensionar(800, 600);
    Vista.ZoomVista = 100;
    Vista.ActualizarMiniaturas();
    TOpcionesDibujoComparacion Opciones;
    for (int C : Capas) Opciones.Capas[C] = true;
    Lienzo.Olvidar();
    Dibujo.Pintar(Opciones);
  }
  std::vector<TLlamadaARGB> De(TOperacionARGB Operacion, TColorARGB Color) const {
    std::vector<TLlamadaARGB> R;
    for (const TLlamadaARGB& L : Lienzo.LlamadasDe(Operacion))
      if (L.Color == Color) R.push_back(L);
    return R;
  }
  static double XPlot(double S) { return 16 + 768 * S; }
  static double YPlot(double A) { return 590 - 180 * A / (2 * Pi); }

  TLienzoARGBGrabador Lienzo{800, 600};
  TEstadoVistaComparacion Vista;
  TDibujoComparacion Dibujo{Lienzo, Vista};
};

TEST_F(CapasErrorComparacion, AbsoluteErrorVectorsRunFromAToB) {
  // B is A moved by (1, 0): every absolute error vector is (1, 0).
  Comparar(Cuadrado(0, 0, 1), Cuadrado(1, 0, 1));
  Pintar({capaVectoresAbsoluto});
  const std::vector<TLlamadaARGB> Flechas = De(TOperacionARGB::oaLinea, ColorCapaError);
  ASSERT_EQ(Flechas.size(), 4u);
  const double Vertices[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int K = 0; K < 4; ++K) {
    SCOPED_TRACE(K);
    EXPECT_NEAR(Flechas[K].Puntos[0].X, 400 + 100 * Vertices[K][0], 1e-4);
    EXPECT_NEAR(Flechas[K].Puntos[0].Y, 300 - 100 * Vertices[K][1], 1e-4);
    EXPECT_NEAR(Flechas[K].Puntos[1].X, 500 + 100 * Vertices[K][0], 1e-4);
    EXPECT_NEAR(Flechas[K].Puntos[1].Y, 300 - 100 * Vertices[K][1], 1e-4);
  }
  EXPECT_EQ(De(TOperacionARGB::oaRelleno, ColorCapaError).size(), 4u);  // heads
  std::vector<std::string> Etiquetas;
  for (const TLlamadaARGB& L : De(TOperacionARGB::oaTexto, ColorCapaError)) Etiquetas.push_back(L.Texto);
  EXPECT_EQ(Etiquetas, (std::vector<std::string>{"e1", "e1", "e2", "e2", "e3", "e3", "e4", "e4"}));
}

TEST_F(CapasErrorComparacion, CentroidAndOptimalMappingsPutBOntoA) {
  // B is A moved by (3, 2): mapped onto A's centroid it covers A's pixels,
  // and so does the optimal mapping (no rotation is better than none).
  Comparar(Cuadrado(0, 0, 1), Cuadrado(3, 2, 1));
  for (int Capa : {int(capaCurvaCentroide), int(capaCurvaOptima)}) {
    SCOPED_TRACE(Capa);
    Pintar({Capa});
    const std::vector<TLlamadaARGB> Curvas = De(TOperacionARGB::oaPolilinea, ConAlfa(ColorCurvaB, 64));
    // The polyline and the flattened start circle.
    ASSERT_EQ(Curvas.size(), 2u);
    const double Esperados[4][2] = {{400, 300}, {500, 300}, {500, 200}, {400, 200}};
    ASSERT_EQ(Curvas[0].Puntos.size(), 4u);
    EXPECT_TRUE(Curvas[0].Cerrada);
    for (int I = 0; I < 4; ++I) {
      EXPECT_NEAR(Curvas[0].Puntos[I].X, Esperados[I][0], 1e-4);
      EXPECT_NEAR(Curvas[0].Puntos[I].Y, Esperados[I][1], 1e-4);
    }
  }
  // The local mapping: one copy of B per vertex pair of two closed curves.
  Pintar({capaCurvaLocal});
  int Poligonales = 0;
  for (const TLlamadaARGB& L : De(TOperacionARGB::oaPolilinea, ConAlfa(ColorCurvaB, 64)))
    if (L.Puntos.size() == 4) ++Poligonales;
  EXPECT_EQ(Poligonales, 4);
}

TEST_F(CapasErrorComparacion, AreaBetweenTheTurningFunctions) {
  // A unit square against a 2 x 1 rectangle, both from vertex 0: A turns
  // at arcs 1/4, 1/2, 3/4 to pi/2, pi, 3 pi/2, B at 1/3, 1/2, 5/6. The
  // functions differ on [1/4, 1/3] (pi/2 against 0) and on [3/4, 5/6]
  // (3 pi/2 against pi).
  Comparar(Cuadrado(0, 0, 1), CurvaDe({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
  Pintar({capaAreaTurning});
  std::vector<TLlamadaARGB> Areas;
  for (const TLlamadaARGB& L : De(TOperacionARGB::oaRelleno, ConAlfa(ColorCapaError, 64)))
    if (std::fabs(L.Puntos[0].Y - L.Puntos[2].Y) > 1e-6 && std::fabs(L.Puntos[1].X - L.Puntos[0].X) > 1e-6)
      Areas.push_back(L);
  ASSERT_EQ(Areas.size(), 2u);
  const double Esperadas[2][4] = {{0.25, 1.0 / 3, 0, Pi / 2}, {0.75, 5.0 / 6, Pi, 1.5 * Pi}};
  for (int K = 0; K < 2; ++K) {
    SCOPED_TRACE(K);
    EXPECT_NEAR(Areas[K].Puntos[0].X, XPlot(Esperadas[K][0]), 1e-3);
    EXPECT_NEAR(Areas[K].Puntos[1].X, XPlot(Esperadas[K][1]), 1e-3);
    EXPECT_NEAR(Areas[K].Puntos[0].Y, YPlot(Esperadas[K][2]), 1e-3);
    EXPECT_NEAR(Areas[K].Puntos[2].Y, YPlot(Esperadas[K][3]), 1e-3);
  }
}

TEST_F(CapasErrorComparacion, ErrorStepsOfEqualFunctionsStayAtPi) {
  // Identical curves: every difference is 0, drawn about pi; the first step
  // runs at the last record's height, also pi.
  Comparar(Cuadrado(0, 0, 1), Cuadrado(0, 0, 1));
  Pintar({capaErrorTurning});
  const std::vector<TLlamadaARGB> Lineas = De(TOperacionARGB::oaLinea, ColorCapaError);
  ASSERT_FALSE(Lineas.empty());
  for (const TLlamadaARGB& L : Lineas)
    if (!L.Punteada) {
      EXPECT_NEAR(L.Puntos[0].Y, YPlot(Pi), 1e-3);
      EXPECT_NEAR(L.Puntos[1].Y, YPlot(Pi), 1e-3);
    }
  EXPECT_NEAR(Lineas.front().Puntos[0].X, XPlot(0), 1e-3);
  std::set<std::string> Textos;
  for (const TLlamadaARGB& L : De(TOperacionARGB::oaTexto, ColorCapaError)) Textos.insert(L.Texto);
  EXPECT_EQ(Textos, (std::set<std::string>{" +Pi", " 0.0", " -Pi"}));
}

TEST_F(CapasErrorComparacion, AlignmentCloudOfTwoEqualSquares) {
  // Each vertex of A against each of B: the shift Frac(i/4 + 1 - j/4) takes
  // the four values 0, 1/4, 1/2, 3/4 and every distance is 0.
  Comparar(Cuadrado(0, 0, 1), Cuadrado(0, 0, 1));
  Pintar({capaCurvaH});
  const std::vector<TLlamadaARGB> Textos = De(TOperacionARGB::oaTexto, ColorOptimizacion);
  ASSERT_EQ(Textos.size(), 16u);
  std::multiset<std::string> Vistos;
  for (const TLlamadaARGB& L : Textos) Vistos.insert(L.Texto);
  for (const char* T : {"(0,0)", "(0.25,0)", "(0.5,0)", "(0.75,0)"}) EXPECT_EQ(Vistos.count(T), 4u) << T;
  // Plus markers: two lines each, at the height of the best distance.
  const std::vector<TLlamadaARGB> Marcas = De(TOperacionARGB::oaLinea, ColorOptimizacion);
  ASSERT_EQ(Marcas.size(), 32u);
  EXPECT_NEAR(Marcas[0].Puntos[0].Y, YPlot(0), 1e-3);
}

}  // namespace
