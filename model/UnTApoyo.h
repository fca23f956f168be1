#pragma once
// A fixed point drawn as a pin support; it carries a link.
#include "UnTPuntoFijo.h"

class TApoyo : public TPuntoFijo {
public:
  using TPuntoFijo::TPuntoFijo;

  int GetTipoEntidad() const override;
  std::string GetPrefijo() const override;
  std::string GetNombreTipo() const override;
  // "O" + the carried link's index + 1: the pivot of link 2 is O2.
  std::string GetNombre() const override;
  // The carried link's index (for naming only, never to find the support).
  int GetIndice() const override;
  // The link pinned at the support.
  TNodoArbol* GetNodoPortador() const override;
  // The pin-support symbol: ground block and arched body.
  void DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // "O" with the carried link's number as subscript, under the symbol.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
};
