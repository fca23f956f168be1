#pragma once
// The fixed four-bar dyad: the moving one with point 1 its own frame pivot
// (a support) instead of a second attachment.
#include "UnTDiada4BarrasMovil.h"

class TDiada4BarrasFija : public TDiada4BarrasMovil {
 public:
  using TDiada4BarrasMovil::TDiada4BarrasMovil;
  static TMecanismo* Crear(TContenedorEntidades& Contenedor, int Numero, TNodoArbol* Nodo);

  // 19, "Dda. 4 Barras Fija".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The moving dyad's, then the pivot.
  void SetEstado(int Valor) override;
  void Recolectar(TListaEntidad& Lista) override;

  // Its one attachment triggers the solve.
  bool EnlacesResueltos(int Posicion) const override;
  // Link 1 (on the pivot) never blocked, then link 0 with the group's marks.
  void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                       bool Bloqueada) override;
  // The moving dyad's; link 1 motorisable when the dyad is.
  void InicializarEstructura() override;
  // The pivot 8 to the right of point 0, then links of 6.
  void AsignarGeometriaPorDefecto() override;
  // The pivot.
  TNodoArbol* GetNodoReferencia() const override;

  void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) override;
};
