#pragma once
// A damper: its force grows with the rate at which its ends separate.
#include "UnTEntidadDinamica.h"

class TAmortiguador : public TEntidadDinamica {
 public:
  using TEntidadDinamica::TEntidadDinamica;

  // Coefficient x the rate of separation, (V2 - V1) . u.
  Real GetFuerza(int Posicion) const override;
  std::string GetLetra() const override;

  // 12, "Amortiguador".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;

  // A cylinder closed at P2 and open 16 pixels behind P1, 0.4 units wide
  // each side, and the piston across it at P1.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;

 protected:
  Real GetSemiAncho() const override;
};
