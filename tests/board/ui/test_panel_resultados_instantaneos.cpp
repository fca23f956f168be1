// The instantaneous results window offscreen over the four-bar: the columns
// its chooser leaves, what the grid and the names column show, the number of
// decimals, blocked rows, the caption and the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "../MundoCapas.h"
#include "UnPaletaColores.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnTLienzoQt.h"

namespace {

// Degrees to radians: Rad(370) is 370·π/180, about 6.458, which is one full turn plus 10°.
Real Rad(Real Grados) { return Grados * Pi / 180; }

// Builds the four-bar with the panel's model attached as the results observer, then shows the
// panel and waits for it to appear, so each test starts with filled grids.
struct TVentana {
  TMundoCapas W;
  TPanelResultadosInstantaneos P;

  TVentana() {
    // The model is attached before CuatroBarras, so it is in place while the mechanism is built.
    W.Observador.ResultadosInstantaneos = &P.Modelo();
    W.CuatroBarras();
    // The crank is set to 370° at position 0. The links page reads this back as 10.00 °, so the
    // shown angle is taken modulo a full turn.
    W.F.Manivela->SetAngulo(0, Rad(370));
    P.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&P));
  }
  // P is declared after W and so is destroyed first. Clearing the pointer here, before either
  // member goes, leaves W with no pointer into a panel that no longer exists.
  ~TVentana() { W.Observador.ResultadosInstantaneos = nullptr; }

  // The row of an entity on a page.
  static int Fila(const QTableView* Nombres, const TEntidad* E) {
    // Each row of the names column carries its entity pointer in Qt::UserRole as a quintptr, and
    // the row is matched on that. It returns -1 when no row holds the entity, which the callers'
    // ASSERT_GE turns into a failure.
    const QAbstractItemModel* M = Nombres->model();
    for (int r = 0; r < M->rowCount(); ++r)
      if (M->index(r, 0).data(Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(E))
        return r;
    return -1;
  }
  // Returns the display text of a cell. An index outside the model gives an empty QString, the
  // same as a blank cell.
  static QString Celda(const QTableView* T, int Fila, int Columna) {
    return T->model()->index(Fila, Columna).data().toString();
  }
};

}  // namespace

