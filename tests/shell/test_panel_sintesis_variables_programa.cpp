// The synthesis-variables window in the program: created hidden by its slot's
// factory, reset through the main window's panel reset, shown and hidden by
// the main window's flag (its close box included), and its hooks go with it.
#include <gtest/gtest.h>

#include <memory>

#include "EntornoVentana.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelSintesisVariables.h"
#include "UnSintesisVariables.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  ~TPrograma() { ReiniciarSintesisVariables(); }
  TPanelSintesisVariables* Panel =
      Formularios().Obtener<TPanelSintesisVariables>(frmPanelSintesisVariables);
};

TEST(PanelSintesisVariablesPrograma, ResetByThePanelsAndShownByTheFlag) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  EXPECT_FALSE(p.Panel->isVisible());
  ASSERT_TRUE(EnganchesVentana().ReiniciarVariablesSintesis);
  ASSERT_TRUE(EnganchesSintesis().RefrescarVentanaVariables);
  SintesisVariables().Variables.push_back(std::make_unique<TVariableSintesis>());
  EnganchesSintesis().RefrescarVentanaVariables();
  EXPECT_EQ(p.Panel->windowTitle(), QString("1 Variables de Síntesis"));
  EnganchesVentana().ReiniciarVariablesSintesis();
  EXPECT_TRUE(SintesisVariables().Variables.empty());
  EXPECT_EQ(p.Panel->windowTitle(), QString("0 Variables de Síntesis"));

  p.V->SetVisibilidadVariablesIndividuo(true);
  EXPECT_TRUE(p.Panel->isVisible());
  p.Panel->close();
  EXPECT_FALSE(p.V->VisibleVariablesIndividuo);
  EXPECT_FALSE(p.Panel->isVisible());
  p.V->SetVisibilidadVariablesIndividuo(true);
  p.V->CerrarMecanismo();
  EXPECT_FALSE(p.Panel->isVisible());
}

TEST(PanelSintesisVariablesPrograma, TheHooksGoWithTheWindow) {
  {
    TPrograma p;
    ASSERT_NE(p.Panel, nullptr);
  }
  EXPECT_FALSE(EnganchesVentana().ReiniciarVariablesSintesis);
  EXPECT_FALSE(EnganchesSintesis().RefrescarVentanaVariables);
  EXPECT_FALSE(EnganchesSintesis().SetVisibilidadVariablesIndividuo);
}

}  // namespace
