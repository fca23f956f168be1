#pragma once
// Board parameters for the drawing-routine tests: the shared test environment
// with the Editor slot framed at focus (0, 0), zoom 1 and 100 pixels per unit,
// so world (x, y) is pixel (100 x, -100 y) exactly.
#include "PizarraPrueba.h"

class TEncuadrePrueba {
 public:
  explicit TEncuadrePrueba(Real Factor = 1) {
    TParametrosPizarra& P = ParametrosPizarra();
    P.Focos[0] = Vector(0, 0);
    P.Zooms[0] = 1;
    P.Escalas[0][0] = 100;
    P.FactorImpresion = Factor;
  }

 private:
  TEntornoPizarra entorno;
};
