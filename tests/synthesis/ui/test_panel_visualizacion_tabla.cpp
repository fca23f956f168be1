// The window "Visualizacion Tabla Algoritmo Genético", offscreen, over
// records written by hand: its controls, the composed picture MapaTabla, the
// painted widget (background, stretched cells, frame), the layer bars, the
// mouse and the close box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <memory>
#include <vector>

#include "UnEnganchesSintesis.h"
#include "UnPanelVisualizacionTabla.h"
#include "UnPanelVisualizacionTablaControles.h"
#include "VisualizacionTablaPrueba.h"

namespace {

constexpr QRgb Fondo = 0xFFD4D0C8, Negro = 0xFF000000, Gris = 0xFFAAAAAA, Nada = 0x00000000;

class PanelVisualizacionTabla : public PruebaRegistroTabla {
protected:
  void SetUp() override {
    PruebaRegistroTabla::SetUp();
    EnganchesSintesis() = {};
    V = std::make_unique<TPanelVisualizacionTabla>();
  }
  void TearDown() override {
    V.reset();
    EnganchesSintesis() = {};
    PruebaRegistroTabla::TearDown();
  }

  // P = 4 and five generation rows; only generation 2, position 1 is non-dominated.
  void RegistroCuatroPorCinco() {
    Columnas(4, 1, {0}, 0);
    for (int i = 0; i < 4; ++i) IndividuoUniforme(0);
    for (int g = 0; g < 5; ++g)
      Generacion({1, 2, 3, 4}, {g == 2, false, false, false});
  }
  void Mostrar(int Capa, int Opacidad) {
    V->SetCapaVisible(Capa, true);
    V->SetOpacidadCapa(Capa, Opacidad);
    V->Redibujar();
  }
  // The widget's picture as its paint draws it.
  QImage Pintura(QSize Tamano = QSize(200, 160)) const {
    QImage Imagen(Tamano, QImage::Format_ARGB32);
    Imagen.fill(Qt::white);
    QPainter p(&Imagen);
    V->Pintar(p, Tamano);
    return Imagen;
  }
  // Every pixel of the picture, or of a painted image, but those listed,
  // takes the colour Resto.
  static void EsperarSalvo(const QImage& I, const std::vector<QPoint>& Puntos, QRgb Color,
                           QRgb Resto) {
    for (int y = 0; y < I.height(); ++y)
      for (int x = 0; x < I.width(); ++x) {
        bool Listado = false;
        for (const QPoint& p : Puntos) Listado = Listado || p == QPoint(x, y);
        ASSERT_EQ(I.pixel(x, y), Listado ? Color : Resto) << x << ", " << y;
      }
  }
  static void Raton(QWidget* W, QEvent::Type Tipo, QPoint Punto, Qt::MouseButton Boton) {
    const Qt::MouseButtons Pulsados = Tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Boton;
    QMouseEvent E(Tipo, QPointF(Punto), W->mapToGlobal(QPointF(Punto)),
                  Tipo == QEvent::MouseMove ? Qt::NoButton : Boton, Pulsados, Qt::NoModifier);
    QApplication::sendEvent(W, &E);
  }

