/*
 * Keeps the point and parameter arrays sized to the point count and closure mode, and derives the
 * perimeter, centroid and bounds from them. The setters store the count or the closure flag, then
 * resize. Actualizar has to be called once the points are filled, because none of the derived
 * values follows the arrays by itself.
 */
#include "UnTCurva2D.h"

#include <algorithm>
#include <cmath>

void TCurva2D::SetPuntos(int N, bool CerradaNueva) {
  NumeroPuntos = N;
  Cerrada = CerradaNueva;
  Redimensionar();
}

void TCurva2D::Redimensionar() {
  // A negative count sizes as 0. ConCopiaCierre adds one slot: 5 points give 6 entries.
  const std::size_t n = static_cast<std::size_t>(std::max(NumeroPuntos, 0)) +
                        (ConCierre == ConCopiaCierre ? 1u : 0u);
  X.resize(n, 0.0);
  Y.resize(n, 0.0);
  Parametros.resize(n, 0.0);
}

void TCurva2D::SetCerrada(bool C) {
  Cerrada = C;
  Redimensionar();
}

void TCurva2D::SetNumeroPuntos(int N) {
  NumeroPuntos = N;
  Redimensionar();
}

void TCurva2D::CalcularPerimetro() {
  // An open curve with 0 points gives -1 segments, so the loop is skipped and the perimeter is 0.
  // For a closed curve the last segment wraps around: with SinCierre, 3 to 0 for n 4; with
  // ConCopiaCierre, it ends at the closing copy at index n.
  const int segmentos = Cerrada ? NumeroPuntos : NumeroPuntos - 1;
  Real p = 0;
  for (int k = 0; k < segmentos; ++k) {
    const TVector s = GetSegmento(IndiceCircular(k), IndiceCircular(k + 1));
    p += std::hypot(s.X, s.Y);
  }
  Perimetro = p;
}

void TCurva2D::CalcularCentroide() {
  if (NumeroPuntos < 1) {
    Centroide = TVector{};
    return;
  }
  Real sx = 0;
  Real sy = 0;
  // Only the first NumeroPuntos entries are summed, so a closing copy does not pull the mean.
  for (int i = 0; i < NumeroPuntos; ++i) {
    sx += X[i];
    sy += Y[i];
  }
  Centroide = Vector(sx / NumeroPuntos, sy / NumeroPuntos);
}

void TCurva2D::CalcularLimites() {
  if (X.empty()) {
    Minimo = TVector{};
    Maximo = TVector{};
    return;
  }
  const auto [xmin, xmax] = std::minmax_element(X.begin(), X.end());
  const auto [ymin, ymax] = std::minmax_element(Y.begin(), Y.end());
  Minimo = Vector(*xmin, *ymin);
  Maximo = Vector(*xmax, *ymax);
}

void TCurva2D::Actualizar() {
  CalcularPerimetro();
  CalcularCentroide();
  CalcularLimites();
}
