#pragma once
// The process-wide random generator: seed := seed * 134775813 + 1 (mod 2^32).
// The seed is 0 at start and never taken from the clock, so a run with the
// same seed repeats exactly.
#include <cstdint>

#include "UnTipos.h"

// Uniform real in [0, 1): the new seed / 2^32.
Real RealAleatorio();
// Uniform integer in 0 .. N-1: the high 32 bits of the new seed times N.
// N <= 0 gives 0 (the seed still advances).
int EnteroAleatorio(int N);

void EstablecerSemilla(std::uint32_t Semilla);
std::uint32_t ObtenerSemilla();
