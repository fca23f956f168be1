/*
 * Holds the kinematic cycle definition: the edit texts, the three step values, the end criterion
 * and the step type. From these it works out the end time, stop time, displacement and velocity
 * change, then sizes every entity and runs the generator. ValidarCiclo sets Estado (0 runs to the
 * end, 1 the motor stops first and the end is clipped, 2 invalid) and is called by ClickFuera and
 * Aceptar; ValidacionCorrecta then gates GenerarCicloConfirmando. GenerarCiclo checks memory
 * before resizing anything and, on bad_alloc, RestaurarCiclo re-solves the previous cycle. Mostrar
 * takes a snapshot that Cancelar restores, and every caller shares the one instance from
 * DefinicionCiclo().
 */
#include "UnTDefinicionCiclo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <string_view>

#include "UnAccesoCanvas.h"
#include "UnAuxiliar.h"
#include "UnCIRs.h"
#include "UnContenedorEntidades.h"
#include "UnMatematicas.h"
#include "UnMemoriaCiclo.h"
#include "UnServicioMensajes.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPreferencias.h"
#include "UnTextoPropiedades.h"

namespace {

constexpr const char* TextoPosicionesIdenticas = "Posiciones Inicial y Final idénticas.";
constexpr const char* TextoVelocidadNula = "Velocidad nula.";
constexpr const char* TextoCriterioIncoherente =
    "Criterio de Finalización incoherente al ser nula la Aceleración.";
constexpr const char* TextoPasoVelocidadUniforme =
    "Imposible definir un Paso en Velocidad al ser un movimiento Uniforme.";
constexpr const char* TextoVelocidadesIdenticas = "Velocidades Inicial y Final idénticas.";
constexpr const char* TextoParada =
    "El Mecanismo se parará antes de validar el Criterio de Finalización.";
constexpr const char* TextoParametrosInvalidos = "Parámetros inválidos.";
constexpr const char* TextoPasoNulo = "Paso nulo.";
constexpr const char* TextoPasoNegativo = "El Paso debe ser positivo.";
constexpr const char* TextoRecorridoNulo = "Recorrido nulo.";
constexpr const char* TextoDemasiadasPosiciones = "Demasiadas posiciones.";
constexpr const char* TextoGeneracionSinMemoria =
    "Memoria insuficiente: la generación del ciclo se ha interrumpido.\r\rEl mecanismo y el "
    "ciclo anterior se conservan.";
constexpr const char* TextoCarreraNoDefinida = "Carrera de la Deslizadera NO definida.";
constexpr const char* TextoNuevoCiclo =
    "Existe un ciclo cinemático anterior en memoria.\r\r¿Desea generar el ciclo nuevo?";

// Relies on the end edits following editTiempoFin in the order of the criterion values; EditPaso
// does the same for the step edits.
constexpr TEditCiclo EditFin(int Criterio) {
  return static_cast<TEditCiclo>(editTiempoFin + Criterio);
}
constexpr TEditCiclo EditPaso(int Tipo) {
  return static_cast<TEditCiclo>(editPasoTiempo + Tipo);
}
constexpr bool EsEditPaso(TEditCiclo Edit) {
  return Edit >= editPasoTiempo && Edit <= editPasoVelocidad;
}
// Any value that is neither position nor velocity becomes time, so out-of-range choices fall back
// to time.
constexpr int Magnitud(int Valor) {
  return Valor == mcPosicion || Valor == mcVelocidad ? Valor : mcTiempo;
}

// Velocity change and displacement (internal units) over T seconds.
struct TIncrementos {
  Real Velocidad = 0;
  Real Desplazamiento = 0;
};
// State 0 is uniform acceleration: v0=10, a=2, T=5 gives dv=10 and ds=(10+5)*5=75. State 1 runs to
// rest, so dv=-v0 and ds=v0*T/2. Any other state gives zero increments.
TIncrementos Incrementos(std::uint8_t Estado, Real T, Real v0, Real a) {
  switch (Estado) {
    case 0:
      return {a * T, (v0 + a * T / 2) * T};
    case 1:
      return {-v0, (v0 / 2) * T};
    default:
      return {};
  }
}

}  // namespace

