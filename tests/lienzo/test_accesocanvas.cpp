// The drawing routines on the recording canvas. Expected points are worked
// from the routines' geometry by hand; the measurer gives the extents stated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MensajesGuionizados.h"
#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "test_lienzo_pizarra.h"

namespace {

using O = TOperacionLienzo;
using Puntos = std::vector<TPuntoEntero>;

// Text-out calls as (text, top-left) for compact comparisons.
struct TTextoEscrito {
  std::string Texto;
  TPuntoEntero En;
  friend bool operator==(const TTextoEscrito&, const TTextoEscrito&) = default;
};
// Gives gtest a readable form such as "F" at (143,92) for failed comparisons; without it,
// TTextoEscrito values would print as raw bytes.
std::ostream& operator<<(std::ostream& S, const TTextoEscrito& T) {
  return S << '"' << T.Texto << "\" at (" << T.En.X << "," << T.En.Y << ")";
}
// Keeps the recorded order of the text-out calls. at(0) throws if a call was recorded without a
// point, instead of reading past the end.
std::vector<TTextoEscrito> Textos(const TLienzoGrabador& L) {
  std::vector<TTextoEscrito> R;
  for (const auto& C : L.LlamadasDe(O::olEscribirTexto)) R.push_back({C.Texto, C.Puntos.at(0)});
  return R;
}
// Segments drawn by move-to / line-to, as (from, to).
std::vector<Puntos> Segmentos(const TLienzoGrabador& L, bool SinDegenerados = false) {
  std::vector<Puntos> R;
  for (const auto& C : L.LlamadasDe(O::olLineaA)) {
    // With SinDegenerados, segments whose two ends are equal are dropped, such as a last point
    // paired with itself. The [0] and [1] indexing assumes each line-to record holds two points.
    if (SinDegenerados && C.Puntos[0] == C.Puntos[1]) continue;
    R.push_back(C.Puntos);
  }
  return R;
}

// --- Arrows ------------------------------------------------------------------------

TEST(PuntaFlecha, TrianguloDeDoceYNadaParaVectorNulo) {
  // An empty Esperado means the routine must record no call at all.
  struct Caso {
    TVector V;
    Puntos Esperado;
  };
  // p = 12 V/|V|; corners T + (-p.x -+ 0.4 p.y, p.y -+ 0.4 p.x), truncated.
  const Caso Casos[] = {
      {Vector(10, 0), {{100, 100}, {88, 95}, {88, 104}}},    // 100 -+ 4.8
      {Vector(0, 10), {{100, 100}, {95, 112}, {104, 112}}},  // pointing up: base below the tip
      {Vector(30, 40),
       {{100, 100}, {88, 106}, {96, 112}}},  // p = (7.2, 9.6): (88.96, 106.72), (96.64, 112.48)
      {Vector(1e-11L, 0), {}},               // squared length within tolerance
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    DibujarPuntaFlecha(L, {100, 100}, C.V, colorBlue);
    // The 1e-11 vector has a squared length of 1e-22, inside the routine's tolerance, so not even
    // a polygon is recorded.
    if (C.Esperado.empty()) {
      EXPECT_TRUE(L.Llamadas().empty());
      continue;
    }
    ASSERT_EQ(L.Llamadas().size(), 1u);
    const auto& P = L.Llamadas()[0];
    EXPECT_EQ(P.Operacion, O::olPoligono);
    EXPECT_EQ(P.Puntos, C.Esperado) << C.V.X << "," << C.V.Y;
    // colorBlue's value 0xFF0000 is in BGR order, so blue sits in the high byte. The test expects
    // the same colour for the pen and the solid brush.
    EXPECT_EQ(P.Pluma, (TPluma{0xFF0000, 1, TEstiloPluma::epSolida}));
    EXPECT_EQ(P.Brocha, (TBrocha{0xFF0000, TEstiloBrocha::ebSolida}));
  }
}

// Screen y grows downward, so the world vector (30, 40) takes the shaft from (50,50) to (50 + 30,
// 50 - 40) = (80,10).
TEST(Flecha, AstilDeAnchoDosYPuntaEnElExtremo) {
  TLienzoGrabador L;
  DibujarFlecha(L, {50, 50}, Vector(30, 40), colorRed);
  ASSERT_EQ(Segmentos(L), (std::vector<Puntos>{{{50, 50}, {80, 10}}}));
  EXPECT_EQ(L.LlamadasDe(O::olLineaA)[0].Pluma.Ancho, 2);
  // Head at the tip: p = (7.2, 9.6); (80 - 7.2 - 3.84, 10 + 9.6 - 2.88), (80 - 7.2 + 3.84, 10 + 9.6
  // + 2.88).
  ASSERT_EQ(L.LlamadasDe(O::olPoligono).size(), 1u);
  EXPECT_EQ(L.LlamadasDe(O::olPoligono)[0].Puntos, (Puntos{{80, 10}, {68, 16}, {76, 22}}));

  // Both the exact zero vector and one whose squared length is 5e-21 count as null, so neither a
  // shaft nor a head is drawn.
  for (TVector Nulo : {Vector(0, 0), Vector(5e-11L, -5e-11L)}) {
    TLienzoGrabador M;
    DibujarFlecha(M, {50, 50}, Nulo, colorRed);
    EXPECT_TRUE(M.Llamadas().empty());
  }
}

// The same recorder is reused. The second check sees only one segment, which proves that the
// coincident endpoints recorded nothing.
TEST(Flecha, EntrePuntos) {
  TLienzoGrabador L;
  DibujarFlechaEntrePuntos(L, {50, 50}, {50, 50}, colorRed);
  EXPECT_TRUE(L.Llamadas().empty());
  DibujarFlechaEntrePuntos(L, {50, 50}, {80, 10}, colorRed);
  EXPECT_EQ(Segmentos(L), (std::vector<Puntos>{{{50, 50}, {80, 10}}}));
  // Pointing from (50,50) to (80,10): the vector (30, 40) with y up.
  EXPECT_EQ(L.LlamadasDe(O::olPoligono).at(0).Puntos, (Puntos{{80, 10}, {68, 16}, {76, 22}}));
}

TEST(Flecha, ArcoConPuntaAlFinalOAlPrincipio) {
  struct Caso {
    bool Sentido;
    Real A1, A2;
    bool Arco;
    Puntos Punta;
  };
  // Centre (100,100), r = 50. Sense true: head at E = (100, 50) along 90 + 75 = 165 degrees,
  // p = 12 (cos, sin) = (-11.5911, 3.1058): (110.349, 57.742), (112.833, 48.469).
  // Sense false: head at S = (150, 100) along -75 degrees, p = (3.1058, -11.5911):
  // (151.531, 87.167), (142.258, 89.651).
  const Caso Casos[] = {
      {true, 0, Pi / 2, true, {{100, 50}, {110, 57}, {112, 48}}},
      {false, 0, Pi / 2, true, {{150, 100}, {151, 87}, {142, 89}}},
      {false, 0, 5e-11L, false, {{150, 100}, {151, 87}, {142, 89}}},  // equal angles: no arc
  };
  // The arc case with 0 and 5e-11 still draws a head, at the start point S, with the same corners
  // as the second case. Only the arc itself is left out.
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    DibujarFlechaArco(L, {100, 100}, C.Sentido, 50, C.A1, C.A2, colorRed);
    const auto Arcos = L.LlamadasDe(O::olArco);
    ASSERT_EQ(Arcos.size(), C.Arco ? 1u : 0u);
    if (C.Arco) {
      // The arc is recorded with the centre as its only point, and the radius and both angles are
      // passed through unchanged.
      EXPECT_EQ(Arcos[0].Puntos, (Puntos{{100, 100}}));
      EXPECT_EQ(Arcos[0].Radio, 50);
      EXPECT_EQ(Arcos[0].AnguloInicial, C.A1);
      EXPECT_EQ(Arcos[0].AnguloFinal, C.A2);
      // Pen width 2 in colorRed (0x0000FF in BGR), with an empty brush so the arc is not filled.
      EXPECT_EQ(Arcos[0].Pluma, (TPluma{0x0000FF, 2, TEstiloPluma::epSolida}));
      EXPECT_EQ(Arcos[0].Brocha.Estilo, TEstiloBrocha::ebVacia);
    }
    ASSERT_EQ(L.LlamadasDe(O::olPoligono).size(), 1u);
    EXPECT_EQ(L.LlamadasDe(O::olPoligono)[0].Puntos, C.Punta) << C.Sentido;
  }
}

