// The diagram core: its lists, reset, X quantity, framing, degenerate axes,
// mapping, scales, the position line and the configuration grids.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DiagramaPrueba.h"
#include "UnSeleccionResultados.h"
#include "UnTGeneradorCiclo.h"

namespace {

using M = TMagnitudEscala;
// Each grid call takes a bool that picks the page: false reads the points list and true reads the
// links list. These two names keep calls such as NumeroFilas(Puntos) readable.
constexpr bool Puntos = false, Eslabones = true;

// Real may be wider than double, so both values and the tolerance are cast to double before
// EXPECT_NEAR compares them. The default 1e-9 matches the expected numbers, which are worked to
// about ten decimals.
void EsperarCerca(Real Obtenido, Real Esperado, Real Tolerancia = 1e-9L) {
  EXPECT_NEAR(static_cast<double>(Obtenido), static_cast<double>(Esperado), static_cast<double>(Tolerancia));
}

// Each test gets a new TMundoDiagrama. In it, W.D is the diagram under test and W.F holds the
// four-bar's points and links, so no state carries over between tests.
class Diagrama : public ::testing::Test {
protected:
  TMundoDiagrama W;

  // A's position is (X[i - 1], 5) at positions 1..N, valid there.
  void PuntoAConstante(const std::vector<Real>& X) {
    W.Ciclo(static_cast<int>(X.size()));
    for (int i = 1; i <= static_cast<int>(X.size()); ++i) {
      W.F.A->SetPosicion(i, Vector(X[static_cast<std::size_t>(i - 1)], 5));
      TMundoDiagrama::Valida(*W.F.A, i);
    }
    W.D.DatosEjeX = TDatosFuncion{W.F.A, catCinematica, 0, compX};
  }
};

// Row 0 of each page is the header, so the row count is one more than the list: 2 points give 3
// rows and 3 links give 4. Entidad returns nullptr for the header and for rows past the end.
TEST_F(Diagrama, ListsThePointsAndLinksTheFactoriesRegister) {
  const std::vector<TEntidadMecanica*> P{W.F.A, W.F.B};
  const std::vector<TEntidadMecanica*> L{W.F.Manivela, W.F.Acoplador, W.F.Balancin};
  EXPECT_EQ(W.D.Puntos(), P);  // supports are not offered
  EXPECT_EQ(W.D.Eslabones(), L);
  EXPECT_EQ(W.D.NumeroFilas(Puntos), 3);
  EXPECT_EQ(W.D.NumeroFilas(Eslabones), 4);
  EXPECT_EQ(W.D.Entidad(Puntos, 2), W.F.B);
  EXPECT_EQ(W.D.Entidad(Puntos, 0), nullptr);
  EXPECT_EQ(W.D.Entidad(Puntos, 3), nullptr);
  TDiagrama Vacio;
  EXPECT_EQ(Vacio.NumeroFilas(Puntos), 2);  // one empty row under the header
}

// Sets the grids, marks, scale tab and Y axis to values other than the defaults first, so each
// value the reset writes back can be seen.
TEST_F(Diagrama, ResetTakesTheDrivingLinksPosition) {
  W.D.Ejes[0].Rejilla = W.D.Ejes[1].Rejilla = true;
  W.D.MarcaCurvas = W.D.MarcaOrigen = false;
  W.D.EjeEscala = 0;
  W.EjeY(Eslabones, 4, 3);
  // After the reset, the X axis sits on the links page at row 1, column 2, component 0. The Y axis
  // sits on the points page at row 0, column 2. The X quantity is the crank's kinematic variable
  // 0, and the X label names it.
  W.D.Inicializar();
  const TEjeDiagrama& X = W.D.Ejes[0];
  const TEjeDiagrama& Y = W.D.Ejes[1];
  EXPECT_TRUE(X.DeEslabones);
  EXPECT_EQ(X.IndiceEntidad, 1);
  EXPECT_EQ(X.Variable, 2);
  EXPECT_EQ(X.Componente, 0);
  EXPECT_FALSE(Y.DeEslabones);
  EXPECT_EQ(Y.IndiceEntidad, 0);
  EXPECT_EQ(Y.Variable, 2);
  EXPECT_EQ(Y.Componente, 0);
  EXPECT_FALSE(X.Rejilla || Y.Rejilla);
  EXPECT_TRUE(W.D.MarcaCurvas && W.D.MarcaOrigen);
  EXPECT_EQ(W.D.EjeEscala, 1);
  EXPECT_EQ(W.D.DatosEjeX.Entidad, W.F.Manivela);
  EXPECT_EQ(W.D.DatosEjeX.Categoria, catCinematica);
  EXPECT_EQ(W.D.DatosEjeX.Variable, 0);
  EXPECT_EQ(W.D.TextoEjeX(), "Barra 2 - Posición ( Módulo )");
}

TEST_F(Diagrama, TheXEntityLeavingClearsTheXQuantity) {
  // The dyad's joint C becomes row 3, after A and B. That row is how the test sees C drop out of
  // the list once the dyad is deleted.
  TDiadaMontada Dy = W.M->CrearDiadaFija(*W.F.B);
  ASSERT_EQ(W.Fila(Puntos, Dy.C), 3);
  W.Ciclo(2);
  for (int i = 1; i <= 2; ++i) {
    Dy.C->SetPosicion(i, Vector(i, 0));
    TMundoDiagrama::Valida(*Dy.C, i);
    W.F.B->SetPosicion(i, Vector(0, i));
    TMundoDiagrama::Valida(*W.F.B, i);
  }
  W.D.DatosEjeX = TDatosFuncion{Dy.C, catCinematica, 0, compX};
  // Checks that C's X value is readable before the removal, so the failures after it come from the
  // removal itself.
  ASSERT_TRUE(W.D.ValorEjeValido(0, 1, 0));

  // Deleting the dyad's node must clear the X quantity that pointed at C. Otherwise the diagram
  // would keep a pointer to an entity that no longer exists.
  W.M->Arbol.Eliminar(Dy.Diada->GetNodo());
  EXPECT_EQ(W.D.DatosEjeX.Entidad, nullptr);
  EXPECT_EQ(W.Fila(Puntos, Dy.C), 0);
  EXPECT_EQ(W.D.TextoEjeX(), "");
  EXPECT_FALSE(W.D.ValorEjeValido(0, 1, 0));
  EXPECT_EQ(W.D.ValorEje(0, 1, 0), 0);

  // B's curve has no X values left, so nothing but the axes is drawn.
  W.EjeY(Puntos, 2, compY);
  TMundoDiagrama::Marcar(*W.F.B, 2, compY);
  TMundoDiagrama::Encuadre(Vector(0, 0), 10, 10);
  W.Pizarra.Pantalla.Limpiar();
  // With no X values, B's ticked curve adds nothing: no ellipse marks, no dashed pen and no navy
  // line. Only the axes are drawn.
  W.D.Dibujar(1);
  for (const TLlamadaLienzo& L : W.Pizarra.Pantalla.Llamadas()) {
    EXPECT_NE(L.Operacion, TOperacionLienzo::olElipse);
    EXPECT_NE(L.Pluma.Estilo, TEstiloPluma::epGuiones);
    if (L.Operacion == TOperacionLienzo::olLineaA) {
      EXPECT_NE(L.Pluma.Color, PaletaColores[colorNavy]);
    }
  }
}

// Framing with X values 1..3 (range 2) on an 800 x 600 board: the X slot's
// scale is 736 / (2 * 1.1) and the focus 1 - 0.05 * 2; the Y range [Min, Max]
// gives 568 / ((Max - Min) * 1.1) and Min - 0.05 (Max - Min).
TEST_F(Diagrama, FramingFillsTheBoardWithMargins) {
  struct TCaso {
    bool Vacio;
    Real Minimo, Maximo;
  };
  // Both cases use a Y range of 3, which gives 568 / 3.3 and a focus Y of Min - 0.15. The ticked
  // case reads A's constant Y of 5, yet is expected to frame to [4, 7]. The case with nothing
  // ticked is expected to frame to [-1, 2].
  for (const TCaso& C : {TCaso{false, 4, 7}, TCaso{true, -1, 2}}) {
    PuntoAConstante({1, 2, 3});
    W.EjeY(Puntos, 2, compY);
    // The bit mask picks the ticked components of column 2. 1u << compY ticks Y alone, and 0
    // clears every tick, which leaves the diagram empty.
    W.F.A->SetComponentesDiagrama(2, C.Vacio ? 0 : 1u << compY);
    // A zoom of 2 before framing shows that Encuadrar resets the zoom to 1.
    ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX] = 2;
    W.D.Encuadrar();
    const TParametrosPizarra& P = ParametrosPizarra();
    EsperarCerca(W.D.Ejes[0].Minimo, 1);
    EsperarCerca(W.D.Ejes[0].Maximo, 3);
    EsperarCerca(W.D.Ejes[1].Minimo, C.Minimo);
    EsperarCerca(W.D.Ejes[1].Maximo, C.Maximo);
    EsperarCerca(P.ObtenerEscalaRanura(TMundoDiagrama::RanuraX, M::magnitudPosicion), 736 / 2.2L);
    EsperarCerca(P.ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudPosicion), 568 / 3.3L);
    EsperarCerca(P.Focos[TMundoDiagrama::RanuraX].X, 0.9L);
    EsperarCerca(P.Focos[TMundoDiagrama::RanuraX].Y, C.Minimo - 0.15L);
    EsperarCerca(P.Zooms[TMundoDiagrama::RanuraX], 1);
  }
}

