#pragma once
// The fourth inversion: crank and coupler as in a slider-crank, but the
// coupler's end B carries, through an eccentricity, a guide bar that slides
// through a slider fixed on a sliding support O4. Its node's children, in
// order: O2 (a support) carrying the crank; A carrying the coupler; B
// carrying the eccentricity; its end B' carrying the guide bar; the guide
// bar's end C; O4 carrying the fixed slider, whose first child is a
// reference to the guide bar. Only the crank drives.
#include "UnTMecanismoGuia.h"

class TMecInversion4 : public TMecanismoGuia {
 public:
  // Motorisable, not crossed.
  TMecInversion4(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 17, "Mec. Inversión 4".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The guide bar takes the fixed slider's direction; then RRP on A and O4
  // (coupler and guide bar), the guide bar kept in the slider.
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // The slider-crank's: RRR of crank and coupler between O2 and B. Never
  // asked, as only the crank may drive.
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  // The joint forces of coupler and guide bar; what the guide bar pushes on
  // the fixed slider goes on to the sliding support.
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // Points 0 (O2) and 3 (O4); joints 0..3 (A, B, B', C); links 0..3
  // (crank, coupler, eccentricity, guide bar).
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Crank, coupler, guide bar (their signs), O4 "- ", then the closing.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
  // The crank motorisable; the guide bar chained to the eccentricity, its
  // drag measured from the eccentricity's end; B' numbered once.
  void InicializarEstructura() override;
  // O2 (0, 0), O4 (8, 0); crank 3, coupler 3.75, eccentricity 1 (null),
  // guide bar 8.75; the fixed slider at 0.
  void AsignarGeometriaPorDefecto() override;
  // Crank, fixed slider and guide bar never blocked, then the coupler with
  // the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // Points 0 and 3: the first and the last child.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // Links 0..5: the first child of child i (5 the fixed slider).
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Joints 0..3: child i + 1.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

 protected:
  // Link 5.
  TNodoArbol* BuscarNodoDeslizadera() const override;
  // O2, crank, coupler, eccentricity, guide bar, O4.
  std::array<TNodoArbol*, 6> GetPartes() const override;
};
