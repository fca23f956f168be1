#pragma once
// What the slider-guide mechanisms share (the slider on a rotating guide and
// the third and fourth inversions): a crank about O2, a second frame point
// O4, four joints, four links and a slider whose first child is a reference
// to the guide bar. The concrete classes place these roles among their
// node's children (the Buscar lookups) and choose the group operations.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "UnTMecanismo.h"

class TMecanismoGuia : public TMecanismo {
 public:
  // Motorisable; O4 is point IndiceO4 of GetNodoPunto.
  TMecanismoGuia(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo, int IndiceO4);

  // Passed to the parts and the slider.
  void SetEstado(int Valor) override;
  // The group, then its parts (GetPartes), each once.
  void Recolectar(TListaEntidad& Lista) override;
  // The crank drives; any other node marks nothing and balances nothing.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) override;
  // O2, O4, the joints and links 0..3 and the slider, from the lookups.
  void LocalizarNodos() override;
  // Point 0 (O2) and point IndiceO4 (O4); joints and links 0..3.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  // O2.
  TNodoArbol* GetNodoReferencia() const override;

  TNodoArbol* GetNodoDeslizadera() const { return NodoDeslizadera; }

 protected:
  // The slider's node among the children (for LocalizarNodos).
  virtual TNodoArbol* BuscarNodoDeslizadera() const = 0;
  // The parts the group collects, in order; the slider is not among them.
  virtual std::array<TNodoArbol*, 6> GetPartes() const = 0;
  // After LocalizarNodos: the crank motorisable, the eccentric end point of
  // joint IndiceExcentrico numbered once, the guide bar (link IndiceGuia)
  // chained to the eccentricity before it.
  void InicializarGuia(int IndiceExcentrico, int IndiceGuia);
  // O2 (0, 0), O4 (XO4, 0) and the four links' lengths.
  void AsignarGeometriaGuia(Real XO4, const std::array<Real, 4>& Longitudes);
  // Marks the links of Libres never blocked, then Ultimo with the group's mark.
  void MarcarEslabonesGuia(int Posicion, bool PosicionValida, bool CinematicaValida, bool Bloqueada,
                           std::initializer_list<TNodoArbol*> Libres, TNodoArbol* Ultimo);
  // The slider's origin point: its joint, or the eccentricity's origin while
  // that eccentricity is null.
  TEntidad* OrigenDeslizadera() const;
  // The slider as a slider, or nullptr.
  InterfazDeslizadera* Deslizadera() const;
  TEntidad* EntidadDe(std::size_t Articulacion) const;

  std::array<TNodoArbol*, 2> NodosPunto{};  // O2, O4
  std::array<TNodoArbol*, 4> NodosArticulacion{};
  std::array<TNodoArbol*, 4> NodosEslabon{};
  TNodoArbol* NodoDeslizadera = nullptr;

 private:
  int IndiceO4;
};
