// The selection window: presses and drags on the painted grid reach the
// selection, the header picture sets a slot on every row, a swatch opens the
// colour picker at the pointer, and the close box asks the main window.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>

#include "../../model/MecanismosPrueba.h"
#include "FormulariosGuionizados.h"
#include "UnPanelColores.h"
#include "UnPanelExportar.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int Lado = 16;
// Left edge of a points column: the name column of 112, then columns of 64.
int XPunto(int Columna, int Slot) { return 112 + (Columna - 1) * 64 + Slot * Lado + Lado / 2; }
int YFila(int Fila) { return Fila * Lado + Lado / 2; }

struct TVentana {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TPanelExportar P;
  int Cambios = 0, Colores = 0, Cierres = 0;

  TVentana() {
    P.Seleccion().AgregarPunto(F.A);
    P.Seleccion().AgregarPunto(F.B);
    P.ObtenerMotor = [this] { return TMotorResultados{F.Manivela, true}; };
    P.AlCambiarSeleccion = [this] { ++Cambios; };
    P.AlCambiarColor = [this] { ++Colores; };
    P.AlCerrar = [this] { ++Cierres; };
    P.show();
  }
  QWidget* Rejilla() { return P.Rejillas[pagPuntos]; }
};

TEST(PanelExportar, PressesAndDragsReachTheSelection) {
  TVentana V;
  EXPECT_EQ(V.P.windowTitle(), QString::fromUtf8("Selección de Resultados"));
  EXPECT_EQ(V.Rejilla()->height(), 2 * Lado);
  // A press 40 px into "Posición" is slot 2 (X).
  QTest::mousePress(V.Rejilla(), Qt::LeftButton, {}, QPoint(112 + 64 + 40, YFila(0)));
  QTest::mouseRelease(V.Rejilla(), Qt::LeftButton, {}, QPoint(112 + 64 + 40, YFila(0)));
  EXPECT_TRUE(V.P.Seleccion().Seleccionado(pagPuntos, 0, 2, 2));
  EXPECT_EQ(V.Cambios, 1);
  // A right drag across the four slots of "Velocidad" on row 1 after a left one.
  QTest::mousePress(V.Rejilla(), Qt::LeftButton, {}, QPoint(XPunto(3, 0), YFila(1)));
  for (int k = 1; k < 4; ++k) {
    QMouseEvent Mover(QEvent::MouseMove, QPointF(XPunto(3, k), YFila(1)),
                      V.Rejilla()->mapToGlobal(QPointF(XPunto(3, k), YFila(1))), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(V.Rejilla(), &Mover);
  }
  QTest::mouseRelease(V.Rejilla(), Qt::LeftButton, {}, QPoint(XPunto(3, 3), YFila(1)));
  EXPECT_EQ(V.P.Seleccion().NumSeleccionados(pagPuntos), 5);
  // The header picture sets "Posición" Y on both rows.
  QTest::mouseClick(V.P.Cabeceras[pagPuntos], Qt::LeftButton, {}, QPoint(XPunto(2, 3), 20));
  EXPECT_EQ(V.P.Seleccion().NumSeleccionados(pagPuntos), 7);
  // Rows follow the selection's entities.
  V.P.Seleccion().EliminarPunto(V.F.A);
  EXPECT_EQ(V.Rejilla()->height(), Lado);
  EXPECT_EQ(V.P.Seleccion().NumSeleccionados(pagPuntos), 5);
}

TEST(PanelExportar, SwatchOpensThePickerAndRecoloursTheCycleTable) {
  TVentana V;
  TSeleccionResultados& S = V.P.Seleccion();
  S.Establecer(pagPuntos, 1, 2, 2, true);
  TTablaResultadosCiclo Tabla;
  Tabla.Reconstruir(S, TMotorResultados{});
  const TColumnaCiclo* Antes = Tabla.Columnas().data();
  V.P.AlCambiarColor = [&] {
    ++V.Colores;
    Tabla.ActualizarColores();
  };
  TFormulariosGuionizados Guion;
  const QPoint Global = V.Rejilla()->mapToGlobal(QPoint(4, YFila(1)));
  Guion.Esperar("TPanelColores", [Global](QDialog& D) {
    auto& C = static_cast<TPanelColores&>(D);
    EXPECT_EQ(C.pos(), Global);
    QTest::mouseClick(C.Boton(5), Qt::LeftButton);
  });
  QTest::mouseClick(V.Rejilla(), Qt::LeftButton, {}, QPoint(4, YFila(1)));
  EXPECT_EQ(V.F.B->ColorCurva, 5);
  EXPECT_EQ(V.Colores, 1);
  EXPECT_EQ(Tabla.ColorColumna(0), 5);
  EXPECT_EQ(Tabla.Columnas().data(), Antes);  // not rebuilt
  EXPECT_EQ(V.Cambios, 0);
}

TEST(PanelExportar, CloseBoxAsksTheMainWindowAndPaints) {
  TVentana V;
  V.P.Seleccion().AgregarEslabon(V.F.Manivela);
  V.P.Seleccion().AgregarEslabon(V.F.Acoplador);
  V.P.Seleccion().PulsarCabecera(pagPuntos, 2, 2, brIzquierdo);
  V.P.Seleccion().Establecer(pagEslabones, 0, 10, 0, true);
  V.P.MostrarPagina(pagEslabones);
  V.P.resize(640, 140);
  QCoreApplication::processEvents();
  V.P.grab().save(QString(KINETRA_IMAGENES) + "/panel_exportar.png");
  // On the driving bar "F.Equilibrante" is silver, "Par Equilibrante" white; on the coupler both silver.
  const QImage I = V.P.Rejillas[pagEslabones]->grab().toImage();
  // The columns' left edges as the window lays them out (the joint forces'
  // grow to the names across their joints).
  const TGeometriaSeleccion& G = V.P.Geometria();
  int Izquierda = 0;
  for (int c = 0; c < 9; ++c) Izquierda += G.AnchoColumna(pagEslabones, c);
  const int X9 = Izquierda + 20, X10 = Izquierda + G.AnchoColumna(pagEslabones, 9) + 12;
  EXPECT_EQ(I.pixelColor(X9, 4), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(I.pixelColor(X10, 2), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(I.pixelColor(X10, Lado + 2), QColor(0xC0, 0xC0, 0xC0));
  QCloseEvent Cierre;
  QCoreApplication::sendEvent(&V.P, &Cierre);
  EXPECT_EQ(V.Cierres, 1);
}

}  // namespace
