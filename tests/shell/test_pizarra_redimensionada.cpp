// A resize clears the board's drawing rectangle and moves its centre: the open
// mechanism must be drawn again, whatever resized the board (the window
// manager placing the window, a panel shown beside the board, the user).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <string>

#include "EntornoVentana.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"

namespace {

std::string Fixture(const std::string& Nombre) {
  return std::string(KINETRA_FIXTURES) + "/mecanismo/" + Nombre;
}

// Pixels of the client part of the back buffer that differ from the background.
int PixelesDibujados(const TPizarra& P) {
  const QImage& I = P.MapaBits();
  const QColor Fondo = ColorQt(P.GetFondo());
  int n = 0;
  for (int y = 0; y < std::min(P.height(), I.height()); ++y)
    for (int x = 0; x < std::min(P.width(), I.width()); ++x)
      if (I.pixelColor(x, y) != Fondo) ++n;
  return n;
}

}  // namespace

TEST(PizarraRedimensionada, TheOpenMechanismIsDrawnAgainAfterEveryResize) {
  TProgramaPrueba P;
  P.V->resize(900, 700);
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  P.V->AbrirMecanismo(Fixture("cuatro_barras_diada.Mec"));
  ASSERT_GT(PixelesDibujados(*P.V->Pizarra), 0);

  // The window made larger and smaller, as a window manager or the user does.
  for (const QSize Tamano : {QSize(1100, 820), QSize(800, 600)}) {
    P.V->resize(Tamano);
    QApplication::processEvents();
    EXPECT_GT(PixelesDibujados(*P.V->Pizarra), 0) << Tamano.width() << " x " << Tamano.height();
  }
  // The board alone, as when a panel beside it appears.
  P.V->Pizarra->resize(P.V->Pizarra->width() - 40, P.V->Pizarra->height() - 30);
  EXPECT_GT(PixelesDibujados(*P.V->Pizarra), 0);
}

TEST(PizarraRedimensionada, WithoutAMechanismAResizeLeavesTheBoardEmpty) {
  TProgramaPrueba P;
  P.V->CerrarMecanismo();
  P.V->resize(900, 700);
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  P.V->resize(1000, 760);
  QApplication::processEvents();
  EXPECT_EQ(PixelesDibujados(*P.V->Pizarra), 0);
}
