// The program on the smallest screen it accepts: an 800 x 600 screen, all of
// it available (a child process on the offscreen platform given that screen,
// whose window frames are 2 pixels a side). The main window, frame included,
// lies within the screen maximised and at its least size, with every control
// whole; so do the tool windows and the dialogs that open there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ProcesoHijo.h"
#include "ProgramaBiela.h"
#include "UnCentrarVentana.h"
#include "UnFormularios.h"
#include "UnPanelMovimientoRelativo.h"
#include "UnPantalla.h"
#include "UnVentanaHerramienta.h"
#include "UnVentanaModal.h"

namespace {
const char* const Pantalla800x600 = "QT_QPA_PLATFORM=offscreen:configfile=" KINETRA_FIXTURES "/pantalla/800x600.json";

std::string Texto(const QRect& R) {
  return std::to_string(R.x()) + "," + std::to_string(R.y()) + " " + std::to_string(R.width()) + "x" +
         std::to_string(R.height());
}

std::string Nombre(const QWidget& W) {
  return W.objectName().isEmpty() ? W.metaObject()->className() : W.objectName().toStdString();
}

// Every control shown in the window lies whole within its parent, at no less
// than the least size its contents need, and no two controls of one parent
// overlap. The row under the board is checked for its place only: narrower
// than its scale tabs and motor boxes together, it lays them over each other.
void ControlesEnteros(const QWidget& Ventana, const QWidget& FilaEscalas) {
  for (const QWidget* W : Ventana.findChildren<QWidget*>()) {
    if (!W->isVisibleTo(&Ventana) || W->isWindow()) continue;
    const QWidget* Padre = W->parentWidget();
    EXPECT_TRUE(Padre->rect().contains(W->geometry()))
        << Nombre(*W) << " at " << Texto(W->geometry()) << " in " << Nombre(*Padre) << " "
        << Texto(Padre->rect());
    const QWidget* Solapas = Ventana.findChild<QWidget*>("SolapasEscalas");
    if (W == &FilaEscalas || FilaEscalas.isAncestorOf(W) || W == Solapas || (Solapas && Solapas->isAncestorOf(W)))
      continue;
    // A row of tabs drawn by hand shows all of its tabs at its preferred
    // width; a control given a size of its own is made for it; a combo box's
    // and a scroll bar's parts are theirs to lay out.
    const QSize Minimo = W->inherits("TSolapasVentana") ? W->sizeHint() : W->minimumSizeHint();
    const bool Propio = W->minimumSize() != QSize(0, 0) || Padre->inherits("QComboBox") ||
                        W->inherits("QScrollBar");
    if (Minimo.isValid() && !Propio) {
      EXPECT_TRUE(W->width() >= Minimo.width() && W->height() >= Minimo.height())
          << Nombre(*W) << " " << Texto(W->geometry()) << " needs " << Minimo.width() << "x"
          << Minimo.height();
    }
    for (const QWidget* Otro : Padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (std::less<const QWidget*>()(Otro, W) && Otro->isVisibleTo(&Ventana) && !Otro->isWindow()) {
        EXPECT_FALSE(Otro->geometry().intersects(W->geometry()))
            << Nombre(*W) << " " << Texto(W->geometry()) << " and " << Nombre(*Otro) << " "
            << Texto(Otro->geometry());
      }
    }
  }
}
}  // namespace

TEST(PantallaPequena, ElMinimoDeLaVentanaCuentaSuMarco) {
  const QRect Area(0, 0, 800, 600);
  EXPECT_EQ(TamanoMinimoVentana(Area, QMargins(2, 2, 2, 2)), QSize(796, 596));
  // A title bar of 19 and no side borders (a maximised window's, under some
  // window managers): 800 x 581.
  EXPECT_EQ(TamanoMinimoVentana(Area, QMargins(0, 19, 0, 0)), QSize(800, 581));
  // A larger screen, or a panel less: never above 800 x 600.
  EXPECT_EQ(TamanoMinimoVentana(QRect(0, 0, 1920, 1080), QMargins(4, 24, 4, 4)), QSize(800, 600));
  EXPECT_EQ(TamanoMinimoVentana(QRect(0, 30, 1024, 738), QMargins(1, 30, 1, 1)), QSize(800, 600));
  EXPECT_EQ(TamanoMinimoVentana(QRect(0, 30, 800, 570), QMargins(1, 25, 1, 1)), QSize(798, 544));
  // Before there is a screen, the program's own.
  EXPECT_EQ(TamanoMinimoVentana(QRect(), QMargins(1, 25, 1, 1)), QSize(800, 600));
}

TEST(PantallaPequena, LaVentanaPrincipalCabeConSuMarco) {
  if (!EnProcesoHijo(Pantalla800x600)) return;
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(Area, QRect(0, 0, 800, 600));
  TProgramaBiela P("kinetra-pantalla");
  ProveedorPantalla() = [] { return TTamanoPantalla{800, 600}; };
  TVentanaPrincipal& V = *P.V;
  QApplication::processEvents();
  ASSERT_TRUE(V.isMaximized());
  EXPECT_TRUE(Area.contains(V.frameGeometry())) << Texto(V.frameGeometry());
  ControlesEnteros(V, *V.PanelControlesInferiores);
  // At its least size the frame fits, and every control is still whole.
  V.showNormal();
  QApplication::processEvents();
  V.resize(V.minimumSize());
  V.move(Area.topLeft());
  QApplication::processEvents();
  EXPECT_EQ(V.size(), V.minimumSize());
  EXPECT_TRUE(Area.contains(V.frameGeometry())) << Texto(V.frameGeometry());
  ControlesEnteros(V, *V.PanelControlesInferiores);
}

