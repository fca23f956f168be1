/*
 * One function-local static hook set, shared by every caller.
 */
#include "UnEnganchesSintesis.h"

TEnganchesSintesis& EnganchesSintesis() {
  static TEnganchesSintesis enganches;
  return enganches;
}
