#pragma once
// A coupler point: a point rigidly attached to a bar, an eccentricity or a
// moving slider at a polar position from the link's origin point. It moves
// with its link, carries loads and dyads like an end point, gives two
// synthesis variables and draws the graphical velocity and acceleration
// constructions of its image.
#include <cstdint>
#include <string>

#include "UnTPuntoExtremo.h"

class TPuntoAsociado : public TPuntoExtremo {
public:
  TPuntoAsociado(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // (distance, angle in radians) from the carrier's origin point, the angle
  // measured from the link direction: the stored form, whatever the base.
  TVector PosicionRelativa{};
  // The end the editable values refer to: 0 the origin point, 1 the end point (bars only).
  std::uint8_t PuntoBase = 0;
  // Position-vector layers: the vector and its term in the loop equations.
  bool VectorPosicionVisible = true;
  bool ExpresionPosicionVisible = true;

  // Node of the carrier's origin point, and of its other end: the end point
  // of a bar or an eccentricity, the effective origin of a moving slider.
  TNodoArbol* GetNodoOrigenPortador() const;
  TNodoArbol* GetNodoFinalPortador() const;
  // Whether the carrier is a bar (base 1 applies), or a bar or an eccentricity.
  bool PortadorEsBarra() const;
  bool PortadorEsSegmento() const;

  // Base 1 on a bar: seen from the end point, the angle measured from the
  // direction end -> origin. Any other case: PosicionRelativa.
  TVector GetPosicionRelativa(int Base) const override;
  // The exact inverse of GetPosicionRelativa.
  void SetPosicionRelativa(int Base, TVector Polar);
  // Placed at (d, theta + alpha) from the carrier's origin with the carrier's
  // rigid-body motion, then marked.
  void ResolverAsociado(int Posicion, bool PosicionValida, bool CinematicaValida,
                        bool Bloqueada) override;

  // --- Entity ---
  int GetTipoEntidad() const override;
  TNodoArbol* GetNodoPortador() const override;
  // Its base, then "Enlace(A)", "Punto Base", "Longitud", "Ángulo" (degrees).
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // Its group's entities, then itself.
  void Recolectar(TListaEntidad& Lista) override;

  // Rows 1 "Origen", 2 "X Rel." / "Dist. Origen", 3 "Dist. Extremo" /
  // "Angulo" / "Y Rel." (a moving slider: "Y Rel." / "Angulo"), then the end
  // point's three.
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // Rows 2 and 3 as the file keeps them, whatever the base: the distance and
  // the angle (degrees) from the carrier's origin, their mode-1 sign rules.
  int GetModoFichero(int Indice) const override;
  std::string GetValorFichero(int Indice) const override;
  void SetValorFichero(int Indice, const std::string& Texto) override;
  // "Distancia" and "Angulo" (degrees), in the base-0 form.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;

  // --- Force step ---
  // The end point's step, then its loads on the link of Nodo (the carrier,
  // or the link an eccentricity carrier stands on).
  void PropagarDinamica(int Posicion, TNodoArbol* Nodo) override;
  // What the carrier exerts on the point: the opposite of the end point's.
  TVector GetFuerzaPortador(int Posicion) const override;

  // --- Drawing ---
  // Not drawn where its carrier is blocked.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  // To the world point (at position 0).
  void Arrastrar(int Posicion, TVector Punto) override;
  // The end point's polygon closed by the carrier's force.
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;
  // The joint force of each bar or moving slider loading the point, negated.
  void DibujarFuerzaPortador(TLienzo& Lienzo, int Posicion, TColores Color,
                             bool ConEtiqueta) override;

  bool GetVectorPosicionVisible() const override { return VectorPosicionVisible; }
  void SetVectorPosicionVisible(bool Valor) override { VectorPosicionVisible = Valor; }
  bool GetExpresionPosicionVisible() const override { return ExpresionPosicionVisible; }
  void SetExpresionPosicionVisible(bool Valor) override { ExpresionPosicionVisible = Valor; }
  void DibujarVectorPosicionAsociado(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarLeyendaPosicionAsociado(TLienzo& Lienzo, TPuntoEntero& Punto,
                                      TColores Color) override;
  void DibujarVectoresRelativos(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                bool ConEtiqueta) override;
  void DibujarDirecciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) override;

private:
  // The two bases of the graphical constructions and the image of this point
  // (world units of the velocity or acceleration polygon, before scaling).
  struct TConstruccion {
    const TPunto* A = nullptr;  // first base (bar: origin; slider: guide line's origin)
    const TPunto* B = nullptr;  // second base (bar: end; slider: its own origin)
    TVector ImagenA{}, ImagenB{}, ImagenC{};
    Real Escala = 0;  // pixels per unit of the images
  };
  bool Construccion(int Posicion, int Tipo, TConstruccion& C) const;
  // The carrier's length (0 without one).
  Real LongitudPortador() const;
};
