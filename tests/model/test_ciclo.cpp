// The cycle definition: validation with its messages, the duration,
// displacement and number of positions it derives, the equivalent values the
// form shows, the enabling of the form's controls, the snapshot behind
// Cancel, and the preparation for the motor's kind. The motor's kind comes
// from a stub; cycles are generated with every hook empty, so the motor's
// records show the law of motion alone.
//
// Expected values come from the law s = v0 t + a t^2 / 2, v = v0 + a t,
// worked out by hand (degrees to radians by pi / 180).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "EntidadesPrueba.h"
#include "MensajesGuionizados.h"
#include "UnAccesoCanvas.h"
#include "UnCIRs.h"
#include "UnCodigoEntidad.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPreferencias.h"

namespace {

constexpr Real Grado = Pi / 180;
constexpr Real SinComprobar = std::numeric_limits<Real>::quiet_NaN();

constexpr const char* Parada =
    "El Mecanismo se parará antes de validar el Criterio de Finalización.";
constexpr const char* Invalidos = "Parámetros inválidos.";

TConsultaMotorCiclo MotorRotativo() {
  TConsultaMotorCiclo C;
  C.TieneMotor = true;
  C.Codigo = codigoBarra;
  return C;
}

TConsultaMotorCiclo MotorLineal(bool Limitada = false, Real Inferior = 0, Real Superior = 0) {
  TConsultaMotorCiclo C;
  C.TieneMotor = true;
  C.Codigo = codigoDeslizaderaMovil;
  C.CarreraLimitada = Limitada;
  C.CarreraInferior = Inferior;
  C.CarreraSuperior = Superior;
  return C;
}

void Motor(TConsultaMotorCiclo C) {
  EntidadMotora().SustitutoConsultaCiclo = [C] { return C; };
}

// Initial state, end criterion with its value, step kind with its step; the
// other edits keep what they hold.
void Definir(TDefinicionCiclo& D, int Criterio, Real Fin, Real s0, Real v0, Real a, int TipoPaso,
             Real Paso) {
  D.SetValor(editPosicionIni, s0);
  D.SetValor(editVelocidadIni, v0);
  D.SetValor(editAceleracion, a);
  D.SetCriterio(Criterio);
  D.SetValor(static_cast<TEditCiclo>(editTiempoFin + Criterio), Fin);
  D.SetTipoPaso(TipoPaso);
  D.SetPaso(TipoPaso, Paso);
}

void EsperarCerca(Real Valor, Real Esperado, Real Tolerancia = 1e-12L) {
  EXPECT_NEAR(static_cast<double>(Valor), static_cast<double>(Esperado),
              static_cast<double>(Tolerancia));
}

class Ciclo : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    Restaurar();
    Motor(MotorRotativo());
  }
  void TearDown() override {
    Mensajes().VerificarAgotado();
    Restaurar();
    PruebaModelo::TearDown();
  }
  static void Restaurar() {
    DefinicionCiclo() = TDefinicionCiclo{};
    EntidadMotora() = TEntidadMotora{};
    EnganchesGenerador() = {};
    ParametrosCiclo() = {};
    Preferencias().CargarValoresPorDefecto();
    DimensionarPuntosCanvas(0);
    VaciarCIRs();
  }
  static TDefinicionCiclo& D() { return DefinicionCiclo(); }
};

// --- Validation ------------------------------------------------------------------------

struct TCasoValidacion {
  const char* Nombre;
  bool Lineal;
  int Criterio;
  Real Fin;
  Real s0, v0, a;
  int TipoPaso;
  Real Paso;
  std::vector<std::pair<TTipoMensaje, const char*>> Esperados;
  bool Valida;
  Real T;     // TiempoFinal, seconds
  int N = 0;  // NumeroPosiciones once the step is computed; 0: not checked
};

constexpr TTipoMensaje Aviso = TTipoMensaje::tmAdvertencia;
constexpr TTipoMensaje Fallo = TTipoMensaje::tmError;