TEST_F(Diagrama, FramingTheYAxisUsesItsColumnsMagnitude) {
  W.Ciclo(2);
  for (int i = 1; i <= 2; ++i) {
    // The velocities are 10 and 20, a range of 10. The scale is 568 / (10 * 1.1) = 568 / 11, and
    // the focus is 10 - 0.05 * 10 = 9.5.
    W.F.A->SetVelocidad(i, Vector(10 * i, 0));  // 10 and 20
    TMundoDiagrama::Valida(*W.F.A, i);
  }
  W.EjeY(Puntos, 3, compX);
  TMundoDiagrama::Marcar(*W.F.A, 3, compX);
  // Saves the Y slot's position scale so the test can show that framing an axis set to velocity
  // writes only the velocity scale.
  const Real Posicion = ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudPosicion);
  W.D.EncuadrarEje(1);
  EsperarCerca(ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudVelocidad),
               568 / 11.0L);
  EsperarCerca(ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudPosicion), Posicion);
  // The Y focus lives in the Y field of the X slot's focus, which is why RanuraX is read here.
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].Y, 9.5L);
}

TEST_F(Diagrama, FramesOnlyInTheDiagramsView) {
  PuntoAConstante({1, 2, 3});
  TMundoDiagrama::Encuadre(Vector(7, 7), 3, 4, 2);
  W.Vista = TVistaPizarra::vistaEditor;
  // In the editor view, Encuadrar leaves the focus of 7 and the zoom of 2 as they were.
  W.D.Encuadrar();
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].X, 7);
  EsperarCerca(ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX], 2);
  // The cycle generator's framing step is the diagram's.
  W.Vista = TVistaPizarra::vistaDiagramas;
  ASSERT_TRUE(EnganchesGenerador().EncuadrarDiagramas);
  // The generator hook must be set, and in the diagrams view it frames just like Encuadrar: X 1..3
  // gives focus 0.9 and zoom 1.
  EnganchesGenerador().EncuadrarDiagramas();
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].X, 0.9L);
  EsperarCerca(ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX], 1);
}

