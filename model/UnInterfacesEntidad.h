#pragma once
// Small interfaces some entities implement besides their class; the graphic
// layers reach them with dynamic_cast.
#include "UnDefinicionColores.h"
#include "UnTVector.h"

class TLienzo;

// Support reaction of a fixed point (and of the entities that report one).
class InterfazReaccion {
public:
  virtual ~InterfazReaccion() = default;
  virtual TVector GetReaccion(int Posicion) const = 0;
  virtual bool GetReaccionVisible() const = 0;
  virtual void SetReaccionVisible(bool Valor) = 0;
  virtual bool GetCurvaReaccionVisible() const = 0;
  virtual void SetCurvaReaccionVisible(bool Valor) = 0;
  virtual void DibujarReaccion(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) = 0;
  virtual void DibujarTrazaReaccion(TLienzo& Lienzo, int Posicion, TColores Color) = 0;
};

// Inertia force of an entity with mass (end points, links).
class InterfazFuerzaInercia {
public:
  virtual ~InterfazFuerzaInercia() = default;
  virtual TVector GetFuerzaInercia(int Posicion) const = 0;
  virtual bool GetFuerzaInerciaVisible() const = 0;
  virtual void SetFuerzaInerciaVisible(bool Valor) = 0;
  virtual void DibujarFuerzaInercia(TLienzo& Lienzo, int Posicion, TColores Color,
                                    bool ConEtiqueta) = 0;
};