// DibujarFlechaEtiquetada reads Vector(40, angle) as a length and an angle. Angle 0 ends the shaft
// at (140,100), and Pi/2 ends it at (100,60) because y is flipped.
TEST(Flecha, EtiquetadaEnPolar) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre;
  struct Caso {
    Real Angulo;
    Puntos Astil;
    TPuntoEntero Texto;
  };
  // Label point at polar (40 + 18, angle) from the origin, y flipped; text "F"
  // (30 x 16) centred on it.
  const Caso Casos[] = {
      {0, {{100, 100}, {140, 100}}, {158 - 15, 100 - 8}},
      {Pi / 2, {{100, 100}, {100, 60}}, {100 - 15, 42 - 8}},
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    // The 30 x 16 extent makes the centring offset (15, 8). Angle 0 puts the label point at
    // (158,100), which gives the corner (143,92).
    L.MedidorGuion.FijarExtension("F", 30, 16);
    // The first text argument is empty, so only "F" is written, as a single text call.
    DibujarFlechaEtiquetada(L, {100, 100}, Vector(40, C.Angulo), colorRed, "", "F");
    EXPECT_EQ(Segmentos(L), std::vector<Puntos>{C.Astil});
    ASSERT_EQ(Textos(L).size(), 1u);
    EXPECT_EQ(Textos(L)[0], (TTextoEscrito{"F", C.Texto}));
    const auto T = L.LlamadasDe(O::olEscribirTexto)[0];
    // The label font is bold, 16 in pixel units rather than points.
    EXPECT_TRUE(T.Fuente.Negrita);
    EXPECT_EQ(T.Fuente.Tamano, 16);
    EXPECT_EQ(T.Fuente.Unidad, TUnidadFuente::ufPixeles);
  }
}

// --- Polylines, polygons, circles ------------------------------------------------------

