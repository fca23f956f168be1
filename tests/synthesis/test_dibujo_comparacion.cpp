// The figures of the comparison picture on the recording ARGB surface:
// Bezier flattening, the ellipse, markers, polygon modes, texts, arrows and
// axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "UnDibujoComparacion.h"
#include "UnLienzoARGBGrabador.h"

namespace {

struct Punto {
  double X, Y;
};

TPuntoFijo F(double X, double Y) { return PuntoFijo(X, Y); }

// The points of the one recorded call, in pixels.
std::vector<Punto> PuntosDe(const TLlamadaARGB& L) {
  std::vector<Punto> R;
  for (const TPuntoGrabado& P : L.Puntos) R.push_back({P.X, P.Y});
  return R;
}

void EsperarPuntos(const TLlamadaARGB& L, const std::vector<Punto>& Esperados, double Tolerancia = 1e-9) {
  ASSERT_EQ(L.Puntos.size(), Esperados.size());
  for (std::size_t I = 0; I < Esperados.size(); ++I) {
    EXPECT_NEAR(L.Puntos[I].X, Esperados[I].X, Tolerancia) << "point " << I;
    EXPECT_NEAR(L.Puntos[I].Y, Esperados[I].Y, Tolerancia) << "point " << I;
  }
}

class DibujoComparacion : public ::testing::Test {
 protected:
  TLienzoARGBGrabador Lienzo{800, 600};
  TEstadoVistaComparacion Vista;
  TDibujoComparacion Dibujo{Lienzo, Vista};
};

// Chains in pixels and the polyline they flatten to (subpixel mode, so that
// nothing is rounded): every segment is halved at least once, and halves
// are halved again while their control polygon is longer than 8 pixels.
struct CasoBezier {
  const char* Nombre;
  std::vector<Punto> Cadena;
  std::vector<Punto> Polilinea;  // empty: nothing drawn
};

TEST_F(DibujoComparacion, BezierChainsFlattenOrDrawNothing) {
  const CasoBezier Casos[] = {
      {"five points are no chain", {{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}}, {}},
      {"all left of the bitmap", {{-50, 10}, {-40, 100}, {-30, 300}, {-1, 500}}, {}},
      {"all below the bitmap", {{10, 601}, {200, 700}, {300, 650}, {799, 900}}, {}},
      // Control polygon of 6 pixels: one split, each half 3 pixels.
      {"short segment, halved once", {{10, 10}, {12, 10}, {14, 10}, {16, 10}}, {{10, 10}, {13, 10}, {16, 10}}},
      // 30 pixels: halves of 15 split again, quarters of 7.5 stay.
      {"straight 30 pixels in quarters",
       {{0, 50}, {10, 50}, {20, 50}, {30, 50}},
       {{0, 50}, {7.5, 50}, {15, 50}, {22.5, 50}, {30, 50}}},
      // P0 = P1 and P2 = P3: stored as it is, however long.
      {"degenerate segment kept", {{10, 10}, {10, 10}, {300, 200}, {300, 200}}, {{10, 10}, {300, 200}}},
      // The first segment lies right of the bitmap and is kept whole; the
      // second comes back inside and is flattened.
      {"clipped segment kept whole", {{810, 10}, {820, 10}, {830, 10}, {840, 10}, {700, 10}, {560, 10}, {400, 10}}, {}},
  };
  for (const CasoBezier& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    Lienzo.Olvidar();
    std::vector<TPuntoFijo> Cadena;
    for (Punto P : C.Cadena) Cadena.push_back(F(P.X, P.Y));
    Dibujo.DibujarBezier(Cadena, ColorCurvaA, ModoSubpixel);
    if (std::string(C.Nombre) == "clipped segment kept whole") {
      ASSERT_EQ(Lienzo.Llamadas().size(), 1u);
      const std::vector<Punto> P = PuntosDe(Lienzo.Llamadas()[0]);
      ASSERT_GT(P.size(), 3u);
      EXPECT_EQ(P[0].X, 810);
      EXPECT_EQ(P[1].X, 840);
      EXPECT_EQ(P.back().X, 400);
      // Inside the bitmap the pieces are flat: at most 8 pixels each.
      for (std::size_t I = 2; I < P.size(); ++I) {
        EXPECT_LT(P[I].X, P[I - 1].X);
        if (P[I - 1].X <= 800) {
          EXPECT_LE(P[I - 1].X - P[I].X, 8.0);
        }
      }
      continue;
    }
    if (C.Polilinea.empty()) {
      EXPECT_TRUE(Lienzo.Llamadas().empty());
      continue;
    }
    ASSERT_EQ(Lienzo.Llamadas().size(), 1u);
    const TLlamadaARGB& L = Lienzo.Llamadas()[0];
    EXPECT_EQ(L.Operacion, TOperacionARGB::oaPolilinea);
    EXPECT_TRUE(L.Cerrada);
    EXPECT_EQ(L.Color, ColorCurvaA);
    EsperarPuntos(L, C.Polilinea);
  }
}

TEST(AplanadorBezier, HalvesRoundTowardZeroAndTheBufferGrows) {
  TAplanadorBezier A;
  // Odd fixed-point coordinates: the midpoints of 0 and -3 (fixed units)
  // are -1, not -2.
  const TPuntoFijo Cadena[4] = {{0, 0}, {-3, 0}, {-3, 0}, {-3, 0}};
  A.Aplanar(Cadena, TRectanguloFijo{});
  // One split: P01 = -1 (-1.5 toward zero), P12 = P23 = -3, P012 = -2,
  // P123 = -3, M = -2 (-2.5); halves (0, -1, -2, -2) and (-2, -3, -3, -3).
  ASSERT_EQ(A.Cuenta(), 7);
  const TFijo Esperados[7] = {0, -1, -2, -2, -3, -3, -3};
  for (int I = 0; I < 7; ++I) EXPECT_EQ(A.Punto(I).X, Esperados[I]) << I;

  // 100 straight segments of 30 pixels, four pieces each: 1 + 100 * 4 * 3
  // stored points, past the first 512.
  std::vector<TPuntoFijo> Larga;
  for (int S = 0; S <= 300; ++S) Larga.push_back(PuntoFijo(S * 10.0, 50));
  A.Aplanar(Larga, TRectanguloFijo{});
  EXPECT_EQ(A.Cuenta(), 1 + 1200);
  EXPECT_GE(A.Capacidad(), 1201u);
  std::vector<TPuntoFijo> P;
  A.Polilinea(P);
  ASSERT_EQ(P.size(), 401u);
  EXPECT_EQ(P[400], PuntoFijo(3000, 50));
}

TEST(RegionPunto, SidesAreTestedRightBelowLeftAbove) {
  const TRectanguloFijo R{0, 0, AFijo(10), AFijo(10)};
  EXPECT_EQ(RegionPunto(PuntoFijo(5, 5), R), regionDentro);
  EXPECT_EQ(RegionPunto(PuntoFijo(11, 11), R), regionDerecha);  // right before below
  EXPECT_EQ(RegionPunto(PuntoFijo(-1, 11), R), regionAbajo);    // below before left
  EXPECT_EQ(RegionPunto(PuntoFijo(-1, -1), R), regionIzquierda);  // left before above
  EXPECT_EQ(RegionPunto(PuntoFijo(5, -1), R), regionArriba);
  const TPuntoFijo P[4] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}};
  // |0-1| + |0-2| + |1-3| + |2-4| + |3-5| + |4-6|
  EXPECT_EQ(LongitudPoligonoControl(P), 11);
}