  std::unique_ptr<TPanelVisualizacionTabla> V;
};

TEST_F(PanelVisualizacionTabla, ControlesAlCrearse) {
  EXPECT_EQ(V->windowTitle(), QString::fromUtf8("Visualizacion Tabla Algoritmo Genético"));
  EXPECT_TRUE(V->windowFlags() & Qt::Tool);
  EXPECT_FALSE(V->windowFlags() & Qt::WindowStaysOnTopHint);
  const char* Textos[] = {"Poblaciones",  "Variables", "Objetivos",    "Cont.Restricc",
                          "Eval.Restricc", "Factibles", "No Factibles", "Dominancia"};
  for (int c = 0; c < NumeroCapasTabla; ++c) {
    EXPECT_EQ(V->CheckBoxCapa[c]->text(), Textos[c]);
    EXPECT_FALSE(V->CheckBoxCapa[c]->isChecked());
    EXPECT_FALSE(V->ProgressBarCapa[c]->isEnabled()) << c;
  }
  EXPECT_EQ(V->CheckBoxCapa[capaDominancia]->objectName(), "CheckBoxDominacia");
  EXPECT_EQ(V->CheckBoxRanking->text(), "Ranking");
  EXPECT_TRUE(V->CheckBoxFundidoNegroFactibles->isChecked());
  EXPECT_TRUE(V->CheckBoxFundidoNegroNoFactibles->isChecked());
  EXPECT_EQ(V->CheckBoxFundidoNegroFactibles->text(), "Fundido a Negro");
  EXPECT_TRUE(V->CheckBoxOrientacionApaisada->isChecked());
  EXPECT_EQ(V->CheckBoxOrientacionApaisada->text(), "Orientacion Apaisada");
  EXPECT_EQ(V->BotonExportarTablasCombinadas->text(), "Exportar");
  EXPECT_EQ(V->SpinEditIndiceComponente->minimum(), 1);
  EXPECT_EQ(V->SpinEditIndiceComponente->maximum(), 1);
  struct Grupo {
    QButtonGroup* G;
    std::vector<const char*> Elementos;
  };
  for (const Grupo& g :
       {Grupo{V->RadioGroupEjeX, {"Generaciones", "Individuos", "Variables"}},
        Grupo{V->RadioGroupEjeY, {"Generaciones", "Individuos", "Variables"}},
        Grupo{V->RadioGroupVariableTabla,
              {"Indice Individuo", "Valor Variable", "Valor Objetivo",
               "Valor Contador Restricciones", "Valor Evaluación Restricciones",
               "Individuo Factible", "Individuo No Factible", "Dominancia"}}}) {
    ASSERT_EQ(g.G->buttons().size(), static_cast<qsizetype>(g.Elementos.size()));
    for (std::size_t i = 0; i < g.Elementos.size(); ++i)
      EXPECT_EQ(g.G->button(static_cast<int>(i))->text(), QString::fromUtf8(g.Elementos[i]));
    EXPECT_EQ(g.G->checkedId(), 0);
  }
  EXPECT_EQ(V->Vista.Desplazamiento.X, 16);
  EXPECT_EQ(V->Vista.Zoom, 1);
  // Centred on its screen the first time it shows; later showings stay put.
  V->show();
  const QPoint Centro = V->screen()->availableGeometry().center();
  EXPECT_LE((V->frameGeometry().center() - Centro).manhattanLength(), 2);
  V->hide();
  V->move(10, 10);
  V->show();
  EXPECT_EQ(V->pos(), QPoint(10, 10));
}

TEST_F(PanelVisualizacionTabla, SinRegistroSoloElMarco) {
  for (int c = 0; c < NumeroCapasTabla; ++c) V->SetCapaVisible(c, true);
  V->Redibujar();
  EXPECT_TRUE(V->MapaTabla.isNull());
  // The empty rectangle at (16, 16): the frame's four pixels around it.
  EsperarSalvo(Pintura(QSize(40, 30)), {{15, 15}, {16, 15}, {15, 16}, {16, 16}}, Negro, Fondo);
}

TEST_F(PanelVisualizacionTabla, OrientacionDelMapa) {
  RegistroCuatroPorCinco();
  Mostrar(capaDominancia, 255);
  ASSERT_EQ(V->MapaTabla.size(), QSize(5, 4));
  EXPECT_EQ(V->MapaTabla.format(), QImage::Format_ARGB32);
  EsperarSalvo(V->MapaTabla, {{2, 3}}, Gris, Nada);
  V->CheckBoxOrientacionApaisada->setChecked(false);  // redraws
  ASSERT_EQ(V->MapaTabla.size(), QSize(4, 5));
  EsperarSalvo(V->MapaTabla, {{0, 2}}, Gris, Nada);
}

TEST_F(PanelVisualizacionTabla, PinturaAmpliadaConMarco) {
  // Landscape 5 x 4 at zoom 4 from (16, 16): the picture covers x 16..35 and
  // y 16..31; the grey cell (2, 3) is the block x 24..27, y 28..31.
  RegistroCuatroPorCinco();
  Mostrar(capaDominancia, 255);
  V->Vista.Zoom = 4;
  const QImage I = Pintura();
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x) {
      const bool Dentro = x >= 16 && x < 36 && y >= 16 && y < 32;
      const bool Marco = !Dentro && x >= 15 && x <= 36 && y >= 15 && y <= 32;
      const bool Celda = x >= 24 && x < 28 && y >= 28 && y < 32;
      // Transparent cells show the background through.
      const QRgb Esperado = Marco ? Negro : (Celda ? Gris : Fondo);
      ASSERT_EQ(I.pixel(x, y), Esperado) << x << ", " << y;
    }
}

TEST_F(PanelVisualizacionTabla, CapasEnOrdenConSuOpacidad) {
  // Position 1 feasible and non-dominated, position 2 infeasible; layer 5
  // paints position 2 black, layer 7 paints position 1 grey.
  Columnas(2, 1, {0}, 1);
  const int F = IndividuoUniforme(0, true), N = IndividuoUniforme(0, false);
  Generacion({F, N}, {true, false});
  Mostrar(capaIndividuoFactible, 255);
  Mostrar(capaDominancia, 255);
  // Landscape: position 1 at the bottom (y 1), position 2 on top (y 0).
  EXPECT_EQ(V->MapaTabla.pixel(0, 1), Gris);
  EXPECT_EQ(V->MapaTabla.pixel(0, 0), Negro);
  // Without fading, white.
  V->CheckBoxFundidoNegroFactibles->setChecked(false);
  EXPECT_EQ(V->MapaTabla.pixel(0, 0), 0xFFFFFFFFu);
  // Opacity 0 hides a visible layer.
  V->SetOpacidadCapa(capaDominancia, 0);
  V->Redibujar();
  EXPECT_EQ(V->MapaTabla.pixel(0, 1), Nada);
  // A hidden layer draws nothing either.
  V->SetCapaVisible(capaIndividuoFactible, false);
  V->Redibujar();
  EXPECT_EQ(V->MapaTabla.pixel(0, 0), Nada);
}

