#pragma once
// The point-wise error of a generated curve A against a target B, as the
// synthesis objectives and the comparison use it: the error vectors of one
// measure and their total length.
#include <vector>

#include "UnTCurva2D.h"
#include "UnTurning.h"
#include "UnTipos.h"

// Measure Tipo (errorPosicionAbsoluta .. errorPosicionRelativaOptima) of A
// from OffsetA against B from OffsetB into (Ex[i], Ey[i]), i < L = Ex.size()
// (Ey matches); returns the sum of the L vectors' lengths. Theta: the optimal
// rotation for errorPosicionRelativaOptima, else 0. Any other type (the
// turning one is not point-wise) leaves the vectors alone and returns 0.
Real MedirErrorCurvas(TTipoErrorCurva2D Tipo, const TCurva2D& A, int OffsetA, const TCurva2D& B,
                      int OffsetB, std::vector<Real>& Ex, std::vector<Real>& Ey, Real& Theta);
// Sum of |(Ex[i], Ey[i])| over i < Ex.size().
Real SumaModulosError(const std::vector<Real>& Ex, const std::vector<Real>& Ey);
