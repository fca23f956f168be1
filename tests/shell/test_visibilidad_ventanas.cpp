// The tool windows that have a toolbar button, and most a menu item, on the
// program as the user has it (shown, T/Biela.Mec open): each shown from its
// button, then a new mechanism, an open from the recent-files menu, a switch
// of view and back, or its own close box. Afterwards, in every view, the
// button and the item are checked exactly while the window is shown, and
// one click on the button shows or hides it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "FormulariosGuionizados.h"
#include "ProgramaBiela.h"
#include "UnBarraCicloCinematico.h"
#include "UnBarraDiagramas.h"
#include "UnBarraMecanismos.h"
#include "UnFormularios.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnTDiagrama.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Editor = 0;
constexpr std::uint8_t Ciclo = 1;
constexpr std::uint8_t Diagramas = 2;

QToolButton* BotonCiclo(bool Resultados) {
  auto* B = Formularios().Obtener<TBarraCicloCinematico>(frmBarraCicloCinematico);
  if (!B) return nullptr;
  return Resultados ? B->BotonVisibilidadResultadosCiclo
                    : B->BotonVisibilidadSelectorResultadosCiclo;
}

struct TVentanaConBoton {
  const char* Nombre;
  TFormulario Formulario;
  std::uint8_t Vista;  // the view that shows its button
  std::uint8_t Otra;   // the view a switch goes to before coming back
  QToolButton* (*Boton)(const TVentanaPrincipal&);
  QAction* (*Item)(const TVentanaPrincipal&);  // its menu item; nullptr without one
};

const TVentanaConBoton Ventanas[] = {
    {"Arbol", frmPanelArbolMecanismo, Editor, Ciclo,
     [](const TVentanaPrincipal& V) { return V.BotonVisibilidadArbol; },
     [](const TVentanaPrincipal& V) { return V.AccionVisibilidadArbolMecanismo; }},
    {"ResultadosInstantaneos", frmPanelResultadosInstantaneos, Editor, Ciclo,
     [](const TVentanaPrincipal& V) { return V.BotonVisibilidadResultadosInst; },
     [](const TVentanaPrincipal& V) { return V.AccionVisibilidadResultadosInst; }},
    // The layers do not apply to the diagrams.
    {"Capas", frmPanelFiltrosGraficos, Editor, Diagramas,
     [](const TVentanaPrincipal& V) { return V.BotonOjoVisibilidad; },
     [](const TVentanaPrincipal& V) { return V.AccionVisibilidadBotonOjo; }},
    {"Descripcion", frmPanelDescripcionMecanismo, Editor, Diagramas,
     [](const TVentanaPrincipal& V) { return V.BotonDescripcionMecanismo; },
     [](const TVentanaPrincipal& V) { return V.AccionVisibilidadDescripcionMecanismo; }},
    // The cycle results are a cycle view's, and so is the diagrams' configuration.
    {"ResultadosCiclo", frmPanelResultadosCiclo, Ciclo, Editor,
     [](const TVentanaPrincipal&) { return BotonCiclo(true); },
     [](const TVentanaPrincipal& V) { return V.AccionVisibilidadResultadosCiclo; }},
    {"SeleccionResultados", frmPanelExportar, Ciclo, Editor,
     [](const TVentanaPrincipal&) { return BotonCiclo(false); }, nullptr},
    {"ConfiguracionDiagrama", frmPanelDiagramas, Diagramas, Editor,
     [](const TVentanaPrincipal&) -> QToolButton* {
       auto* B = Formularios().Obtener<TBarraDiagramas>(frmBarraDiagramas);
       return B ? B->BotonVisibilidadDiagramas : nullptr;
     },
     nullptr},
};

enum class TCambio { Nuevo, Abrir, Vista, Cierre };

struct TCaso {
  TVentanaConBoton Ventana;
  TCambio Cambio;
};

const char* NombreCambio(TCambio C) {
  switch (C) {
    case TCambio::Nuevo: return "Nuevo";
    case TCambio::Abrir: return "Abrir";
    case TCambio::Vista: return "Vista";
    case TCambio::Cierre: return "Cierre";
  }
  return "";
}

std::ostream& operator<<(std::ostream& S, const TCaso& C) {
  return S << C.Ventana.Nombre << "/" << NombreCambio(C.Cambio);
}

struct TMundo : TProgramaBiela {
  TFormulariosGuionizados Formas;
  TMundo() : TProgramaBiela("kinetra-visibilidad") {}

