/*
 * Routes the free random functions to one function-local static generator, built on first call, so
 * all of them share and move one seed.
 */
#include "UnAleatorio.h"

TGeneradorAleatorio& GeneradorAleatorio() {
  static TGeneradorAleatorio Generador;
  return Generador;
}

Real RealAleatorio() { return GeneradorAleatorio().RealAleatorio(); }
int EnteroAleatorio(int N) { return GeneradorAleatorio().EnteroAleatorio(N); }
void EstablecerSemilla(std::uint32_t Semilla) { GeneradorAleatorio().EstablecerSemilla(Semilla); }
std::uint32_t ObtenerSemilla() { return GeneradorAleatorio().ObtenerSemilla(); }