// Exactly one end edit is enabled, plus the step edit of the chosen kind unless sampling. Under
// constant velocity, a velocity criterion or step moves to position and both velocity radios are
// disabled.
THabilitacionCiclo CalcularHabilitacion(int Criterio, int TipoPaso, bool PorMuestras,
                                        bool VelocidadConstante) {
  Criterio = Magnitud(Criterio);
  TipoPaso = Magnitud(TipoPaso);
  if (VelocidadConstante) {
    if (Criterio == mcVelocidad) Criterio = mcPosicion;
    if (TipoPaso == mcVelocidad) TipoPaso = mcPosicion;
  }
  THabilitacionCiclo H;
  H.EditFin[static_cast<std::size_t>(Criterio)] = true;
  if (!PorMuestras) H.EditPaso[static_cast<std::size_t>(TipoPaso)] = true;
  H.SpinNMuestras = PorMuestras;
  H.RadioVelocidadFin = H.RadioPasoVelocidad = !VelocidadConstante;
  return H;
}

// --- Values ---------------------------------------------------------------------

TDefinicionCiclo::TDefinicionCiclo() {
  // Defaults in edit order. The last three texts are the steps, which Pasos mirrors as numbers,
  // and the snapshot starts equal so an early Cancelar restores these defaults.
  valores.Textos = {"0", "10", "0", "5", "360", "20", "0.5", "5", "2"};
  Pasos = {0.5L, 5, 2};
  instantanea.Valores = valores;
  instantanea.Pasos = Pasos;
}

const std::string& TDefinicionCiclo::GetTexto(TEditCiclo Edit) const {
  return valores.Textos[static_cast<std::size_t>(Edit)];
}

void TDefinicionCiclo::SetTexto(TEditCiclo Edit, std::string Texto) {
  valores.Textos[static_cast<std::size_t>(Edit)] = std::move(Texto);
  // Step edits also refresh Pasos; an unreadable text stores NaN there.
  if (EsEditPaso(Edit)) Pasos[static_cast<std::size_t>(Edit - editPasoTiempo)] = GetValor(Edit);
}

bool TDefinicionCiclo::LeerValor(TEditCiclo Edit, Real& Valor) const {
  return LeerValorEditado(GetTexto(Edit), false, Valor);
}

Real TDefinicionCiclo::GetValor(TEditCiclo Edit) const {
  Real Valor = 0;
  // NaN marks text that is not a number; callers that must tell the cases apart use LeerValor.
  return LeerValor(Edit, Valor) ? Valor : std::numeric_limits<Real>::quiet_NaN();
}

void TDefinicionCiclo::SetValor(TEditCiclo Edit, Real Valor) {
  // The mirror holds what the edit shows.
  SetTexto(Edit, RealATexto(MaxInt, Valor));
}

Real TDefinicionCiclo::GetPaso(int Tipo) const {
  return GetValor(EditPaso(Magnitud(Tipo)));
}

void TDefinicionCiclo::SetPaso(int Tipo, Real Valor) {
  SetValor(EditPaso(Magnitud(Tipo)), Valor);
}

void TDefinicionCiclo::SetCriterio(int Criterio) {
  Criterio = Magnitud(Criterio);
  // A constant-velocity motion cannot end on a velocity, so that criterion becomes position.
  if (valores.VelocidadConstante && Criterio == mcVelocidad) Criterio = mcPosicion;
  valores.Criterio = Criterio;
}

int TDefinicionCiclo::GetTipoPaso() const {
  // In sample mode the reported step type is time, whatever TipoPaso holds.
  return valores.PorMuestras ? mcTiempo : valores.TipoPaso;
}

void TDefinicionCiclo::SetTipoPaso(int Tipo) {
  Tipo = Magnitud(Tipo);
  if (valores.VelocidadConstante && Tipo == mcVelocidad) Tipo = mcPosicion;
  valores.TipoPaso = Tipo;
  // Choosing any step type leaves sample mode.
  valores.PorMuestras = false;
}

void TDefinicionCiclo::SetPorMuestras(bool Valor) {
  valores.PorMuestras = Valor;
  // Chosen, the samples are the user's: within the spin edit's range.
  if (Valor) SetNumeroMuestras(valores.NumeroMuestras);
}

void TDefinicionCiclo::SetNumeroMuestras(int Valor) {
  // Holds the count within MinimoMuestras..MaximoMuestras; for example, 0 becomes MinimoMuestras.
  valores.NumeroMuestras = std::clamp(Valor, MinimoMuestras, MaximoMuestras);
}

