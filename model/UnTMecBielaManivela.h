#pragma once
// The slider-crank mechanism. Its node's children, in order: the frame pivot
// O (a support) carrying the crank; the crank pin A carrying the coupler; the
// coupler's end B carrying the eccentricity; the eccentricity's end B'
// carrying the linear slider, whose guide line carries the guide's fixed
// point P. Driven by the crank or by the slider.
#include <array>

#include "UnTMecanismo.h"

class TRecta;

class TMecBielaManivela : public TMecanismo {
 public:
  // Motorisable, not crossed.
  TMecBielaManivela(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // Passed to O, the three links, the slider, its guide line and P.
  void SetEstado(int Valor) override;
  // 14, "Mec. Biela Manivela".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The group, then O, crank, coupler, eccentricity, guide line and P.
  void Recolectar(TListaEntidad& Lista) override;

  // The driving link is the crank when Nodo is its node, else the slider.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) override;
  void LocalizarNodos() override;
  // From the crank: RRP on A and P (coupler and slider), the stroke unchecked.
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // From the slider: RRR on O and B (crank and coupler).
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // Point 0 (O); joints 0..3 (A, B, B', P); links 0..2 (crank, coupler, eccentricity).
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // r(A,O) + r(B,A) - the slider's term - r(P,O) = 0 with the default parts.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
  // Crank and slider motorisable; B' numbered once.
  void InicializarEstructura() override;
  // O (0, 0), P (1.5, 0); crank 3, coupler 7, eccentricity 1 (null); guide
  // at 0 with its stroke limited.
  void AsignarGeometriaPorDefecto() override;
  // Crank and slider never blocked, then the coupler with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // Links 0..3: the first child of child i (3 the slider).
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Joints 0..2: child i + 1; 3: the guide line's fixed point.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // O.
  TNodoArbol* GetNodoReferencia() const override;

  TNodoArbol* GetNodoDeslizadera() const { return NodoDeslizadera; }
  // The slider's guide line, or nullptr.
  TRecta* GetRecta() const;
  // The stroke of the slider on its guide line, from the dimensions at
  // position 0. It is limited only while the slider drives (AccionaManivela
  // false) and the crank reaches the line.
  void CalcularLimitesCarrera(bool AccionaManivela);
  // The displacement along the guide, from P, at which B is at distance
  // Radio from O; Angulo is B's angle seen from O against the guide.
  static Real DesplazamientoPuntoMuerto(TVector D, Real AnguloGuia, Real Angulo, Real Radio);

 private:
  TNodoArbol* NodoPunto = nullptr;  // O
  std::array<TNodoArbol*, 4> NodosArticulacion{};
  std::array<TNodoArbol*, 3> NodosEslabon{};
  TNodoArbol* NodoDeslizadera = nullptr;
};
