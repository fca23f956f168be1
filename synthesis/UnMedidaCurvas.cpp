/*
 * Picks one point-wise curve error measure by type, then totals the lengths of the error vectors
 * it left.
 */
#include "UnMedidaCurvas.h"

#include <cmath>

Real SumaModulosError(const std::vector<Real>& Ex, const std::vector<Real>& Ey) {
  Real Total = 0;
  // Ey is indexed up to Ex's size, so it must be at least as long; an empty Ex totals 0.
  for (std::size_t i = 0; i < Ex.size(); ++i) Total += std::sqrt(Ex[i] * Ex[i] + Ey[i] * Ey[i]);
  return Total;
}

Real MedirErrorCurvas(TTipoErrorCurva2D Tipo, const TCurva2D& A, int OffsetA, const TCurva2D& B,
                      int OffsetB, std::vector<Real>& Ex, std::vector<Real>& Ey, Real& Theta) {
  // Theta is reset first, so every type except the optimal relative one reports no rotation.
  Theta = 0;
  switch (Tipo) {
    case errorPosicionAbsoluta: ErrorAbsoluto(A, OffsetA, B, OffsetB, Ex, Ey); break;
    case errorPosicionAbsolutaRelativaCentroide:
      ErrorRelativoCentroide(A, OffsetA, B, OffsetB, Ex, Ey);
      break;
    case errorPosicionRelativaLocal: ErrorRelativoLocal(A, OffsetA, B, OffsetB, Ex, Ey); break;
    case errorPosicionRelativaOptima:
      Theta = ErrorRelativoOptimo(A, OffsetA, B, OffsetB, Ex, Ey);
      break;
    // An unlisted type returns before summing, so Ex and Ey keep whatever they held.
    default: return 0;
  }
  return SumaModulosError(Ex, Ey);
}
