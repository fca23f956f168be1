// The window "Tablas Algoritmo Genético", offscreen, over the reference run
// (P = 4, G = 2, f = x1^2 + x2^2, seed 0) made after the window opened, so
// that every case also goes through the engine's tables-changed hook: what
// the grid paints and reads, the tab and combo rules, a click, the wheel
// hook, the close box, the hidden cache grid and the sheet of sampled
// mechanisms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <vector>

#include "CarpetaTemporal.h"
#include "EvolucionPrueba.h"
#include "MensajesGuionizados.h"
#include "UnDelegadoCeldaGenetico.h"
#include "UnEnganchesSintesis.h"
#include "UnFicheroXLS.h"
#include "UnPathsKinetra.h"
#include "UnVentanaTablasGenetico.h"

namespace {

using P = TPestanaTablas;

// Tests the genetic-algorithm tables window through its real widgets. The fixture builds and shows
// the window, then sizes and runs the problem, so each case starts from a filled window. Indice
// and Texto read a tab's model directly, and Fondo reads pixels rendered from the shared grid.
// TSonda is an event filter that counts events without consuming them, used to follow the wheel
// conversion. Colours are compared exactly against rendered pixels, so the cell delegate must
// paint these exact RGB values.
const QColor Verde(0, 255, 0), Blanco(255, 255, 255), Rojo(255, 0, 0);

// Derives from PruebaEvolucion; its SetUp runs before anything here and its TearDown runs last, so
// the window lives entirely inside the evolution state it sets up.
class VentanaTablasGenetico : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    // Clearing the hooks before the window exists means any hook a test later reads or sets starts
    // empty rather than left over from an earlier case.
    EnganchesSintesis() = {};
    V = std::make_unique<TVentanaTablasGenetico>();
    V->show();
    Dimensionar(4, 2, 2);
    Esfera();
    Modulo().Ejecutar();
  }
  // The window is destroyed first, while the base fixture's state still exists; a later test shows
  // that destroying it empties Modulo().OnTablasCambiadas.
  void TearDown() override {
    V.reset();
    EnganchesSintesis() = {};
    PruebaEvolucion::TearDown();
  }

  // Reads from the tab's own model rather than from whatever DBGrid currently shows, so cells of a
  // tab that is not selected can still be checked.
  QModelIndex Indice(P Pestana, int Fila, int Columna) const {
    return V->Modelo(Pestana)->index(Fila, Columna);
  }
  QString Texto(P Pestana, int Fila, int Columna) const {
    return Indice(Pestana, Fila, Columna).data().toString();
  }
  // Goes through the tab bar, as a user would, relying on each TPestanaTablas value being that
  // tab's index.
  void Elegir(P Pestana) const { V->TabSet->setCurrentIndex(static_cast<int>(Pestana)); }
  // The colour the grid paints just inside a cell's top-left corner, above
  // and before any text.
  QColor Fondo(int Fila, int Columna) const {
    // visualRect is in viewport coordinates, which is why the viewport and not the grid itself is
    // grabbed. The grab renders afresh on each call, so the colour reflects the model as it is at
    // the call.
    const QRect r = V->DBGrid->visualRect(V->DBGrid->model()->index(Fila, Columna));
    const QImage Imagen = V->DBGrid->viewport()->grab().toImage();
    return Imagen.pixelColor(r.left() + 1, r.top() + 1);
  }

  // Held by pointer so TearDown and the hook test can destroy the window at a chosen moment.
  std::unique_ptr<TVentanaTablasGenetico> V;
};

// Counts the events of one type (and, for keys, of one key) its object receives.
class TSonda final : public QObject {
public:
  // Installs itself at construction; Qt removes the filter when the probe is destroyed, so a probe
  // on the stack needs no explicit uninstall.
  TSonda(QObject* Objeto, QEvent::Type Tipo) : tipo(Tipo) { Objeto->installEventFilter(this); }
  int Cuenta = 0;
  // Filled only by probes watching KeyPress, in order of arrival, so tests can compare whole key
  // sequences.
  std::vector<int> Teclas;

protected:
  bool eventFilter(QObject*, QEvent* Evento) override {
    if (Evento->type() == tipo) {
      ++Cuenta;
      if (tipo == QEvent::KeyPress) Teclas.push_back(static_cast<QKeyEvent*>(Evento)->key());
    }
    // Returning false lets every event continue to its object; the probe only observes.
    return false;
  }

private:
  QEvent::Type tipo;
};

}  // namespace

