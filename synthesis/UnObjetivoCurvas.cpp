/*
 * Implements the helpers that path and guidance objectives share when scoring generated curves
 * against targets. Point-wise scoring takes its offset range from AlineacionesPuntuales, then
 * AlinearPuntual fills each pair's Ex and Ey through MedirErrorCurvas at every offset. Turning
 * scoring first builds the per-start tables of both curves with RearrancarTurning, then
 * AlinearTurning searches every start and offset. Both update a TMejorAlineacion that the caller
 * holds, and EscribirSalidasCurva turns the winner into output parameters.
 */
#include "UnObjetivoCurvas.h"

#include <algorithm>
#include <cmath>

#include "UnMatematicas.h"
#include "UnMedidaCurvas.h"

void CopiarObjetivo(const TCurva2D& Curva, TCurva2D& Destino) {
  Destino = Curva;
  Destino.ConCierre = TCurva2D::SinCierre;
  Destino.Redimensionar();
}

Real TamanoCurva(const TCurva2D& Curva) {
  const TVector Ancho = VectorEntrePuntos(Curva.GetMinimo(), Curva.GetMaximo());
  // For example, bounds from (0, 0) to (3, 4) have diagonal 5, so the size is 10.
  return 2 * std::sqrt(Ancho.X * Ancho.X + Ancho.Y * Ancho.Y);
}

TRangoVariable RangoPosicionCurva(TTipoErrorCurva2D Tipo, const TCurva2D& Objetivo, Real Tamano) {
  if (Tipo != errorPosicionAbsoluta) return {0, 0};
  const TVector C = Objetivo.Centroide;
  // One interval serves both coordinates: centroid (2, 7) with Tamano 10 gives [-8, 17].
  return {std::min(C.X, C.Y) - Tamano, std::max(C.X, C.Y) + Tamano};
}

int NumeroSalidasCurva(TTipoErrorCurva2D Tipo) {
  switch (Tipo) {
    case errorPosicionRelativaOptima:
      return 2;
    case errorTurning:
      return 4;
    default:
      return 1;
  }
}

void RearrancarTurning(const TCurva2D& Curva, TTurningRearrancado& T) {
  CalcularTurning(Curva, 0, LongitudTurning(Curva), T.Propia);
  // A negative point count is taken as zero, so the table vectors are emptied.
  const std::size_t N = static_cast<std::size_t>(std::max(Curva.NumeroPuntos, 0));
  T.Tablas.resize(N);
  T.Medias.resize(N);
  for (std::size_t K = 0; K < N; ++K) {
    RotarTurning(T.Propia, static_cast<int>(K), 0, 0, T.Tablas[K]);
    T.Medias[K] = MediaTurning(T.Tablas[K]);
  }
}

void AlineacionesPuntuales(bool Optimiza, bool MultiPunto, int n, int m, int& Desde, int& Hasta) {
  Desde = Hasta = 0;
  // For example, with n = 5 and m = 2: fixed angles give 2..2, the optimiser 0..0, and multi-point
  // 0..4.
  if (!Optimiza)
    Desde = Hasta = m;
  else if (MultiPunto)
    Hasta = n - 1;
}

void EscribirSalidasCurva(TTipoErrorCurva2D Tipo, const TMejorAlineacion& Mejor, Real Cociente,
                          std::vector<Real>& Parametros) {
  const Real Angulo = NormalizarAngulo(Mejor.Angulo) * 180 / Pi;
  // Offsets and starts are reported one-based, so R = 0 is written as 1.
  Real Salidas[4] = {static_cast<Real>(Mejor.R + 1), Angulo, 0, 0};
  if (Tipo == errorTurning) {
    Salidas[0] = Mejor.I + 1;
    Salidas[1] = Mejor.R + 1;
    Salidas[2] = Angulo;
    Salidas[3] = Cociente;
  }
  // A shorter Parametros keeps only the leading outputs; in a longer one the entries past the
  // fourth are left untouched.
  const std::size_t Numero = std::min<std::size_t>(Parametros.size(), 4);
  for (std::size_t K = 0; K < Numero; ++K) Parametros[K] = Salidas[K];
}

