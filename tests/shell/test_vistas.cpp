// The views of the real main window over the four-bar with a fixed dyad on
// B: the user's view tab changes (each setCurrentIndex plays a click), the
// toolbar and scale tabs of each view, entering a cycle view through the
// cycle form, and the scale tabs' layer switching.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "CuatroBarrasConDiada.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnTPreferencias.h"
#include "UnFiltrosGraficos.h"
#include "UnFormularios.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTGeneradorCiclo.h"
#include "UnTablaCapas.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Editor = 0;
constexpr std::uint8_t Ciclo = 1;
constexpr std::uint8_t Diagramas = 2;
constexpr std::uint8_t Poligonos = 3;

std::vector<std::string> Titulos(const QTabBar& T) {
  std::vector<std::string> L;
  for (int i = 0; i < T.count(); ++i) L.push_back(T.tabText(i).toStdString());
  return L;
}

int Solapa(const QTabBar& T, const std::string& Titulo) {
  for (int i = 0; i < T.count(); ++i)
    if (T.tabText(i).toStdString() == Titulo) return i;
  return -1;
}

// Shown by the window's layout when the window shows.
bool Mostrado(const QWidget* W) { return W && !W->isHidden(); }

struct TMundoVistas : TCuatroBarrasConDiada {
  TFiltrosGraficos& Capas =
      Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos)->Modelo();

  // The user clicks the view tab with this caption.
  void Elegir(const std::string& Titulo) {
    const int i = Solapa(*V->SolapasVisualizacion, Titulo);
    ASSERT_GE(i, 0) << Titulo;
    V->SolapasVisualizacion->setCurrentIndex(i);
  }
  void ElegirEscala(const std::string& Titulo) {
    const int i = Solapa(*V->SolapasEscalas, Titulo);
    ASSERT_GE(i, 0) << Titulo;
    V->SolapasEscalas->setCurrentIndex(i);
  }
  // The next cycle form is accepted (validated) or cancelled.
  static void Formulario(TFormulariosGuionizados& Guion, bool Aceptar) {
    Guion.Esperar("PanelCicloEntidadMotora", [Aceptar](QDialog& D) {
      auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
      (Aceptar ? F.BotonAceptar : F.BotonCancelar)->click();
    });
  }
  bool Capa(TCapaGrafica C) const { return Capas.ObtenerVisibilidadCapa(C); }
};

// Offers every view as a tab while it lives.
struct TTodasLasVistas {
  TTodasLasVistas() {
    static constexpr std::array<bool, NumeroVistas> Todas = {true, true, true, true, true, true};
    SustituirVistasVisibles(&Todas);
  }
  ~TTodasLasVistas() { SustituirVistasVisibles(nullptr); }
};

const std::vector<std::string> EscalasGenerales = {"Todo", " Posición ", " Velocidad ",
                                                   "  Aceleración ", " Fuerza "};

}  // namespace

TEST(Vistas, EachViewShowsItsToolbarAndScaleTabs) {
  TMundoVistas M;
  TFormulariosGuionizados Guion;
  TMundoVistas::Formulario(Guion, true);
  QWidget* BarraEditor = Formularios().Obtener<QWidget>(frmBarraEditorMecanismo);
  QWidget* BarraCiclo = Formularios().Obtener<QWidget>(frmBarraCicloCinematico);
  QWidget* BarraDiagramas = Formularios().Obtener<QWidget>(frmBarraDiagramas);
  struct TCaso {
    std::string Vista;
    bool Editor, Ciclo, Diagramas, Combo;
    std::vector<std::string> Escalas;
  };
  const TCaso Casos[] = {
      {"Ciclo", false, true, false, false, EscalasGenerales},
      {"Diagramas", false, false, true, false, {"Todo", "  Eje X", "  Eje Y"}},
      {"Editor", true, false, false, true, EscalasGenerales},
  };
  for (const TCaso& K : Casos) {
    SCOPED_TRACE(K.Vista);
    M.Elegir(K.Vista);
    EXPECT_EQ(M.V->SolapasVisualizacion->tabText(M.V->SolapasVisualizacion->currentIndex()).toStdString(),
              K.Vista);
    EXPECT_EQ(Mostrado(BarraEditor), K.Editor);
    EXPECT_EQ(Mostrado(BarraCiclo), K.Ciclo);
    EXPECT_EQ(Mostrado(BarraDiagramas), K.Diagramas);
    EXPECT_EQ(Mostrado(M.V->ComboEslabonesMotorizables), K.Combo);
    EXPECT_EQ(Titulos(*M.V->SolapasEscalas), K.Escalas);
    EXPECT_TRUE(M.V->SolapasEscalas->isEnabled());
  }
  // Entering Diagramas with an empty diagram opened its configuration.
  EXPECT_TRUE(M.V->VisibleDiagramas);
}

