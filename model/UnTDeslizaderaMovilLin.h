#pragma once
// The moving slider whose displacement along a straight guide its group
// solves for (slider-crank, double slider, the crank-slider dyads). It may
// be the driving link; its balance then gives the motor's driving force.
#include "UnTDeslizaderaMovil.h"

class TDeslizaderaMovilLin : public TDeslizaderaMovil {
public:
  using TDeslizaderaMovil::TDeslizaderaMovil;

  // Nothing when already solved; the pin, the link's marking, the chained
  // eccentricity, then what hangs on the slider.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // The driving slider's balance: the guide's normal reaction, where it acts,
  // and the driving force along the guide (to the motor).
  void ResolverEquilibrio(int Posicion) override;

  // Its loop terms: from its pin to Entidad, from the guide's origin point to the pin.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;
};