TEST(Figuras, PolilineaYPoligonoHastaElUltimoIndice) {
  const Puntos P = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}};
  TLienzoGrabador L;
  // The pen is dotted before the calls, yet both records show a solid pen. Each routine sets its
  // own style.
  L.Pluma.Estilo = TEstiloPluma::epPuntos;
  // The last index is inclusive: 2 takes points 0 to 2 with pen width 3, and DibujarPoligono with
  // index 3 takes four points with width 2.
  DibujarPolilinea(L, P, 2, 3, colorGreen);
  DibujarPoligono(L, P, 3, 2, colorBlack, colorYellow, TEstiloBrocha::ebCruzDiagonal);
  const auto& C = L.Llamadas();
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(C[0].Puntos, (Puntos{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(C[0].Pluma, (TPluma{0x008000, 3, TEstiloPluma::epSolida}));
  EXPECT_EQ(C[1].Operacion, O::olPoligono);
  EXPECT_EQ(C[1].Puntos.size(), 4u);
  EXPECT_EQ(C[1].Pluma, (TPluma{0x000000, 2, TEstiloPluma::epSolida}));
  // colorYellow is 0x00FFFF in BGR, and the brush style passed in is kept as given.
  EXPECT_EQ(C[1].Brocha, (TBrocha{0x00FFFF, TEstiloBrocha::ebCruzDiagonal}));
}

TEST(Figuras, CirculosYPunteadoQueNoDejaLaPlumaPunteada) {
  TLienzoGrabador L;
  DibujarCirculo(L, {20, 30}, colorBlack, colorWhite, 5);
  DibujarCirculoPunteado(L, {20, 30}, 7, colorRed);
  const auto E = L.LlamadasDe(O::olElipse);
  ASSERT_EQ(E.size(), 2u);
  // The bounding rectangle is centre plus or minus radius: 20 ± 5 and 30 ± 5. The dotted circle of
  // radius 7 gives 13..27 and 23..37.
  EXPECT_EQ(E[0].Rect, (TRectangulo{15, 25, 25, 35}));
  EXPECT_EQ(E[0].Brocha, (TBrocha{0xFFFFFF, TEstiloBrocha::ebSolida}));
  EXPECT_EQ(E[1].Rect, (TRectangulo{13, 23, 27, 37}));
  EXPECT_EQ(E[1].Pluma, (TPluma{0x0000FF, 1, TEstiloPluma::epPuntos}));
  EXPECT_EQ(E[1].Brocha.Estilo, TEstiloBrocha::ebVacia);
  // A line drawn next is not dotted.
  DibujarLinea(L, {0, 0}, {5, 5}, colorBlack, 1);
  EXPECT_EQ(L.LlamadasDe(O::olLineaA).at(0).Pluma.Estilo, TEstiloPluma::epSolida);
}

// --- Curves ---------------------------------------------------------------------------------

TEST(Curva, CorteDeRamasYPuntosInvalidos) {
  // Validez marks each point usable or not. Cortar turns on cutting where the curve turns back.
  struct Caso {
    const char* Nombre;
    Puntos P;
    std::vector<bool> Validez;
    bool Cortar;
    std::vector<Puntos> Esperado;  // non-degenerate segments
  };
  const Caso Casos[] = {
      // At (20,0) the curve turns back (u . w = (-10,1).(-10,0) = 100 > 0): cut.
      {"vuelta con corte",
       {{0, 0}, {10, 0}, {20, 0}, {10, 1}},
       {true, true, true, true},
       true,
       {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}},
      {"vuelta sin corte",
       {{0, 0}, {10, 0}, {20, 0}, {10, 1}},
       {true, true, true, true},
       false,
       {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{20, 0}, {10, 1}}}},
      {"hueco",
       {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}},
       {true, true, false, true, true},
       true,
       {{{0, 0}, {10, 0}}, {{30, 0}, {40, 0}}}},
      // After a cut the next segment starts afresh.
      {"corte y sigue",
       {{0, 0}, {10, 0}, {0, 1}, {-10, 1}},
       {true, true, true, true},
       true,
       {{{0, 0}, {10, 0}}, {{0, 1}, {-10, 1}}}},
  };
  // Marks are off (last argument false). Only non-degenerate segments are compared, so zero-length
  // records do not affect the result.
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    DibujarCurva(L, C.P, C.Validez, colorBlue, colorWhite, TEstiloPluma::epSolida, C.Cortar, false);
    EXPECT_EQ(Segmentos(L, true), C.Esperado) << C.Nombre;
  }
}

TEST(Curva, SegmentoNuloAlFinalYEstiloDeLaPluma) {
  TLienzoGrabador L;
  L.Pluma.Estilo = TEstiloPluma::epGuiones;
  // Point 2 is invalid and marks are on. The pen style argument is dotted, while the canvas pen
  // starts dashed.
  DibujarCurva(L, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, {true, true, false, true, true},
               colorBlue, colorWhite, TEstiloPluma::epPuntos, true, true);
  // The last valid point pairs with itself (n = min(i + 1, last)).
  EXPECT_EQ(Segmentos(L),
            (std::vector<Puntos>{{{0, 0}, {10, 0}}, {{30, 0}, {40, 0}}, {{40, 0}, {40, 0}}}));
  for (const auto& S : L.LlamadasDe(O::olLineaA)) {
    EXPECT_EQ(S.Pluma,
              (TPluma{0xFF0000, 1, TEstiloPluma::epPuntos}));  // marks do not make it solid
  }
  // A mark of radius 2 at each valid point.
  const auto Marcas = L.LlamadasDe(O::olElipse);
  // Only the four valid points get a mark, so the last one is centred at (40,0): 40 ± 2 and 0 ± 2.
  ASSERT_EQ(Marcas.size(), 4u);
  EXPECT_EQ(Marcas[3].Rect, (TRectangulo{38, -2, 42, 2}));
  EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epGuiones);  // the previous style is back
}

