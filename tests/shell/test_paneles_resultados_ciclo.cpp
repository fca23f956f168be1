// The selection window and the cycle results window as the program creates
// them in their slots: the factories reach the selection, the visibility
// actions and close boxes keep both windows and the menu in step, and the
// seams go with the windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnEnganchesVentana.h"
#include "UnPanelExportar.h"
#include "UnPanelFormatoExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnTGeneradorCiclo.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelExportar* Seleccion = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
  TPanelResultadosCiclo* Ciclo =
      Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
};

TEST(PanelesResultadosCiclo, SlotsCreateTheWindowsFedByTheFactories) {
  TPrograma P;
  ASSERT_NE(P.Seleccion, nullptr);
  ASSERT_NE(P.Ciclo, nullptr);
  EXPECT_NE(Formularios().Obtener<TPanelFormatoExportar>(frmPanelFormatoExportar), nullptr);
  EXPECT_FALSE(P.Seleccion->isVisible());
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  // Pin supports O2 and O4, end points A and B; three bars.
  EXPECT_EQ(P.Seleccion->Seleccion().NumeroEntidades(pagPuntos), 4);
  EXPECT_EQ(P.Seleccion->Seleccion().NumeroEntidades(pagEslabones), 3);
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_TRUE(h.RellenarResultadosCiclo && h.ReiniciarResultadosCiclo);
  EXPECT_TRUE(EnganchesGenerador().RellenarResultadosCiclo);
}

TEST(PanelesResultadosCiclo, ActionsAndCloseBoxesKeepTheWindowsInStep) {
  TPrograma P;
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  // As after a computed cycle.
  P.V->CicloCalculado = true;
  P.V->AccionVisibilidadResultadosCiclo->setEnabled(true);
  // Nothing selected: the cycle results open the selection with them.
  P.V->AccionVisibilidadResultadosCiclo->trigger();
  EXPECT_TRUE(P.V->VisibleResultadosCiclo);
  EXPECT_TRUE(P.V->VisibleSelectorResultadosCiclo);
  EXPECT_TRUE(P.Seleccion->isVisible());
  EXPECT_TRUE(P.V->AccionVisibilidadSelectorResultadosCiclo->isChecked());
  // The selection's close box runs its own action; the window stays alive.
  QCloseEvent Cierre;
  QCoreApplication::sendEvent(P.Seleccion, &Cierre);
  EXPECT_FALSE(P.V->VisibleSelectorResultadosCiclo);
  EXPECT_FALSE(P.V->AccionVisibilidadSelectorResultadosCiclo->isChecked());
  EXPECT_EQ(Formularios().Obtener<TPanelExportar>(frmPanelExportar), P.Seleccion);
  // A tick reaches the visible cycle results.
  P.Seleccion->Seleccion().PulsarCabecera(pagPuntos, 2, 2, brIzquierdo);
  P.Seleccion->PulsarCabecera(pagPuntos, 112 + 64 + 3 * 16, brIzquierdo);
  EXPECT_EQ(P.Ciclo->Tabla(pagPuntos).NumeroColumnas(), 8);
  // The cycle results' close box hides both windows.
  P.V->AccionVisibilidadSelectorResultadosCiclo->trigger();
  QCloseEvent Otro;
  QCoreApplication::sendEvent(P.Ciclo, &Otro);
  EXPECT_FALSE(P.V->VisibleResultadosCiclo);
  EXPECT_FALSE(P.V->VisibleSelectorResultadosCiclo);
}

TEST(PanelesResultadosCiclo, TheWindowsTakeTheirSeamsBack) {
  TPrograma P;
  Formularios().Registrar(frmPanelResultadosCiclo, nullptr);
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_FALSE(h.RellenarResultadosCiclo || h.ReiniciarResultadosCiclo);
  EXPECT_FALSE(EnganchesGenerador().RellenarResultadosCiclo);
  Formularios().Registrar(frmPanelExportar, nullptr);
  // A new mechanism reaches no freed selection.
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
}

}  // namespace