TEST(PuntosElipse, CircleOfHalfSizeFourAtTen) {
  // Box (6, 6)-(14, 14): centre 10, control offset Trunc(8 * 65536 *
  // 0.26521648984) = 139049 fixed units.
  const TFijo C = 10 * UnoFijo, X0 = 6 * UnoFijo, X1 = 14 * UnoFijo, K = 139049;
  const std::array<TPuntoFijo, 13> P = PuntosElipse(TPuntoFijo{X0, X0}, TPuntoFijo{X1, X1});
  const std::array<TPuntoFijo, 13> Esperados = {{{X0, C},
                                                 {X0, C - K},
                                                 {C - K, X0},
                                                 {C, X0},
                                                 {C + K, X0},
                                                 {X1, C - K},
                                                 {X1, C},
                                                 {X1, C + K},
                                                 {C + K, X1},
                                                 {C, X1},
                                                 {C - K, X1},
                                                 {X0, C + K},
                                                 {X0, C}}};
  EXPECT_EQ(P, Esperados);
}

TEST_F(DibujoComparacion, CircleMarkerIsTheFlattenedEllipse) {
  Dibujo.DibujarMarcador(marcadorCirculo, ModoAntialias | ModoSubpixel, ColorCurvaB, 4,
                         TPuntoFlotante{10, 10});
  ASSERT_EQ(Lienzo.Llamadas().size(), 1u);
  const TLlamadaARGB& L = Lienzo.Llamadas()[0];
  EXPECT_TRUE(L.Antialias);
  // Every piece ends on the curve. With the control offset k = 2 *
  // 0.26521648984 per radius the quarter lies inside the circle, least so
  // at its ends and most at its middle, radius 4 (4 + 3k) / 8 sqrt 2 =
  // 3.95365.
  ASSERT_GE(L.Puntos.size(), 5u);
  for (const TPuntoGrabado& P : L.Puntos) {
    const double R = std::hypot(P.X - 10, P.Y - 10);
    EXPECT_GE(R, 3.95365 - 1e-4);
    EXPECT_LE(R, 4 + 1e-4);
  }
  EXPECT_EQ(L.Puntos.front().X, 6);
  EXPECT_EQ(L.Puntos.front().Y, 10);
  EXPECT_EQ(L.Puntos.back().X, 6);
  EXPECT_EQ(L.Puntos.back().Y, 10);
}

