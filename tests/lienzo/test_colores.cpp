// The palette, its names, the swatches and the colour mode.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UnAccesoCanvas.h"
#include "UnDefinicionColores.h"
#include "UnLienzoGrabador.h"
#include "UnPaletaColores.h"

namespace {

TEST(Paleta, ValoresYNombres) {
  // Indices wrap modulo 40 in both directions: 40 gives black, 79 and -1 give white.
  EXPECT_EQ(ObtenerColor(40), ColorRGB(0, 0, 0));  // index mod 40
  EXPECT_EQ(ObtenerColor(79), ColorRGB(255, 255, 255));
  EXPECT_EQ(ObtenerColor(-1), ColorRGB(255, 255, 255));  // counts back from the end
  EXPECT_EQ(PaletaColores[colorRed], ColorRGB(255, 0, 0));
  EXPECT_EQ(PaletaColores[colorOrange], ColorRGB(255, 102, 0));
  EXPECT_EQ(PaletaColores[colorNavy], ColorRGB(0, 0, 128));  // BGR: 0x800000 is navy
  EXPECT_EQ(PaletaColores[colorBlue], ColorRGB(0, 0, 255));
  EXPECT_EQ(ObtenerNombreColor(13), "colorBlue");
  EXPECT_EQ(ObtenerNombreColor(0), "colorBlack");
  EXPECT_EQ(ObtenerNombreColor(39), "colorWhite");
  // Names wrap the same way: 53 mod 40 = 13, colorBlue.
  EXPECT_EQ(ObtenerNombreColor(53), "colorBlue");
  EXPECT_EQ(static_cast<int>(colorWhite), 39);
  // Forty distinct names means no two palette entries share a name.
  std::set<std::string> Distintos(NombresColores.begin(), NombresColores.end());
  EXPECT_EQ(Distintos.size(), 40u);
}

TEST(Paleta, CanalesDelValorBgr) {
  const TColor C = 0x123456;  // blue 0x12, green 0x34, red 0x56
  // TColor keeps red in the low byte and blue in the high byte.
  EXPECT_EQ(RojoDe(C), 0x56);
  EXPECT_EQ(VerdeDe(C), 0x34);
  EXPECT_EQ(AzulDe(C), 0x12);
  EXPECT_EQ(ColorRGB(0x56, 0x34, 0x12), C);
}

TEST(Paleta, MuestraDeCelda) {
  // The swatch is the cell inset by 2 on each side.
  EXPECT_EQ(CalcularRectanguloMuestra({10, 20, 30, 40}), (TRectangulo{12, 22, 28, 38}));
  TLienzoGrabador L;
  L.Brocha.Estilo = TEstiloBrocha::ebVacia;
  // The recorder's brush starts empty, yet the swatch is drawn with a solid brush of the colour.
  DibujarMuestra(L, {12, 22, 28, 38}, colorRed);
  ASSERT_EQ(L.Llamadas().size(), 1u);
  const auto& M = L.Llamadas()[0];
  EXPECT_EQ(M.Operacion, TOperacionLienzo::olRectangulo);
  EXPECT_EQ(M.Rect, (TRectangulo{12, 22, 28, 38}));
  EXPECT_EQ(M.Brocha, (TBrocha{0x0000FF, TEstiloBrocha::ebSolida}));
  // The outline is always the grey 0x808080, whatever the swatch colour.
  EXPECT_EQ(M.Pluma.Color, 0x808080u);
}

TEST(ModoColor, AclaraOEnnegrece) {
  struct Caso {
    std::uint8_t Modo;
    TColor Entrada;
    TColor Esperado;
  };
  // Mode 1: each channel c -> (c + 765) div 4; 0 -> 191, 255 -> 255, 0x80 -> 223.
  const Caso Casos[] = {
      {0, 0x000000, 0x000000},
      {0, 0x0066FF, 0x0066FF},
      {1, ColorRGB(0, 0, 0), ColorRGB(191, 191, 191)},
      {1, ColorRGB(255, 0, 0), ColorRGB(255, 191, 191)},
      {1, ColorRGB(255, 255, 255), ColorRGB(255, 255, 255)},
      {1, ColorRGB(0, 0, 128), ColorRGB(191, 191, 223)},
      {2, ColorRGB(255, 255, 255), 0x000000},
      {2, ColorRGB(255, 0, 0), 0x000000},
      {200, ColorRGB(0, 255, 0), 0x000000},
  };
  for (const auto& C : Casos) {
    // A new guard in each iteration sets the case's mode and restores the previous one when the
    // iteration ends.
    TModoColorTemporal Modo(C.Modo);
    EXPECT_EQ(ColorSegunModo(C.Entrada), C.Esperado) << int(C.Modo) << " " << std::hex << C.Entrada;
  }
  EXPECT_EQ(ModoColor, 0);  // every guard put it back
}

TEST(ModoColor, QuePrimitivasSeAclaran) {
  const TColor Rojo = 0x0000FF;
  const TColor RojoClaro = ColorRGB(255, 191, 191);
  TLienzoGrabador L;
  TModoColorTemporal Modo(1);

  // In mode 1 only the shaft is faded, and the head keeps the full colour.
  DibujarFlecha(L, {50, 50}, Vector(30, 40), colorRed);
  auto Linea = L.LlamadasDe(TOperacionLienzo::olLineaA);
  auto Punta = L.LlamadasDe(TOperacionLienzo::olPoligono);
  ASSERT_EQ(Linea.size(), 1u);
  ASSERT_EQ(Punta.size(), 1u);
  EXPECT_EQ(Linea[0].Pluma.Color, RojoClaro);  // shaft faded
  EXPECT_EQ(Punta[0].Pluma.Color, Rojo);       // head in full colour
  EXPECT_EQ(Punta[0].Brocha.Color, Rojo);

  // Limpiar empties the records, so each block checks only its own calls.
  L.Limpiar();
  DibujarFlechaArco(L, {100, 100}, true, 50, 0, 1, colorRed);
  ASSERT_EQ(L.LlamadasDe(TOperacionLienzo::olArco).size(), 1u);
  EXPECT_EQ(L.LlamadasDe(TOperacionLienzo::olArco)[0].Pluma.Color, Rojo);

  L.Limpiar();
  DibujarCirculoPunteado(L, {10, 10}, 5, colorRed);
  EXPECT_EQ(L.Llamadas().at(0).Pluma.Color, Rojo);

  L.Limpiar();
  // DibujarCirculo fades both its pen and its fill: black becomes 191 grey.
  DibujarCirculo(L, {10, 10}, colorRed, colorBlack, 5);
  EXPECT_EQ(L.Llamadas().at(0).Pluma.Color, RojoClaro);
  EXPECT_EQ(L.Llamadas().at(0).Brocha.Color, ColorRGB(191, 191, 191));

  L.Limpiar();
  DibujarSimboloCDG(L, {50, 50}, colorRed);
  const auto Circulo = L.LlamadasDe(TOperacionLienzo::olElipse);
  const auto Cuartos = L.LlamadasDe(TOperacionLienzo::olAnadirBezierCamino);
  ASSERT_EQ(Circulo.size(), 1u);
  ASSERT_EQ(Cuartos.size(), 1u);
  // The CDG outline stays in full colour and its white fill is unchanged. Only the quarter path is
  // faded.
  EXPECT_EQ(Circulo[0].Pluma.Color, Rojo);
  EXPECT_EQ(Circulo[0].Brocha.Color, 0xFFFFFFu);
  EXPECT_EQ(Cuartos[0].Pluma.Color, RojoClaro);
  EXPECT_EQ(Cuartos[0].Brocha.Color, RojoClaro);
}

}  // namespace
