// The table view's core: sizes, orientation, the layer tables and their
// colours, the palette from its own generator, the component index, the
// mouse and the bars' opacity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UnAleatorio.h"
#include "UnVisualizacionTabla.h"
#include "VisualizacionTablaPrueba.h"

namespace {

// A picture of its own for a layer drawing, cleared to transparent.
struct TImagenPrueba {
  int Ancho, Alto;
  std::vector<TColorARGB> Pixeles;
  TImagenPrueba(TPuntoEntero T)
      : Ancho(T.X), Alto(T.Y), Pixeles(static_cast<std::size_t>(T.X * T.Y), ColorTransparente) {}
  TMapaARGB Mapa() { return TMapaARGB{Pixeles.data(), Ancho, Alto, Ancho}; }
  TColorARGB operator()(TPuntoEntero P) const {
    return Pixeles[static_cast<std::size_t>(P.Y * Ancho + P.X)];
  }
};

// Hue i / 8 at full saturation and half lightness, worked by hand: six
// sectors of the hue circle, the secondary channel 255 (1 - |6h mod 2 - 1|)
// rounded half up.
constexpr TColorARGB Paleta8[8] = {0xFFFF0000, 0xFFFFBF00, 0xFF80FF00, 0xFF00FF40,
                                   0xFF00FFFF, 0xFF0040FF, 0xFF8000FF, 0xFFFF00BF};
// The identity of 8 shuffled from seed 0 (seed := seed * 134775813 + 1; for
// m = 7 .. 1 swap m with the high 32 bits of seed * m), worked in python.
constexpr int Orden8[8] = {2, 3, 1, 5, 6, 4, 7, 0};
// Hues 0, 1/4, 1/2, 3/4 for P = 2.
constexpr TColorARGB Paleta4[4] = {0xFFFF0000, 0xFF80FF00, 0xFF00FFFF, 0xFF8000FF};

class VisualizacionTabla : public PruebaRegistroTabla {
protected:
  TVisualizacionTabla V;