TEST_F(Diagrama, TheZoomTextFollowsTheFraming) {
  PuntoAConstante({1, 2, 3});
  ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX] = 3;
  std::vector<Real> Vistos;
  // The hook saves the zoom it sees. This proves the zoom text is refreshed after the new zoom is
  // stored, not before.
  W.D.Enganches.ActualizarTextoZoom = [&Vistos] {
    Vistos.push_back(ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX]);
  };
  W.D.Encuadrar();
  EXPECT_EQ(Vistos, (std::vector<Real>{1}));  // once, with the new zoom
  W.D.EncuadrarEje(1);
  EXPECT_EQ(Vistos.size(), 2u);
}

TEST_F(Diagrama, AnAxisWithoutValuesKeepsScaleAndFocus) {
  W.Ciclo(3);  // nothing valid at any position
  W.D.DatosEjeX = TDatosFuncion{W.F.A, catCinematica, 0, compX};
  TMundoDiagrama::Encuadre(Vector(7, 8), 3, 4);
  // With no valid value, the bounds keep their empty-range values, max() and -infinity. The old
  // scale of 3 and focus of 7 are not replaced by numbers worked from those bounds.
  W.D.EncuadrarEje(0);
  EXPECT_EQ(W.D.Ejes[0].Minimo, std::numeric_limits<Real>::max());
  EXPECT_EQ(W.D.Ejes[0].Maximo, -std::numeric_limits<Real>::infinity());
  EsperarCerca(ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraX, M::magnitudPosicion), 3);
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].X, 7);
  // Its ticks still come from the scale and focus, and drawing stays finite.
  W.D.Dibujar(1);
  // Ticks come from the scale and focus, not the bounds. Drawing still puts marks on the axis, and
  // no label may contain "nan".
  EXPECT_GT(W.D.Ejes[0].NumMarcas, 0);
  for (const TLlamadaLienzo& L : W.Pizarra.Pantalla.Llamadas())
    EXPECT_EQ(L.Texto.find("nan"), std::string::npos) << L.Texto;
}

TEST_F(Diagrama, ABoardTooSmallSetsNoScale) {
  PuntoAConstante({1, 2, 3});
  W.EjeY(Puntos, 2, compY);
  TMundoDiagrama::Marcar(*W.F.A, 2, compY);
  TMundoDiagrama::Encuadre(Vector(7, 8), 3, 4);
  // The other framing cases use 736 = 800 - 64 and 568 = 600 - 32 pixels. A 64 x 32 client leaves
  // neither length, so framing keeps the scales of 3 and 4 and the focus (7, 8).
  W.Pizarra.FijarCliente(TTamano{64, 32});
  W.D.Encuadrar();
  EsperarCerca(ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraX, M::magnitudPosicion), 3);
  EsperarCerca(ParametrosPizarra().ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudPosicion), 4);
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].X, 7);
  EsperarCerca(ParametrosPizarra().Focos[TMundoDiagrama::RanuraX].Y, 8);
}

TEST_F(Diagrama, AZoomThatGivesNoPixelsGivesNoTicks) {
  TMundoDiagrama::Encuadre(Vector(0, 0), 3, 4);
  // A zoom of 0 gives no pixels per unit, and NaN gives no number of pixels. Either way, neither
  // axis may get ticks, and the tick loop must not run forever.
  for (const Real Zoom : {0.0L, std::numeric_limits<Real>::quiet_NaN()}) {
    ParametrosPizarra().Zooms[TMundoDiagrama::RanuraX] = Zoom;
    W.D.CalcularMarcas(0);
    W.D.CalcularMarcas(1);
    EXPECT_EQ(W.D.Ejes[0].NumMarcas, 0);
    EXPECT_EQ(W.D.Ejes[1].NumMarcas, 0);
  }
}