void TDefinicionCiclo::SetVelocidadConstante(bool Valor) {
  valores.VelocidadConstante = Valor;
  // Turning constant velocity off leaves the criterion and step type as they are.
  if (!Valor) return;
  if (valores.Criterio == mcVelocidad) valores.Criterio = mcPosicion;
  if (valores.TipoPaso == mcVelocidad) valores.TipoPaso = mcPosicion;
}

THabilitacionCiclo TDefinicionCiclo::GetHabilitacion() const {
  return CalcularHabilitacion(valores.Criterio, valores.TipoPaso, valores.PorMuestras,
                              valores.VelocidadConstante);
}

bool TDefinicionCiclo::EsRotativo() const {
  return EntidadMotora().ConsultarCiclo().EsRotativo();
}

// --- Operations -------------------------------------------------------------------

void TDefinicionCiclo::Inicializar() {
  // Motor defaults come first, then the end time, position step type, time and velocity steps, and
  // 73 samples; the position step was set by PrepararSegunMotor.
  PrepararSegunMotor();
  SetValor(editTiempoFin, 5);
  SetTipoPaso(mcPosicion);
  SetPaso(mcTiempo, 0.5L);
  SetPaso(mcVelocidad, 2);
  SetNumeroMuestras(73);
}

void TDefinicionCiclo::PrepararSegunMotor() {
  const TConsultaMotorCiclo Motor = EntidadMotora().ConsultarCiclo();
  // Without a motor nothing changes, not even the labels.
  if (!Motor.TieneMotor) return;
  if (Motor.EsRotativo()) {
    Rotulos = {"Ángu&lo", "Ángulo", "Áng&ulo"};
    SetValor(editPosicionIni, 0);
    SetValor(editPosicionFin, 360);
    SetPaso(mcPosicion, 5);
    SetValor(editVelocidadIni, 10);
    SetValor(editVelocidadFin, 20);
  } else {
    Rotulos = {"&Posición", "Posición", "P&osición"};
    // A linear motor with a limited stroke uses the stroke limits; otherwise it uses 0..1 and
    // warns.
    if (Motor.CarreraLimitada) {
      SetValor(editPosicionIni, Motor.CarreraInferior);
      SetValor(editPosicionFin, Motor.CarreraSuperior);
    } else {
      SetValor(editPosicionIni, 0);
      SetValor(editPosicionFin, 1);
      ServicioMensajes().Advertir(TextoCarreraNoDefinida);
    }
    SetPaso(mcPosicion, 0.5L);
    SetValor(editVelocidadIni, 1);
    SetValor(editVelocidadFin, 11);
  }
  // Constant velocity is switched off and acceleration reset to 0 for either kind of motor.
  SetVelocidadConstante(false);
  SetValor(editAceleracion, 0);
}

