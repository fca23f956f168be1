// The alignment tables are computed only when a curve changes: after every
// step of a scripted session the window's state equals that of a full
// recomputation.
#include <QTest>

#include "PanelErrorCurvasPrueba.h"
#include "UnPinturaComparacion.h"

namespace {

// A snapshot of every result the comparison keeps, plus the label text. The defaulted == compares
// all the fields.
struct TFoto {
  std::vector<std::vector<Real>> Matrices;
  std::vector<int> Mejor;
  TParVertices MejorTurning;
  std::vector<Real> Error, Rotacion;
  std::vector<std::vector<Real>> Vectores;
  QString Etiqueta;
  bool operator==(const TFoto&) const = default;
};

// Reads all the comparison matrices; the best shift, error and rotation of each view; the X and Y
// vectors of each vertex view; the best turning pair; and the label.
TFoto Foto(const TPanelErrorCurvas& P) {
  const TGestorGlobal& g = GestorGlobal();
  TFoto f;
  for (int m = 0; m < NumeroMatricesComparacion; ++m) f.Matrices.push_back(g.GetMatriz(m));
  for (int v = 0; v < NumeroVistasComparacion; ++v) {
    f.Mejor.push_back(g.GetMejor(v));
    f.Error.push_back(g.GetError(v));
    f.Rotacion.push_back(g.GetRotacion(v));
  }
  for (int v = 0; v < NumeroVistasVertices; ++v) {
    f.Vectores.push_back(g.GetVectorX(v));
    f.Vectores.push_back(g.GetVectorY(v));
  }
  f.MejorTurning = g.GetMejorTurning();
  f.Etiqueta = P.StaticTextErrorInstantaneo->text();
  return f;
}

class CacheErrores : public PanelErrorCurvasPrueba {
protected:
  // The state the window left, then the Part's full recomputation over it.
  void Comprobar(const char* Paso) {
    // The cached state is taken first. Then the vectors are sized, the tables and current errors
    // are computed in that order, and the label is redrawn, so the second snapshot is a full
    // recomputation over the same inputs.
    const TFoto cache = Foto(P());
    GestorGlobal().DimensionarVectores();
    GestorGlobal().CalcularTablasErrores();
    GestorGlobal().CalcularErroresActuales();
    P().MostrarErrorActual();
    const TFoto completa = Foto(P());
    EXPECT_TRUE(cache == completa) << Paso;
    // A failed == prints no values, so the label and errors are compared again separately to show
    // what differs.
    EXPECT_EQ(cache.Etiqueta, completa.Etiqueta) << Paso;
    EXPECT_EQ(cache.Error, completa.Error) << Paso;
  }
  // The picture pixel of a world point.
  QPoint Pixel(TVector W) {
    // ActualizarVista runs before the transform is read, so the pixel matches the current view and
    // size. The point is rounded to the nearest pixel.
    P().ActualizarVista();
    const TVector p = P().Vista.TransformacionVista.Transformar(W);
    return QPoint(static_cast<int>(std::lround(static_cast<double>(p.X))),
                  static_cast<int>(std::lround(static_cast<double>(p.Y))));
  }
};

TEST_F(CacheErrores, EveryStepOfASessionLeavesTheStateOfAFullRecomputation) {
  // The window is shown at a fixed size and exposed, so the mouse events reach PaintBox32 and the
  // view transform has a real size.
  P().resize(1200, 800);
  P().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P()));
  const std::string pentagono = carpeta.Ruta("pentagono.txt");
  EscribirBytes(pentagono, "0 0\r\n4 0\r\n5 3\r\n2 5\r\n-1 3\r\n");
  const std::string cuadrado = carpeta.Ruta("cuadrado.txt");
  EscribirBytes(cuadrado, "0 0\r\n3 0\r\n3 3\r\n0 3\r\n");

  for (int a = 0; a < 2; ++a) {
    dialogos.Responder(TTipoDialogo::tdAbrir, a == 0 ? pentagono : cuadrado);
    P().BotonAbrirFicheroCurva[a]->click();
    // The click after each load closes the curve; the assert confirms it.
    P().CheckBoxCerrada[a]->click();
    ASSERT_TRUE(GestorCurvas().GetCurva(a).Cerrada);
  }
  Comprobar("load and close");

  P().SeleccionarVista(3);
  // Drag slot B from its centroid by 40 pixels right and 20 up.
  const QPoint c = Pixel(GestorCurvas().GetCurvaTransformada(1).Centroide);
  QTest::mousePress(P().PaintBox32, Qt::LeftButton, {}, c);
  QTest::mouseMove(P().PaintBox32, c + QPoint(40, -20));
  QTest::mouseRelease(P().PaintBox32, Qt::LeftButton, {}, c + QPoint(40, -20));
  // The press on B's centroid grabbed slot 1, and the move shifted its origin.
  EXPECT_EQ(P().Raton.SlotArrastrado(), 1);
  EXPECT_NE(GestorCurvas().GetOrigen(1).X, 0);
  Comprobar("drag");

  P().EditAngulo[0]->setText("33");
  Comprobar("angle edit");

  P().SeleccionarVista(4);
  // A double click on row 2, column 3 of the turning table sets the start vertex of both slots to
  // 2.
  P().TablaErroresDobleClick(2, 3);
  EXPECT_EQ(GestorGlobal().GetVerticeInicio(0), 2);
  EXPECT_EQ(GestorGlobal().GetVerticeInicio(1), 2);
  Comprobar("double click");

  P().VerticeEditado(1, 2, 1, "3.5");
  EXPECT_EQ(GestorCurvas().GetCurva(1).X[1], 3.5);
  Comprobar("vertex edit");

  // The second click on A's box opens the curve again, so the cache must follow a change of the
  // closed flag.
  P().CheckBoxCerrada[0]->click();
  EXPECT_FALSE(GestorCurvas().GetCurva(0).Cerrada);
  Comprobar("closed flag");

  P().SeleccionarVista(0);
  P().EditCadenaEscala[1]->setText("2*2");
  Comprobar("scale expression");
}

}  // namespace
