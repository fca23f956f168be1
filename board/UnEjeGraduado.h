#pragma once
// The nice step of graduated axes, shared by the diagram ticks and the
// board's grid snapping.

#include "UnTipos.h"

// Nice step for marks at least MinPixeles apart: the smallest of 1, 2, 3 or 5 times a power of ten;
// Indice := ceil(Valor/Paso) when Redondeo, else Valor/Paso rounded half to even. False (Paso 0,
// Indice 0) when PixelesPorUnidad is not finite or not above 0: no ticks.
// MinPixeles not above 0 asks for no spacing at all and is refused the same way.
bool CalcularPasoEje(int MinPixeles, bool Redondeo, int& Indice, Real Valor, Real PixelesPorUnidad, Real& Paso);
