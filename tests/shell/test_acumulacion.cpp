// The board's accumulation button over the four-bar with a fixed dyad on B
// opened from its file: every cycle position drawn at once, the current one
// on top, and the button off again after a new mechanism, an open and a new
// cycle.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DialogosGuionizados.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "PizarraGrabada.h"
#include "ProgramaBiela.h"
#include "UnBarraMecanismos.h"
#include "UnFormularios.h"
#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnTDefinicionCiclo.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

// The Editor and Ciclo views framed with focus (-5, 5), 50 pixels per unit
// and zoom 1: world (x, y) is board pixel (50 (x + 5), 50 (5 - y)). The
// crank, Barra 2, turns about O2 (0, 0), pixel (250, 250), and is 3 long;
// nothing else of the mechanism ends on O2.
constexpr TPuntoEntero PixelO2{250, 250};

// The far ends of the crank as drawn, in drawing order: a link is a line two
// pixels wide from its far end to its origin.
std::vector<TPuntoEntero> ExtremosManivela(const TLienzoGrabador& L) {
  std::vector<TPuntoEntero> Extremos;
  for (const TLlamadaLienzo& C : L.LlamadasDe(TOperacionLienzo::olLineaA))
    if (C.Pluma.Ancho == 2 && C.Puntos.back() == PixelO2) Extremos.push_back(C.Puntos.front());
  return Extremos;
}

// The crank's far end at Grados, as a board pixel (to the nearest pixel).
TPuntoEntero ExtremoManivelaA(double Grados) {
  const double a = Grados * std::numbers::pi / 180;
  return TPuntoEntero{static_cast<int>(std::lround(50 * (3 * std::cos(a) + 5))),
                      static_cast<int>(std::lround(50 * (5 - 3 * std::sin(a))))};
}

bool Cerca(TPuntoEntero P, TPuntoEntero Q) {
  return std::abs(P.X - Q.X) <= 1 && std::abs(P.Y - Q.Y) <= 1;
}

struct TMundoAcumulacion : TProgramaBiela {
  TFormulariosGuionizados Guion;

  TMundoAcumulacion() : TProgramaBiela("kinetra-acumulacion") {
    TParametrosPizarra& P = ParametrosPizarra();
    for (TVistaPizarra Vista : {TVistaPizarra::vistaEditor, TVistaPizarra::vistaCiclo}) {
      P.EstablecerFoco(Vista, Vector(-5, 5));
      P.EstablecerEscala(Vista, TMagnitudEscala::magnitudPosicion, 50);
      P.EstablecerZoom(Vista, 1);
    }
  }

  // The user clicks the view tab with this caption.
  void Elegir(const QString& Titulo) {
    for (int i = 0; i < V->SolapasVisualizacion->count(); ++i)
      if (V->SolapasVisualizacion->tabText(i) == Titulo) V->SolapasVisualizacion->setCurrentIndex(i);
    ASSERT_EQ(V->SolapasVisualizacion->tabText(V->SolapasVisualizacion->currentIndex()), Titulo);
  }
  // The user opens the Ciclo view and accepts the cycle form as it comes:
  // 0 to 360 degrees by 5, 73 positions.
  void EntrarEnCiclo() {
    Guion.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
      static_cast<TPanelCicloEntidadMotora&>(D).BotonAceptar->click();
    });
    ASSERT_NO_FATAL_FAILURE(Elegir("Ciclo"));
    ASSERT_TRUE(V->CicloCalculado);
    ASSERT_EQ(V->LongitudCiclo(), 73);
  }
  void PulsarAcumulacion() {
    QCoreApplication::processEvents();
    ASSERT_TRUE(V->BotonAcumulacionPizarra->isVisible());
    ASSERT_TRUE(V->BotonAcumulacionPizarra->isEnabled());
    QTest::mouseClick(V->BotonAcumulacionPizarra, Qt::LeftButton);
  }
  // The crank's far ends the board draws when the user clicks the button.
  std::vector<TPuntoEntero> PulsarYDibujar() {
    TPizarraGrabada G(*V);
    PulsarAcumulacion();
    return ExtremosManivela(G.Lienzo);
  }
  // The crank's far ends of the board's next redraw.
  std::vector<TPuntoEntero> Redibujar() {
    TPizarraGrabada G(*V);
    V->Redibujar(V->PosicionActual);
    return ExtremosManivela(G.Lienzo);
  }
  bool BotonAbajo() {
    V->ActualizarAcciones();
    return V->BotonAcumulacionPizarra->isChecked();
  }
};

}  // namespace

