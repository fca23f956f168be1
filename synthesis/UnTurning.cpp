/*
 * Builds turning tables of a curve's segments, re-starts them at a chosen segment with a
 * continuous angle, and integrates the squared difference of two re-started tables by merging
 * their breakpoints. It also computes the four point-wise error measures over aligned vertex
 * sequences. CalcularTurning runs once per curve and start; RotarTurning then feeds the integrals.
 * The only shared state is the process-wide interval list, which only the recording integral
 * clears and fills.
 */
#include "UnTurning.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "UnMatematicas.h"
#include "UnTVector.h"

namespace {

// An empty curve or table yields NaN rather than a value that could read as a distance.
constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();

// Both ends pass through IndiceCircular, so k = n - 1 gives the closing segment and a negative k
// wraps around.
TVector Segmento(const TCurva2D& C, int k) {
  return C.GetSegmento(C.IndiceCircular(k), C.IndiceCircular(k + 1));
}

bool EsNulo(TVector V) { return V.X == 0 && V.Y == 0; }

// Unit vector along V; a null vector points along the x axis, as its angle is 0.
TVector Direccion(TVector V) {
  const Real m = ModuloVector(V);
  return m == 0 ? TVector{1, 0} : TVector{V.X / m, V.Y / m};
}

// Abscissa of entry i, or 1 past the end; above 1 counts as 1.
Real Ruptura(const TTablaTurning& T, std::size_t i) {
  // The clamp keeps an abscissa pushed past 1 by rounding or by the start offset from extending an
  // interval beyond the end.
  return i < T.size() ? std::min<Real>(T[i].Abscisa, 1) : 1;
}

// Desplazamiento is taken off the difference before it is squared (0 for the
// plain integral).
template <bool Registrar>
void Anadir(Real Inicio, Real w, Real ua, Real ub, Real Desplazamiento, Real& S) {
  // The recorded difference is reduced for drawing, but the contribution uses the unreduced one.
  const Real d = ub - ua - Desplazamiento;
  const Real c = w * d * d;
  if constexpr (Registrar) {
    // Most differences are already in range; the general reduction costs
    // more than the rest of the record.
    const Real Envuelta = d >= -Pi && d <= Pi ? d : NormalizarAnguloSimetrico(d);
    IntervalosTurning().push_back({Inicio, ua, ub, Envuelta, c});
  }
  S += c;
}

bool ComunAbierta(const TCurva2D& A, const TCurva2D& B) { return !A.Cerrada || !B.Cerrada; }

template <bool Registrar>
Real Integral(const TTablaTurning& T1, const TTablaTurning& T2, Real Desplazamiento) {
  if constexpr (Registrar) IntervalosTurning().clear();
  const std::size_t na = T1.size(), nb = T2.size();
  if (na == 0 || nb == 0) return NaN;
  // Before the first breakpoint each table still holds its last entry's normalised angle, as the
  // function wraps around.
  Real ua = T1[na - 1].AnguloNormalizado, ub = T2[nb - 1].AnguloNormalizado;
  Real prev = 0, S = 0;
  Real b1 = Ruptura(T1, 0), b2 = Ruptura(T2, 0);
  std::size_t i = 0, j = 0;
  // Every pass advances at least one table that is not exhausted.
  while (i < na || j < nb) {
    bool Avanza1, Avanza2;
    if (i >= na) {
      Avanza1 = false;
      Avanza2 = true;
    } else if (j >= nb) {
      Avanza1 = true;
      Avanza2 = false;
    } else {
      // Equal breakpoints advance both tables in one pass, so a shared abscissa adds no second,
      // zero-width interval. For example, b1 = 0.3 and b2 = 0.5 advance only T1 and add [prev,
      // 0.3) with the old values.
      Avanza1 = !(b1 > b2);
      Avanza2 = !(b1 < b2);
    }
    const Real b = Avanza1 ? b1 : b2;
    Anadir<Registrar>(prev, b - prev, ua, ub, Desplazamiento, S);
    prev = b;
    if (Avanza1) {
      ua = T1[i].Angulo;
      b1 = Ruptura(T1, ++i);
    }
    if (Avanza2) {
      ub = T2[j].Angulo;
      b2 = Ruptura(T2, ++j);
    }
  }
  // The remainder up to 1 keeps the last values. The zero-width entry at 1 only closes the
  // recorded plot and adds nothing to S.
  Anadir<Registrar>(prev, 1 - prev, ua, ub, Desplazamiento, S);
  Anadir<Registrar>(1, 0, ua, ub, Desplazamiento, S);
  return S;
}

}  // namespace

std::vector<TIntervaloTurning>& IntervalosTurning() {
  static std::vector<TIntervaloTurning> Intervalos;
  return Intervalos;
}

