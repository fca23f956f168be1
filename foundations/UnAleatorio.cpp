#include "UnAleatorio.h"

namespace {
std::uint32_t semilla = 0;

std::uint32_t Avanzar() {
  semilla = semilla * 134775813u + 1u;  // unsigned wrap-around is the modulo
  return semilla;
}
}  // namespace

Real RealAleatorio() { return static_cast<Real>(Avanzar()) / 4294967296.0L; }

int EnteroAleatorio(int N) {
  const std::uint64_t s = Avanzar();
  if (N <= 0) return 0;
  return static_cast<int>((s * static_cast<std::uint64_t>(N)) >> 32);
}

void EstablecerSemilla(std::uint32_t Semilla) { semilla = Semilla; }
std::uint32_t ObtenerSemilla() { return semilla; }
