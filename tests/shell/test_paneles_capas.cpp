// The layers window and the relative-motion panel as the program creates
// them in their slots: the seams they fill and take back, the frame link
// handed over and back, the docked panel, the eye action and the close box,
// and the main window's steps that reach them.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnCIRs.h"
#include "UnContextoDibujoVentana.h"
#include "UnContenedorEntidades.h"
#include "UnFicheroMecanismo.h"
#include "UnObservadorPaneles.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelMovimientoRelativo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTMec4Barras.h"
#include "UnTPizarra.h"
#include "UnTPuntoExtremo.h"
#include "UnTEslabon.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMovimientoRelativo.h"
#include "UnVentanaPrincipal.h"

namespace {

// The main window in its slot (a mechanism open), then every form of the
// program created as at start-up.
struct TPrograma : TProgramaPrueba {
  TPanelFiltrosGraficos* Capas =
      Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  TPanelMovimientoRelativo* Movimiento =
      Formularios().Obtener<TPanelMovimientoRelativo>(frmPanelMovimientoRelativo);

  std::vector<std::string> Hijos(TCapaGrafica Capa) const {
    std::vector<std::string> r;
    for (const TNodoEntidadCapa& N : Capas->Modelo().GetNodosCapa(Capa)) r.push_back(N.Titulo);
    return r;
  }
};

}  // namespace