struct CasoMarcador {
  int Tipo;
  TOperacionARGB Operacion;
  std::vector<std::vector<Punto>> Figuras;  // one per call
};

TEST_F(DibujoComparacion, MarkerKinds) {
  // Half-size 2 at (20, 30).
  const CasoMarcador Casos[] = {
      {marcadorCuadrado, TOperacionARGB::oaPolilinea, {{{18, 28}, {22, 28}, {22, 32}, {18, 32}}}},
      {marcadorTriangulo, TOperacionARGB::oaPolilinea, {{{20, 28}, {22, 32}, {18, 32}}}},
      {marcadorMas, TOperacionARGB::oaLinea, {{{18, 30}, {22, 30}}, {{20, 28}, {20, 32}}}},
      {marcadorAspa, TOperacionARGB::oaLinea, {{{18, 28}, {22, 32}}, {{18, 32}, {22, 28}}}},
      {marcadorAspaBarra,
       TOperacionARGB::oaLinea,
       {{{18, 28}, {22, 32}}, {{18, 32}, {22, 28}}, {{20, 28}, {20, 32}}}},
  };
  for (const CasoMarcador& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Lienzo.Olvidar();
    Dibujo.DibujarMarcador(C.Tipo, ModoSubpixel, ColorOptimizacion, 2, TPuntoFlotante{20, 30});
    ASSERT_EQ(Lienzo.Llamadas().size(), C.Figuras.size());
    for (std::size_t I = 0; I < C.Figuras.size(); ++I) {
      EXPECT_EQ(Lienzo.Llamadas()[I].Operacion, C.Operacion);
      EXPECT_EQ(Lienzo.Llamadas()[I].Color, ColorOptimizacion);
      EsperarPuntos(Lienzo.Llamadas()[I], C.Figuras[I]);
    }
  }
}

struct CasoModo {
  std::uint8_t Modo;
  std::vector<TOperacionARGB> Operaciones;
  bool Antialias;
  double X;  // of the first point given at 10.25
};

TEST_F(DibujoComparacion, PolygonModeBits) {
  const CasoModo Casos[] = {
      {0, {TOperacionARGB::oaPolilinea}, false, 10},
      {ModoAntialias, {TOperacionARGB::oaPolilinea}, true, 10},
      {ModoSubpixel, {TOperacionARGB::oaPolilinea}, false, 10.25},
      {ModoRelleno | ModoSubpixel, {TOperacionARGB::oaRelleno}, false, 10.25},
      {ModoRellenoContorno, {TOperacionARGB::oaRelleno, TOperacionARGB::oaPolilinea}, true, 10.25},
  };
  const TPuntoFijo P[3] = {F(10.25, 5), F(20, 5), F(15, 15)};
  for (const CasoModo& C : Casos) {
    SCOPED_TRACE(int(C.Modo));
    Lienzo.Olvidar();
    Dibujo.DibujarPoligono(P, ColorCurvaA, C.Modo);
    ASSERT_EQ(Lienzo.Llamadas().size(), C.Operaciones.size());
    for (std::size_t I = 0; I < C.Operaciones.size(); ++I) {
      const TLlamadaARGB& L = Lienzo.Llamadas()[I];
      EXPECT_EQ(L.Operacion, C.Operaciones[I]);
      EXPECT_EQ(L.Antialias, C.Antialias);
      EXPECT_EQ(L.Puntos[0].X, C.X);
      if (L.Operacion == TOperacionARGB::oaPolilinea) {
        EXPECT_TRUE(L.Cerrada);
      }
    }
  }
}

