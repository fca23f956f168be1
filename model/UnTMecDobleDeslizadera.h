#pragma once
// The double slider: two linear sliders, each on its own guide line, joined
// by a bar A-B. Its node's children, in order: a point reference to A
// carrying the eccentricity at A; the eccentricity's end A' carrying slider 1
// (guide line 1, fixed point P1); A carrying the bar; B carrying the
// eccentricity at B; its end B' carrying slider 2 (guide line 2, fixed point
// P2). The reference comes first so that the eccentricity at A, which moves
// with slider 1, hangs from A although A's own node comes later. Either
// slider drives; slider 1 is the default input.
#include <array>

#include "UnTMecanismo.h"

class TRecta;

class TMecDobleDeslizadera : public TMecanismo {
 public:
  // Motorisable, not crossed.
  TMecDobleDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // Passed to both sides: points, eccentricities, sliders, lines and fixed points, and the bar.
  void SetEstado(int Valor) override;
  // 18, "Mec. Doble Deslizadera".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The group, then the eccentricity at A, guide 1, P1, the bar, the
  // eccentricity at B, guide 2, P2.
  void Recolectar(TListaEntidad& Lista) override;

  // The driving slider: slider 1 when Nodo is its node, else slider 2.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) override;
  void LocalizarNodos() override;
  // From slider 1: RRP on A and P2 (bar and slider 2).
  bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  // From slider 2: RRP on B and P1 (bar, turned back, and slider 1).
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzas(int Posicion, TNodoArbol* Nodo) override;
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // Point 0 (P1); joints 0..6 (A through the reference, A', P1, A, B, B',
  // P2); links 0..4 (eccentricity at A, slider 1, bar, eccentricity at B,
  // slider 2).
  TNodoArbol* GetNodoPunto(int i) const override;
  TNodoArbol* GetNodoArticulacion(int i) const override;
  TNodoArbol* GetNodoEslabon(int i) const override;
  // Slider 1.
  TNodoArbol* GetNodoEntrada() const override;
  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Slider 1 "+ ", the bar (its sign), slider 2 "- ", P2 "- ", then the closing.
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
  // A' and B' numbered once; both sliders motorisable.
  void InicializarEstructura() override;
  // Guide 1 at 0 through P1 (-1, 0), guide 2 at 90 degrees through P2
  // (4, 0), neither limited; bar 7; eccentricities 1 (null); sliders at 0.
  void AsignarGeometriaPorDefecto() override;
  // Both sliders never blocked, then the bar with the group's mark.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // P1.
  TNodoArbol* BuscarNodoPunto(int i) const override;
  // The first child of child i.
  TNodoArbol* BuscarNodoEslabon(int i) const override;
  // Joints 0, 1: child i; 3..5: child i - 1; 2 and 6: the guides' fixed points.
  TNodoArbol* BuscarNodoArticulacion(int i) const override;
  // P1.
  TNodoArbol* GetNodoReferencia() const override;

  // Guide line 1 or 2 (Lado 0 or 1), or nullptr.
  TRecta* GetRecta(int Lado) const;
  // The driving slider's stroke, from the dimensions at position 0: between
  // the two places where the bar stands square to the other guide. The
  // driving slider's guide is limited and the other one cleared; parallel
  // guides have no limits.
  void CalcularLimitesCarrera(bool AccionaManivela);

 private:
  std::array<TNodoArbol*, 7> NodosArticulacion{};
  std::array<TNodoArbol*, 5> NodosEslabon{};
};
