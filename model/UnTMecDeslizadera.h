#pragma once
// The slider on a rotating guide: the crank pin A carries, through an
// eccentricity, a slider that runs along a guide bar turning about a second
// frame pivot O4. Its node's children, in order: O2 (a support) carrying the
// crank; A carrying the eccentricity at A; its end A' carrying the angular
// slider, whose first child is a reference to the guide bar; O4 (a support)
// carrying the eccentricity at O4; its end B carrying the guide bar; the
// guide bar's end C. Driven by the crank or by the guide bar; only the crank
// drive computes forces.
#include "UnTMecanismoGuia.h"

class TMecDeslizadera : public TMecanismoGuia {
 public:
  // Motorisable and crossed.
  TMecDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 15, "Mec. Deslizadera".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The crank when Nodo is its node, else the guide bar.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // From the crank: RPR on O4 and A (guide bar and slider).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // From the guide bar: RRP on O2 and the guide bar's origin (crank and
  // slider), the slider kept on the guide bar.
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // Nothing: no joint forces while the guide bar drives.
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // Points 0 (O2) and 2 (O4); joints 0..3 (A, A', B, C); links 0..3 (crank,
  // eccentricity at A, eccentricity at O4, guide bar).
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Crank (its sign), slider "- ", guide bar (its sign), O4 "- ", then the closing.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
  // Crank and guide bar motorisable, the guide bar chained to the
  // eccentricity at O4; A' numbered once.
  void InicializarEstructura() override;
  // O2 (0, 0), O4 (10, 0); crank 3, guide bar 14, eccentricities 1 (null).
  void AsignarGeometriaPorDefecto() override;
  // Crank and guide bar never blocked, then the slider with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // Points 0 and 2: children 0 and 3.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // Links 0..3: the first child of child i, skipping child 2 from link 2 on.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Joints 0..3: child i + 1, skipping child 3 from joint 2 on.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

 protected:
  // The first child of A'.
  TNodoArbol* BuscarNodoDeslizadera() const override;
  // O2, crank, eccentricity at A, O4, eccentricity at O4, guide bar.
  std::array<TNodoArbol*, 6> GetPartes() const override;
};
