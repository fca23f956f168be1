#pragma once
// The fourth-inversion dyads: a coupler from attachment A to B, an
// eccentricity from B to B' and a guide bar from B' to C that runs through a
// fixed slider on a second point. Their node's children: (0) a reference to
// attachment A carrying the coupler; (1) B carrying the eccentricity; (2) B'
// carrying the guide bar; (3) C; (4) the second point (a reference to
// attachment B, P, or the own sliding support O of the fixed dyad) carrying
// the fixed slider, whose first child references the guide bar.
#include <array>

#include "UnTDiada.h"

// The moving dyad: the fixed slider stands on attachment B.
class TDiadaInversion4Movil : public TDiada {
 public:
  using TDiada::TDiada;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 30, "Dda. Inversión 4 Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to the coupler, B, the eccentricity, B', the guide bar, C and the
  // fixed slider.
  void SetEstado(int Valor) override;
  // The dyad's collection, then the coupler, the eccentricity and the guide bar.
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  bool EnlacesResueltos(int Posicion) const override;
  // The guide bar aligned with the fixed slider, then RRP on A and the
  // second point, the slider within [-guide bar, 0].
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // RRP forces of coupler and guide bar; the fixed slider then counts as
  // solved, and passes the guide bar's push and its own loads to the link
  // carrying the second point.
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // The link carrying the second point, which holds the fixed slider.
  TEslabon* GetPortadorCargado() const override;
  // Fixed slider never blocked; when blocked, B' first; then guide bar and
  // coupler with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The dyad's rule; B' numbered; the guide bar chained to the eccentricity,
  // its drag measured from the eccentricity's end.
  void InicializarEstructura() override;
  // With (d, phi) from A to the second point: coupler 0.75 d, eccentricity 1
  // (null), guide bar d / 0.75, the slider at phi less the carrier's angle
  // when the point rides on a link.
  void AsignarGeometriaPorDefecto() override;

  // Points 0, 1: A, the second point; joints 0..2: B, B', C; links 0, 1, 2,
  // 4: coupler, eccentricity, guide bar, fixed slider.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  // Point 0: the first child; point 1: the last.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // The first child of child i.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Child i + 1.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // r(B, A) (sign) + r(second point, B') (sign) + r(A) - r(second point) = 0.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 protected:
  void DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color);
  void EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);

  std::array<TNodoArbol*, 2> NodosPunto{};         // A, second point
  std::array<TNodoArbol*, 3> NodosArticulacion{};  // B, B', C
  std::array<TNodoArbol*, 5> NodosEslabon{};       // coupler, eccentricity, guide bar, -, fixed slider
};

// The fixed dyad: the fixed slider stands on its own sliding support O.
class TDiadaInversion4Fija : public TDiadaInversion4Movil {
 public:
  using TDiadaInversion4Movil::TDiadaInversion4Movil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 24, "Dda. Inversión 4 Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The moving dyad's, then O.
  void SetEstado(int Valor) override;
  void Recolectar(TListaEntidad& Lista) override;
  // Its one attachment triggers the solve.
  bool EnlacesResueltos(int Posicion) const override;
  // The moving dyad's; then the support holds the fixed slider against the
  // guide bar's push and the slider's own loads.
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // None: the support holds the fixed slider.
  TEslabon* GetPortadorCargado() const override;
  // Fixed slider and guide bar never blocked, then the coupler with the
  // group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The moving dyad's; the fixed slider motorisable.
  void InicializarEstructura() override;
  // O 8 to the right of A, then the moving dyad's: coupler 6, guide bar
  // 32 / 3, the slider at 0.
  void AsignarGeometriaPorDefecto() override;
  // O.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
};