  // The user clicks the view's tab; a cycle view without a cycle asks for
  // one, and the form is accepted.
  void Elegir(std::uint8_t Vista) {
    if (V->GetVistaActual() == Vista) return;
    if ((Vista == Ciclo || Vista == Diagramas) && !V->CicloCalculado)
      Formas.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
        static_cast<TPanelCicloEntidadMotora&>(D).BotonAceptar->click();
      });
    const QString Nombres[] = {"Editor", "Ciclo", "Diagramas"};
    TSolapasVisualizacion& T = *V->SolapasVisualizacion;
    int i = 0;
    while (i < T.count() && T.tabText(i) != Nombres[Vista]) ++i;
    ASSERT_LT(i, T.count());
    QTest::mouseClick(&T, Qt::LeftButton, {}, T.tabRect(i).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(V->GetVistaActual(), Vista);
  }
  static void Pulsar(QToolButton* Boton) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(Boton && Boton->isVisible() && Boton->isEnabled());
    QTest::mouseClick(Boton, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
};

class VisibilidadVentanas : public ::testing::TestWithParam<TCaso> {};

TEST_P(VisibilidadVentanas, ButtonAndMenuFollowTheWindowAndOneClickToggles) {
  const TVentanaConBoton& K = GetParam().Ventana;
  TMundo M;
  TVentanaPrincipal& V = *M.V;
  QWidget* W = Formularios().Obtener<QWidget>(K.Formulario);
  ASSERT_NE(W, nullptr);
  QAction* Item = K.Item ? K.Item(V) : nullptr;
  // The button and the item say what the window shows, wherever the user is.
  const auto Concuerdan = [&](const char* Donde) {
    SCOPED_TRACE(Donde);
    QCoreApplication::processEvents();
    const bool Mostrada = W->isVisible();
    QToolButton* B = K.Boton(V);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->isChecked(), Mostrada);
    if (Item) {
      EXPECT_EQ(Item->isChecked(), Mostrada);
    }
  };

  ASSERT_NO_FATAL_FAILURE(M.Elegir(K.Vista));
  if (!W->isVisible()) {
    ASSERT_NO_FATAL_FAILURE(M.Pulsar(K.Boton(V)));
  }
  ASSERT_TRUE(W->isVisible());
  Concuerdan("shown");

  switch (GetParam().Cambio) {
    case TCambio::Nuevo: {
      V.AccionNuevoMecanismo->trigger();
      Concuerdan("no mechanism");
      auto* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);
      ASSERT_NE(Mecanismos, nullptr);
      ASSERT_NO_FATAL_FAILURE(M.Pulsar(Mecanismos->Boton4Barras));
      ASSERT_TRUE(V.MecanismoAbierto);
      break;
    }
    case TCambio::Abrir: {
      ASSERT_FALSE(V.MenuAbrirMecanismosRecientes->actions().isEmpty());
      V.MenuAbrirMecanismosRecientes->actions().front()->trigger();
      QCoreApplication::processEvents();
      ASSERT_TRUE(V.MecanismoAbierto);
      break;
    }
    case TCambio::Vista:
      ASSERT_NO_FATAL_FAILURE(M.Elegir(K.Otra));
      break;
    case TCambio::Cierre:
      W->close();
      EXPECT_FALSE(W->isVisible());
      break;
  }
  Concuerdan("after the change");

  ASSERT_NO_FATAL_FAILURE(M.Elegir(K.Vista));
  Concuerdan("back in the button's view");
  // Entering the diagrams with an empty diagram opens their configuration
  // (after its close box, the user stayed in the view).
  if (K.Formulario == frmPanelDiagramas && GetParam().Cambio != TCambio::Cierre &&
      Diagrama().DiagramaVacio()) {
    EXPECT_TRUE(W->isVisible());
  }
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    const bool Antes = W->isVisible();
    ASSERT_NO_FATAL_FAILURE(M.Pulsar(K.Boton(V)));
    EXPECT_NE(W->isVisible(), Antes);
    Concuerdan("after a click");
  }
}

std::vector<TCaso> Casos() {
  std::vector<TCaso> L;
  for (const TVentanaConBoton& K : Ventanas)
    for (TCambio C : {TCambio::Nuevo, TCambio::Abrir, TCambio::Vista, TCambio::Cierre})
      L.push_back({K, C});
  return L;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, VisibilidadVentanas, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<TCaso>& I) {
                           return std::string(I.param.Ventana.Nombre) + "_" +
                                  NombreCambio(I.param.Cambio);
                         });

}  // namespace
