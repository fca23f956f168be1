// The comparison window offscreen: what it shows after creation, the edits
// and their chains, the label, files and exports, and the tables that are
// kept between curve changes.
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <fstream>

#include "PanelErrorCurvasPrueba.h"
#include "UnAuxiliar.h"
#include "UnBarraAngulo.h"
#include "UnDibujoComparacion.h"
#include "UnModelosErrorCurvas.h"
#include "UnPathsKinetra.h"
#include "UnPinturaComparacion.h"

namespace {

// Adds nothing to PanelErrorCurvasPrueba and only gives these tests their suite name, so P(), the
// two managers, the dialog double `dialogos`, the message double and the temporary folder
// `carpeta` all come from that fixture.
class PanelErrorCurvas : public PanelErrorCurvasPrueba {};

// Reads the DisplayRole text of cell (F, C) as a std::string, so the tests compare values as the
// table formats them, for example "3.33" rather than 10/3.
std::string Celda(const TModeloTablaComparacion& M, int F, int C) {
  return M.data(M.index(F, C), Qt::DisplayRole).toString().toStdString();
}

TEST_F(PanelErrorCurvas, CreatedHiddenWithTheDefaultTrianglesAtScale20) {
  EXPECT_FALSE(P().isVisible());
  EXPECT_EQ(P().windowTitle(), QString("Comparación de Curvas"));
  EXPECT_FALSE(P().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // GetVista returns the index of the selected tab, so 0 is the first of the five tabs listed
  // below, "Absoluto".
  EXPECT_EQ(P().GetVista(), 0);
  for (int a = 0; a < 2; ++a) {
    EXPECT_EQ(GestorCurvas().GetEscala(a), 20) << a;
    EXPECT_EQ(GestorCurvas().GetExpresionEscala(a), "20.0") << a;
    // One scale has two edits: EditEscala shows the value as "20", and EditCadenaEscala shows the
    // expression text "20.0" that GetExpresionEscala also returns.
    EXPECT_EQ(P().EditEscala[a]->text(), QString("20")) << a;
    EXPECT_EQ(P().EditCadenaEscala[a]->text(), QString("20.0")) << a;
    const TCurva2D& t = GestorCurvas().GetCurvaTransformada(a);
    // ASSERT rather than EXPECT, so the X and Y comparisons below never run on a curve of another
    // size.
    ASSERT_EQ(t.NumeroPuntos, 3);
    // (0, 0), (10, 0), (0, 10) scaled by 20 about the origin.
    EXPECT_EQ(t.X, (std::vector<double>{0, 200, 0})) << a;
    EXPECT_EQ(t.Y, (std::vector<double>{0, 0, 200})) << a;
    EXPECT_FALSE(P().CheckBoxCerrada[a]->isChecked());
  }
  // Every layer of the window's own is off, the managers' four are on.
  for (int t = 0; t < 14; ++t) {
    // Of the 14 boxes, t <= 1 || t >= 12 expects boxes 0, 1, 12 and 13 checked and boxes 2 to 11
    // unchecked.
    const bool esperado = t <= 1 || t >= 12;
    EXPECT_EQ(P().CheckBoxCapa[static_cast<std::size_t>(t)]->isChecked(), esperado) << t;
  }
  const QStringList vistas = {"Absoluto", "Rel. Centroide", "Rel. Rotación Local",
                              "Rel. Rotación Óptima", "Turning"};
  // The count is asserted first, so the tabText loop never asks for a tab that does not exist.
  ASSERT_EQ(P().TabControlSolapasVisualizacion->count(), 5);
  for (int v = 0; v < 5; ++v)
    EXPECT_EQ(P().TabControlSolapasVisualizacion->tabText(v), vistas[v]);
  // Each name is looked up with findChild by objectName, so renaming a widget's objectName fails
  // this loop, and the streamed name shows which widget is missing.
  for (const char* n : {"BotonAbrirFicheroCurvaA", "EditAnguloB", "ProgressBarAnguloA",
                        "EditOrigenAX", "EditOrigenBY", "EditEscalaA", "EditCadenaEscalaB",
                        "StaticTextParametroBaseA", "VirtualStringTreeCurvaB",
                        "VirtualStringTreeCurvaTransformadaA", "CheckBoxCerradaB",
                        "VirtualStringTreeErrores", "VirtualStringTreeTablaErroresIndice",
                        "CheckBoxTipoRepresentacionDatos", "StaticTextErrorInstantaneo",
                        "BotonExportarTablaErrores", "BotonExportarTablaErrorIndices",
                        "PaintBox32", "CheckBoxCurvaH", "SpeedButtonExportarCurvaB"})
    EXPECT_NE(P().findChild<QWidget*>(n), nullptr) << n;
  // 177 pixels is the width that the angle bar test divides by: X * 360 / 177 maps pixel 177 to
  // 360 degrees.
  EXPECT_EQ(P().ProgressBarAngulo[0]->width(), 177);
  EXPECT_EQ(P().CheckBoxTipoRepresentacionDatos->text(), QString("Curva ( ) / Función (X)"));
}

TEST_F(PanelErrorCurvas, VertexTablesShowTheCentroidRowAndEveryVertex) {
  const TModeloVertices& m = *P().ModeloCurva(0);
  const TModeloVertices& t = *P().ModeloCurvaTransformada(1);
  // Four rows: the centroid row, then the three triangle vertices.
  ASSERT_EQ(m.rowCount(), 4);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("i"));
  EXPECT_EQ(t.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("j"));
  // Row 0: "C" and the centroid (10/3, 10/3) to 2 decimals.
  EXPECT_EQ(Celda(m, 0, 0), "C");
  EXPECT_EQ(Celda(m, 0, 1), "3.33");
  // Vertex rows are labelled from 1, so row 2 is "2" and holds the second vertex, (10, 0). Column
  // 1 is X, which is 10 here and 10 * 20 = 200 in slot B's transformed table.
  EXPECT_EQ(Celda(m, 2, 0), "2");
  EXPECT_EQ(Celda(m, 2, 1), "10");
  EXPECT_EQ(Celda(t, 2, 1), "200");
  // In a vertex row only the index cell is bold; the value cells use the plain font.
  EXPECT_TRUE(m.data(m.index(1, 0), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(m.data(m.index(1, 1), Qt::FontRole).value<QFont>().bold());
  // One radio per vertex row of the transformed table, vertex 1 checked.
  EXPECT_EQ(t.data(t.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(t.data(t.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // The centroid row has no check state in the transformed table, and the untransformed table has
  // no check state in any row: an invalid QVariant, not Unchecked.
  EXPECT_FALSE(t.data(t.index(0, 0), Qt::CheckStateRole).isValid());
  EXPECT_FALSE(m.data(m.index(1, 0), Qt::CheckStateRole).isValid());
  // Only vertex value cells accept edits; the centroid row cannot be edited, and the index column
  // cannot even be selected.
  EXPECT_TRUE(m.flags(m.index(1, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m.flags(m.index(1, 0)) & Qt::ItemIsSelectable);
}

TEST_F(PanelErrorCurvas, ScaleExpressionsAndAngleTexts) {
  // The expression edit, 20 before each case; the scale of slot A after it.
  const struct {
    const char* Texto;
    Real Escala;
  } expresiones[] = {
      {"2*3", 6},
      {"2*", 1.0},  // does not compile: 1.0, applied
      {"-2", 20},   // not positive: unchanged
      {"", 20},     // counts as "0.0": unchanged
      {"(1+3)/2", 2},
  };
  // Each case starts from "20", so a refused text shows up as a scale of 20 rather than whatever
  // the previous case left.
  for (const auto& c : expresiones) {
    P().EditCadenaEscala[0]->setText("20");
    ASSERT_EQ(GestorCurvas().GetEscala(0), 20);
    P().EditCadenaEscala[0]->setText(c.Texto);
    EXPECT_EQ(GestorCurvas().GetEscala(0), c.Escala) << c.Texto;
    // The stored expression is the typed text even when it failed to compile ("2*") or was refused
    // ("-2"). Only the empty case is expected as "0.0".
    EXPECT_EQ(GestorCurvas().GetExpresionEscala(0), std::string(*c.Texto ? c.Texto : "0.0"));
    // The value edit follows through its own chain.
    EXPECT_EQ(P().EditEscala[0]->text().toStdString(), RealATexto(3, c.Escala)) << c.Texto;
  }

  P().EditAngulo[1]->setText("30");
  EXPECT_EQ(GestorGlobal().GetAngulo(1), 30);
  EXPECT_EQ(P().ProgressBarAngulo[1]->value(), 30);
  // An empty angle edit sets the angle to 0; it does not count as refused.
  P().EditAngulo[1]->setText("");
  EXPECT_EQ(GestorGlobal().GetAngulo(1), 0);
  // 12.5 is set first, so the refused "abc" can be seen leaving 12.5 in place. PermitirMensajes
  // comes before the bad text, and the test then expects exactly one message: an error that quotes
  // the text.
  P().EditAngulo[1]->setText("12.5");
  Mensajes().PermitirMensajes();
  P().EditAngulo[1]->setText("abc");
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Tipo, TTipoMensaje::tmError);
  EXPECT_NE(Mensajes().Recibidos()[0].Texto.find("abc"), std::string::npos);
  EXPECT_EQ(GestorGlobal().GetAngulo(1), 12.5);
}

// The angle, origin and scale edits read each text by the property editor's
// rule: a number it refuses is reported and changes nothing (an empty edit
// still counts as 0); its largest number is taken.
TEST_F(PanelErrorCurvas, NumberEditsTakeWhatThePropertyEditorTakes) {
  // Takes a snapshot of the eight values the edits below can touch: for each slot, the angle,
  // origin X, origin Y and scale, in that order.
  const auto Valores = [] {
    std::vector<Real> v;
    for (int a = 0; a < 2; ++a) {
      const TVector o = GestorCurvas().GetOrigen(a);
      v.insert(v.end(), {GestorGlobal().GetAngulo(a), o.X, o.Y, GestorCurvas().GetEscala(a)});
    }
    return v;
  };
  // Covers all eight edits. Each is first set to "3", so a valid value is in place before the
  // refused texts are tried.
  for (int a = 0; a < 2; ++a)
    for (QLineEdit* e : {P().EditAngulo[a], P().EditOrigenX[a], P().EditOrigenY[a], P().EditEscala[a]}) {
      e->setText("3");
      // Overflow in both signs, an exponent with no digits, a doubled sign and two commas must
      // each raise exactly one new error and leave all eight values equal to the snapshot.
      for (const char* t : {"1e400", "-1e400", "1e", "--1", "1,5,5"}) {
        SCOPED_TRACE(e->objectName().toStdString() + " \"" + t + "\"");
        const std::vector<Real> antes = Valores();
        Mensajes().PermitirMensajes();
        // The message count is taken for each text, so the +1 check counts only the message that
        // this text caused.
        const std::size_t recibidos = Mensajes().Recibidos().size();
        e->setText(t);
        ASSERT_EQ(Mensajes().Recibidos().size(), recibidos + 1);
        EXPECT_EQ(Mensajes().Recibidos().back().Tipo, TTipoMensaje::tmError);
        EXPECT_EQ(Valores(), antes);
      }
    }
  // The largest finite double, written as a long double literal, so that the expected value
  // compares exactly.
  const Real Mayor = 1.7976931348623157e308L;
  // A leading space here and a trailing space on the next line are accepted, and the extreme value
  // is stored exactly in both signs.
  P().EditOrigenX[0]->setText(" 1.7976931348623157e308");
  P().EditOrigenY[1]->setText("-1.7976931348623157e308 ");
  EXPECT_EQ(GestorCurvas().GetOrigen(0).X, Mayor);
  EXPECT_EQ(GestorCurvas().GetOrigen(1).Y, -Mayor);

  // A vertex typed in its table: an empty text is refused too.
  for (const char* t : {"1e400", "-1e400", "1e", "--1", "1,5,5", ""})
    for (const int Columna : {1, 2}) {
      SCOPED_TRACE(std::string("vertex \"") + t + "\" " + std::to_string(Columna));
      const TCurva2D antes = GestorCurvas().GetCurva(1);
      Mensajes().PermitirMensajes();
      const std::size_t recibidos = Mensajes().Recibidos().size();
      // Arguments are slot B, table row 2 and column 1 (X) or 2 (Y), the same columns that Celda
      // reads.
      P().VerticeEditado(1, 2, Columna, t);
      ASSERT_EQ(Mensajes().Recibidos().size(), recibidos + 1);
      EXPECT_EQ(GestorCurvas().GetCurva(1).X, antes.X);
      EXPECT_EQ(GestorCurvas().GetCurva(1).Y, antes.Y);
    }
  // Spaces around the text and an exponent are accepted: -1.5e1 is -15. Row 2 lands in point index
  // 1, as GetPunto(1) shows.
  P().VerticeEditado(1, 2, 2, " -1.5e1 ");
  EXPECT_EQ(GestorCurvas().GetCurva(1).GetPunto(1).Y, -15);
}

TEST_F(PanelErrorCurvas, TheAngleBarSetsTheAngleThroughItsEdit) {
  struct TCaso {
    int X;
    Real Grados;
  };
  // X * 360 / 177, X clamped to 0..177.
  for (const TCaso& c : {TCaso{0, 0}, TCaso{59, 120}, TCaso{177, 360}, TCaso{400, 360},
                         TCaso{-5, 0}}) {
    // A left press at (X, 5) inside the bar. For example, 59 * 360 / 177 = 120, 400 is clamped to
    // 177 and gives 360, and -5 is clamped to 0.
    QTest::mousePress(P().ProgressBarAngulo[0], Qt::LeftButton, {}, QPoint(c.X, 5));
    EXPECT_NEAR(static_cast<double>(GestorGlobal().GetAngulo(0)), static_cast<double>(c.Grados),
                1e-12)
        << c.X;
    // The edit shows the angle as RealATexto(2, degrees), which shows that the press went through
    // the edit.
    EXPECT_EQ(P().EditAngulo[0]->text().toStdString(), RealATexto(2, c.Grados)) << c.X;
  }
}

TEST_F(PanelErrorCurvas, TheTurningLabelOfTwoIdenticalSquaresIsZero) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // View 4 is the "Turning" tab. RecalcularErrores is called after each view change and before the
  // label is read.
  P().SeleccionarVista(4);
  P().RecalcularErrores();
  // The label has the view name, the error and, for views that rotate, the rotation in degrees,
  // each with 15 decimals.
  EXPECT_EQ(P().StaticTextErrorInstantaneo->text(),
            QString("Turning: 0.000000000000000 0.000000000000000°"));
  // View 0 prints no rotation; the sum of four zero vectors.
  P().SeleccionarVista(0);
  P().RecalcularErrores();
  EXPECT_EQ(P().StaticTextErrorInstantaneo->text(), QString("Absoluto: 0.000000000000000"));
}

TEST_F(PanelErrorCurvas, LabelShowsTheOptimalRotationInDegrees) {
  // B is A turned by 90 degrees about its centroid (0.5, 0.5), vertex for
  // vertex: the optimal measure turns B back by -90 degrees.
  Comparar(CuadradoUnidad(), CurvaPrueba({1, 1, 0, 0}, {0, 1, 1, 0}, true));
  P().SeleccionarVista(3);
  P().RecalcularErrores();
  const std::string t = P().StaticTextErrorInstantaneo->text().toStdString();
  // The expected text is built from the manager's own error and rotation, turned from radians to
  // degrees with Pi, so this line checks the formatting while the EXPECT_NEAR below checks the
  // value.
  const std::string esperado =
      "Rel. Rotación Óptima: " + RealATexto(-15, GestorGlobal().GetError(3)) + " " +
      RealATexto(-15, GestorGlobal().GetRotacion(3) * 180 / Pi) + "°";
  EXPECT_EQ(t, esperado);
  const double grados = static_cast<double>(GestorGlobal().GetRotacion(3)) * 180 / M_PI;
  // std::remainder maps the degrees into -180..180, and fabs accepts either sign, so 90, -90 and
  // 270 all pass.
  EXPECT_NEAR(std::fabs(std::remainder(grados, 360.0)), 90, 1e-9);
}

TEST_F(PanelErrorCurvas, TheAlignmentTableMarksTheBestShiftInEveryRow) {
  // B is A with its vertices rotated by one: B's start 1 matches A's start 0.
  Comparar(CuadradoUnidad(), CurvaPrueba({0, 0, 1, 1}, {1, 0, 0, 1}, true));
  P().SeleccionarVista(0);
  P().RecalcularErrores();
  const TModeloTablaErrores& m = *P().ModeloTablaErrores();
  ASSERT_EQ(m.rowCount(), 4);
  ASSERT_EQ(m.columnCount(), 5);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("i \\ j"));
  EXPECT_EQ(GestorGlobal().GetMejor(0), 1);
  // Only the marked cell has a valid BackgroundRole. In row i that is column c with c - 1 == (1 +
  // i) % 4: row 0 marks column 2 (j = 1), and row 3 marks column 1 (j = 0).
  for (int i = 0; i < 4; ++i)
    for (int c = 1; c <= 4; ++c)
      EXPECT_EQ(m.data(m.index(i, c), Qt::BackgroundRole).isValid(), c - 1 == (1 + i) % 4)
          << i << " " << c;
  // Row 0 at shift 1 matches exactly. Column 4 is shift 3, which pairs opposite corners: 4 * sqrt
  // 2 is about 5.66 at two decimals.
  EXPECT_EQ(Celda(m, 0, 2), "0");
  // Opposite corners: four vectors of length sqrt 2.
  EXPECT_EQ(Celda(m, 0, 4), RealATexto(2, 4 * std::sqrt(2.0L)));
}

TEST_F(PanelErrorCurvas, TwoOpenCurvesHaveOneAlignmentAndNoTurning) {
  P().SeleccionarVista(4);
  P().RecalcularErrores();
  const TModeloTablaErrores& m = *P().ModeloTablaErrores();
  // View 4 keeps lenA x lenB cells, all "0".
  ASSERT_EQ(m.rowCount(), 3);
  ASSERT_EQ(m.columnCount(), 4);
  for (int i = 0; i < 3; ++i)
    for (int j = 1; j < 4; ++j) EXPECT_EQ(Celda(m, i, j), "0");
  EXPECT_EQ(GestorGlobal().GetError(4), 0);
  P().SeleccionarVista(0);
  P().RecalcularErrores();
  // The same model object m is resized in place: two open curves in view 0 give one row and two
  // columns.
  EXPECT_EQ(m.rowCount(), 1);
  EXPECT_EQ(m.columnCount(), 2);
  EXPECT_FALSE(TDibujoComparacion::HayGraficoTurning());
}

TEST_F(PanelErrorCurvas, ACancelledChooserStillRecomputesTheSlot) {
  // The manager's curve is edited directly, so the test can tell whether the cancelled chooser
  // reset the slot or only recomputed it.
  GestorCurvas().GetCurva(0).X[1] = 5;
  // Answering the open dialog with nullopt stands for the user cancelling it.
  dialogos.Responder(TTipoDialogo::tdAbrir, std::nullopt);
  P().BotonAbrirFicheroCurva[0]->click();
  ASSERT_EQ(dialogos.Recibidos().size(), 1u);
  const TPeticionFichero& p = dialogos.Recibidos()[0].Fichero;
  EXPECT_EQ(p.Titulo, "Selecciones un fichero de Curva");
  EXPECT_EQ(p.CarpetaInicial, CarpetaEscritorio);
  ASSERT_EQ(p.Tipos.size(), 1u);
  EXPECT_EQ(p.Tipos[0].Texto, "Fichero de Curva [*.txt] (*.txt)|*.txt");
  // Not reset: scale 20 maps the edited vertex (5, 0) to (100, 0).
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(0).X[1], 100);
  // The centroid is recomputed from the edited vertices: (0 + 5 + 0) / 3 = 5/3.
  EXPECT_DOUBLE_EQ(static_cast<double>(GestorCurvas().GetCurva(0).Centroide.X), 5.0 / 3);
  EXPECT_EQ(Celda(*P().ModeloCurva(0), 2, 1), "5");
}

TEST_F(PanelErrorCurvas, LoadingAFileResetsTheSlotAndOneOfOnePointIsRefused) {
  const std::string cuadrado = carpeta.Ruta("cuadrado.txt");
  // Lines end in CR LF, and each holds one "x y" pair.
  EscribirBytes(cuadrado, "0 0\r\n2 0\r\n2 2\r\n0 2\r\n");
  const std::string punto = carpeta.Ruta("punto.txt");
  EscribirBytes(punto, "1 2\r\n");
  dialogos.Responder(TTipoDialogo::tdAbrir, cuadrado);
  P().BotonAbrirFicheroCurva[1]->click();
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  ASSERT_EQ(b.NumeroPuntos, 4);
  // The label shows the file name without folder or extension.
  EXPECT_EQ(P().StaticTextNombreCurva[1]->text(), QString("cuadrado"));
  // Reset: scale 1 while the expression keeps its text.
  EXPECT_EQ(GestorCurvas().GetEscala(1), 1);
  EXPECT_EQ(P().EditCadenaEscala[1]->text(), QString("20.0"));
  // At scale 1 the transformed vertex (2, 2) keeps X = 2.
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(1).X[2], 2);

  // The expected message is registered before the one-point file is loaded; after the refusal the
  // slot still holds the square.
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "La curva debe tener entre 2 y 1000 puntos.");
  dialogos.Responder(TTipoDialogo::tdAbrir, punto);
  P().BotonAbrirFicheroCurva[1]->click();
  EXPECT_EQ(GestorCurvas().GetCurva(1).NumeroPuntos, 4);
  EXPECT_EQ(GestorCurvas().GetCurva(1).X[1], 2);
}

TEST_F(PanelErrorCurvas, ExportsGoThroughTheSaveDialogAndAFailureKeepsTheOldFile) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  const std::string f = carpeta.Ruta("tabla.txt");
  dialogos.Responder(TTipoDialogo::tdGuardar, f);
  P().BotonExportarTablaErrorIndices->click();
  const TPeticionFichero& p = dialogos.Recibidos().back().Fichero;
  EXPECT_EQ(p.Titulo, "Guardar Tabla de Errores");
  EXPECT_EQ(p.NombrePropuesto, "Tabla");
  EXPECT_EQ(p.ExtensionDefecto, "txt");
  EXPECT_EQ(p.Tipo, tfTexto);
  // 16 pairings of two 4-vertex squares, CR LF each.
  const std::string t = LeerBytes(f);
  // One CR LF line for each of the 4 x 4 pairs of start vertices i and j.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 16);
  // With i = 0 and j = 2, each vertex pairs with its opposite corner, at distance sqrt 2. Four of
  // these add up to 5.65685424949238.
  EXPECT_NE(t.find("0 2 5.65685424949238\r\n"), std::string::npos);

  struct TCaso {
    QAbstractButton* Boton;
    int Vista;
    const char* Nombre;
    const char* Titulo;
  };
  // Each save dialog is cancelled; only the proposed name and title are checked. The same curve
  // export button proposes "Turning" in view 4 and "Curva" in view 0.
  for (const TCaso& c :
       {TCaso{P().BotonExportarTablaErrores, 0, "Tabla", "Guardar Errores Actuales"},
        TCaso{P().SpeedButtonExportarCurva[1], 0, "Curva", "Guardar Curva Actual"},
        TCaso{P().SpeedButtonExportarCurva[0], 4, "Turning", "Guardar Turning Actual"}}) {
    P().SeleccionarVista(c.Vista);
    dialogos.Responder(TTipoDialogo::tdGuardar, std::nullopt);
    c.Boton->click();
    EXPECT_EQ(dialogos.Recibidos().back().Fichero.NombrePropuesto, c.Nombre);
    EXPECT_EQ(dialogos.Recibidos().back().Fichero.Titulo, c.Titulo);
  }

  // A folder that does not exist: the message, and nothing written.
  const std::string malo = carpeta.Ruta("no/existe.txt");
  // The message is the fixed text, a CR, and then the path that was asked for.
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se ha podido guardar el fichero\r" + malo);
  dialogos.Responder(TTipoDialogo::tdGuardar, malo);
  P().BotonExportarTablaErrorIndices->click();
  EXPECT_FALSE(std::filesystem::exists(malo));
}

TEST_F(PanelErrorCurvas, SlotsKeepTheirOwnCopyOfACurveSetFromOutside) {
  // A curve of other values than the transfer's square.
  const TCurva2D c = CurvaPrueba({0, 2, 2, 0}, {0, 0, 5, 5}, true);
  // The slot is given `original`. After the vertex edit, the closed-flag click, a file load and a
  // transfer, `original` must still equal `c`.
  TCurva2D original = c;
  ASSERT_TRUE(GestorCurvas().SetCurva(0, original));
  // ActualizarTurning and RecalcularErrores run after the curve is set from outside, before any
  // edit is made in the window.
  P().ActualizarTurning();
  P().RecalcularErrores();
  P().VerticeEditado(0, 2, 1, "7");
  P().CheckBoxCerrada[0]->click();
  const std::string f = carpeta.Ruta("tri.txt");
  EscribirBytes(f, "0 0\r\n3 0\r\n0 3\r\n");
  dialogos.Responder(TTipoDialogo::tdAbrir, f);
  P().BotonAbrirFicheroCurva[0]->click();
  EXPECT_EQ(GestorCurvas().GetCurva(0).NumeroPuntos, 3);
  // TransferenciaCuadrado(0) sends the four-point square into slot A, replacing the three points
  // loaded from the file.
  Entregar(TransferenciaCuadrado(0));
  EXPECT_EQ(GestorCurvas().GetCurva(0).NumeroPuntos, 4);
  EXPECT_EQ(original.X, c.X);
  EXPECT_EQ(original.Y, c.Y);
  EXPECT_EQ(original.Cerrada, c.Cerrada);
}

TEST_F(PanelErrorCurvas, CheckingAStartVertexOnAnOpenCurveChangesNoComputation) {
  // The error of view 0 is kept, to show that moving the start radio changes no result.
  const Real antes = GestorGlobal().GetError(0);
  // Checks the radio in row 3, the third vertex, of slot A's transformed table. The slot records
  // start 2, but the start used for the open curve stays 0.
  P().ModeloCurvaTransformada(0)->setData(P().ModeloCurvaTransformada(0)->index(3, 0),
                                          Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(GestorGlobal().GetVerticeInicioSlot(0), 2);
  EXPECT_EQ(GestorGlobal().GetVerticeInicio(0), 0);
  EXPECT_EQ(GestorGlobal().GetError(0), antes);
  const TModeloVertices& t = *P().ModeloCurvaTransformada(0);
  // The radio moved: row 3 is now checked and row 1, the default, is not.
  EXPECT_EQ(t.data(t.index(3, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(t.data(t.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

}  // namespace