bool TDefinicionCiclo::ValidarCiclo() {
  TServicioMensajes& Mensajes = ServicioMensajes();
  // Reports the error and sets Estado to 2; each caller still decides whether to return.
  const auto Invalido = [this, &Mensajes](const char* Texto) {
    Mensajes.Error(Texto);
    Estado = 2;
  };
  // Estado starts at 0 on each validation, so nothing from a previous validation carries over.
  Estado = 0;
  const int Criterio = valores.Criterio;
  const int Tipo = GetTipoPaso();
  Real s0 = 0, v0 = 0, a = 0, Fin = 0, Paso = 0;
  // An edit that holds no number.
  if (!LeerValor(editPosicionIni, s0) || !LeerValor(editVelocidadIni, v0) ||
      !LeerValor(editAceleracion, a) || !LeerValor(EditFin(Criterio), Fin) ||
      (!valores.PorMuestras && !LeerValor(EditPaso(Tipo), Paso))) {
    Invalido(TextoParametrosInvalidos);
    return false;
  }
  const bool Rotativo = EsRotativo();
  // Rotative positions are entered in degrees and converted to radians for the kinematics;
  // velocities and accelerations are used as entered.
  const auto Interno = [Rotativo](Real x) { return Rotativo ? GradosARadianes(x) : x; };
  // Run only on a definition still valid: a stale end time never adds a message.
  const auto ComprobacionFinal = [&] {
    // The negated comparison also rejects a NaN end time.
    if (Estado != 2 && !(TiempoFinal >= 0)) Invalido(TextoParametrosInvalidos);
  };

  if (Iguales(a, 0)) {
    // -1 means the uniform motion never stops.
    TiempoParada = -1;
    if (Criterio == mcTiempo) {
      TiempoFinal = Fin;
    } else if (Criterio == mcPosicion) {
      Desplazamiento = Fin - s0;
      if (Iguales(Desplazamiento, 0))
        Invalido(TextoPosicionesIdenticas);
      else if (Iguales(v0, 0))
        Invalido(TextoVelocidadNula);
      else
        TiempoFinal = Interno(Desplazamiento) / v0;
    } else {
      Invalido(TextoCriterioIncoherente);
    }
    // A uniform motion has no velocity change to step through.
    if (Tipo == mcVelocidad) Invalido(TextoPasoVelocidadUniforme);
    ComprobacionFinal();
  } else {
    // Positive only when a opposes v0: v0=10 and a=-2 give a stop at 5, so Estado tentatively
    // becomes 1.
    TiempoParada = -v0 / a;
    if (TiempoParada > 0) Estado = 1;
    bool SinRaiz = false;
    if (Criterio == mcTiempo) {
      TiempoFinal = Fin;
    } else if (Criterio == mcPosicion) {
      Desplazamiento = Fin - s0;
      Real t = 0;
      if (Iguales(Desplazamiento, 0)) {
        Invalido(TextoPosicionesIdenticas);
      } else if (TiempoParaDesplazamiento(a, v0, Interno(Desplazamiento), t)) {
        TiempoFinal = t;
      } else {
        // The motor never gets there.
        Estado = 2;
        SinRaiz = true;
      }
    } else {
      // For example, v0=10, end velocity 20 and a=2 give T=5.
      IncrementoVelocidad = Fin - v0;
      if (Iguales(IncrementoVelocidad, 0))
        Invalido(TextoVelocidadesIdenticas);
      else
        TiempoFinal = IncrementoVelocidad / a;
    }
    // An end after the stop is clipped to the stop with a warning. Otherwise the stop falls
    // outside the cycle and Estado returns to 0.
    if (Estado == 1) {
      if (TiempoFinal > TiempoParada) {
        Mensajes.Advertir(TextoParada);
        TiempoFinal = TiempoParada;
      } else {
        Estado = 0;
      }
      // An end time before the start (T < 0) is no cycle either.
      ComprobacionFinal();
    } else if (Estado == 2) {
      // Only a target the motor never reaches becomes the cycle up to its
      // stop; a definition already rejected stays rejected, silently.
      if (SinRaiz) {
        // An unreachable target still gives a cycle up to a stop that lies ahead; with no stop
        // ahead, the definition is invalid.
        if (TiempoParada > 0) {
          Mensajes.Advertir(TextoParada);
          Estado = 1;
          TiempoFinal = TiempoParada;
        } else {
          Mensajes.Error(TextoParametrosInvalidos);
        }
      }
    } else {
      ComprobacionFinal();
    }
  }
  // Every branch that left Estado at 2 ends here, whether its message was shown or not.
  if (Estado == 2) return false;

  // The number of positions must be defined and bearable.
  if (!valores.PorMuestras && (Paso < 0 || Iguales(Paso, 0))) {
    Invalido(Iguales(Paso, 0) ? TextoPasoNulo : TextoPasoNegativo);
    return false;
  }
  // Increments are taken from the final Estado and end time. A rotative displacement returns to
  // degrees so it can be compared with the degree steps.
  TIncrementos I = Incrementos(Estado, TiempoFinal, v0, a);
  if (Rotativo) I.Desplazamiento = RadianesAGrados(I.Desplazamiento);
  // A position step with no displacement, or a velocity step with no velocity change, gives no
  // positions.
  if (!valores.PorMuestras && ((Tipo == mcPosicion && Signo(I.Desplazamiento) == 0) ||
                               (Tipo == mcVelocidad && Signo(I.Velocidad) == 0))) {
    Invalido(TextoRecorridoNulo);
    return false;
  }
  // The count is bounded here, before anything is resized.
  if (PasoDe(I.Desplazamiento, I.Velocidad).NumeroPosiciones > MaximoPosicionesCiclo) {
    Invalido(TextoDemasiadasPosiciones);
    return false;
  }
  return true;
}