TEST(Acumulacion, TheButtonDrawsEveryCyclePositionWithTheCurrentOneOnTop) {
  TMundoAcumulacion M;
  ASSERT_NO_FATAL_FAILURE(M.EntrarEnCiclo());
  // Position 10 of the cycle: the crank at 45 degrees, pixel (356.1, 143.9).
  for (int i = 1; i < 10; ++i) M.V->AccionEslabonMotorMas->trigger();
  ASSERT_EQ(M.V->PosicionActual, 10);
  const std::vector<TPuntoEntero> Uno = M.Redibujar();
  ASSERT_EQ(Uno.size(), 1u);
  EXPECT_TRUE(Cerca(Uno[0], ExtremoManivelaA(45))) << Uno[0].X << ", " << Uno[0].Y;

  const std::vector<TPuntoEntero> Todos = M.PulsarYDibujar();
  EXPECT_TRUE(M.V->Acumulacion);
  EXPECT_TRUE(M.BotonAbajo());
  // Positions 1 to 73 in order, at 0, 5, ... 360 degrees, then position 10.
  ASSERT_EQ(Todos.size(), 74u);
  for (int i = 1; i <= 73; ++i)
    EXPECT_TRUE(Cerca(Todos[i - 1], ExtremoManivelaA(5.0 * (i - 1))))
        << "position " << i << ": " << Todos[i - 1].X << ", " << Todos[i - 1].Y;
  EXPECT_EQ(Todos.back(), Uno[0]);
  // Every later redraw too, as the state stays.
  EXPECT_EQ(M.Redibujar().size(), 74u);

  // Again: one position.
  const std::vector<TPuntoEntero> Otra = M.PulsarYDibujar();
  EXPECT_FALSE(M.V->Acumulacion);
  EXPECT_FALSE(M.BotonAbajo());
  EXPECT_EQ(Otra, Uno);
}

TEST(Acumulacion, TheEditorViewAccumulatesTheCycleToo) {
  TMundoAcumulacion M;
  ASSERT_NO_FATAL_FAILURE(M.EntrarEnCiclo());
  ASSERT_NO_FATAL_FAILURE(M.Elegir("Editor"));
  ASSERT_EQ(M.V->PosicionActual, 0);
  ASSERT_TRUE(M.V->CicloCalculado);
  const std::vector<TPuntoEntero> Todos = M.PulsarYDibujar();
  EXPECT_TRUE(M.V->Acumulacion);
  // The 73 cycle positions, then the editing position: the motor at 60
  // degrees, as the file holds it.
  ASSERT_EQ(Todos.size(), 74u);
  EXPECT_TRUE(Cerca(Todos[36], ExtremoManivelaA(180)));
  EXPECT_TRUE(Cerca(Todos.back(), ExtremoManivelaA(60))) << Todos.back().X << ", " << Todos.back().Y;
}

TEST(Acumulacion, ANewMechanismAnOpenAndANewCycleTurnItOff) {
  enum class TCambio { Nuevo, Abrir, NuevoCiclo };
  const struct {
    const char* Nombre;
    TCambio Cambio;
  } Casos[] = {{"new", TCambio::Nuevo}, {"open", TCambio::Abrir}, {"new cycle", TCambio::NuevoCiclo}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMundoAcumulacion M;
    ASSERT_NO_FATAL_FAILURE(M.EntrarEnCiclo());
    ASSERT_NO_FATAL_FAILURE(M.PulsarAcumulacion());
    ASSERT_TRUE(M.V->Acumulacion);
    switch (C.Cambio) {
      case TCambio::Nuevo: {
        M.V->AccionNuevoMecanismo->trigger();
        auto* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);
        ASSERT_NE(Mecanismos, nullptr);
        QCoreApplication::processEvents();
        QTest::mouseClick(Mecanismos->Boton4Barras, Qt::LeftButton);
        ASSERT_TRUE(M.V->MecanismoAbierto);
        break;
      }
      case TCambio::Abrir:
        Dialogos().Responder(TTipoDialogo::tdAbrir, M.T.Ruta("Biela.Mec"));
        M.V->AccionAbrirFicheroMecanismo->trigger();
        ASSERT_TRUE(M.V->MecanismoAbierto);
        break;
      case TCambio::NuevoCiclo:
        // Edited from the Ciclo view: now by 10 degrees, 37 positions.
        M.Guion.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
          auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
          QLineEdit* Paso = F.Edit(editPasoPosicion);
          Paso->clear();
          QTest::keyClicks(Paso, "10");
          F.BotonAceptar->click();
        });
        Preferencias().SetPreguntarNuevoCiclo(false);
        M.V->EditarCicloMotor();
        ASSERT_EQ(M.V->LongitudCiclo(), 37);
        ASSERT_TRUE(M.V->CicloCalculado);
        break;
    }
    EXPECT_FALSE(M.V->Acumulacion);
    EXPECT_FALSE(M.V->BotonAcumulacionPizarra->isChecked());
    EXPECT_FALSE(M.BotonAbajo());
    if (C.Cambio == TCambio::NuevoCiclo) {
      EXPECT_EQ(M.Redibujar().size(), 1u);
    }
  }
}