// Relative motion switched on shows the reference list of its mode on the top
// row: the whole row still fits, maximised and at the least size.
TEST(PantallaPequena, LaFilaSuperiorCabeConElMovimientoRelativo) {
  if (!EnProcesoHijo(Pantalla800x600)) return;
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(Area, QRect(0, 0, 800, 600));
  TProgramaBiela P("kinetra-pantalla-relativo");
  ProveedorPantalla() = [] { return TTamanoPantalla{800, 600}; };
  TVentanaPrincipal& V = *P.V;
  auto* M = Formularios().Obtener<TPanelMovimientoRelativo>(frmPanelMovimientoRelativo);
  ASSERT_NE(M, nullptr);
  QApplication::processEvents();
  M->BotonEstadoMovimientoRelativo->click();
  for (QRadioButton* Modo : {M->RadioButtonMovimientoRelativoEslabon, M->RadioButtonMovimientoRelativoPunto}) {
    SCOPED_TRACE(Modo->text().toStdString());
    Modo->click();
    V.showMaximized();
    QApplication::processEvents();
    ControlesEnteros(V, *V.PanelControlesInferiores);
    // Whole in the row, or behind the toolbar's extension button, which
    // shows it whole within the screen.
    QComboBox* Lista = Modo == M->RadioButtonMovimientoRelativoEslabon ? M->ComboBoxEslabonReferencia
                                                                       : M->ComboBoxPuntoReferencia;
    if (!Lista->isVisibleTo(&V)) {
      auto* Extension = V.BarraBotones->findChild<QToolButton*>("qt_toolbar_ext_button");
      ASSERT_TRUE(Extension && Extension->isVisible());
      const int Alto = V.BarraBotones->height();
      Extension->click();
      ASSERT_TRUE(QTest::qWaitFor([Lista] { return Lista->isVisible(); }, 1000));
      for (QWidget* W : {static_cast<QWidget*>(M), static_cast<QWidget*>(Lista), static_cast<QWidget*>(Modo)}) {
        const QRect Global(W->mapToGlobal(QPoint(0, 0)), W->size());
        EXPECT_TRUE(Area.contains(Global)) << Nombre(*W) << " " << Texto(Global);
        EXPECT_GE(W->width(), W->minimumSizeHint().width()) << Nombre(*W);
      }
      Extension->click();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !Lista->isVisible() && V.BarraBotones->height() == Alto; }, 1000));
    }
    V.showNormal();
    QApplication::processEvents();
    V.resize(V.minimumSize());
    V.move(Area.topLeft());
    QApplication::processEvents();
    ControlesEnteros(V, *V.PanelControlesInferiores);
  }
}

TEST(PantallaPequena, LasVentanasDeHerramientasYLosDialogosCaben) {
  if (!EnProcesoHijo(Pantalla800x600)) return;
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(Area, QRect(0, 0, 800, 600));
  TProgramaBiela P("kinetra-pantalla-herramientas");
  QApplication::processEvents();
  // The board's corner as the program finds it, and 40 pixels lower, where a
  // window manager's taller title bar and menus put it.
  const auto Esquina = TVentanaHerramienta::OrigenPizarra;
  int Bajada = 0;
  TVentanaHerramienta::OrigenPizarra = [&] { return Esquina() + QPoint(0, Bajada); };
  int Herramientas = 0, Dialogos = 0;
  // Not offered by the program (README): the synthesis windows and the curve
  // comparison.
  const std::set<std::string> NoOfrecidas = {
      "PanelSintesisProblema", "PanelSintesisVariables", "PanelSintesisConfiguracionAlgoritmoGenetico",
      "ModuloTablasGenetico", "PanelVisualizacionTabla", "PanelErrorCurvas"};
  for (QWidget* W : QApplication::topLevelWidgets()) {
    if (NoOfrecidas.count(Nombre(*W))) continue;
    if (auto* H = qobject_cast<TVentanaHerramienta*>(W)) {
      // Placed and shown as the program does.
      ++Herramientas;
      for (Bajada = 0; Bajada <= 40; Bajada += 40) {
        H->SituarEnPizarra();
        H->show();
        QApplication::processEvents();
        EXPECT_TRUE(Area.contains(H->frameGeometry()))
            << Nombre(*H) << " " << Texto(H->frameGeometry()) << " with the corner " << Bajada << " lower";
        H->hide();
      }
    } else if (auto* D = qobject_cast<QDialog*>(W)) {
      // Run modally through the one modal runner, closed once shown.
      ++Dialogos;
      QRect Marco;
      QTimer::singleShot(0, D, [D, &Marco] {
        QApplication::processEvents();
        Marco = D->frameGeometry();
        D->reject();
      });
      EjecutarModal(*D);
      EXPECT_TRUE(Area.contains(Marco)) << Nombre(*D) << " " << Texto(Marco);
    }
  }
  TVentanaHerramienta::OrigenPizarra = Esquina;
  EXPECT_GE(Herramientas, 10);
  EXPECT_GE(Dialogos, 3);
}