// Focus (1, 2), X 10 px per unit, Y 20, zoom 2: value (x, y) is pixel
// (64 + trunc(20 (x - 1)), 568 - trunc(40 (y - 2))).
TEST_F(Diagrama, MapsValuesAndPixelsBothWays) {
  // Worked example: x = 3.33 gives 64 + trunc(20 * 2.33) = 64 + 46, and y = 1.5 gives 568 -
  // trunc(40 * -0.5) = 568 + 20. Back from pixel (104, 488): (104 - 64) / 20 = 2 and (568 - 488) /
  // 40 = 2 are offsets from the focus. PixelAValor adds the focus (1, 2) to them and gets (3, 4).
  TMundoDiagrama::Encuadre(Vector(1, 2), 10, 20, 2);
  TPuntoEntero P{};
  ASSERT_TRUE(W.D.ValorAPixel(3.33L, 1.5L, P));
  EXPECT_EQ(P, (TPuntoEntero{64 + 46, 568 + 20}));
  const TVector O = W.D.PixelAValorOrigen(104, 488);
  EsperarCerca(O.X, 2);
  EsperarCerca(O.Y, 2);
  const TVector V = W.D.PixelAValor(104, 488);
  EsperarCerca(V.X, 3);
  EsperarCerca(V.Y, 4);
  // Values that are not finite have no pixel; far ones are clamped to 2^30.
  const TPuntoEntero Antes{-5, -5};
  // A NaN or infinite value makes ValorAPixel return false and leaves P as it was, so callers can
  // keep the point they had.
  for (const Real Malo : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity()}) {
    P = Antes;
    EXPECT_FALSE(W.D.ValorAPixel(Malo, 0, P));
    EXPECT_FALSE(W.D.ValorAPixel(0, Malo, P));
    EXPECT_EQ(P, Antes);
  }
  // 1e300 lies far past what an int can hold. The offset is clamped to 2^30, which keeps the pixel
  // finite and inside int range.
  ASSERT_TRUE(W.D.ValorAPixel(1e300L, 2, P));
  EXPECT_EQ(P.X, 64 + (1 << 30));
}

TEST_F(Diagrama, AxisScalesPerView) {
  // Column 3 of the points page is velocity, so in the diagrams view axis 1 reads the Y slot's
  // velocity scale, 5. In the function view it reads the position scale, 4, and in the editor view
  // both axes read 1.
  W.EjeY(Puntos, 3, compX);  // velocity
  TParametrosPizarra& P = ParametrosPizarra();
  P.EstablecerEscalaRanura(TMundoDiagrama::RanuraX, M::magnitudPosicion, 3);
  P.EstablecerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudPosicion, 4);
  P.EstablecerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudVelocidad, 5);
  EsperarCerca(W.D.EscalaEje(0), 3);
  EsperarCerca(W.D.EscalaEje(1), 5);
  W.Vista = TVistaPizarra::vistaFuncion;
  EsperarCerca(W.D.EscalaEje(1), 4);
  W.Vista = TVistaPizarra::vistaEditor;
  EsperarCerca(W.D.EscalaEje(0), 1);
  EsperarCerca(W.D.EscalaEje(1), 1);

  // SetEscalaEje is called while the editor view is active, yet it still writes the Y slot's
  // velocity scale. The slot and magnitude come from the axis column, not from the view.
  W.D.SetEscalaEje(1, 7);
  EsperarCerca(P.ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudVelocidad), 7);
  // Zero, negative, NaN and infinite scales are ignored, so the last good value of 7 stays.
  for (const Real Mala : {0.0L, -2.0L, std::numeric_limits<Real>::quiet_NaN(),
                          std::numeric_limits<Real>::infinity()}) {
    W.D.SetEscalaEje(1, Mala);
    EsperarCerca(P.ObtenerEscalaRanura(TMundoDiagrama::RanuraY, M::magnitudVelocidad), 7);
  }
  EXPECT_EQ(W.D.MagnitudEje(1), M::magnitudVelocidad);
  EXPECT_EQ(W.D.MagnitudEje(0), M::magnitudPosicion);
  // The board's scale tabs read the edited axis through the diagram.
  W.D.EjeEscala = 0;
  EXPECT_EQ(EjeEscala(), 0);
  W.D.EjeEscala = 1;
  EXPECT_EQ(EjeEscala(), 1);
}

// Points have columns 0..8 and links 0..10. A column outside those ranges reads as position. Axis
// 0 uses slot 5 and axis 1 uses slot 6.
TEST(DiagramaMagnitudes, OfEveryColumn) {
  const M Puntos[] = {M::magnitudPosicion, M::magnitudPosicion, M::magnitudPosicion,
                      M::magnitudVelocidad, M::magnitudAceleracion, M::magnitudAceleracion,
                      M::magnitudAceleracion, M::magnitudFuerza, M::magnitudFuerza};
  const M Eslabones[] = {M::magnitudPosicion, M::magnitudPosicion, M::magnitudPosicion,
                         M::magnitudVelocidad, M::magnitudAceleracion, M::magnitudFuerza,
                         M::magnitudFuerza, M::magnitudFuerza, M::magnitudFuerza,
                         M::magnitudFuerza, M::magnitudFuerza};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(TDiagrama::ObtenerMagnitudColumna(false, c), Puntos[c]) << c;
  for (int c = 0; c < 11; ++c) EXPECT_EQ(TDiagrama::ObtenerMagnitudColumna(true, c), Eslabones[c]) << c;
  EXPECT_EQ(TDiagrama::ObtenerMagnitudColumna(false, 9), M::magnitudPosicion);
  EXPECT_EQ(TDiagrama::ObtenerMagnitudColumna(true, -1), M::magnitudPosicion);
  EXPECT_EQ(TDiagrama::RanuraEje(0), 5);
  EXPECT_EQ(TDiagrama::RanuraEje(1), 6);
}

// --- Position line ----------------------------------------------------------------

// Focus x 0, 1 px per unit: X value x is pixel 64 + trunc(x).
struct TCasoPosicion {
  std::vector<Real> X;  // A's X at positions 1..
  int Puntero;
  int Posicion;
};

// Reuses the Diagrama fixture, so each case starts from a new world.
class PosicionDiagrama : public Diagrama, public ::testing::WithParamInterface<TCasoPosicion> {};

