// The rows of the results windows painted through the canvas hold their
// texts at a resolution twice the default (192 dots per inch, as a font
// twice the size comes out): the result selection's rows and header lines,
// the cycle results' rows. At the default they keep the heights they had,
// 16 and 18 pixels.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "../../model/MecanismosPrueba.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnSeleccionResultados.h"
#include "UnTLienzoQt.h"

namespace {

QImage Superficie(int PuntosPorPulgada) {
  QImage I(1, 1, QImage::Format_RGB32);
  const int PorMetro = static_cast<int>(std::lround(PuntosPorPulgada / 0.0254));
  I.setDotsPerMeterX(PorMetro);
  I.setDotsPerMeterY(PorMetro);
  return I;
}

// The height of the text cell of a logical font on a device.
int Alto(const QImage& D, int Tamano, bool Pixeles, bool Negrita) {
  TMedidorQt M(D);
  TFuente F;
  if (Pixeles)
    F.EstablecerAltura(Tamano);
  else
    F.EstablecerPuntos(Tamano);
  F.Negrita = Negrita;
  return M.MedirTexto(F, "Ag").Alto;
}

}  // namespace

TEST(FilasResultados, TheSelectionRowsHoldTheirTextsAtTwiceTheResolution) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TPanelExportar P;
  P.Seleccion().AgregarPunto(F.A);
  P.Seleccion().AgregarPunto(F.B);
  P.Seleccion().AgregarEslabon(F.Manivela);
  EXPECT_EQ(P.Geometria().AltoFila(), 16);
  const QImage Doble = Superficie(192);
  P.AjustarGeometria(&Doble);
  const TGeometriaSeleccion& G = P.Geometria();
  // Names and titles bold 8 points, joint names 6 points.
  EXPECT_GE(G.AltoFila(), Alto(Doble, 8, false, true));
  EXPECT_GT(G.AltoFila(), 16);
  EXPECT_EQ(P.Rejillas[pagPuntos]->height(), 2 * G.AltoFila());
  EXPECT_EQ(P.Cabeceras[pagPuntos]->height(), 2 * G.AltoFila());
  // A press in the second row is on the second entity.
  int Slot = 0;
  EXPECT_EQ(G.ColumnaEnX(pagPuntos, G.AnchoColumna(pagPuntos, 0) + 1, Slot), 1);
  EXPECT_EQ(G.FilaEnY(G.AltoFila() + G.AltoFila() / 2), 1);
  EXPECT_EQ(G.FilaEnY(G.AltoFila() - 1), 0);
}

TEST(FilasResultados, TheCycleResultsRowsHoldTheirTextsAtTwiceTheResolution) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(3);
  for (int i = 1; i <= 2; ++i) {
    TMontaje::Motor(i, i * 0.5, 10, 0);
    M.ResolverPosicion(i);
  }
  TSeleccionResultados S;
  S.AgregarPunto(F.A);
  S.Establecer(pagPuntos, 0, 3, 0, true);
  TPanelResultadosCiclo P;
  P.ObtenerSeleccion = [&S] { return &S; };
  P.ObtenerLongitudCiclo = [] { return 2; };
  P.Inicializar();
  P.RellenarRejilla();
  EXPECT_EQ(P.AltoFilas(pagPuntos), 18);
  const QImage Doble = Superficie(192);
  P.AjustarColumnas(pagPuntos, &Doble);
  // The name bold 8 points, the title bold 16 pixels, the values 6 points.
  const int Alto8 = Alto(Doble, 8, false, true);
  EXPECT_GE(P.AltoFilas(pagPuntos), Alto8);
  EXPECT_GE(P.AltoFilas(pagPuntos), Alto(Doble, 16, true, true));
  EXPECT_GT(P.AltoFilas(pagPuntos), 18);
  for (int r = 0; r < P.Rejillas[pagPuntos]->model()->rowCount(); ++r)
    EXPECT_EQ(P.Rejillas[pagPuntos]->rowHeight(r), P.AltoFilas(pagPuntos)) << r;
}