TEST_F(Ciclo, DefinitionTable) {
  // clang-format off
  const std::vector<TCasoValidacion> Casos = {
      // T = 2 pi / 10; 360 / 5 + 1 = 73 cycle positions.
      {"full turn, uniform", false, mcPosicion, 360, 0, 10, 0, mcPosicion, 5, {}, true,
       0.6283185307179586L, 74},
      // Stop at -v0 / a = 5 s < 8 s; 25 rad = 1432.39 deg, 286 whole steps
      // + 1 + the stop position.
      {"stop before the time criterion", false, mcTiempo, 8, 0, 10, -2, mcPosicion, 5,
       {{Aviso, Parada}}, true, 5, 289},
      {"uniform, velocity step", false, mcPosicion, 360, 0, 10, 0, mcVelocidad, 2,
       {{Fallo, "Imposible definir un Paso en Velocidad al ser un movimiento Uniforme."}}, false,
       SinComprobar},
      {"uniform, no velocity", false, mcPosicion, 360, 0, 0, 0, mcPosicion, 5,
       {{Fallo, "Velocidad nula."}}, false, SinComprobar},
      {"uniform, velocity criterion", false, mcVelocidad, 20, 0, 10, 0, mcPosicion, 5,
       {{Fallo, "Criterio de Finalización incoherente al ser nula la Aceleración."}}, false,
       SinComprobar},
      // 0.7 / 0.1 and 1.3 / 0.1 fall just below 7 and 13.
      {"linear 0 -> 0.7", true, mcPosicion, 0.7L, 0, 1, 0, mcPosicion, 0.1L, {}, true, 0.7L, 9},
      {"linear 0 -> 1.3", true, mcPosicion, 1.3L, 0, 1, 0, mcPosicion, 0.1L, {}, true, 1.3L, 15},
      // Length units: t^2 + t - 2 = 0 gives t = 1; 2 / 0.5 + 1 = 5 positions.
      {"linear, accelerated", true, mcPosicion, 2, 0, 1, 2, mcPosicion, 0.5L, {}, true, 1, 6},
      // t^2 - 10 t + 2 pi = 0: the motor reaches -360 deg at the smaller root,
      // long before it would turn round (5 s).
      {"braking backwards", false, mcPosicion, -360, 0, -10, 2, mcPosicion, 5, {}, true,
       0.6737065872943369L, 74},
      {"time criterion before the start", false, mcTiempo, -3, 0, 10, -2, mcPosicion, 5,
       {{Fallo, Invalidos}}, false, SinComprobar},
      // (20 - 10) / -2 = -5 s.
      {"velocity target behind", false, mcVelocidad, 20, 0, 10, -2, mcPosicion, 5,
       {{Fallo, Invalidos}}, false, SinComprobar},
      {"same positions, braking", false, mcPosicion, 90, 90, 10, -2, mcPosicion, 5,
       {{Fallo, "Posiciones Inicial y Final idénticas."}}, false, SinComprobar},
      {"same velocities, braking", false, mcVelocidad, 10, 0, 10, -2, mcPosicion, 5,
       {{Fallo, "Velocidades Inicial y Final idénticas."}}, false, SinComprobar},
      // Accelerating forwards, -90 deg is never reached and nothing stops the motor.
      {"target behind, no stop", false, mcPosicion, -90, 0, 10, 2, mcPosicion, 5,
       {{Fallo, Invalidos}}, false, SinComprobar},
      // 2000 deg lies past the 1432.39 deg where the motor stops.
      {"target past the stop", false, mcPosicion, 2000, 0, 10, -2, mcPosicion, 5,
       {{Aviso, Parada}}, true, 5, 289},
      {"position step 0", false, mcPosicion, 360, 0, 10, 0, mcPosicion, 0,
       {{Fallo, "Paso nulo."}}, false, 0.6283185307179586L},
      {"negative position step", false, mcPosicion, 360, 0, 10, 0, mcPosicion, -5,
       {{Fallo, "El Paso debe ser positivo."}}, false, 0.6283185307179586L},
      {"time step 0", false, mcTiempo, 1, 0, 10, 0, mcTiempo, 0, {{Fallo, "Paso nulo."}}, false,
       1},
      {"negative time step", false, mcTiempo, 1, 0, 10, 0, mcTiempo, -0.25L,
       {{Fallo, "El Paso debe ser positivo."}}, false, 1},
      // Within the tolerance a step is nought, whatever its sign.
      {"time step just below 0", false, mcTiempo, 1, 0, 10, 0, mcTiempo, -1e-12L,
       {{Fallo, "Paso nulo."}}, false, 1},
      // 2 s at rest: no displacement to divide.
      {"no displacement, position step", false, mcTiempo, 2, 0, 0, 0, mcPosicion, 5,
       {{Fallo, "Recorrido nulo."}}, false, 2},
      {"no velocity change, velocity step", false, mcTiempo, 0, 0, 10, 2, mcVelocidad, 2,
       {{Fallo, "Recorrido nulo."}}, false, 0},
      // 360 / 0.001 + 1 positions.
      {"too many positions", false, mcPosicion, 360, 0, 10, 0, mcPosicion, 0.001L,
       {{Fallo, "Demasiadas posiciones."}}, false, SinComprobar},
      // 9.9998 / 0.0001 + 1 = 99999 cycle positions: 100000 with position 0.
      {"largest count", false, mcTiempo, 9.9998L, 0, 10, 0, mcTiempo, 0.0001L, {}, true, 9.9998L,
       100000},
      {"one too many", false, mcTiempo, 9.9999L, 0, 10, 0, mcTiempo, 0.0001L,
       {{Fallo, "Demasiadas posiciones."}}, false, SinComprobar},
      // The time criterion at 0 s: the initial position alone.
      {"zero duration", false, mcTiempo, 0, 0, 10, 0, mcTiempo, 0.5L, {}, true, 0, 2},
  };
  // clang-format on
  for (const TCasoValidacion& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    D() = TDefinicionCiclo{};
    Motor(C.Lineal ? MotorLineal() : MotorRotativo());
    Definir(D(), C.Criterio, C.Fin, C.s0, C.v0, C.a, C.TipoPaso, C.Paso);
    for (const auto& [Tipo, Texto] : C.Esperados) Mensajes().EsperarMensaje(Tipo, Texto);
    EXPECT_EQ(D().ValidarCiclo(), C.Valida);
    Mensajes().VerificarAgotado();
    EXPECT_EQ(D().Estado == 2, !C.Valida);
    if (!std::isnan(C.T)) EsperarCerca(D().TiempoFinal, C.T);
    if (C.N == 0) continue;
    D().CalcularIncrementos();
    D().CalcularPaso();
    EXPECT_EQ(D().NumeroPosiciones, C.N);
  }
}