struct CasoTexto {
  int Vertical, Horizontal;
  int X, Y;
};

TEST_F(DibujoComparacion, TextAnchors) {
  Lienzo.FijarFuente("Tahoma", 8);
  // "abcd": 4 characters of 5 pixels, 8 high, anchored at (100, 50).
  const CasoTexto Casos[] = {
      {0, 0, 100, 50}, {0, 1, 90, 50}, {0, 2, 80, 50}, {1, 0, 100, 46}, {2, 0, 100, 42}, {2, 1, 90, 42},
  };
  for (const CasoTexto& C : Casos) {
    Lienzo.Olvidar();
    Dibujo.DibujarTexto(TPuntoFlotante{100, 50}, "abcd", ColorRejilla, C.Vertical, C.Horizontal);
    ASSERT_EQ(Lienzo.Llamadas().size(), 1u);
    EXPECT_EQ(Lienzo.Llamadas()[0].Puntos[0].X, C.X) << C.Vertical << C.Horizontal;
    EXPECT_EQ(Lienzo.Llamadas()[0].Puntos[0].Y, C.Y) << C.Vertical << C.Horizontal;
    EXPECT_EQ(Lienzo.Llamadas()[0].Texto, "abcd");
  }
}

TEST_F(DibujoComparacion, ArrowHeadPointsBackAlongTheShaft) {
  Dibujo.DibujarFlecha(TPuntoFlotante{0, 0}, TPuntoFlotante{100, 0}, ColorCapaError);
  ASSERT_EQ(Lienzo.Llamadas().size(), 2u);
  EsperarPuntos(Lienzo.Llamadas()[0], {{0, 0}, {100, 0}});
  const TLlamadaARGB& Punta = Lienzo.Llamadas()[1];
  EXPECT_EQ(Punta.Operacion, TOperacionARGB::oaRelleno);
  EXPECT_TRUE(Punta.Antialias);
  // theta = pi (back to the tail): 100 - 8 cos(pi/8), -+8 sin(pi/8).
  const double Xs = 100 - 8 * std::cos(std::numbers::pi / 8), Ys = 8 * std::sin(std::numbers::pi / 8);
  EsperarPuntos(Punta, {{100, 0}, {Xs, Ys}, {Xs, -Ys}}, 1e-4);
}

TEST_F(DibujoComparacion, AxesAreStippledAndLabelledBeyondTheirEnds) {
  Lienzo.FijarFuente("Tahoma", 8);
  Dibujo.Transformacion.Identidad();
  Dibujo.DibujarEjes(Vector(50, 50), Vector(20, 30), Vector(80, 70), 0x400000FF);
  const auto Lineas = Lienzo.LlamadasDe(TOperacionARGB::oaLinea);
  ASSERT_EQ(Lineas.size(), 2u);
  EXPECT_TRUE(Lineas[0].Punteada);
  EXPECT_TRUE(Lineas[1].Punteada);
  EsperarPuntos(Lineas[0], {{12, 50}, {88, 50}});
  // The identity keeps y down: the upper value lies at the larger pixel y.
  EsperarPuntos(Lineas[1], {{50, 22}, {50, 78}});
  const auto Textos = Lienzo.LlamadasDe(TOperacionARGB::oaTexto);
  ASSERT_EQ(Textos.size(), 4u);
  // Two characters each: 10 x 8 pixels.
  const struct {
    const char* Texto;
    double X, Y;
  } Esperados[] = {{"70", 45, 70}, {"30", 45, 22}, {"80", 88, 46}, {"20", 2, 46}};
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Textos[I].Texto, Esperados[I].Texto);
    EXPECT_EQ(Textos[I].Puntos[0].X, Esperados[I].X) << Esperados[I].Texto;
    EXPECT_EQ(Textos[I].Puntos[0].Y, Esperados[I].Y) << Esperados[I].Texto;
    EXPECT_EQ(Textos[I].Color, 0x400000FFu);
  }
}

TEST(ColorARGB, AlphaReplacedAndClamped) {
  EXPECT_EQ(ConAlfa(ColorCurvaB, 64), 0x40007F00u);
  EXPECT_EQ(ConAlfa(ColorCapaError, 300), 0xFFFF0000u);
  EXPECT_EQ(ColorCurvaA & 0x40FFFFFFu, 0x400000FFu);
  EXPECT_EQ(AFijo(1e9), AFijo(32767));
  EXPECT_EQ(AFijo(std::nan("")), AFijo(-32767));
}

}  // namespace
