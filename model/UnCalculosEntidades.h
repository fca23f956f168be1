#pragma once
// The joint-force kernels on the entities: they read the terms of the
// group's two links and of its middle joint at one position and hand them to
// the pure kernels of UnCalculos. Forces act on the named link at the named
// joint (see UnCalculos.h).
#include "UnTVector.h"

class TEslabon;
class TNodoArbol;
class TPunto;

// Terms of a link at a position: its centre of gravity G, B := -(inertia
// force + applied force) and M := -(inertia torque + external moment +
// applied moment about G). Without a centre-of-gravity point G is the link's
// origin point (the tree gives every link that one by default).
TVector CentroGravedadEslabon(const TEslabon& Eslabon, int Posicion);
TVector TerminoFuerzaEslabon(const TEslabon& Eslabon, int Posicion);
Real TerminoMomentoEslabon(const TEslabon& Eslabon, int Posicion);
// What the rest of the mechanism and the joint's own load put on a pin:
// the point's Fuerza + Carga.
TVector CargaArticulacion(const TPunto& J, int Posicion);
// The balance of a driving link at its joint J. Before the link's own load
// step, J's loads and the groups hung on it join once: a group whose joint it
// is may have run them already (a moving point only). After it, what J puts
// on the driving link: when another link took J's loads in its own load
// step, the pin passes on that link's joint force alone; otherwise
// CargaArticulacion.
void PropagarArticulacionMotor(TPunto& J, int Posicion, TNodoArbol* Desde);
TVector CargaArticulacionMotor(const TEslabon& Motor, const TPunto& J, int Posicion);

// Eslabon1 joins P1 and J, Eslabon2 joins J and P2.
void FuerzasRRR(int Posicion, const TPunto& P1, const TPunto& P2, const TPunto& J,
                const TEslabon& Eslabon1, const TEslabon& Eslabon2, TVector& F1, TVector& FJ1,
                TVector& FJ2, TVector& F2);
// Eslabon1 joins P1 and J; Eslabon2 is the slider link pinned at J, whose
// origin point and angle give the guide.
void FuerzasRRP(int Posicion, const TPunto& P1, const TPunto& J, const TEslabon& Eslabon1,
                const TEslabon& Eslabon2, TVector& F1, TVector& FJ1, TVector& FJ2, TVector& N,
                TVector& D);
// Eslabon1 is the guide link pinned at P1; Eslabon2 the slider link pinned
// at P2, with its origin point and angle.
void FuerzasRPR(int Posicion, const TPunto& P1, const TPunto& P2, const TEslabon& Eslabon1,
                const TEslabon& Eslabon2, TVector& F1, TVector& F2, TVector& N, TVector& D);