TEST_P(PosicionDiagrama, TheNearestCyclePositionIsShown) {
  const TCasoPosicion& C = GetParam();
  PuntoAConstante(C.X);
  TMundoDiagrama::Encuadre(Vector(0, 0), 1, 1);
  // One selection must reach the position hook once and the refresh hook once.
  W.D.SeleccionarPosicion(C.Puntero);
  EXPECT_EQ(W.Posicion, C.Posicion);
  EXPECT_EQ(W.Posiciones, 1);
  EXPECT_EQ(W.Refrescos, 1);
}

// With a focus of 0 and 1 px per unit, the values 33, 52 and 70 sit at pixels 97, 116 and 134. In
// the last case the values fall, so position 1 sits at 134. Because that is already right of
// pointer 100, position 1 is chosen, even though position 3 at 97 is nearer.
INSTANTIATE_TEST_SUITE_P(
    Casos, PosicionDiagrama,
    ::testing::Values(TCasoPosicion{{33, 52, 70}, 106, 1},   // pixels 97, 116, 134: 9 against 10
                      TCasoPosicion{{33, 52, 70}, 107, 2},   // 10 against 9
                      TCasoPosicion{{33, 52, 70}, 200, 3},   // right of every position: the last
                      TCasoPosicion{{33, 52, 70}, 20, 1},    // left of every position: the first
                      TCasoPosicion{{33, 53, 70}, 107, 2},   // pixels 97 and 117: a tie takes the later
                      TCasoPosicion{{70, 52, 33}, 100, 1}));  // running left: the first position
                                                              // is already right of the pointer

// The crank's cycle in steps of 10 degrees, framed: X runs 0..360, so its
// scale is 736 / 396 px per degree and the focus -18; position i (at
// 10 (i - 1) degrees) is pixel 64 + trunc(736 / 396 (10 (i - 1) + 18)):
// 97, 116, 134 for the first three.
TEST_F(Diagrama, FramedCrankCycleSelectsTheNearestPosition) {
  // Steps of 10 degrees from 0 to 360 give 37 positions. Position 37 is at 360 degrees: 64 +
  // trunc(736 / 396 * 378) = 64 + 702 = 766.
  W.CicloManivela(10);
  W.D.Encuadrar();
  EXPECT_NEAR(static_cast<double>(W.D.Ejes[0].Minimo), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(W.D.Ejes[0].Maximo), 360, 1e-9);
  for (const auto& [Posicion, X] : {std::pair{1, 97}, std::pair{2, 116}, std::pair{3, 134}, std::pair{37, 766}}) {
    int Pixel = 0;
    ASSERT_TRUE(W.D.XLineaPosicion(Posicion, Pixel));
    EXPECT_EQ(Pixel, X) << Posicion;
  }
  // Pointer 900 lies right of every position, so the last position, 37, is chosen. Each of the
  // three selections calls each hook once.
  for (const auto& [Puntero, Posicion] : {std::pair{106, 1}, std::pair{107, 2}, std::pair{900, 37}}) {
    W.D.SeleccionarPosicion(Puntero);
    EXPECT_EQ(W.Posicion, Posicion) << Puntero;
  }
  EXPECT_EQ(W.Posiciones, 3);
  EXPECT_EQ(W.Refrescos, 3);
}

TEST_F(Diagrama, PositionsWithoutAnXValueAreSkipped) {
  PuntoAConstante({33, 52, 70});
  // Marks position 2 unsolved, so its X value is invalid and its pixel 116 is not a candidate.
  W.F.A->MarcarResuelta(2, false, false, false);
  TMundoDiagrama::Encuadre(Vector(0, 0), 1, 1);
  // The candidates are 97 (13 away) and 134 (24 away), so position 1 wins.
  W.D.SeleccionarPosicion(110);  // 97 and 134 are left: 13 against 24
  EXPECT_EQ(W.Posicion, 1);
  // An empty cycle leaves nothing to choose. The selected position stays 5 and neither hook is
  // called.
  W.Ciclo(0);
  W.Posicion = 5;
  W.D.SeleccionarPosicion(110);  // no cycle: nothing is selected
  EXPECT_EQ(W.Posicion, 5);
  EXPECT_EQ(W.Posiciones, 1);
  EXPECT_EQ(W.Refrescos, 1);
}

TEST_F(Diagrama, APressWithinFourPixelsGrabsThePositionLine) {
  PuntoAConstante({33, 52, 70});
  TMundoDiagrama::Encuadre(Vector(0, 0), 1, 1);
  W.Posicion = 2;  // the line at pixel 116
  // The line of position 2 is at pixel 116. Pixels 112..120 lie within 4 of it, while 111, 121 and
  // the unselected position's 97 do not.
  for (const int X : {112, 116, 120}) {
    EXPECT_TRUE(W.D.SobreLineaPosicion(X)) << X;
    EXPECT_TRUE(W.D.PulsarRaton(X)) << X;
  }
  for (const int X : {111, 121, 97}) {
    EXPECT_FALSE(W.D.SobreLineaPosicion(X)) << X;
    EXPECT_FALSE(W.D.PulsarRaton(X)) << X;
  }
  // With no X entity there are no X values, so no position line can be grabbed.
  W.D.DatosEjeX.Entidad = nullptr;  // no line at all
  EXPECT_FALSE(W.D.SobreLineaPosicion(116));
}

// --- Values ---------------------------------------------------------------------------

