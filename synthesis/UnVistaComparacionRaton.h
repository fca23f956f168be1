#pragma once
// The mouse on the curve-comparison picture. In the point-wise views a left
// drag moves the slot under the pointer (or pans the view) and a right drag
// scales it (or zooms), 200 pixels up for a factor 10; in the turning view a
// left drag on a slot slides its turning function along the arc, stepping
// its start vertex when the offset passes a vertex. The handlers change the
// managers' state and the view, and answer what the window has to do. No Qt.
#include "UnTVector.h"
#include "UnTipos.h"
#include "UnVistaComparacion.h"

// Mouse buttons, as bits.
inline constexpr unsigned BotonIzquierdo = 1;
inline constexpr unsigned BotonDerecho = 2;
inline constexpr unsigned BotonCentral = 4;
// Modifier keys, as bits (the drags read none).
inline constexpr unsigned ModificadorMayusculas = 1;
inline constexpr unsigned ModificadorControl = 2;
inline constexpr unsigned ModificadorAlt = 4;

// One event in picture pixels. Botones: on a press or a release the button
// that changed, on a move the buttons held.
struct TEventoRaton {
  int X = 0;
  int Y = 0;
  unsigned Botones = 0;
  unsigned Modificadores = 0;
};

struct TRespuestaRaton {
  bool Repintar = false;
  // A slot's transformation, the view's arc offset or start vertex changed:
  // the current errors are stale (the transformed copy is already rebuilt),
  // then the label, the error tables and the slot's controls.
  bool Recalcular = false;
  // The slot that changed, -1 for the view alone.
  int Slot = -1;
};

class TRatonComparacion {
 public:
  // -1 none, 0 A, 1 B; kept after the release, until the next press.
  int SlotArrastrado() const { return slot; }

  TRespuestaRaton Pulsar(TEstadoVistaComparacion& Vista, int VistaErrores, const TEventoRaton& E);
  TRespuestaRaton Mover(TEstadoVistaComparacion& Vista, int VistaErrores, const TEventoRaton& E);
  TRespuestaRaton Soltar(TEstadoVistaComparacion& Vista, int VistaErrores, const TEventoRaton& E);

  // The visible slot whose untransformed curve holds the pixel (B wins when
  // both do), or -1. A slot whose scale is below 1e-12 in size cannot be
  // mapped back and is skipped.
  static int BuscarCurvaBajoRaton(const TEstadoVistaComparacion& Vista, int X, int Y);

 private:
  void IniciarArrastre(const TEstadoVistaComparacion& Vista, const TEventoRaton& E);
  void IniciarArrastreTurning(const TEstadoVistaComparacion& Vista, const TEventoRaton& E);
  TRespuestaRaton Arrastrar(TEstadoVistaComparacion& Vista, const TEventoRaton& E);
  TRespuestaRaton ArrastrarTurning(const TEstadoVistaComparacion& Vista, const TEventoRaton& E);

  int slot = -1;
  TPuntoEntero pixel0{};
  TVector mundo0{};  // world, or turning-plot coordinates in the turning view
  TPuntoFlotante foco0{};
  Real zoom0 = 1;
  TVector origen0{};
  Real escala0 = 1;
  Real desplazamiento0 = 0;
  Real angulo0 = 0;  // radians
  Real xTurningPrevio = 0;
};
