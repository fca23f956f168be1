// The board and the drawn pictures at a scale factor of 2 (a child process
// started with QT_SCALE_FACTOR=2): two pixels a side for each logical pixel,
// drawn at the same logical coordinates; what leaves the program (a bitmap
// file, the clipboard) keeps its size in logical pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "CarpetaTemporal.h"
#include "ProcesoHijo.h"
#include "UnImagenDibujada.h"
#include "UnImagenesCapas.h"
#include "UnTPizarra.h"

namespace {
// A blue 10 x 10 square at (20, 30), logical pixels, on the white board.
void Cuadrado(TPizarra& P) {
  TLienzo& L = P.ObtenerLienzo();
  L.Brocha.Color = 0xFF0000;
  L.Brocha.Estilo = TEstiloBrocha::ebSolida;
  L.LlenarRectangulo(TRectangulo{20, 30, 30, 40});
  P.PintarYa();
}

const QColor Azul(0, 0, 255);
const QColor Blanco(255, 255, 255);
}  // namespace

TEST(PizarraEscala, ConFactorDosElBufferYLasImagenesTienenElDobleDePixeles) {
  if (!EnProcesoHijo("QT_SCALE_FACTOR=2")) return;
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);

  TPizarra P;
  P.resize(200, 120);
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  QApplication::processEvents();
  ASSERT_EQ(P.devicePixelRatioF(), 2.0);
  // The buffer: the screen's logical size at two pixels a side.
  const QImage& B = P.MapaBits();
  EXPECT_EQ(B.devicePixelRatio(), 2.0);
  EXPECT_EQ(B.size(), P.screen()->size() * 2);
  Cuadrado(P);
  // Logical (20..29, 30..39) is device (40..59, 60..79).
  EXPECT_EQ(P.MapaBits().pixelColor(40, 60), Azul);
  EXPECT_EQ(P.MapaBits().pixelColor(59, 79), Azul);
  EXPECT_EQ(P.MapaBits().pixelColor(39, 60), Blanco);
  EXPECT_EQ(P.MapaBits().pixelColor(60, 80), Blanco);
  // Painted where it was drawn: the widget's own picture at its ratio.
  const QImage Pintada = P.grab().toImage();
  ASSERT_EQ(Pintada.size(), QSize(400, 240));
  EXPECT_EQ(Pintada.pixelColor(40, 60), Azul);
  EXPECT_EQ(Pintada.pixelColor(59, 79), Azul);
  EXPECT_EQ(Pintada.pixelColor(38, 58), Blanco);

  // The bitmap file and the clipboard: 200 x 120, one pixel a logical pixel.
  TCarpetaTemporal C;
  ASSERT_TRUE(P.GuardarMapaBits(C.Ruta("b.bmp")));
  const QImage Fichero(QString::fromStdString(C.Ruta("b.bmp")), "BMP");
  ASSERT_EQ(Fichero.size(), QSize(200, 120));
  EXPECT_EQ(Fichero.pixelColor(25, 35), Azul);
  EXPECT_EQ(Fichero.pixelColor(15, 35), Blanco);
  ASSERT_TRUE(P.CopiarAlPortapapeles());
  const QImage Copia = QGuiApplication::clipboard()->image();
  EXPECT_EQ(Copia.size(), QSize(200, 120));
  EXPECT_EQ(Copia.devicePixelRatio(), 1.0);
  EXPECT_EQ(Copia.pixelColor(25, 35), Azul);

  // A drawn picture: 16 logical pixels a side at two pixels each, and the
  // drawing in the same logical coordinates (a logical pixel at (4, 4)).
  const QPixmap Dibujada = DibujarImagen(16, [](QPainter& Pintor) {
    Pintor.fillRect(QRectF(4, 4, 1, 1), Qt::black);
  });
  EXPECT_EQ(Dibujada.devicePixelRatio(), 2.0);
  EXPECT_EQ(Dibujada.size(), QSize(32, 32));
  const QImage I = Dibujada.toImage();
  EXPECT_EQ(I.pixelColor(8, 8), QColor(Qt::black));
  EXPECT_EQ(I.pixelColor(9, 9), QColor(Qt::black));
  EXPECT_EQ(I.pixelColor(10, 10).alpha(), 0);
  // The layer pictures the program draws, as icons and as pixmaps.
  EXPECT_EQ(IconoCapa(3).availableSizes(), QList<QSize>{QSize(32, 32)});
  EXPECT_EQ(ImagenEstado(1).devicePixelRatio(), 2.0);
  EXPECT_EQ(ImagenEstado(1).size(), QSize(32, 32));
}

// At a factor of 1 the same sizes in pixels as in logical pixels.
TEST(PizarraEscala, ConFactorUnoUnPixelPorPixelLogico) {
  ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
  TPizarra P;
  P.resize(200, 120);
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  EXPECT_EQ(P.MapaBits().devicePixelRatio(), 1.0);
  EXPECT_EQ(P.MapaBits().size(), P.screen()->size());
  Cuadrado(P);
  EXPECT_EQ(P.MapaBits().pixelColor(20, 30), Azul);
  EXPECT_EQ(P.MapaBits().pixelColor(29, 39), Azul);
  EXPECT_EQ(P.MapaBits().pixelColor(30, 40), Blanco);
  TCarpetaTemporal C;
  ASSERT_TRUE(P.GuardarMapaBits(C.Ruta("b.bmp")));
  EXPECT_EQ(QImage(QString::fromStdString(C.Ruta("b.bmp")), "BMP").size(), QSize(200, 120));
  const QPixmap Dibujada = DibujarImagen(16, [](QPainter&) {});
  EXPECT_EQ(Dibujada.devicePixelRatio(), 1.0);
  EXPECT_EQ(Dibujada.size(), QSize(16, 16));
}
