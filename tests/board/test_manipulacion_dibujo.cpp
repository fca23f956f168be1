// The overlays of the board interaction on the recording canvas: the value
// label and its snap mark, the zoom gauge, the dotted length circle and the
// labelled arrows. The measurer gives 6 x 13 pixels per character.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UnDibujoManipulacion.h"
#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "../lienzo/test_lienzo_pizarra.h"

namespace {

using O = TOperacionLienzo;
using Puntos = std::vector<TPuntoEntero>;

constexpr TColor Blanco = 0xFFFFFF;
constexpr TColor Plata = 0xC0C0C0;

// Within one pixel: points through a quarter turn are truncated from reals
// that may fall a hair below the integer.
bool CercaPixel(TPuntoEntero A, TPuntoEntero B) {
  return std::abs(A.X - B.X) <= 1 && std::abs(A.Y - B.Y) <= 1;
}

bool Dentro(TPuntoEntero P, const TRectangulo& R) {
  return P.X >= R.Izquierda && P.X <= R.Derecha && P.Y >= R.Arriba && P.Y <= R.Abajo;
}

TEST(CajaEtiquetaValor, TextoMasOchoPorMasCuatroSobreElPunto) {
  struct Caso {
    TPuntoEntero Punto;
    TTamano Texto;
    TRectangulo Esperada;
  };
  // Centre (x, y - 18); box (w + 8) x (h + 4), left x - (w + 8) div 2.
  const Caso Casos[] = {
      {{200, 100}, {30, 13}, Rectangulo(181, 74, 219, 91)},  // 38 x 17: 200 - 19, 82 - 8
      {{200, 100}, {31, 13}, Rectangulo(181, 74, 220, 91)},  // 39 wide: 200 - 19
      {{10, 5}, {0, 0}, Rectangulo(6, -15, 14, -11)},        // 8 x 4 around (10, -13)
  };
  for (const Caso& C : Casos) EXPECT_EQ(CajaEtiquetaValor(C.Punto, C.Texto), C.Esperada);
  // The snap box: 40 x 39 to the right, centred on the label's middle line 82.
  EXPECT_EQ(CajaMarcaSnap(Rectangulo(181, 74, 219, 91)), Rectangulo(219, 63, 259, 102));
  EXPECT_EQ(CajaMarcaSnap(Rectangulo(181, 74, 219, 91), TTamano{15, 15}), Rectangulo(219, 74, 235, 90));
}

TEST(DibujarEtiquetaValor, CajaBlancaTextoNegroYMarcaSnap) {
  for (const bool Snap : {false, true}) {
    TLienzoGrabador L;
    // "90°" is three characters: 18 x 13, box 26 x 17 centred on (100, 282).
    const TRectangulo Caja = DibujarEtiquetaValor(L, {100, 300}, "90°", Snap);
    EXPECT_EQ(Caja, Rectangulo(87, 274, 113, 291));
    const auto Cajas = L.LlamadasDe(O::olRectangulo);
    ASSERT_EQ(Cajas.size(), Snap ? 2u : 1u);
    EXPECT_EQ(Cajas[0].Rect, Caja);
    EXPECT_EQ(Cajas[0].Pluma, (TPluma{0x000000, 1, TEstiloPluma::epSolida}));
    EXPECT_EQ(Cajas[0].Brocha, (TBrocha{Blanco, TEstiloBrocha::ebSolida}));
    const auto Textos = L.LlamadasDe(O::olEscribirTexto);
    ASSERT_EQ(Textos.size(), 1u);
    EXPECT_EQ(Textos[0].Texto, "90°");
    EXPECT_EQ(Textos[0].Puntos[0], (TPuntoEntero{91, 276}));  // left + 4, top + 2
    EXPECT_EQ(Textos[0].Fuente.Tamano, 8);
    EXPECT_EQ(Textos[0].Fuente.Unidad, TUnidadFuente::ufPuntos);
    EXPECT_EQ(Textos[0].Fuente.Color, 0x000000u);
    EXPECT_EQ(Textos[0].FondoTexto, TFondoTexto::ftTransparente);
    if (!Snap) {
      EXPECT_EQ(L.Llamadas().size(), 2u);
      continue;
    }
    // Middle line 274 + 8 = 282; 39 high from 282 - 19.
    const TRectangulo Marca = Rectangulo(113, 263, 153, 302);
    EXPECT_EQ(Cajas[1].Rect, Marca);
    EXPECT_EQ(Cajas[1].Brocha, (TBrocha{Blanco, TEstiloBrocha::ebSolida}));
    // The mark is drawn after its box, with figures inside it: grid lines and a dot.
    bool HayPunto = false;
    std::size_t Figuras = 0;
    for (const auto& C : L.Llamadas()) {
      if (C.Operacion == O::olRectangulo || C.Operacion == O::olEscribirTexto) continue;
      ++Figuras;
      for (const TPuntoEntero P : C.Puntos) EXPECT_TRUE(Dentro(P, Marca)) << P.X << "," << P.Y;
      if (C.Operacion == O::olElipse) {
        HayPunto = true;
        EXPECT_TRUE(Dentro({C.Rect.Izquierda, C.Rect.Arriba}, Marca));
        EXPECT_TRUE(Dentro({C.Rect.Derecha, C.Rect.Abajo}, Marca));
      }
    }
    EXPECT_GT(Figuras, 0u);
    EXPECT_TRUE(HayPunto);
  }
}

TEST(DibujarMedidorZoom, MarcasDelArrastreEnPlata) {
  TLienzoGrabador L;
  DibujarMedidorZoom(L, 300, 300, 600);
  // The line from 300 - 300 down to 300 + trunc(600 / (2 sqrt 6)) = 422.
  const auto Lineas = L.LlamadasDe(O::olLineaA);
  ASSERT_EQ(Lineas.size(), 8u);
  EXPECT_EQ(Lineas[0].Puntos, (Puntos{{300, 0}, {300, 422}}));
  for (const auto& C : Lineas) {
    EXPECT_EQ(C.Pluma, (TPluma{Plata, 1, TEstiloPluma::epSolida}));
  }
  // Ticks and labels: "x 1" at the press level; 173, 244, 300 above; 122,
  // 100, 86 below. Labels at 300 + 18 + 8, centred on the tick (13 high: -6).
  struct Marca {
    int Y;
    std::string Texto;
  };
  const Marca Marcas[] = {{300, "x 1"}, {127, "x 2"}, {422, "x 1/2"}, {56, "x 3"},
                          {400, "x 2/3"}, {0, "x 4"}, {386, "x 3/4"}};
  const auto Textos = L.LlamadasDe(O::olEscribirTexto);
  ASSERT_EQ(Textos.size(), std::size(Marcas));
  for (std::size_t i = 0; i < std::size(Marcas); ++i) {
    EXPECT_EQ(Lineas[i + 1].Puntos, (Puntos{{300, Marcas[i].Y}, {308, Marcas[i].Y}})) << i;
    EXPECT_EQ(Textos[i].Texto, Marcas[i].Texto);
    EXPECT_EQ(Textos[i].Puntos[0], (TPuntoEntero{326, Marcas[i].Y - 6})) << Marcas[i].Texto;
    EXPECT_EQ(Textos[i].Fuente.Tamano, 8);
    EXPECT_EQ(Textos[i].Fuente.Unidad, TUnidadFuente::ufPuntos);
    EXPECT_EQ(Textos[i].Fuente.Color, Plata);
  }
}

TEST(DibujarCirculoLongitud, PunteadoPlataALaEscalaDePosicion) {
  // 100 px per unit: world (1, -1) is pixel (100, 100).
  TEncuadrePrueba Encuadre;
  struct Caso {
    Real Zoom, Longitud;
    TRectangulo Esperado;
  };
  const Caso Casos[] = {
      {1, 0.5, Rectangulo(50, 50, 150, 150)},   // radius 50
      {2, 0.5, Rectangulo(100, 100, 300, 300)}, // centre (200, 200), radius 100
  };
  for (const Caso& C : Casos) {
    ParametrosPizarra().Zooms[0] = C.Zoom;
    TLienzoGrabador L;
    DibujarCirculoLongitud(L, Vector(1, -1), C.Longitud);
    const auto Elipses = L.LlamadasDe(O::olElipse);
    ASSERT_EQ(Elipses.size(), 1u);
    EXPECT_EQ(Elipses[0].Rect, C.Esperado);
    EXPECT_EQ(Elipses[0].Pluma, (TPluma{Plata, 1, TEstiloPluma::epPuntos}));
    EXPECT_EQ(Elipses[0].Brocha.Estilo, TEstiloBrocha::ebVacia);
  }
}

TEST(DibujarFlechaValor, UnaUnidadAZoomUnoConSuLetra) {
  TEncuadrePrueba Encuadre;
  struct Caso {
    Real Zoom;
    bool Marco;
    TVector Origen;
    Real Angulo;
    const char* Texto;
    TPuntoEntero Desde, Hasta, Etiqueta;
  };
  // The length is the scale without the zoom, 100 px; the label stands 18 px
  // beyond the tip.
  const Caso Casos[] = {
      {1, false, Vector(1, -1), 0, "L", {100, 100}, {200, 100}, {218, 100}},
      {1, false, Vector(1, -1), Pi / 2, "Y", {100, 100}, {100, 0}, {100, -18}},
      // Zoom 2 moves the origin to (200, 200) but keeps the arrow 100 px long.
      {2, false, Vector(1, -1), 0, "X", {200, 200}, {300, 200}, {318, 200}},
      // A relative frame turned +90 degrees about (0, 0): world (1, 0) shows at
      // (0, -1), pixel (0, 100), and the world's up shows to the right.
      {1, true, Vector(1, 0), Pi / 2, "L", {0, 100}, {100, 100}, {118, 100}},
  };
  for (const Caso& C : Casos) {
    ParametrosPizarra().Zooms[0] = C.Zoom;
    EnganchesPizarra().MarcoRelativo = [&C](int) { return TMarcoRelativo{C.Marco, Vector(0, 0), Pi / 2}; };
    TLienzoGrabador L;
    DibujarFlechaValor(L, C.Origen, C.Angulo, colorGrey40, C.Texto);
    const auto Lineas = L.LlamadasDe(O::olLineaA);
    ASSERT_EQ(Lineas.size(), 1u) << C.Texto;
    ASSERT_EQ(Lineas[0].Puntos.size(), 2u);
    EXPECT_EQ(Lineas[0].Puntos[0], C.Desde) << C.Texto;
    EXPECT_TRUE(CercaPixel(Lineas[0].Puntos[1], C.Hasta)) << C.Texto << " zoom " << double(C.Zoom);
    EXPECT_EQ(Lineas[0].Pluma.Color, 0x969696u);
    const auto Textos = L.LlamadasDe(O::olEscribirTexto);
    ASSERT_EQ(Textos.size(), 1u);
    EXPECT_EQ(Textos[0].Texto, C.Texto);
    // Centred: one bold character 6 x 13 around the label point.
    EXPECT_TRUE(CercaPixel(Textos[0].Puntos[0], TPuntoEntero{C.Etiqueta.X - 3, C.Etiqueta.Y - 6}))
        << C.Texto;
  }
}

}  // namespace
