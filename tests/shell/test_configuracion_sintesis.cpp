// The differential evolution's configuration window in the program: the
// main window's panel reset reaches it, and its visibility setter and close
// box keep the flag in step.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"
#include "UnVentanaPrincipal.h"

namespace {

// A test program whose main window is reached as V; the genetic configuration is reset on entry
// and again on exit, so values a test changes do not carry into the next test.
struct TPrograma : TProgramaPrueba {
  TPrograma() { ReiniciarConfiguracionAlgoritmoGenetico(); }
  ~TPrograma() {
    ReiniciarConfiguracionAlgoritmoGenetico();
    ModuloTablasGenetico().TablasValidas = false;
  }
  // Default member initializers run after the base is built but before the constructor body, so
  // the panel is fetched before that reset; a null result fails each test's first assertion.
  TPanelSintesisConfiguracionAlgoritmoGenetico* Panel =
      Formularios().Obtener<TPanelSintesisConfiguracionAlgoritmoGenetico>(
          frmPanelSintesisConfiguracionAlgoritmoGenetico);
};

TEST(ConfiguracionSintesis, PanelResetReachesTheWindowsReiniciar) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  ASSERT_TRUE(EnganchesVentana().ReiniciarConfiguracionGenetico);
  // Each value is moved off its default (lots 1 to 100, Kmax 0.95, 1000 generations), so the reset
  // can be seen both in the configuration and in the panel's boxes.
  p.Panel->SetLoteInicial(5);
  p.Panel->SetLoteFinal(8);
  ConfiguracionAlgoritmoGenetico().Kmax = 0.5L;
  ConfiguracionAlgoritmoGenetico().SetNumeroGeneraciones(12);
  p.V->ReiniciarPaneles();
  EXPECT_EQ(ConfiguracionLotes().Inicial, 1);
  EXPECT_EQ(ConfiguracionLotes().Final, 100);
  EXPECT_EQ(ConfiguracionAlgoritmoGenetico().Kmax, 0.95L);
  EXPECT_EQ(ConfiguracionAlgoritmoGenetico().GetNumeroGeneraciones(), 1000);
  EXPECT_EQ(p.Panel->SpinEditNGeneraciones->value(), 1000);
  EXPECT_EQ(p.Panel->EditKmax->text(), QString("0.95"));
}

TEST(ConfiguracionSintesis, VisibilitySetterShowsTheSlotsWindowAndCloseHidesIt) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  ASSERT_TRUE(EnganchesSintesis().SetVisibilidadConfiguracionSintesis);
  EXPECT_FALSE(p.Panel->isVisible());
  p.V->SetVisibilidadConfiguracionSintesis(true);
  EXPECT_TRUE(p.V->VisibleConfiguracionSintesis);
  EXPECT_TRUE(p.Panel->isVisible());
  // Closing through the close box, not the setter, must also clear the window's flag.
  p.Panel->close();
  EXPECT_FALSE(p.V->VisibleConfiguracionSintesis);
  EXPECT_FALSE(p.Panel->isVisible());
}

// The inner scope destroys the program, after which both hooks must be empty.
TEST(ConfiguracionSintesis, TheWindowsHooksGoWithTheirWindows) {
  {
    TPrograma p;
    ASSERT_NE(p.Panel, nullptr);
  }
  EXPECT_FALSE(EnganchesVentana().ReiniciarConfiguracionGenetico);
  EXPECT_FALSE(EnganchesSintesis().SetVisibilidadConfiguracionSintesis);
}

}  // namespace
