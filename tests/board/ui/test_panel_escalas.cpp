// The board scales panel driven as the user does: tabs of the views offered,
// boxes typed into and applied with Enter or by leaving them, texts that are
// put back without a message (the scripted message service fails the test on
// any), Esc, the framing flag, and the window itself.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "UnAuxiliar.h"
#include "UnEscalasPizarra.h"
#include "UnPanelEscalasPizarra.h"
#include "UnParametrosPizarra.h"

namespace {

std::string Texto(const QLineEdit* E) { return E->text().toStdString(); }

// The panel shown and active over freshly initialised board parameters, its
// refreshes counted, the diagrams' edited axis under the test's control.
struct PanelEscalas : ::testing::Test {
  TEnganchesPizarra anteriores = EnganchesPizarra();
  int Eje = 0;
  int Refrescos = 0;
  TPanelEscalasPizarra Panel;
  PanelEscalas() {
    EnganchesPizarra().EjeEscala = [this] { return Eje; };
    TParametrosPizarra& P = ParametrosPizarra();
    P.Inicializar();
    P.Encuadre = true;
    P.Focos[0] = Vector(-2.5, 3);
    P.Escalas[0][0] = 120;
    Panel.Refrescar = [this] { ++Refrescos; };
    Panel.show();
    Panel.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Panel));
  }
  ~PanelEscalas() override {
    ParametrosPizarra().Inicializar();
    ParametrosPizarra().Encuadre = true;
    EnganchesPizarra() = anteriores;
  }
  void Solapa(const char* Titulo) {
    for (int i = 0; i < Panel.SolapasVisualizacion->count(); ++i)
      if (Panel.SolapasVisualizacion->tabText(i) == QString::fromUtf8(Titulo))
        Panel.SolapasVisualizacion->setCurrentIndex(i);
  }
  // The box focused and emptied, then Texto typed key by key.
  static void Teclear(QLineEdit* E, const char* T) {
    E->setFocus();
    EXPECT_TRUE(E->hasFocus());
    E->selectAll();
    QTest::keyClick(E, Qt::Key_Backspace);
    QTest::keyClicks(E, T);
  }
  Real Zoom(TVistaPizarra V) const { return ParametrosPizarra().ObtenerZoom(V); }
};

}  // namespace

TEST_F(PanelEscalas, TheWindowAndItsTabs) {
  EXPECT_EQ(Panel.windowTitle().toStdString(), "Configuración Visualización Gráfica");
  EXPECT_FALSE(Panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Panel.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(Panel.size(), QSize(377, 153));
  const QRect Pantalla = Panel.screen()->availableGeometry();
  EXPECT_LE((Panel.frameGeometry().center() - Pantalla.center()).manhattanLength(), 1);
  ASSERT_EQ(Panel.SolapasVisualizacion->count(), 3);
  EXPECT_EQ(Panel.SolapasVisualizacion->tabText(0).toStdString(), "Editor");
  EXPECT_EQ(Panel.SolapasVisualizacion->tabText(1).toStdString(), "Ciclo");
  EXPECT_EQ(Panel.SolapasVisualizacion->tabText(2).toStdString(), "Diagramas");
  // A caption that names no view reads as Editor, as in the main window.
  Solapa("Diagramas");
  EXPECT_EQ(Panel.GetSolapa(), TVistaPizarra::vistaDiagramas);
  Panel.SolapasVisualizacion->setTabText(2, "Otra");
  EXPECT_EQ(Panel.GetSolapa(), TVistaPizarra::vistaEditor);
}

TEST_F(PanelEscalas, TheBoxesShowTheViewsFramingAndTheFlag) {
  TParametrosPizarra& P = ParametrosPizarra();
  P.Encuadre = false;
  Solapa("Ciclo");
  Panel.ActualizaVCL();
  EXPECT_EQ(Texto(Panel.EditZoom), "100");
  EXPECT_EQ(Texto(Panel.EditEPos), "12000");
  EXPECT_EQ(Texto(Panel.EditFocoX), "-2.5");
  EXPECT_EQ(Texto(Panel.EditFocoY), "3");
  EXPECT_FALSE(Panel.CheckBoxEncuadre->isChecked());
  P.Encuadre = true;
  Panel.ActualizaVCL();
  EXPECT_TRUE(Panel.CheckBoxEncuadre->isChecked());
  // A click writes the flag back.
  Panel.CheckBoxEncuadre->click();
  EXPECT_FALSE(P.Encuadre);
  // A tab change fills the boxes from that view's slot.
  P.Zooms[5] = 0.5;
  Solapa("Diagramas");
  EXPECT_EQ(Texto(Panel.EditZoom), "50");
}

TEST_F(PanelEscalas, EnterInTheZoomBoxDoublesTheSharedSlot) {
  Solapa("Ciclo");
  Teclear(Panel.EditZoom, "200");
  EXPECT_EQ(Refrescos, 0);
  QTest::keyClick(Panel.EditZoom, Qt::Key_Return);
  EXPECT_EQ(Refrescos, 1);
  EXPECT_EQ(ParametrosPizarra().Zooms[0], 2);
  for (TVistaPizarra V :
       {TVistaPizarra::vistaEditor, TVistaPizarra::vistaCiclo, TVistaPizarra::vistaSintesis})
    EXPECT_EQ(Zoom(V), 2) << static_cast<int>(V);
  EXPECT_EQ(ParametrosPizarra().Zooms[5], 1);
  EXPECT_EQ(Texto(Panel.EditZoom), "200");
  // The applied text is the one Esc now brings back.
  QTest::keyClicks(Panel.EditZoom, "5");
  QTest::keyClick(Panel.EditZoom, Qt::Key_Escape);
  EXPECT_EQ(Texto(Panel.EditZoom), "200");
}

TEST_F(PanelEscalas, LeavingAnEditedBoxAppliesIt) {
  Teclear(Panel.EditEPos, "150");
  Panel.EditFocoY->setFocus();
  EXPECT_EQ(ParametrosPizarra().Escalas[0][0], 1.5L);
  EXPECT_EQ(Refrescos, 1);
  Teclear(Panel.EditFocoY, "-4.25");
  Panel.EditZoom->setFocus();
  EXPECT_EQ(ParametrosPizarra().Focos[0].Y, -4.25L);
  EXPECT_EQ(ParametrosPizarra().Focos[0].X, -2.5L);
  EXPECT_EQ(Refrescos, 2);
  // A visit that types nothing applies nothing.
  Panel.EditFocoX->setFocus();
  Panel.EditZoom->setFocus();
  EXPECT_EQ(Refrescos, 2);
}

// "", "-" and "0" by Enter or by leaving the box, and Esc after typing: the
// zoom stays, nothing is refreshed, no message.
TEST_F(PanelEscalas, TextsThatAreNotAZoomPutTheStoredTextBack) {
  struct TCaso {
    const char* Tecleado;
    bool Salir;  // leave the box instead of Enter
  };
  const TCaso Casos[] = {{"", false}, {"-", false}, {"0", false},
                         {"", true},  {"-", true},  {"0", true}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string("\"") + C.Tecleado + (C.Salir ? "\" and leave" : "\" and Enter"));
    Teclear(Panel.EditZoom, C.Tecleado);
    if (C.Salir)
      Panel.EditFocoX->setFocus();
    else
      QTest::keyClick(Panel.EditZoom, Qt::Key_Return);
    EXPECT_EQ(Texto(Panel.EditZoom), "100");
    EXPECT_EQ(Zoom(TVistaPizarra::vistaEditor), 1);
    EXPECT_EQ(Refrescos, 0);
  }
  Teclear(Panel.EditZoom, "35");
  QTest::keyClick(Panel.EditZoom, Qt::Key_Escape);
  EXPECT_EQ(Texto(Panel.EditZoom), "100");
  Panel.EditFocoX->setFocus();
  EXPECT_EQ(Zoom(TVistaPizarra::vistaEditor), 1);
  EXPECT_EQ(Refrescos, 0);
}