TEST_F(Ciclo, EditsWithoutANumber) {
  struct TCaso {
    TEditCiclo Edit;
    const char* Texto;
    bool Valida;
  };
  // Position criterion with a position step: the time and velocity steps,
  // the final time and the final velocity are not read.
  const TCaso Casos[] = {
      {editVelocidadIni, "abc", false}, {editPosicionIni, "", false},
      {editAceleracion, "1e", false},   {editPosicionFin, "-", false},
      {editPasoPosicion, "5,0,0", false}, {editVelocidadIni, " 10 ", true},
      {editPasoTiempo, "x", true},      {editTiempoFin, "", true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Texto);
    D() = TDefinicionCiclo{};
    Definir(D(), mcPosicion, 360, 0, 10, 0, mcPosicion, 5);
    D().SetTexto(C.Edit, C.Texto);
    if (!C.Valida) Mensajes().EsperarMensaje(Fallo, Invalidos);
    EXPECT_EQ(D().ValidarCiclo(), C.Valida);
    Mensajes().VerificarAgotado();
  }
  // A step edit's mirror follows the text.
  D().SetTexto(editPasoPosicion, "2.5");
  EXPECT_EQ(D().Pasos[mcPosicion], 2.5L);
  EXPECT_EQ(D().GetPaso(mcPosicion), 2.5L);
  // With "Nº de Muestras" no step edit is read.
  D().SetTexto(editPasoPosicion, "");
  D().SetPorMuestras(true);
  EXPECT_TRUE(D().ValidarCiclo());
}

// --- Generated positions ------------------------------------------------------------------

TEST_F(Ciclo, FullTurnOfTheUniformMotor) {
  Definir(D(), mcPosicion, 360, 0, 10, 0, mcPosicion, 5);
  D().SetNumeroMuestras(5);
  const TResultadoClickFuera R = D().ClickFuera();
  ASSERT_TRUE(R.Valida);
  EXPECT_EQ(R.Valores.NumeroMuestras, 73);  // the spin edit
  EXPECT_EQ(R.Valores, D().GetValores());
  D().GenerarCiclo();
  EXPECT_EQ(D().NumeroPosiciones, 74);
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 74);
  EXPECT_EQ(D().LongitudCiclo, 73);
  EXPECT_EQ(ParametrosCiclo().Paso, 5);
  for (int i = 1; i <= 73; ++i) {
    SCOPED_TRACE(i);
    EsperarCerca(EntidadMotora().GetPosicion(i), (i - 1) * 5 * Grado);
    // 5 degrees at 10 rad/s: 0.00872665 s per step.
    EsperarCerca(EntidadMotora().GetTiempo(i), (i - 1) * 0.008726646259971648L);
    EXPECT_EQ(EntidadMotora().GetVelocidad(i), 10);
    EXPECT_EQ(EntidadMotora().GetAceleracion(i), 0);
  }
}

