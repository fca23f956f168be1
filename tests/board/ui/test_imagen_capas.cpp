// The layers' drawing pass through the QPainter canvas (antialiasing off):
// the fixture on a 1000 x 700 image with the default layers, the velocities
// of A, B and C, the instant centres of the five bars, the reference system
// and the position and velocity scale bars. The picture is saved in the build
// tree (capas_fixture.png) for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "../PaseCapas.h"
#include "UnTEntidadMotora.h"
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

// The layers' pass on a white 1000 x 700 image, saved in the build tree.
QImage Dibujar(TPaseCapas& T, const char* Nombre) {
  QImage Imagen(1000, 700, QImage::Format_RGB32);
  Imagen.fill(Qt::white);
  {
    TPizarraImagen Tablero(Imagen);
    TContextoDibujo C = T.Contexto();
    C.Lienzo = &Tablero.ObtenerLienzo();
    C.Rectangulo = Tablero.ObtenerRectanguloDibujo();
    T.Filtros().DibujarCapas(C);
  }
  EXPECT_TRUE(Imagen.save(QString::fromStdString(std::string(KINETRA_IMAGENES) + "/" + Nombre)));
  return Imagen;
}

// Pixels of a colour within a box.
int Contar(const QImage& I, QColor Color, int X0, int Y0, int X1, int Y1) {
  int n = 0;
  for (int y = Y0; y <= Y1; ++y)
    for (int x = X0; x <= X1; ++x) n += I.pixelColor(x, y) == Color;
  return n;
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

  const QImage Imagen = Dibujar(T, "capas_fixture.png");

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

TEST(ImagenCapas, TheSliderCrankWithItsBlockOnTheGuide) {
  // The default slider-crank at 60 degrees: O2 at the world origin, pixel
  // (100, 450); A = 3 (cos 60, sin 60) at (175, 320); B at 1.5 + 6.5 = 8 on
  // the guide (6.5 from its fixed point at 1.5), pixel (500, 450), inside a
  // block 0.5 x 0.3, 25 x 15 pixels.
  TPaseCapas T;
  T.W.M->CrearBielaManivela();
  TMontaje::Motor(0, Pi / 3, 10, 0);
  T.W.M->SetNumeroPosiciones(1);
  T.W.M->ResolverPosicion(0);
  T.Filtros().ActualizarEntidadesCapas();
  const QImage Imagen = Dibujar(T, "biela_manivela.png");
  // The coupler halfway from A to B, (337, 385): black within a pixel.
  EXPECT_GT(Contar(Imagen, QColor(0, 0, 0), 336, 384, 339, 386), 0);
  // The block's outline and hatch around B; nothing far from the mechanism.
  EXPECT_GT(Contar(Imagen, QColor(0, 0, 0), 486, 441, 514, 459), 50);
  EXPECT_EQ(Contar(Imagen, QColor(0, 0, 0), 900, 100, 990, 200), 0);
}
