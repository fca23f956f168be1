#pragma once
// The fixed spring dyad: a spring from an existing point to a frame point
// of the dyad's own.
#include "UnTDiadaMuelleMovil.h"

class TDiadaMuelleFija : public TDiadaMuelleMovil {
 public:
  using TDiadaMuelleMovil::TDiadaMuelleMovil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 25, "Muelle Fijo".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The fixed point 8 to the right of point 0, then the rest length (8).
  void AsignarGeometriaPorDefecto() override;
};