TEST_F(Diagrama, YValuesFollowTheAxisColumnAndComponent) {
  // ValorEje takes the axis, the position and the row. Row 2 is B, so B's velocity (3, -4) reads 5
  // as modulus and -4 as Y.
  W.Ciclo(1);
  W.F.B->SetVelocidad(1, Vector(3, -4));
  TMundoDiagrama::Valida(*W.F.B, 1);
  W.EjeY(Puntos, 3, compModulo);
  EsperarCerca(W.D.ValorEje(1, 1, 2), 5);
  W.EjeY(Puntos, 3, compY);
  EsperarCerca(W.D.ValorEje(1, 1, 2), -4);
  EXPECT_TRUE(W.D.ValorEjeValido(1, 1, 2));
  EXPECT_FALSE(W.D.ValorEjeValido(1, 1, 3));  // no third point
  EXPECT_FALSE(W.D.ValorEjeValido(1, 1, 0));
  EXPECT_FALSE(W.D.ValorEjeValido(2, 1, 1));  // no third axis
  // Column 0 holds the entity's name, so no component of it is a value on either axis.
  W.EjeY(Puntos, 0, compModulo);              // the name column holds no value
  EXPECT_FALSE(W.D.ValorEjeValido(1, 1, 2));
  EXPECT_EQ(W.D.ValorEje(1, 1, 2), 0);
}

TEST_F(Diagrama, AnInstantCentreAtInfinityIsNoValue) {
  W.Ciclo(2);
  for (int i = 1; i <= 2; ++i) {
    TMundoDiagrama::Valida(*W.F.Acoplador, i);
    TMundoDiagrama::Valida(*W.F.A, i);
    W.F.Acoplador->SetCIR(i, Vector(1, 2));
    W.F.A->SetCIR(i, Vector(1, 2));
    W.F.Acoplador->SetCIREnInfinito(i, false);
    W.F.A->SetCIREnInfinito(i, false);
  }
  // Only position 2 marks the instant centres at infinity, so only there do link column 1 and
  // point column 1 stop giving a value.
  W.F.Acoplador->SetCIREnInfinito(2, true);
  W.F.A->SetCIREnInfinito(2, true);
  W.EjeY(Eslabones, 1, compX);
  const int Acoplador = W.Fila(Eslabones, W.F.Acoplador);
  EXPECT_TRUE(W.D.ValorEjeValido(1, 1, Acoplador));
  EXPECT_FALSE(W.D.ValorEjeValido(1, 2, Acoplador));
  W.EjeY(Puntos, 1, compX);
  EXPECT_TRUE(W.D.ValorEjeValido(1, 1, 1));
  EXPECT_FALSE(W.D.ValorEjeValido(1, 2, 1));
}

// Link columns 9 and 10 apply to the driving link only, 9 with a linear
// motor and 10 with a rotating one; the grey cells, the values and the ticks
// all follow the one rule.
TEST_F(Diagrama, EquilibratingColumnsApplyToTheDrivingLinkByMotorKind) {
  // Only position 1 is in the cycle, and the crank and the coupler are valid there. Any failure
  // below therefore comes from the column rule, not from missing data.
  W.Ciclo(1);
  for (TEntidad* L : {static_cast<TEntidad*>(W.F.Manivela), static_cast<TEntidad*>(W.F.Acoplador)})
    TMundoDiagrama::Valida(*L, 1);
  const int Manivela = W.Fila(Eslabones, W.F.Manivela), Acoplador = W.Fila(Eslabones, W.F.Acoplador);
  struct TCaso {
    int Fila, Columna;
    bool Aplica;
  };
  // With the crank's rotating motor, column 10 applies only to the crank's row, and column 9
  // applies nowhere. Column 8 applies to other links too.
  for (const TCaso& C : {TCaso{Manivela, 10, true}, TCaso{Manivela, 9, false}, TCaso{Acoplador, 10, false},
                         TCaso{Acoplador, 9, false}, TCaso{Acoplador, 8, true}}) {
    SCOPED_TRACE(testing::Message() << "row " << C.Fila << " column " << C.Columna);
    EXPECT_EQ(W.D.Celda(Eslabones, C.Fila, C.Columna).Fondo,
              C.Aplica ? TFondoCeldaDiagrama::Blanco : TFondoCeldaDiagrama::Plata);
    W.EjeY(Eslabones, C.Columna, 0);
    EXPECT_EQ(W.D.ValorEjeValido(1, 1, C.Fila), C.Aplica);
    // X = 3 lands on the only image. A press toggles a tick only where the column applies.
    EXPECT_EQ(W.D.PulsarRejilla(Eslabones, C.Fila, C.Columna, 3).Alternado, C.Aplica);
  }
  // A linear motor: a slider-crank's slider drives.
  const TBielaManivelaMontado BM = W.M->CrearBielaManivela();
  // Making the slider the driving entity switches to a linear motor. Column 9 now applies on the
  // slider's row, and column 10 stops applying even to the crank.
  EntidadMotora().SetNodo(BM.Corredera->GetNodo());
  ASSERT_FALSE(EntidadMotora().EsRotativo());
  const int Corredera = W.Fila(Eslabones, BM.Corredera);
  ASSERT_GT(Corredera, 0);
  EXPECT_EQ(W.D.Celda(Eslabones, Corredera, 9).Fondo, TFondoCeldaDiagrama::Blanco);
  EXPECT_EQ(W.D.Celda(Eslabones, Corredera, 10).Fondo, TFondoCeldaDiagrama::Plata);
  EXPECT_EQ(W.D.Celda(Eslabones, Manivela, 10).Fondo, TFondoCeldaDiagrama::Plata);
}

// --- Grids ----------------------------------------------------------------------------

