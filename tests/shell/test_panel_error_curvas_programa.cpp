// The curve-comparison window in the program: created hidden by its slot's
// factory, hidden again when the mechanism is closed, and its hook goes
// with it.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelErrorCurvas.h"
#include "UnTGestorCurvas.h"
#include "UnVentanaPrincipal.h"

namespace {

// The window fills the managers when the program creates it.
struct TPrograma : TProgramaPrueba {
  ~TPrograma() { ReiniciarGestoresComparacion(); }
  TPanelErrorCurvas* Panel = Formularios().Obtener<TPanelErrorCurvas>(frmPanelErrorCurvas);
};

TEST(PanelErrorCurvasPrograma, CreatedHiddenAndHiddenAgainWhenTheMechanismCloses) {
  TPrograma p;
  ASSERT_NE(p.Panel, nullptr);
  EXPECT_FALSE(p.Panel->isVisible());
  ASSERT_TRUE(EnganchesVentana().AplicarVisibilidadErrorCurvas);
  // The default triangles at scale 20.
  ASSERT_EQ(GestorCurvas().GetCurvaTransformada(1).NumeroPuntos, 3);
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(1).X[1], 200);
  p.Panel->showMaximized();
  EXPECT_TRUE(p.Panel->isVisible());
  p.V->CerrarMecanismo();
  EXPECT_FALSE(p.Panel->isVisible());
}

TEST(PanelErrorCurvasPrograma, TheHookGoesWithTheWindow) {
  {
    TPrograma p;
    ASSERT_NE(p.Panel, nullptr);
  }
  EXPECT_FALSE(EnganchesVentana().AplicarVisibilidadErrorCurvas);
}

}  // namespace
