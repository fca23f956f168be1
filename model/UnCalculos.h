#pragma once
// Closed-form kernels of the two-link groups: position, velocity and
// acceleration of the RRR, RRP and RPR groups, and the equilibrium of their
// two links. Pure functions on vectors and reals; they hold no state and write
// nothing but their output arguments. Angles in radians, counter-clockwise
// from the X axis; polar vectors hold (length, absolute angle).
//
// Every output argument gets a value on every path: zeros where a position
// kernel answers NoMontable (except PosicionRPR, which writes both outputs
// before its stroke test) and where a velocity or force system is singular.
// The velocity kernels answer whether the group's rates are bounded: at a
// dead point (a singular system) they are when the motion the group receives
// lies in the one direction its links can still move the joint, and are not
// (false, all rates 0) when that motion has a component the group cannot
// follow. There the loop to second order sets the rates, or shows two
// branches leaving the point at rates of different sign, or none: the
// acceleration received must be the one the group gives while it stays at
// its dead point (false otherwise), and the rates and accelerations are then
// those of the group staying there.
#include <array>

#include "UnTVector.h"
#include "UnTipos.h"

// D = distance from A to B, Phi = angle of B - A in [0, 2*pi).
void DistanciaAngulo(TVector A, TVector B, Real& D, Real& Phi);

// RRR: joint J with |J - P1| = L1 and |J - P2| = L2. Angulo1 is the direction
// from P1 to J, Angulo2 from P2 to J, both in [0, 2*pi]. Cruzado picks the
// assembly mirrored about P1-P2. Returns NoMontable.
bool PosicionRRR(TVector P1, TVector P2, bool Cruzado, Real L1, Real L2, Real& Angulo1,
                 Real& Angulo2);
// The same, with the unit vectors e1 = e(Angulo1) and e2 = e(Angulo2) as
// the kernel finds them (to rounding), for the rates and the points.
bool PosicionRRR(TVector P1, TVector P2, bool Cruzado, Real L1, Real L2, Real& Angulo1,
                 Real& Angulo2, TVector& e1, TVector& e2);
// Angular velocities and accelerations of the two links of an RRR group from
// the motion of P1 (V1, A1) and P2 (V2, A2). Aligned links: false when
// V2 - V1 has a component along their line, or when A2 - A1 has one other
// than the centripetal -W^2 D of the line P1-P2 turning at the common rate
// W, else the dead-point rule (common rate, no centripetal terms).
bool CinematicaRRR(TVector P1, TVector P2, TVector V1, TVector V2, TVector A1, TVector A2, Real L1,
                   Real L2, Real Angulo1, Real Angulo2, Real& W1, Real& W2, Real& Alfa1,
                   Real& Alfa2);
// The same from the links' unit vectors e(Angulo1) and e(Angulo2).
bool CinematicaRRR(TVector P1, TVector P2, TVector V1, TVector V2, TVector A1, TVector A2, Real L1,
                   Real L2, TVector e1, TVector e2, Real& W1, Real& W2, Real& Alfa1, Real& Alfa2);

// RRP: loop A + L*e(Theta) + E = B + S*e(AnguloGuia), E polar (offset from the
// link's end to the slider's point on the guide). Theta in [0, 2*pi]; S is the
// slider's displacement along the guide from B. Returns NoMontable.
bool PosicionRRP(TVector A, TVector B, TVector E, Real L, Real AnguloGuia, bool Cruzado,
                 Real& Theta, Real& S);
// Link rate W, Alfa and slider rate VS, AS along a guide turning with WGuia,
// AlfaGuia; the offset RE*e(ThetaE) turns with the guide. A and B are unused.
// The link perpendicular to the guide turns with it (W = WGuia, Alfa =
// AlfaGuia) and the slider takes the motion along the guide; false, zeros,
// when the motion received, or its acceleration beyond that of the link
// turning with the guide, has a component across the guide.
bool CinematicaRRP(TVector A, TVector B, TVector VA, TVector VB, TVector AA, TVector AB, Real L,
                   Real RE, Real S, Real Theta, Real ThetaE, Real AnguloGuia, Real WGuia,
                   Real AlfaGuia, Real& W, Real& VS, Real& Alfa, Real& AS);

