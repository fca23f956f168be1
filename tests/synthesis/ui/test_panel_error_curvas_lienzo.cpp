// The QPainter surface of the comparison picture on an offscreen image:
// clearing, where text lands, the stipple, fills with alpha.
#include <gtest/gtest.h>

#include <QImage>

#include "UnLienzoARGBQt.h"

namespace {

// The QImage constructor leaves the pixels uninitialised, so every test clears the canvas before
// reading any pixel.
QImage Imagen() { return QImage(120, 80, QImage::Format_ARGB32_Premultiplied); }

// Bounding box of the pixels that are not white.
QRect Tinta(const QImage& I) {
  // r starts empty and grows by union with each non-white 1 x 1 rectangle. On an all-white image
  // it stays empty.
  QRect r;
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x)
      if (I.pixel(x, y) != 0xFFFFFFFFu) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(LienzoARGBQt, ClearsToTheColourWithItsAlpha) {
  QImage i = Imagen();
  {
    // The canvas lives in its own block, and pixels are read only after it has been destroyed.
    TLienzoARGBQt l(i);
    EXPECT_EQ(l.Ancho(), 120);
    EXPECT_EQ(l.Alto(), 80);
    // Clearing to fully transparent leaves a pixel of 0, so the clear writes its alpha instead of
    // blending over what was there.
    l.Limpiar(0x00000000);
  }
  EXPECT_EQ(i.pixel(5, 5), 0x00000000u);
  {
    TLienzoARGBQt l(i);
    l.Limpiar(0xFFFFFFFF);
  }
  EXPECT_EQ(i.pixel(5, 5), 0xFFFFFFFFu);
}

TEST(LienzoARGBQt, TextHangsFromItsTopLeftCornerInEightPixelDejaVuSans) {
  QImage i = Imagen();
  TExtensionTexto uno, dos;
  {
    TLienzoARGBQt l(i);
    l.Limpiar(0xFFFFFFFF);
    EXPECT_EQ(l.Fuente().family(), QString("DejaVu Sans"));
    EXPECT_EQ(l.Fuente().pixelSize(), 8);
    uno = l.ExtensionTexto("H");
    dos = l.ExtensionTexto("HH");
    l.EscribirTexto(50, 40, "H", 0xFF000000);
  }
  // A width of 0 means the font could not be found, so the message names the package.
  EXPECT_GT(uno.Ancho, 0) << "is DejaVu Sans installed (fonts-dejavu-core)?";
  EXPECT_GT(dos.Ancho, uno.Ancho);
  EXPECT_GE(uno.Alto, 8);
  EXPECT_LE(uno.Alto, 12);
  const QRect t = Tinta(i);
  ASSERT_FALSE(t.isEmpty());
  // The glyph lies below and right of the anchor, within the text's extent.
  EXPECT_GE(t.top(), 40);
  EXPECT_LE(t.bottom(), 40 + uno.Alto);
  EXPECT_GE(t.left(), 50);
  EXPECT_LE(t.right(), 50 + uno.Ancho);
}

TEST(LienzoARGBQt, AStippledLineLightsAboutOnePixelInThree) {
  QImage i = Imagen();
  {
    TLienzoARGBQt l(i);
    l.Limpiar(0xFFFFFFFF);
    // Both lines are 60 pixels long. The stippled one should light about 20 pixels, and the solid
    // one about 60, within three rows of its row.
    l.Linea(PuntoFijo(10, 20), PuntoFijo(70, 20), 0xFF000000, true);
    l.LineaFlotante({10, 50}, {70, 50}, 0xFF000000, false);
  }
  auto lit = [&](int Fila) {
    int n = 0;
    for (int y = Fila - 1; y <= Fila + 1; ++y)
      for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) != 0xFFFFFFFFu;
    return n;
  };
  EXPECT_NEAR(lit(20), 20, 2);
  EXPECT_NEAR(lit(50), 60, 2);
}

TEST(LienzoARGBQt, FillsBlendTheirAlphaOverWhatIsThere) {
  QImage i = Imagen();
  {
    TLienzoARGBQt l(i);
    l.Limpiar(0xFFFFFFFF);
    const TPuntoFijo cuadrado[] = {PuntoFijo(10, 10), PuntoFijo(40, 10), PuntoFijo(40, 40),
                                   PuntoFijo(10, 40)};
    // Red at alpha 0x80 over white gives about (255, 127, 127) inside the square; outside, at (60,
    // 60), the pixel stays white.
    l.RellenarPoligono(cuadrado, 0x80FF0000, false);
    l.Polilinea(cuadrado, 0xFF0000FF, true, true);
  }
  const QColor dentro = i.pixelColor(25, 25);
  EXPECT_EQ(dentro.red(), 255);
  EXPECT_NEAR(dentro.green(), 127, 2);
  EXPECT_NEAR(dentro.blue(), 127, 2);
  EXPECT_EQ(i.pixel(60, 60), 0xFFFFFFFFu);
  // The outline is blue on the square's edge.
  EXPECT_GT(i.pixelColor(25, 10).blue(), i.pixelColor(25, 10).red());
}

}  // namespace
