#pragma once
// The motion cycle of the driving link: how many positions every
// per-position array holds and how many of them the last cycle computed, and
// the cycle's definition as the form "Definición del Ciclo del Motor" shows
// and edits it: an initial motor state, an end criterion and a step. The form
// is a view of this object: every value it shows lives here, and so do the
// validation with its messages, the derived duration, displacement, velocity
// change and number of positions, the enabling of its controls and the
// snapshot its Cancel button restores. The generator (UnTGeneradorCiclo)
// solves the positions.
//
// Units: values are kept as the form shows them. Positions and position
// steps are degrees for a rotating motor and length units for a linear one;
// velocities are per second (rad/s for a rotating motor), accelerations per
// second squared, times in seconds.
//
// The mechanism: SetNumeroPosiciones sizes every entity owned by the
// container Contenedor points to, the frame link included. The main window
// sets it at start-up to its entity container (not owned); while it is
// nullptr only the motor and the instant-centre table are sized.
#include <array>
#include <cstdint>
#include <string>

#include "UnTGeneradorCiclo.h"
#include "UnTipos.h"

class TContenedorEntidades;

// What an end criterion or a step kind measures (Criterio, TipoPaso).
enum TMagnitudCiclo : int { mcTiempo = 0, mcPosicion = 1, mcVelocidad = 2 };

// The form's edits. The end edit of criterion c is editTiempoFin + c, the
// step edit of kind k is editPasoTiempo + k.
enum TEditCiclo : int {
  editPosicionIni,   // initial position s0
  editVelocidadIni,  // initial velocity v0
  editAceleracion,   // constant acceleration a
  editTiempoFin,     // end criteria
  editPosicionFin,
  editVelocidadFin,
  editPasoTiempo,  // steps
  editPasoPosicion,
  editPasoVelocidad,
};
inline constexpr int NumeroEditsCiclo = 9;

// Above this many positions a definition is rejected: every entity would
// allocate them all.
inline constexpr int MaximoPosicionesCiclo = 100000;
// The range of the samples spin edit.
inline constexpr int MinimoMuestras = 1;
inline constexpr int MaximoMuestras = 1000;

// Every value of the form.
struct TValoresCiclo {
  // The edits' texts, by TEditCiclo.
  std::array<std::string, NumeroEditsCiclo> Textos;
  bool VelocidadConstante = false;  // "Constante"
  int Criterio = mcPosicion;
  // The step radio last chosen; kept while "Nº de Muestras" is selected.
  int TipoPaso = mcPosicion;
  bool PorMuestras = false;  // "Nº de Muestras" selected
  // The spin edit: with "Nº de Muestras" the samples chosen, within
  // MinimoMuestras .. MaximoMuestras; otherwise the positions the step
  // gives (ClickFuera), however many.
  int NumeroMuestras = 73;
  bool operator==(const TValoresCiclo&) const = default;
};

// What the form enables. Indices: the end edits by criterion, the step edits by kind.
struct THabilitacionCiclo {
  std::array<bool, 3> EditFin{};
  std::array<bool, 3> EditPaso{};
  bool SpinNMuestras = false;
  bool RadioVelocidadFin = true;
  bool RadioPasoVelocidad = true;
  bool operator==(const THabilitacionCiclo&) const = default;
};
// The end edit of the chosen criterion and the step edit of the chosen kind
// (unless "Nº de Muestras") are enabled, the spin edit only with "Nº de
// Muestras"; "Constante" disables both velocity radios (a velocity criterion
// or step counts as position then).
THabilitacionCiclo CalcularHabilitacion(int Criterio, int TipoPaso, bool PorMuestras,
                                        bool VelocidadConstante);

// Captions that follow the motor's kind (with their mnemonics).
struct TRotulosCiclo {
  std::string PosicionIni = "Ángu&lo";   // TextoPosicionIni
  std::string PosicionFin = "Ángulo";    // RadioPosicionFin
  std::string PasoPosicion = "Áng&ulo";  // RadioPasoPosicion
};

// The step of a cycle and the number of positions it gives.
struct TPasoCiclo {
  Real Paso = 0;             // signed, in the units of its kind
  int NumeroPosiciones = 1;  // position 0 plus the cycle positions
};

// ClickFuera's answer: whether the definition validated and every value
// the form shows afterwards (the equivalent end values, samples and steps
// filled in when valid, unchanged otherwise).
struct TResultadoClickFuera {
  bool Valida = false;
  TValoresCiclo Valores;
};

class TDefinicionCiclo {
 public:
  // Values at creation: those of a rotating motor; Inicializar sets them.
  TDefinicionCiclo();

  // N: position 0 (editing) plus the cycle positions 1 .. N - 1.
  int NumeroPosiciones = 1;
  // Positions 1 .. LongitudCiclo were computed by the last cycle.
  int LongitudCiclo = 0;
  // The mechanism's entities (see the top of this file). Not owned.
  TContenedorEntidades* Contenedor = nullptr;

  // Result of the last validation.
  bool ValidacionCorrecta = false;
  // A generation is pending: from an accepted validation (Aceptar, or
  // GenerarCicloConfirmando going on) to the end of GenerarCiclo. The main
  // window's SetCicloCalculado reads it as "the last validation passed".
  bool GeneracionPendiente = false;
  // Mirror of the three step edits, by kind; written with them.
  std::array<Real, 3> Pasos{};
  // Seconds at which the velocity reaches zero, -v0/a; -1 for uniform motion.
  Real TiempoParada = -1;
  // Duration of the cycle, seconds.
  Real TiempoFinal = 0;
  // Final minus initial position, form units.
  Real Desplazamiento = 0;
  // Final minus initial velocity.
  Real IncrementoVelocidad = 0;
  // 0 valid; 1 valid, the motor stops before the end criterion; 2 invalid.
  std::uint8_t Estado = 0;
  // Set by PrepararSegunMotor.
  TRotulosCiclo Rotulos;

