// The animation button, the motor step buttons and the animation timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "EntornoVentana.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnVentanaPrincipal.h"

namespace {

// A rotating test motor at 0 with a 5 degree step and an open mechanism.
struct Animacion : ::testing::Test {
  TEntornoVentana Entorno;
  TMotorPrueba Motor;
  std::unique_ptr<TVentanaPrincipal> V;
  Animacion() {
    Motor.Nodo = reinterpret_cast<TNodoArbol*>(&Motor);
    Motor.Incremento = 5;
    V = CrearVentana(true);
    // The test below checks that the animation action is enabled before it is first triggered.
    V->ActualizarAcciones();
  }
  // The first motor position is in radians; one 5 degree step is Pi / 36, which reads back as 5.
  double Grados() const { return static_cast<double>(Motor.Posiciones[0] * 180 / Pi); }
};

}  // namespace

TEST_F(Animacion, ArmedRunningAndOff) {
  ASSERT_TRUE(V->AccionAnimacionMecanismo->isEnabled());
  V->AccionAnimacionMecanismo->trigger();
  // State 1 is armed: the action is checked, but the timer waits for a motor button.
  EXPECT_EQ(V->EstadoAnimacion, 1);
  EXPECT_TRUE(V->AccionAnimacionMecanismo->isChecked());
  EXPECT_FALSE(V->Temporizador->isActive());
  // Nothing moves until a motor button is held.
  EXPECT_NEAR(Grados(), 0, 1e-12);

  // Held down while armed, the button starts state 2 and the timer; each tick is one 5 degree
  // step, so two ticks reach 10.
  V->AccionEslabonMotorMas->trigger();  // down
  EXPECT_EQ(V->EstadoAnimacion, 2);
  EXPECT_TRUE(V->AccionEslabonMotorMas->isChecked());
  EXPECT_TRUE(V->Temporizador->isActive());
  // Each tick is one step forwards.
  V->TemporizadorAnimacion();
  V->TemporizadorAnimacion();
  EXPECT_NEAR(Grados(), 10, 1e-9);

  // The other button takes over and releases the first.
  V->AccionEslabonMotorMenos->trigger();
  EXPECT_EQ(V->EstadoAnimacion, 2);
  EXPECT_FALSE(V->AccionEslabonMotorMas->isChecked());
  V->TemporizadorAnimacion();
  EXPECT_NEAR(Grados(), 5, 1e-9);

  // Triggering the held button again releases it: back to armed, timer stopped.
  V->AccionEslabonMotorMenos->trigger();  // up
  EXPECT_EQ(V->EstadoAnimacion, 1);
  EXPECT_FALSE(V->Temporizador->isActive());

  V->AccionAnimacionMecanismo->trigger();
  EXPECT_EQ(V->EstadoAnimacion, 0);
  EXPECT_FALSE(V->AccionAnimacionMecanismo->isChecked());
}

TEST_F(Animacion, OffAMotorButtonMakesOneStepAndIsReleased) {
  struct TCaso {
    QAction* TVentanaPrincipal::*Boton;
    double Grados;
  };
  // The cases run on one motor, so the angles add up: 0 to 5, to 10, back to 5.
  const TCaso casos[] = {{&TVentanaPrincipal::AccionEslabonMotorMas, 5},
                         {&TVentanaPrincipal::AccionEslabonMotorMas, 10},
                         {&TVentanaPrincipal::AccionEslabonMotorMenos, 5}};
  for (const TCaso& c : casos) {
    QAction* boton = (*V).*(c.Boton);
    boton->trigger();
    EXPECT_NEAR(Grados(), c.Grados, 1e-9);
    EXPECT_FALSE(boton->isChecked());
    EXPECT_EQ(V->EstadoAnimacion, 0);
    EXPECT_FALSE(V->Temporizador->isActive());
  }
}

TEST_F(Animacion, ATickDuringALongComputationDoesNothing) {
  V->AccionAnimacionMecanismo->trigger();
  V->AccionEslabonMotorMas->trigger();
  ASSERT_EQ(V->EstadoAnimacion, 2);
  // While progress is shown a tick leaves the motor at 0; once hidden, the next tick moves it 5.
  V->IniciarProgreso(10);
  V->TemporizadorAnimacion();
  EXPECT_NEAR(Grados(), 0, 1e-12);
  V->OcultarProgreso();
  V->TemporizadorAnimacion();
  EXPECT_NEAR(Grados(), 5, 1e-9);
}

TEST_F(Animacion, ATickOutsideTheRunningStateStopsTheTimer) {
  V->AccionAnimacionMecanismo->trigger();
  // The timer is started by hand in the armed state, where a tick should not run.
  V->Temporizador->start();
  V->TemporizadorAnimacion();
  EXPECT_FALSE(V->Temporizador->isActive());
  EXPECT_NEAR(Grados(), 0, 1e-12);
}

TEST_F(Animacion, InACycleViewTheStepsMoveThePositionRoundTheCycle) {
  DefinicionCiclo().LongitudCiclo = 3;
  V->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo));
  ASSERT_TRUE(V->EsVistaCiclo());
  struct TCaso {
    int Desde;
    bool Avanzar;
    int Hasta;
  };
  // Positions run from 1 to 3 and wrap: forwards from 3 gives 1, backwards from 1 gives 3.
  const TCaso casos[] = {{1, true, 2}, {3, true, 1}, {1, false, 3}, {2, false, 1}};
  for (const TCaso& c : casos) {
    V->PosicionActual = c.Desde;
    if (c.Avanzar)
      V->AvanzarPaso();
    else
      V->RetrocederPaso();
    EXPECT_EQ(V->PosicionActual, c.Hasta) << c.Desde;
  }
  // The motor stays where it is.
  EXPECT_NEAR(Grados(), 0, 1e-12);
}