void TDefinicionCiclo::CalcularIncrementos() {
  // Uses the Estado and end time left by the last ValidarCiclo, with v0 and a read from the edits
  // again.
  const TIncrementos I =
      Incrementos(Estado, TiempoFinal, GetValor(editVelocidadIni), GetValor(editAceleracion));
  IncrementoVelocidad = I.Velocidad;
  Desplazamiento = EsRotativo() ? RadianesAGrados(I.Desplazamiento) : I.Desplazamiento;
}

// Position step 5 over 360 gives Paso 5 and 72+1=73 frames, so 74 positions, or 75 when Estado is
// 1. Sampling n gives Total/(n-1) with n frames, and a step of 0 for n=1.
TPasoCiclo TDefinicionCiclo::PasoDe(Real Desplazamiento_, Real IncrementoVelocidad_) const {
  TPasoCiclo R;
  Real Cuadros = 0;
  if (valores.PorMuestras) {
    const int n = valores.NumeroMuestras;
    const Real Total = valores.Criterio == mcPosicion    ? Desplazamiento_
                       : valores.Criterio == mcVelocidad ? IncrementoVelocidad_
                                                         : TiempoFinal;
    R.Paso = n == 1 ? 0 : Total / (n - 1);
    Cuadros = n;
  } else if (valores.TipoPaso == mcPosicion) {
    // The step takes the sign of the displacement; the edit holds only the magnitude.
    R.Paso = Signo(Desplazamiento_) * GetPaso(mcPosicion);
    Cuadros = std::fabs(Desplazamiento_ / R.Paso) + 1;
  } else if (valores.TipoPaso == mcVelocidad) {
    R.Paso = Signo(IncrementoVelocidad_) * GetPaso(mcVelocidad);
    Cuadros = std::fabs(IncrementoVelocidad_ / R.Paso) + 1;
  } else {
    R.Paso = GetPaso(mcTiempo);
    // Time steps are counted from zero to TiempoFinal, which is never negative for a validated
    // definition.
    Cuadros = TiempoFinal / R.Paso + 1;
  }
  // An undefined count (only for a definition that never validated) stays
  // within what the integer holds; a validated one is below the bound.
  if (std::isnan(Cuadros) || Cuadros < 0)
    Cuadros = 0;
  else if (Cuadros > MaximoPosicionesCiclo)
    Cuadros = MaximoPosicionesCiclo;
  // Counts from decimal input fall just below a whole number (0.7 / 0.1):
  // without the margin the last position would be lost.
  const Real Margen = 1e-9L * std::max<Real>(1, Cuadros);
  // The margin is relative to the count. Estado 1 adds one more position and the final +1 one more
  // again.
  R.NumeroPosiciones = static_cast<int>(std::trunc(Cuadros + Margen)) + (Estado == 1 ? 1 : 0) + 1;
  return R;
}

TPasoCiclo TDefinicionCiclo::CalcularPasoCiclo() const {
  return PasoDe(Desplazamiento, IncrementoVelocidad);
}

Real TDefinicionCiclo::CalcularPaso() {
  const TPasoCiclo P = CalcularPasoCiclo();
  // Resizes every entity as a side effect, so call it only once the count has been accepted.
  SetNumeroPosiciones(P.NumeroPosiciones);
  return P.Paso;
}

void TDefinicionCiclo::SetNumeroPosiciones(int N) {
  // At least one position. The motor, each component of the container, and the CIR arrays all get
  // the same N.
  N = std::max(N, 1);
  NumeroPosiciones = N;
  EntidadMotora().SetNumeroPosiciones(N);
  if (Contenedor) {
    for (int i = 0; i < Contenedor->GetNumeroComponentes(); ++i)
      if (TEntidad* E = Contenedor->GetComponente(i)) E->SetNumeroPosiciones(N);
  }
  DimensionarCIRs(N);
}

namespace {

// The progress bar goes and the pending generation ends however a
// generation ends, so the window never stays in its computing state.
struct TFinGeneracion {
  // References held, not owned; both must outlive the guard.
  TDefinicionCiclo& D;
  const TEnganchesGenerador& h;
  // Runs on a normal return and on an exception alike.
  ~TFinGeneracion() {
    if (h.OcultarProgreso) h.OcultarProgreso();
    D.GeneracionPendiente = false;
  }
};

}  // namespace