  // --- The form's values ---------------------------------------------------------
  const TValoresCiclo& GetValores() const { return valores; }
  const std::string& GetTexto(TEditCiclo Edit) const;
  // The user's text; a step edit's mirror follows (NaN while it holds no number).
  void SetTexto(TEditCiclo Edit, std::string Texto);
  // The edit's number, a signed number as the property editor takes it
  // (LeerValorEditado); false when it holds none.
  bool LeerValor(TEditCiclo Edit, Real& Valor) const;
  // The edit's number; NaN when it holds none.
  Real GetValor(TEditCiclo Edit) const;
  // Written in shortest form; a step edit's mirror too.
  void SetValor(TEditCiclo Edit, Real Valor);
  Real GetPaso(int Tipo) const;
  void SetPaso(int Tipo, Real Valor);

  // Criterion and step kind as the radios read: the step kind reads time
  // while "Nº de Muestras" is selected.
  int GetCriterio() const { return valores.Criterio; }
  void SetCriterio(int Criterio);
  int GetTipoPaso() const;
  // Selects the step radio of a kind, which clears "Nº de Muestras".
  void SetTipoPaso(int Tipo);
  bool GetPorMuestras() const { return valores.PorMuestras; }
  // Selected, the samples are brought within the spin edit's range.
  void SetPorMuestras(bool Valor);
  int GetNumeroMuestras() const { return valores.NumeroMuestras; }
  // The user's samples, kept within the spin edit's range.
  void SetNumeroMuestras(int Valor);
  bool GetVelocidadConstante() const { return valores.VelocidadConstante; }
  // Checked: a velocity criterion or step becomes position.
  void SetVelocidadConstante(bool Valor);
  THabilitacionCiclo GetHabilitacion() const;

  // --- Operations ----------------------------------------------------------------
  // PrepararSegunMotor, then final time 5, position step kind, time step 0.5,
  // velocity step 2, 73 samples. For a new or opened mechanism.
  void Inicializar();
  // The captions, positions, steps and velocities of the motor's kind,
  // "Constante" cleared, acceleration 0; nothing without a motor. A linear
  // motor whose guide has no stroke limits warns. Also when the motor changes.
  void PrepararSegunMotor();
  // Estado, TiempoParada, TiempoFinal (and Desplazamiento or
  // IncrementoVelocidad for their criteria) from the form's values; every
  // failure shows its message. True when valid.
  bool ValidarCiclo();
  // Desplazamiento and IncrementoVelocidad from TiempoFinal and Estado.
  void CalcularIncrementos();
  // The step and number of positions the definition gives, nothing changed.
  TPasoCiclo CalcularPasoCiclo() const;
  // The step; every per-position array is resized to its number of positions.
  Real CalcularPaso();
  // NumeroPosiciones := N and every per-position array of the mechanism
  // (entities, motor, instant centres) holds N.
  void SetNumeroPosiciones(int N);
  // Sizes the arrays and solves the cycle through the generator, with the
  // progress bar. Needs a definition that validated. A cycle that would not
  // fit in the available memory is refused with a message before anything
  // changes; an allocation failure while generating ends it with a message
  // and the previous cycle back as it was. True when it generated.
  bool GenerarCiclo();
  // GenerarCiclo when the last validation passed and, with Preguntar and the
  // preference PreguntarNuevoCiclo on, the user confirms replacing the cycle
  // in memory. True when it generated.
  bool GenerarCicloConfirmando(bool Preguntar);
  // The form's click handler (also every radio click and showing the form):
  // validates, then fills in the equivalent end values, samples and steps.
  // The arrays are not resized: that waits for the generation.
  TResultadoClickFuera ClickFuera();

  // --- Showing the form and its buttons -------------------------------------------
  // Takes the snapshot of every value, then ClickFuera.
  TResultadoClickFuera Mostrar();
  // "&Aceptar": true, a generation pending, when the definition validates;
  // otherwise as "&Cancelar" and false (the form closes with No).
  bool Aceptar();
  // "&Cancelar" and Esc: every value back as it was when the form was shown.
  void Cancelar();
  void TomarInstantanea();
  void RestaurarInstantanea();

 private:
  // Every value of the form, and what the validation derived from them.
  struct TInstantanea {
    TValoresCiclo Valores;
    std::array<Real, 3> Pasos{};
    bool ValidacionCorrecta = false;
    std::uint8_t Estado = 0;
    Real TiempoParada = -1;
    Real TiempoFinal = 0;
    Real Desplazamiento = 0;
    Real IncrementoVelocidad = 0;
  };
  // What a failed generation puts back.
  struct TCicloAnterior {
    int NumeroPosiciones = 1;
    int LongitudCiclo = 0;
    TParametrosCiclo Parametros;
  };
  void RestaurarCiclo(const TCicloAnterior& Anterior);
  bool EsRotativo() const;
  TPasoCiclo PasoDe(Real Desplazamiento_, Real IncrementoVelocidad_) const;
  TValoresCiclo valores;
  TInstantanea instantanea;
};

// The program's cycle definition, created on first use.
TDefinicionCiclo& DefinicionCiclo();
