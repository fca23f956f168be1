#pragma once
// The fixed point on which the fixed slider of inversion 4 sits. The ground
// band of the sliding joint is drawn by that slider.
#include <string>

#include "UnTPuntoFijo.h"

class TApoyoDeslizante : public TPuntoFijo {
public:
  using TPuntoFijo::TPuntoFijo;

  int GetTipoEntidad() const override;
  std::string GetPrefijo() const override;
  // "AD" and the number of its index.
  std::string GetNombre() const override;
  std::string GetNombreTipo() const override;
  // "AD" with its number as subscript, below the point.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
};