TEST_F(Ciclo, MotorStoppingBeforeTheTimeCriterion) {
  Definir(D(), mcTiempo, 8, 0, 10, -2, mcPosicion, 5);
  Mensajes().EsperarMensaje(Aviso, Parada);
  ASSERT_TRUE(D().ValidarCiclo());
  EXPECT_EQ(D().Estado, 1);
  EXPECT_EQ(D().TiempoParada, 5);
  EXPECT_EQ(D().TiempoFinal, 5);
  D().GenerarCiclo();
  // (v0 / 2) T = 25 rad.
  EsperarCerca(D().Desplazamiento, 1432.3944878270581L, 1e-9L);
  EXPECT_EQ(D().IncrementoVelocidad, -10);
  EXPECT_EQ(D().NumeroPosiciones, 289);
  EXPECT_EQ(D().LongitudCiclo, 288);
  for (int i = 1; i <= 287; ++i) {
    SCOPED_TRACE(i);
    const Real s = (i - 1) * 5 * Grado;
    // -t^2 + 10 t = s, before the stop.
    const Real t = 5 - std::sqrt(25 - s);
    EsperarCerca(EntidadMotora().GetPosicion(i), s);
    EsperarCerca(EntidadMotora().GetTiempo(i), t, 1e-10L);
    EsperarCerca(EntidadMotora().GetVelocidad(i), 10 - 2 * t, 1e-10L);
    EXPECT_EQ(EntidadMotora().GetAceleracion(i), -2);
  }
  EsperarCerca(EntidadMotora().GetPosicion(287), 1430 * Grado);
  EXPECT_EQ(EntidadMotora().GetTiempo(288), 5);
  EXPECT_EQ(EntidadMotora().GetVelocidad(288), 0);
  EsperarCerca(EntidadMotora().GetPosicion(288), 25);
}

TEST_F(Ciclo, BrakingBackwards) {
  Definir(D(), mcPosicion, -360, 0, -10, 2, mcPosicion, 5);
  ASSERT_TRUE(D().ValidarCiclo());
  D().GenerarCiclo();
  EXPECT_EQ(D().LongitudCiclo, 73);
  EXPECT_LT(ParametrosCiclo().Paso, 0);
  for (int i : {2, 37, 73}) {
    SCOPED_TRACE(i);
    // t^2 - 10 t + s = 0 for the angle s turned backwards: the smaller root.
    const Real s = (i - 1) * 5 * Grado;
    const Real t = 5 - std::sqrt(25 - s);
    EsperarCerca(EntidadMotora().GetPosicion(i), -s);
    EsperarCerca(EntidadMotora().GetTiempo(i), t, 1e-10L);
    EsperarCerca(EntidadMotora().GetVelocidad(i), -10 + 2 * t, 1e-10L);
  }
  EsperarCerca(EntidadMotora().GetTiempo(73), 0.6737065872943369L, 1e-10L);
}

TEST_F(Ciclo, SamplesTimeAndVelocitySteps) {
  // 73 samples over 5 s: step 5/72 s, the last position at 5 s.
  Definir(D(), mcTiempo, 5, 30, 2, 0, mcTiempo, 0.5L);
  D().SetPorMuestras(true);
  D().SetNumeroMuestras(73);
  ASSERT_TRUE(D().ValidarCiclo());
  D().GenerarCiclo();
  EXPECT_EQ(ParametrosCiclo().TipoPaso, mcTiempo);
  EsperarCerca(ParametrosCiclo().Paso, 5.0L / 72);
  EXPECT_EQ(D().LongitudCiclo, 73);
  EsperarCerca(EntidadMotora().GetTiempo(73), 5);
  // 30 deg + 2 rad/s * 5 s.
  EsperarCerca(EntidadMotora().GetPosicion(73), 30 * Grado + 10);

  // Velocity criterion and step: 20 -> 10 rad/s at -2 rad/s^2 in steps of
  // 2 rad/s, one second each; s = 20 t - t^2.
  D() = TDefinicionCiclo{};
  Definir(D(), mcVelocidad, 10, 0, 20, -2, mcVelocidad, 2);
  ASSERT_TRUE(D().ValidarCiclo());
  D().GenerarCiclo();
  EXPECT_EQ(D().NumeroPosiciones, 7);
  EXPECT_EQ(ParametrosCiclo().Paso, -2);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const Real t = i - 1;
    EsperarCerca(EntidadMotora().GetTiempo(i), t);
    EsperarCerca(EntidadMotora().GetVelocidad(i), 20 - 2 * t);
    EsperarCerca(EntidadMotora().GetPosicion(i), 20 * t - t * t);
  }

  // Samples by the position criterion: 0 -> 90 deg in 4 samples of 30 deg.
  D() = TDefinicionCiclo{};
  Definir(D(), mcPosicion, 90, 0, 10, 0, mcPosicion, 5);
  D().SetPorMuestras(true);
  D().SetNumeroMuestras(4);
  ASSERT_TRUE(D().ValidarCiclo());
  D().GenerarCiclo();
  EXPECT_EQ(ParametrosCiclo().TipoPaso, mcPosicion);
  EXPECT_EQ(D().LongitudCiclo, 4);
  EsperarCerca(EntidadMotora().GetPosicion(4), 90 * Grado);
  EsperarCerca(EntidadMotora().GetTiempo(2), 30 * Grado / 10);
}

