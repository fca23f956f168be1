#pragma once
// The moving damper dyad: a damper between two existing points.
#include "UnTDiadaDinamica.h"

class TDiadaAmortiguadorMovil : public TDiadaDinamica {
 public:
  using TDiadaDinamica::TDiadaDinamica;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 32, "Amortiguador Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
};