TEST_F(VentanaTablasGenetico, ToolWindowCentredWithItsControls) {
  EXPECT_EQ(V->windowTitle(), QString("Tablas Algoritmo Genético"));
  EXPECT_FALSE(V->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(V->windowFlags().testFlag(Qt::Tool));
  const QPoint Centro = V->screen()->availableGeometry().center();
  // A tolerance of two pixels allows for rounding when a size does not split evenly around the
  // centre.
  EXPECT_LE((V->frameGeometry().center() - Centro).manhattanLength(), 2);

  std::vector<QString> pestanas, modos;
  for (int i = 0; i < V->TabSet->count(); ++i) pestanas.push_back(V->TabSet->tabText(i));
  for (int i = 0; i < V->ComboBoxTipoInformacionPoblacion->count(); ++i)
    modos.push_back(V->ComboBoxTipoInformacionPoblacion->itemText(i));
  EXPECT_EQ(pestanas, (std::vector<QString>{"Poblaciones", "Dominancia", "Variables", "Objetivos",
                                            "Restricciones"}));
  EXPECT_EQ(modos, (std::vector<QString>{"Indices", "Dominancia", "Variable", "Objetivo",
                                         "Restricción"}));
  EXPECT_EQ(V->BotonExportarTablas->text(), QString("Exportar Tablas"));
  EXPECT_EQ(V->SpinEditNumMecanismos->minimum(), 1);
  EXPECT_EQ(V->SpinEditNumMecanismos->value(), 10);
  EXPECT_TRUE(V->EditRaizProblema->text().isEmpty());
  EXPECT_EQ(V->BitBtn1->text(), QString("CacheVariables"));
  // The cache button and grid exist but stay hidden; CacheVariablesFillsTheHiddenGrid reaches them
  // by calling click directly.
  EXPECT_FALSE(V->BitBtn1->isVisible());
  EXPECT_FALSE(V->StringGridCache->isVisible());

  // Mirrors the window's own choice: Courier New where installed, otherwise the system fixed-width
  // family.
  const QString Cara = QFontDatabase::hasFamily("Courier New")
                           ? QString("Courier New")
                           : QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  EXPECT_EQ(V->DBGrid->font().family(), Cara);
  EXPECT_TRUE(V->DBGrid->horizontalHeader()->font().bold());
}

TEST_F(VentanaTablasGenetico, PopulationsPaintTheirStateColours) {
  // Generation 0: position 3 is the one non-dominated member, all feasible.
  EXPECT_EQ(V->DBGrid->model(), V->Modelo(P::Poblaciones));
  // One row per generation plus the initial one: 1 + 2 = 3.
  ASSERT_EQ(V->DBGrid->model()->rowCount(), 3);
  // Two leading columns then i1 to i4, so position p sits in column p + 1; position 3 is column 4,
  // the green one.
  ASSERT_EQ(V->DBGrid->model()->columnCount(), 6);
  EXPECT_EQ(Texto(P::Poblaciones, 0, 0), QString("Inicial"));
  EXPECT_EQ(Texto(P::Poblaciones, 0, 1), QString("4"));
  struct Caso {
    int columna;
    QColor color;
  };
  for (const Caso& c : {Caso{0, Blanco}, Caso{1, Blanco}, Caso{2, Blanco}, Caso{3, Blanco},
                        Caso{4, Verde}, Caso{5, Blanco}})
    EXPECT_EQ(Fondo(0, c.columna), c.color) << "column " << c.columna;
  EXPECT_EQ(V->DBGrid->model()->headerData(2, Qt::Horizontal).toString(), QString("i1"));
  // Writes a screenshot into the images folder as a side effect; nothing here reads it back.
  V->grab().toImage().save(QString(KINETRA_IMAGENES) + "/ventana_tablas_genetico.png");
  // Numbers sit on the right.
  EXPECT_TRUE(Indice(P::Poblaciones, 0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                  .testFlag(Qt::AlignRight));
}

// Changes only the table; no refresh is called, so the red must reach the painted grid through the
// window's own response to the change.
TEST_F(VentanaTablasGenetico, AnInfeasibleMemberPaintsRed) {
  // Individual 2 (generation 0, position 2) loses its satisfied count.
  Modulo().TablaRestricciones.SetEntero(2, 0, -1);
  EXPECT_EQ(Fondo(0, 3), Rojo);
  // Position 2 maps to column 3; column 4 staying green shows that only the changed member is
  // repainted red.
  EXPECT_EQ(Fondo(0, 4), Verde);
}

TEST_F(VentanaTablasGenetico, VariablesAndObjectivesReadFormatted) {
  EXPECT_EQ(Texto(P::Variables, 0, 3), QString("5.00000"));
  EXPECT_EQ(Texto(P::Variables, 0, 4), QString("4.68620"));
  TTablaMemoria& O = Modulo().TablaObjetivos;
  O.SetReal(1, 0, -3.610484672244638);
  O.SetReal(2, 0, NAN);
  EXPECT_EQ(Texto(P::Objetivos, 0, 0), QString("-3.61048"));
  // NaN shows as a row of dashes instead of a number.
  EXPECT_EQ(Texto(P::Objetivos, 1, 0), QString("- - - - -"));

  Elegir(P::Variables);
  EXPECT_EQ(V->DBGrid->model(), V->Modelo(P::Variables));
  EXPECT_EQ(V->DBGrid->model()->rowCount(), 9);
  // Variables select whole rows, while Dominancia below selects single cells.
  EXPECT_EQ(V->DBGrid->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(V->DBGrid->model()->headerData(4, Qt::Horizontal).toString(), QString("x2"));
  EXPECT_EQ(Fondo(0, 3), Blanco);
  Elegir(P::Dominancia);
  EXPECT_EQ(V->DBGrid->selectionBehavior(), QAbstractItemView::SelectItems);
  EXPECT_EQ(Fondo(0, 3), Verde);
  EXPECT_EQ(Texto(P::Dominancia, 0, 3), QString("True"));
  // True and False values sit on the left, unlike numbers.
  EXPECT_TRUE(Indice(P::Dominancia, 0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                  .testFlag(Qt::AlignLeft));
}

TEST_F(VentanaTablasGenetico, RestrictionsTabOnlyWithRestrictions) {
  // With no restriction in the problem, the tab is disabled and both a click and a direct
  // setCurrentIndex leave the populations tab in place.
  EXPECT_FALSE(V->TabSet->isTabEnabled(static_cast<int>(P::Restricciones)));
  QTest::mouseClick(V->TabSet, Qt::LeftButton, {},
                    V->TabSet->tabRect(static_cast<int>(P::Restricciones)).center());
  V->TabSet->setCurrentIndex(static_cast<int>(P::Restricciones));
  EXPECT_EQ(V->TabSet->currentIndex(), static_cast<int>(P::Poblaciones));
  EXPECT_EQ(V->PestanaActual(), P::Poblaciones);

  // A fresh run of a problem with a restriction: the hook enables the tab.
  Restriccion([](TRestriccionReal& r) { r.Valor = 0; });
  Modulo().TablasValidas = false;
  Modulo().Ejecutar();
  EXPECT_TRUE(V->TabSet->isTabEnabled(static_cast<int>(P::Restricciones)));
  Elegir(P::Restricciones);
  EXPECT_EQ(V->PestanaActual(), P::Restricciones);
  // Three columns with the one restriction defined above.
  EXPECT_EQ(V->DBGrid->model()->columnCount(), 3);
  EXPECT_EQ(V->DBGrid->selectionBehavior(), QAbstractItemView::SelectRows);

  // A run without restrictions while their tab is shown: back to the populations.
  ReiniciarProblemaOptimizacion();
  Dimensionar(4, 2, 2);
  Esfera();
  Modulo().TablasValidas = false;
  Modulo().Ejecutar();
  EXPECT_FALSE(V->TabSet->isTabEnabled(static_cast<int>(P::Restricciones)));
  EXPECT_EQ(V->PestanaActual(), P::Poblaciones);
  EXPECT_EQ(V->TabSet->currentIndex(), static_cast<int>(P::Poblaciones));
  EXPECT_EQ(V->DBGrid->model(), V->Modelo(P::Poblaciones));
}

TEST_F(VentanaTablasGenetico, TheComboChoosesWhatPopulationCellsShow) {
  EXPECT_TRUE(V->ComboBoxTipoInformacionPoblacion->isVisible());
  // The index spinner only appears for modes that need an index.
  EXPECT_FALSE(V->SpinEditIndice->isVisible());
  // Generation 1, position 3 holds id 3: x = (2.270787328016013, -1.7165441857650876),
  // f = 8.102999030762032.
  struct Caso {
    TInformacionPoblacion modo;
    int indice;
    bool conIndice;
    int maximo;
    const char* texto;
  };
  // maximo is the spinner's upper bound: 2 for the two variables, 1 for everything else.
  const Caso casos[] = {
      {TInformacionPoblacion::Variable, 1, true, 2, "2.27079"},
      {TInformacionPoblacion::Variable, 2, true, 2, "-1.71654"},
      {TInformacionPoblacion::Objetivo, 1, true, 1, "8.10300"},
      {TInformacionPoblacion::Dominancia, 1, false, 1, "True"},
      {TInformacionPoblacion::Indices, 1, false, 1, "3"},
      // No restriction: no value, and no exception out of the paint.
      {TInformacionPoblacion::Restriccion, 1, true, 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    V->ComboBoxTipoInformacionPoblacion->setCurrentIndex(static_cast<int>(c.modo));
    EXPECT_EQ(V->SpinEditIndice->isVisible(), c.conIndice);
    // Every mode change resets the spinner to 1, even after the previous case set it to 2.
    EXPECT_EQ(V->SpinEditIndice->value(), 1);
    EXPECT_EQ(V->SpinEditIndice->maximum(), c.maximo);
    V->SpinEditIndice->setValue(c.indice);
    EXPECT_EQ(Texto(P::Poblaciones, 1, 4), QString(c.texto));
    // The cell stays green in every mode: its colour follows the member's state, not the value
    // shown.
    EXPECT_EQ(Fondo(1, 4), Verde);
  }
  // A value past the range is clamped.
  V->ComboBoxTipoInformacionPoblacion->setCurrentIndex(
      static_cast<int>(TInformacionPoblacion::Variable));
  V->SpinEditIndice->setValue(7);
  // Setting 7 with two variables stores 2, the spinner's maximum.
  EXPECT_EQ(V->Opciones().Indice, 2);
  Elegir(P::Objetivos);
  // Tabs other than the populations hide both the combo and the spinner.
  EXPECT_FALSE(V->ComboBoxTipoInformacionPoblacion->isVisible());
  EXPECT_FALSE(V->SpinEditIndice->isVisible());
}

TEST_F(VentanaTablasGenetico, AClickLoadsTheIndividualAndRefreshesOnce) {
  int iniciales = 0, aplicados = 0, evaluados = 0, refrescos = 0, variables = 0;
  Modulo().OnInicializarIndividuo = [&] { ++iniciales; };
  Modulo().OnAplicarIndividuo = [&] { ++aplicados; };
  Modulo().OnEvaluarBloques = [&] { ++evaluados; };
  EnganchesSintesis().Refrescar = [&] { ++refrescos; };
  EnganchesSintesis().RefrescarVentanaVariables = [&] { ++variables; };

  // Row 1, column 5 is generation 1, position 4, which holds individual 7.
  const QRect r = V->DBGrid->visualRect(Indice(P::Poblaciones, 1, 5));  // row 1, column i4
  ASSERT_TRUE(V->DBGrid->viewport()->rect().contains(r.center()));
  QTest::mouseClick(V->DBGrid->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(Modulo().IndividuoSeleccionado, 7);
  // A click applies and evaluates the stored individual without initialising a new one, and each
  // refresh hook runs exactly once.
  EXPECT_EQ(iniciales, 0);
  EXPECT_EQ(aplicados, 1);
  EXPECT_EQ(evaluados, 1);
  EXPECT_EQ(refrescos, 1);
  EXPECT_EQ(variables, 1);
  // Variable numbers are 1-based in the module and 0-based in x().
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(x()[k - 1], Modulo().GetValorVariable(7, k));
  // The clicked cell is the selected one.
  EXPECT_TRUE(V->DBGrid->selectionModel()->isSelected(Indice(P::Poblaciones, 1, 5)));
}

TEST_F(VentanaTablasGenetico, TheWheelBecomesArrowKeysForTheFocus) {
  // Synthetic key events go to the focus widget, so the window must be active and the grid focused
  // before turning the wheel.
  V->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(V.get()));
  V->DBGrid->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), V->DBGrid);
  TSonda Teclas(V->DBGrid, QEvent::KeyPress);
  // The wheel probe sits on the viewport, which is where the grid receives wheel events.
  TSonda Ruedas(V->DBGrid->viewport(), QEvent::Wheel);
  const QPointF Sobre = V->DBGrid->viewport()->rect().center();
  const auto Girar = [&](QPoint Delta) {
    QWheelEvent e(Sobre, V->DBGrid->viewport()->mapToGlobal(Sobre), QPoint(), Delta, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(V->DBGrid->viewport(), &e);
  };
  // A negative vertical delta (scrolling down) becomes Key_Down, and a positive one becomes
  // Key_Up.
  Girar({0, -120});
  EXPECT_EQ(Teclas.Teclas, std::vector<int>{Qt::Key_Down});
  Girar({0, 120});
  EXPECT_EQ(Teclas.Teclas, (std::vector<int>{Qt::Key_Down, Qt::Key_Up}));
  // A converted wheel event never reaches the viewport's filters, even this one installed last, so
  // the conversion happens earlier in delivery.
  EXPECT_EQ(Ruedas.Cuenta, 0);
  // Horizontal only: it was never the converted message.
  Girar({120, 0});
  EXPECT_EQ(Teclas.Cuenta, 2);
  EXPECT_EQ(Ruedas.Cuenta, 1);
}

TEST_F(VentanaTablasGenetico, TheWheelHookAndTheTablesHookGoWithTheWindow) {
  // Once the window is gone, the module's change hook is empty and a wheel event on an unrelated
  // widget arrives unchanged.
  V.reset();
  EXPECT_FALSE(Modulo().OnTablasCambiadas);
  QWidget w;
  TSonda Ruedas(&w, QEvent::Wheel);
  QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &e);
  EXPECT_EQ(Ruedas.Cuenta, 1);
}

TEST_F(VentanaTablasGenetico, CloseHidesThroughTheVisibilitySetter) {
  std::vector<bool> llamadas;
  // Closing asks the main-window setter to hide the tables; this setter records the request and
  // then hides the window itself.
  EnganchesSintesis().SetVisibilidadTablasSintesis = [&](bool Visible) {
    llamadas.push_back(Visible);
    V->setVisible(Visible);
  };
  EXPECT_TRUE(V->isVisible());
  V->close();
  EXPECT_EQ(llamadas, std::vector<bool>{false});
  EXPECT_FALSE(V->isVisible());
  // Without a main window the close box just hides.
  EnganchesSintesis() = {};
  V->show();
  // With the hooks cleared, close falls back to a plain hide.
  V->close();
  EXPECT_FALSE(V->isVisible());
}

TEST_F(VentanaTablasGenetico, CacheVariablesFillsTheHiddenGrid) {
  V->BitBtn1->click();
  const QTableWidget* G = V->StringGridCache;
  // A header row plus the four members of the last generation, and an id column plus one column
  // per variable.
  ASSERT_EQ(G->rowCount(), 5);
  ASSERT_EQ(G->columnCount(), 3);
  // The last generation holds ids 5, 6, 8, 9; id 8 at position 3 is
  // (-0.12552568330429503, 1.3666734667960556), shown with 15 digits.
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(G->item(j, 0)->text(), QString::number(j));
  EXPECT_EQ(G->item(3, 1)->text(), QString("-0.125525683304295"));
  // Fifteen significant digits: 1.3666734667960556 becomes 1.36667346679606.
  EXPECT_EQ(G->item(3, 2)->text(), QString("1.36667346679606"));
}

TEST_F(VentanaTablasGenetico, ExportButtonWritesTheSampledSheetToTheDesktop) {
  TCarpetaTemporal C;
  const std::string antes = CarpetaEscritorio;
  // Files go to the folder in CarpetaEscritorio, which is expected to end with a slash, and are
  // named after the root text plus .xls.
  CarpetaEscritorio = C.Ruta().string() + "/";
  V->SpinEditNumMecanismos->setValue(2);
  V->EditRaizProblema->setText("Raiz");
  V->BotonExportarTablas->click();
  // A desktop folder that is not there: the error names the file.
  CarpetaEscritorio = C.Ruta("falta") + "/";
  // The expected error is queued before the click that raises it; VerificarAgotado at the end
  // checks that nothing else was reported.
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "No se ha podido guardar el fichero \"" + C.Ruta("falta") +
                                "/Raiz.xls\".");
  V->BotonExportarTablas->click();
  // Restored before the checks so no later test sees the temporary folder.
  CarpetaEscritorio = antes;
  EXPECT_EQ(C.Entradas(), std::vector<std::string>{"Raiz.xls"});
  TFicheroXLS H;
  // The file must match, byte for byte, a sheet built from the same module with the spinner's
  // count of 2.
  Modulo().LlenarHojaMecanismos(H, 2);
  EXPECT_EQ(LeerBytes(C.Ruta("Raiz.xls")), H.ABytes());
  Mensajes().VerificarAgotado();
}

TEST(DelegadoCeldaGenetico, SelectedCellsTakeTheStateColourAsText) {
  ReiniciarEvolucion();
  TOpcionesPoblacion o;
  TModeloTablaGenetico M(TPestanaTablas::Dominancia, o);
  // Builds a one-row dominance table by hand and resets the model, so the delegate is tested
  // without a run.
  ModuloTablasGenetico().TablaDominancia.DefinirCampo("NDom", TTipoCampo::Entero, true);
  ModuloTablasGenetico().TablaDominancia.DefinirCampo("d1", TTipoCampo::Booleano, true);
  ModuloTablasGenetico().TablaDominancia.AbrirFila();
  ModuloTablasGenetico().TablaDominancia.ConfirmarFila();
  ModuloTablasGenetico().TablaDominancia.SetBooleano(1, 1, true);  // "True" on green
  M.Reiniciar();
  TDelegadoCeldaGenetico D;
  QStyleOptionViewItem o2;
  o2.rect = QRect(0, 0, 200, 60);
  // A large bold font makes the glyphs cover well over 20 pixels, so the text-colour count cannot
  // pass on edge pixels alone.
  o2.font = QFont(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), 36);
  o2.font.setBold(true);
  o2.palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  struct Caso {
    bool seleccionada;
    QColor fondo, texto;
  };
  for (const Caso& c :
       {Caso{false, Verde, QColor(Qt::black)}, Caso{true, QColor(0, 0, 128), Verde}}) {
    SCOPED_TRACE(c.seleccionada);
    // Unselected: state-colour background with black text. Selected: the palette's highlight
    // background with the state colour moved to the text.
    o2.state = c.seleccionada ? QStyle::State_Selected : QStyle::State_None;
    QImage I(200, 60, QImage::Format_RGB32);
    // Magenta marks anything the delegate left unpainted; both corner checks would catch it.
    I.fill(Qt::magenta);
    {
      // The painter is scoped so it ends before the image is read.
      QPainter p(&I);
      D.paint(&p, o2, M.index(0, 1));
    }
    EXPECT_EQ(I.pixelColor(1, 1), c.fondo);
    EXPECT_EQ(I.pixelColor(199, 59), c.fondo);
    int texto = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) texto += I.pixelColor(x, y) == c.texto;
    EXPECT_GT(texto, 20);
  }
  // Clears the hand-built table so it does not carry into later tests.
  ReiniciarEvolucion();
}
