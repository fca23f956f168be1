// The window "Variables de Síntesis", offscreen: its columns and caption, the
// box cycling in the program's order with the emphasis following it, the
// texts while editing, a typed value, the two buttons, the reset and the
// close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <string>

#include "MensajesGuionizados.h"
#include "TextosNumerosPrueba.h"
#include "SintesisVariablesPrueba.h"
#include "UnModeloSintesisVariables.h"
#include "UnPanelSintesisVariables.h"

namespace {

// Celda and Dato read the panel's own model; P is built anew for each test.
class PanelSintesisVariables : public PruebaSintesisVariables {
 protected:
  QModelIndex Celda(int Fila, int Col) const { return P.Modelo()->index(Fila, Col); }
  QVariant Dato(int Fila, int Col, int Rol) const {
    return P.Modelo()->data(Celda(Fila, Col), Rol);
  }
  TPanelSintesisVariables P;
};

TEST_F(PanelSintesisVariables, EightColumnsOfAHundredPixelsAndTheCaption) {
  // Two entities, offering two variables and one, give three rows, and the count leads the
  // caption.
  Ofrecer(Entidad({2, 3}));
  Ofrecer(Entidad({0}));
  P.Actualizar();
  EXPECT_EQ(P.windowTitle(), QString("3 Variables de Síntesis"));
  // The window does not stay on top.
  EXPECT_FALSE(P.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QTreeView* T = P.VirtualStringTreeVariablesIndividuo;
  ASSERT_NE(P.findChild<QTreeView*>("VirtualStringTreeVariablesIndividuo"), nullptr);
  EXPECT_EQ(T->model()->rowCount(), 3);
  const char* Titulos[] = {"Variable", "Entidad", "Valor",      "Fijo",
                           "Min",      "Max",     "Min (Auto)", "Max (Auto)"};
  ASSERT_EQ(T->model()->columnCount(), 8);
  for (int C = 0; C < 8; ++C) {
    EXPECT_EQ(T->columnWidth(C), 100) << C;
    EXPECT_EQ(T->model()->headerData(C, Qt::Horizontal).toString(), QString(Titulos[C])) << C;
  }
  EXPECT_TRUE(T->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  // Row 1 is named "v1"; row 2, from the second entity, shows its name "Prueba E".
  EXPECT_EQ(Dato(1, 0, Qt::DisplayRole).toString(), QString("v1"));
  EXPECT_EQ(Dato(2, 1, Qt::DisplayRole).toString(), QString("Prueba E"));
}

TEST_F(PanelSintesisVariables, TheBoxCyclesAndTheEmphasisFollows) {
  Ofrecer(Entidad({2}));
  // Variable 1 is one-based here and is made not synthesizable before the update; the cycling
  // below leaves that flag alone.
  V.SetSintetizable(1, false);
  P.Actualizar();
  const QColor Azul(0, 0, 255), Negro(0, 0, 0);
  struct TPaso {
    Qt::CheckState Estado;
    std::vector<int> Resaltadas;
  };
  // Start, then three clicks; Qt's proposed state is ignored.
  const std::vector<TPaso> Pasos = {{Qt::Unchecked, {3}},
                                    {Qt::Checked, {4, 5}},
                                    {Qt::PartiallyChecked, {6, 7}},
                                    {Qt::Unchecked, {3}}};
  // Unchecked emphasises column 3 (Fijo), Checked columns 4 and 5 (Min, Max), partial columns 6
  // and 7 (the auto limits).
  for (std::size_t K = 0; K < Pasos.size(); ++K) {
    if (K > 0) {
      // Always proposes Checked; the model moves to the next state of its own cycle and reports
      // success.
      EXPECT_TRUE(P.Modelo()->setData(Celda(0, 0), Qt::Checked, Qt::CheckStateRole));
    }
    EXPECT_EQ(Dato(0, 0, Qt::CheckStateRole).toInt(), Pasos[K].Estado) << K;
    for (int C = 0; C < 8; ++C) {
      const bool Resaltada = std::find(Pasos[K].Resaltadas.begin(), Pasos[K].Resaltadas.end(), C) !=
                             Pasos[K].Resaltadas.end();
      // Emphasis is blue text in bold; every other column stays black and not bold.
      EXPECT_EQ(Dato(0, C, Qt::ForegroundRole).value<QColor>(), Resaltada ? Azul : Negro)
          << K << " " << C;
      EXPECT_EQ(Dato(0, C, Qt::FontRole).value<QFont>().bold(), Resaltada) << K << " " << C;
    }
  }
  EXPECT_FALSE(V.GetSintetizable(1));
  // Only column 0 has a check box.
  EXPECT_TRUE(P.Modelo()->flags(Celda(0, 0)).testFlag(Qt::ItemIsUserCheckable));
  EXPECT_FALSE(P.Modelo()->flags(Celda(0, 1)).testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(PanelSintesisVariables, EditingTextsBackgroundsAndFlags) {
  Ofrecer(Entidad({3, 0}, {90, 3}));
  P.Actualizar();
  // Row 0's value shows with a degree sign and row 1's as "Si", while editing gives the bare
  // number in both.
  EXPECT_EQ(Dato(0, 2, Qt::DisplayRole).toString(), QString("90°"));
  EXPECT_EQ(Dato(0, 2, Qt::EditRole).toString(), QString("90"));
  EXPECT_EQ(Dato(1, 2, Qt::DisplayRole).toString(), QString("Si"));
  EXPECT_EQ(Dato(1, 2, Qt::EditRole).toString(), QString("3"));
  const QColor Boton = QGuiApplication::palette().color(QPalette::Button);
  for (int C = 0; C < 8; ++C) {
    const QVariant Fondo = Dato(0, C, Qt::BackgroundRole);
    // The auto-limit columns 6 and 7 take the palette's button colour; the rest have no
    // background.
    if (C >= 6) {
      EXPECT_EQ(Fondo.value<QColor>(), Boton) << C;
    } else {
      EXPECT_FALSE(Fondo.isValid()) << C;
    }
    // Only columns 2 to 5 (Valor, Fijo, Min, Max) are editable.
    EXPECT_EQ(P.Modelo()->flags(Celda(0, C)).testFlag(Qt::ItemIsEditable), C >= 2 && C <= 5) << C;
  }
}

TEST_F(PanelSintesisVariables, ATypedValueGoesThroughTheCore) {
  TEntidadValores& E = Entidad({2}, {1});
  Ofrecer(E);
  P.Actualizar();
  // The text is parsed and written to the entity's variable 0, with one refresh.
  EXPECT_TRUE(P.Modelo()->setData(Celda(0, 2), QString("12.5"), Qt::EditRole));
  EXPECT_EQ(E.GetValorVariable(0), 12.5L);
  EXPECT_EQ(Refrescos, 1);
  // The error message is expected before the edit that raises it.
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "'abc' no es un valor real válido");
  // Refused text: setData fails, the manual minimum stays 0 and no refresh follows.
  EXPECT_FALSE(P.Modelo()->setData(Celda(0, 4), QString("abc"), Qt::EditRole));
  EXPECT_EQ(V.GetLimitesManuales(1).Min, 0);
  EXPECT_EQ(Refrescos, 1);
}

// The texts at a typed number's edges, typed in the fixed value's and the
// manual limits' cells: what each cell takes and refuses is what a synthesis
// folder's LimitesVariables.txt gives the same text under its key.
TEST_F(PanelSintesisVariables, TheCellsReadTheEdgeTextsAsTheLimitsFileDoes) {
  Ofrecer(Entidad({1}));
  P.Actualizar();
  P.show();
  QTreeView* T = P.VirtualStringTreeVariablesIndividuo;
  const struct {
    int Columna;
    std::function<Real()> Valor;
  } Celdas[] = {{3, [this] { return V.GetValorFijo(1); }},
                {4, [this] { return V.GetLimitesManuales(1).Min; }},
                {5, [this] { return V.GetLimitesManuales(1).Max; }}};
  // Refused texts raise error messages; they are allowed and counted.
  Mensajes().PermitirMensajes();
  for (const TTextoNumero& t : TextosNumeros)
    for (const auto& c : Celdas) {
      SCOPED_TRACE(std::to_string(c.Columna) + " \"" + t.Texto + "\"");
      // Both are reset to 7, so a refused text shows as an unchanged 7.
      V.SetValorFijo(1, 7);
      V.SetLimitesManuales(1, {7, 7});
      const std::size_t Recibidos = Mensajes().Recibidos().size();
      T->setCurrentIndex(Celda(0, c.Columna));
      // F2 opens the cell's line editor.
      QTest::keyClick(T, Qt::Key_F2);
      auto* Editor = T->viewport()->findChild<QLineEdit*>();
      ASSERT_NE(Editor, nullptr);
      // Selecting everything makes the typed text replace the shown one.
      Editor->selectAll();
      QTest::keyClicks(Editor, t.Texto);
      QTest::keyClick(Editor, Qt::Key_Return);
      QApplication::processEvents();
      // The closed editor is deleted here, so the next findChild can only find the new one.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // A new message appears exactly when the text is refused.
      EXPECT_EQ(Mensajes().Recibidos().size() == Recibidos, t.RealTomado);
      EXPECT_EQ(c.Valor(), t.RealTomado ? t.ValorReal : 7);
    }
}

TEST_F(PanelSintesisVariables, ButtonsResetAndRefresh) {
  Ofrecer(Entidad({2}));
  P.Actualizar();
  V.SetLimitesManuales(1, {5, 6});
  V.SetValorFijo(1, 3);
  // Button 1 resets the manual limits to 0..100 and keeps the fixed value 3.
  QTest::mouseClick(P.Button1, Qt::LeftButton);
  EXPECT_EQ(P.Button1->text(), QString("ReInicializacion"));
  EXPECT_EQ(V.GetLimitesManuales(1).Min, 0);
  EXPECT_EQ(V.GetLimitesManuales(1).Max, 100);
  EXPECT_EQ(V.GetValorFijo(1), 3);
  // Records added behind the window show on "Update".
  Ofrecer(Entidad({1, 1}));
  // Records offered after the update are not yet rows.
  EXPECT_EQ(P.Modelo()->rowCount(), 1);
  QTest::mouseClick(P.Button2, Qt::LeftButton);
  EXPECT_EQ(P.Button2->text(), QString("Update"));
  EXPECT_EQ(P.Modelo()->rowCount(), 3);
  EXPECT_EQ(P.windowTitle(), QString("3 Variables de Síntesis"));
  // Rows the list no longer holds read as empty until the next update.
  V.Variables.resize(1);
  // Row 2 is still in the model, but its data is empty and a check is refused.
  EXPECT_FALSE(Dato(2, 0, Qt::DisplayRole).isValid());
  EXPECT_FALSE(P.Modelo()->setData(Celda(2, 0), Qt::Checked, Qt::CheckStateRole));
  // The reset empties the list, the model and the caption's count.
  P.Reiniciar();
  EXPECT_TRUE(V.Variables.empty());
  EXPECT_EQ(P.Modelo()->rowCount(), 0);
  EXPECT_EQ(P.windowTitle(), QString("0 Variables de Síntesis"));
}

TEST_F(PanelSintesisVariables, CentredWhenFirstShownAndClosedThroughTheSetter) {
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  const QPoint Centro = P.frameGeometry().center();
  const QPoint Pantalla = P.screen()->availableGeometry().center();
  // Centred on its screen within 2 pixels the first time it shows.
  EXPECT_LE((Centro - Pantalla).manhattanLength(), 2);
  std::vector<bool> Pedidos;
  // The close box goes through this setter with false; the setter does the hiding.
  EnganchesSintesis().SetVisibilidadVariablesIndividuo = [&](bool Visible) {
    Pedidos.push_back(Visible);
    P.hide();
  };
  P.close();
  EXPECT_EQ(Pedidos, (std::vector<bool>{false}));
  EXPECT_FALSE(P.isVisible());
  // Shown again where the user left it (a place where it fits the screen,
  // which a window as wide as the screen would not have at x = 10).
  P.resize(600, P.height());
  P.move(10, 10);
  P.show();
  EXPECT_EQ(P.pos(), QPoint(10, 10));
  // Without the main window, the close box just hides it.
  EnganchesSintesis().SetVisibilidadVariablesIndividuo = nullptr;
  P.close();
  EXPECT_FALSE(P.isVisible());
}

}  // namespace
