#pragma once
// Slots of the curve comparison filled for the picture and mouse tests.
#include "CurvasTurningPrueba.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

// Slot A gets Curva (updated), its transformed copy and its turning tables.
inline void PonerCurvaComparacion(int A, const TCurva2D& Curva) {
  GestorCurvas().SetCurva(A, Curva);
  GestorCurvas().GetCurva(A).Actualizar();
  GestorCurvas().ActualizarCurvaTransformada(A);
}

// Both slots filled, then the turning tables, which need both perimeters.
inline void PonerCurvasComparacion(const TCurva2D& A, const TCurva2D& B) {
  PonerCurvaComparacion(0, A);
  PonerCurvaComparacion(1, B);
  GestorTurning().CalcularTurning(0);
  GestorTurning().CalcularTurning(1);
}
