// The QPainter canvas, probed pixel by pixel on images (antialiasing off),
// and printed to PDF.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnDefinicionColores.h"
#include "UnTLienzoQt.h"
#include "CarpetaTemporal.h"

namespace {

constexpr TColor Blanco = 0xFFFFFF, Negro = 0x000000, Rojo = 0x0000FF, Verde = 0x00FF00, Azul = 0xFF0000;

QImage Imagen(int Ancho, int Alto, TColor Fondo = Blanco) {
  QImage I(Ancho, Alto, QImage::Format_RGB32);
  I.fill(ColorQt(Fondo));
  return I;
}

TColor Pixel(const QImage& I, int X, int Y) {
  const QColor C = I.pixelColor(X, Y);
  return ColorRGB(C.red(), C.green(), C.blue());
}

// Pixels of the image that are not Fondo.
int Tinta(const QImage& I, const QRect& R, TColor Fondo = Blanco) {
  int N = 0;
  for (int y = R.top(); y <= R.bottom(); ++y)
    for (int x = R.left(); x <= R.right(); ++x)
      if (Pixel(I, x, y) != Fondo) ++N;
  return N;
}

}  // namespace

TEST(LienzoQt, BoxesLeaveOutTheirRightAndBottomEdges) {
  QImage I = Imagen(40, 40);
  {
    TLienzoQt L(I);
    L.Pluma = TPluma{Negro, 1, TEstiloPluma::epSolida};
    L.Brocha = TBrocha{Rojo, TEstiloBrocha::ebSolida};
    L.Rectangulo({0, 0, 10, 10});  // pixels 0..9: outline black, inside red
    L.Brocha = TBrocha{Verde, TEstiloBrocha::ebSolida};
    L.LlenarRectangulo({20, 20, 25, 23});  // pixels 20..24 x 20..22
    L.MoverA({0, 30});
    L.LineaA({10, 30});  // pixels 0..9: the end pixel is left out
  }
  EXPECT_EQ(Pixel(I, 0, 0), Negro);
  EXPECT_EQ(Pixel(I, 9, 9), Negro);
  EXPECT_EQ(Pixel(I, 9, 0), Negro);
  EXPECT_EQ(Pixel(I, 5, 5), Rojo);
  EXPECT_EQ(Pixel(I, 10, 10), Blanco);
  EXPECT_EQ(Pixel(I, 10, 5), Blanco);
  EXPECT_EQ(Tinta(I, QRect(19, 19, 8, 6)), 5 * 3);
  EXPECT_EQ(Pixel(I, 24, 22), Verde);
  EXPECT_EQ(Pixel(I, 25, 22), Blanco);
  EXPECT_EQ(Pixel(I, 9, 30), Negro);
  EXPECT_EQ(Pixel(I, 10, 30), Blanco);
}

TEST(LienzoQt, AFilledCircleHasItsFillInsideAndTheBackgroundOutside) {
  QImage I = Imagen(100, 100);
  {
    TLienzoQt L(I);
    DibujarCirculo(L, {50, 50}, colorBlack, colorRed, 20);  // box (30, 30, 70, 70)
  }
  EXPECT_EQ(Pixel(I, 50, 50), Rojo);
  EXPECT_EQ(Pixel(I, 31, 31), Blanco);  // box corner: outside the circle
  EXPECT_EQ(Pixel(I, 75, 50), Blanco);
  EXPECT_EQ(Pixel(I, 30, 50), Negro);  // leftmost outline pixel
  EXPECT_EQ(Pixel(I, 69, 50), Negro);  // rightmost, inside the box's exclusive edge
  EXPECT_EQ(Pixel(I, 70, 50), Blanco);
}

TEST(LienzoQt, HatchGapsAreTransparent) {
  QImage I = Imagen(40, 40, Rojo);
  {
    TLienzoQt L(I);
    L.Brocha = TBrocha{Azul, TEstiloBrocha::ebCruzDiagonal};
    L.LlenarRectangulo({0, 0, 40, 40});
    L.Pluma.Estilo = TEstiloPluma::epNinguna;
    L.Brocha = TBrocha{Verde, TEstiloBrocha::ebHorizontal};
    L.Poligono(std::vector<TPuntoEntero>{{0, 20}, {40, 20}, {40, 40}, {0, 40}});
  }
  int Rojos = 0, Azules = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      Rojos += Pixel(I, x, y) == Rojo;
      Azules += Pixel(I, x, y) == Azul;
    }
  EXPECT_GT(Rojos, 0);
  EXPECT_GT(Azules, 0);
  EXPECT_EQ(Rojos + Azules, 20 * 40);
  // Hatch lines of the lower half cross the blue hatch, the red shows between.
  int RojosAbajo = 0, VerdesAbajo = 0;
  for (int y = 20; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      RojosAbajo += Pixel(I, x, y) == Rojo;
      VerdesAbajo += Pixel(I, x, y) == Verde;
    }
  EXPECT_GT(RojosAbajo, 0);
  EXPECT_GT(VerdesAbajo, 0);
}

