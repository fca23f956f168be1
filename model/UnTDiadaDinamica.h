#pragma once
// The dyad of a spring or damper. Its node's children: the reference to
// attachment A carrying the element, then the reference to attachment B
// (moving dyads) or the dyad's own fixed point (fixed dyads). It solves
// nothing; its force step adds the element's force to the loads of both
// points, before the groups that take those loads run theirs (the points
// reach it through their back-references 49..52).
#include "UnTDiada.h"

class TEntidadDinamica;

class TDiadaDinamica : public TDiada {
 public:
  using TDiada::TDiada;

  // The element, or nullptr before LocalizarNodos.
  TEntidadDinamica* GetElemento() const;

  // A fixed dyad (36, 38): point 1 is its own fixed point, not an attachment.
  bool EsFija() const;

  // Reported to the element too, and by a fixed dyad to its fixed point.
  void SetEstado(int Valor) override;
  void MarcarDinamicaValida(int Posicion) override;
  // Each attachment marks the dyad: the flags of both are kept (valid only
  // when both are, blocked when either is).
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;

  void LocalizarNodos() override;
  // Both attached points solved at the position; always for a fixed dyad.
  bool EnlacesResueltos(int Posicion) const override;
  // Nothing to solve, from either side: assembled.
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  // Once per position: the element force pulls P1 towards P2 and P2 towards
  // P1; nothing while either end's kinematics is not valid.
  void ResolverDinamica(int Posicion, TNodoArbol* Nodo) override;
  // The marks, unchanged, to the element.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;

  // Point 0: the first child; point 1: the last child. Link i: the first
  // child of child i (link 0 is the element). No joints.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoPunto(int i) const override;
  TNodoArbol* BuscarNodoEslabon(int i) const override;

 protected:
  // A fixed dyad's fixed point put 8 units to the right of point 0, at position 0.
  void SituarPuntoFijo();

  TNodoArbol* NodosPunto[2] = {nullptr, nullptr};
  TNodoArbol* NodoElemento = nullptr;
};
