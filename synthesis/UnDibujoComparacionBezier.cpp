/*
 * Classifies points against a clip box, flattens chains of cubic Bezier pieces by recursive
 * midpoint subdivision, and builds the control points of an ellipse. Aplanar resets the count,
 * stores the chain's first point, then hands each four-point piece to Subdividir. Subdividir
 * stores a piece whole when it is degenerate, when it lies entirely past one side of the clip box,
 * or when its control polygon is within ToleranciaBezier; otherwise it splits the piece at t = 1/2
 * and recurses on each half. Guardar appends a piece's last three control points, so each piece's
 * end lands on every third slot, and Polilinea reads those slots back.
 */
#include "UnDibujoComparacionBezier.h"

#include <cstdint>
#include <cstdlib>

// The first test that holds wins, so a point both right of and below the box counts as
// regionDerecha.
TRegionPunto RegionPunto(TPuntoFijo P, const TRectanguloFijo& R) {
  if (P.X > R.Derecha) return regionDerecha;
  if (P.Y > R.Abajo) return regionAbajo;
  if (P.X < R.Izquierda) return regionIzquierda;
  if (P.Y < R.Arriba) return regionArriba;
  return regionDentro;
}

bool FueraPorUnLado(std::span<const TPuntoFijo> Puntos, const TRectanguloFijo& R) {
  if (Puntos.empty()) return false;
  // Only the first point's region is compared against, so points that are all outside but spread
  // over different regions give false.
  const TRegionPunto Region = RegionPunto(Puntos[0], R);
  if (Region == regionDentro) return false;
  for (TPuntoFijo P : Puntos)
    if (RegionPunto(P, R) != Region) return false;
  return true;
}

namespace {

// Halves round toward zero, as integer division does.
TPuntoFijo Medio(TPuntoFijo A, TPuntoFijo B) {
  // The sum is taken in 64 bits so that two large coordinates cannot overflow before the halving.
  return TPuntoFijo{static_cast<TFijo>((std::int64_t(A.X) + B.X) / 2),
                    static_cast<TFijo>((std::int64_t(A.Y) + B.Y) / 2)};
}

}  // namespace

// Sum of the Manhattan lengths of the three legs. For example (0,0),(3,4),(3,4),(6,0) gives 7 + 0
// + 7 = 14. The total is clamped to INT32_MAX, so a huge polygon still compares above the
// tolerance.
TFijo LongitudPoligonoControl(const TPuntoFijo* P) {
  std::int64_t L = 0;
  for (int I = 0; I < 3; ++I)
    L += std::llabs(std::int64_t(P[I].X) - P[I + 1].X) + std::llabs(std::int64_t(P[I].Y) - P[I + 1].Y);
  return L > INT32_MAX ? INT32_MAX : static_cast<TFijo>(L);
}

// P[0] is skipped because it equals the previous piece's end, which is already stored. The buffer
// grows by 512 when fewer than three slots remain.
void TAplanadorBezier::Guardar(const TPuntoFijo* P) {
  if (static_cast<std::size_t>(cuenta) + 3 > puntos.size()) puntos.resize(puntos.size() + 512);
  puntos[cuenta++] = P[1];
  puntos[cuenta++] = P[2];
  puntos[cuenta++] = P[3];
}

void TAplanadorBezier::Aplanar(std::span<const TPuntoFijo> Cadena, const TRectanguloFijo& Recorte) {
  cuenta = 0;
  // A chain that is not 3k + 1 points long leaves cuenta at 0, so Polilinea then yields nothing.
  if (Cadena.size() < 4 || Cadena.size() % 3 != 1) return;
  puntos[cuenta++] = Cadena[0];
  // An all-zero box turns off the one-side test in Subdividir.
  const bool Recortar = !Recorte.Vacio();
  for (std::size_t I = 0; I + 3 < Cadena.size(); I += 3) Subdividir(&Cadena[I], Recortar, Recorte);
}

void TAplanadorBezier::Subdividir(const TPuntoFijo* P, bool Recortar, const TRectanguloFijo& Recorte) {
  // A piece whose ends coincide with their neighbouring control points is stored as it is.
  if (P[0] == P[1] && P[2] == P[3]) {
    Guardar(P);
    return;
  }
  if (Recortar && FueraPorUnLado(std::span<const TPuntoFijo>(P, 4), Recorte)) {
    Guardar(P);
    return;
  }
  if (static_cast<std::size_t>(cuenta) >= puntos.size() / 2 - 4) puntos.resize(puntos.size() + 512);
  // de Casteljau at t = 1/2.
  const TPuntoFijo P01 = Medio(P[0], P[1]), P12 = Medio(P[1], P[2]), P23 = Medio(P[2], P[3]);
  const TPuntoFijo P012 = Medio(P01, P12), P123 = Medio(P12, P23);
  const TPuntoFijo M = Medio(P012, P123);
  // The left half ends at M and the right half starts there, so the stored ends stay continuous.
  const TPuntoFijo Mitades[2][4] = {{P[0], P01, P012, M}, {M, P123, P23, P[3]}};
  for (const auto& Mitad : Mitades) {
    if (LongitudPoligonoControl(Mitad) > ToleranciaBezier)
      Subdividir(Mitad, Recortar, Recorte);
    else
      Guardar(Mitad);
  }
}

void TAplanadorBezier::Polilinea(std::vector<TPuntoFijo>& Destino) const {
  Destino.clear();
  // Slots 0, 3, 6 and so on hold P0 and then each piece's end; the interior control points are
  // dropped.
  for (int I = 0; I < cuenta; I += 3) Destino.push_back(puntos[I]);
}

std::array<TPuntoFijo, 13> PuntosElipse(TPuntoFijo Esquina0, TPuntoFijo Esquina1) {
  const TFijo X0 = Esquina0.X, Y0 = Esquina0.Y, X1 = Esquina1.X, Y1 = Esquina1.Y;
  const TPuntoFijo C = Medio(Esquina0, Esquina1);
  // For example, a box 100 units wide gives Kx = 100 × 0.265... = 26.5, truncated to 26. The side
  // control points then sit 26 units either side of the centre's x.
  const TFijo Kx = static_cast<TFijo>((double(X1) - X0) * FactorElipse);
  const TFijo Ky = static_cast<TFijo>((double(Y1) - Y0) * FactorElipse);
  return {TPuntoFijo{X0, C.Y},      TPuntoFijo{X0, C.Y - Ky}, TPuntoFijo{C.X - Kx, Y0},
          TPuntoFijo{C.X, Y0},      TPuntoFijo{C.X + Kx, Y0}, TPuntoFijo{X1, C.Y - Ky},
          TPuntoFijo{X1, C.Y},      TPuntoFijo{X1, C.Y + Ky}, TPuntoFijo{C.X + Kx, Y1},
          TPuntoFijo{C.X, Y1},      TPuntoFijo{C.X - Kx, Y1}, TPuntoFijo{X0, C.Y + Ky},
          TPuntoFijo{X0, C.Y}};
}
