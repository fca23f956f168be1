#pragma once
// The moving four-bar dyad (RRR between two moving points). Its node's
// children: the reference to attachment A carrying link 0; the joint (an end
// point) carrying link 1 (a reversed bar); the reference to attachment B.
#include <array>

#include "UnTDiada.h"

class TDiada4BarrasMovil : public TDiada {
 public:
  using TDiada::TDiada;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 27, "Dda. 4 Barras Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to link 0, the joint and link 1.
  void SetEstado(int Valor) override;
  // The dyad's collection, then its two links.
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  // Both attached points are solved at the position.
  bool EnlacesResueltos(int Posicion) const override;
  // RRR on points 0 and 1.
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // Both links with the group's marks.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The dyad's rule, then link 1 reversed.
  void InicializarEstructura() override;
  // Both links three quarters of the distance between the points.
  void AsignarGeometriaPorDefecto() override;

  // Points 0 and 1, joint 0, links 0 and 1.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoPunto(int i) const override;
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

  // The links' vectors, then the chains from the root reference point to the
  // attachments (palette colour 3).
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 protected:
  // What the fixed dyad shares: the two links' terms (vectors) and point 0's chain.
  void DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color);
  void EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);

  std::array<TNodoArbol*, 2> NodosPunto{};
  TNodoArbol* NodoArticulacion = nullptr;
  std::array<TNodoArbol*, 2> NodosEslabon{};
};