  // Builds and draws one layer; the picture.
  TImagenPrueba Dibujar(TCapaTabla Capa, int k = 1) {
    V.ConstruirTablaCapa(Modulo(), Capa, k);
    TImagenPrueba I(TamanoMapa(V.OrientacionApaisada, V.TablaCombinada.Columnas,
                               V.TablaCombinada.Filas));
    V.DibujarCapa(Capa, I.Mapa());
    return I;
  }
  TPuntoEntero Pixel(int g, int j) const {
    return PixelCelda(V.OrientacionApaisada, DimensionesTabla(Modulo()).P, g, j);
  }
};

TEST(VisualizacionTablaGeometria, OrientacionSituaGeneracionesYPosiciones) {
  // P = 4, five generation rows; generation 2, position 1.
  struct Caso {
    bool Apaisada;
    TPuntoEntero Tamano, Pixel;
  };
  for (const Caso& c : {Caso{true, {5, 4}, {2, 3}}, Caso{false, {4, 5}, {0, 2}}}) {
    SCOPED_TRACE(c.Apaisada);
    EXPECT_EQ(TamanoMapa(c.Apaisada, 4, 5), c.Tamano);
    EXPECT_EQ(PixelCelda(c.Apaisada, 4, 2, 1), c.Pixel);
  }
  // Landscape puts position 1 at the bottom line, position P at the top.
  EXPECT_EQ(PixelCelda(true, 4, 0, 4), (TPuntoEntero{0, 0}));
}

TEST(VisualizacionTablaGeometria, RectanguloDelDibujo) {
  // Offset (16, 16): a 5 x 4 picture at zoom 1 and 4, the empty one.
  EXPECT_EQ(RectanguloTabla(Vector(16, 16), 1, 5, 4), (TRectanguloTabla{16, 16, 21, 20}));
  EXPECT_EQ(RectanguloTabla(Vector(16, 16), 4, 5, 4), (TRectanguloTabla{16, 16, 36, 32}));
  EXPECT_EQ(RectanguloTabla(Vector(-740, 6), 10, 0, 0), (TRectanguloTabla{-740, 6, -740, 6}));
  // A zoom driven far out stays within 2^26 pixels.
  EXPECT_EQ(RectanguloTabla(Vector(0, 0), 1e30L, 1001, 200),
            (TRectanguloTabla{0, 0, 67108864, 67108864}));
}

TEST(VisualizacionTablaGeometria, RatonDesplazaYAmplia) {
  // Press at (100, 100) with offset (16, 16) and zoom 1.
  struct Caso {
    unsigned Boton;
    int X, Y;
    Real Zoom, DX, DY;
  };
  const Caso Casos[] = {
      // 10^1 about (100, 100): 100 + 10 (16 - 100) = -740.
      {BotonDerecho, 100, -100, 10, -740, -740},
      // Beyond 200 pixels the factor stays at 10.
      {BotonDerecho, 100, -500, 10, -740, -740},
      // 100 down: 10^-0.5 about (100, 100).
      {BotonDerecho, 100, 200, 1 / std::sqrt(10.0L), 100 - 84 / std::sqrt(10.0L),
       100 - 84 / std::sqrt(10.0L)},
      // Pan: (16 + 30, 16 - 10).
      {BotonIzquierdo, 130, 90, 1, 46, 6},
  };
  for (const Caso& c : Casos) {
    SCOPED_TRACE(c.Y);
    TRatonTabla Raton;
    TVector D = Vector(16, 16);
    Real Zoom = 1;
    EXPECT_TRUE(Raton.Pulsar(D, Zoom, TEventoRaton{100, 100, c.Boton, 0}));
    EXPECT_EQ(D.X, 16);
    EXPECT_EQ(Zoom, 1);
    EXPECT_TRUE(Raton.Mover(D, Zoom, TEventoRaton{c.X, c.Y, c.Boton, 0}));
    EXPECT_NEAR(static_cast<double>(Zoom), static_cast<double>(c.Zoom), 1e-12);
    EXPECT_NEAR(static_cast<double>(D.X), static_cast<double>(c.DX), 1e-9);
    EXPECT_NEAR(static_cast<double>(D.Y), static_cast<double>(c.DY), 1e-9);
  }
  // A move without a button changes nothing.
  TRatonTabla Raton;
  TVector D = Vector(16, 16);
  Real Zoom = 1;
  Raton.Pulsar(D, Zoom, TEventoRaton{100, 100, BotonIzquierdo, 0});
  EXPECT_FALSE(Raton.Mover(D, Zoom, TEventoRaton{300, 300, 0, 0}));
  EXPECT_EQ(D.X, 16);
}

TEST(VisualizacionTablaGeometria, OpacidadDeLaBarra) {
  struct Caso {
    int X, Ancho, Opacidad;
  };
  // X' * 255 div width, X' clamped to the bar.
  for (const Caso& c : {Caso{-5, 100, 0}, Caso{0, 100, 0}, Caso{50, 100, 127}, Caso{99, 100, 252},
                        Caso{100, 100, 255}, Caso{150, 100, 255}, Caso{10, 0, 0}})
    EXPECT_EQ(OpacidadBarra(c.X, c.Ancho), c.Opacidad) << c.X << " of " << c.Ancho;
  // Opacity * maximum div 255.
  EXPECT_EQ(PosicionBarra(255, 100), 100);
  EXPECT_EQ(PosicionBarra(128, 100), 50);
  EXPECT_EQ(PosicionBarra(0, 100), 0);
}

TEST(VisualizacionTablaPaleta, MaticesYOrdenBarajado) {
  TVisualizacionTabla V;
  V.CrearPaleta(8);
  ASSERT_EQ(V.Paleta.size(), 8u);
  ASSERT_EQ(V.OrdenColores.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(V.Paleta[i], Paleta8[i]) << i;
    EXPECT_EQ(V.OrdenColores[i], Orden8[i]) << i;
  }
  // The same at every call.
  V.CrearPaleta(8);
  EXPECT_EQ(V.OrdenColores[0], Orden8[0]);
  V.CrearPaleta(0);
  EXPECT_TRUE(V.Paleta.empty());
}

TEST(VisualizacionTablaPaleta, IndiceDeUnValor) {
  constexpr Real Inf = std::numeric_limits<Real>::infinity();
  constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();
  struct Caso {
    Real v, m, M;
    int Indice;
  };
  // Trunc((8 - 1) t + 0.5).
  const Caso Casos[] = {
      {0, 0, 1, 0},     {1, 0, 1, 7},   {0.5, 0, 1, 4},  // 3.5 + 0.5
      {-3, 0, 1, 0},    {9, 0, 1, 7},                   // clamped
      {5, 5, 5, 0},     {5, 5, 5 + 1e-11L, 0},          // equal within the tolerance
      {3, Inf, -Inf, 0},                                // no range
      {NaN, 0, 1, 0},                                   // no number
  };
  for (const Caso& c : Casos)
    EXPECT_EQ(IndicePaleta(c.v, c.m, c.M, 8), c.Indice) << static_cast<double>(c.v);
}

TEST_F(VisualizacionTabla, SinRegistroNadaQueDibujar) {
  // No columns at all: P = R = 0.
  const TDimensionesTabla D = DimensionesTabla(Modulo());
  EXPECT_EQ(D.P, 0);
  EXPECT_EQ(D.Generaciones, 0);
  EXPECT_EQ(MaximoIndiceComponente(D), 1);
  for (int c = 0; c < NumeroCapasTabla; ++c) {
    const TImagenPrueba I = Dibujar(static_cast<TCapaTabla>(c));
    EXPECT_EQ(I.Ancho, 0);
    EXPECT_EQ(I.Alto, 0);
  }
}

TEST_F(VisualizacionTabla, IdentidadesBandaDeUnSuperviviente) {
  // P = 4: generation 0 brings ids 1..4; generations 1..9 keep id 3 at
  // position 3 and bring three newcomers; generation 10 replaces everyone;
  // generation 11 keeps everyone.
  Columnas(4, 1, {0}, 0);
  for (int i = 0; i < 35; ++i) IndividuoUniforme(0);
  std::vector<std::vector<int>> Ids = {{1, 2, 3, 4}};
  int Siguiente = 5;
  for (int g = 1; g <= 9; ++g, Siguiente += 3) Ids.push_back({Siguiente, Siguiente + 1, 3, Siguiente + 2});
  Ids.push_back({32, 33, 34, 35});
  Ids.push_back({32, 33, 34, 35});
  for (const auto& G : Ids) Generacion(G);

  const TImagenPrueba I = Dibujar(capaIndiceIndividuo);
  ASSERT_EQ(I.Ancho, 12);
  ASSERT_EQ(I.Alto, 4);
  // The band: the third newcomer's colour for ten generations, then that of
  // newcomer 33 from 0 (4 initial ones, 9 x 3, then the third of generation
  // 10): Orden8[2], then Orden8[33 mod 8].
  for (int g = 0; g <= 9; ++g) EXPECT_EQ(I(Pixel(g, 3)), Paleta8[Orden8[2]]) << g;
  EXPECT_EQ(Paleta8[Orden8[2]], 0xFFFFBF00u);
  EXPECT_EQ(I(Pixel(10, 3)), Paleta8[Orden8[33 % 8]]);
  // Walking down the generations, positions 1..P in each, every newcomer
  // takes the next colour of the shuffled order and a survivor keeps its own.
  int n = 0;
  for (int g = 0; g < 12; ++g)
    for (int j = 1; j <= 4; ++j) {
      const bool Nuevo = g == 0 || Ids[g][j - 1] != Ids[g - 1][j - 1];
      const TColorARGB Esperado = Nuevo ? Paleta8[Orden8[n++ % 8]] : I(Pixel(g - 1, j));
      EXPECT_EQ(I(Pixel(g, j)), Esperado) << "generation " << g << " position " << j;
    }
  EXPECT_EQ(n, 35);
}

TEST_F(VisualizacionTabla, CapasDeValorConSuRango) {
  // P = 2, so a palette of 4 (hues 0, 1/4, 1/2, 3/4). Two generations of two
  // individuals whose every column holds 0, 1, 2 or 3: m = 0, M = 3, and
  // value v takes palette index v.
  Columnas(2, 1, {0}, 1);
  for (int v = 0; v < 4; ++v) IndividuoUniforme(v);
  Generacion({1, 2});
  Generacion({3, 4});
  for (TCapaTabla Capa : {capaValorVariable, capaValorObjetivo, capaContadorRestricciones,
                          capaEvaluacionRestricciones}) {
    SCOPED_TRACE(NombresCapasTabla[Capa]);
    const TImagenPrueba I = Dibujar(Capa);
    EXPECT_EQ(V.Minimo[Capa], 0);
    EXPECT_EQ(V.Maximo[Capa], 3);
    EXPECT_EQ(I(Pixel(0, 1)), Paleta4[0]);  // v = m: the first colour
    EXPECT_EQ(I(Pixel(0, 2)), Paleta4[1]);
    EXPECT_EQ(I(Pixel(1, 1)), Paleta4[2]);
    EXPECT_EQ(I(Pixel(1, 2)), Paleta4[3]);  // v = M: the last, index 2P - 1
  }
}

TEST_F(VisualizacionTabla, ValoresIgualesOSinFactiblesDanElPrimerColor) {
  Columnas(2, 1, {0}, 1);
  const int A = IndividuoUniforme(7), B = IndividuoUniforme(7);
  Generacion({A, B});
  Generacion({B, A});
  for (int c = capaValorVariable; c <= capaEvaluacionRestricciones; ++c) {
    const TImagenPrueba I = Dibujar(static_cast<TCapaTabla>(c));
    for (TColorARGB p : I.Pixeles) EXPECT_EQ(p, Paleta4[0]) << NombresCapasTabla[c];
  }
  // Objectives 1 and 5 of two infeasible individuals: the range stays
  // (+inf, -inf) and every cell takes the first colour.
  ReiniciarEvolucion();
  Columnas(2, 1, {0}, 1);
  const int C = IndividuoUniforme(1, false), D = IndividuoUniforme(5, false);
  Generacion({C, D});
  const TImagenPrueba I = Dibujar(capaValorObjetivo);
  EXPECT_EQ(V.Minimo[capaValorObjetivo], std::numeric_limits<Real>::infinity());
  EXPECT_EQ(V.Maximo[capaValorObjetivo], -std::numeric_limits<Real>::infinity());
  for (TColorARGB p : I.Pixeles) EXPECT_EQ(p, Paleta4[0]);
}

TEST_F(VisualizacionTabla, ObjetivoRangoSoloFactiblesYSinNaN) {
  // Feasible objectives 1, NaN, 3 and an infeasible 9: the range is [1, 3];
  // the NaN cell takes the first colour, the infeasible one the end colour.
  Columnas(4, 1, {0}, 1);
  TIndividuo I;
  I.x = {0};
  const int Ids[] = {
      (I.Objetivos = {1}, Individuo(I)), (I.Objetivos = {NAN}, Individuo(I)),
      (I.Objetivos = {3}, Individuo(I)), (I.Objetivos = {9}, I.Factible = false, Individuo(I))};
  Generacion({Ids[0], Ids[1], Ids[2], Ids[3]});
  const TImagenPrueba Imagen = Dibujar(capaValorObjetivo);
  EXPECT_EQ(V.Minimo[capaValorObjetivo], 1);
  EXPECT_EQ(V.Maximo[capaValorObjetivo], 3);
  // A palette of 8.
  EXPECT_EQ(Imagen(Pixel(0, 1)), Paleta8[0]);
  EXPECT_EQ(Imagen(Pixel(0, 2)), Paleta8[0]);
  EXPECT_EQ(Imagen(Pixel(0, 3)), Paleta8[7]);
  EXPECT_EQ(Imagen(Pixel(0, 4)), Paleta8[7]);
}

TEST_F(VisualizacionTabla, MascarasDeFactibilidadYDominancia) {
  // Position 1 feasible and non-dominated, position 2 infeasible.
  Columnas(2, 1, {0}, 1);
  const int F = IndividuoUniforme(0, true), N = IndividuoUniforme(0, false);
  Generacion({F, N}, {true, false});
  struct Caso {
    TCapaTabla Capa;
    bool Fundido;
    TColorARGB Factible, NoFactible;
  };
  const Caso Casos[] = {
      {capaIndividuoFactible, true, ColorTransparente, 0xFF000000},
      {capaIndividuoFactible, false, ColorTransparente, 0xFFFFFFFF},
      {capaIndividuoNoFactible, true, 0xFF000000, ColorTransparente},
      {capaIndividuoNoFactible, false, 0xFFFFFFFF, ColorTransparente},
      {capaDominancia, true, 0xFFAAAAAA, ColorTransparente},
  };
  for (const Caso& c : Casos) {
    SCOPED_TRACE(NombresCapasTabla[c.Capa]);
    V.FundidoNegroFactibles = V.FundidoNegroNoFactibles = c.Fundido;
    const TImagenPrueba I = Dibujar(c.Capa);
    EXPECT_EQ(I(Pixel(0, 1)), c.Factible);
    EXPECT_EQ(I(Pixel(0, 2)), c.NoFactible);
  }
}

TEST_F(VisualizacionTabla, IndiceDeComponentePorCapa) {
  // N = 3; one objective with four output parameters (5 columns); R = 2.
  Columnas(1, 3, {4}, 2);
  TIndividuo I;
  I.x = {11, 12, 13};
  I.Objetivos = {21, 22, 23, 24, 25};
  I.Incumplimientos = {31, 32};
  I.Restricciones = {41, 42};
  Generacion({Individuo(I)});
  const TDimensionesTabla D = DimensionesTabla(Modulo());
  EXPECT_EQ(MaximoIndiceComponente(D), 5);
  struct Caso {
    TCapaTabla Capa;
    int k, kCapa;
    double Valor;
  };
  const Caso Casos[] = {
      {capaValorVariable, 5, 3, 13},           {capaValorObjetivo, 5, 5, 25},
      {capaContadorRestricciones, 5, 2, 32},   {capaEvaluacionRestricciones, 5, 2, 42},
      {capaValorObjetivo, 0, 1, 21},           {capaValorVariable, 2, 2, 12},
  };
  for (const Caso& c : Casos) {
    SCOPED_TRACE(NombresCapasTabla[c.Capa]);
    EXPECT_EQ(IndiceCapa(c.Capa, c.k, D), c.kCapa);
    V.ConstruirTablaCapa(Modulo(), c.Capa, c.k);
    ASSERT_EQ(V.TablaCombinada.Filas, 1);
    ASSERT_EQ(V.TablaCombinada.Columnas, 1);
    EXPECT_EQ(V.TablaCombinada.Valor(0, 0), c.Valor);
  }
}

TEST_F(VisualizacionTabla, CapaSinComponentesNoDibuja) {
  // No restriction: layers 3 and 4 have no component and draw nothing.
  Columnas(2, 1, {0}, 0);
  Generacion({IndividuoUniforme(1), IndividuoUniforme(2)});
  for (TCapaTabla Capa : {capaContadorRestricciones, capaEvaluacionRestricciones}) {
    const TImagenPrueba I = Dibujar(Capa);
    ASSERT_EQ(I.Pixeles.size(), 2u);
    for (TColorARGB p : I.Pixeles) EXPECT_EQ(p, ColorTransparente);
  }
}

TEST_F(VisualizacionTabla, ElGeneradorCompartidoNoSeMueve) {
  Columnas(2, 1, {0}, 1);
  Generacion({IndividuoUniforme(1), IndividuoUniforme(2)});
  EstablecerSemilla(12345);
  TGeneradorAleatorio Esperado(12345);
  for (int c = capaIndiceIndividuo; c <= capaEvaluacionRestricciones; ++c)
    Dibujar(static_cast<TCapaTabla>(c));
  EXPECT_EQ(ObtenerSemilla(), 12345u);
  EXPECT_EQ(RealAleatorio(), Esperado.RealAleatorio());
}

TEST_F(VisualizacionTabla, TablaCombinadaSoloDentroDelRegistro) {
  // Two generation rows of P = 2; X: four generations of the configuration,
  // Y: three variables, layer 0.
  Columnas(2, 1, {0}, 0);
  Generacion({IndividuoUniforme(0), IndividuoUniforme(0)});
  Generacion({2, 1});
  V.EjeX = ejeGeneraciones;
  V.EjeY = ejeVariables;
  V.VariableTabla = capaIndiceIndividuo;
  V.ConstruirTablaCombinada(Modulo(), {4, 2, 3});
  const TTablaCapa& t = V.TablaCombinada;
  ASSERT_EQ(t.Columnas, 4);
  ASSERT_EQ(t.Filas, 3);
  EXPECT_EQ(t.NombreCampo(0), "c0001");
  EXPECT_EQ(t.NombreCampo(3), "c0004");
  // Row r reads generation row r, column c position c + 1.
  EXPECT_EQ(t.Valor(0, 0), 1);
  EXPECT_EQ(t.Valor(1, 0), 2);
  EXPECT_EQ(t.Valor(1, 1), 1);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(t.EstaPresente(r, c), r < 2 && c < 2) << r << ", " << c;
}

}  // namespace