TEST_F(Diagrama, TickingAComponentPlotsItAndMakesItTheYQuantity) {
  const int A = W.Fila(Puntos, W.F.A);
  // Velocity (column 3), component X: the third image, 32..47 pixels in.
  TEfectoRejillaDiagrama E = W.D.PulsarRejilla(Puntos, A, 3, 35);
  EXPECT_TRUE(E.EjeY);
  EXPECT_TRUE(E.Alternado);
  EXPECT_TRUE(E.Cambio());
  EXPECT_EQ(E.Entidad, W.F.A);
  EXPECT_FALSE(W.D.Ejes[1].DeEslabones);
  EXPECT_EQ(W.D.Ejes[1].Variable, 3);
  EXPECT_EQ(W.D.Ejes[1].Componente, compX);
  EXPECT_EQ(W.F.A->GetComponentesDiagrama(3), 1u << compX);
  EXPECT_FALSE(W.D.DiagramaVacio());
  EXPECT_EQ(W.D.Celda(Puntos, A, 3).Imagenes[compX], icEjeY);

  // A second press on the same image clears the tick and empties the diagram, but the Y axis stays
  // where it was.
  E = W.D.PulsarRejilla(Puntos, A, 3, 35);
  EXPECT_TRUE(E.Alternado);
  EXPECT_EQ(W.F.A->GetComponentesDiagrama(3), 0);
  EXPECT_TRUE(W.D.DiagramaVacio());
  EXPECT_EQ(W.D.Ejes[1].Variable, 3);  // the axis stays
  EXPECT_EQ(W.D.Ejes[1].Componente, compX);

  // A stray component code names no tick.
  TMundoDiagrama::Marcar(*W.F.A, 3, compX);
  // DiagramaVacio and the cell images go by the Y axis's component. A code outside the four images
  // finds no tick, even though A's X is still ticked.
  W.D.Ejes[1].Componente = 9;
  EXPECT_TRUE(W.D.DiagramaVacio());
  EXPECT_EQ(W.D.Celda(Puntos, 0, 3).Imagenes, (std::array<TImagenComponente, 4>{}));
}

TEST_F(Diagrama, GridPressesByCell) {
  const int A = W.Fila(Puntos, W.F.A);
  const int Acoplador = W.Fila(Eslabones, W.F.Acoplador);
  struct TCaso {
    const char* Que;
    bool DeEslabones;
    int Fila, Columna, X;
    bool EjeY, Alternado;
    int Componente;  // of the Y axis afterwards, when it changed
  };
  // Cases: a silver cell or a header row moves the Y axis without toggling. X past either end
  // clamps to the last or first image. A scalar column has only component 0. The fifth image of a
  // link joint cell does nothing. A row past the list moves the axis, and X = 17 picks image 1.
  const TCaso Casos[] = {
      {"silver: end point's joint force", Puntos, A, 7, 20, true, false, 1},
      {"header row", Puntos, 0, 4, 50, true, false, 3},
      {"past the cell: the last image", Puntos, A, 5, 1000, true, true, 3},
      {"left of the cell: the first image", Puntos, A, 6, -4, true, true, 0},
      {"a scalar column has one image", Eslabones, Acoplador, 3, 40, true, true, 0},
      {"the partner's name image", Eslabones, Acoplador, 5, 4 * 16 + 1, false, false, -1},
      {"a row under the list", Puntos, 3, 2, 17, true, false, 1},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Que);
    // Each case starts with the Y axis on link column 2, so any change can be told apart from that
    // start.
    W.EjeY(Eslabones, 2, 0);
    const TConjuntoComponentes Antes = W.F.A->GetComponentesDiagrama(C.Columna);
    // Asking what the press does changes nothing.
    const TEfectoRejillaDiagrama Previsto = W.D.EfectoRejilla(C.DeEslabones, C.Fila, C.Columna, C.X);
    EXPECT_TRUE(W.D.Ejes[1].DeEslabones);
    EXPECT_EQ(W.D.Ejes[1].Variable, 2);
    EXPECT_EQ(W.F.A->GetComponentesDiagrama(C.Columna), Antes);
    const TEfectoRejillaDiagrama E = W.D.PulsarRejilla(C.DeEslabones, C.Fila, C.Columna, C.X);
    EXPECT_EQ(Previsto.EjeY, E.EjeY);
    EXPECT_EQ(Previsto.Alternado, E.Alternado);
    EXPECT_EQ(Previsto.Componente, E.Componente);
    EXPECT_EQ(E.EjeY, C.EjeY);
    EXPECT_EQ(E.Alternado, C.Alternado);
    EXPECT_FALSE(E.Muestra || E.Marca);
    if (C.EjeY) {
      EXPECT_EQ(W.D.Ejes[1].DeEslabones, C.DeEslabones);
      EXPECT_EQ(W.D.Ejes[1].Variable, C.Columna);
      EXPECT_EQ(W.D.Ejes[1].Componente, C.Componente);
    } else {
      EXPECT_TRUE(W.D.Ejes[1].DeEslabones);
      EXPECT_EQ(W.D.Ejes[1].Variable, 2);
    }
    // A press that does not toggle must leave A's ticks in that column as they were.
    if (!C.DeEslabones && C.Fila == A && !C.Alternado) {
      EXPECT_EQ(W.F.A->GetComponentesDiagrama(C.Columna), Antes);
    }
  }
}

