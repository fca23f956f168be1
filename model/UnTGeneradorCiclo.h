#pragma once
// The cycle generator: moves the motor along the uniformly accelerated law
// of the cycle definition (DefinicionCiclo()) and solves every cycle position
// through the main window. Everything runs on the GUI thread; the event queue
// is pumped once per position, so the stop button and repaints are served.
//
// The main-window and panel operations it calls are hooks, installed by the
// main window at start-up (the panel ones by their panels); an empty hook
// skips its step. Tests install recording doubles and clear them with {}.
#include <cstdint>
#include <functional>

#include "UnTipos.h"

struct TEnganchesGenerador {
  // --- Main window -----------------------------------------------------------------
  // The solve of one position: kinematics and instant centres with Completo,
  // forces with ConFuerzas.
  std::function<void(int Posicion, bool Completo, bool ConFuerzas)> CalcularInstante;
  // Progress bar and stop button shown (the stop flag cleared); one step; hidden.
  std::function<void(int Maximo)> IniciarProgreso;
  std::function<void()> AvanzarProgreso;
  std::function<void()> OcultarProgreso;
  // Pumps the event queue once.
  std::function<void()> ProcesarMensajes;
  // The stop button was pressed (the main window's PararCalculo); empty: never.
  std::function<bool()> PararCalculo;
  std::function<void(std::uint8_t Estado)> SetEstadoAnimacion;
  // The board's accumulation of every cycle position on or off.
  std::function<void(bool Valor)> SetAcumulacion;
  std::function<void(bool Valor)> SetCicloCalculado;
  // Sets the main window's EncuadrePendiente.
  std::function<void()> EncuadrePendiente;
  std::function<void(int Posicion)> SetPosicionActual;
  // The main window's PosicionActual; empty: the 1 just set.
  std::function<int()> PosicionActual;
  std::function<void()> MostrarPosicionMotor;
  std::function<void(int Posicion)> Redibujar;

  // --- Panels --------------------------------------------------------------------------
  // Diagrams framed to the cycle in memory; the cycle results' tables of both
  // pages rebuilt for it; the instantaneous results at a position (only
  // while its panel is visible: the installer checks); the layers panel's
  // curves tab made visible.
  std::function<void()> EncuadrarDiagramas;
  std::function<void()> RellenarResultadosCiclo;
  std::function<void(int Posicion)> MostrarPosicionResultadosInstantaneos;
  std::function<void()> MostrarSolapaCurvas;
};

// The installed hooks; assign a member to install it, {} to clear them all.
TEnganchesGenerador& EnganchesGenerador();

// The cycle being generated, copied from the definition by EjecutarGeneradorCiclo.
struct TParametrosCiclo {
  // 0 time, 1 position, 2 velocity: what Paso measures.
  int TipoPaso = 0;
  // The motor stops before the end criterion: one more position, at the stop.
  bool ParadaPrevia = false;
  // Signed; seconds, form units of position (degrees for a rotating motor)
  // or of velocity.
  Real Paso = 0;
  // Seconds; -1 for uniform motion.
  Real TiempoParada = -1;
  int NumeroPosiciones = 1;
  // Form units: degrees (rotating) or length; per second; per second squared.
  Real PosicionInicial = 0;
  Real VelocidadInicial = 0;
  Real Aceleracion = 0;
  // "Constante": every position stores the initial velocity.
  bool VelocidadConstante = false;
  // The motor node's kind: codigoBarra rotating, codigoDeslizaderaMovil linear.
  int TipoMotor = 0;
};

// The generator's parameters (one for the program).
TParametrosCiclo& ParametrosCiclo();

// Copies the arguments and the definition's values into ParametrosCiclo(),
// runs CalcularCiclo, then tells the main window and the panels: cycle
// computed unless stopped, diagrams framing pending, position 1 shown, the
// cycle's views showing it whole (MostrarCicloEnMemoria).
void EjecutarGeneradorCiclo(int Tipo, std::uint8_t Estado, Real Paso, Real TiempoParada);
// Every view of the cycle in memory (positions 1 .. LongitudCiclo) made to
// show it whole: the diagrams framed to it, the cycle results' tables (and
// so their exports) rebuilt with one row per position. Run on every change
// of the cycle in memory: a new cycle, a new or opened mechanism, a deletion.
void MostrarCicloEnMemoria();
// Solves positions 1 .. NumeroPosiciones - 1 (the last one at the stop when
// ParadaPrevia); a stop request ends it after the position being solved.
void CalcularCiclo();
// The motor at cycle position i (t seconds, v and s in the motor's internal
// units: rad/s and radians for a rotating motor), the position solved, and
// LongitudCiclo := i.
void ResolverPosicionCiclo(int i, Real t, Real v, Real s);

// The earliest time t >= 0 at which a motor starting with velocity V under
// constant acceleration A has moved by S (S = V t + A t^2 / 2); internal
// units. False, and t 0, when it never does.
bool TiempoParaDesplazamiento(Real A, Real V, Real S, Real& t);
