#include "UnPaginaImpresa.h"

#include <algorithm>
#include <cstdint>

TPaginaImpresa DisponerPaginaImpresa(TTamano Pagina, TTamano Titulo, TTamano Cliente) {
  TPaginaImpresa P;
  const int Margen = std::max(Titulo.Alto, 0);
  P.Titulo = TPuntoEntero{Margen + Titulo.Ancho / 2, Margen};
  // The title runs from one margin to two below the top; one margin more.
  const int Izquierda = Margen, Arriba = 3 * Margen;
  const std::int64_t Ancho = Pagina.Ancho - 2 * Margen, Alto = Pagina.Alto - Arriba - Margen;
  const std::int64_t Cw = Cliente.Ancho, Ch = Cliente.Alto;
  P.Tablero = TRectangulo{Izquierda, Arriba, Izquierda, Arriba};
  if (Ancho <= 0 || Alto <= 0 || Cw <= 0 || Ch <= 0) return P;
  // The side that fills its room is whole; the other is truncated.
  if (Ancho * Ch <= Alto * Cw) {
    P.Factor = static_cast<Real>(Ancho) / static_cast<Real>(Cw);
    P.Tablero.Derecha += static_cast<int>(Ancho);
    P.Tablero.Abajo += static_cast<int>(Ch * Ancho / Cw);
  } else {
    P.Factor = static_cast<Real>(Alto) / static_cast<Real>(Ch);
    P.Tablero.Derecha += static_cast<int>(Cw * Alto / Ch);
    P.Tablero.Abajo += static_cast<int>(Alto);
  }
  return P;
}