TEST(Curva, ListasDeTrabajo) {
  // DimensionarPuntosCanvas resizes both shared work lists to the same length. Resizing to 0
  // empties them again, so later tests start from empty lists.
  DimensionarPuntosCanvas(7);
  EXPECT_EQ(PuntosCanvas.size(), 7u);
  EXPECT_EQ(ValidezPuntosCanvas.size(), 7u);
  DimensionarPuntosCanvas(0);
  EXPECT_TRUE(PuntosCanvas.empty());
}

// --- Bezier paths ------------------------------------------------------------------------------

TEST(Bezier, SimboloCDG) {
  TLienzoGrabador L;
  // The fill mode is set to winding before the call, so the test can show that the path is filled
  // in alternate mode and that the old mode comes back.
  L.ModoRelleno = TModoRelleno::mrDevanado;
  DibujarSimboloCDG(L, {50, 50}, colorRed);
  const auto& C = L.Llamadas();
  // The expected order is circle, begin path, Bezier, end path, stroke-and-fill. Any other order
  // fails the per-index checks below.
  ASSERT_EQ(C.size(), 5u);
  EXPECT_EQ(C[0].Operacion, O::olElipse);
  // A white solid disc of radius 9 around (50,50): 50 ± 9.
  EXPECT_EQ(C[0].Rect, (TRectangulo{41, 41, 59, 59}));
  EXPECT_EQ(C[0].Brocha, (TBrocha{0xFFFFFF, TEstiloBrocha::ebSolida}));
  EXPECT_EQ(C[1].Operacion, O::olComenzarCamino);
  EXPECT_EQ(C[2].Operacion, O::olAnadirBezierCamino);
  // The ten points are three cubic pieces (3·3 + 1). Two quarter arcs are joined by a straight
  // piece from (58,49) to (41,50) whose control points equal its ends.
  EXPECT_EQ(C[2].Puntos, (Puntos{{50, 41},
                                 {54, 41},
                                 {58, 46},
                                 {58, 49},
                                 {58, 49},
                                 {41, 50},
                                 {41, 50},
                                 {41, 54},
                                 {46, 58},
                                 {49, 58}}));
  EXPECT_EQ(C[2].ModoRelleno, TModoRelleno::mrAlternado);
  // The path's brush is colorRed (0x0000FF in BGR).
  EXPECT_EQ(C[2].Brocha, (TBrocha{0x0000FF, TEstiloBrocha::ebSolida}));
  EXPECT_EQ(C[3].Operacion, O::olTerminarCamino);
  EXPECT_EQ(C[4].Operacion, O::olTrazarYRellenarCamino);
  EXPECT_EQ(L.ModoRelleno, TModoRelleno::mrDevanado);  // restored
}

