// The board interaction's arithmetic: snapping per drag kind, the zoom drag's
// factor, band, focus and gauge marks, the pointer clamp, the auto-scroll step,
// the resize sectors, panning and the Poligonos read-out. Every expected value
// is worked by hand next to its case.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "UnManipulacionPizarra.h"
#include "UnParametrosPizarra.h"
#include "../lienzo/test_lienzo_pizarra.h"

namespace {

constexpr Real Grado = Pi / 180;
constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();

TVector Polar(Real r, Real Grados) {
  return Vector(r * std::cos(Grados * Grado), r * std::sin(Grados * Grado));
}

void EsperarCerca(TVector Obtenido, TVector Esperado, Real Margen, const std::string& Caso) {
  EXPECT_NEAR(Obtenido.X, Esperado.X, Margen) << Caso;
  EXPECT_NEAR(Obtenido.Y, Esperado.Y, Margen) << Caso;
}

// --- Snapping -----------------------------------------------------------------------------

// The radius at which one degree is half a pixel at 50 pixels per unit:
// 50 r pi/180 = 0.5, r = 9 / (5 pi).
const Real RadioMedioPixel = 9 / (5 * Pi);

TEST(AjustarPuntoArrastre, CadaTipoSobreSuRejilla) {
  struct Caso {
    const char* Nombre;
    std::uint8_t Tipo;
    TVector Punto, Referencia;
    Real AnguloReferencia, EscalaX, EscalaY;
    TVector Esperado;
  };
  const Caso Casos[] = {
      // 8 px at 50 px/unit is 0.16; nice steps 1, 0.2, 0.3, 0.5 -> 0.2.
      // 1.13 / 0.2 = 5.65 -> 6; -0.47 / 0.2 = -2.35 -> -2.
      {"fixed point at scale 50", 4, Vector(1.13, -0.47), Vector(5, 5), 0.7, 50, 50, Vector(1.2, -0.4)},
      // At 8 px/unit the step is 1: ties go to the even neighbour.
      {"ties to even", 4, Vector(2.5, -3.5), {}, 0, 8, 8, Vector(2, -4)},
      {"ties to even at 0.5", 4, Vector(0.5, 1.5), {}, 0, 8, 8, Vector(0, 2)},
      // Diagramas: X at 50 px/unit (0.2), Y at 3 px/unit: 8/3 = 2.67 -> 10, 20, 3, 5 -> 3.
      // 0.37 / 0.2 = 1.85 -> 2; 4.4 / 3 = 1.47 -> 1.
      {"axes of their own", 4, Vector(0.37, 4.4), {}, 0, 50, 3, Vector(0.4, 3)},
      // Crank: one degree is 0.5 px, so 16 degrees at least: 100, 20, 30, 50 -> 20.
      {"crank 37 to 40", 1, Polar(RadioMedioPixel, 37), {}, 0, 50, 50, Polar(RadioMedioPixel, 40)},
      {"crank 29 to 20", 1, Polar(RadioMedioPixel, 29), {}, 0, 50, 50, Polar(RadioMedioPixel, 20)},
      {"crank -37 to -40", 1, Polar(RadioMedioPixel, -37), {}, 0, 50, 50,
       Polar(RadioMedioPixel, -40)},
      // About (1, 2) from a base of 10 degrees: 37 - 10 = 27 -> 20, so 30 degrees absolute.
      {"crank from a base angle", 1, SumarVectores(Vector(1, 2), Polar(RadioMedioPixel, 37)),
       Vector(1, 2), 10 * Grado, 50, 50, SumarVectores(Vector(1, 2), Polar(RadioMedioPixel, 30))},
      // Length from (1, 1): 3.13 / 0.2 = 15.65 -> 16 -> 3.2, at the same 30 degrees.
      {"length", 2, SumarVectores(Vector(1, 1), Polar(3.13, 30)), Vector(1, 1), 0, 50, 50,
       SumarVectores(Vector(1, 1), Polar(3.2, 30))},
      // Slider along 90 degrees from (1, 0): s = 0.93 -> 4.65 -> 5 -> 1.0; the pointer's
      // 0.5 off the guide is dropped.
      {"slider on its guide", 3, Vector(1.5, 0.93), Vector(1, 0), 90 * Grado, 50, 50, Vector(1, 1)},
      // Polar point: r 2.07 -> 10.35 -> 10 -> 2.0; 50 * 2.07 * pi/180 = 1.806 px per degree,
      // 8 px is 4.43 degrees: 10, 20, 30, 5 -> 5; 33 / 5 = 6.6 -> 7 -> 35 degrees.
      {"polar point", 5, Polar(2.07, 33), {}, 0, 50, 50, Polar(2, 35)},
      {"no drag", 0, Vector(1.13, -0.47), {}, 0, 50, 50, Vector(1.13, -0.47)},
      {"unknown kind", 6, Vector(1.13, -0.47), {}, 0, 50, 50, Vector(1.13, -0.47)},
      // No step at a scale of 0 or NaN: the value is kept.
      {"scale 0", 4, Vector(1.13, -0.47), {}, 0, 0, 0, Vector(1.13, -0.47)},
      {"scale NaN", 4, Vector(1.13, -0.47), {}, 0, NaN, NaN, Vector(1.13, -0.47)},
  };
  for (const Caso& C : Casos)
    EsperarCerca(AjustarPuntoArrastre(C.Punto, C.Tipo, C.Referencia, C.AnguloReferencia, C.EscalaX,
                                      C.EscalaY),
                 C.Esperado, 1e-9, C.Nombre);
}

TEST(AjustarPuntoArrastre, ManivelaEnPasosDeVeinteGrados) {
  // Sweeping the pointer round the pivot at the half-pixel radius only ever
  // gives multiples of 20 degrees.
  for (int g = -179; g <= 180; g += 7) {
    const TVector P = AjustarPuntoArrastre(Polar(RadioMedioPixel, g), 1, {}, 0, 50, 50);
    EXPECT_NEAR(ModuloVector(P), RadioMedioPixel, 1e-12) << g;
    const Real Grados = std::atan2(P.Y, P.X) / Grado;
    EXPECT_NEAR(Grados / 20, std::nearbyint(Grados / 20), 1e-9) << g;
    // The nearest multiple, one turn counting as none (180 and -180 are one angle).
    EXPECT_LE(std::fabs(std::remainder(Grados - g, 360.0L)), 10 + 1e-9) << g;
  }
}

TEST(AjustarPuntoArrastre, SobreElPivoteDevuelveElPunteroFinito) {
  // At r = 0 the angle's grid would be infinitely coarse: the point comes back.
  for (const std::uint8_t Tipo : {1, 5}) {
    for (const TVector Punto : {Vector(3, 4), Vector(3 + 1e-12L, 4)}) {
      const TVector P = AjustarPuntoArrastre(Punto, Tipo, Vector(3, 4), 0.3, 50, 50);
      EXPECT_TRUE(std::isfinite(P.X) && std::isfinite(P.Y)) << int(Tipo);
      EXPECT_EQ(P.X, Punto.X) << int(Tipo);
      EXPECT_EQ(P.Y, Punto.Y) << int(Tipo);
    }
  }
  // A length dragged onto its origin snaps to 0: the origin itself.
  EsperarCerca(AjustarPuntoArrastre(Vector(3, 4), 2, Vector(3, 4), 0, 50, 50), Vector(3, 4), 1e-12,
               "length 0");
}

// --- Zoom drag --------------------------------------------------------------------------------

TEST(FactorZoomArrastre, DeCuatroArribaAMedioAbajo) {
  struct Caso {
    Real Inicial;
    int YPulsado, YPuntero, Altura;
    bool Aplicado;
    Real Esperado;
  };
  const Caso Casos[] = {
      {1, 300, 0, 600, true, 4},        // d = 300: 1 + 12 / 4
      {1, 300, 300, 600, true, 1},      // d = 0
      {2, 300, 150, 600, true, 3.5},    // d = 150: 2 (1 + 12 / 16)
      // d = -122: 1 - 12 * 14884 / 360000
      {1, 300, 422, 600, true, 1 - 178608.0L / 360000},
      {1, 300, 600, 600, false, 0},     // d = -300: 1 - 3 < 0
      {1, 300, 0, 0, false, 0},         // no board height
      {NaN, 300, 0, 600, false, 0},     // not finite
      {0, 300, 0, 600, false, 0},       // 0 is not above 0
  };
  for (const Caso& C : Casos) {
    Real Nuevo = -7;
    EXPECT_EQ(FactorZoomArrastre(C.Inicial, C.YPulsado, C.YPuntero, C.Altura, Nuevo), C.Aplicado)
        << C.YPuntero << " h " << C.Altura;
    EXPECT_NEAR(Nuevo, C.Aplicado ? C.Esperado : -7, 1e-12) << C.YPuntero;
  }
  // Past the band's end, d = -173: 1 - 12 * 29929 / 360000 = 0.0024, still above 0.
  Real Nuevo = 0;
  EXPECT_TRUE(FactorZoomArrastre(1, 300, 473, 600, Nuevo));
  EXPECT_NEAR(Nuevo, 1 - 359148.0L / 360000, 1e-12);
}

TEST(AjustarFocoZoom, ElPuntoPulsadoQuedaBajoElPuntero) {
  // Editor: focus (-2, 8), 50 px/unit, zoom 1. Pixel (300, 300) is offset
  // (6, -6) from the focus, world (4, 2). Zoom 4: (-2, 8) + (6, -6) * 3/4.
  const TVector Foco = AjustarFocoZoom(Vector(-2, 8), Vector(6, -6), 4, 1);
  EsperarCerca(Foco, Vector(2.5, 3.5), 1e-12, "focus");

  TEncuadrePrueba Encuadre;
  TParametrosPizarra& P = ParametrosPizarra();
  P.Escalas[0][0] = 50;
  P.Zooms[0] = 4;
  P.Focos[0] = Foco;
  EsperarCerca(MundoAPixel(Vector(4, 2)), Vector(300, 300), 1e-9, "pixel");
  // Back to zoom 1 from there gives the first focus again.
  EsperarCerca(AjustarFocoZoom(Foco, Vector(1.5, -1.5), 1, 4), Vector(-2, 8), 1e-12, "back");
}

TEST(ConfinarPuntero, IzquierdaYArribaIncluidasDerechaYAbajoNo) {
  struct Caso {
    TRectanguloConfinamiento Caja;
    TPuntoEntero Puntero, Esperado;
  };
  const Caso Casos[] = {
      {CajaPizarra(800, 600), {-50, 900}, {0, 599}},
      {CajaPizarra(800, 600), {800, 600}, {799, 599}},
      {CajaPizarra(800, 600), {400, 300}, {400, 300}},
      {CajaPizarra(800, 600), {0, 0}, {0, 0}},
      // Zoom band, press at 300 on a board 600 high: [0, 423) since
      // trunc(600 / (2 sqrt 6)) = trunc(122.47) = 122.
      {BandaZoom(300, 600, 800), {100, 900}, {100, 422}},
      {BandaZoom(300, 600, 800), {-5, -5}, {0, 0}},
      {BandaZoom(300, 600, 800), {900, 200}, {799, 200}},
      // Near the top: from max(0, 100 - 300) = 0 to 100 + 123 = 223.
      {BandaZoom(100, 600, 800), {10, 500}, {10, 222}},
      // Near the bottom: from 550 - 300 = 250 to min(600, 673) = 600.
      {BandaZoom(550, 600, 800), {10, 100}, {10, 250}},
      {BandaZoom(550, 600, 800), {10, 700}, {10, 599}},
      // An empty box keeps the pointer at its left or top.
      {Rectangulo(10, 20, 10, 20), {50, 50}, {10, 20}},
  };
  for (const Caso& C : Casos)
    EXPECT_EQ(ConfinarPuntero(C.Puntero, C.Caja), C.Esperado)
        << C.Puntero.X << "," << C.Puntero.Y << " in " << C.Caja.Izquierda << "," << C.Caja.Arriba
        << "," << C.Caja.Derecha << "," << C.Caja.Abajo;
  EXPECT_EQ(BandaZoom(300, 600, 800), Rectangulo(0, 0, 800, 423));
}

TEST(MarcasMedidorZoom, DondeElArrastreDaEsosFactores) {
  // h^2 / 12 = 30000: above sqrt(30000) = 173.2, sqrt(60000) = 244.9,
  // sqrt(90000) = 300; below sqrt(15000) = 122.5, sqrt(10000) = 100,
  // sqrt(7500) = 86.6.
  const auto Marcas = MarcasMedidorZoom(600);
  const TMarcaZoom Esperadas[] = {{0, "x 1"},    {-173, "x 2"}, {122, "x 1/2"}, {-244, "x 3"},
                                  {100, "x 2/3"}, {-300, "x 4"}, {86, "x 3/4"}};
  ASSERT_EQ(Marcas.size(), std::size(Esperadas));
  for (std::size_t i = 0; i < Marcas.size(); ++i) {
    EXPECT_EQ(Marcas[i].Desplazamiento, Esperadas[i].Desplazamiento) << i;
    EXPECT_EQ(Marcas[i].Texto, Esperadas[i].Texto) << i;
  }
  // The band's ends are the marks "x 4" and "x 1/2".
  const TRectanguloConfinamiento Banda = BandaZoom(300, 600, 800);
  EXPECT_EQ(Banda.Arriba, 300 - 300);
  EXPECT_EQ(Banda.Abajo - 1, 300 + 122);
}

TEST(TextoMarcaZoom, FraccionSalvoRazonEntera) {
  EXPECT_EQ(TextoMarcaZoom(3, 1), "x 3");
  EXPECT_EQ(TextoMarcaZoom(4, 2), "x 2");
  EXPECT_EQ(TextoMarcaZoom(2, 3), "x 2/3");
  EXPECT_EQ(TextoMarcaZoom(2, 4), "x 1/2");
}

// --- Auto-scroll and the border -------------------------------------------------------------------

TEST(PasoAutoDesplazamiento, FueraDelMargenHaciaElPuntero) {
  struct Caso {
    TPuntoEntero Puntero;
    int Margen;
    bool Hay;
    TVector Paso;
  };
  // Board 800 x 600, centre (400, 300), step 10 pixels, y upwards.
  const Caso Casos[] = {
      {{400, 300}, 20, false, {}},
      {{20, 300}, 20, false, {}},          // the margin's inner edge is inside
      {{19, 300}, 20, true, {-10, 0}},     // (-381, 0)
      {{780, 300}, 20, true, {10, 0}},     // right edge excluded: 780 is outside
      {{779, 300}, 20, false, {}},
      {{400, 595}, 20, true, {0, -10}},    // (0, -295)
      {{0, 0}, 20, true, {-8, 6}},         // (-400, 300), length 500
      // Margins covering half the board: every pointer is outside, and at the
      // centre there is no direction.
      {{400, 300}, 300, false, {}},
      {{401, 300}, 300, true, {10, 0}},
  };
  for (const Caso& C : Casos) {
    TVector Paso = Vector(-1, -1);
    EXPECT_EQ(PasoAutoDesplazamiento(C.Puntero, 800, 600, C.Margen, 10, Paso), C.Hay)
        << C.Puntero.X << "," << C.Puntero.Y;
    if (C.Hay) {
      EsperarCerca(Paso, C.Paso, 1e-12, "step");
      EXPECT_NEAR(ModuloVector(Paso), 10, 1e-12);
    }
  }
}

TEST(SectorRedimension, TreintaGradosDeCadaEje) {
  using S = TSectorRedimension;
  struct Caso {
    TPuntoEntero Puntero;
    S Esperado;
  };
  // Board 800 x 600, centre (400, 300); the inner box is [64, 736) x [64, 536).
  const Caso Casos[] = {
      {{400, 300}, S::srNinguno},
      {{64, 64}, S::srNinguno},
      {{735, 535}, S::srNinguno},
      {{63, 300}, S::srHorizontal},
      {{736, 300}, S::srHorizontal},
      {{400, 10}, S::srVertical},
      {{400, 590}, S::srVertical},
      // Right edge, dx = 390: 30 degrees at dy = 390 tan 30 = 225.2.
      {{790, 75}, S::srHorizontal},           // dy 225: 29.98 degrees
      {{790, 74}, S::srDiagonalAscendente},   // dy 226: 30.09
      {{790, 525}, S::srHorizontal},          // dy -225
      {{790, 526}, S::srDiagonalDescendente}, // dy -226, towards the bottom right
      // Top edge, dy = 290: 60 degrees at |dx| = 290 / tan 60 = 167.4.
      {{567, 10}, S::srVertical},             // dx 167: 60.06
      {{568, 10}, S::srDiagonalAscendente},   // dx 168: 59.92
      {{233, 10}, S::srVertical},             // dx -167
      {{232, 10}, S::srDiagonalDescendente},  // dx -168, towards the top left
      {{10, 590}, S::srDiagonalAscendente},   // (-390, -290): bottom left
      {{790, 590}, S::srDiagonalDescendente}, // (390, -290): bottom right
  };
  for (const Caso& C : Casos)
    EXPECT_EQ(SectorRedimension(C.Puntero, 800, 600), C.Esperado) << C.Puntero.X << "," << C.Puntero.Y;
  // A board smaller than the band: the centre itself has no direction.
  EXPECT_EQ(SectorRedimension({50, 40}, 100, 80), S::srNinguno);
}

// --- Panning, read-out, lines ---------------------------------------------------------------------

TEST(FocoDesplazado, ElDibujoSigueAlPuntero) {
  // 50 px to the right at 50 px/unit is one unit: the focus moves by -1 in x.
  EsperarCerca(FocoDesplazado(Vector(-2, 8), Vector(3, -1), Vector(2, -1), 0), Vector(-3, 8), 1e-12,
               "no frame");
  // A frame turned +90 degrees: the offset (1, 0) turned by -90 is (0, -1).
  EsperarCerca(FocoDesplazado(Vector(-2, 8), Vector(3, -1), Vector(2, -1), Pi / 2), Vector(-2, 9),
               1e-12, "frame");
}

TEST(LecturaPoligonos, DivididaPorLaRazonDeEscalas) {
  // A velocity sub-view at 100 px per unit over positions at 50: ratio 2.
  EsperarCerca(LecturaPoligonos(Vector(2, 4), 100, 50), Vector(1, 2), 1e-12, "ratio 2");
  EsperarCerca(LecturaPoligonos(Vector(2, 4), 0, 50), Vector(2, 4), 0, "ratio 0");
  EsperarCerca(LecturaPoligonos(Vector(2, 4), 100, 0), Vector(2, 4), 0, "ratio infinite");
  EsperarCerca(LecturaPoligonos(Vector(2, 4), NaN, 50), Vector(2, 4), 0, "ratio NaN");
}

TEST(DistanciaNormalLinea, YVueltaSobreLaLinea) {
  struct Caso {
    TVector Puntero, Origen;
    Real Angulo, Distancia;
    TVector Retirado;
  };
  const Caso Casos[] = {
      // Horizontal line through the origin: normal (0, 1).
      {Vector(4, 2.5), Vector(0, 0), 0, 2.5, Vector(4, 0)},
      // Vertical line through (1, 1): normal (-1, 0); (2, 4) . (-1, 0) = -2.
      {Vector(3, 5), Vector(1, 1), Pi / 2, -2, Vector(1, 5)},
      // 45 degrees through (0, 0): normal (-1, 1)/sqrt 2; (0, 2) gives sqrt 2.
      {Vector(0, 2), Vector(0, 0), Pi / 4, std::sqrt(2.0L), Vector(1, 1)},
  };
  for (const Caso& C : Casos) {
    EXPECT_NEAR(DistanciaNormalLinea(C.Puntero, C.Origen, C.Angulo), C.Distancia, 1e-12);
    EsperarCerca(RetirarSegunNormal(C.Puntero, C.Angulo, C.Distancia), C.Retirado, 1e-12, "back");
  }
}

}  // namespace
