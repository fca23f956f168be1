// The splitter's handle, grabbed offscreen: a flat bar with six grip dots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "UnSplitter.h"

namespace {

// A splitter of two panes sized so that its handle is Largo pixels long,
// and the picture of that handle.
QImage ImagenManija(Qt::Orientation Orientacion, int Largo, QSize* Tamano) {
  TSplitter S(Orientacion);
  S.addWidget(new QWidget);
  S.addWidget(new QWidget);
  S.setContentsMargins(0, 0, 0, 0);
  S.resize(Orientacion == Qt::Horizontal ? QSize(100, Largo) : QSize(Largo, 100));
  S.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&S));
  QSplitterHandle* M = S.handle(1);
  EXPECT_NE(dynamic_cast<TManijaSplitter*>(M), nullptr);
  // A handle thinner than 5 pixels is widened by margins for grabbing and
  // shows its contents only: that is the bar.
  const QRect Barra = M->contentsRect();
  *Tamano = Barra.size();
  return M->grab().toImage().copy(Barra);
}

}  // namespace

// Side by side panes give a vertical bar 3 wide; 200 high, its centre is
// y = 100 and the dots start two steps (6 pixels) before it: 94, 97, ... 109,
// at x = 3 div 2 = 1. Panes one above the other give the same row along x.
TEST(Splitter, SixGripDotsAlongTheBar) {
  for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    QSize tamano;
    const QImage I = ImagenManija(o, 200, &tamano);
    const bool vertical = o == Qt::Horizontal;
    EXPECT_EQ(tamano, vertical ? QSize(3, 200) : QSize(200, 3));
    ASSERT_EQ(I.size(), tamano);
    const QPalette P = QWidget().palette();
    // As 8-bit RGB, the precision of the picture.
    const QRgb barra = P.color(QPalette::Window).rgb(), sombra = P.color(QPalette::Dark).rgb(),
               luz = P.color(QPalette::Light).rgb();
    ASSERT_NE(barra, sombra);
    ASSERT_NE(barra, luz);
    ASSERT_NE(sombra, luz);
    // Pixel at a distance a along the bar and b across it.
    const auto pixel = [&](int a, int b) {
      return vertical ? I.pixel(b, a) : I.pixel(a, b);
    };
    for (int a : {94, 97, 100, 103, 106, 109}) {
      EXPECT_EQ(pixel(a, 1), sombra) << a;
      EXPECT_EQ(pixel(a + 1, 1), luz) << a;
      EXPECT_EQ(pixel(a, 2), luz) << a;
      EXPECT_EQ(pixel(a + 1, 2), luz) << a;
      EXPECT_EQ(pixel(a + 2, 1), barra) << a;  // between two dots
      EXPECT_EQ(pixel(a, 0), barra) << a;      // beside the row
    }
    for (int a : {0, 50, 93, 112, 150, 199})
      for (int b = 0; b < 3; ++b) EXPECT_EQ(pixel(a, b), barra) << a << " " << b;
  }
}

// The handle is a QSplitter handle in all but its picture: dragging it moves
// the boundary between the panes.
TEST(Splitter, DraggingTheHandleMovesTheBoundary) {
  TSplitter S(Qt::Horizontal);
  auto* Izquierda = new QWidget;
  S.addWidget(Izquierda);
  S.addWidget(new QWidget);
  S.resize(203, 100);
  S.setSizes({100, 100});
  S.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&S));
  ASSERT_EQ(Izquierda->width(), 100);
  QSplitterHandle* M = S.handle(1);
  const QPoint Centro = M->rect().center();
  QTest::mousePress(M, Qt::LeftButton, {}, Centro);
  QMouseEvent Mover(QEvent::MouseMove, QPointF(Centro + QPoint(30, 0)),
                    QPointF(M->mapToGlobal(Centro + QPoint(30, 0))), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(M, &Mover);
  QTest::mouseRelease(M, Qt::LeftButton, {}, Centro + QPoint(30, 0));
  // QSplitter takes the press offset inside the widened handle, its margin
  // included: the boundary may land one pixel short of the pointer.
  EXPECT_NEAR(Izquierda->width(), 130, 1);
  EXPECT_EQ(S.sizes()[0] + S.sizes()[1], 200);
}