TEST(Bezier, ErroresDeTrazado) {
  // Ten points indexed 0 to 9: last index 9 gives 10 = 3·3 + 1 points, the only valid count here.
  const Puntos Diez = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                       {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
  struct Caso {
    int UltimoIndice;
    std::optional<TOperacionLienzo> Falla;
    const char* Mensaje;
  };
  const Caso Casos[] = {
      {8, std::nullopt, "ERROR: PolyBezier"},  // 9 points are not 3n + 1
      {2, std::nullopt, "ERROR: PolyBezier"},
      {0, std::nullopt, "ERROR: PolyBezier"},  // a lone point is no curve
      {9, O::olComenzarCamino, "ERROR: BeginPath"},
      {9, O::olAnadirBezierCamino, "ERROR: PolyBezier"},
      {9, O::olTerminarCamino, "ERROR: EndPath"},
      {9, O::olTrazarYRellenarCamino, "ERROR: StokeAndFillPath"},
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    // When Falla is set, the named operation fails on its next call. The routine must then throw
    // with that step's message.
    if (C.Falla) L.FallarProximo(*C.Falla);
    L.ModoRelleno = TModoRelleno::mrDevanado;
    // The guard sets colour mode 1 for this iteration only. Its destructor restores the previous
    // mode when the loop body ends, even after an exception.
    TModoColorTemporal Modo(1);
    try {
      DibujarBezierRelleno(L, Diez, C.UltimoIndice, colorRed, colorRed, TEstiloBrocha::ebSolida);
      // Reached only if DibujarBezierRelleno returned without throwing.
      ADD_FAILURE() << "no error for " << C.Mensaje;
    } catch (const EErrorTrazado& E) {
      EXPECT_STREQ(E.what(), C.Mensaje);
    }
    EXPECT_EQ(ModoColor, 1);
    // The fill mode must be winding again even when the routine threw partway through the path.
    EXPECT_EQ(L.ModoRelleno, TModoRelleno::mrDevanado);
  }
  EXPECT_EQ(ModoColor, 0);
}

TEST(Bezier, TrazadoEnTresLlamadas) {
  const Puntos A = {{0, 0}, {1, 5}, {4, 5}, {5, 0}};
  const Puntos B = {{5, 0}, {4, -5}, {1, -5}, {0, 0}, {9, 9}};
  TLienzoGrabador L;
  IniciarTrazado(L, colorBlack, colorTeal, TEstiloBrocha::ebCruzDiagonal);
  // B has five points, but last index 3 uses only the first four, so the trailing (9,9) is left
  // out.
  AnadirBezierTrazado(L, A, 3);
  AnadirBezierTrazado(L, B, 3);
  CerrarTrazado(L);
  const auto Piezas = L.LlamadasDe(O::olAnadirBezierCamino);
  ASSERT_EQ(Piezas.size(), 2u);
  EXPECT_EQ(Piezas[1].Puntos.size(), 4u);
  // colorTeal is 0x808000 in BGR. Each piece carries the brush given to IniciarTrazado.
  EXPECT_EQ(Piezas[1].Brocha, (TBrocha{0x808000, TEstiloBrocha::ebCruzDiagonal}));
  EXPECT_EQ(L.LlamadasDe(O::olTrazarYRellenarCamino).at(0).Resultado, true);

  TLienzoGrabador M;
  IniciarTrazado(M, colorBlack, colorTeal, TEstiloBrocha::ebSolida);
  // Last index 4 means five points, which is not 3n + 1, so the piece is refused with an
  // exception.
  EXPECT_THROW(AnadirBezierTrazado(M, B, 4), EErrorTrazado);
  TLienzoGrabador N;
  EXPECT_THROW(CerrarTrazado(N), EErrorTrazado);  // no path begun
}

TEST(Bezier, CurvaSinRelleno) {
  const Puntos A = {{0, 0}, {1, 5}, {4, 5}, {5, 0}, {7, 7}};
  TLienzoGrabador L;
  L.Pluma.Estilo = TEstiloPluma::epPuntos;
  // Last index 3 takes the first four points, and the trailing (7,7) is dropped.
  DibujarBezier(L, A, 3, colorBlack, colorRed);
  ASSERT_EQ(L.Llamadas().size(), 1u);
  EXPECT_EQ(L.Llamadas()[0].Operacion, O::olPoliBezier);
  EXPECT_EQ(L.Llamadas()[0].Puntos.size(), 4u);
  // The dotted pen set before the call is replaced by a solid one. The brush takes the second
  // colour, colorRed (0x0000FF).
  EXPECT_EQ(L.Llamadas()[0].Pluma.Estilo, TEstiloPluma::epSolida);
  EXPECT_EQ(L.Llamadas()[0].Brocha.Color, 0x0000FFu);
}

// --- Infinite lines
// -------------------------------------------------------------------------------

TEST(RectaInfinita, HorizontalPorElCentro) {
  TPizarraPrueba Pizarra(TTamano{800, 600});
  TEncuadrePrueba Encuadre;  // world (4, -3) is pixel (400, 300)
  TLienzoGrabador L;
  L.MedidorGuion.FijarExtension("L", 20, 10);
  // The last argument 0 is the line's angle, so the line is horizontal through the centre pixel.
  DibujarRectaInfinita(L, Vector(4, -3), TxtMatematico(0, "L", "", {}, ""), colorBlack, 0);
  // rho = 400 + 300 = 700 around C = (400, 300): from (1100, 300) to (-300, 300).
  ASSERT_EQ(Segmentos(L), (std::vector<Puntos>{{{1100, 300}, {-300, 300}}}));
  EXPECT_EQ(L.LlamadasDe(O::olLineaA)[0].Pluma.Estilo, TEstiloPluma::epPuntos);
  // Labels pulled inside x = 0 + 32 and x = 800 - 64, centred: "L" is 20 x 10.
  EXPECT_EQ(Textos(L),
            (std::vector<TTextoEscrito>{{"L", {736 - 10, 300 - 5}}, {"L", {32 - 10, 300 - 5}}}));
  // The line itself is dotted, but the pen is solid again after the call.
  EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epSolida);
}

// Only the label positions are checked. The right-end label is still listed before the left-end
// one.
TEST(RectaInfinita, InclinadaSeRecortaContraLosCuatroBordes) {
  TPizarraPrueba Pizarra(TTamano{800, 600});
  TEncuadrePrueba Encuadre;
  TLienzoGrabador L;
  L.MedidorGuion.FijarExtension("L", 20, 10);
  DibujarRectaInfinita(L, Vector(4, -3), TxtMatematico(0, "L", "", {}, ""), colorBlack, Pi / 6);
  // u = (cos 30, -sin 30). Top y = 16 takes A to x = 891.90, bottom y = 568 takes
  // B to x = -64.19; left x = 32 then takes B to y = 300 + 368 tan 30 = 512.46,
  // right x = 736 takes A to y = 300 - 336 tan 30 = 106.01.
  EXPECT_EQ(Textos(L),
            (std::vector<TTextoEscrito>{{"L", {736 - 10, 106 - 5}}, {"L", {32 - 10, 512 - 5}}}));
}

