// The relative-motion panel, docked in a container, over the frame and the
// four-bar: what is enabled and shown, and every event ending in Refrescar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <string>
#include <vector>

#include "../MundoCapas.h"
#include "UnPanelMovimientoRelativo.h"

namespace {

// The panel docked in a plain container, with its hooks counting refreshes and answering whether a
// mechanism is open and which board view is current.
struct TPanel {
  TMundoCapas W;
  QWidget Contenedor;
  // Created with no parent; addWidget in the constructor reparents it to Contenedor, which then
  // owns and deletes it.
  TPanelMovimientoRelativo* P = new TPanelMovimientoRelativo;
  bool Abierto = false;
  int Refrescos = 0;
  // Read through the board's VistaActual hook, set in the constructor; the destructor clears that
  // hook because the lambda captures this.
  TVistaPizarra Vista = TVistaPizarra::vistaEditor;

  TPanel() {
    new QHBoxLayout(&Contenedor);
    Contenedor.layout()->addWidget(P);
    P->Refrescar = [this] { ++Refrescos; };
    P->MecanismoAbierto = [this] { return Abierto; };
    EnganchesPizarra().VistaActual = [this] { return Vista; };
    Contenedor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Contenedor));
    // Called after showing so the visibility checks reflect what this call decided.
    P->ActualizarControles();
  }
  ~TPanel() { EnganchesPizarra().VistaActual = nullptr; }

  std::vector<std::string> Textos(const QComboBox* C) const {
    std::vector<std::string> r;
    for (int i = 0; i < C->count(); ++i) r.push_back(C->itemText(i).toStdString());
    return r;
  }
};

}  // namespace

TEST(PanelMovimientoRelativo, NothingIsEnabledWithoutAMechanism) {
  TPanel T;
  for (QWidget* W : std::initializer_list<QWidget*>{
           T.P->BotonEstadoMovimientoRelativo, T.P->RadioButtonMovimientoRelativoEslabon,
           T.P->RadioButtonMovimientoRelativoPunto, T.P->ComboBoxEslabonReferencia,
           T.P->ComboBoxPuntoReferencia})
    EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
  EXPECT_FALSE(T.P->ComboBoxPuntoEslabonReferencia->isVisible());
  EXPECT_FALSE(T.P->BotonResetMovimientoRelativo->isVisible());
  EXPECT_EQ(T.P->RadioButtonMovimientoRelativoEslabon->text(), QString("Eslabón"));
  EXPECT_EQ(T.P->RadioButtonMovimientoRelativoPunto->text(), QString("Punto"));
  // The Tag property tells the two mode radios apart: 1 for link, 2 for point.
  EXPECT_EQ(T.P->RadioButtonMovimientoRelativoEslabon->property("Tag").toInt(), 1);
  EXPECT_EQ(T.P->RadioButtonMovimientoRelativoPunto->property("Tag").toInt(), 2);
}

