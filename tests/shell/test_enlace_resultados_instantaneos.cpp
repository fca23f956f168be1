// The instantaneous results window as the program creates it in its slot:
// the rows it hears from the tree factories, the main window's refresh and
// reset, the cycle generator's position, the visibility action and the close
// box, and the seams taken back when it goes.
#include <gtest/gtest.h>

#include <QAction>
#include <QTableView>
#include <QTest>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnTDiagrama.h"
#include "UnTGeneradorCiclo.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelResultadosInstantaneos* R =
      Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
};

}  // namespace

TEST(EnlaceResultadosInstantaneos, RowsHooksActionAndCloseBox) {
  TPrograma P;
  ASSERT_NE(P.R, nullptr);
  // The four-bar: four points and three bars.
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  EXPECT_EQ(P.R->ArbolNombresPuntos->model()->rowCount(), 4);
  EXPECT_EQ(P.R->ArbolNombresEslabones->model()->rowCount(), 3);
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_TRUE(h.RefrescarResultadosInst && h.ReiniciarResultadosInst);

  // Hidden, the generator's position does not reach it.
  ASSERT_TRUE(EnganchesGenerador().MostrarPosicionResultadosInstantaneos);
  EnganchesGenerador().MostrarPosicionResultadosInstantaneos(4);
  EXPECT_EQ(P.R->Modelo().Posicion, 0);

  P.V->show();
  ASSERT_TRUE(P.V->AccionVisibilidadResultadosInst->isEnabled());
  P.V->AccionVisibilidadResultadosInst->trigger();
  EXPECT_TRUE(P.V->VisibleResultadosInst);
  EXPECT_TRUE(P.R->isVisible());
  EXPECT_TRUE(P.V->AccionVisibilidadResultadosInst->isChecked());
  EXPECT_EQ(P.R->windowTitle(), QString("Resultados Instantaneos Absolutos"));
  EnganchesGenerador().MostrarPosicionResultadosInstantaneos(4);
  EXPECT_EQ(P.R->Modelo().Posicion, 4);
  h.RefrescarResultadosInst(0);
  EXPECT_EQ(P.R->Modelo().Posicion, 0);

  // The close box hides it through the action; the window stays.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.R));
  P.R->close();
  EXPECT_FALSE(P.R->isVisible());
  EXPECT_FALSE(P.V->VisibleResultadosInst);
  EXPECT_FALSE(P.V->AccionVisibilidadResultadosInst->isChecked());
  EXPECT_EQ(Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos),
            P.R);
}

TEST(EnlaceResultadosInstantaneos, TheDiagramWritesItsValuesWithTheseDecimals) {
  TPrograma P;
  ASSERT_NE(P.R, nullptr);
  P.R->EstablecerDecimales(3);
  EXPECT_EQ(Diagrama().TextoValor(1.23456L), "1.235");
  EXPECT_EQ(Diagrama().TextoValor(20), "20");  // at most that many
  P.R->EstablecerDecimales(0);
  EXPECT_EQ(Diagrama().TextoValor(1.5L), "2");
}

TEST(EnlaceResultadosInstantaneos, SeamsTakenBackWhenItGoes) {
  TPrograma P;
  Formularios().Registrar(frmPanelResultadosInstantaneos, nullptr);
  EXPECT_FALSE(Diagrama().Enganches.ObtenerDecimales);
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_FALSE(h.RefrescarResultadosInst || h.ReiniciarResultadosInst);
  EXPECT_FALSE(EnganchesGenerador().MostrarPosicionResultadosInstantaneos);
  // The factories still run with the window gone.
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
}
