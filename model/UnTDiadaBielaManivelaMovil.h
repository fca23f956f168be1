#pragma once
// The crank-slider dyads: a bar from a point to a joint B, an eccentricity
// from B to B' and a linear slider on B' running along a guide. Their node's
// children: (0) the bar's origin (a reference to attachment A, or the own
// pivot O of the sliding-rod dyad) carrying the bar; (1) B carrying the
// eccentricity; (2) B' carrying the slider, whose first child is its guide:
// a reference to a link of another group, or its own guide line with the
// line's fixed point P.
#include <array>

#include "UnTDiada.h"

class TDireccion;
class TRecta;

// The moving dyad: the slider runs along attachment B, a bar or an
// eccentricity, between its ends.
class TDiadaBielaManivelaMovil : public TDiada {
 public:
  using TDiada::TDiada;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 28, "Dda. Biela Manivela Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to the bar, B, the eccentricity, B' and the slider.
  void SetEstado(int Valor) override;
  // The dyad's collection, then the bar and the eccentricity.
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  // Both attachments are solved at the position.
  bool EnlacesResueltos(int Posicion) const override;
  // RRP on the bar's origin and the guide's origin point.
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // Slider and bar with the group's marks.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The dyad's rule; B' numbered from B's eccentric ends.
  void InicializarEstructura() override;
  // Bar 1.5 times the distance from the guide's origin to the bar's origin,
  // eccentricity 1 (null), slider at 0; a bar that so misses its guide link
  // reaches the link's middle instead (AlcanzarGuia).
  void AsignarGeometriaPorDefecto() override;

  // Point 0: the bar's origin; joints 0, 1: B, B'; links 0..2: bar,
  // eccentricity, slider.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // The first child of child i.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Child i + 1.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // The slider, so that the guide link takes its reaction.
  InterfazDeslizadera* GetDeslizaderaGuiada() const override;

  TNodoArbol* GetNodoDeslizadera() const { return NodosEslabon[2]; }

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // r(B) (sign) - the slider's term + r(origin) - r(guide origin) = 0.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 protected:
  // The slider's guide (its first child's entity) and the point its
  // displacement is measured from.
  TDireccion* GetGuia() const;
  virtual const TPunto* GetOrigenGuia() const;
  // The stroke the slider may run along its guide.
  virtual void GetCarrera(Real& Min, Real& Max, bool& Limitar) const;
  // Bar 1.5 times the distance between the bar's origin and the guide's
  // origin at position 0; eccentricity 1 and slider at 0.
  void AsignarLongitudes();
  // Keeps the bar when it is not null and the slider, at position 0, lies
  // within its stroke; otherwise the bar runs from its origin to the middle
  // of the stroke on the guide, and the assembly mode is the one that puts
  // the slider there. Nothing for a guide without a stroke limit.
  void AlcanzarGuia();
  // The bar's and the slider's vectors and terms, and the bar's origin.
  void DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color);
  void EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);

  TNodoArbol* NodoPunto = nullptr;
  std::array<TNodoArbol*, 2> NodosArticulacion{};
  std::array<TNodoArbol*, 3> NodosEslabon{};
};

// The fixed dyad: the slider runs along its own guide line through P.
class TDiadaBielaManivelaFija : public TDiadaBielaManivelaMovil {
 public:
  using TDiadaBielaManivelaMovil::TDiadaBielaManivelaMovil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 21, "Dda. Biela Manivela Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The moving dyad's, then the guide line and P.
  void SetEstado(int Valor) override;
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  // Its one attachment triggers the solve.
  bool EnlacesResueltos(int Posicion) const override;
  // The slider never blocked, then the bar with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The moving dyad's; the slider motorisable.
  void InicializarEstructura() override;
  // The line at 0 through P, 3 to the left of A, its stroke free; then the
  // moving dyad's lengths (bar 4.5).
  void AsignarGeometriaPorDefecto() override;
  // Joint 2: P.
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // No guide link of another group.
  InterfazDeslizadera* GetDeslizaderaGuiada() const override;
  // P.
  TNodoArbol* GetNodoReferencia() const override;

  TRecta* GetRecta() const;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 protected:
  const TPunto* GetOrigenGuia() const override;
  // The line's stroke data.
  void GetCarrera(Real& Min, Real& Max, bool& Limitar) const override;

 private:
  TNodoArbol* NodoP = nullptr;
};

// The fixed sliding-rod dyad: the bar hangs from its own pivot O and the
// slider runs along attachment A, a bar or an eccentricity.
class TDiadaBielaDeslizanteFija : public TDiadaBielaManivelaMovil {
 public:
  using TDiadaBielaManivelaMovil::TDiadaBielaManivelaMovil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 20, "Dda. Biela Manivela Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The moving dyad's, then O.
  void SetEstado(int Valor) override;
  // The moving dyad's, then the guide link and O.
  void Recolectar(TListaEntidad& Lista) override;

  bool EnlacesResueltos(int Posicion) const override;
  // The slider never blocked, then the bar with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // O 8 to the left of the guide's origin, then bar 12; a bar that so
  // misses its guide link reaches the link's middle instead (AlcanzarGuia).
  void AsignarGeometriaPorDefecto() override;
  // O.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
};
