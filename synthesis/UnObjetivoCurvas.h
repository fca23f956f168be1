#pragma once
// What the objectives over plane curves share (the path and the guidance
// macros): the target's size and the coordinate limits it gives, the
// re-started turning tables, the offsets a point-wise measure compares, the
// best alignment of one evaluation and the output parameters it gives.
#include <span>
#include <vector>

#include "UnTCurva2D.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTipos.h"
#include "UnTurning.h"

// Curva taken as a target: copied into Destino without a closing entry.
void CopiarObjetivo(const TCurva2D& Curva, TCurva2D& Destino);
// 2 x the diagonal of the curve's bounds.
Real TamanoCurva(const TCurva2D& Curva);
// Under errorPosicionAbsoluta: around the target's centroid by Tamano, in
// both coordinates; [0, 0] for the other types, which do not depend on where
// the mechanism stands.
TRangoVariable RangoPosicionCurva(TTipoErrorCurva2D Tipo, const TCurva2D& Objetivo, Real Tamano);
// The objective's output parameters per type: 4 for the turning measure
// (start points, angle, perimeter ratio), 2 for the optimal relative
// position (offset, angle), 1 otherwise (offset).
int NumeroSalidasCurva(TTipoErrorCurva2D Tipo);

// A curve's turning table re-started at each of its n points, with the
// means.
struct TTurningRearrancado {
  TTablaTurning Propia;
  std::vector<TTablaTurning> Tablas;
  std::vector<Real> Medias;
};
// The curve's table from vertex 0, then re-started at each point. Once the
// tables have the curve's size nothing is allocated.
void RearrancarTurning(const TCurva2D& Curva, TTurningRearrancado& T);

// The target offsets a point-wise measure compares, Desde to Hasta. With
// fixed angles generated point j was made at target point m + j, so m is
// the one alignment; the optimiser owns its angles and gives its smallest
// to the target's first point: offset 0, or every offset with multi-point.
void AlineacionesPuntuales(bool Optimiza, bool MultiPunto, int n, int m, int& Desde, int& Hasta);

// The best alignment so far: the smallest total, the first of equal ones.
struct TMejorAlineacion {
  Real Valor = -1;  // negative: none yet
  int I = 0;        // generated start (turning)
  int R = 0;        // target offset
  Real Angulo = 0;  // turning angle shift, or the optimal rotation
  bool Mejora(Real Total) const { return Valor < 0 || Total < Valor; }
};

// One generated curve against its target, with the error components of the
// point-wise measure (as many as the target's points).
struct TParCurvas {
  const TCurva2D* Generada;
  const TCurva2D* Objetivo;
  std::vector<Real>* Ex;
  std::vector<Real>* Ey;
};
// The point-wise measure Tipo over the pairs at each target offset r from
// Desde to Hasta: the sum of every pair's total, the angle pair 0's. The
// error components left are those of the best offset.
void AlinearPuntual(TTipoErrorCurva2D Tipo, std::span<const TParCurvas> Pares, int Desde, int Hasta,
                    TMejorAlineacion& Mejor);
// The turning measure over every generated start i and target offset r of
// the re-started tables: the sum of the pairs' distances at (i, r), the
// angle shift pair 0's. Generadas[p] goes with Objetivos[p]; pairs whose
// tables differ in size from pair 0's are not compared at all.
void AlinearTurning(std::span<const TTurningRearrancado> Generadas,
                    std::span<const TTurningRearrancado> Objetivos, TMejorAlineacion& Mejor);

// The generated curve's perimeter over the target's; 0 for a target of no
// length.
Real CocientePerimetros(const TCurva2D& Generada, const TCurva2D& Objetivo);
// The output parameters of the best alignment into Parametros (only as many
// as it holds): turning [I + 1, R + 1, angle, Cociente]; otherwise
// [R + 1, angle]. Angles are brought into [0, 2 pi] and given in degrees.
void EscribirSalidasCurva(TTipoErrorCurva2D Tipo, const TMejorAlineacion& Mejor, Real Cociente,
                          std::vector<Real>& Parametros);
