#pragma once
// The end point of an eccentricity: where the eccentricity meets the link
// that stands on it. Its number counts the apostrophes of its name after its
// base point's (B', B''), given once by its group.
#include <string>

#include "UnTPuntoExtremo.h"

class TExcentricidad;

class TPuntoExtremoExcentricidad : public TPuntoExtremo {
 public:
  // Number 0 until the group numbers it.
  TPuntoExtremoExcentricidad(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Its own state and, while the eccentricity ending here is null, the
  // coinciding base point's.
  void SetEstado(int Valor) override;
  int GetTipoEntidad() const override;
  // The base point's name and Numero apostrophes.
  std::string GetNombre() const override;
  // Its number: it has no registry list.
  int GetIndice() const override;
  // The point's label, only while its eccentricity is not null.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The eccentricity that ends here: first child of the previous node.
  TNodoArbol* GetNodoPortador() const override;
  void OlvidarEntidad(TEntidad* Entidad) override;

  // The previous node's point; through other eccentric ends, the first real
  // point. Kept once found.
  TNodoArbol* GetNodoPuntoBase() const;
  TPuntoExtremo* GetPuntoBase() const;
  // The eccentricity that ends here, or nullptr.
  TEslabon* GetExcentricidad() const;
  // Takes the next number of its base point's eccentric ends, unless it has
  // one: a group initialised again keeps its names.
  void Numerar();

 private:
  mutable TNodoArbol* NodoPuntoBase = nullptr;
};