const char* TituloTipoErrorCurva2D(int Tipo) {
  static const char* const Titulos[NumeroTiposErrorCurva2D] = {
      "Posición Absoluta", "Posición Relativa al Centroide", "Posición Relativa Local",
      "Posición Relativa Óptima", "Función de Turning"};
  // An out-of-range value gives empty text instead of indexing past the table.
  return Tipo >= 0 && Tipo < NumeroTiposErrorCurva2D ? Titulos[Tipo] : "";
}

const char* NombreTipoErrorCurva2D(int Tipo) {
  static const char* const Nombres[NumeroTiposErrorCurva2D] = {
      "errorPosicionAbsoluta", "errorPosicionAbsolutaRelativaCentroide",
      "errorPosicionRelativaLocal", "errorPosicionRelativaOptima", "errorTurning"};
  return Tipo >= 0 && Tipo < NumeroTiposErrorCurva2D ? Nombres[Tipo] : "";
}

Real LongitudTurning(const TCurva2D& Curva) {
  Real L = 0;
  for (int k = 0; k < Curva.NumeroPuntos; ++k) L += ModuloVector(Segmento(Curva, k));
  return L;
}

Real CalcularTurning(const TCurva2D& Curva, int Inicio, Real Longitud, TTablaTurning& Tabla) {
  // A negative point count is treated as an empty curve.
  const int n = std::max(Curva.NumeroPuntos, 0);
  Tabla.resize(static_cast<std::size_t>(n));
  if (n == 0) return NaN;
  // The direction entering the start: the nearest non-zero segment before it.
  Real d = 0;
  // At most n segments are searched backwards from Inicio - 1. If all of them are null, d stays 0
  // and every entry gets angle 0.
  for (int k = Inicio - 1; k > Inicio - 1 - n; --k) {
    const TVector s = Segmento(Curva, k);
    if (!EsNulo(s)) {
      d = AnguloVector(s);
      break;
    }
  }
  Real s = 0, Media = 0;
  for (int e = 0; e < n; ++e) {
    const TVector v = Segmento(Curva, Inicio + e);
    TEstructuraTurning& t = Tabla[static_cast<std::size_t>(e)];
    t.AnguloNormalizado = 0;
    if (EsNulo(v)) {
      t.Angulo = d;
      t.Giro = 0;
    } else {
      t.Angulo = AnguloPunto(v.X, v.Y);
      t.Giro = AnguloRelativo(v.X, v.Y, d);
    }
    t.Longitud = ModuloVector(v);
    t.LongitudNormalizada = t.Longitud / Longitud;
    t.Abscisa = s;
    s += t.LongitudNormalizada;
    // The mean is gathered in the same pass and equals MediaTurning of the finished table.
    Media += t.LongitudNormalizada * t.Angulo;
    // The next segment's turn, or the direction of a following null segment, is taken from this
    // angle.
    d = t.Angulo;
  }
  return Media;
}

void RotarTurning(const TTablaTurning& Tabla, int k, Real Theta0, Real S0, TTablaTurning& Destino) {
  const std::size_t m = Tabla.size();
  Destino.resize(m);
  if (m == 0) return;
  // k is reduced into [0, m) also when negative; e.g. k = -1 and m = 4 give ((-1 % 4) + 4) % 4 =
  // 3.
  const std::size_t k0 = static_cast<std::size_t>(((k % static_cast<int>(m)) + static_cast<int>(m)) %
                                                  static_cast<int>(m));
  // The first pass adds back this segment's turn, so entry 0 gets Theta0 plus segment k0's
  // direction. Every later entry adds its own turn, so Theta runs past 2 pi without jumps.
  Real Theta = Theta0 + Tabla[k0].Angulo - Tabla[k0].Giro;
  // Abscissae start at -S0 and grow by each normalised length.
  Real s = -S0;
  for (std::size_t e = 0; e < m; ++e) {
    const TEstructuraTurning& src = Tabla[(k0 + e) % m];
    Theta += src.Giro;
    TEstructuraTurning& t = Destino[e];
    t = src;
    t.Angulo = Theta;
    t.AnguloNormalizado = NormalizarAngulo(Theta);
    t.Abscisa = s;
    s += src.LongitudNormalizada;
  }
}

Real MediaTurning(const TTablaTurning& Tabla) {
  Real m = 0;
  for (const TEstructuraTurning& t : Tabla) m += t.Angulo * t.LongitudNormalizada;
  return m;
}

Real IntegralDiferenciaCuadrada(const TTablaTurning& T1, const TTablaTurning& T2) {
  return Integral<true>(T1, T2, 0);
}

Real IntegralDiferenciaCuadradaSinIntervalos(const TTablaTurning& T1, const TTablaTurning& T2) {
  return Integral<false>(T1, T2, 0);
}

Real IntegralDiferenciaCentrada(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2,
                                Real Media2) {
  return Integral<false>(T1, T2, DiferenciaMedias(Media2, Media1));
}

Real DistanciaTurning(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2, Real Media2) {
  const Real d = DiferenciaMedias(Media2, Media1);
  return IntegralDiferenciaCuadrada(T1, T2) - d * d;
}

