// Symbol sizes on the screen and on the printer.
#include <gtest/gtest.h>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "test_lienzo_pizarra.h"

namespace {

// One field per size function, in the order Actuales reads them, so a braced list of eleven
// expected numbers lines up with the sizes field by field.
struct Tamanos {
  int AltoEscalaGrafica, SemiAnchoApoyo, AltoSueloApoyo, AltoApoyo, RadioPunto, DistanciaEtiqueta,
      AlturaTextoNombre, AlturaTextoVector, AlturaTextoEscala, TamanoTextoDiagrama,
      MargenRectaInfinita;
};

// Reads every size under whatever destination and printing factor are in force when it is called,
// so the board and framing must be set up before this call.
Tamanos Actuales() {
  return {AltoEscalaGrafica(), SemiAnchoApoyo(),      AltoSueloApoyo(),     AltoApoyo(),
          RadioPunto(),        DistanciaEtiqueta(),   AlturaTextoNombre(),  AlturaTextoVector(),
          AlturaTextoEscala(), TamanoTextoDiagrama(), MargenRectaInfinita()};
}

// Each field gets its own EXPECT_EQ so that a failure names the size that differs instead of
// reporting one mismatch for the whole struct.
void Comparar(const Tamanos& A, const Tamanos& E) {
  EXPECT_EQ(A.AltoEscalaGrafica, E.AltoEscalaGrafica);
  EXPECT_EQ(A.SemiAnchoApoyo, E.SemiAnchoApoyo);
  EXPECT_EQ(A.AltoSueloApoyo, E.AltoSueloApoyo);
  EXPECT_EQ(A.AltoApoyo, E.AltoApoyo);
  EXPECT_EQ(A.RadioPunto, E.RadioPunto);
  EXPECT_EQ(A.DistanciaEtiqueta, E.DistanciaEtiqueta);
  EXPECT_EQ(A.AlturaTextoNombre, E.AlturaTextoNombre);
  EXPECT_EQ(A.AlturaTextoVector, E.AlturaTextoVector);
  EXPECT_EQ(A.AlturaTextoEscala, E.AlturaTextoEscala);
  EXPECT_EQ(A.TamanoTextoDiagrama, E.TamanoTextoDiagrama);
  EXPECT_EQ(A.MargenRectaInfinita, E.MargenRectaInfinita);
}

TEST(Dimensiones, EnPantallaSonLosPixelesFijos) {
  TPizarraPrueba Pizarra;
  TEncuadrePrueba Encuadre(3);  // the factor applies only on the printer
  Comparar(Actuales(), {10, 8, 8, 12, 2, 18, 12, 16, 8, 8, 32});
}

TEST(Dimensiones, EnImpresoraSeMultiplicanYTruncan) {
  TPizarraPrueba Pizarra;
  // The destination is set before any size is read, because the same framing gives different sizes
  // on the screen and on the printer.
  Pizarra.EstablecerDestino(TDestinoPizarra::destinoImpresora);
  {
    // Each framing lives in its own block, so the first is destroyed before the second is built.
    TEncuadrePrueba Encuadre(3);
    // The diagram's text size is in points, which the printer's resolution
    // already makes larger: it stays 8.
    Comparar(Actuales(), {30, 24, 24, 36, 6, 54, 36, 48, 24, 8, 96});
  }
  {
    // 1.75 (exact in binary): k * 1.75 with the fraction dropped, not rounded
    // (10 -> 17.5 -> 17, 2 -> 3.5 -> 3, 18 -> 31.5 -> 31).
    TEncuadrePrueba Encuadre(1.75L);
    Comparar(Actuales(), {17, 14, 14, 21, 3, 31, 21, 28, 14, 8, 56});
  }
}

TEST(Dimensiones, LaPuntaDeFlechaNoCreceEnImpresora) {
  TPizarraPrueba Pizarra;
  TLienzoGrabador Impresora;
  Pizarra.EstablecerLienzoExterno(&Impresora);
  Pizarra.EstablecerDestino(TDestinoPizarra::destinoImpresora);
  TEncuadrePrueba Encuadre(3);
  // Confirms that factor 3 is in effect (18 * 3 = 54) before drawing, so the unscaled arrowhead
  // below shows that the arrowhead ignores the factor.
  ASSERT_EQ(DistanciaEtiqueta(), 54);
  // The recording canvas stands in as the printer, with the tip at (100, 100) and the direction
  // along +x.
  DibujarPuntaFlecha(Pizarra.ObtenerLienzo(), {100, 100}, Vector(10, 0), colorBlack);
  ASSERT_EQ(Impresora.Llamadas().size(), 1u);
  // Still 12 long and 9.6 wide: (100 - 12, 100 -+ 4.8) truncated.
  EXPECT_EQ(Impresora.Llamadas()[0].Puntos, (std::vector<TPuntoEntero>{{100, 100}, {88, 95}, {88, 104}}));
  // The pen width is not scaled either.
  EXPECT_EQ(Impresora.Llamadas()[0].Pluma.Ancho, 1);
}

}  // namespace