TEST(Vistas, EnteringCicloWithoutACycleAsksForOne) {
  // Cancel goes back to Editor; OK generates the cycle at position 1.
  {
    TMundoVistas M;
    TFormulariosGuionizados Guion;
    TMundoVistas::Formulario(Guion, false);
    M.Elegir("Ciclo");
    EXPECT_EQ(M.V->GetVistaActual(), Editor);
    EXPECT_FALSE(M.V->CicloCalculado);
    EXPECT_EQ(M.V->PosicionActual, 0);
  }
  {
    TMundoVistas M;
    TFormulariosGuionizados Guion;
    TMundoVistas::Formulario(Guion, true);
    M.Elegir("Ciclo");
    EXPECT_EQ(M.V->GetVistaActual(), Ciclo);
    EXPECT_TRUE(M.V->CicloCalculado);
    EXPECT_EQ(M.V->PosicionActual, 1);
    // The form is not asked for again while the cycle holds.
    M.Elegir("Editor");
    EXPECT_EQ(M.V->PosicionActual, 0);
    M.Elegir("Ciclo");
    EXPECT_EQ(M.V->PosicionActual, 1);
  }
}

TEST(Vistas, AStoppedGenerationReturnsToEditorWithTheStopCleared) {
  TMundoVistas M;
  TFormulariosGuionizados Guion;
  TMundoVistas::Formulario(Guion, true);
  // The user presses the stop button during the fifth position.
  auto& Avanzar = EnganchesGenerador().AvanzarProgreso;
  const auto Original = Avanzar;
  int Pasos = 0;
  Avanzar = [&] {
    if (Original) Original();
    if (++Pasos == 5) {
      M.V->BotonPararCalculo->setChecked(true);
      M.V->BotonPararCalculoClick();
    }
  };
  M.Elegir("Ciclo");
  Avanzar = Original;
  EXPECT_GE(Pasos, 5);
  EXPECT_EQ(M.V->GetVistaActual(), Editor);
  EXPECT_FALSE(M.V->PararCalculo);
  EXPECT_FALSE(M.V->CicloCalculado);
  EXPECT_EQ(M.V->PosicionActual, 0);
  EXPECT_TRUE(Mostrado(Formularios().Obtener<QWidget>(frmBarraEditorMecanismo)));
}

TEST(Vistas, SelectingAViewInCodeRunsNoHandler) {
  TMundoVistas M;
  // No form is scripted: a handler would ask for the cycle.
  TFormulariosGuionizados Guion;
  M.V->SetVistaActual(Ciclo);
  EXPECT_EQ(M.V->GetVistaActual(), Ciclo);
  EXPECT_EQ(Guion.Mostrados().size(), 0u);
  EXPECT_FALSE(M.V->CicloCalculado);
}

TEST(Vistas, EditorScaleTabsSwitchTheirVectorAndScaleBar) {
  TMundoVistas M;
  M.Capas.EstablecerVisibilidadCapa(cgEscalaAceleraciones, true);
  ASSERT_FALSE(M.Capa(cgVelocidades));
  ASSERT_FALSE(M.Capa(cgEscalaVelocidades));
  M.ElegirEscala(" Velocidad ");
  EXPECT_EQ(M.V->GetEscalaActual(), 1);
  EXPECT_TRUE(M.Capa(cgVelocidades));
  EXPECT_TRUE(M.Capa(cgEscalaVelocidades));
  // A press on the selected tab toggles both; the other bars keep their state.
  for (bool Esperado : {false, true}) {
    M.V->SolapasEscalasMouseDown(M.V->SolapasEscalas->currentIndex());
    EXPECT_EQ(M.Capa(cgVelocidades), Esperado);
    EXPECT_EQ(M.Capa(cgEscalaVelocidades), Esperado);
    EXPECT_TRUE(M.Capa(cgEscalaAceleraciones));
  }
  // "Todo" keeps the last magnitude.
  M.ElegirEscala("Todo");
  EXPECT_EQ(M.V->GetEscalaActual(), 1);
}