TEST(RectaInfinita, FueraDelCirculoNoDibujaNada) {
  TPizarraPrueba Pizarra(TTamano{800, 600});
  TEncuadrePrueba Encuadre;
  TLienzoGrabador L;
  L.Pluma.Estilo = TEstiloPluma::epGuiones;
  // Vertical through pixel (2400, 300): 2000 from the centre, beyond rho = 700.
  DibujarRectaInfinita(L, Vector(24, -3), TxtMatematico(0, "L", "", {}, ""), colorBlack, Pi / 2);
  // Setting the pen is not recorded as a call. The list stays empty while the style below still
  // changes from dashed to solid.
  EXPECT_TRUE(L.Llamadas().empty());
  EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epSolida);
}

// --- Alignment and labels
// -----------------------------------------------------------------------------

TEST(Alineacion, EsquinaDeLaCaja) {
  // A is the alignment code; Esperado is the top-left corner for a 40 x 10 box anchored at
  // (100,100).
  struct Caso {
    TAlineacionTexto A;
    TPuntoEntero Esperado;
  };
  // A 40 x 10 box at (100, 100).
  const Caso Casos[] = {
      {0, {100, 100}}, {1, {80, 100}}, {2, {60, 100}},  {3, {100, 95}},
      {4, {80, 95}},   {5, {60, 95}},  {6, {100, 90}},  {7, {80, 90}},
      {8, {60, 90}},   {9, {80, 95}},  {255, {80, 95}},
  };
  for (const auto& C : Casos) {
    EXPECT_EQ(EsquinaAlineada({100, 100}, {40, 10}, C.A), C.Esperado) << int(C.A);
    TLienzoGrabador L;
    // EscribirTextoAlineado must place its text at the same corner that EsquinaAlineada computes.
    EscribirTextoAlineado(L, {100, 100}, {40, 10}, "x", C.A);
    EXPECT_EQ(Textos(L).at(0).En, C.Esperado);
  }
  // Odd sizes: div truncates (41 div 2 = 20, 11 div 2 = 5).
  EXPECT_EQ(EsquinaAlineada({100, 100}, {41, 11}, 4), (TPuntoEntero{80, 95}));
}

TEST(Etiqueta, TextoNegritaYSubindiceRegular) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre;
  // Between alignments 4 and 0 the main text moves, but the subscript stays at (111,100).
  for (TAlineacionTexto A : {TAlineacionTexto{4}, TAlineacionTexto{0}}) {
    TLienzoGrabador L;
    L.MedidorGuion.FijarExtension("F", 30, 16);
    L.MedidorGuion.FijarExtension("12", 10, 16);
    DibujarEtiqueta(L, {100, 100}, A, "F", "12", 16, colorRed);
    const auto T = L.LlamadasDe(O::olEscribirTexto);
    ASSERT_EQ(T.size(), 2u);
    // Box (30 + 10, 16); the subscript at (x + 40 div 2 - 10 + 1, y + (16 - 16) div 2),
    // whatever the alignment.
    EXPECT_EQ(T[0].Puntos[0], (A == 4 ? TPuntoEntero{80, 92} : TPuntoEntero{100, 100}));
    // The main text is bold MS Sans Serif at height 16 in colorRed, on a transparent background.
    // The subscript is regular, at half the height, in pixels.
    EXPECT_EQ(T[0].Fuente.Nombre, "MS Sans Serif");
    EXPECT_TRUE(T[0].Fuente.Negrita);
    EXPECT_EQ(T[0].Fuente.Tamano, 16);
    EXPECT_EQ(T[0].Fuente.Color, 0x0000FFu);
    EXPECT_EQ(T[0].FondoTexto, TFondoTexto::ftTransparente);
    EXPECT_EQ(T[1].Texto, "12");
    EXPECT_EQ(T[1].Puntos[0], (TPuntoEntero{111, 100}));
    EXPECT_FALSE(T[1].Fuente.Negrita);
    EXPECT_EQ(T[1].Fuente.Tamano, 8);
    EXPECT_EQ(T[1].Fuente.Unidad, TUnidadFuente::ufPixeles);
  }
}

TEST(Etiqueta, NegritaSoloALaAlturaDeLosVectores) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre(3);
  struct Caso {
    bool Impresora;
    int Altura;
    bool Negrita;
  };
  // On the screen only height 16 is bold; 15 and 17 are not. On the printer, 16 is not bold and 48
  // is.
  const Caso Casos[] = {{false, 15, false},
                        {false, 16, true},
                        {false, 17, false},
                        {true, 16, false},
                        {true, 48, true}};
  for (const auto& C : Casos) {
    // The board is shared across cases, so each case sets its destination before drawing.
    Pizarra.EstablecerDestino(C.Impresora ? TDestinoPizarra::destinoImpresora
                                          : TDestinoPizarra::destinoPantalla);
    TLienzoGrabador L;
    DibujarEtiqueta(L, {0, 0}, 4, "F", "", C.Altura, colorBlack);
    EXPECT_EQ(L.LlamadasDe(O::olEscribirTexto).at(0).Fuente.Negrita, C.Negrita) << C.Altura;
  }
}