TEST_F(Diagrama, NameCellsOpenTheColourPickerAndToggleTheMarks) {
  const int B = W.Fila(Puntos, W.F.B);
  // In a name cell, the first image is the colour swatch. Pressing it asks for the colour picker
  // and changes nothing in the diagram.
  TEfectoRejillaDiagrama E = W.D.PulsarRejilla(Puntos, B, 0, 5);  // the swatch, first image
  EXPECT_TRUE(E.Muestra);
  EXPECT_EQ(E.Entidad, W.F.B);
  EXPECT_FALSE(E.Cambio());
  ASSERT_FALSE(W.F.B->MarcarCurva);
  // The cell is 112 px wide, seven images of 16. X = 106 lies in the last image, the ellipse,
  // which switches the curve marks on and fills the ellipse.
  E = W.D.PulsarRejilla(Puntos, B, 0, 112 - 6);  // the ellipse, last image of 112
  EXPECT_TRUE(E.Marca);
  EXPECT_FALSE(E.Muestra);
  EXPECT_TRUE(W.F.B->MarcarCurva);
  EXPECT_TRUE(W.D.Celda(Puntos, B, 0).ElipseLlena);
  // The middle of the cell holds the name, and a press there has no effect.
  E = W.D.PulsarRejilla(Puntos, B, 0, 60);  // the name: nothing
  EXPECT_FALSE(E.Muestra || E.Marca || E.Cambio());
  EXPECT_TRUE(W.F.B->MarcarCurva);
  EXPECT_FALSE(W.D.PulsarRejilla(Puntos, 0, 0, 5).Muestra);  // the header has no swatch
}

TEST_F(Diagrama, CellContents) {
  W.F.B->ColorCurva = colorRed;
  W.EjeY(Puntos, 3, compY);
  // Ticks both X and Y of B's velocity. Y is also the Y axis component, so that image shows the
  // axis and not the tick.
  TMundoDiagrama::Marcar(*W.F.B, 3, compX);
  TMundoDiagrama::Marcar(*W.F.B, 3, compY);
  const int B = W.Fila(Puntos, W.F.B);

  const TCeldaDiagrama Esquina = W.D.Celda(Puntos, 0, 0);
  EXPECT_EQ(Esquina.Texto, "Nombre \\ Eje Y");
  EXPECT_TRUE(Esquina.AlineadoDerecha);
  EXPECT_EQ(Esquina.Fondo, TFondoCeldaDiagrama::Blanco);
  const TCeldaDiagrama Cabecera = W.D.Celda(Puntos, 0, 3);
  // The header of the Y axis column shows the axis image alone, at compY. The links page shows no
  // axis image because the axis is on the points page.
  EXPECT_EQ(Cabecera.Imagenes, (std::array<TImagenComponente, 4>{icNinguna, icNinguna, icNinguna, icEjeY}));
  EXPECT_EQ(W.D.Celda(Eslabones, 0, 3).Imagenes[compY], icNinguna);  // the Y axis is on the points page

  const TCeldaDiagrama Nombre = W.D.Celda(Puntos, B, 0);
  EXPECT_EQ(Nombre.Fondo, TFondoCeldaDiagrama::Info);
  EXPECT_EQ(Nombre.Texto, W.F.B->GetNombreCompleto());
  EXPECT_TRUE(Nombre.Muestra && Nombre.Elipse);
  EXPECT_EQ(Nombre.ColorMuestra, colorRed);
  // The ellipse is drawn hollow because B's MarcarCurva is still false.
  EXPECT_FALSE(Nombre.ElipseLlena);

  const TCeldaDiagrama Valor = W.D.Celda(Puntos, B, 3);
  EXPECT_EQ(Valor.Fondo, TFondoCeldaDiagrama::Blanco);
  EXPECT_EQ(Valor.Imagenes, (std::array<TImagenComponente, 4>{icNinguna, icNinguna, icMarcada, icEjeY}));
  // Column 7 of B, a point force column, does not apply and is grey.
  EXPECT_EQ(W.D.Celda(Puntos, B, 7).Fondo, TFondoCeldaDiagrama::Plata);

  const int Acoplador = W.Fila(Eslabones, W.F.Acoplador);
  // Joint names come from the links made by a solve, so columns 5 and 6 name the other side only
  // after it. Column 4 has no joint.
  W.M->ResolverPosicion(0);  // the solve links the joints
  EXPECT_EQ(W.D.Celda(Eslabones, Acoplador, 5).Enlace, NombreOtroLadoEnlace(W.F.Acoplador, 5));
  EXPECT_FALSE(W.D.Celda(Eslabones, Acoplador, 5).Enlace.empty());
  EXPECT_EQ(W.D.Celda(Eslabones, Acoplador, 6).Enlace, NombreOtroLadoEnlace(W.F.Acoplador, 6));
  EXPECT_TRUE(W.D.Celda(Eslabones, Acoplador, 4).Enlace.empty());

  // An empty list: every cell is white and empty.
  TDiagrama Vacio;
  // In an empty diagram, both rows of every point column are white, without text or a swatch, and
  // show no image for the Y axis's component.
  for (int c = 0; c < 9; ++c)
    for (int f = 0; f < 2; ++f) {
      const TCeldaDiagrama C = Vacio.Celda(Puntos, f, c);
      EXPECT_EQ(C.Fondo, TFondoCeldaDiagrama::Blanco);
      EXPECT_TRUE(C.Texto.empty());
      EXPECT_FALSE(C.Muestra);
      EXPECT_EQ(C.Imagenes[Vacio.Ejes[1].Componente], icNinguna);
    }
}

}  // namespace
