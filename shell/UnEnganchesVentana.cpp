/*
 * A single function-local static, created on the first call and shared by every caller.
 */
#include "UnEnganchesVentana.h"

TEnganchesVentana& EnganchesVentana() {
  static TEnganchesVentana enganches;
  return enganches;
}
