// The diagram on the recording canvas: the order of its layers, the ticks
// and labels, the curve with its gaps, and the current position's marks.
//
// The four-bar's 73-position cycle (crank 0..360 degrees in steps of 5),
// X the crank's position in degrees, Y Punto B's position Y. Framing fixed by
// hand: focus (-0.25, -2), X 2 px per degree, Y 50 px per unit, zoom 1, so
// value (x, y) is pixel (64 + trunc(2 (x + 0.25)), 568 - trunc(50 (y + 2))).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiagramaPrueba.h"
#include "UnAccesoCanvas.h"

namespace {

using Op = TOperacionLienzo;

// B at a crank angle of 60 degrees: A = (1.5, 2.598076), |O4 - A| = 7, and
// the circles of 7 around A and 5 around O4 meet at (8.075217, 4.999434).
constexpr int XPosicion13 = 64 + 120;  // 2 (60 + 0.25) = 120.5
constexpr int YPosicion13 = 568 - 349;  // 50 (4.999434 + 2) = 349.97

enum TCapa {
  Rejilla = 1,
  Origen,
  Marcas,
  Ejes,
  LineaPosicion,
  Curva,
  Actual,
};

class DiagramaDibujo : public ::testing::Test {
protected:
  TMundoDiagrama W;
  TLienzoGrabador& L = W.Pizarra.Pantalla;

  void SetUp() override {
    W.Ciclo73();
    W.F.B->ColorCurva = colorRed;
    W.EjeY(false, 2, compY);
    TMundoDiagrama::Marcar(*W.F.B, 2, compY);
    TMundoDiagrama::Encuadre(Vector(-0.25L, -2), 2, 50);
    W.D.Ejes[0].Rejilla = W.D.Ejes[1].Rejilla = true;
    W.Posicion = 13;
  }

