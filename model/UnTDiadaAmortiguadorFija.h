#pragma once
// The fixed damper dyad: a damper from an existing point to a frame point
// of the dyad's own.
#include "UnTDiadaAmortiguadorMovil.h"

class TDiadaAmortiguadorFija : public TDiadaAmortiguadorMovil {
 public:
  using TDiadaAmortiguadorMovil::TDiadaAmortiguadorMovil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 26, "Amortiguador Fijo".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The fixed point 8 to the right of point 0; nothing else.
  void AsignarGeometriaPorDefecto() override;
};
