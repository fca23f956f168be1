#pragma once
// An entity that is drawn on the board and picked with the mouse.
#include <string>

#include "UnDefinicionColores.h"
#include "UnTEntidad.h"
#include "UnTVector.h"

class TLienzo;

class TEntidadElemental : public TEntidad {
public:
  TEntidadElemental(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Drawn at all (file key "Dibujable"; also gates the hit test).
  bool Dibujable = true;
  // Its extra symbol is drawn.
  bool SimboloDibujable = true;
  // Its labels may be drawn when the layer options ask for labels.
  bool EtiquetaDibujable = true;

  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // GetNombreTipo + " " + GetNombre.
  std::string GetNombreCompleto() const override;

  virtual void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno);
  virtual void DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores Color);
  virtual void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color);
  // Hit test of a world point: Escala in board pixels per length unit,
  // Tolerancia in pixels. True in the base.
  virtual bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const;
  // Edits the entity from a dragged world point.
  virtual void Arrastrar(int Posicion, TVector Punto);

  // --- What springs and dampers answer ---
  // Their own switches of the external-force layer (the element's force)
  // and of the force-trace layer. No switch here: False, and setting does nothing.
  virtual bool GetFuerzaVisible() const;
  virtual void SetFuerzaVisible(bool Valor);
  virtual bool GetTrazaVisible() const;
  virtual void SetTrazaVisible(bool Valor);
  // The element force as arrows at both ends (external-force layer), and
  // the traces of those forces over cycle positions 1 .. LongitudCiclo
  // drawn from where they act at Posicion. Nothing here.
  virtual void DibujarFuerzasElemento(TLienzo& Lienzo, int Posicion, bool ConEtiqueta,
                                      TColores Color);
  virtual void DibujarTrazasFuerzas(TLienzo& Lienzo, int Posicion, TColores Color);
};
