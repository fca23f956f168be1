#pragma once
// The third-inversion dyads: a guide bar pinned on attachment A (through an
// eccentricity) along which an angular slider, pinned on a second point
// (through another eccentricity), runs. Their node's children: (0) a
// reference to attachment A carrying the eccentricity at A; (1) its end A'
// carrying the guide bar; (2) the guide bar's end C; (3) the second point
// (a reference to attachment B, or the own pivot O of the fixed dyad)
// carrying its eccentricity; (4) that eccentricity's end carrying the
// slider, whose first child references the guide bar.
#include <array>

#include "UnTDiada.h"

// The moving dyad: the second point is attachment B.
class TDiadaDeslizaderaInversion3Movil : public TDiada {
 public:
  using TDiada::TDiada;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 29, "Dda. Inversión Móvil".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to the eccentricity at A, A', the guide bar, C, the second
  // eccentricity, its end and the slider.
  void SetEstado(int Valor) override;
  // The dyad's collection, then both eccentricities and the guide bar.
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  // Both points are solved at the position.
  bool EnlacesResueltos(int Posicion) const override;
  // RPR on A (the guide bar's pivot) and the second point (the slider's).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // Slider and guide bar with the group's marks.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The dyad's rule; A' and an eccentric slider point numbered; guide bar
  // and slider chained to the eccentricities before them.
  void InicializarEstructura() override;
  // Eccentricities 1 (null), guide bar the distance between the points
  // divided by 0.75.
  void AsignarGeometriaPorDefecto() override;

  // Points 0, 2: A and the second point; joints 0, 1, 3: A', C, the slider's
  // point; links 0..3: eccentricity at A, guide bar, second eccentricity,
  // slider.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  // Point 0: child 0; the second point: child 3.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // The first child of child i (of child i + 1 for i > 1).
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Child i + 1.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // r(slider's point, A') (sign) + the slider's term + r(A) - r(second point) = 0.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 protected:
  // The guide bar's and the slider's vectors and terms, and A's.
  void DibujarVectoresDiada(TLienzo& Lienzo, int Posicion, TColores Color);
  void EscribirTerminosDiada(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);

  std::array<TNodoArbol*, 3> NodosPunto{};         // A, -, second point
  std::array<TNodoArbol*, 4> NodosArticulacion{};  // A', C, -, slider's point
  std::array<TNodoArbol*, 4> NodosEslabon{};       // eccentricity at A, guide bar, second eccentricity, slider
};

// The fixed dyad: the second point is its own pivot O.
class TDiadaInversion3Fija : public TDiadaDeslizaderaInversion3Movil {
 public:
  using TDiadaDeslizaderaInversion3Movil::TDiadaDeslizaderaInversion3Movil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 23, "Dda. Inversión 3 Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The moving dyad's, then O.
  void SetEstado(int Valor) override;
  void Recolectar(TListaEntidad& Lista) override;
  // The slider never blocked, then the guide bar with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // O 5 to the right of A, then the moving dyad's lengths (guide bar 20/3).
  void AsignarGeometriaPorDefecto() override;
  // O.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
};