TEST(Vistas, DiagramScaleTabsChooseTheEditedAxis) {
  TMundoVistas M;
  TFormulariosGuionizados Guion;
  TMundoVistas::Formulario(Guion, true);
  M.Elegir("Diagramas");
  ASSERT_EQ(M.V->GetVistaActual(), Diagramas);
  M.ElegirEscala("  Eje X");
  EXPECT_EQ(Diagrama().EjeEscala, 0);
  M.ElegirEscala("  Eje Y");
  EXPECT_EQ(Diagrama().EjeEscala, 1);
  M.ElegirEscala("Todo");
  EXPECT_EQ(Diagrama().EjeEscala, 1);
}

TEST(Vistas, PoligonosHasNoTodoAndRemembersItsMagnitude) {
  TTodasLasVistas Todas;
  TMundoVistas M;
  M.V->CargarSolapasVisualizacion();
  M.Elegir("Polígonos");
  ASSERT_EQ(M.V->GetVistaActual(), Poligonos);
  EXPECT_EQ(Titulos(*M.V->SolapasEscalas),
            (std::vector<std::string>{" Posición ", " Velocidad ", "  Aceleración ", " Fuerza "}));
  EXPECT_EQ(M.V->PosicionActual, 0);
  M.ElegirEscala(" Fuerza ");
  EXPECT_EQ(M.V->GetEscalaActual(), 3);
  for (TCapaGrafica C : {cgPoligonosFuerzas, cgPoligonosFuerzasPuntos, cgPoligonosFuerzasEslabones,
                         cgEscalaFuerzas})
    EXPECT_TRUE(M.Capa(C)) << C;
  EXPECT_FALSE(M.Capa(cgCadenaCinematica));
  EXPECT_FALSE(M.Capa(cgEscalaPosiciones));
  // Away and back: the force tab is selected again.
  M.Elegir("Editor");
  EXPECT_EQ(Titulos(*M.V->SolapasEscalas), EscalasGenerales);
  M.Elegir("Polígonos");
  EXPECT_EQ(M.V->SolapasEscalas->tabText(M.V->SolapasEscalas->currentIndex()).toStdString(),
            " Fuerza ");
  EXPECT_EQ(M.V->GetEscalaActual(), 3);
}

TEST(Vistas, EditingTheCycleInACycleViewRegeneratesItAfterTheConfirmation) {
  TMundoVistas M;
  {
    // Outside a cycle view nothing opens (an unscripted form would fail).
    TFormulariosGuionizados Guion;
    M.V->EditarCicloMotor();
  }
  TFormulariosGuionizados Guion;
  TMundoVistas::Formulario(Guion, true);
  M.Elegir("Ciclo");
  // 0 to 360 degrees by 5: 73 positions.
  ASSERT_EQ(M.V->LongitudCiclo(), 73);
  // Now by 10 degrees: 360 / 10 + 1 = 37 positions, once the user confirms
  // replacing the cycle in memory.
  Guion.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
    auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
    QLineEdit* Paso = F.Edit(editPasoPosicion);
    Paso->clear();
    QTest::keyClicks(Paso, "10");
    F.BotonAceptar->click();
  });
  Preferencias().SetPreguntarNuevoCiclo(true);
  Mensajes().Responder(TRespuesta::resSi);
  M.V->EditarCicloMotor();
  EXPECT_EQ(M.V->LongitudCiclo(), 37);
  EXPECT_TRUE(M.V->CicloCalculado);
  EXPECT_EQ(M.V->GetVistaActual(), Ciclo);
  ASSERT_FALSE(Mensajes().Recibidos().empty());
  EXPECT_EQ(Mensajes().Recibidos().back().Tipo, TTipoMensaje::tmConfirmacion);
}