bool TDefinicionCiclo::GenerarCiclo() {
  const TEnganchesGenerador& h = EnganchesGenerador();
  // Increments are refreshed from the current edits before the positions are counted.
  CalcularIncrementos();
  // Weighed before anything is resized or solved: a refused cycle leaves the
  // mechanism and the cycle in memory as they were.
  const int Nuevas = CalcularPasoCiclo().NumeroPosiciones;
  const TMemoriaCiclo Memoria = ConsultarMemoriaCiclo(Nuevas);
  if (!Memoria.Cabe) {
    GeneracionPendiente = false;
    ServicioMensajes().Error(TextoCicloSinMemoria(Nuevas, Memoria));
    return false;
  }
  // The previous count, length and parameters are captured before CalcularPaso resizes anything.
  const TCicloAnterior Anterior{NumeroPosiciones, LongitudCiclo, ParametrosCiclo()};
  try {
    const Real Paso = CalcularPaso();
    if (h.SetEstadoAnimacion) h.SetEstadoAnimacion(0);
    // A new cycle is shown one position at a time until the user asks again.
    if (h.SetAcumulacion) h.SetAcumulacion(false);
    LongitudCiclo = 0;
    // Canvas point arrays take one entry fewer than the position count.
    DimensionarPuntosCanvas(NumeroPosiciones - 1);
    // Built after the resizes. A bad_alloc thrown before this point never reaches the guard, so
    // RestaurarCiclo clears the pending flag itself.
    TFinGeneracion Fin{*this, h};
    if (h.IniciarProgreso) h.IniciarProgreso(NumeroPosiciones);
    // In sample mode the generator steps along the criterion's magnitude.
    const int Tipo = valores.PorMuestras ? valores.Criterio : valores.TipoPaso;
    EjecutarGeneradorCiclo(Tipo, Estado, Paso, TiempoParada);
    return true;
  } catch (const std::bad_alloc&) {
  }
  // Reached only after a bad_alloc inside the try.
  RestaurarCiclo(Anterior);
  ServicioMensajes().Error(TextoGeneracionSinMemoria);
  return false;
}

void TDefinicionCiclo::RestaurarCiclo(const TCicloAnterior& Anterior) {
  const TEnganchesGenerador& h = EnganchesGenerador();
  GeneracionPendiente = false;
  try {
    // Back to the previous length (every array gives back the memory the
    // longer cycle took, see UnDimensionExacta.h), then the previous cycle
    // solved again from its own parameters: the solve is a function of the
    // mechanism and the motor, so it gives the same values.
    SetNumeroPosiciones(Anterior.NumeroPosiciones);
    DimensionarPuntosCanvas(NumeroPosiciones - 1);
    // The previous parameters are restored before the cycle is solved again.
    ParametrosCiclo() = Anterior.Parametros;
    // A previous length of 0 means there was no cycle to solve again.
    if (Anterior.LongitudCiclo > 0) {
      TFinGeneracion Fin{*this, h};
      if (h.IniciarProgreso) h.IniciarProgreso(NumeroPosiciones);
      CalcularCiclo();
      // A stop returns before the previous length is restored, and the cycle is flagged as not
      // calculated.
      if (h.PararCalculo && h.PararCalculo()) {
        // Stopped: what was solved is there, the cycle is not complete.
        if (h.SetCicloCalculado) h.SetCicloCalculado(false);
        return;
      }
    }
    LongitudCiclo = Anterior.LongitudCiclo;
  } catch (const std::bad_alloc&) {
    // Not even the previous cycle fits any more: no cycle.
    LongitudCiclo = 0;
    if (h.SetCicloCalculado) h.SetCicloCalculado(false);
  }
}

bool TDefinicionCiclo::GenerarCicloConfirmando(bool Preguntar) {
  // Requires the last ValidarCiclo to have succeeded.
  if (!ValidacionCorrecta) return false;
  // Asks only when Preguntar is set and the preference allows it; any answer but yes cancels the
  // generation.
  if (Preguntar && Preferencias().GetPreguntarNuevoCiclo() &&
      ServicioMensajes().Confirmar(TextoNuevoCiclo, TBotonesPregunta::bpSiNo) !=
          TRespuesta::resSi) {
    GeneracionPendiente = false;
    return false;
  }
  GeneracionPendiente = true;
  return GenerarCiclo();
}

