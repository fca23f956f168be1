// The synthesis toolbar in the program: docked hidden in the left panel, its
// buttons as the toolbar shows them, its enabled states from the selected
// node and the problem, the visibility buttons following their windows, and
// the folder chooser of the read.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnBarraSintesis.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnEjecucionSintesis.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTArbolMecanismo.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTEntidadMotora.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnVentanaPrincipal.h"
#include "UnVentanaTablasGenetico.h"

namespace {

// A fresh problem and variables list before the program's windows bind to
// them, and again after those windows are gone: the windows hold references.
struct TSintesisLimpia {
  // The constructor resets the synthesis problem and variables before anything can bind to them,
  // and the destructor resets them again once the program built alongside is gone.
  TSintesisLimpia() { Reiniciar(); }
  ~TSintesisLimpia() { Reiniciar(); }
  static void Reiniciar() {
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
  }
};

// Bases are constructed in the order listed and destroyed in reverse, so TSintesisLimpia resets
// before TProgramaPrueba builds the windows and again only after they are torn down. Barra is
// initialised after both bases, once the program has created its forms.
struct TPrograma : TSintesisLimpia, TProgramaPrueba {
  TBarraSintesis* Barra = Formularios().Obtener<TBarraSintesis>(frmBarraSintesis);
};

TEST(BarraSintesis, DockedHiddenWithItsButtonsAsTheToolbarShowsThem) {
  TPrograma p;
  ASSERT_NE(p.Barra, nullptr);
  // The registry's name for the form is its class name.
  EXPECT_STREQ(TFormularios::Nombre(frmBarraSintesis), "TBarraSintesis");
  EXPECT_EQ(p.Barra->parentWidget(), p.V->PanelBotoneras);
  EXPECT_TRUE(p.Barra->isHidden());
  EXPECT_EQ(p.Barra->BarraBotonesSintesis->orientation(), Qt::Vertical);
  // The three separator actions in the toolbar are all disabled.
  for (QAction* s : {p.Barra->SeparadorSintesis1, p.Barra->SeparadorSintesis2,
                     p.Barra->BotonSeparadorSintesis3}) {
    EXPECT_TRUE(s->isSeparator());
    EXPECT_FALSE(s->isEnabled());
  }
  QList<QToolButton*> Propios;
  // Buttons that Qt adds to a toolbar on its own carry names starting with "qt_". Skipping them
  // leaves only the toolbar's own buttons, twelve of them.
  for (QToolButton* b : p.Barra->BarraBotonesSintesis->findChildren<QToolButton*>())
    if (!b->objectName().startsWith("qt_")) Propios << b;
  EXPECT_EQ(Propios.size(), 12);
  for (QToolButton* b : Propios) {
    SCOPED_TRACE(b->objectName().toStdString());
    // Every button is icon-only: a 40 x 40 icon on a 47 x 46 auto-raised button, with no text and
    // no tooltip.
    EXPECT_EQ(b->size(), QSize(47, 46));
    EXPECT_EQ(b->iconSize(), QSize(40, 40));
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_TRUE(b->toolTip().isEmpty());
    EXPECT_TRUE(b->autoRaise());
  }
  // The guidance button is built but not shown.
  EXPECT_FALSE(p.Barra->AccionMacroGuiado->isVisible());
  EXPECT_TRUE(p.Barra->BotonMacroGuiado->isHidden());
  // Each of these five forms has a checkable button on the bar; the error-curves panel has none.
  for (TFormulario f : {frmPanelSintesisProblema, frmPanelSintesisConfiguracionAlgoritmoGenetico,
                        frmPanelSintesisVariables, frmModuloTablasGenetico,
                        frmPanelVisualizacionTabla}) {
    ASSERT_NE(p.Barra->BotonVisibilidad(f), nullptr) << f;
    EXPECT_TRUE(p.Barra->BotonVisibilidad(f)->isCheckable()) << f;
  }
  EXPECT_EQ(p.Barra->BotonVisibilidad(frmPanelErrorCurvas), nullptr);
  // The edit state hides it with the other toolbars.
  for (bool Abierto : {true, false}) {
    p.Barra->show();
    p.V->SetModoEdicion(Abierto);
    EXPECT_TRUE(p.Barra->isHidden());
  }
}

TEST(BarraSintesis, TheSelectedNodeAndTheProblemEnableTheButtons) {
  TPrograma p;
  TArbolMecanismo& a = p.V->ArbolMecanismo();
  TNodoArbol* raiz = a.Agregar(nullptr, codigoMec4Barras);
  raiz->SetDatos(p.V->ComponenteEntidades->Crear<TEntidadPrueba>(0, raiz));
  TNodoArbol* barra = a.Agregar(raiz, codigoBarra);
  barra->SetDatos(p.V->ComponenteEntidades->Crear<TEntidadPrueba>(0, barra));
  TNodoArbol* punto = a.Agregar(barra, codigoPuntoAsociado);
  punto->SetDatos(p.V->ComponenteEntidades->Crear<TEntidadPrueba>(0, punto));
  TNodoArbol* seleccionado = nullptr;
  EnganchesVentana().GetNodoSeleccionado = [&] { return seleccionado; };
  const struct {
    TNodoArbol* Nodo;
    bool Trayectoria, Guiado;
  } Casos[] = {{nullptr, false, false}, {barra, false, true}, {punto, true, false}};
  for (const auto& c : Casos) {
    seleccionado = c.Nodo;
    // Through the main window's enabling pass.
    p.V->ActualizarAcciones();
    EXPECT_EQ(p.Barra->BotonMacroTrayectoria->isEnabled(), c.Trayectoria);
    // Whatever the node, the function macro, batch and import buttons stay enabled, and
    // optimisation and export stay disabled.
    EXPECT_TRUE(p.Barra->BotonMacroFuncion->isEnabled());
    EXPECT_EQ(p.Barra->BotonMacroGuiado->isEnabled(), c.Guiado);
    EXPECT_FALSE(p.Barra->BotonOptimizacion->isEnabled());
    EXPECT_FALSE(p.Barra->BotonExportarSintesis->isEnabled());
    for (QToolButton* b : {p.Barra->BotonLoteOptimizacion, p.Barra->BotonImportarSintesis})
      EXPECT_TRUE(b->isEnabled());
  }
  // A path macro whose target file is missing: the run stays disabled.
  auto m = std::make_unique<TMacroSintesisTrayectoria>();
  // The path resolves under the test environment's program folder, where no such file is created.
  m->SetFicheroTrayectoria(p.Entorno.Programa.Ruta("falta.txt"));
  SintesisProblema().AgregarMacro(std::move(m));
  // The buttons are re-evaluated after the macro is added, not left from the last enabling pass.
  SintesisProblema().ActualizarBotones();
  EXPECT_FALSE(p.Barra->BotonOptimizacion->isEnabled());
  EnganchesVentana().GetNodoSeleccionado = nullptr;
}

TEST(BarraSintesis, AVisibilityButtonShowsItsWindowAndFollowsItsClosing) {
  TPrograma p;
  auto* Tablas = Formularios().Obtener<TVentanaTablasGenetico>(frmModuloTablasGenetico);
  ASSERT_NE(Tablas, nullptr);
  QToolButton* b = p.Barra->BotonVisibilidadTablasSintesis;
  // Clicking the button checks it, sets the main window's flag and shows the tables window;
  // closing that window clears both the flag and the check.
  b->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_TRUE(p.V->VisibleTablasSintesis);
  EXPECT_TRUE(Tablas->isVisible());
  Tablas->close();
  EXPECT_FALSE(p.V->VisibleTablasSintesis);
  EXPECT_FALSE(b->isChecked());
  // The main window's setter moves the button too.
  p.V->SetVisibilidadConfiguracionSintesis(true);
  EXPECT_TRUE(p.Barra->BotonVisibilidadConfiguracionSintesis->isChecked());
  // Clicking the checked button unchecks it and clears the main window's flag again.
  p.Barra->BotonVisibilidadConfiguracionSintesis->click();
  EXPECT_FALSE(p.V->VisibleConfiguracionSintesis);
}

TEST(BarraSintesis, ACancelledFolderChooserReadsNothing) {
  TPrograma p;
  SintesisProblema().SetRutaSintesis(p.Entorno.Programa.Ruta("s"));
  const std::string Ruta = SintesisProblema().RutaSintesis;
  // A null answer makes the scripted folder dialog act as cancelled.
  Dialogos().Responder(TTipoDialogo::tdCarpeta, std::nullopt);
  p.Barra->BotonImportarSintesis->click();
  ASSERT_EQ(Dialogos().Recibidos().size(), 1u);
  EXPECT_EQ(Dialogos().Recibidos()[0].Carpeta.Titulo, "Carpeta de Almacenamiento de la Síntesis");
  // The chooser opens on the current synthesis folder. After the cancel, that folder and the empty
  // macro list are both left as they were.
  EXPECT_EQ(Dialogos().Recibidos()[0].Carpeta.CarpetaInicial, Ruta);
  EXPECT_EQ(SintesisProblema().RutaSintesis, Ruta);
  EXPECT_EQ(SintesisProblema().GetNumeroMacros(), 0);
}

TEST(BarraSintesis, TheRunsWindowStepsReachTheConfigurationWindow) {
  TPrograma p;
  auto* C = Formularios().Obtener<TPanelSintesisConfiguracionAlgoritmoGenetico>(
      frmPanelSintesisConfiguracionAlgoritmoGenetico);
  ASSERT_NE(C, nullptr);
  // The seed of the last run, shown once it is over.
  ConfiguracionAlgoritmoGenetico().ValorSemillaAleatoria = 12345;
  ASSERT_TRUE(EnganchesEjecucionSintesis().RefrescarSemilla);
  // The hook copies the configuration's seed into the window's seed box.
  EnganchesEjecucionSintesis().RefrescarSemilla();
  EXPECT_EQ(C->EditSemilla->text(), "12345");
  // The controls are read before a run: 7 individuals typed.
  C->SpinEditNIndividuos->setValue(7);
  // The hook copies the spin box value into the configuration, so the run uses what was typed.
  EnganchesEjecucionSintesis().LeerControles();
  EXPECT_EQ(ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion(), 7);
  // A batch starts with the stop flag down.
  p.V->PararCalculo = true;
  // The stop flag is cleared so a batch does not halt at once.
  EnganchesEjecucionSintesis().RestablecerParada();
  EXPECT_FALSE(p.V->PararCalculo);
}

TEST(BarraSintesis, TheHooksGoWithTheToolbar) {
  {
    TPrograma p;
    EXPECT_TRUE(EnganchesVentana().BotonSintesis);
    EXPECT_TRUE(EnganchesVentana().ActualizarBotonesSintesis);
    EXPECT_TRUE(EnganchesEjecucionSintesis().LeerControles);
  }
  EXPECT_FALSE(EnganchesVentana().BotonSintesis);
  EXPECT_FALSE(EnganchesVentana().ActualizarBotonesSintesis);
  EXPECT_FALSE(EnganchesEjecucionSintesis().LeerControles);
}

}  // namespace