TEST_F(Ciclo, ConstantVelocityKeepsTheLawsAcceleration) {
  // 10 rad/s, 2 rad/s^2 for 1 s in steps of 0.5 s: every position stores
  // 10 rad/s, the positions follow s = 10 t + t^2.
  Definir(D(), mcTiempo, 1, 0, 10, 2, mcTiempo, 0.5L);
  D().SetVelocidadConstante(true);
  ASSERT_TRUE(D().ValidarCiclo());
  D().GenerarCiclo();
  ASSERT_EQ(D().LongitudCiclo, 3);
  for (int i = 1; i <= 3; ++i) {
    const Real t = (i - 1) * 0.5L;
    EXPECT_EQ(EntidadMotora().GetVelocidad(i), 10);
    EXPECT_EQ(EntidadMotora().GetAceleracion(i), 2);
    EsperarCerca(EntidadMotora().GetPosicion(i), 10 * t + t * t);
  }
}

// --- What the form shows ------------------------------------------------------------------

TEST_F(Ciclo, ClickFueraFillsTheEquivalentValues) {
  struct TCaso {
    const char* Nombre;
    int Criterio;
    Real Fin, v0, a;
    int TipoPaso;
    Real Paso;
    TEditCiclo Fin1, Fin2;  // the end edits filled in
    Real Valor1, Valor2;
    int Muestras;
    Real PasoTiempo, PasoPosicion, PasoVelocidad;
    bool Aviso = false;
  };
  const TCaso Casos[] = {
      // 5 deg at 10 rad/s: 0.00872665 s, no velocity change.
      {"uniform, position step", mcPosicion, 360, 10, 0, mcPosicion, 5, editTiempoFin,
       editVelocidadFin, 0.6283185307179586L, 10, 73, 0.008726646259971648L, 5, 0},
      // 1 s from 10 rad/s at 2 rad/s^2: 11 rad (630.25 deg) and 12 rad/s; over
      // 0.1 s: 1.01 rad (57.87 deg) and 0.2 rad/s.
      {"accelerated, time step", mcTiempo, 1, 10, 2, mcTiempo, 0.1L, editPosicionFin,
       editVelocidadFin, 630.2535746439056L, 12, 11, 0.1L, 57.86873730821315L, 0.2L},
      // Backwards: the first 5 deg take 5 - sqrt(25 - pi/36) s; velocity
      // step 2 t; the motor ends at -10 + 2 T rad/s.
      {"braking backwards, position step", mcPosicion, -360, -10, 2, mcPosicion, 5, editTiempoFin,
       editVelocidadFin, 0.6737065872943369L, -10 + 2 * 0.6737065872943369L, 73,
       0.008734275015977566L, 5, 2 * 0.008734275015977566L},
      // 20 -> 10 rad/s at -2 rad/s^2: 5 s, 75 rad (4297.18 deg); a 2 rad/s
      // step lasts 1 s, over which the motor turns 19 rad (1088.62 deg).
      {"braking, velocity step", mcVelocidad, 10, 20, -2, mcVelocidad, 2, editTiempoFin,
       editPosicionFin, 5, 4297.183463481174L, 6, 1, 1088.619810748564L, 2},
      // Stops at 5 s (25 rad): the spin edit counts the regular positions
      // only; the first 0.5 s turn 4.75 rad and lose 1 rad/s.
      {"stop, time step", mcTiempo, 8, 10, -2, mcTiempo, 0.5L, editPosicionFin, editVelocidadFin,
       1432.3944878270581L, 0, 11, 0.5L, 4.75L * 180 / Pi, 1, true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    D() = TDefinicionCiclo{};
    Definir(D(), C.Criterio, C.Fin, 0, C.v0, C.a, C.TipoPaso, C.Paso);
    if (C.Aviso) Mensajes().EsperarMensaje(Aviso, Parada);
    const TResultadoClickFuera R = D().ClickFuera();
    ASSERT_TRUE(R.Valida);
    EXPECT_TRUE(D().ValidacionCorrecta);
    EXPECT_EQ(R.Valores, D().GetValores());
    EsperarCerca(D().GetValor(C.Fin1), C.Valor1, 1e-9L);
    EsperarCerca(D().GetValor(C.Fin2), C.Valor2, 1e-9L);
    EXPECT_EQ(R.Valores.NumeroMuestras, C.Muestras);
    EsperarCerca(D().GetPaso(mcTiempo), C.PasoTiempo, 1e-12L);
    EsperarCerca(D().GetPaso(mcPosicion), C.PasoPosicion, 1e-9L);
    EsperarCerca(D().GetPaso(mcVelocidad), C.PasoVelocidad, 1e-12L);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(D().Pasos[static_cast<std::size_t>(k)], D().GetPaso(k));
    // The edit of the chosen criterion is left as typed.
    EXPECT_EQ(D().GetValor(static_cast<TEditCiclo>(editTiempoFin + C.Criterio)), C.Fin);
    Mensajes().VerificarAgotado();
  }

  // Invalid: nothing is filled in.
  D() = TDefinicionCiclo{};
  Definir(D(), mcPosicion, 360, 0, 0, 0, mcPosicion, 5);
  const TValoresCiclo Antes = D().GetValores();
  Mensajes().EsperarMensaje(Fallo, "Velocidad nula.");
  const TResultadoClickFuera R = D().ClickFuera();
  EXPECT_FALSE(R.Valida);
  EXPECT_FALSE(D().ValidacionCorrecta);
  EXPECT_EQ(R.Valores, Antes);
  EXPECT_EQ(D().GetValores(), Antes);
}

// Unless "Nº de Muestras" is chosen, the samples shown are the positions the
// step gives, however many: 360 / 0.1 + 1 = 3601. The spin edit's range
// holds only for the samples the user chooses.
TEST_F(Ciclo, ClickFueraShowsEverySampleTheStepGives) {
  Definir(D(), mcPosicion, 360, 0, 10, 0, mcPosicion, 0.1L);
  ASSERT_TRUE(D().ClickFuera().Valida);
  EXPECT_EQ(D().GetNumeroMuestras(), 3601);
  EXPECT_EQ(D().CalcularPasoCiclo().NumeroPosiciones, 3602);
  // Chosen, they come back within the range; the step follows them.
  D().SetPorMuestras(true);
  EXPECT_EQ(D().GetNumeroMuestras(), 1000);
  ASSERT_TRUE(D().ClickFuera().Valida);
  EXPECT_EQ(D().GetNumeroMuestras(), 1000);
  EXPECT_EQ(D().CalcularPasoCiclo().NumeroPosiciones, 1001);
}

TEST_F(Ciclo, ClickFueraLeavesTheArraysToTheGeneration) {
  Definir(D(), mcPosicion, 360, 0, 10, 0, mcPosicion, 5);
  ASSERT_TRUE(D().ClickFuera().Valida);
  D().GenerarCiclo();
  ASSERT_EQ(D().LongitudCiclo, 73);
  // A coarser step shown in the form: the 73 computed positions stay readable.
  D().SetPaso(mcPosicion, 10);
  const TResultadoClickFuera R = D().ClickFuera();
  ASSERT_TRUE(R.Valida);
  EXPECT_EQ(R.Valores.NumeroMuestras, 37);
  EXPECT_EQ(D().NumeroPosiciones, 74);
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 74);
  EXPECT_EQ(D().CalcularPasoCiclo().NumeroPosiciones, 38);
}