TEST(PanelResultadosInstantaneos, PagesGridsAndNames) {
  TVentana V;
  TPanelResultadosInstantaneos& P = V.P;
  EXPECT_EQ(P.windowTitle(), QString("Resultados Instantaneos"));
  ASSERT_EQ(P.Paginas->count(), 2);
  EXPECT_EQ(P.Paginas->tabText(0), QString("Puntos"));
  EXPECT_EQ(P.Paginas->tabText(1), QString("Eslabones"));
  // Both grids start with every column of the chooser shown; the chooser test subtracts from these
  // counts.
  EXPECT_EQ(P.ArbolResultadosPuntos->model()->columnCount(), 36);
  EXPECT_EQ(P.ArbolResultadosEslabones->model()->columnCount(), 21);
  // Besides its caption, each results column carries an integer in Qt::UserRole.
  EXPECT_EQ(P.ArbolResultadosEslabones->model()->headerData(6, Qt::Horizontal, Qt::UserRole).toInt(),
            771);
  EXPECT_EQ(P.ArbolResultadosPuntos->model()->headerData(4, Qt::Horizontal).toString(),
            QString("Velocidad\nMódulo [u/s]"));
  EXPECT_EQ(P.ArbolNombresEslabones->model()->headerData(0, Qt::Horizontal).toString(),
            QString("Eslabón"));
  EXPECT_EQ(P.ArbolResultadosPuntos->horizontalHeader()->sectionSize(0), 92);
  // The grids take no focus and allow no selection, so they act only as displays.
  EXPECT_EQ(P.ArbolResultadosPuntos->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(P.ArbolResultadosPuntos->selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_EQ(P.SpinEditNDecimales->minimum(), 0);
  EXPECT_EQ(P.SpinEditNDecimales->maximum(), 10);
  EXPECT_EQ(P.SpinEditNDecimales->value(), 2);

  // The row found in the names column is used as the row index in the results grid too, so the two
  // grids stay aligned row for row.
  const int f = TVentana::Fila(P.ArbolNombresEslabones, V.W.F.Manivela);
  ASSERT_GE(f, 0);
  EXPECT_EQ(TVentana::Celda(P.ArbolNombresEslabones, f, 0),
            QString::fromStdString(V.W.F.Manivela->GetNombreCompleto()));
  EXPECT_TRUE(P.ArbolNombresEslabones->model()->index(f, 0).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(TVentana::Celda(P.ArbolResultadosEslabones, f, 0), QString("10.00 °"));
  // Only the right-alignment bit is tested, because the role may also carry vertical flags.
  EXPECT_EQ(P.ArbolResultadosEslabones->model()->index(f, 0).data(Qt::TextAlignmentRole).toInt() &
                Qt::AlignRight,
            Qt::AlignRight);

  // Decimals from the spin edit and from the program.
  P.SpinEditNDecimales->setValue(0);
  // Lowering the spin edit to 0 changes both ObtenerDecimales and the grid: the crank reads "10
  // °", with no decimal point.
  EXPECT_EQ(P.ObtenerDecimales(), 0);
  EXPECT_EQ(TVentana::Celda(P.ArbolResultadosEslabones, f, 0), QString("10 °"));
  // Setting the count from the program moves the spin edit as well, and the cell turns to "10.0000
  // °".
  P.EstablecerDecimales(4);
  EXPECT_EQ(P.SpinEditNDecimales->value(), 4);
  EXPECT_EQ(TVentana::Celda(P.ArbolResultadosEslabones, f, 0), QString("10.0000 °"));

  // A position the entities do not hold shows nothing.
  P.MostrarPosicion(3);
  // The position is kept even though no entity has data for it; only the cells go blank.
  EXPECT_EQ(P.Modelo().Posicion, 3);
  EXPECT_EQ(TVentana::Celda(P.ArbolResultadosEslabones, f, 0), QString());
  // Back to position 0 so that the captures below show numbers.
  P.MostrarPosicion(0);

  const QImage Imagen = P.grab().toImage();
  EXPECT_FALSE(Imagen.isNull());
  // The captures are saved for viewing only; the result of each save is not checked.
  Imagen.save(QString(KINETRA_IMAGENES) + "/resultados_instantaneos.png");
  P.Paginas->setCurrentIndex(pagEslabones);
  // Scrolled to the far right so that the second capture shows the last link columns.
  P.ArbolResultadosEslabones->horizontalScrollBar()->setValue(
      P.ArbolResultadosEslabones->horizontalScrollBar()->maximum());
  P.grab().toImage().save(QString(KINETRA_IMAGENES) + "/resultados_instantaneos_eslabones.png");
}

TEST(PanelResultadosInstantaneos, ChooserHidesAndRestoresColumns) {
  TVentana V;
  TPanelResultadosInstantaneos& P = V.P;
  // ItemVariable finds a chooser check item by page, category and, optionally, variable and
  // component; here it is the X component of point variable 1.
  QTreeWidgetItem* X = P.ItemVariable(pagPuntos, catCinematica, 1, compX);
  QTreeWidgetItem* Dinamica = P.ItemVariable(pagPuntos, catDinamica);
  ASSERT_TRUE(X && Dinamica);
  EXPECT_EQ(X->text(0), QString("X"));
  EXPECT_EQ(Dinamica->text(0), QString("Dinámica"));
  EXPECT_EQ(P.ItemVariable(pagEslabones, catCinematica, 0)->childCount(), 0);  // a scalar
  X->setCheckState(0, Qt::Unchecked);
  Dinamica->setCheckState(0, Qt::Unchecked);
  // Worked count: 36 columns, minus 1 for X, minus 12 for the dynamics category, leaves 23.
  EXPECT_EQ(P.ArbolResultadosPuntos->model()->columnCount(), 23);
  // The children keep their own states.
  EXPECT_EQ(P.ItemVariable(pagPuntos, catDinamica, 0)->checkState(0), Qt::Checked);
  Dinamica->setCheckState(0, Qt::Checked);
  // 36 − 1: only X stays hidden. The links page was not touched at any point.
  EXPECT_EQ(P.ArbolResultadosPuntos->model()->columnCount(), 35);
  EXPECT_EQ(P.ArbolResultadosEslabones->model()->columnCount(), 21);
}

TEST(PanelResultadosInstantaneos, BlockedRowsInTheBrokenColour) {
  TVentana V;
  TPanelResultadosInstantaneos& P = V.P;
  // The preference is set through the shared Preferencias() object, so the panel reads colour 5 as
  // the broken colour.
  Preferencias().SetColorRoto(5);
  V.W.F.B->SetBloqueada(0, true);
  // Repainted after blocking B at position 0, so the rows take the blocked state into account.
  P.MostrarPosicion(0);
  const int f = TVentana::Fila(P.ArbolNombresPuntos, V.W.F.B);
  ASSERT_GE(f, 0);
  const QColor Roto = ColorQt(ObtenerColor(5));
  EXPECT_EQ(P.ArbolNombresPuntos->model()->index(f, 0).data(Qt::ForegroundRole).value<QColor>(), Roto);
  // Every column of the blocked row is blank and drawn in the broken colour, in the results grid
  // as in the names column.
  for (int c = 0; c < P.ArbolResultadosPuntos->model()->columnCount(); ++c) {
    EXPECT_EQ(TVentana::Celda(P.ArbolResultadosPuntos, f, c), QString()) << c;
    EXPECT_EQ(P.ArbolResultadosPuntos->model()->index(f, c).data(Qt::ForegroundRole).value<QColor>(),
              Roto);
  }
  const int a = TVentana::Fila(P.ArbolNombresPuntos, V.W.F.A);
  // An unblocked row sets no foreground at all, which leaves the default colour.
  EXPECT_FALSE(P.ArbolResultadosPuntos->model()->index(a, 0).data(Qt::ForegroundRole).isValid());
}

TEST(PanelResultadosInstantaneos, RowsFollowTheTreeAndTheCaptionTheFrame) {
  TVentana V;
  TPanelResultadosInstantaneos& P = V.P;
  EXPECT_EQ(P.ArbolNombresPuntos->model()->rowCount(), 4);
  // Removing O4's node from the container drops its row from the names model and the results model
  // together, going from 4 rows to 3.
  V.W.M->Contenedor.EliminarNodo(V.W.F.O4->GetNodo());
  EXPECT_EQ(P.ArbolNombresPuntos->model()->rowCount(), 3);
  EXPECT_EQ(P.ArbolResultadosPuntos->model()->rowCount(), 3);

  TMovimientoRelativo& M = MovimientoRelativo();
  // With M still in its default state, the caption ends in "Absolutos" and the points page is
  // visible.
  P.ActualizarTitulo(M);
  EXPECT_EQ(P.windowTitle(), QString("Resultados Instantaneos Absolutos"));
  EXPECT_TRUE(P.Paginas->isTabVisible(pagPuntos));
  // MovimientoRelativo() returns a shared object by reference, so these changes are seen by any
  // later caller.
  M.Modo = movimientoEslabon;
  M.Activo = true;
  M.EslabonReferencia = V.W.F.Acoplador;
  M.ActualizarOrigenes();
  // Relative to a link, the caption appends the reference text and the points page is hidden.
  P.ActualizarTitulo(M);
  EXPECT_EQ(P.windowTitle().toStdString(),
            "Resultados Instantaneos Relativos" + M.ObtenerTextoReferencia());
  EXPECT_FALSE(P.Paginas->isTabVisible(pagPuntos));
  // Relative to a point, the points page comes back.
  M.Modo = movimientoPunto;
  M.PuntoReferencia = V.W.F.A;
  P.ActualizarTitulo(M);
  EXPECT_TRUE(P.Paginas->isTabVisible(pagPuntos));
}

TEST(PanelResultadosInstantaneos, CloseBoxRunsTheHookAndTheWindowStays) {
  TVentana V;
  int Llamadas = 0;
  V.P.AlCerrar = [&] {
    ++Llamadas;
    V.P.hide();  // what the program's visibility action does
  };
  QCloseEvent Evento;
  // A QCloseEvent starts out accepted. After the panel handles it, it is no longer accepted, so
  // the window is not closed and only the hook hides it.
  QApplication::sendEvent(&V.P, &Evento);
  EXPECT_EQ(Llamadas, 1);
  EXPECT_FALSE(Evento.isAccepted());
  EXPECT_FALSE(V.P.isVisible());
}
