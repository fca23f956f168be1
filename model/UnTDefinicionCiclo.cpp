#include "UnTDefinicionCiclo.h"

TDefinicionCiclo& DefinicionCiclo() {
  static TDefinicionCiclo Definicion;
  return Definicion;
}
