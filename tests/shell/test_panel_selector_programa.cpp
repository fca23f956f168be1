// The result selector as the program creates it in its slot: hidden, its
// lists fed by the tree factories and deletions, reset and placed by the
// main window's panel reset, its seams taken back when it goes.
#include <gtest/gtest.h>

#include <QButtonGroup>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnComboEntidades.h"
#include "UnObservadorPaneles.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TProgramaSelector : TProgramaPrueba {
  TPanelSelectorCompVarEntidad* S =
      Formularios().Obtener<TPanelSelectorCompVarEntidad>(frmPanelSelectorCompVarEntidad);
};

}  // namespace

TEST(SelectorPrograma, TheSlotCreatesItHiddenAndTheFactoriesFillItsLists) {
  TProgramaSelector P;
  ASSERT_NE(P.S, nullptr);
  EXPECT_FALSE(P.S->isVisible());
  // The slider-crank: end points A, B and the eccentric end B'; the crank,
  // the coupler, the eccentricity and the slider.
  TNodoArbol* R = CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMecBielaManivela);
  EXPECT_EQ(P.S->Selector().Puntos().size(), 3u);
  EXPECT_EQ(P.S->Selector().Eslabones().size(), 4u);
  EXPECT_EQ(P.S->ComboListaEslabones->count(), 4);
  P.S->Selector().SetEntidad(P.S->Selector().Eslabones()[2]);
  EXPECT_EQ(P.S->GrupoTipoEntidad->checkedId(), 1);
  P.V->ArbolMecanismo().Eliminar(R);
  EXPECT_TRUE(P.S->Selector().Eslabones().empty());
  EXPECT_EQ(P.S->Selector().GetEntidad(), nullptr);
  EXPECT_EQ(P.S->GrupoTipoEntidad->checkedId(), -1);
}

TEST(SelectorPrograma, ThePanelResetClearsItAndPlacesItAtTheBoard) {
  TProgramaSelector P;
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  P.S->Selector().SetEntidad(P.S->Selector().Puntos()[0]);
  P.S->move(P.V->GetOrigenPizarra() + QPoint(40, 30));
  ASSERT_TRUE(EnganchesVentana().ReiniciarSelector);
  P.V->ReiniciarPaneles();
  EXPECT_EQ(P.S->Selector().GetEntidad(), nullptr);
  EXPECT_EQ(P.S->Selector().GetTipoEntidad(), tipoNinguno);
  EXPECT_EQ(P.S->pos(), P.V->GetOrigenPizarra());
}

TEST(SelectorPrograma, ItTakesItsSeamsBackWhenItGoes) {
  TProgramaSelector P;
  Formularios().Registrar(frmPanelSelectorCompVarEntidad, nullptr);
  EXPECT_FALSE(EnganchesVentana().ReiniciarSelector);
  auto* O = dynamic_cast<TObservadorPaneles*>(&ObservadorEntidades());
  ASSERT_NE(O, nullptr);
  EXPECT_EQ(O->Selector, nullptr);
  // The factories still run with the other panels listening.
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
}
