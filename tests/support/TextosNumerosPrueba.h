#pragma once
// Texts at the edges of a typed number, with what the program's one rule of
// a typed number makes of each: finite as a double (1e400 is not, though a
// long double holds it), a real below a double's smallest kept as it is
// (1e-400 is a tiny real, not a whole count), and a count in any spelling
// (1e2 is a hundred). The boxes and the files that hold what they edit
// answer each the same way.
#include "UnTipos.h"

struct TTextoNumero {
  const char* Texto;
  // As a real (with or without a sign allowed: none of these is a negative
  // that a box without sign would tell apart).
  bool RealTomado;
  Real ValorReal;
  // As a whole count within 32 bits.
  bool CuentaTomada;
  int ValorCuenta;
};

inline constexpr TTextoNumero TextosNumeros[] = {
    {"1e400", false, 0, false, 0},
    {"-1e400", false, 0, false, 0},
    {"1e-400", true, 1e-400L, false, 0},
    {"1e2", true, 100, true, 100},
};
