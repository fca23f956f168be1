/*
 * Reads, for one position, the terms of a group's two links and of its middle pin from the
 * entities and hands them to the pure force kernels of UnCalculos. All three FuerzasRRR,
 * FuerzasRRP and FuerzasRPR wrappers build their inputs from the same helpers: centre of gravity,
 * force term, moment term and pin load. The driving-link helpers work on a joint J. One runs J's
 * dynamics once if it is still pending. The other picks what J puts on the driving link.
 */
#include "UnCalculosEntidades.h"

#include "UnCalculos.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTPuntoExtremo.h"

// Falls back to the origin point, and to the zero vector when the link has neither point.
TVector CentroGravedadEslabon(const TEslabon& Eslabon, int Posicion) {
  if (Eslabon.PuntoCdg) return Eslabon.PuntoCdg->GetPosicion(Posicion);
  const TPunto* Origen = Eslabon.GetPuntoOrigen();
  return Origen ? Origen->GetPosicion(Posicion) : TVector{};
}

// Example: an inertia force of (2, 0) and an applied force of (1, 1) give B = (-3, -1).
TVector TerminoFuerzaEslabon(const TEslabon& Eslabon, int Posicion) {
  return OpuestoVector(SumarVectores(Eslabon.GetFuerzaInercia(Posicion), Eslabon.FuerzaAplicada));
}

Real TerminoMomentoEslabon(const TEslabon& Eslabon, int Posicion) {
  return -(Eslabon.GetParInercia(Posicion) + Eslabon.MomentoExterno + Eslabon.MomentoAplicado);
}

TVector CargaArticulacion(const TPunto& J, int Posicion) {
  return SumarVectores(J.GetFuerza(Posicion), J.GetCarga(Posicion));
}

void PropagarArticulacionMotor(TPunto& J, int Posicion, TNodoArbol* Desde) {
  // Only an end point carries dynamics state; any other point is left alone. The check on the
  // validity flag keeps J's loads from joining twice.
  auto* Extremo = Como<TPuntoExtremo>(&J);
  if (Extremo && !Extremo->GetDinamicaValida(Posicion)) Extremo->PropagarDinamica(Posicion, Desde);
}

TVector CargaArticulacionMotor(const TEslabon& Motor, const TPunto& J, int Posicion) {
  const auto* Extremo = Como<TPuntoExtremo>(&J);
  // When J's loads went to a link other than Motor, the driving link gets the opposite of that
  // link's joint force at J. When no link took them, or Motor did, it gets J's Fuerza + Carga.
  const TEslabon* Otro = Extremo ? Extremo->GetEslabonCargas() : nullptr;
  return Otro && Otro != &Motor ? OpuestoVector(Otro->GetFuerzaEnlaceEnPunto(Posicion, &J))
                                : CargaArticulacion(J, Posicion);
}

namespace {

// Origin point position and angle of a slider link: its guide.
TVector OrigenGuia(const TEslabon& Eslabon, int Posicion) {
  // Gives the zero vector when the slider has no origin point.
  const TPunto* Origen = Eslabon.GetPuntoOrigen();
  return Origen ? Origen->GetPosicion(Posicion) : TVector{};
}

}  // namespace

void FuerzasRRR(int Posicion, const TPunto& P1, const TPunto& P2, const TPunto& J,
                const TEslabon& Eslabon1, const TEslabon& Eslabon2, TVector& F1, TVector& FJ1,
                TVector& FJ2, TVector& F2) {
  FuerzasRRR(P1.GetPosicion(Posicion), P2.GetPosicion(Posicion), J.GetPosicion(Posicion),
             CentroGravedadEslabon(Eslabon1, Posicion), TerminoFuerzaEslabon(Eslabon1, Posicion),
             TerminoMomentoEslabon(Eslabon1, Posicion), CentroGravedadEslabon(Eslabon2, Posicion),
             TerminoFuerzaEslabon(Eslabon2, Posicion), TerminoMomentoEslabon(Eslabon2, Posicion),
             CargaArticulacion(J, Posicion), F1, FJ1, FJ2, F2);
}

void FuerzasRRP(int Posicion, const TPunto& P1, const TPunto& J, const TEslabon& Eslabon1,
                const TEslabon& Eslabon2, TVector& F1, TVector& FJ1, TVector& FJ2, TVector& N,
                TVector& D) {
  FuerzasRRP(P1.GetPosicion(Posicion), J.GetPosicion(Posicion),
             CentroGravedadEslabon(Eslabon1, Posicion), TerminoFuerzaEslabon(Eslabon1, Posicion),
             TerminoMomentoEslabon(Eslabon1, Posicion), OrigenGuia(Eslabon2, Posicion),
             Eslabon2.GetAngulo(Posicion), CentroGravedadEslabon(Eslabon2, Posicion),
             TerminoFuerzaEslabon(Eslabon2, Posicion), TerminoMomentoEslabon(Eslabon2, Posicion),
             CargaArticulacion(J, Posicion), F1, FJ1, FJ2, N, D);
}

void FuerzasRPR(int Posicion, const TPunto& P1, const TPunto& P2, const TEslabon& Eslabon1,
                const TEslabon& Eslabon2, TVector& F1, TVector& F2, TVector& N, TVector& D) {
  // No pin load is passed, since the RPR kernel takes none.
  FuerzasRPR(P1.GetPosicion(Posicion), P2.GetPosicion(Posicion),
             CentroGravedadEslabon(Eslabon1, Posicion), TerminoFuerzaEslabon(Eslabon1, Posicion),
             TerminoMomentoEslabon(Eslabon1, Posicion), OrigenGuia(Eslabon2, Posicion),
             Eslabon2.GetAngulo(Posicion), CentroGravedadEslabon(Eslabon2, Posicion),
             TerminoFuerzaEslabon(Eslabon2, Posicion), TerminoMomentoEslabon(Eslabon2, Posicion),
             F1, F2, N, D);
}
