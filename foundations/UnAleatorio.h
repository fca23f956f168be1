#pragma once
// Random numbers by the linear congruence seed := seed * 134775813 + 1
// (mod 2^32). The seed is 0 at start and never taken from the clock, so a run
// with the same seed repeats exactly.
//
// The free functions draw from the one process-wide generator. Code that needs
// a repeatable sequence of its own (a palette, say) keeps a private
// TGeneradorAleatorio, which never moves the shared seed.
#include <cstdint>

#include "UnTipos.h"

class TGeneradorAleatorio {
public:
  explicit TGeneradorAleatorio(std::uint32_t Semilla = 0) : semilla(Semilla) {}

  // Uniform real in [0, 1): the new seed / 2^32.
  Real RealAleatorio() { return static_cast<Real>(Avanzar()) / 4294967296.0L; }
  // Uniform integer in 0 .. N-1: the high 32 bits of the new seed times N.
  // N <= 0 gives 0 (the seed still advances).
  int EnteroAleatorio(int N) {
    const std::uint64_t s = Avanzar();
    if (N <= 0) return 0;
    return static_cast<int>((s * static_cast<std::uint64_t>(N)) >> 32);
  }

  void EstablecerSemilla(std::uint32_t Semilla) { semilla = Semilla; }
  std::uint32_t ObtenerSemilla() const { return semilla; }

private:
  std::uint32_t Avanzar() {
    semilla = semilla * 134775813u + 1u;  // unsigned wrap-around is the modulo
    return semilla;
  }

  std::uint32_t semilla;
};

// The process-wide generator behind the free functions.
TGeneradorAleatorio& GeneradorAleatorio();

Real RealAleatorio();
int EnteroAleatorio(int N);
void EstablecerSemilla(std::uint32_t Semilla);
std::uint32_t ObtenerSemilla();