TEST_F(Ciclo, EnablingRules) {
  struct TCaso {
    int Criterio, TipoPaso;
    bool Muestras, Constante;
    int Fin, Paso;  // the enabled end and step edits; -1 none
  };
  const TCaso Casos[] = {
      {mcTiempo, mcPosicion, false, false, mcTiempo, mcPosicion},
      {mcPosicion, mcTiempo, false, false, mcPosicion, mcTiempo},
      {mcVelocidad, mcVelocidad, false, false, mcVelocidad, mcVelocidad},
      {mcPosicion, mcVelocidad, true, false, mcPosicion, -1},
      // "Constante": velocity choices count as position.
      {mcVelocidad, mcVelocidad, false, true, mcPosicion, mcPosicion},
      {mcTiempo, mcVelocidad, true, true, mcTiempo, -1},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(testing::Message()
                 << C.Criterio << " " << C.TipoPaso << " " << C.Muestras << " " << C.Constante);
    const THabilitacionCiclo H =
        CalcularHabilitacion(C.Criterio, C.TipoPaso, C.Muestras, C.Constante);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(H.EditFin[static_cast<std::size_t>(k)], k == C.Fin) << k;
      EXPECT_EQ(H.EditPaso[static_cast<std::size_t>(k)], k == C.Paso) << k;
    }
    EXPECT_EQ(H.SpinNMuestras, C.Muestras);
    EXPECT_EQ(H.RadioVelocidadFin, !C.Constante);
    EXPECT_EQ(H.RadioPasoVelocidad, !C.Constante);
  }
}