// Every box takes what the property editor takes for a signed number, typed
// or pasted: refused, a text leaves the value and the box as they were; the
// largest finite double is taken (a zoom or scale box as a percentage).
TEST_F(PanelEscalas, EveryBoxTakesWhatThePropertyEditorTakes) {
  const TParametrosPizarra& P = ParametrosPizarra();
  for (int i = 0; i < NumeroCajasEscalas; ++i) {
    const auto Caja = static_cast<TCajaEscalas>(i);
    QLineEdit* E = Panel.Caja(Caja);
    const auto Valor = [&P, Caja] { return TextoCajaEscalas(P, TVistaPizarra::vistaEditor, Caja); };
    const auto Escribir = [E](const char* T, bool Pegado) {
      E->setFocus();
      ASSERT_TRUE(E->hasFocus());
      E->selectAll();
      if (Pegado) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(T));
        QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
      } else {
        E->insert(QString::fromUtf8(T));
      }
      QTest::keyClick(E, Qt::Key_Return);
    };
    for (const char* T : {"1e400", "-1e400", "1e", "--1", "1,5,5", ""})
      for (const bool Pegado : {false, true}) {
        SCOPED_TRACE(E->objectName().toStdString() + (Pegado ? " pasted \"" : " typed \"") + T +
                     "\"");
        const std::string Antes = Valor();
        const std::string Mostrado = Texto(E);
        Escribir(T, Pegado);
        EXPECT_EQ(Valor(), Antes);
        EXPECT_EQ(Texto(E), Mostrado);
      }
    EXPECT_EQ(Refrescos, 0);
    Escribir("1.7976931348623157e308", true);
    EXPECT_EQ(Valor(), RealATexto(MaxInt, 1.7976931348623157e308L)) << E->objectName().toStdString();
    Refrescos = 0;
  }
}

// On the Diagramas tab the scale boxes edit slot 5 plus the edited axis.
TEST_F(PanelEscalas, DiagramasScalesFollowTheEditedAxis) {
  TParametrosPizarra& P = ParametrosPizarra();
  const auto Antes = P.Escalas;
  Solapa("Diagramas");
  Eje = 1;
  Panel.ActualizaVCL();
  Teclear(Panel.EditEVel, "300");
  QTest::keyClick(Panel.EditEVel, Qt::Key_Return);
  EXPECT_EQ(P.Escalas[6][1], 3);
  Eje = 0;
  Panel.ActualizaVCL();
  Teclear(Panel.EditEFuerza, "40");
  QTest::keyClick(Panel.EditEFuerza, Qt::Key_Return);
  EXPECT_EQ(P.Escalas[5][3], 0.4L);
  for (int Ranura = 0; Ranura < NumeroRanuras; ++Ranura)
    for (int M = 0; M < NumeroMagnitudes; ++M)
      if (!(Ranura == 6 && M == 1) && !(Ranura == 5 && M == 3)) {
        EXPECT_EQ(P.Escalas[Ranura][M], Antes[Ranura][M]) << Ranura << " " << M;
      }
  EXPECT_EQ(Refrescos, 2);
}