TEST(Etiqueta, GriegaCentradaEnSymbol) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre;
  TLienzoGrabador L;
  L.MedidorGuion.FijarExtension("ω", 12, 16);
  L.MedidorGuion.FijarExtension("1", 6, 16);
  // The Latin "w" is passed in, and the recorder sees "ω", written in the Symbol font.
  DibujarEtiquetaGriega(L, {100, 100}, 0, "w", "1", 16, colorBlack);
  // (w + s) = 18: main at (100 - 9, 100 - 8), subscript at (100 + 9 - 6, 100).
  EXPECT_EQ(Textos(L), (std::vector<TTextoEscrito>{{"ω", {91, 92}}, {"1", {103, 100}}}));
  const auto T = L.LlamadasDe(O::olEscribirTexto);
  EXPECT_EQ(T[0].Fuente.Nombre, "Symbol");
  EXPECT_EQ(T[1].Fuente.Nombre, "MS Sans Serif");
  EXPECT_EQ(T[1].Fuente.Tamano, 8);
}

// --- Mathematical labels
// ------------------------------------------------------------------------------

TEST(TxtMatematico, BaseSimboloBarraEIndices) {
  // Simbolo picks the sign written before the base and whether a bar is drawn over it. Codes 4 and
  // 5 give the bar, and 1 and 5 give "= ".
  struct Caso {
    TAlineacionTexto A;
    std::uint8_t Simbolo;
    std::vector<TTextoEscrito> Textos;
    std::vector<Puntos> Barra;
  };
  // At (100, 100): base "M" 20 x 14, symbol 8 x 14, sub "i" and super "s" 6 x 10.
  const Caso Casos[] = {
      // Centred: base (90, 93); symbol (90 - 8 - 2, 100 - 7); R = 110, both at x = 112;
      // super 100 - (14 + 10) div 2, sub 100 + (14 - 10) div 2 - 2.
      {4,
       5,
       {{"M", {90, 93}}, {"= ", {80, 93}}, {"s", {112, 88}}, {"i", {112, 100}}},
       {{{90, 93}, {110, 93}}}},
      // Top-left: base (100, 100); bar over it from L to L + w; R = 120;
      // super 100 - 5, sub 100 + 14 - 5 - 2.
      {0, 4, {{"M", {100, 100}}, {"s", {122, 95}}, {"i", {122, 107}}}, {{{100, 100}, {120, 100}}}},
      // Bottom-right: base (80, 86); middle line 100 - 7: symbol (70, 86); R = 100;
      // super 100 - 14 - 5, sub 100 - 5 - 2.
      {8, 1, {{"M", {80, 86}}, {"= ", {70, 86}}, {"s", {102, 81}}, {"i", {102, 93}}}, {}},
      {4, 3, {{"M", {90, 93}}, {"⊥", {80, 93}}, {"s", {112, 88}}, {"i", {112, 100}}}, {}},
      {4, 8, {{"M", {90, 93}}, {"∞", {80, 93}}, {"s", {112, 88}}, {"i", {112, 100}}}, {}},
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    L.MedidorGuion.FijarExtension("M", 20, 14);
    // Each sign is 8 x 14, so it sits 2 pixels left of the base at x - 8 - 2.
    for (const char* S : {"= ", "⊥", "∞"}) L.MedidorGuion.FijarExtension(S, 8, 14);
    L.MedidorGuion.FijarExtension("i", 6, 10);
    L.MedidorGuion.FijarExtension("s", 6, 10);
    DibujarTxtMatematico(L, {100, 100}, C.A, colorRed,
                         TxtMatematico(C.Simbolo, "M", "i", EstiloNegrita, "s"));
    EXPECT_EQ(Textos(L), C.Textos) << int(C.A) << "/" << int(C.Simbolo);
    EXPECT_EQ(Segmentos(L), C.Barra) << int(C.A) << "/" << int(C.Simbolo);
  }
}

TEST(TxtMatematico, Fuentes) {
  TLienzoGrabador L;
  // No extents are set here: only fonts, colours and pens are checked. The records come in the
  // order base, symbol, then the two indices. Code 7 also draws a bar.
  DibujarTxtMatematico(L, {100, 100}, 4, colorBlue, TxtMatematico(7, "M", "i", EstiloNegrita, "s"));
  const auto T = L.LlamadasDe(O::olEscribirTexto);
  ASSERT_EQ(T.size(), 4u);
  EXPECT_EQ(T[0].Fuente.Nombre, "Tahoma");
  EXPECT_EQ(T[0].Fuente.Unidad, TUnidadFuente::ufPuntos);
  EXPECT_EQ(T[0].Fuente.Tamano, 11);
  EXPECT_TRUE(T[0].Fuente.Negrita);
  EXPECT_EQ(T[1].Fuente.Nombre, "Symbol");
  EXPECT_EQ(T[1].Texto, "− ");  // minus sign U+2212, then the space
  EXPECT_EQ(T[1].Fuente.Tamano, 11);
  EXPECT_FALSE(T[1].Fuente.Negrita);
  EXPECT_EQ(T[2].Fuente.Nombre, "Tahoma");
  EXPECT_EQ(T[2].Fuente.Tamano, 8);
  EXPECT_FALSE(T[2].Fuente.Negrita);
  EXPECT_EQ(T[3].Fuente.Color, 0xFF0000u);
  // The bar uses a pen of width 1 in the label's colour, colorBlue (0xFF0000 in BGR).
  EXPECT_EQ(L.LlamadasDe(O::olLineaA).at(0).Pluma, (TPluma{0xFF0000, 1, TEstiloPluma::epSolida}));
}