Real DistanciaTurningSinIntervalos(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2,
                                   Real Media2) {
  const Real d = DiferenciaMedias(Media2, Media1);
  return IntegralDiferenciaCuadradaSinIntervalos(T1, T2) - d * d;
}

void ErrorAbsoluto(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                   std::vector<Real>& Ex, std::vector<Real>& Ey) {
  for (std::size_t i = 0; i < Ex.size(); ++i) {
    const int k = static_cast<int>(i);
    const TVector E = VectorEntrePuntos(A.GetPunto(A.IndiceCircular(OffsetA + k)),
                                        B.GetPunto(B.IndiceCircular(OffsetB + k)));
    Ex[i] = E.X;
    Ey[i] = E.Y;
  }
}

void ErrorRelativoCentroide(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                            std::vector<Real>& Ex, std::vector<Real>& Ey) {
  for (std::size_t i = 0; i < Ex.size(); ++i) {
    const int k = static_cast<int>(i);
    const TVector P = A.GetPuntoRelativoCentroide(A.IndiceCircular(OffsetA + k));
    const TVector Q = B.GetPuntoRelativoCentroide(B.IndiceCircular(OffsetB + k));
    Ex[i] = Q.X - P.X;
    Ey[i] = Q.Y - P.Y;
  }
}

void ErrorRelativoLocal(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                        std::vector<Real>& Ex, std::vector<Real>& Ey) {
  const std::size_t L = Ex.size();
  std::size_t Desde = 0;
  // If either curve is open, vertex 0 has no previous segment and gets zero error. Vertex 1
  // compares A's first segment with a vector of B's first length in A's direction. Both use points
  // 0 and 1, not the offsets.
  if (ComunAbierta(A, B)) {
    if (L > 0) Ex[0] = Ey[0] = 0;
    if (L > 1) {
      const TVector a = VectorEntrePuntos(A.GetPunto(0), A.GetPunto(1));
      const TVector E = VectorEntrePuntos(
          a, VectorModuloAngulo(DistanciaPuntos(B.GetPunto(0), B.GetPunto(1)), AnguloVector(a)));
      Ex[1] = E.X;
      Ey[1] = E.Y;
    }
    Desde = 2;
  }
  if (Desde >= L) return;
  // Each segment is the previous one of the next point: carry it with its
  // unit direction.
  const int k0 = static_cast<int>(Desde);
  // u and w are the directions of the segments before the first compared ones.
  TVector u = Direccion(Segmento(A, OffsetA + k0 - 2)), w = Direccion(Segmento(B, OffsetB + k0 - 2));
  for (std::size_t i = Desde; i < L; ++i) {
    const int k = static_cast<int>(i);
    const TVector a = Segmento(A, OffsetA + k - 1);
    const TVector b = Segmento(B, OffsetB + k - 1);
    // b turned by the angle from the previous segment of B to that of A,
    // taken from their unit directions: the same vector as turning by the
    // difference of the angles, without arc tangents and a sine per point.
    const Real c = ProductoEscalar(w, u), s = ProductoVectorial(w, u);
    const TVector Prevista{b.X * c - b.Y * s, b.X * s + b.Y * c};
    const TVector E = VectorEntrePuntos(a, Prevista);
    Ex[i] = E.X;
    Ey[i] = E.Y;
    // Each direction is carried into the next pass, so it is normalised only once.
    u = Direccion(a);
    w = Direccion(b);
  }
}

Real RotacionOptima(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB) {
  Real C = 0, D = 0;
  // These sums run over B's point count, while the error loops run over Ex's length.
  for (int k = 0; k < B.NumeroPuntos; ++k) {
    const TVector P = A.GetPuntoRelativoCentroide(A.IndiceCircular(OffsetA + k));
    const TVector Q = B.GetPuntoRelativoCentroide(B.IndiceCircular(OffsetB + k));
    C += ProductoVectorial(P, Q);
    D += ProductoEscalar(P, Q);
  }
  // With C summing P x Q and D summing P . Q, atan2(-C, D) minimises the squared distances. For
  // example, Q equal to P turned +90 degrees gives C > 0 and D = 0, hence -90 degrees.
  return ArcoTangente2(-C, D);
}

Real ErrorRelativoOptimo(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                         std::vector<Real>& Ex, std::vector<Real>& Ey) {
  const Real Theta = RotacionOptima(A, OffsetA, B, OffsetB);
  Real s, c;
  SenoCoseno(Theta, s, c);
  for (std::size_t i = 0; i < Ex.size(); ++i) {
    const int k = static_cast<int>(i);
    const TVector P = A.GetPuntoRelativoCentroide(A.IndiceCircular(OffsetA + k));
    const TVector Q = B.GetPuntoRelativoCentroide(B.IndiceCircular(OffsetB + k));
    // Q is turned by Theta about B's centroid, then A's relative point is subtracted.
    Ex[i] = Q.X * c - Q.Y * s - P.X;
    Ey[i] = Q.X * s + Q.Y * c - P.Y;
  }
  return Theta;
}
