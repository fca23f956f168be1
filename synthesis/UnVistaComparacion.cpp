/*
 * Derives the comparison picture's mappings from its size, focus and zoom. Redimensionar sets the
 * size-derived points and the turning plot. ActualizarVista rebuilds the world-to-picture mapping,
 * and ActualizarMiniatura fits each slot's curve into its thumbnail by the global mode.
 */
#include "UnVistaComparacion.h"

#include <algorithm>
#include <numbers>

#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"

void TEstadoVistaComparacion::Redimensionar(int AnchoImagen, int AltoImagen) {
  ancho = AnchoImagen;
  alto = AltoImagen;
  // Halving happens on integers, so a width of 801 gives centre x 400.
  Centro = TPuntoFlotante{static_cast<float>(ancho / 2), static_cast<float>(alto / 2)};
  OrigenTurning = TPuntoFlotante{16, static_cast<float>(alto - 10)};
  ActualizarTransformacionTurning();
}

void TEstadoVistaComparacion::AplicarVista(TTransformacionAfin& T) const {
  T.Trasladar(-Real(FocoVista.X), -Real(FocoVista.Y));
  T.Escalar(ZoomVista, -ZoomVista);
  T.Trasladar(Real(Centro.X), Real(Centro.Y));
}

void TEstadoVistaComparacion::ActualizarVista() {
  TransformacionVista.Identidad();
  AplicarVista(TransformacionVista);
}

void TEstadoVistaComparacion::ActualizarMiniatura(int A) {
  const TCurva2D& Curva = GestorCurvas().GetCurva(A);
  TTransformacionAfin& T = TransformacionMiniatura[A];
  const Real Ancho = Curva.Maximo.X - Curva.Minimo.X;
  const Real Alto = Curva.Maximo.Y - Curva.Minimo.Y;
  T.Identidad();
  if (GestorGlobal().GetModo() == ModoFuncion) {
    T.Trasladar(-Curva.Minimo.X, -Curva.Minimo.Y);
    // Each side is floored at 1e-5 so a flat curve does not divide by zero. Width and height scale
    // independently here.
    T.Escalar(LadoMiniatura / std::max<Real>(1e-5L, Ancho), -LadoMiniatura / std::max<Real>(1e-5L, Alto));
    T.Trasladar(A == 0 ? 32 : 2 * Real(Centro.X) - 160, 160);
  } else {
    // The larger side sets one common scale, keeping the curve's proportions about its centroid.
    const Real D = std::max<Real>(1e-5L, std::max(Ancho, Alto));
    T.Trasladar(-Curva.Centroide.X, -Curva.Centroide.Y);
    T.Escalar(LadoMiniatura / D, -LadoMiniatura / D);
    T.Trasladar(A == 0 ? 96 : 2 * Real(Centro.X) - 96, 96);
  }
}

void TEstadoVistaComparacion::ActualizarMiniaturas() {
  for (int A = 0; A < NumeroSlotsComparacion; ++A) ActualizarMiniatura(A);
}

void TEstadoVistaComparacion::ActualizarTransformacionTurning() {
  const int H = alto / 3;
  TransformacionTurning.Identidad();
  // The negative y scale draws angles upwards; at height 600, H = 200, so angle 2 pi lands at y =
  // 590 + 20 - 200 = 410.
  TransformacionTurning.Escalar(Real(ancho - 32), Real(20 - H) / (2 * std::numbers::pi_v<Real>));
  TransformacionTurning.Trasladar(Real(OrigenTurning.X), Real(OrigenTurning.Y));
}
