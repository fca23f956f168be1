#pragma once
// The moving slider on a turning guide bar whose angle its group solves for
// (slider-guide mechanisms and their dyads). It is never the motor. In the
// velocity and acceleration polygons it shows A', the point of the guide
// that coincides with its pin, and the relative and Coriolis terms.
#include "UnTDeslizaderaMovil.h"

class TDeslizaderaMovilAng : public TDeslizaderaMovil {
public:
  using TDeslizaderaMovil::TDeslizaderaMovil;

  // Nothing when already solved; the chained eccentricity, the pin, the
  // link's marking, then what hangs on the slider.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // Never the motor: nothing.
  void ResolverEquilibrio(int Posicion) override;
};
