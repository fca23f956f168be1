#pragma once
// The moving spring dyad: a spring between two existing points.
#include "UnTDiadaDinamica.h"

class TMuelle;

class TDiadaMuelleMovil : public TDiadaDinamica {
 public:
  using TDiadaDinamica::TDiadaDinamica;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 31, "Muelle Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The rest length is the distance between the points at position 0: a
  // new spring starts unloaded.
  void AsignarGeometriaPorDefecto() override;

  TMuelle* GetMuelle() const;
};
