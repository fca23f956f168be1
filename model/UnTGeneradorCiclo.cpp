/*
 * Runs the cycle generator. EjecutarGeneradorCiclo copies its arguments and the cycle definition
 * into the shared ParametrosCiclo. CalcularCiclo then walks positions 1 onward, derives each one's
 * time, velocity and position from the uniformly accelerated law, and hands them to
 * ResolverPosicionCiclo. That function stores them on the motor and fires the solve hook.
 * Main-window and panel steps go through EnganchesGenerador's hooks, and an empty hook skips its
 * step. Parar polls the stop hook between positions, and CalcularCiclo reads only ParametrosCiclo,
 * so that must be filled first.
 */
#include "UnTGeneradorCiclo.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnMatematicas.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTextoPropiedades.h"

namespace {

// True only when a stop hook is installed and it reports a request.
bool Parar() {
  const auto& Parar = EnganchesGenerador().PararCalculo;
  return Parar && Parar();
}

}  // namespace

TEnganchesGenerador& EnganchesGenerador() {
  static TEnganchesGenerador Enganches;
  return Enganches;
}

TParametrosCiclo& ParametrosCiclo() {
  static TParametrosCiclo Parametros;
  return Parametros;
}

bool TiempoParaDesplazamiento(Real A, Real V, Real S, Real& t) {
  t = 0;
  // A zero displacement is reached at once, whatever A and V.
  if (Iguales(0, S)) return true;
  if (Iguales(0, A / 2)) {
    // Uniform motion, as the quadratic solver's linear case: S / V.
    if (Iguales(0, V) || S / V < 0) return false;
    t = S / V;
    return true;
  }
  Real R1 = 0, R2 = 0;
  // Solves A/2 t^2 + V t - S = 0; for example A 2, V 0, S 4 gives roots 2 and -2, the negative one
  // is skipped and t is 2.
  if (!ResolverSegundoGrado(A / 2, V, -S, R1, R2)) return false;
  // Both roots may be ahead (a motor braking backwards reaches S, turns
  // round and passes S again): the first one counts.
  bool Hay = false;
  for (const Real R : {R1, R2}) {
    // Roots just below zero, within Tolerancia, are clamped to 0 rather than rejected.
    if (R < -Tolerancia) continue;
    const Real r = R < 0 ? 0 : R;
    if (!Hay || r < t) t = r;
    Hay = true;
  }
  return Hay;
}

void EjecutarGeneradorCiclo(int Tipo, std::uint8_t Estado, Real Paso, Real TiempoParada) {
  const TDefinicionCiclo& D = DefinicionCiclo();
  TParametrosCiclo& P = ParametrosCiclo();
  P.TipoPaso = Tipo;
  // Estado 1 reserves the last position for the stop.
  P.ParadaPrevia = Estado == 1;
  P.Paso = Paso;
  P.TiempoParada = TiempoParada;
  P.NumeroPosiciones = D.NumeroPosiciones;
  P.PosicionInicial = D.GetValor(editPosicionIni);
  P.VelocidadInicial = D.GetValor(editVelocidadIni);
  P.Aceleracion = D.GetValor(editAceleracion);
  P.VelocidadConstante = D.GetVelocidadConstante();
  P.TipoMotor = EntidadMotora().ConsultarCiclo().Codigo;
  CalcularCiclo();

  const TEnganchesGenerador& h = EnganchesGenerador();
  // A stopped cycle is reported as not computed.
  if (h.SetCicloCalculado) h.SetCicloCalculado(!Parar());
  if (h.EncuadrePendiente) h.EncuadrePendiente();
  if (h.SetPosicionActual) h.SetPosicionActual(1);
  if (h.MostrarPosicionMotor) h.MostrarPosicionMotor();
  MostrarCicloEnMemoria();
  // Falls back to 1 when no getter is installed.
  const int Actual = h.PosicionActual ? h.PosicionActual() : 1;
  if (h.Redibujar) h.Redibujar(Actual);
  if (h.MostrarPosicionResultadosInstantaneos) h.MostrarPosicionResultadosInstantaneos(Actual);
  if (h.MostrarSolapaCurvas) h.MostrarSolapaCurvas();
}

void MostrarCicloEnMemoria() {
  const TEnganchesGenerador& h = EnganchesGenerador();
  if (h.EncuadrarDiagramas) h.EncuadrarDiagramas();
  if (h.RellenarResultadosCiclo) h.RellenarResultadosCiclo();
}

void CalcularCiclo() {
  const TParametrosCiclo& P = ParametrosCiclo();
  const TEnganchesGenerador& h = EnganchesGenerador();
  // Only a rotating motor converts positions from form degrees to radians.
  const bool Rotativo = P.TipoMotor == codigoBarra;
  const auto Interno = [Rotativo](Real x) { return Rotativo ? GradosARadianes(x) : x; };
  const Real s0 = Interno(P.PosicionInicial);
  const Real v0 = P.VelocidadInicial;
  const Real a = P.Aceleracion;
  // With 10 positions the loop solves 1 .. 9, or 1 .. 8 with ParadaPrevia, leaving 9 for the stop.
  const int Ultima = P.NumeroPosiciones - 1 - (P.ParadaPrevia ? 1 : 0);
  for (int i = 1; i <= Ultima && !Parar(); ++i) {
    // Position 1 has k 0, so it is the initial state at t 0.
    const Real k = i - 1;
    Real t = 0, v = 0, s = 0;
    if (P.TipoPaso == mcPosicion) {
      // The time is the earliest at which the motor has moved k steps; when it never does, t stays
      // 0.
      TiempoParaDesplazamiento(a, v0, Interno(k * P.Paso), t);
      v = v0 + a * t;
      s = Interno(P.PosicionInicial + k * P.Paso);
    } else if (P.TipoPaso == mcVelocidad) {
      // The time needed to gain k steps of velocity under a.
      t = k * P.Paso / a;
      v = v0 + k * P.Paso;
      s = s0 + v0 * t + a * t * t / 2;
    } else {
      t = k * P.Paso;
      v = v0 + a * t;
      s = s0 + v0 * t + a * t * t / 2;
    }
    ResolverPosicionCiclo(i, t, v, s);
    if (h.AvanzarProgreso) h.AvanzarProgreso();
    if (h.ProcesarMensajes) h.ProcesarMensajes();
  }
  // The stop position closes only a cycle that ran to its end: after a stop
  // request it would leave unsolved positions inside 1 .. LongitudCiclo.
  if (P.ParadaPrevia && !Parar()) {
    const Real t = P.TiempoParada;
    ResolverPosicionCiclo(P.NumeroPosiciones - 1, t, v0 + a * t, s0 + v0 * t + a * t * t / 2);
  }
}

void ResolverPosicionCiclo(int i, Real t, Real v, Real s) {
  const TParametrosCiclo& P = ParametrosCiclo();
  TEntidadMotora& Motor = EntidadMotora();
  Motor.SetTiempo(i, t);
  Motor.SetAceleracion(i, P.Aceleracion);
  Motor.SetVelocidad(i, P.VelocidadConstante ? P.VelocidadInicial : v);
  Motor.SetPosicion(i, s);
  if (const auto& Calcular = EnganchesGenerador().CalcularInstante) Calcular(i, true, true);
  // Updated after each solve, so a stopped cycle keeps exactly the positions it solved.
  DefinicionCiclo().LongitudCiclo = i;
}
