// The differential evolution's tables window in the program: the forms
// registry creates it in its slot, the main window's visibility setter shows
// and hides it, its close box goes through that setter, and the hooks the
// main window and the window install go with them.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnEnganchesSintesis.h"
#include "UnFormularios.h"
#include "UnTModuloTablasGenetico.h"
#include "UnVentanaPrincipal.h"
#include "UnVentanaTablasGenetico.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TVentanaTablasGenetico* Ventana =
      Formularios().Obtener<TVentanaTablasGenetico>(frmModuloTablasGenetico);
};

TEST(TablasSintesis, VisibilitySetterShowsTheSlotsWindowAndCloseHidesIt) {
  TPrograma p;
  ASSERT_NE(p.Ventana, nullptr);
  EXPECT_STREQ(TFormularios::Nombre(frmModuloTablasGenetico), "TModuloTablasGenetico");
  EXPECT_FALSE(p.Ventana->isVisible());
  ASSERT_TRUE(EnganchesSintesis().SetVisibilidadTablasSintesis);
  EnganchesSintesis().SetVisibilidadTablasSintesis(true);
  EXPECT_TRUE(p.V->VisibleTablasSintesis);
  EXPECT_TRUE(p.Ventana->isVisible());
  p.Ventana->close();
  EXPECT_FALSE(p.V->VisibleTablasSintesis);
  EXPECT_FALSE(p.Ventana->isVisible());
  p.V->SetVisibilidadTablasSintesis(true);
  EXPECT_TRUE(p.Ventana->isVisible());
  p.V->SetVisibilidadTablasSintesis(false);
  EXPECT_FALSE(p.Ventana->isVisible());
}

TEST(TablasSintesis, TheHooksGoWithTheirWindows) {
  {
    TPrograma p;
    ASSERT_NE(p.Ventana, nullptr);
    EXPECT_TRUE(EnganchesSintesis().Refrescar);
    EXPECT_TRUE(EnganchesSintesis().SetVisibilidadTablasSintesis);
    EXPECT_TRUE(ModuloTablasGenetico().OnTablasCambiadas);
  }
  EXPECT_FALSE(EnganchesSintesis().Refrescar);
  EXPECT_FALSE(EnganchesSintesis().SetVisibilidadTablasSintesis);
  EXPECT_FALSE(ModuloTablasGenetico().OnTablasCambiadas);
}

}  // namespace