TEST_F(Ciclo, RadiosConstanteAndSamples) {
  D().SetCriterio(mcVelocidad);
  D().SetTipoPaso(mcVelocidad);
  D().SetVelocidadConstante(true);
  EXPECT_EQ(D().GetCriterio(), mcPosicion);
  EXPECT_EQ(D().GetTipoPaso(), mcPosicion);
  // While checked no velocity choice is taken.
  D().SetCriterio(mcVelocidad);
  D().SetTipoPaso(mcVelocidad);
  EXPECT_EQ(D().GetCriterio(), mcPosicion);
  EXPECT_EQ(D().GetTipoPaso(), mcPosicion);
  EXPECT_FALSE(D().GetHabilitacion().RadioVelocidadFin);
  D().SetVelocidadConstante(false);
  D().SetCriterio(mcVelocidad);
  EXPECT_EQ(D().GetCriterio(), mcVelocidad);
  EXPECT_TRUE(D().GetHabilitacion().EditFin[mcVelocidad]);

  // "Nº de Muestras" excludes the step kinds: the step kind reads time while
  // it is selected, and choosing a kind clears it.
  D().SetTipoPaso(mcVelocidad);
  D().SetPorMuestras(true);
  EXPECT_EQ(D().GetTipoPaso(), mcTiempo);
  EXPECT_TRUE(D().GetHabilitacion().SpinNMuestras);
  D().SetTipoPaso(mcPosicion);
  EXPECT_FALSE(D().GetPorMuestras());
  EXPECT_EQ(D().GetTipoPaso(), mcPosicion);
  // The spin edit's range.
  D().SetNumeroMuestras(0);
  EXPECT_EQ(D().GetNumeroMuestras(), 1);
  D().SetNumeroMuestras(5000);
  EXPECT_EQ(D().GetNumeroMuestras(), 1000);
}

TEST_F(Ciclo, CancelRestoresEveryValue) {
  Definir(D(), mcTiempo, 2, 15, 10, 0, mcTiempo, 0.25L);
  D().SetTipoPaso(mcVelocidad);  // the kind kept under the samples
  D().SetPorMuestras(true);
  D().SetNumeroMuestras(40);
  // The snapshot is taken as the form is shown, before ClickFuera fills anything in.
  const TValoresCiclo Antes = D().GetValores();
  const auto PasosAntes = D().Pasos;
  ASSERT_TRUE(D().Mostrar().Valida);
  EXPECT_TRUE(D().ValidacionCorrecta);
  EXPECT_NE(D().GetValores(), Antes);

  for (int e = 0; e < NumeroEditsCiclo; ++e) D().SetValor(static_cast<TEditCiclo>(e), 100 + e);
  D().SetCriterio(mcVelocidad);
  D().SetTipoPaso(mcPosicion);  // clears the samples flag
  D().SetNumeroMuestras(7);
  D().SetVelocidadConstante(true);
  D().Cancelar();
  EXPECT_EQ(D().GetValores(), Antes);
  EXPECT_EQ(D().Pasos, PasosAntes);
  EXPECT_TRUE(D().GetPorMuestras());
  EXPECT_EQ(D().GetValores().TipoPaso, mcVelocidad);
  EXPECT_EQ(D().GetCriterio(), mcTiempo);
  EXPECT_FALSE(D().GetVelocidadConstante());
  EXPECT_EQ(D().GetNumeroMuestras(), 40);
  EXPECT_EQ(D().GetPaso(mcTiempo), 0.25L);
  EXPECT_EQ(D().GetValor(editPosicionIni), 15);
  EXPECT_FALSE(D().ValidacionCorrecta);
  EXPECT_FALSE(D().GeneracionPendiente);
}

TEST_F(Ciclo, AcceptValidatesOrRestores) {
  Definir(D(), mcPosicion, 360, 0, 10, 0, mcPosicion, 5);
  const TValoresCiclo Antes = D().GetValores();
  ASSERT_TRUE(D().Mostrar().Valida);
  const Real T = D().TiempoFinal;
  D().SetPaso(mcPosicion, 0);
  D().SetValor(editPosicionFin, 720);
  Mensajes().EsperarMensaje(Fallo, "Paso nulo.");
  EXPECT_FALSE(D().Aceptar());
  EXPECT_EQ(D().GetValores(), Antes);
  EXPECT_EQ(D().GetPaso(mcPosicion), 5);
  EXPECT_FALSE(D().GeneracionPendiente);
  // The validation state too is as when the form was shown.
  EXPECT_FALSE(D().ValidacionCorrecta);
  EXPECT_EQ(D().TiempoFinal, 0);

  ASSERT_TRUE(D().Mostrar().Valida);
  EXPECT_EQ(D().TiempoFinal, T);
  D().SetValor(editPosicionFin, 720);
  EXPECT_TRUE(D().Aceptar());
  EXPECT_TRUE(D().ValidacionCorrecta);
  EXPECT_TRUE(D().GeneracionPendiente);
  EsperarCerca(D().TiempoFinal, 2 * T);
}

