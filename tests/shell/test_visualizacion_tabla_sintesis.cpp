// The optimiser table view in the program: the forms registry creates it in
// its slot, the main window's visibility setter redraws it before showing
// it, its close box goes through that setter, and the hooks go with their
// windows.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnEnganchesSintesis.h"
#include "UnFormularios.h"
#include "UnPanelVisualizacionTabla.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelVisualizacionTabla* Ventana =
      Formularios().Obtener<TPanelVisualizacionTabla>(frmPanelVisualizacionTabla);
};

TEST(VisualizacionTablaSintesis, SetterRedrawsShowsAndCloseHides) {
  TPrograma p;
  ASSERT_NE(p.Ventana, nullptr);
  EXPECT_STREQ(TFormularios::Nombre(frmPanelVisualizacionTabla), "TPanelVisualizacionTabla");
  EXPECT_FALSE(p.Ventana->isVisible());
  // A record of P = 4 with one generation row: the picture is composed on showing.
  // The windows keep these globals: set and put back, never replaced.
  const int PAnterior = ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion();
  const int NAnterior = ProblemaOptimizacion().GetNumeroVariables();
  ConfiguracionAlgoritmoGenetico().SetNumeroIndividuosPoblacion(4);
  ProblemaOptimizacion().SetNumeroVariables(1);
  ModuloTablasGenetico().CrearTablas();
  for (TTablaMemoria* t :
       {&ModuloTablasGenetico().TablaPoblaciones, &ModuloTablasGenetico().TablaDominancia}) {
    t->AbrirFila();
    t->ConfirmarFila();
  }
  p.Ventana->SetCapaVisible(capaIndividuoFactible, true);
  EXPECT_TRUE(p.Ventana->MapaTabla.isNull());
  ASSERT_TRUE(EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis);
  EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis(true);
  EXPECT_TRUE(p.V->VisibleVisualizacionTablas);
  EXPECT_TRUE(p.Ventana->isVisible());
  EXPECT_EQ(p.Ventana->MapaTabla.size(), QSize(1, 4));
  p.Ventana->close();
  EXPECT_FALSE(p.V->VisibleVisualizacionTablas);
  EXPECT_FALSE(p.Ventana->isVisible());
  ModuloTablasGenetico().VaciarTablas();
  ProblemaOptimizacion().SetNumeroVariables(NAnterior);
  ConfiguracionAlgoritmoGenetico().SetNumeroIndividuosPoblacion(PAnterior);
}

TEST(VisualizacionTablaSintesis, TheHooksGoWithTheirWindows) {
  {
    TPrograma p;
    ASSERT_NE(p.Ventana, nullptr);
    EXPECT_TRUE(EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis);
    EXPECT_TRUE(EnganchesVentana().RedibujarVisualizacionTablas);
  }
  EXPECT_FALSE(EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis);
  EXPECT_FALSE(EnganchesVentana().RedibujarVisualizacionTablas);
}

}  // namespace
