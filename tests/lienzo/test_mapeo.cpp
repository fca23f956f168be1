// World-to-pixel mapping in the current view, with and without the
// relative-motion frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PizarraPrueba.h"
#include "UnParametrosPizarra.h"

namespace {

using V = TVistaPizarra;
using M = TMagnitudEscala;

void EsperarVector(TVector Obtenido, Real X, Real Y, Real Tolerancia = 1e-9L) {
  EXPECT_NEAR(static_cast<double>(Obtenido.X), static_cast<double>(X),
              static_cast<double>(Tolerancia));
  EXPECT_NEAR(static_cast<double>(Obtenido.Y), static_cast<double>(Y),
              static_cast<double>(Tolerancia));
}

class MapeoTest : public ::testing::Test {
 protected:
  TEntornoPizarra Entorno{TTamanoPantalla{1920, 1080}};
  TParametrosPizarra& P = ParametrosPizarra();
  V Vista = V::vistaEditor;
  int Posicion = 0;
  TMarcoRelativo Marco;
  std::vector<int> PosicionesPedidas;

  MapeoTest() {
    EnganchesPizarra().VistaActual = [this] { return Vista; };
    EnganchesPizarra().PosicionActual = [this] { return Posicion; };
    EnganchesPizarra().MarcoRelativo = [this](int Pos) {
      PosicionesPedidas.push_back(Pos);
      return Marco;
    };
  }
  void ActivarMarco(TVector O, Real Theta) { Marco = TMarcoRelativo{true, O, Theta}; }
};

TEST(RotarVector, GiroAntihorario) {
  EsperarVector(RotarVector(Vector(1, 0), Pi / 2), 0, 1, 1e-15L);
  EsperarVector(RotarVector(Vector(1, 2), Pi), -1, -2, 1e-15L);
  EsperarVector(RotarVector(Vector(0, 2), -Pi / 2), 2, 0, 1e-15L);
  // 30 degrees: (cos 30, sin 30) for the unit x vector.
  EsperarVector(RotarVector(Vector(2, 0), Pi / 6), std::sqrt(3.0L), 1, 1e-15L);
}

TEST_F(MapeoTest, MarcoRelativoEnEditor) {
  // S = 50, F = (-2, 4), O = (1, 1), theta = 90 degrees:
  // (1, 3) - O = (0, 2), turned by -90 degrees = (2, 0);
  // pixel = (50 (2 + 2), -50 (0 - 4)) = (200, 200).
  P.EstablecerEscalaRanura(0, M::magnitudPosicion, 50);
  P.EstablecerFoco(V::vistaEditor, Vector(-2, 4));
  ActivarMarco(Vector(1, 1), Pi / 2);
  Posicion = 7;
  EsperarVector(MundoAPixel(Vector(1, 3)), 200, 200);
  EXPECT_EQ(PosicionesPedidas.back(), 7);  // the frame is taken at the current position
  EsperarVector(PixelAMundo(TPuntoEntero{200, 200}), 1, 3);
  // Off: (50 (1 + 2), -50 (3 - 4)) = (150, 50).
  Marco.Activo = false;
  EsperarVector(MundoAPixel(Vector(1, 3)), 150, 50);
  EsperarVector(PixelAMundo(TPuntoEntero{150, 50}), 1, 3);
}

TEST_F(MapeoTest, ElMarcoSoloSeAplicaEnEditorYCiclo) {
  // Every slot framed alike: S = 50, F = (-2, 4). With the frame (1, 3) maps to
  // (200, 200), without it to (150, 50).
  for (int s = 0; s < NumeroRanuras; ++s) {
    P.Escalas[s][0] = 50;
    P.Focos[s] = Vector(-2, 4);
  }
  P.FocoPoligonoFuerzas = Vector(-2, 4);
  ActivarMarco(Vector(1, 1), Pi / 2);
  struct Caso {
    V Vista;
    bool Aplica;
  } Casos[] = {{V::vistaEditor, true},      {V::vistaCiclo, true},     {V::vistaDiagramas, false},
               {V::vistaPoligonos, false},  {V::vistaSintesis, false}, {V::vistaFuncion, false},
               {static_cast<V>(200), false}};
  for (const Caso& C : Casos) {
    Vista = C.Vista;
    PosicionesPedidas.clear();
    const TVector Pixel = MundoAPixel(Vector(1, 3));
    EXPECT_NEAR(static_cast<double>(Pixel.X), C.Aplica ? 200 : 150, 1e-9)
        << static_cast<int>(C.Vista);
    EXPECT_NEAR(static_cast<double>(Pixel.Y), C.Aplica ? 200 : 50, 1e-9)
        << static_cast<int>(C.Vista);
    // Outside Editor and Ciclo the frame is not even asked for.
    EXPECT_EQ(PosicionesPedidas.empty(), !C.Aplica) << static_cast<int>(C.Vista);
  }
}

TEST_F(MapeoTest, CadaVistaUsaSuRanura) {
  // Slot s: S = 10 (s + 1), zoom 1, F = (-1, 1), so world (0, 0) maps to (S, S).
  for (int s = 0; s < NumeroRanuras; ++s) {
    P.Escalas[s][0] = 10 * (s + 1);
    P.Focos[s] = Vector(-1, 1);
  }
  P.FocoPoligonoFuerzas = Vector(-2, 2);            // the force polygon's own focus: (2S, 2S)
  EnganchesPizarra().EjeEscala = [] { return 1; };  // must not move Diagramas off slot 5
  struct Caso {
    V Vista;
    int Solapa;
    Real Pixel;
  } Casos[] = {
      {V::vistaEditor, 0, 10},     {V::vistaCiclo, 0, 10},     {V::vistaSintesis, 0, 10},
      {V::vistaPoligonos, 0, 20},  {V::vistaPoligonos, 1, 30}, {V::vistaPoligonos, 2, 40},
      {V::vistaPoligonos, 3, 100},  // slot 4 (50) with focus (-2, 2)
      {V::vistaDiagramas, 0, 60},  {V::vistaFuncion, 0, 80},   {static_cast<V>(9), 0, 60},
  };
  for (const Caso& C : Casos) {
    Vista = C.Vista;
    P.SolapaPoligonos = static_cast<std::uint8_t>(C.Solapa);
    EsperarVector(MundoAPixel(Vector(0, 0)), C.Pixel, C.Pixel);
  }
}

TEST_F(MapeoTest, ViajeDeIdaYVueltaEnTodasLasVistas) {
  // Distinct framings per slot, a zoom, a printer factor, and a frame at an
  // awkward angle; every world point must come back.
  for (int s = 0; s < NumeroRanuras; ++s) {
    P.Escalas[s][0] = 37.5L + 11 * s;
    P.Zooms[s] = 0.75L + 0.5L * s;
    P.Focos[s] = Vector(-3.25L + s, 2.5L - 0.3L * s);
  }
  TVector Origen = Vector(0.4L, -0.6L);
  P.FocoPoligonoFuerzas = Vector(-6, 1);
  P.OrigenPoligonoFuerzas = &Origen;
  TPizarraPrueba Pizarra;
  TLienzoGrabador Impresora;
  Pizarra.EstablecerLienzoExterno(&Impresora);
  P.FactorImpresion = 2.2L;

  struct CasoVista {
    V Vista;
    int Solapa;
  } Vistas[] = {{V::vistaEditor, 0},    {V::vistaCiclo, 0},     {V::vistaDiagramas, 0},
                {V::vistaPoligonos, 0}, {V::vistaPoligonos, 1}, {V::vistaPoligonos, 2},
                {V::vistaPoligonos, 3}, {V::vistaSintesis, 0},  {V::vistaFuncion, 0}};
  const TMarcoRelativo Marcos[] = {TMarcoRelativo{},
                                   TMarcoRelativo{true, Vector(1.5L, -2.25L), 0.7L},
                                   TMarcoRelativo{true, Vector(-4, 3), -2.9L}};
  for (bool EnImpresora : {false, true}) {
    Pizarra.EstablecerDestino(EnImpresora ? TDestinoPizarra::destinoImpresora
                                          : TDestinoPizarra::destinoPantalla);
    for (const CasoVista& C : Vistas)
      for (const TMarcoRelativo& Mr : Marcos) {
        Vista = C.Vista;
        P.SolapaPoligonos = static_cast<std::uint8_t>(C.Solapa);
        Marco = Mr;
        for (Real x = -20; x <= 20; x += 2.5L)
          for (Real y = -15; y <= 15; y += 3.75L) {
            const TVector Mundo = PixelAMundo(MundoAPixel(Vector(x, y)));
            ASSERT_NEAR(static_cast<double>(Mundo.X), static_cast<double>(x), 1e-9)
                << "vista " << static_cast<int>(C.Vista) << " solapa " << C.Solapa << " marco "
                << Mr.Activo << " impresora " << EnImpresora;
            ASSERT_NEAR(static_cast<double>(Mundo.Y), static_cast<double>(y), 1e-9);
          }
      }
  }
  Pizarra.EstablecerDestino(TDestinoPizarra::destinoPantalla);
}

TEST_F(MapeoTest, VectoresSoloVueltaInvierteY) {
  // VectorMundoAPixel keeps y up (drawing routines flip it); VectorPixelAMundo
  // flips it. S = 50.
  P.EstablecerEscalaRanura(0, M::magnitudPosicion, 50);
  P.EstablecerFoco(V::vistaEditor, Vector(123, -45));  // vectors ignore the focus
  EsperarVector(VectorMundoAPixel(Vector(1, 2)), 50, 100);
  EsperarVector(VectorPixelAMundo(TPuntoEntero{50, 100}), 1, -2);
  // Frame at 90 degrees: (1, 0) turned by -90 is (0, -1), so (0, -50) pixels;
  // the pixel offset (0, -50) is (0, 1) in the world, turned by +90 to (-1, 0).
  ActivarMarco(Vector(5, 5), Pi / 2);
  EsperarVector(VectorMundoAPixel(Vector(1, 0)), 0, -50);
  EsperarVector(VectorPixelAMundo(TPuntoEntero{0, -50}), -1, 0);
  // The frame's origin does not move vectors.
  EsperarVector(VectorMundoAPixel(Vector(0, 0)), 0, 0);
}

TEST_F(MapeoTest, EscalasDeLaVistaConZoom) {
  P.EstablecerZoom(V::vistaEditor, 2);
  // Slot 0 at 1920 wide: 120, 9.6, 1.2, 12 pixels per unit at zoom 1.
  EXPECT_NEAR(static_cast<double>(EscalaPosicion()), 240, 1e-12);
  EXPECT_NEAR(static_cast<double>(EscalaVelocidad()), 19.2, 1e-12);
  EXPECT_NEAR(static_cast<double>(EscalaAceleracion()), 2.4, 1e-12);
  EXPECT_NEAR(static_cast<double>(EscalaFuerza()), 24, 1e-12);
  // The zoom enters the mapping: the origin at (2 * 120 * 8/3, 2 * 120 * 4.5).
  EsperarVector(MundoAPixel(Vector(0, 0)), 640, 1080);
  EsperarVector(PixelAMundo(TPuntoEntero{640, 1080}), 0, 0);
  EsperarVector(PixelAMundo(TPuntoEntero{0, 0}), -2.666666666666667L, 4.5);
}

}  // namespace