TEST_F(PanelVisualizacionTabla, BarrasSiguenALaCapa) {
  RegistroCuatroPorCinco();
  V->show();
  TBarraOpacidad* B = V->ProgressBarCapa[capaDominancia];
  EXPECT_FALSE(B->isEnabled());
  V->CheckBoxCapa[capaDominancia]->click();
  EXPECT_TRUE(V->Vista.CapaVisible[capaDominancia]);
  EXPECT_TRUE(B->isEnabled());
  // A press at the bar's right end: 255; then a drag to the middle.
  const int w = B->width();
  Raton(B, QEvent::MouseButtonPress, QPoint(w, 5), Qt::LeftButton);
  EXPECT_EQ(V->Vista.OpacidadCapa[capaDominancia], 255);
  EXPECT_EQ(B->value(), 100);
  EXPECT_EQ(V->MapaTabla.pixel(2, 3), Gris);
  Raton(B, QEvent::MouseMove, QPoint(w / 2, 5), Qt::LeftButton);
  const int Opacidad = (w / 2) * 255 / w;
  EXPECT_EQ(V->Vista.OpacidadCapa[capaDominancia], Opacidad);
  EXPECT_EQ(B->value(), Opacidad * 100 / 255);
  // Unchecked: the bar is disabled again.
  V->CheckBoxCapa[capaDominancia]->click();
  EXPECT_FALSE(B->isEnabled());
  EXPECT_EQ(V->MapaTabla.pixel(2, 3), Nada);
}

TEST_F(PanelVisualizacionTabla, RatonDesplazaYAmplia) {
  V->resize(600, 500);
  V->show();
  QWidget* Pintura = V->PaintBoxTabla;
  // Right drag from (100, 100) to (100, -100): zoom 10 about the pressed point.
  Raton(Pintura, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton);
  Raton(Pintura, QEvent::MouseMove, QPoint(100, -100), Qt::RightButton);
  EXPECT_NEAR(static_cast<double>(V->Vista.Zoom), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(V->Vista.Desplazamiento.X), -740, 1e-9);
  EXPECT_NEAR(static_cast<double>(V->Vista.Desplazamiento.Y), -740, 1e-9);
  Raton(Pintura, QEvent::MouseButtonRelease, QPoint(100, -100), Qt::RightButton);
  // Back to the start; a left drag to (130, 90) pans by (30, -10).
  V->Vista.Desplazamiento = Vector(16, 16);
  V->Vista.Zoom = 1;
  Raton(Pintura, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
  Raton(Pintura, QEvent::MouseMove, QPoint(130, 90), Qt::LeftButton);
  EXPECT_EQ(V->Vista.Desplazamiento.X, 46);
  EXPECT_EQ(V->Vista.Desplazamiento.Y, 6);
  EXPECT_EQ(V->Vista.Zoom, 1);
}

TEST_F(PanelVisualizacionTabla, IndiceDeComponenteHastaElMayor) {
  // N = 3, one objective with four output parameters (5 columns), R = 2.
  Columnas(1, 3, {4}, 2);
  TIndividuo I;
  I.x = {1, 2, 3};
  I.Objetivos = {1, 2, 3, 4, 5};
  I.Incumplimientos = {0, 1};
  I.Restricciones = {1, 2};
  Generacion({Individuo(I)});
  V->Redibujar();
  EXPECT_EQ(V->SpinEditIndiceComponente->maximum(), 5);
  V->SpinEditIndiceComponente->setValue(5);
  EXPECT_EQ(V->Vista.IndiceComponente, 5);
  // The record emptied: back to 1..1.
  Modulo().VaciarTablas();
  V->Redibujar();
  EXPECT_EQ(V->SpinEditIndiceComponente->maximum(), 1);
  EXPECT_EQ(V->SpinEditIndiceComponente->value(), 1);
}

TEST_F(PanelVisualizacionTabla, CerrarOcultaPorElMainWindow) {
  std::vector<bool> Llamadas;
  EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis = [&](bool Visible) {
    Llamadas.push_back(Visible);
    V->setVisible(Visible);
  };
  V->show();
  V->close();
  EXPECT_EQ(Llamadas, std::vector<bool>{false});
  EXPECT_FALSE(V->isVisible());
}

}  // namespace
