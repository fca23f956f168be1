// The board as the core sees it: installation and the temporary destination.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PizarraPrueba.h"
#include "UnPizarraNucleo.h"

namespace {

// Checks two things about the core's board. First, each test board installs itself while alive,
// and destroying it brings back the previous board. With none installed, Pizarra() throws
// std::logic_error. Second, a TDestinoTemporal scope redirects the canvas and drawing rectangle,
// and they return to the screen even when an exception leaves the scope.
TEST(PizarraNucleo, InstalacionYAusencia) {
  ASSERT_EQ(PizarraInstalada(), nullptr);
  EXPECT_THROW(Pizarra(), std::logic_error);
  {
    TPizarraPrueba Primera;
    EXPECT_EQ(&Pizarra(), &Primera);
    {
      TPizarraPrueba Segunda;
      EXPECT_EQ(PizarraInstalada(), &Segunda);
    }
    EXPECT_EQ(PizarraInstalada(), &Primera);  // the previous board comes back
  }
  EXPECT_EQ(PizarraInstalada(), nullptr);
  TPizarraPrueba Otra;
  // InstalarPizarra returns the board it replaced, so passing nullptr uninstalls Otra while it is
  // still alive.
  EXPECT_EQ(InstalarPizarra(nullptr), &Otra);
  EXPECT_EQ(PizarraInstalada(), nullptr);
}

TEST(PizarraNucleo, DestinoTemporalVuelveALaPantallaTambienConExcepcion) {
  TPizarraPrueba Tablero(TTamano{640, 480});
  TLienzoGrabador Impresora(TTamano{2000, 1500});
  Tablero.EstablecerLienzoExterno(&Impresora);
  Tablero.EstablecerRectExterno(Rectangulo(0, 0, 2000, 1500));
  try {
    TDestinoTemporal Imprimiendo(Tablero, TDestinoPizarra::destinoImpresora);
    EXPECT_EQ(&Tablero.ObtenerLienzo(), &Impresora);
    EXPECT_EQ(Tablero.ObtenerRectanguloDibujo(), Rectangulo(0, 0, 2000, 1500));
    // Throwing destroys Imprimiendo during unwinding, so the checks after the catch show its
    // destructor restored the screen.
    throw std::runtime_error("ERROR: PolyBezier");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Tablero.ObtenerDestino(), TDestinoPizarra::destinoPantalla);
  EXPECT_EQ(&Tablero.ObtenerLienzo(), &Tablero.Pantalla);
  // The rectangle goes back from the external 2000 by 1500 to the board's own 640 by 480.
  EXPECT_EQ(Tablero.ObtenerRectanguloDibujo(), Rectangulo(0, 0, 640, 480));
  {
    TDestinoTemporal Capturando(Tablero, TDestinoPizarra::destinoMetarchivo);
    EXPECT_EQ(&Tablero.ObtenerLienzo(), Tablero.Metarchivo());
    // Unlike the printer destination, the metafile destination keeps the screen rectangle.
    EXPECT_EQ(Tablero.ObtenerRectanguloDibujo(), Rectangulo(0, 0, 640, 480));
  }
  EXPECT_EQ(Tablero.ObtenerDestino(), TDestinoPizarra::destinoPantalla);
  EXPECT_EQ(Tablero.Grabaciones(), 1);
}

}  // namespace
