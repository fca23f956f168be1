#include "UnTDeslizaderaMovilAng.h"

void TDeslizaderaMovilAng::MarcarResuelta(int Posicion, bool PosicionValida,
                                          bool CinematicaValida, bool Bloqueada) {
  if (GetResuelta(Posicion)) return;
  if (TEslabon* Previo = GetEslabonPrevio())
    Previo->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  SituarArticulacion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  TEslabon::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  PropagarResolucion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDeslizaderaMovilAng::ResolverEquilibrio(int) {}