TEST(LienzoQt, EvenOddFillLeavesHolesAndPathsCloseTheirFigures) {
  // A five-pointed star drawn in one stroke: its centre is inside twice.
  const std::vector<TPuntoEntero> Estrella = {{50, 5}, {77, 90}, {5, 37}, {95, 37}, {23, 90}};
  for (const auto& [Modo, Centro] : {std::pair{TModoRelleno::mrAlternado, Blanco}, std::pair{TModoRelleno::mrDevanado, Rojo}}) {
    QImage I = Imagen(100, 100);
    {
      TLienzoQt L(I);
      L.Pluma.Estilo = TEstiloPluma::epNinguna;
      L.Brocha = TBrocha{Rojo, TEstiloBrocha::ebSolida};
      L.ModoRelleno = Modo;
      L.Poligono(Estrella);
    }
    EXPECT_EQ(Pixel(I, 50, 50), Centro);
    EXPECT_EQ(Pixel(I, 50, 20), Rojo);  // a point of the star
  }
  // A path of one open Bezier piece (a bow): the fill closes it, and so does
  // the outline, along the chord from (10, 80) back to (90, 80).
  QImage I = Imagen(100, 100);
  {
    TLienzoQt L(I);
    L.Pluma = TPluma{Negro, 1, TEstiloPluma::epSolida};
    L.Brocha = TBrocha{Verde, TEstiloBrocha::ebSolida};
    ASSERT_TRUE(L.ComenzarCamino());
    ASSERT_TRUE(L.AnadirBezierCamino(std::vector<TPuntoEntero>{{90, 80}, {90, 10}, {10, 10}, {10, 80}}));
    ASSERT_TRUE(L.TerminarCamino());
    ASSERT_TRUE(L.TrazarYRellenarCamino());
    EXPECT_FALSE(L.TrazarYRellenarCamino());  // the path is gone
  }
  EXPECT_EQ(Pixel(I, 50, 60), Verde);
  EXPECT_EQ(Pixel(I, 50, 80), Negro);
  EXPECT_EQ(Pixel(I, 50, 85), Blanco);
}

TEST(LienzoQt, ArcsRunCounterClockwiseAndAreNeverWidened) {
  auto Arco = [](Real A1, Real A2) {
    QImage I = Imagen(100, 100);
    {
      TLienzoQt L(I);
      L.Pluma = TPluma{Negro, 2, TEstiloPluma::epSolida};
      L.Arco({50, 50}, 30, A1, A2);
    }
    return I;
  };
  // 0 to pi/2 is the upper-right quarter (y up on the board means up).
  const QImage Cuarto = Arco(0, Pi / 2);
  EXPECT_GT(Tinta(Cuarto, QRect(62, 20, 20, 20)), 0);  // around 45 degrees: (71, 29)
  EXPECT_EQ(Tinta(Cuarto, QRect(18, 62, 20, 20)), 0);  // 225 degrees stays empty
  EXPECT_EQ(Tinta(Cuarto, QRect(62, 62, 20, 20)), 0);
  // From pi/2 to 0 runs the long way round: three quarters, not the first one.
  const QImage TresCuartos = Arco(Pi / 2, 0);
  EXPECT_EQ(Tinta(TresCuartos, QRect(65, 24, 10, 10)), 0);
  EXPECT_GT(Tinta(TresCuartos, QRect(18, 62, 20, 20)), 0);
  // Short sweeps stay short (a round pen end at most), and a zero sweep draws
  // nothing: never a whole circle (about 370 pixels here).
  EXPECT_LT(Tinta(Arco(1, 1 + 1e-9L), QRect(0, 0, 100, 100)), 12);
  EXPECT_LT(Tinta(Arco(0, 0.05L), QRect(0, 0, 100, 100)), 12);
  EXPECT_EQ(Tinta(Arco(1, 1), QRect(0, 0, 100, 100)), 0);
  EXPECT_EQ(Tinta(Arco(0, 2 * Pi), QRect(0, 0, 100, 100)), 0);
}

TEST(LienzoQt, ClippingKeepsFiguresInsideTheBox) {
  QImage I = Imagen(50, 50);
  {
    TLienzoQt L(I);
    L.Brocha = TBrocha{Rojo, TEstiloBrocha::ebSolida};
    L.EstablecerRecorte({10, 10, 20, 20});
    L.LlenarRectangulo({0, 0, 50, 50});
    L.QuitarRecorte();
    L.LlenarRectangulo({40, 40, 42, 42});
  }
  EXPECT_EQ(Tinta(I, QRect(0, 0, 50, 50)), 100 + 4);
  EXPECT_EQ(Pixel(I, 19, 19), Rojo);
  EXPECT_EQ(Pixel(I, 20, 20), Blanco);
}

