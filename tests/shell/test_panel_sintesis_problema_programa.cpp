// The synthesis problem window in the program: created by its slot's
// factory over the one problem, reset by the main window's panel reset,
// hidden through the main window by its close box, and its hooks go with it.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelSintesisProblema.h"
#include "UnSintesisProblema.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelSintesisProblema* Panel =
      Formularios().Obtener<TPanelSintesisProblema>(frmPanelSintesisProblema);
};

TEST(PanelSintesisProblemaPrograma, ElReinicioDePanelesReiniciaElProblema) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  EXPECT_EQ(&p.Panel->Problema(), &SintesisProblema());
  ASSERT_TRUE(EnganchesVentana().ReiniciarProblemaSintesis);
  SintesisProblema().SetRutaSintesis("/otra");
  p.V->ReiniciarPaneles();
  EXPECT_EQ(SintesisProblema().RutaSintesis, RutaSintesisPorDefecto());
  EXPECT_EQ(p.Panel->EditRutaSintesis->text().toStdString(), RutaSintesisPorDefecto());
}

TEST(PanelSintesisProblemaPrograma, LaCajaDeCierreLoOcultaPorLaVentanaPrincipal) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  p.V->SetVisibilidadProblemaSintesis(true);
  EXPECT_TRUE(p.Panel->isVisible());
  p.Panel->close();
  EXPECT_FALSE(p.V->VisibleProblemaSintesis);
  EXPECT_FALSE(p.Panel->isVisible());
}

TEST(PanelSintesisProblemaPrograma, LosEnganchesSeVanConLaVentana) {
  {
    TPrograma p;
    ASSERT_NE(p.Panel, nullptr);
    EXPECT_TRUE(EnganchesSintesis().RegenerarContornos);
  }
  EXPECT_FALSE(EnganchesVentana().ReiniciarProblemaSintesis);
  EXPECT_FALSE(EnganchesSintesis().RegenerarContornos);
  EXPECT_FALSE(SintesisProblema().Enganches.ActualizarBotones);
}

}  // namespace