Real CocientePerimetros(const TCurva2D& Generada, const TCurva2D& Objetivo) {
  return Objetivo.Perimetro != 0 ? Generada.Perimetro / Objetivo.Perimetro : 0;
}

namespace {
// The sum of the pairs' point-wise totals at offset R; Theta pair 0's angle.
Real MedirPares(TTipoErrorCurva2D Tipo, std::span<const TParCurvas> Pares, int R, Real& Theta) {
  Real Total = 0;
  Theta = 0;
  for (std::size_t P = 0; P < Pares.size(); ++P) {
    const TParCurvas& Par = Pares[P];
    Real Angulo = 0;
    Total += MedirErrorCurvas(Tipo, *Par.Generada, 0, *Par.Objetivo, R, *Par.Ex, *Par.Ey, Angulo);
    // Every pair's error is summed, but only pair 0's angle is kept.
    if (P == 0) Theta = Angulo;
  }
  return Total;
}
}  // namespace

void AlinearPuntual(TTipoErrorCurva2D Tipo, std::span<const TParCurvas> Pares, int Desde, int Hasta,
                    TMejorAlineacion& Mejor) {
  for (int R = Desde; R <= Hasta; ++R) {
    Real Theta = 0;
    const Real Total = MedirPares(Tipo, Pares, R, Theta);
    // Mejora is a strict less-than, so among equal totals the earliest offset wins.
    if (Mejor.Mejora(Total)) {
      Mejor.Valor = Total;
      Mejor.R = R;
      Mejor.Angulo = Theta;
    }
  }
  // The components of the last offset measured are in place already.
  if (Mejor.Valor >= 0 && Mejor.R != Hasta) {
    // Each MedirPares call overwrites every pair's components, so the best offset is measured
    // again to leave its components, not Hasta's.
    Real Theta = 0;
    MedirPares(Tipo, Pares, Mejor.R, Theta);
  }
}

void AlinearTurning(std::span<const TTurningRearrancado> Generadas,
                    std::span<const TTurningRearrancado> Objetivos, TMejorAlineacion& Mejor) {
  // With no generated curve, or fewer targets than generated curves, Mejor is left as it was.
  if (Generadas.empty() || Objetivos.size() < Generadas.size()) return;
  const std::size_t NI = Generadas[0].Tablas.size();
  const std::size_t NR = Objetivos[0].Tablas.size();
  // A single pair whose table counts differ from pair 0's stops the whole search before any
  // distance is taken.
  for (std::size_t P = 0; P < Generadas.size(); ++P)
    if (Generadas[P].Tablas.size() != NI || Objetivos[P].Tablas.size() != NR) return;
  // The cost is NI x NR x pairs distances; for example, 50 starts, 60 offsets and 2 pairs give
  // 6000.
  for (std::size_t I = 0; I < NI; ++I)
    for (std::size_t R = 0; R < NR; ++R) {
      Real Total = 0;
      for (std::size_t P = 0; P < Generadas.size(); ++P) {
        const TTurningRearrancado& G = Generadas[P];
        const TTurningRearrancado& T = Objetivos[P];
        Total += DistanciaTurningSinIntervalos(G.Tablas[I], G.Medias[I], T.Tablas[R], T.Medias[R]);
      }
      if (Mejor.Mejora(Total)) {
        Mejor.Valor = Total;
        Mejor.I = static_cast<int>(I);
        Mejor.R = static_cast<int>(R);
        // The angle shift comes from pair 0's means alone.
        Mejor.Angulo = DiferenciaMedias(Objetivos[0].Medias[R], Generadas[0].Medias[I]);
      }
    }
}