// --- Text ------------------------------------------------------------------------------------

TEST(LienzoQt, TextMeasuresInDejaVuSansAndSymbolTextShowsItsGreekLetter) {
  QImage I = Imagen(200, 60);
  TLienzoQt L(I);
  L.Fuente.Nombre = "MS Sans Serif";
  L.Fuente.EstablecerAltura(16);
  const TTamano E = L.ExtensionTexto("Hola");
  ASSERT_GT(E.Ancho, 0) << "text measures zero wide: is DejaVu Sans installed (fonts-dejavu-core)?";
  EXPECT_EQ(E.Alto, 16);  // a height in pixels is the cell height
  EXPECT_EQ(L.Medidor().FuenteQt(L.Fuente).family(), QStringLiteral("DejaVu Sans"));

  // "w" in the Symbol face is omega: it draws as omega in DejaVu Sans does,
  // and not as a Latin w.
  auto Dibujo = [](const char* Cara, const std::string& Texto) {
    QImage J = Imagen(40, 30);
    {
      TLienzoQt K(J);
      K.Fuente.Nombre = Cara;
      K.Fuente.EstablecerAltura(24);
      K.EscribirTexto({5, 2}, Texto);
    }
    return J;
  };
  const QImage Omega = Dibujo("Symbol", "w");
  EXPECT_GT(Tinta(Omega, QRect(0, 0, 40, 30)), 10);
  EXPECT_EQ(Omega, Dibujo("Tahoma", "\u03C9"));
  EXPECT_NE(Omega, Dibujo("Tahoma", "w"));
}

TEST(LienzoQt, OpaqueTextFillsItsCellWithTheBrushColour) {
  QImage I = Imagen(100, 40);
  TTamano C;
  {
    TLienzoQt L(I);
    L.Fuente.Nombre = "Tahoma";
    L.Fuente.EstablecerPuntos(8);
    L.FondoTexto = TFondoTexto::ftOpaco;
    L.Brocha.Color = Verde;
    L.EscribirTexto({10, 10}, "ab");
    C = L.ExtensionTexto("ab");
  }
  ASSERT_GT(C.Ancho, 0);
  EXPECT_EQ(Pixel(I, 10, 10), Verde);
  EXPECT_EQ(Pixel(I, 10 + C.Ancho - 1, 10 + C.Alto - 1), Verde);
  EXPECT_EQ(Pixel(I, 10 + C.Ancho, 10), Blanco);
  EXPECT_EQ(Pixel(I, 9, 10), Blanco);
}

TEST(LienzoQt, PointSizesFollowTheDevicesResolution) {
  // 11 points are 14.7 pixels of character height at 96 dpi and twice that at
  // 192 dpi; the cell (ascent + descent) of DejaVu Sans is 1.164 of it.
  auto Alto = [](int Ppp) {
    QImage I = Imagen(10, 10);
    const int PuntosPorMetro = static_cast<int>(std::lround(Ppp / 0.0254));
    I.setDotsPerMeterX(PuntosPorMetro);
    I.setDotsPerMeterY(PuntosPorMetro);
    TMedidorQt M(I);
    TFuente F;
    F.Nombre = "Tahoma";
    F.EstablecerPuntos(11);
    return M.MedirTexto(F, "Ag").Alto;
  };
  EXPECT_NEAR(Alto(96), 17, 1);   // 14.67 x 1.164 = 17.1
  EXPECT_NEAR(Alto(192), 34, 2);  // 29.3 x 1.164 = 34.1
}

TEST(LienzoQt, PrintingToPdfMakesAPdfFile) {
  TCarpetaTemporal C;
  const std::string Fichero = C.Ruta("pagina.pdf");
  {
    QPrinter Impresora(QPrinter::HighResolution);
    Impresora.setOutputFormat(QPrinter::PdfFormat);
    Impresora.setOutputFileName(QString::fromStdString(Fichero));
    TLienzoQt L(Impresora);
    const TTamano S = L.TamanoSuperficie();
    ASSERT_GT(S.Ancho, 1000);  // printer pixels, not screen pixels
    // Points use the printer's own resolution: 11 points at 1200 dpi are about
    // 183 pixels of character height, 213 of cell.
    L.Fuente.Nombre = "Tahoma";
    L.Fuente.EstablecerPuntos(11);
    EXPECT_GT(L.ExtensionTexto("Ag").Alto, 150);
    DibujarCirculo(L, {S.Ancho / 2, S.Alto / 2}, colorBlack, colorRed, S.Ancho / 4);
    L.EscribirTexto({100, 100}, "Kinetra");
  }
  std::ifstream f(Fichero, std::ios::binary);
  char Cabecera[4] = {};
  f.read(Cabecera, 4);
  EXPECT_EQ(std::string(Cabecera, 4), "%PDF");
}
