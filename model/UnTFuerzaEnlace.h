#pragma once
// The joint force of one joint of a link, per position: the force that acts
// on the owning link at that joint, and the entity on the joint's other side.
#include <cstddef>
#include <vector>

#include "UnTVector.h"

class TEntidad;

class TFuerzaEnlace {
public:
  // No partner, one position.
  TFuerzaEnlace() : Fuerzas(1) {}

  // Not owned; cleared when the partner is freed.
  TEntidad* EntidadEnlace = nullptr;

  void SetNumeroPosiciones(int N);
  std::size_t BytesPorPosicion() const { return sizeof(TVector); }
  int GetNumeroPosiciones() const { return static_cast<int>(Fuerzas.size()); }
  TVector GetFuerza(int Posicion) const { return Fuerzas[static_cast<std::size_t>(Posicion)]; }
  void SetFuerza(int Posicion, const TVector& F) {
    AsignarVector(Fuerzas[static_cast<std::size_t>(Posicion)], F);
  }
  // SetFuerza(Posicion, (0, 0)).
  void AnularFuerza(int Posicion) { AnularVector(Fuerzas[static_cast<std::size_t>(Posicion)]); }

private:
  std::vector<TVector> Fuerzas;
};
