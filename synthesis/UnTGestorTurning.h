#pragma once
// The turning functions of the two comparison slots: each slot's base
// function (from vertex 0, arc lengths normalised) and the current one
// (re-started at the slot's start vertex, turned by the slot angle and moved
// by the slot's arc offset), with its mean angle. No Qt.
#include "UnTGestorCurvas.h"
#include "UnTurning.h"
#include "UnTipos.h"

class TGestorTurning {
public:
  TGestorTurning();

  TTablaTurning& GetTurning(int A) { return Turning[A]; }
  const TTablaTurning& GetTurning(int A) const { return Turning[A]; }
  TTablaTurning& GetTurningActual(int A) { return TurningActual[A]; }
  const TTablaTurning& GetTurningActual(int A) const { return TurningActual[A]; }
  void SetAnguloMedio(int A, Real Valor) { AnguloMedio[A] = Valor; }
  Real GetAnguloMedio(int A) const { return AnguloMedio[A]; }
  void SetDesplazamientoArco(int A, Real Valor) { DesplazamientoArco[A] = Valor; }
  Real GetDesplazamientoArco(int A) const { return DesplazamientoArco[A]; }
  void SetVisible(int A, bool Valor) { Visible[A] = Valor; }
  bool GetVisible(int A) const { return Visible[A]; }
  void SetErrorTurning(Real Valor) { ErrorTurning = Valor; }
  Real GetErrorTurning() const { return ErrorTurning; }

  // Mean angle of B less that of A.
  Real GetDiferenciaMedia() const { return AnguloMedio[1] - AnguloMedio[0]; }
  // Both curves closed: the perimeter of slot A's own curve; otherwise the
  // larger perimeter of the two transformed copies.
  Real GetLongitudNormalizacion(int A) const;
  // K wrapped into the slot's vertices: modulo the alignment count for a
  // closed curve, clamped to 0..n-1 for an open one; 0 without points.
  int IndiceVertice(int A, int K) const;

  // Where the current function starts on the base one: the arc offset plus
  // the normalised arc position at the end of the base entry before the
  // start vertex (the slot's start vertex's position); the arc offset alone
  // without a base function.
  Real GetParametroBase(int A) const;

  // The slot's base function from vertex 0 (normalised by
  // GetLongitudNormalizacion) and then its current function. A normalising
  // length of 0 leaves both empty: such a slot has no turning comparison.
  void CalcularTurning(int A);
  // The current function re-started at the slot's start vertex with the
  // slot angle (radians) and arc offset; its mean angle stored.
  void ActualizarTurningActual(int A);
  // Re-starts the current function at vertex K with no angle or arc offset
  // (the alignment tables' pass); its mean angle stored.
  void ReiniciarTurningActual(int A, int K);
  // Both base functions exist, both curves are closed: the turning view has
  // something to compare and to plot.
  bool TurningComparable() const;
  // Counts the base functions computed, so that a cache of what they feed
  // can tell a recomputed base from the one it used.
  unsigned GetGeneracion() const { return Generacion; }

private:
  TTablaTurning Turning[NumeroSlotsComparacion];
  TTablaTurning TurningActual[NumeroSlotsComparacion];
  Real AnguloMedio[NumeroSlotsComparacion];
  Real DesplazamientoArco[NumeroSlotsComparacion];
  bool Visible[NumeroSlotsComparacion];
  Real ErrorTurning = 0;
  unsigned Generacion = 0;
};

TGestorTurning& GestorTurning();
