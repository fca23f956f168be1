#pragma once
// The fixed slider dyad: an angular slider pinned on a point of another
// group (through an eccentricity) runs along a guide bar turning about the
// dyad's own pivot O (through a second eccentricity). Its node's children:
// (0) a reference to attachment A carrying the eccentricity at A; (1) its end
// A' carrying the slider, whose first child references the guide bar; (2)
// the pivot O carrying the eccentricity at O; (3) its end B carrying the
// guide bar; (4) the guide bar's end C.
#include <array>

#include "UnTDiada.h"

class TDiadaDeslizaderaFija : public TDiada {
 public:
  using TDiada::TDiada;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 22, "Dda. Deslizadera Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Passed to the eccentricity at A, A', the slider, O, the eccentricity at
  // O, B, the guide bar and C.
  void SetEstado(int Valor) override;
  // The dyad's collection, then the eccentricity at A, O, the eccentricity
  // at O and the guide bar.
  void Recolectar(TListaEntidad& Lista) override;

  void LocalizarNodos() override;
  // A and O are solved at the position.
  bool EnlacesResueltos(int Posicion) const override;
  // RPR on O (the guide bar's pivot) and A (the slider's).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  // The guide bar never blocked, then the slider with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The nodes; A' numbered; slider and guide bar chained to the
  // eccentricities before them.
  void InicializarEstructura() override;
  // O 5 to the right of A; eccentricities 1 (null), guide bar 7.
  void AsignarGeometriaPorDefecto() override;

  // Points 0, 1: A, O; joints 0, 2, 3: A', B, C; links 0..3: eccentricity at
  // A, slider, eccentricity at O, guide bar.
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  // Point 0: child 0; point 1: child 2.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // The first child of child i.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Child i + 1.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // O.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The slider's term + r(slider's origin, guide bar) (sign) - r(A) + r(O) = 0.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;

 private:
  // The slider's origin point: A', or A while the eccentricity is null.
  TEntidad* OrigenDeslizadera() const;

  std::array<TNodoArbol*, 2> NodosPunto{};         // A, O
  std::array<TNodoArbol*, 4> NodosArticulacion{};  // A', -, B, C
  std::array<TNodoArbol*, 4> NodosEslabon{};       // eccentricity at A, slider, eccentricity at O, guide bar
};
