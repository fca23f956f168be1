/*
 * Keeps each slot's turning function twice: the base one, computed from the slot's curve in
 * GestorCurvas, and the current one, derived from the base with the start vertex and angle that
 * GestorGlobal holds. GestorGlobal in turn calls IndiceVertice and the current functions, so the
 * two singletons reach each other through their accessor functions. CalcularTurning has to run
 * before any update of the current function can use the base one.
 */
#include "UnTGestorTurning.h"

#include <algorithm>

#include "UnTGestorGlobal.h"

TGestorTurning::TGestorTurning() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    AnguloMedio[a] = 0;
    DesplazamientoArco[a] = 0;
    Visible[a] = true;
  }
}

Real TGestorTurning::GetLongitudNormalizacion(int A) const {
  const TGestorCurvas& c = GestorCurvas();
  if (c.GetCurva(0).Cerrada && c.GetCurva(1).Cerrada) return c.GetCurva(A).Perimetro;
  // When the curves are not both closed, both functions share one length (the larger transformed
  // perimeter), so their abscissae are on the same scale.
  return std::max(c.GetCurvaTransformada(0).Perimetro, c.GetCurvaTransformada(1).Perimetro);
}

int TGestorTurning::IndiceVertice(int A, int K) const {
  const TCurva2D& curva = GestorCurvas().GetCurva(A);
  const int n = curva.NumeroPuntos;
  if (n <= 0) return 0;
  // The double modulo also wraps negative values: with n = 5, K = -1 gives 4.
  if (curva.Cerrada) return ((K % n) + n) % n;
  return std::clamp(K, 0, n - 1);
}

Real TGestorTurning::GetParametroBase(int A) const {
  const TTablaTurning& base = Turning[A];
  // The entry before the start vertex ends where the start vertex begins; with start vertex 0 on a
  // closed 5-point curve, that is entry 4.
  const int k = IndiceVertice(A, GestorGlobal().GetVerticeInicio(A) - 1);
  if (k < 0 || k >= static_cast<int>(base.size())) return DesplazamientoArco[A];
  const TEstructuraTurning& e = base[static_cast<std::size_t>(k)];
  return DesplazamientoArco[A] + e.Abscisa + e.LongitudNormalizada;
}

void TGestorTurning::CalcularTurning(int A) {
  // The counter moves even when the function comes out empty, so caches that depend on it are
  // still invalidated.
  ++Generacion;
  const Real L = GetLongitudNormalizacion(A);
  // The negated test also catches a NaN length.
  if (!(L > 0)) {
    Turning[A].clear();
    TurningActual[A].clear();
    AnguloMedio[A] = 0;
    return;
  }
  ::CalcularTurning(GestorCurvas().GetCurva(A), 0, L, Turning[A]);
  ActualizarTurningActual(A);
}

void TGestorTurning::ActualizarTurningActual(int A) {
  const TGestorGlobal& g = GestorGlobal();
  // Slot angles are stored in degrees; RotarTurning takes radians.
  RotarTurning(Turning[A], g.GetVerticeInicio(A), g.GetAngulo(A) * (Pi / 180), DesplazamientoArco[A],
               TurningActual[A]);
  AnguloMedio[A] = MediaTurning(TurningActual[A]);
}

void TGestorTurning::ReiniciarTurningActual(int A, int K) {
  RotarTurning(Turning[A], K, 0, 0, TurningActual[A]);
  AnguloMedio[A] = MediaTurning(TurningActual[A]);
}

bool TGestorTurning::TurningComparable() const {
  const TGestorCurvas& c = GestorCurvas();
  return c.GetCurva(0).Cerrada && c.GetCurva(1).Cerrada && !Turning[0].empty() && !Turning[1].empty();
}

TGestorTurning& GestorTurning() {
  static TGestorTurning g;
  return g;
}
