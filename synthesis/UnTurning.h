#pragma once
// How far a curve A (as a rule the generated one) is from a curve B (the
// target): four point-wise measures, one error vector per compared vertex
// after aligning the vertex sequences at given offsets, and the distance
// between the two curves' turning functions (direction against normalised
// arc length). They run once per individual and alignment inside the
// evolution: tables and outputs are the caller's buffers, so nothing
// allocates once they have their size.
#include <cstdint>
#include <vector>

#include "UnTCurva2D.h"
#include "UnTipos.h"

// One entry per segment.
struct TEstructuraTurning {
  // Own table: the segment's direction, [0, 2pi). Re-started table: the
  // accumulated turning angle, continuous.
  Real Angulo = 0;
  // Re-started table only: Angulo brought into [0, 2pi].
  Real AnguloNormalizado = 0;
  // Turn at the segment's start from the previous segment, [-pi, pi].
  Real Giro = 0;
  Real Longitud = 0;
  // Normalised arc length at the segment's start.
  Real Abscisa = 0;
  Real LongitudNormalizada = 0;
};

using TTablaTurning = std::vector<TEstructuraTurning>;

// One interval of the last integral, for drawing it.
struct TIntervaloTurning {
  Real Inicio = 0;
  Real Valor1 = 0;
  Real Valor2 = 0;
  // Valor2 - Valor1 brought into [-pi, pi].
  Real Diferencia = 0;
  // Length times the squared (unwrapped) difference.
  Real Contribucion = 0;
};

// The intervals of the last IntegralDiferenciaCuadrada, process-wide. Each
// integral clears it and keeps its capacity.
std::vector<TIntervaloTurning>& IntervalosTurning();

enum TTipoErrorCurva2D : std::uint8_t {
  errorPosicionAbsoluta,
  errorPosicionAbsolutaRelativaCentroide,
  errorPosicionRelativaLocal,
  errorPosicionRelativaOptima,
  errorTurning
};
inline constexpr int NumeroTiposErrorCurva2D = 5;
// The caption shown in option trees ("Función de Turning", ...); empty text
// for a value outside the type.
const char* TituloTipoErrorCurva2D(int Tipo);
// The value's own name ("errorTurning", ...), as files store it.
const char* NombreTipoErrorCurva2D(int Tipo);

// The length a turning table is normalised by: the sum of all n segment
// lengths, the closing one included. That is the perimeter of a closed curve;
// an open curve's table carries its closing segment too, and normalising it
// by the open perimeter would make the abscissae run past 1.
Real LongitudTurning(const TCurva2D& Curva);

// The curve's own table from vertex Inicio, normalised by Longitud, into
// Tabla (one entry per point); returns the mean angle. A zero-length segment
// (a repeated vertex) takes the previous segment's direction and no turn, so
// that its two spurious turns cannot add a full turn.
Real CalcularTurning(const TCurva2D& Curva, int Inicio, Real Longitud, TTablaTurning& Tabla);
// Tabla re-started at segment k, with angle offset Theta0 and abscissa offset
// S0, into Destino (resized to Tabla's entries; Destino is not Tabla).
void RotarTurning(const TTablaTurning& Tabla, int k, Real Theta0, Real S0, TTablaTurning& Destino);
// Sum of Angulo * LongitudNormalizada.
Real MediaTurning(const TTablaTurning& Tabla);
// Integral of (theta1 - theta2)^2 over the normalised abscissa of two
// re-started tables, recorded in IntervalosTurning. An exhausted table is
// never the one advanced and abscissae above 1 count as 1, so the walk ends
// within na + nb passes. NaN when a table is empty.
Real IntegralDiferenciaCuadrada(const TTablaTurning& T1, const TTablaTurning& T2);
// The same integral without the records (IntervalosTurning is left as it
// was): the form the objectives use, once per alignment.
Real IntegralDiferenciaCuadradaSinIntervalos(const TTablaTurning& T1, const TTablaTurning& T2);
inline Real DiferenciaMedias(Real Media1, Real Media2) { return Media1 - Media2; }
// The integral of (theta2 - theta1 - m)^2, m = Media2 - Media1: for two
// tables of total normalised length 1 it equals the integral above less m^2,
// without the cancellation of two nearly equal terms, so that two curves of
// the same shape give a distance within rounding of 0 rather than the
// square root of a rounding error. IntervalosTurning is left as it was.
Real IntegralDiferenciaCentrada(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2, Real Media2);
// Turning distance of two re-started tables given with their means: the
// integral less the square of the best aligning rotation Media2 - Media1.
// A caller re-starts each curve once per start instead of once per pair.
Real DistanciaTurning(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2, Real Media2);
// DistanciaTurning over IntegralDiferenciaCuadradaSinIntervalos.
Real DistanciaTurningSinIntervalos(const TTablaTurning& T1, Real Media1, const TTablaTurning& T2,
                                   Real Media2);

// The point-wise measures: for i = 0 .. L - 1 (L = Ex.size(), which Ey
// matches), vertex ia = A.IndiceCircular(OffsetA + i) against
// ib = B.IndiceCircular(OffsetB + i); error vector i into (Ex[i], Ey[i]).
// B[ib] - A[ia].
void ErrorAbsoluto(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                   std::vector<Real>& Ex, std::vector<Real>& Ey);
// As above, with A moved so that its centroid lies on B's.
void ErrorRelativoCentroide(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                            std::vector<Real>& Ex, std::vector<Real>& Ey);
// Local shape: each segment of A against the one B's turn predicts from A's
// previous segment. For an open curve the first vector is zero and the
// second compares lengths only.
void ErrorRelativoLocal(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                        std::vector<Real>& Ex, std::vector<Real>& Ey);
// About the centroids, after B is turned by RotacionOptima; returns that
// angle.
Real ErrorRelativoOptimo(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB,
                         std::vector<Real>& Ex, std::vector<Real>& Ey);
// The angle that turns B (about its centroid) closest onto A in the least
// squares sense, over B's n points.
Real RotacionOptima(const TCurva2D& A, int OffsetA, const TCurva2D& B, int OffsetB);
