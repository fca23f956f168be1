// The colour picker, shown through the modal-form service with a script of
// what the user does in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "UnDefinicionColores.h"
#include "UnPanelColores.h"
#include "UnServicioFormularios.h"

namespace {

// Shows the form, lets the script act on it, and answers its result.
class TGuionPanel final : public TServicioFormularios {
public:
  explicit TGuionPanel(std::function<void(QDialog&)> Guion)
      : guion(std::move(Guion)), anterior(InstalarServicioFormularios(this)) {}
  ~TGuionPanel() override { InstalarServicioFormularios(anterior); }

  int MostrarModal(QDialog& Formulario) override {
    Formulario.setResult(-1);
    Formulario.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Formulario));
    guion(Formulario);
    QApplication::processEvents();
    EXPECT_FALSE(Formulario.isVisible()) << "the form did not close";
    return Formulario.result();
  }

private:
  std::function<void(QDialog&)> guion;
  TServicioFormularios* anterior;
};

}  // namespace

TEST(PanelColores, FortyExclusiveSwatchesInRowsOfEight) {
  TPanelColores P;
  EXPECT_EQ(P.objectName(), QStringLiteral("PanelColores"));
  EXPECT_EQ(P.windowTitle(), QStringLiteral("Colores"));
  EXPECT_FALSE(P.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(P.ColorSeleccionado(), 0);
  for (int i = 0; i < NumeroColores; ++i) {
    TBotonColor* B = P.Boton(i);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->objectName(), QStringLiteral("ToolButton%1").arg(i + 1));
    EXPECT_EQ(B->size(), QSize(16, 16));
    // Rows of eight inside the bar's border of 2 pixels.
    EXPECT_EQ(B->pos(), QPoint(2 + 16 * (i % 8), 2 + 16 * (i / 8))) << i;
    EXPECT_TRUE(B->isCheckable());
    EXPECT_EQ(B->isChecked(), i == 0);  // button 1 is down at creation
  }
  EXPECT_EQ(P.Boton(40), nullptr);
  // Selecting another colour releases the first.
  P.SeleccionarColor(26);
  EXPECT_EQ(P.ColorSeleccionado(), 26);
  EXPECT_FALSE(P.Boton(0)->isChecked());
  EXPECT_TRUE(P.Boton(26)->isChecked());
}

TEST(PanelColores, TheSelectedColourShowsAcrossTheBottomOfTheBar) {
  TPanelColores P;
  P.SeleccionarColor(colorRed);
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  const QImage I = P.BarraColores()->grab().toImage();
  // The strip: from the left border to the width less the border, from the
  // height less four borders, three borders high; outlined in grey.
  const int H = P.BarraColores()->height();
  EXPECT_EQ(H, 2 * 2 + 5 * 16 + 5 * 2);
  EXPECT_EQ(I.pixelColor(I.width() / 2, H - 5), QColor(255, 0, 0));
  EXPECT_EQ(I.pixelColor(2, H - 8), QColor(0x80, 0x80, 0x80));
  // Each button is a swatch of its colour, its bounds shrunk by 2.
  const QImage Azul = P.Boton(colorBlue)->grab().toImage();
  EXPECT_EQ(Azul.pixelColor(8, 8), QColor(0, 0, 255));
  EXPECT_NE(Azul.pixelColor(0, 8), QColor(0, 0, 255));
}

TEST(PanelColores, AClickAcceptsWithThatColour) {
  TPanelColores P;
  TGuionPanel Guion([&](QDialog&) {
    QTest::mouseClick(P.Boton(13), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  });
  EXPECT_EQ(MostrarModal(P), QDialog::Accepted);
  EXPECT_EQ(P.ColorSeleccionado(), 13);
  EXPECT_TRUE(P.Boton(13)->isChecked());
}

TEST(PanelColores, EscapeRejectsAndKeepsThePreviousColour) {
  TPanelColores P;
  P.SeleccionarColor(9);
  TGuionPanel Guion([&](QDialog& F) { QTest::keyClick(&F, Qt::Key_Escape); });
  EXPECT_EQ(MostrarModal(P), QDialog::Rejected);
  EXPECT_EQ(P.ColorSeleccionado(), 9);
  EXPECT_TRUE(P.Boton(9)->isChecked());
}
