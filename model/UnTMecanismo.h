#pragma once
// The base of every solving group (complete mechanisms and dyads). A group
// owns no entities: its points and links are the children of its tree node.
// Declared here with what points and links call; the group solver fills it.
#include "UnTEntidad.h"

class TNodoArbol;

class TMecanismo : public TEntidad {
public:
  using TEntidad::TEntidad;

  // Solves the group at a position, driven from Nodo (the node of the link
  // or point it is reached from), and marks it.
  virtual void Resolver(int Posicion, TNodoArbol* Nodo, bool PosicionValida, bool CinematicaValida,
                        bool Bloqueada) = 0;
  // The force step of the group at a position, reached from Nodo.
  virtual void ResolverDinamica(int Posicion, TNodoArbol* Nodo) = 0;
  // Node of the group's reference frame point; nullptr in the base.
  virtual TNodoArbol* GetNodoReferencia() const;

  // Nothing when already collected; otherwise marks itself and adds itself
  // once. Concrete groups then add their parts.
  void Recolectar(TListaEntidad& Lista) override;
};