TEST(PanelMovimientoRelativo, ToggleModesAndLists) {
  TPanel T;
  T.W.CuatroBarras();
  T.Abierto = true;
  T.P->ActualizarControles();
  TMovimientoRelativo& M = MovimientoRelativo();
  EXPECT_TRUE(T.P->BotonEstadoMovimientoRelativo->isEnabled());
  // With a mechanism open, only the on/off button is enabled; the mode radios wait until relative
  // motion is active.
  EXPECT_FALSE(T.P->RadioButtonMovimientoRelativoEslabon->isEnabled());
  // Link list: "Fijo" and then the links; point list: "Ninguno" and then the points A and B.
  EXPECT_EQ(T.Textos(T.P->ComboBoxEslabonReferencia),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(T.Textos(T.P->ComboBoxPuntoReferencia),
            (std::vector<std::string>{"Ninguno", "Punto A", "Punto B"}));
  EXPECT_FALSE(T.P->ComboBoxEslabonReferencia->itemIcon(0).isNull());
  EXPECT_FALSE(T.P->ComboBoxEslabonReferencia->itemIcon(1).isNull());

  // Each event below adds one refresh: the toggle makes 1, the link radio 2, and the link choice
  // 3.
  QTest::mouseClick(T.P->BotonEstadoMovimientoRelativo, Qt::LeftButton);
  EXPECT_TRUE(M.Activo);
  EXPECT_EQ(T.Refrescos, 1);
  EXPECT_TRUE(T.P->RadioButtonMovimientoRelativoEslabon->isEnabled());
  // No mode yet: neither list.
  EXPECT_FALSE(T.P->ComboBoxEslabonReferencia->isVisible());
  EXPECT_FALSE(T.P->ComboBoxPuntoReferencia->isVisible());

  QTest::mouseClick(T.P->RadioButtonMovimientoRelativoEslabon, Qt::LeftButton);
  EXPECT_EQ(M.Modo, movimientoEslabon);
  EXPECT_EQ(T.Refrescos, 2);
  EXPECT_TRUE(T.P->ComboBoxEslabonReferencia->isVisible());
  EXPECT_FALSE(T.P->ComboBoxPuntoReferencia->isVisible());
  // Index 2 is Barra 3, the coupler; the origin then becomes A, and the third list offers that
  // link's points.
  T.P->ComboBoxEslabonReferencia->setCurrentIndex(2);
  EXPECT_EQ(M.ObtenerReferencia(), T.W.F.Acoplador);
  EXPECT_EQ(M.ObtenerOrigen(), T.W.F.A);
  EXPECT_EQ(T.Refrescos, 3);
  EXPECT_EQ(T.Textos(T.P->ComboBoxPuntoEslabonReferencia),
            (std::vector<std::string>{"Punto A", "Punto B"}));

  // The point radio and the point choice make 4 and 5; choosing a point hides the link's point
  // list.
  QTest::mouseClick(T.P->RadioButtonMovimientoRelativoPunto, Qt::LeftButton);
  EXPECT_EQ(M.Modo, movimientoPunto);
  EXPECT_FALSE(T.P->ComboBoxEslabonReferencia->isVisible());
  EXPECT_TRUE(T.P->ComboBoxPuntoReferencia->isVisible());
  EXPECT_FALSE(T.P->RadioButtonMovimientoRelativoEslabon->isChecked());
  T.P->ComboBoxPuntoReferencia->setCurrentIndex(2);
  EXPECT_EQ(M.ObtenerReferencia(), T.W.F.B);
  EXPECT_EQ(T.Refrescos, 5);
  EXPECT_FALSE(T.P->ComboBoxPuntoEslabonReferencia->isVisible());
  // The hidden button only refreshes.
  T.P->BotonResetMovimientoRelativo->click();
  EXPECT_EQ(T.Refrescos, 6);
}

TEST(PanelMovimientoRelativo, HiddenOutsideEditorAndCiclo) {
  TPanel T;
  T.W.CuatroBarras();
  T.Abierto = true;
  TMovimientoRelativo& M = MovimientoRelativo();
  M.Activo = true;
  M.Modo = movimientoPunto;
  M.SeleccionarPunto(T.W.F.A);
  // Shown only in the editor and cycle views. In each view the reference is non-null while the
  // panel is shown and null once it is hidden.
  const struct {
    TVistaPizarra Vista;
    bool Visible;
  } Casos[] = {{TVistaPizarra::vistaEditor, true},     {TVistaPizarra::vistaCiclo, true},
               {TVistaPizarra::vistaDiagramas, false}, {TVistaPizarra::vistaPoligonos, false},
               {TVistaPizarra::vistaSintesis, false},  {TVistaPizarra::vistaFuncion, false}};
  for (const auto& C : Casos) {
    T.Vista = C.Vista;
    T.P->ActualizarControles();
    EXPECT_EQ(T.P->isVisible(), C.Visible) << static_cast<int>(C.Vista);
    EXPECT_EQ(M.ObtenerReferencia() != nullptr, C.Visible);
  }
}

TEST(PanelMovimientoRelativo, InicializarGoesBackToFijoAndNinguno) {
  TPanel T;
  T.W.CuatroBarras();
  T.Abierto = true;
  TMovimientoRelativo& M = MovimientoRelativo();
  M.Activo = true;
  M.Modo = movimientoEslabon;
  M.SeleccionarEslabon(T.W.F.Balancin);
  T.P->ActualizarControles();
  ASSERT_EQ(T.P->ComboBoxEslabonReferencia->currentText(), QString("Barra 4"));
  // Inicializar puts both lists back to index 0 and unchecks the button and radio, while keeping
  // the lists. No refresh happens, not even from the earlier ActualizarControles.
  T.P->Inicializar();
  // The four-bar stays listed.
  EXPECT_EQ(T.Textos(T.P->ComboBoxEslabonReferencia),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(T.Textos(T.P->ComboBoxPuntoReferencia),
            (std::vector<std::string>{"Ninguno", "Punto A", "Punto B"}));
  EXPECT_EQ(T.P->ComboBoxEslabonReferencia->currentIndex(), 0);
  EXPECT_EQ(T.P->ComboBoxPuntoReferencia->currentIndex(), 0);
  EXPECT_FALSE(T.P->BotonEstadoMovimientoRelativo->isChecked());
  EXPECT_FALSE(T.P->RadioButtonMovimientoRelativoEslabon->isChecked());
  EXPECT_EQ(T.Refrescos, 0);
}