TEST(TxtMatematico, EtiquetaJuntoAlVector) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre;
  struct Caso {
    TVector V;
    TPuntoEntero Esperado;
  };
  // Offset (0.75 m, 18) turned by the vector's angle, y flipped.
  const Caso Casos[] = {
      {Vector(40, 0), {130, 82}},   // (30, 18)
      {Vector(0, 40), {82, 70}},    // (-18, 30)
      {Vector(-40, 0), {70, 118}},  // (-30, -18)
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    DibujarEtiquetaMatematica(L, {100, 100}, C.V, colorBlack, TxtMatematico(0, "M", "", {}, ""), 0);
    EXPECT_EQ(Textos(L), (std::vector<TTextoEscrito>{{"M", C.Esperado}})) << C.V.X << "," << C.V.Y;
  }
}

TEST(TxtMatematico, VectorEntrePuntosReales) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre;
  TLienzoGrabador L;
  L.MedidorGuion.FijarExtension("M", 20, 14);
  // Endpoints are truncated, not rounded: 50.7 becomes 50 and 90.9 becomes 90.
  DibujarVectorMatematico(L, Vector(50.7L, 50.2L), Vector(90.9L, 50.2L), colorBlack,
                          TxtMatematico(0, "M", "", {}, ""));
  EXPECT_EQ(Segmentos(L), (std::vector<Puntos>{{{50, 50}, {90, 50}}}));
  // Label point (50 + 0.75 * 40.2, 50 - 18) = (80.15, 32), centred: (80 - 10, 32 - 7).
  EXPECT_EQ(Textos(L), (std::vector<TTextoEscrito>{{"M", {70, 25}}}));
}

// --- Grid cells
// ------------------------------------------------------------------------------------------

TEST(Celdas, TextoYRelleno) {
  const TRectangulo R{100, 0, 200, 20};
  struct Caso {
    int Alineacion;
    int x;
  };
  // "abc" is 18 x 13: top 0 + (20 - 13) div 2 = 3.
  const Caso Casos[] = {{0, 104}, {1, 141}, {2, 178}};
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    DibujarCeldaTexto(L, 0x00FFFF, R, C.Alineacion, "abc");
    ASSERT_EQ(L.Llamadas().size(), 2u);
    // The cell is filled first with a solid brush of the given colour, then the text is written
    // over it.
    EXPECT_EQ(L.Llamadas()[0].Operacion, O::olLlenarRectangulo);
    EXPECT_EQ(L.Llamadas()[0].Rect, R);
    EXPECT_EQ(L.Llamadas()[0].Brocha, (TBrocha{0x00FFFF, TEstiloBrocha::ebSolida}));
    const auto& T = L.Llamadas()[1];
    EXPECT_EQ(T.Puntos[0], (TPuntoEntero{C.x, 3})) << C.Alineacion;
    EXPECT_TRUE(T.Fuente.Negrita);
    EXPECT_EQ(T.Fuente.Tamano, 8);
    EXPECT_EQ(T.Fuente.Unidad, TUnidadFuente::ufPuntos);
    // The cell text is bold, 8 in point units, and black.
    EXPECT_EQ(T.Fuente.Color, 0x000000u);
  }
}

TEST(Celdas, NumerosAlineadosPorElPuntoDecimal) {
  const TRectangulo R{100, 0, 200, 20};
  struct Caso {
    std::string Texto;
    int Alineacion;
    int x;
  };
  // 6 px per character, 3 decimals: wd = width(".000") = 24.
  // Alignment 2: 200 - 24 - wi - 4; alignment 1: 150 - wi; alignment 0: 104.
  const Caso Casos[] = {
      {"1.5", 2, 166},      // wi("1") = 6; point at 172
      {"-12.125", 2, 154},  // wi("-12") = 18; point at 172
      {"9.7", 2, 166},      // the integer part truncated: "9"
      {"99.5", 2, 160},     // "99"
      {"0.4", 2, 166},      // "0"
      {"-0.4", 2, 160},     // "-0"
      {"1e3", 2, 148},      // 1000
      {" 1.5", 2, 166},     // leading blanks are allowed
      {"abc", 2, 182},      // not a number: flush right, no gap
      {"1.5x", 2, 176},     // not wholly a number
      {"", 2, 200},        {"1.5", 1, 144},     {"-12.125", 1, 132},
      {"abc", 1, 141},     {"-12.125", 0, 104}, {"abc", 0, 104},
  };
  for (const auto& C : Casos) {
    TLienzoGrabador L;
    // The last argument is the decimal count used to size ".000". Only the text call is checked
    // here.
    DibujarNumeroCelda(L, R, C.Texto, C.Alineacion, 3);
    ASSERT_EQ(Textos(L).size(), 1u);
    EXPECT_EQ(Textos(L)[0], (TTextoEscrito{C.Texto, {C.x, 3}})) << C.Alineacion;
  }
}

}  // namespace
