#pragma once
// A path target file written for a test: "PS"k = t x y, radians, closed.
#include <cstdio>
#include <fstream>
#include <string>

#include "UnTCurva2D.h"

inline std::string NumeroExacto(Real v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", static_cast<double>(v));
  return b;
}

inline void EscribirTrayectoria(const std::string& Ruta, const TCurva2D& C) {
  std::ofstream f(Ruta, std::ios::binary);
  f << "[DatosSíntesis]\r\nNPuntos=" << C.NumeroPuntos << "\r\nRadianes=Si\r\nCerrada=Si\r\n"
    << "[Coordenadas]\r\n";
  for (int k = 0; k < C.NumeroPuntos; ++k) {
    const auto i = static_cast<std::size_t>(k);
    f << "PS" << k + 1 << "=" << NumeroExacto(C.Parametros[i]) << " " << NumeroExacto(C.X[i])
      << " " << NumeroExacto(C.Y[i]) << "\r\n";
  }
}
