// The selection of the current entity as the tree panel holds it in its
// slot: the rule it applies, the states, the views that hide it, the panels
// it refreshes, the main window's hooks it fills (the selected node,
// "Cruzado") and takes back when it goes, closing. The mechanism is the
// default four-bar built on the main window's tree.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTabBar>
#include <QTest>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnContextoDibujoVentana.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMec4Barras.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelArbolMecanismo* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  // The four-bar's root, its crank's support and its points A and B.
  TNodoArbol* Raiz = CrearMecanismoArbol(V->ArbolMecanismo(), codigoMec4Barras);
  TNodoArbol* O2 = Raiz->GetHijo(0);
  TNodoArbol* A = Raiz->GetHijo(1);
  TNodoArbol* B = Raiz->GetHijo(2);

  ~TPrograma() { ModoManipulacion = ManipulacionNinguna; }

  int Estado(TNodoArbol* N) const { return N->GetDatos()->GetEstado(); }
};

std::uint8_t Vista(TVistaPizarra V) {
  return static_cast<std::uint8_t>(V);
}

}  // namespace

TEST(SeleccionArbol, TheRegistryCreatesTheHiddenPanelWithItsHooks) {
  TPrograma P;
  ASSERT_NE(P.Arbol, nullptr);
  EXPECT_FALSE(P.Arbol->isVisible());
  EXPECT_EQ(P.Arbol->windowTitle(), QString("Arbol del Mecanismo"));
  EXPECT_EQ(P.Arbol->minimumWidth(), 212);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, nullptr);
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_TRUE(h.GetNodoSeleccionado && h.GetCruzado && h.SetCruzado);

  // Gone, it takes its hooks back.
  Formularios().Registrar(frmPanelArbolMecanismo, nullptr);
  EXPECT_FALSE(h.GetNodoSeleccionado || h.GetCruzado || h.SetCruzado);
  P.V->ActualizarCruzado();
  EXPECT_TRUE(P.V->CheckBoxCruzado->isHidden());
}

TEST(SeleccionArbol, SelectingMovesTheSelectedStateAndRefusesReferences) {
  TPrograma P;
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.A));
  EXPECT_EQ(P.Arbol->NodoSeleccionado, P.A);
  EXPECT_EQ(P.Estado(P.A), 2);
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.O2));
  EXPECT_EQ(P.Estado(P.A), 0);
  EXPECT_EQ(P.Estado(P.O2), 2);

  // A reference to A (a point hung under another group) is not taken.
  TNodoArbol* Referencia =
      P.V->ArbolMecanismo().Agregar(P.B, codigoReferenciaPunto, P.A->GetDatos());
  EXPECT_FALSE(P.Arbol->SeleccionarNodo(Referencia));
  EXPECT_EQ(P.Arbol->NodoSeleccionado, P.O2);
  EXPECT_EQ(P.Estado(P.O2), 2);
  EXPECT_EQ(P.Estado(P.A), 0);

  // While an element is added only deselecting passes.
  ModoManipulacion = ManipulacionAgregar;
  EXPECT_FALSE(P.Arbol->SeleccionarNodo(P.B));
  EXPECT_EQ(P.Arbol->NodoSeleccionado, P.O2);
  EXPECT_EQ(P.Estado(P.B), 0);
  EXPECT_TRUE(P.Arbol->SeleccionarNodo(nullptr));
  EXPECT_EQ(P.Arbol->NodoSeleccionado, nullptr);
  EXPECT_EQ(P.Estado(P.O2), 0);
}

