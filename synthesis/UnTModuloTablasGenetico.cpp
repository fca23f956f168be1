#include "UnTModuloTablasGenetico.h"

TModuloTablasGenetico& ModuloTablasGenetico() {
  static TModuloTablasGenetico Modulo;
  return Modulo;
}