TResultadoClickFuera TDefinicionCiclo::ClickFuera() {
  TResultadoClickFuera R;
  // Validates again and recomputes the edits derived from the result; an invalid definition
  // returns its values without R.Valida being set.
  ValidacionCorrecta = ValidarCiclo();
  if (!ValidacionCorrecta) {
    R.Valores = valores;
    return R;
  }
  CalcularIncrementos();
  const Real s0 = GetValor(editPosicionIni);
  const Real v0 = GetValor(editVelocidadIni);
  const Real a = GetValor(editAceleracion);
  // Fills the two end edits that the criterion does not fix.
  switch (valores.Criterio) {
    case mcTiempo:
      SetValor(editPosicionFin, s0 + Desplazamiento);
      SetValor(editVelocidadFin, v0 + IncrementoVelocidad);
      break;
    case mcPosicion:
      SetValor(editTiempoFin, TiempoFinal);
      SetValor(editVelocidadFin, v0 + IncrementoVelocidad);
      break;
    default:
      SetValor(editTiempoFin, TiempoFinal);
      SetValor(editPosicionFin, s0 + Desplazamiento);
      break;
  }
  // The positions the step gives, however many: the spin edit's range
  // bounds only the samples the user chooses.
  if (!valores.PorMuestras)
    valores.NumeroMuestras =
        std::max(MinimoMuestras, CalcularPasoCiclo().NumeroPosiciones - 1 - (Estado == 1 ? 1 : 0));

  // The other two steps as equivalents of the first step of the chosen
  // kind, shown as magnitudes: the steps are magnitudes and the direction
  // comes from the definition.
  const bool Rotativo = EsRotativo();
  const auto Forma = [Rotativo](Real x) { return std::fabs(Rotativo ? RadianesAGrados(x) : x); };
  const int Tipo = GetTipoPaso();
  Real Base = 0;
  // With time as the base: v0=10, a=2 and a step of 0.5 give a position step of 5.25 and a
  // velocity step of 1.
  if (LeerValor(EditPaso(Tipo), Base)) {
    if (Tipo == mcTiempo) {
      SetPaso(mcPosicion, Forma(v0 * Base + a * Base * Base / 2));
      SetPaso(mcVelocidad, std::fabs(a * Base));
    } else if (Tipo == mcPosicion) {
      const Real Ds = Signo(Desplazamiento) * Base;
      Real t1 = 0;
      TiempoParaDesplazamiento(a, v0, Rotativo ? GradosARadianes(Ds) : Ds, t1);
      SetPaso(mcTiempo, t1);
      SetPaso(mcVelocidad, std::fabs(a * t1));
    } else {
      // The velocity change carries the sign of a for a positive end time, so t is positive.
      const Real t = Signo(IncrementoVelocidad) * Base / a;
      SetPaso(mcTiempo, t);
      SetPaso(mcPosicion, Forma(v0 * t + a * t * t / 2));
    }
  }
  R.Valida = true;
  R.Valores = valores;
  return R;
}

// --- Showing the form and its buttons ----------------------------------------------

TResultadoClickFuera TDefinicionCiclo::Mostrar() {
  // The snapshot is taken before validating, so Cancelar returns to the state the form opened
  // with.
  TomarInstantanea();
  return ClickFuera();
}

bool TDefinicionCiclo::Aceptar() {
  // An invalid definition is rolled back to the snapshot. A valid one only marks the generation as
  // pending; nothing is generated here.
  ValidacionCorrecta = ValidarCiclo();
  if (!ValidacionCorrecta) {
    Cancelar();
    return false;
  }
  GeneracionPendiente = true;
  return true;
}

void TDefinicionCiclo::Cancelar() {
  RestaurarInstantanea();
  GeneracionPendiente = false;
}

void TDefinicionCiclo::TomarInstantanea() {
  // Fields must follow the snapshot type's member order.
  instantanea = {valores,      Pasos,       ValidacionCorrecta, Estado,
                 TiempoParada, TiempoFinal, Desplazamiento,     IncrementoVelocidad};
}

void TDefinicionCiclo::RestaurarInstantanea() {
  valores = instantanea.Valores;
  Pasos = instantanea.Pasos;
  ValidacionCorrecta = instantanea.ValidacionCorrecta;
  Estado = instantanea.Estado;
  TiempoParada = instantanea.TiempoParada;
  TiempoFinal = instantanea.TiempoFinal;
  Desplazamiento = instantanea.Desplazamiento;
  IncrementoVelocidad = instantanea.IncrementoVelocidad;
}

TDefinicionCiclo& DefinicionCiclo() {
  // One definition is shared by all callers and built on the first call.
  static TDefinicionCiclo Definicion;
  return Definicion;
}