TEST(PanelesCapas, SlotsCreateBothPanelsWithTheirSeams) {
  TPrograma P;
  ASSERT_NE(P.Capas, nullptr);
  ASSERT_NE(P.Movimiento, nullptr);
  EXPECT_EQ(P.Movimiento->parentWidget(), P.V->PanelContenedorMovimientoRelativo);
  EXPECT_FALSE(P.Capas->isVisible());
  // The model's frame link is the first node of "Eslabones".
  EXPECT_EQ(P.Hijos(cgEslabones), std::vector<std::string>{"Eslabón Fijo"});
  EXPECT_EQ(static_cast<TEntidad*>(P.Capas->Modelo().GetBarraFija()),
            P.V->ComponenteEntidades->GetComponente(0));
  // The factories reach both panels; the centres take their links from the layers.
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  EXPECT_EQ(P.Hijos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(MovimientoRelativo().GetEslabones().size(), 4u);
  EXPECT_EQ(ProveedorEslabonesCIR().GetEslabones().size(), 4u);
  EXPECT_EQ(ProveedorEslabonesCIR().GetEslabones().front(),
            dynamic_cast<TEslabon*>(P.V->ComponenteEntidades->GetComponente(0)));
  // The file's layer sections, the cycle's curves tab and the window's steps.
  const TEnganchesFicheroMecanismo& F = EnganchesFicheroMecanismo();
  EXPECT_TRUE(F.EscribirVisibilidades && F.EscribirColores && F.LeerVisibilidades &&
              F.LeerColores && F.RestablecerCapas);
  ASSERT_TRUE(EnganchesGenerador().MostrarSolapaCurvas);
  EnganchesGenerador().MostrarSolapaCurvas();
  EXPECT_TRUE(P.Capas->PanelSolapasCapas->isTabVisible(solapaCurvas));
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_TRUE(h.ActualizarArbolCapas && h.MostrarPaginaGeometria && h.SuspenderActualizacionCapas &&
              h.ReiniciarMovimientoRelativo && h.ActualizarControlesMovimientoRelativo);
  EXPECT_TRUE(h.DibujarCapas && h.DibujarCapasPoligonos);
}

TEST(PanelesCapas, PanelsTakeTheirSeamsBackWhenTheyGo) {
  {
    TPrograma P;
    CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
    Formularios().Registrar(frmPanelFiltrosGraficos, nullptr);
    Formularios().Registrar(frmPanelMovimientoRelativo, nullptr);
    // The selector, the cycle results' selection and the instantaneous
    // results also listen; without them no panel is left.
    Formularios().Registrar(frmPanelSelectorCompVarEntidad, nullptr);
    Formularios().Registrar(frmPanelExportar, nullptr);
    Formularios().Registrar(frmPanelResultadosInstantaneos, nullptr);
    const TEnganchesFicheroMecanismo& F = EnganchesFicheroMecanismo();
    EXPECT_FALSE(F.EscribirVisibilidades || F.LeerColores || F.RestablecerCapas);
    EXPECT_FALSE(EnganchesGenerador().MostrarSolapaCurvas);
    const TEnganchesVentana& h = EnganchesVentana();
    EXPECT_FALSE(h.ActualizarArbolCapas || h.MostrarPaginaGeometria ||
                 h.SuspenderActualizacionCapas || h.ReiniciarMovimientoRelativo ||
                 h.ActualizarControlesMovimientoRelativo || h.DibujarCapas ||
                 h.DibujarCapasPoligonos);
    // The registry's default centre links, and no panel hears the factories.
    EXPECT_EQ(ProveedorEslabonesCIR().GetEslabones().size(), 3u);
    EXPECT_EQ(dynamic_cast<TObservadorPaneles*>(&ObservadorEntidades()), nullptr);
  }
}

TEST(PanelesCapas, TheMainWindowTakesItsFrameLinkAndDockedPanelBack) {
  TPrograma P;
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  // The main window goes first: the layers keep no node of its entities,
  // and the docked panel is not freed with it.
  Formularios().Registrar(frmVentanaPrincipal, nullptr);
  EXPECT_EQ(P.Capas->Modelo().GetBarraFija(), nullptr);
  for (int c = 0; c < NumeroCapas; ++c)
    EXPECT_TRUE(P.Capas->Modelo().GetNodosCapa(static_cast<TCapaGrafica>(c)).empty()) << c;
  EXPECT_EQ(Formularios().Obtener<TPanelMovimientoRelativo>(frmPanelMovimientoRelativo), P.Movimiento);
  EXPECT_EQ(P.Movimiento->parentWidget(), nullptr);
}

TEST(PanelesCapas, EyeActionAndCloseBox) {
  TPrograma P;
  P.V->show();
  ASSERT_TRUE(P.V->AccionVisibilidadBotonOjo->isEnabled());
  P.V->AccionVisibilidadBotonOjo->trigger();
  EXPECT_TRUE(P.V->VisibleFiltrosGraficos);
  EXPECT_TRUE(P.Capas->isVisible());
  EXPECT_TRUE(P.V->AccionVisibilidadBotonOjo->isChecked());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.Capas));
  // The close box hides it through the action.
  P.Capas->close();
  EXPECT_FALSE(P.Capas->isVisible());
  EXPECT_FALSE(P.V->VisibleFiltrosGraficos);
  EXPECT_FALSE(P.V->AccionVisibilidadBotonOjo->isChecked());
  // Ctrl+T is the action's shortcut.
  EXPECT_EQ(P.V->AccionVisibilidadBotonOjo->shortcut(), QKeySequence("Ctrl+T"));
}

TEST(PanelesCapas, MainWindowStepsReachThePanels) {
  TPrograma P;
  CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  TFiltrosGraficos& M = P.Capas->Modelo();
  // Redraws go to the board: the drawing pass runs once per move.
  int Dibujos = 0;
  EnganchesVentana().DibujarCapas = [&Dibujos](int) { ++Dibujos; };
  M.SubirPrimero(cgPuntos, 2);
  EXPECT_EQ(Dibujos, 1);
  // The panels' reset: the geometry page, the relative motion off.
  P.Capas->MostrarPagina(solapaDinamica);
  MovimientoRelativo().Activo = true;
  MovimientoRelativo().Modo = movimientoPunto;
  P.V->ReiniciarPaneles();
  EXPECT_EQ(P.Capas->PanelSolapasCapas->currentIndex(), solapaGeometria);
  EXPECT_FALSE(MovimientoRelativo().Activo);
  EXPECT_EQ(MovimientoRelativo().Modo, movimientoNinguno);
  // Closing suspends the layers' updates (until the next reset or load) and
  // leaves the relative-motion lists at "Fijo" and "Ninguno".
  P.V->CerrarMecanismo();
  EXPECT_TRUE(M.GetActualizando());
  EXPECT_EQ(P.Hijos(cgEslabones), std::vector<std::string>{"Eslabón Fijo"});
  EXPECT_EQ(MovimientoRelativo().GetEslabones().size(), 1u);
  M.RestablecerCapas();
  EXPECT_FALSE(M.GetActualizando());
  // Without a mechanism the relative-motion toggle is off and disabled.
  EXPECT_FALSE(P.Movimiento->BotonEstadoMovimientoRelativo->isEnabled());
}