// --- Preparing for the motor -----------------------------------------------------------------

TEST_F(Ciclo, PrepararSegunMotorAndInicializar) {
  const auto Esperar = [](const char* Ini, const char* Fin, const char* Paso, Real s0, Real sf,
                          Real PasoPosicion, Real v0, Real vf) {
    const TDefinicionCiclo& d = DefinicionCiclo();
    EXPECT_EQ(d.Rotulos.PosicionIni, Ini);
    EXPECT_EQ(d.Rotulos.PosicionFin, Fin);
    EXPECT_EQ(d.Rotulos.PasoPosicion, Paso);
    EXPECT_EQ(d.GetValor(editPosicionIni), s0);
    EXPECT_EQ(d.GetValor(editPosicionFin), sf);
    EXPECT_EQ(d.GetPaso(mcPosicion), PasoPosicion);
    EXPECT_EQ(d.GetValor(editVelocidadIni), v0);
    EXPECT_EQ(d.GetValor(editVelocidadFin), vf);
    EXPECT_EQ(d.GetValor(editAceleracion), 0);
    EXPECT_FALSE(d.GetVelocidadConstante());
  };
  const auto Ensuciar = [] {
    for (int e = 0; e < NumeroEditsCiclo; ++e)
      DefinicionCiclo().SetValor(static_cast<TEditCiclo>(e), 99);
    DefinicionCiclo().SetVelocidadConstante(true);
  };

  Motor(MotorLineal());
  Ensuciar();
  Mensajes().EsperarMensaje(Aviso, "Carrera de la Deslizadera NO definida.");
  D().PrepararSegunMotor();
  Esperar("&Posición", "Posición", "P&osición", 0, 1, 0.5L, 1, 11);

  Motor(MotorLineal(true, 2, 7.5L));
  Ensuciar();
  D().PrepararSegunMotor();
  Esperar("&Posición", "Posición", "P&osición", 2, 7.5L, 0.5L, 1, 11);

  Motor(MotorRotativo());
  Ensuciar();
  D().PrepararSegunMotor();
  Esperar("Ángu&lo", "Ángulo", "Áng&ulo", 0, 360, 5, 10, 20);

  // Without a motor nothing changes.
  Motor(TConsultaMotorCiclo{});
  Ensuciar();
  const TDefinicionCiclo Antes = D();
  D().PrepararSegunMotor();
  EXPECT_EQ(D().GetValores(), Antes.GetValores());

  Motor(MotorRotativo());
  Ensuciar();
  D().SetPorMuestras(true);
  D().SetNumeroMuestras(9);
  D().Inicializar();
  Esperar("Ángu&lo", "Ángulo", "Áng&ulo", 0, 360, 5, 10, 20);
  EXPECT_EQ(D().GetValor(editTiempoFin), 5);
  EXPECT_EQ(D().GetTipoPaso(), mcPosicion);
  EXPECT_FALSE(D().GetPorMuestras());
  EXPECT_EQ(D().GetPaso(mcTiempo), 0.5L);
  EXPECT_EQ(D().GetPaso(mcVelocidad), 2);
  EXPECT_EQ(D().GetNumeroMuestras(), 73);
  EXPECT_EQ(D().Pasos[mcTiempo], 0.5L);
  EXPECT_EQ(D().Pasos[mcPosicion], 5);
}

// The real motor answers its node's kind.
TEST_F(Ciclo, MotorQueryFollowsTheNode) {
  EntidadMotora() = TEntidadMotora{};
  EXPECT_FALSE(EntidadMotora().ConsultarCiclo().TieneMotor);
  TArbolMecanismo Arbol;
  TNodoArbol* Barra = Arbol.Agregar(nullptr, codigoBarra);
  TNodoArbol* Deslizadera = Arbol.Agregar(nullptr, codigoDeslizaderaMovil);
  EntidadMotora().SetNodo(Barra);
  TConsultaMotorCiclo C = EntidadMotora().ConsultarCiclo();
  EXPECT_TRUE(C.TieneMotor);
  EXPECT_TRUE(C.EsRotativo());
  EXPECT_EQ(C.Codigo, codigoBarra);
  EntidadMotora().SetNodo(Deslizadera);
  C = EntidadMotora().ConsultarCiclo();
  EXPECT_FALSE(C.EsRotativo());
  EXPECT_EQ(C.Codigo, codigoDeslizaderaMovil);
  EXPECT_FALSE(C.CarreraLimitada);
  EntidadMotora().SetNodo(nullptr);
}

}  // namespace
