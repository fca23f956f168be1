#pragma once
// A link with a length, running from its origin point to its end point.
// Tree placement: its node is the first child of its origin point's node, and
// its end point is the node after that one among the group's children.
#include <string>

#include "UnTEslabon.h"

class TSegmento : public TEslabon {
 public:
  // Its bit of TClaseEntidad (Como<TSegmento>).
  static constexpr TClaseEntidad Clase = claseSegmento;
  using TipoClase = TSegmento;

  TSegmento(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // --- Entity interface ---
  // Row 1 "Longitud", then the link's four rows.
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // Variable 0 "Longitud"; setting it stores its absolute value.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;
  // The link keys, then "Longitud".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // The link marking, then the end point is placed with the same marks.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;

  // The node after the parent (origin point) node among the group's children.
  virtual TNodoArbol* GetNodoExtremo() const;
  // The end point's entity, or nullptr.
  TPunto* GetPuntoExtremo() const;
  // The origin node or the end node is a pin support.
  bool TieneApoyo() const override;
  // The link loads, then the force steps of the slider dyads guided on the
  // segment and the reactions of their sliders.
  void CalcularCargas(int Posicion) override;
  // i = 1: the end point at local (length, 0).
  void GetExtremoLocal(int i, VerticeContorno& Registro) const override;

  // --- Board ---
  // Within Tolerancia pixels of the segment, between its ends.
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  // By ModoManipulacion: 1 the length, 2 the previous link's length.
  void Arrastrar(int Posicion, TVector Punto) override;
  // The outline, then a line of width 2 from the end point to the origin point.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  void DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                    TColores ColorRelleno) override;
  void DibujarFormaHacia(TLienzo& Lienzo, int Posicion, TVector Punto, TColores ColorLinea,
                         TColores ColorRelleno) override;
  void DibujarMovimientoAngular(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                bool ConEtiqueta) override;
  void DibujarVelocidades(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) override;
  void DibujarAceleraciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                            bool ConEtiqueta) override;
  void DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                            bool ConEtiqueta) override;
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;
  // Texto with Subindice beside the middle of the segment, on its left.
  void DibujarTextoCentro(TLienzo& Lienzo, int Posicion, TColores Color,
                          const std::string& Subindice, const std::string& Texto);
};