  static bool Pluma(const TLlamadaLienzo& C, TColores Color, int Ancho, TEstiloPluma Estilo) {
    return C.Pluma.Color == PaletaColores[Color] && C.Pluma.Ancho == Ancho && C.Pluma.Estilo == Estilo;
  }
  // The layer a call belongs to; 0 for none.
  static int Capa(const TLlamadaLienzo& C) {
    if (C.Operacion == Op::olEscribirTexto)
      return C.Fuente.Tamano == 6 ? Actual : C.Fuente.Tamano == 8 ? Marcas : 0;
    if (C.Operacion == Op::olElipse) return Actual;
    if (C.Operacion != Op::olLineaA) return 0;
    if (Pluma(C, colorSilver, 1, TEstiloPluma::epPuntos)) return Rejilla;
    if (Pluma(C, colorSilver, 3, TEstiloPluma::epSolida)) return Origen;
    if (Pluma(C, colorBlueGray, 1, TEstiloPluma::epGuiones)) return LineaPosicion;
    if (Pluma(C, colorRed, 1, TEstiloPluma::epSolida)) return Curva;
    if (Pluma(C, colorBlack, 1, TEstiloPluma::epSolida)) {
      const bool DelEje = C.Operacion == Op::olLineaA && C.Puntos[0] == TPuntoEntero{64, 568} &&
                          (C.Puntos[1] == TPuntoEntero{800, 568} || C.Puntos[1] == TPuntoEntero{64, 0});
      return DelEje ? Ejes : Marcas;
    }
    return 0;
  }
  std::vector<TLlamadaLienzo> Textos(int Tamano) const {
    std::vector<TLlamadaLienzo> r;
    for (const TLlamadaLienzo& C : L.LlamadasDe(Op::olEscribirTexto))
      if (C.Fuente.Tamano == Tamano) r.push_back(C);
    return r;
  }
  // The (from, to) lines of a layer. The curve drawer closes on its last
  // point with a line of no length, which draws nothing and is left out.
  using TSegmento = std::pair<TPuntoEntero, TPuntoEntero>;
  std::vector<TSegmento> Segmentos(int CapaBuscada) const {
    std::vector<TSegmento> r;
    for (const TLlamadaLienzo& C : L.LlamadasDe(Op::olLineaA))
      if (Capa(C) == CapaBuscada && !(CapaBuscada == Curva && C.Puntos[0] == C.Puntos[1]))
        r.push_back({C.Puntos[0], C.Puntos[1]});
    return r;
  }
};

TEST_F(DiagramaDibujo, LayersComeInOrder) {
  W.D.Dibujar(W.Posicion);
  int Ultima = 0;
  std::vector<int> Vistas;
  for (const TLlamadaLienzo& C : L.Llamadas()) {
    const int k = Capa(C);
    if (k == 0) continue;
    EXPECT_GE(k, Ultima) << NombreOperacionLienzo(C.Operacion) << " of layer " << k << " after layer " << Ultima;
    if (k != Ultima) Vistas.push_back(k);
    Ultima = k;
  }
  EXPECT_EQ(Vistas, (std::vector<int>{Rejilla, Origen, Marcas, Ejes, LineaPosicion, Curva, Actual}));
}

// Labels of 8 points: the scripted measurer gives 6 px per character and 13
// px of height. X: spacing 18 + 6 ("0") px at 2 px per unit, so at least 12
// units: step 20, first mark ceil(-0.25 / 20) = 0, ceil(768 / 40) = 20 marks.
// Y: 18 + 13 px at 50 px per unit, at least 0.62: step 1, first mark -2,
// ceil(568 / 50) = 12 marks.
TEST_F(DiagramaDibujo, TicksAndLabels) {
  W.D.Dibujar(W.Posicion);
  const TEjeDiagrama& X = W.D.Ejes[0];
  const TEjeDiagrama& Y = W.D.Ejes[1];
  EXPECT_NEAR(static_cast<double>(X.PasoMarcas), 20, 1e-12);
  EXPECT_EQ(X.PrimeraMarca, 0);
  EXPECT_EQ(X.NumMarcas, 20);
  EXPECT_NEAR(static_cast<double>(Y.PasoMarcas), 1, 1e-12);
  EXPECT_EQ(Y.PrimeraMarca, -2);
  EXPECT_EQ(Y.NumMarcas, 12);

  // 20 X ticks, but the last, 380 at x 824, lies past the board's right
  // edge: its label is left out, and the labels end at "360" (784 +- 9).
  const std::vector<TLlamadaLienzo> T = Textos(8);
  ASSERT_EQ(T.size(), 31u);
  // X labels hang 8 px below the axis, centred on their tick: "20" at 64 + trunc(40.5).
  EXPECT_EQ(T[0].Texto, "0");
  EXPECT_EQ(T[0].Puntos[0], EsquinaAlineada({64, 576}, {6, 13}, 1));
  EXPECT_EQ(T[1].Texto, "20");
  EXPECT_EQ(T[1].Puntos[0], EsquinaAlineada({104, 576}, {12, 13}, 1));
  EXPECT_EQ(T[2].Texto, "40");
  EXPECT_EQ(T[18].Texto, "360");
  // Y labels end 18 / 2 + 8 px left of the axis: "-2" at y 568, "-1" at 518.
  EXPECT_EQ(T[19].Texto, "-2");
  EXPECT_EQ(T[19].Puntos[0], EsquinaAlineada({47, 568}, {12, 13}, 5));
  EXPECT_EQ(T[20].Texto, "-1");
  EXPECT_EQ(T[20].Puntos[0], EsquinaAlineada({47, 518}, {12, 13}, 5));
  EXPECT_EQ(T[30].Texto, "9");
  for (const TLlamadaLienzo& C : T) EXPECT_EQ(C.Fuente.Color, PaletaColores[colorBlack]);

  // The ticks: 8 px up from the X axis, 8 px right of the Y axis.
  const auto Ticks = Segmentos(Marcas);
  ASSERT_EQ(Ticks.size(), 32u);
  EXPECT_EQ(Ticks[1], std::make_pair(TPuntoEntero{104, 568}, TPuntoEntero{104, 560}));
  EXPECT_EQ(Ticks[21], std::make_pair(TPuntoEntero{64, 518}, TPuntoEntero{72, 518}));
}

TEST_F(DiagramaDibujo, GridsOriginAndAxes) {
  W.D.Dibujar(W.Posicion);
  const auto Rejillas = Segmentos(Rejilla);
  ASSERT_EQ(Rejillas.size(), 32u);
  // Vertical lines from the X axis to the top; horizontal ones from the Y axis to the right edge.
  EXPECT_EQ(Rejillas[1], std::make_pair(TPuntoEntero{104, 568}, TPuntoEntero{104, 0}));
  EXPECT_EQ(Rejillas[21], std::make_pair(TPuntoEntero{64, 518}, TPuntoEntero{800, 518}));
  // The origin (0, 0) is pixel (64, 468): lines across the whole board.
  EXPECT_EQ(Segmentos(Origen), (std::vector<TSegmento>{{{0, 468}, {800, 468}}, {{64, 0}, {64, 600}}}));
  EXPECT_EQ(Segmentos(Ejes), (std::vector<TSegmento>{{{64, 568}, {800, 568}}, {{64, 568}, {64, 0}}}));
}

TEST_F(DiagramaDibujo, CurveAndCurrentPosition) {
  W.D.Dibujar(W.Posicion);
  // The position line at the crank's 60 degrees, across the board.
  EXPECT_EQ(Segmentos(LineaPosicion), (std::vector<TSegmento>{{{XPosicion13, 0}, {XPosicion13, 600}}}));

  // 73 valid points, 72 segments; the 13th point is B at 60 degrees.
  const auto S = Segmentos(Curva);
  ASSERT_EQ(S.size(), 72u);
  EXPECT_EQ(S[12].first, (TPuntoEntero{XPosicion13, YPosicion13}));
  EXPECT_EQ(S[0].first.X, 64);  // 0 degrees: 2 * 0.25 truncates to 0

  // The current position: a red disc of radius 2 and "60,5" (4.999434 at
  // most 2 decimals) 18 px above it, 6 points, red.
  const auto E = L.LlamadasDe(Op::olElipse);
  ASSERT_EQ(E.size(), 1u);
  EXPECT_EQ(E[0].Rect, Rectangulo(XPosicion13 - 2, YPosicion13 - 2, XPosicion13 + 2, YPosicion13 + 2));
  EXPECT_EQ(E[0].Brocha.Color, PaletaColores[colorRed]);
  const auto T = Textos(6);
  ASSERT_EQ(T.size(), 1u);
  EXPECT_EQ(T[0].Texto, "60,5");
  EXPECT_EQ(T[0].Fuente.Color, PaletaColores[colorRed]);
  EXPECT_EQ(T[0].Puntos[0], EsquinaAlineada({XPosicion13, YPosicion13 - 18}, {24, 13}, 4));
}

TEST_F(DiagramaDibujo, AnInvalidPositionLeavesAGap) {
  W.F.B->MarcarResuelta(30, false, false, false);
  W.D.Dibujar(W.Posicion);
  const auto S = Segmentos(Curva);
  // Segments 29-30 and 30-31 go: two runs, 1..29 and 31..73.
  ASSERT_EQ(S.size(), 70u);
  EXPECT_EQ(S[27].second.X, 64 + 280);  // the first run ends at position 29: 140 degrees
  EXPECT_EQ(S[28].first.X, 64 + 300);   // the second starts at position 31: 150 degrees
}

TEST_F(DiagramaDibujo, MarksAndOtherViews) {
  // Point marks on the curve: a disc at each of the 73 points, then the current one.
  W.F.B->MarcarCurva = true;
  W.D.Dibujar(W.Posicion);
  EXPECT_EQ(L.LlamadasDe(Op::olElipse).size(), 74u);

  // Without the current-position marks, and without a valid current position.
  L.Limpiar();
  W.F.B->MarcarCurva = false;
  W.D.MarcaCurvas = false;
  W.D.Dibujar(W.Posicion);
  EXPECT_TRUE(L.LlamadasDe(Op::olElipse).empty());
  EXPECT_TRUE(Textos(6).empty());
  L.Limpiar();
  W.D.MarcaCurvas = true;
  W.F.B->MarcarResuelta(13, false, false, false);
  W.D.Dibujar(13);
  EXPECT_TRUE(L.LlamadasDe(Op::olElipse).empty());

  // Outside the Diagramas view only the axes are drawn.
  L.Limpiar();
  W.Vista = TVistaPizarra::vistaFuncion;
  W.D.Dibujar(W.Posicion);
  for (const TLlamadaLienzo& C : L.Llamadas()) {
    EXPECT_NE(Capa(C), Curva);
    EXPECT_NE(Capa(C), LineaPosicion);
  }
  EXPECT_FALSE(L.Llamadas().empty());
}

}  // namespace