// RPR: loop A + S*e(Theta) + E1*e(Theta + Beta1) = B + E2*e(Theta + Beta2),
// offsets relative to the guide direction Theta. NoMontable when the loop
// cannot close or S leaves [0, LongitudGuia] (no tolerance); Theta and S are
// written in the second case too.
bool PosicionRPR(TVector A, TVector B, Real& Theta, Real E1, Real Beta1, Real LongitudGuia, Real E2,
                 Real Beta2, Real& S);
// Guide rate W, Alfa and slider rate VS, AS along it. A and B are unused.
// B - A perpendicular to the guide: valid only while B goes round A at the
// distance |K| to second order (K = E1 sin Beta1 - E2 sin Beta2), the guide
// following B and the slider still (VS = AS = 0); else false, zeros (the
// slider would leave the point either way, or not at all).
bool CinematicaRPR(TVector A, TVector B, TVector VA, TVector VB, TVector AA, TVector AB, Real E1,
                   Real Beta1, Real E2, Real Beta2, Real S, Real Theta, Real& W, Real& VS,
                   Real& Alfa, Real& AS);

// Equilibrium of a group's two links. Terms of link K: GK its centre of
// gravity, BK = -(inertia force + applied force), MK = -(inertia torque +
// external moment + applied moment about GK). Qj is what the rest of the
// mechanism and the joint's own load put on the middle pin J. Joint forces act
// on the named link at the named joint. A singular system (its determinant
// within 1e-10 of 0) gives zero unknowns.

// Eslabon1 joins P1 and J, Eslabon2 joins J and P2. Zero rule on
// (J - P1)x(J - P2); FJ2 = Qj - FJ1 always.
void FuerzasRRR(TVector P1, TVector P2, TVector J, TVector G1, TVector B1, Real M1, TVector G2,
                TVector B2, Real M2, TVector Qj, TVector& F1, TVector& FJ1, TVector& FJ2,
                TVector& F2);
// Eslabon1 joins P1 and J; Eslabon2 is the slider pinned at J, its guide given
// by its origin point O2 and angle Theta2. N is the guide's normal reaction on
// Eslabon2, acting at O2 + D (D along the guide; zero when N is). Zero rule
// on (J - P1)x n(Theta2).
void FuerzasRRP(TVector P1, TVector J, TVector G1, TVector B1, Real M1, TVector O2, Real Theta2,
                TVector G2, TVector B2, Real M2, TVector Qj, TVector& F1, TVector& FJ1,
                TVector& FJ2, TVector& N, TVector& D);
// Eslabon1 is the guide pinned at P1; Eslabon2 the slider pinned at P2, with
// origin point O2 and angle Theta2. N acts on Eslabon2 (-N on Eslabon1) at
// O2 + D. Zero rule on (P1 - P2)x n(Theta2).
void FuerzasRPR(TVector P1, TVector P2, TVector G1, TVector B1, Real M1, TVector O2, Real Theta2,
                TVector G2, TVector B2, Real M2, TVector& F1, TVector& F2, TVector& N, TVector& D);

// A linear system solved through its adjugate: Solucion[i] = sum over j <
// Orden of Adjunta[i][j]*Terminos[j] / Determinante, for i < Orden (5 or 6);
// all zero when the determinant is within 1e-10 of 0. Rows from Orden on are
// left as they are.
using TMatrizAdjunta = std::array<std::array<Real, 6>, 6>;
using TTerminos = std::array<Real, 6>;
void ProductoAdjunta(int Orden, const TMatrizAdjunta& Adjunta, const TTerminos& Terminos,
                     Real Determinante, TTerminos& Solucion);