TEST(PanelesCapas, TheBoardDrawsTheOpenMechanismThroughTheLayers) {
  TPrograma P;
  TNodoArbol* R = CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  static_cast<TMec4Barras*>(R->GetDatos())->AsignarGeometriaPorDefecto();
  P.V->resize(900, 700);
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  P.V->Refrescar();
  const auto* A = dynamic_cast<TPuntoExtremo*>(R->GetHijo(1)->GetDatos());
  ASSERT_NE(A, nullptr);
  ASSERT_TRUE(A->GetPosicionValida(0));
  // Halfway between O2 and A lies the crank, drawn in black.
  const TVector O = MundoAPixel(Vector(0, 0)), PA = MundoAPixel(A->GetPosicion(0));
  const QImage& I = P.V->Pizarra->MapaBits();
  const QColor Medio = I.pixelColor(static_cast<int>((O.X + PA.X) / 2), static_cast<int>((O.Y + PA.Y) / 2));
  EXPECT_EQ(Medio, QColor(0, 0, 0));
  // Hiding "Eslabones" leaves the board's background there.
  P.Capas->Modelo().EstablecerVisibilidadCapa(cgEslabones, false);
  P.V->Redibujar(0);
  EXPECT_EQ(I.pixelColor(static_cast<int>((O.X + PA.X) / 2), static_cast<int>((O.Y + PA.Y) / 2)),
            ColorQt(P.V->Pizarra->GetFondo()));
}

TEST(PanelesCapas, TheDrawingContextComesFromTheWindowAndThePanels) {
  TPrograma P;
  TNodoArbol* R = CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMec4Barras);
  TFiltrosGraficos& M = P.Capas->Modelo();
  TContextoDibujo C = ContextoDibujoVentana(*P.V, M, 0);
  EXPECT_EQ(C.Vista, TVistaPizarra::vistaEditor);
  EXPECT_FALSE(C.CicloCalculado);
  EXPECT_FALSE(C.CurvasOfrecidas);
  EXPECT_EQ(C.Seleccion, nullptr);
  EXPECT_EQ(C.ModoRelativo, 0);
  EXPECT_EQ(C.Lienzo, &P.V->Pizarra->ObtenerLienzo());
  EXPECT_EQ(C.Rectangulo, P.V->Pizarra->ObtenerRectanguloDibujo());
  EXPECT_EQ(C.ColorSeleccion, colorBlue);
  // The node selected in the tree, the curves tab, the relative frame.
  TNodoArbol* Nodo = R->GetHijo(1);
  EnganchesVentana().GetNodoSeleccionado = [Nodo] { return Nodo; };
  M.OfrecerSolapa(solapaCurvas, true);
  TMovimientoRelativo& Rel = MovimientoRelativo();
  Rel.SeleccionarPunto(dynamic_cast<TPunto*>(Nodo->GetDatos()));
  Rel.Modo = movimientoPunto;
  Rel.Activo = true;
  C = ContextoDibujoVentana(*P.V, M, 0);
  EXPECT_EQ(C.Seleccion, Nodo->GetDatos());
  EXPECT_TRUE(C.CurvasOfrecidas);
  EXPECT_EQ(C.ModoRelativo, movimientoPunto);
  EnganchesVentana().GetNodoSeleccionado = nullptr;
  Rel.Desactivar();
}
