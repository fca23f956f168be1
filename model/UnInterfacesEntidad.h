#pragma once
// Small interfaces some entities implement besides their class; the graphic
// layers reach them with dynamic_cast.
#include "UnDefinicionColores.h"
#include "UnTVector.h"

class TEslabon;
class TLienzo;
class TNodoArbol;

// Support reaction of a fixed point (and of the entities that report one).
class InterfazReaccion {
public:
  virtual ~InterfazReaccion() = default;
  // The node of what carries the entity: a support's link, a line's slider.
  // The reactions of a line are drawn only while its carrier is.
  virtual TNodoArbol* GetNodoPortador() const = 0;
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

// A slider: a link that runs along a guide. The groups write its motion along
// the guide and the guide's reaction; the link that carries the guide takes
// the opposite reaction.
class InterfazDeslizadera {
public:
  virtual ~InterfazDeslizadera() = default;
  // Displacement along the guide (length units), its rate and its second derivative.
  virtual Real GetPosicionRelativa(int Posicion) const = 0;
  virtual Real GetVelocidadRelativa(int Posicion) const = 0;
  virtual Real GetAceleracionRelativa(int Posicion) const = 0;
  virtual void SetPosicionRelativa(int Posicion, Real Valor) = 0;
  virtual void SetVelocidadRelativa(int Posicion, Real Valor) = 0;
  virtual void SetAceleracionRelativa(int Posicion, Real Valor) = 0;
  // The guide's reaction on the slider.
  virtual TVector GetFuerzaEnlaceGuia(int Posicion) const = 0;
  virtual void SetFuerzaEnlaceGuia(int Posicion, TVector F) = 0;
  // Offset from the slider's pin (its origin point) to where that reaction acts.
  virtual TVector GetPuntoAplicacionGuia(int Posicion) const = 0;
  virtual void SetPuntoAplicacionGuia(int Posicion, TVector D) = 0;
  // The slider as a link (its node, origin point, loads and name).
  virtual TEslabon& GetEslabonDeslizadera() = 0;
  virtual const TEslabon& GetEslabonDeslizadera() const = 0;
};