TEST(SeleccionArbol, TheViewsWhereNothingIsEditedHideTheSelection) {
  TPrograma P;
  // Polígonos, Síntesis and Función are not offered as tabs: a test adds them.
  for (TVistaPizarra v :
       {TVistaPizarra::vistaPoligonos, TVistaPizarra::vistaSintesis, TVistaPizarra::vistaFuncion})
    P.V->SolapasVisualizacion->addTab(QString::fromStdString(NombresVistas()[Vista(v)]));
  auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  ASSERT_NE(Capas, nullptr);
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.B));
  const struct {
    TVistaPizarra Vista;
    bool Visible;
  } Casos[] = {
      {TVistaPizarra::vistaEditor, true},     {TVistaPizarra::vistaCiclo, false},
      {TVistaPizarra::vistaDiagramas, false}, {TVistaPizarra::vistaPoligonos, false},
      {TVistaPizarra::vistaSintesis, true},   {TVistaPizarra::vistaFuncion, true},
      {TVistaPizarra::vistaEditor, true},
  };
  for (const auto& c : Casos) {
    P.V->SetVistaActual(Vista(c.Vista));
    ASSERT_EQ(P.V->GetVistaActual(), Vista(c.Vista));
    EXPECT_EQ(P.Arbol->GetNodoSeleccionado(), c.Visible ? P.B : nullptr) << int(Vista(c.Vista));
    // The main window and the layers read it through the hook: the board
    // marks the selected entity only where the selection is given out.
    EXPECT_EQ(EnganchesVentana().GetNodoSeleccionado(), P.Arbol->GetNodoSeleccionado());
    EXPECT_EQ(ContextoDibujoVentana(*P.V, Capas->Modelo(), 0).Seleccion,
              c.Visible ? P.B->GetDatos() : nullptr);
    // Kept all along: the entity stays marked.
    EXPECT_EQ(P.Arbol->NodoSeleccionado, P.B);
    EXPECT_EQ(P.Estado(P.B), 2);
  }
}

TEST(SeleccionArbol, TheEditorAndTheVisibleResultsFollowTheSelection) {
  TPrograma P;
  std::vector<TNodoArbol*> Editados;
  P.Arbol->EditorSetNodo = [&](TNodoArbol* N) { Editados.push_back(N); };
  auto* R = Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
  ASSERT_NE(R, nullptr);
  P.V->show();
  P.V->SetVisibilidadResultadosInst(true);
  // The cycle generator left the results at another position.
  EnganchesGenerador().MostrarPosicionResultadosInstantaneos(4);
  ASSERT_EQ(R->Modelo().Posicion, 4);

  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.A));
  EXPECT_EQ(R->Modelo().Posicion, P.V->PosicionActual);
  EXPECT_EQ(Editados, (std::vector<TNodoArbol*>{P.A}));
  // A refused node refreshes nothing.
  R->MostrarPosicion(4);
  TNodoArbol* Referencia =
      P.V->ArbolMecanismo().Agregar(P.B, codigoReferenciaPunto, P.A->GetDatos());
  EXPECT_FALSE(P.Arbol->SeleccionarNodo(Referencia));
  EXPECT_EQ(R->Modelo().Posicion, 4);
  EXPECT_EQ(Editados.size(), 1u);
}

TEST(SeleccionArbol, CruzadoReadsAndWritesTheSelectedEntitysRootGroup) {
  TPrograma P;
  auto* Mecanismo = static_cast<TMec4Barras*>(P.Raiz->GetDatos());
  Mecanismo->Cruzado = true;
  P.V->ActualizarCruzado();
  EXPECT_TRUE(P.V->CheckBoxCruzado->isHidden());

  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.B));
  P.V->ActualizarCruzado();
  EXPECT_FALSE(P.V->CheckBoxCruzado->isHidden());
  EXPECT_TRUE(P.V->CheckBoxCruzado->isChecked());
  // The click writes the box back into the group of B.
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  P.V->CheckBoxCruzado->click();
  EXPECT_FALSE(P.V->CheckBoxCruzado->isChecked());
  EXPECT_FALSE(Mecanismo->Cruzado);

  // In Ciclo nothing is selected for the box.
  P.V->SetVistaActual(Vista(TVistaPizarra::vistaCiclo));
  P.V->ActualizarCruzado();
  EXPECT_TRUE(P.V->CheckBoxCruzado->isHidden());
}

TEST(SeleccionArbol, ClosingTheMechanismClearsTheSelection) {
  TPrograma P;
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.A));
  P.V->CerrarMecanismo();
  EXPECT_EQ(P.Arbol->NodoSeleccionado, nullptr);
  EXPECT_EQ(EnganchesVentana().GetNodoSeleccionado(), nullptr);
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroNodos(), 0);
}

TEST(SeleccionArbol, TheCloseBoxHidesItThroughTheMainWindow) {
  TPrograma P;
  P.V->show();
  P.V->SetVisibilidadArbolMecanismo(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.Arbol));
  ASSERT_TRUE(P.V->AccionVisibilidadArbolMecanismo->isChecked());
  P.Arbol->close();
  EXPECT_FALSE(P.Arbol->isVisible());
  EXPECT_FALSE(P.V->VisibleArbol);
  EXPECT_FALSE(P.V->AccionVisibilidadArbolMecanismo->isChecked());
  EXPECT_EQ(Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo), P.Arbol);
}
