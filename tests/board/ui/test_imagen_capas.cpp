// The layers' drawing pass through the QPainter canvas (antialiasing off):
// the fixture on a 1000 x 700 image with the default layers, the velocities
// of A, B and C, the instant centres of the five bars, the reference system
// and the position and velocity scale bars. The picture is saved in the build
// tree (capas_fixture.png) for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "../PaseCapas.h"
#include "UnTLienzoQt.h"

namespace {

// A board whose every destination is one image.
class TPizarraImagen final : public TPizarraNucleo {
 public:
  explicit TPizarraImagen(QImage& Imagen) : imagen(Imagen), lienzo(Imagen) {
    anterior = InstalarPizarra(this);
  }
  ~TPizarraImagen() override {
    if (PizarraInstalada() == this) InstalarPizarra(anterior);
  }
  TLienzo& ObtenerLienzo() override { return lienzo; }
  TRectangulo ObtenerRectanguloDibujo() const override {
    return Rectangulo(0, 0, imagen.width(), imagen.height());
  }
  TDestinoPizarra ObtenerDestino() const override { return TDestinoPizarra::destinoPantalla; }
  void EstablecerDestino(TDestinoPizarra) override {}
  void EstablecerLienzoExterno(TLienzo*) override {}
  void EstablecerRectExterno(const TRectangulo&) override {}

 private:
  QImage& imagen;
  TLienzoQt lienzo;
  TPizarraNucleo* anterior = nullptr;
};

QColor Pixel(const QImage& I, int X, int Y) {
  return I.pixelColor(X, Y);
}

}  // namespace

TEST(ImagenCapas, TheFixtureWithVelocitiesCentresAndScales) {
  TPaseCapas T;
  T.Fixture();
  for (TPunto* P : {static_cast<TPunto*>(T.W.F.O2), static_cast<TPunto*>(T.W.F.O4),
                    static_cast<TPunto*>(T.W.D.Pivote)})
    P->SetVisibleEnCapa(1, false);
  T.Capa(cgVelocidades, true);
  T.Capa(cgCIRs, true);
  T.Capa(cgSistemasReferencia, true);
  T.Capa(cgEscalaVelocidades, true);

  QImage Imagen(1000, 700, QImage::Format_RGB32);
  Imagen.fill(Qt::white);
  {
    TPizarraImagen Tablero(Imagen);
    TContextoDibujo C = T.Contexto();
    C.Lienzo = &Tablero.ObtenerLienzo();
    C.Rectangulo = Tablero.ObtenerRectanguloDibujo();
    T.Filtros().DibujarCapas(C);
  }
  EXPECT_TRUE(
      Imagen.save(QString::fromStdString(std::string(KINETRA_IMAGENES) + "/capas_fixture.png")));

  // Inside A's marker: white; halfway along the crank: black; far from
  // everything: the background.
  EXPECT_EQ(Pixel(Imagen, 175, 320), QColor(255, 255, 255));
  EXPECT_EQ(Pixel(Imagen, 137, 385), QColor(0, 0, 0));
  EXPECT_EQ(Pixel(Imagen, 960, 600), QColor(255, 255, 255));
  // Something of every kind asked for: the velocity arrows in maroon, the
  // centres' red, the reference system's red at the world origin (O2).
  int Granate = 0, Rojo = 0;
  for (int y = 0; y < Imagen.height(); ++y)
    for (int x = 0; x < Imagen.width(); ++x) {
      const QColor P = Imagen.pixelColor(x, y);
      Granate += P == QColor(0x99, 0x33, 0x00);
      Rojo += P == QColor(0xFF, 0x00, 0x00);
    }
  EXPECT_GT(Granate, 100);
  EXPECT_GT(Rojo, 100);
}
