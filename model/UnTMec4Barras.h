#pragma once
// The four-bar mechanism. Its node's children, in order: frame pivot 0 (a
// support) carrying link 0 (the crank); joint 0 (an end point) carrying
// link 1 (the coupler); joint 1 carrying link 2 (the rocker, a reversed bar
// measured from frame pivot 2); frame pivot 2.
#include <array>

#include "UnTMecanismo.h"

class TMec4Barras : public TMecanismo {
 public:
  // Motorisable.
  TMec4Barras(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 13, "Mec. 4 Barras".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to the seven parts.
  void SetEstado(int Valor) override;
  // The group, then pivot 0, the three links and pivot 2.
  void Recolectar(TListaEntidad& Lista) override;

  // A parallelogram keeps its branch of motion through a full turn.
  bool GetCruzado(int Posicion) const override;
  void LocalizarNodos() override;
  // From the crank: RRR on joint 0 and pivot 2 (coupler and rocker).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // From the rocker: RRR on pivot 0 and joint 1 (crank and coupler).
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // The driving link is the crank when Nodo is its node, else the rocker.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) override;
  // Crank and rocker never blocked, then the coupler with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // Crank and rocker motorisable, the rocker reversed.
  void InicializarEstructura() override;
  // Pivots (0, 0) and (8, 0); crank 3, coupler 7, rocker 5.
  void AsignarGeometriaPorDefecto() override;

  // Points 0 and 2, joints 0 and 1, links 0 to 2.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoPunto(int i) const override;
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // Pivot 0.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // r(A,O) + r(B,A) - r(B,O') - r(O',O) = 0 with the default parts.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 private:
  std::array<TNodoArbol*, 3> NodosPunto{};  // 1 does not exist
  std::array<TNodoArbol*, 2> NodosArticulacion{};
  std::array<TNodoArbol*, 3> NodosEslabon{};
};
