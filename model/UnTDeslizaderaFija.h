#pragma once
// The fixed slider: the block sits on a point (a sliding support, or a moving
// point of a dyad) with a guide direction of its own, and a guide bar of its
// group runs through it. Its displacement is that of the guide bar's origin
// point from the block's point.
//
// Its angle is the one edited, read or dragged, kept at position 0 and
// answered at every position: on a support it is absolute; on a moving point
// it is relative to the link that carries the point, whose angular velocity
// and acceleration it then has.
#include <string>

#include "UnTDeslizadera.h"

class TDeslizaderaFija : public TDeslizadera {
public:
  // Not chained.
  TDeslizaderaFija(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Row 1 "Angulo" (degrees, normalised), then the block's four rows; the
  // link's values after them only kept in the file.
  int GetNumeroPropiedades() const override;
  int GetNumeroFilasFichero() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  int GetTipoEntidad() const override;
  // One angle record on a support, one per position otherwise.
  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // After the block keys, "Ángulo" in degrees.
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  std::string GetPrefijo() const override;
  std::string GetNombre() const override;
  // Nothing when already solved; the guide bar's origin point placed from the
  // block's point when not solved yet, then the link's marking.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // No balance of its own.
  void ResolverEquilibrio(int Posicion) override;

  Real GetAngulo(int Posicion) const override;
  Real GetVelocidadAngular(int Posicion) const override;
  Real GetAceleracionAngular(int Posicion) const override;
  // The absolute direction of its guide: its angle, plus the carrier's off a support.
  Real GetAnguloAbsoluto(int Posicion) const;
  // The guide bar's angle; without one, the absolute direction.
  Real GetAnguloGuia(int Posicion) const override;

  // --- Board ---
  // The link's drawing, the infinite guide line labelled DF, then the block.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  // The ground band under the block, in silver.
  void DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // DF with its number beside the block's rear lower corner.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The guide line first, then the block.
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  // Turns the guide towards the dragged point.
  void Arrastrar(int Posicion, TVector Punto) override;
  // No loop terms.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;

protected:
  const TPunto* OrigenDesplazamiento() const override;
  const TPunto* OrigenVectores() const override;

private:
  // The link that carries the block's point, off a support; else nullptr.
  const TEslabon* Portador() const;
};
