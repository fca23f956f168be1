#pragma once
// The third inversion: the crank pin A carries, through an eccentricity, a
// guide bar that slides through a slider turning about a second frame pivot
// O4. Its node's children, in order: O2 (a support) carrying the crank; A
// carrying the eccentricity at A; its end A' carrying the guide bar; the
// guide bar's end B; O4 (a support) carrying the eccentricity at O4; its end
// O4' carrying the angular slider, whose first child is a reference to the
// guide bar. Only the crank drives. O4' is never numbered, so it keeps O4's
// name.
#include "UnTMecanismoGuia.h"

class TMecInversion3 : public TMecanismoGuia {
 public:
  // Motorisable, not crossed.
  TMecInversion3(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 16, "Mec. Inversión 3".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // From the crank: RPR on A and O4 (guide bar and slider).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // No other drive: the group cannot be assembled from it.
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // Points 0 (O2) and 3 (O4); joints 0..3 (A, A', B, O4'); links 0..3
  // (crank, eccentricity at A, guide bar, eccentricity at O4).
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Crank (its sign), guide bar (its sign), slider "+ ", O4 "- ", then the closing.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
  // The crank motorisable, the guide bar chained to the eccentricity at A;
  // A' numbered once, O4' never.
  void InicializarEstructura() override;
  // O2 (0, 0), O4 (8, 0); crank 3, guide bar 14, eccentricities 1 (null).
  void AsignarGeometriaPorDefecto() override;
  // Crank and slider never blocked, then the guide bar with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // Points 0 and 3: children 0 and 4.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // Links 0..3: the first child of child i, skipping child 3 for link 3.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Joints 0..3: child i + 1, skipping child 4 for joint 3.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

 protected:
  // The first child of O4'.
  TNodoArbol* BuscarNodoDeslizadera() const override;
  // O2, crank, eccentricity at A, guide bar, O4, eccentricity at O4.
  std::array<TNodoArbol*, 6> GetPartes() const override;
};
