#pragma once
// The driving link as the main window reads and sets it: whether there is
// one and of which kind, its per-position state and the defaults of its kind.
// The model's motor stands behind it; tests install motors of a chosen kind.
#include "UnTipos.h"

class TNodoArbol;

class TMotorVentana {
public:
  virtual ~TMotorVentana() = default;

  virtual bool TieneMotor() const = 0;
  // A bar turned by a rotating motor; otherwise a slider pushed by a linear one.
  virtual bool EsRotativo() const = 0;
  virtual TNodoArbol* GetNodo() const = 0;
  // nullptr clears the motor.
  virtual void SetNodo(TNodoArbol* Nodo) = 0;

  // By position index: radians (rotating) or length units (linear), and their
  // rates per second.
  virtual Real GetPosicion(int Posicion) const = 0;
  virtual void SetPosicion(int Posicion, Real Valor) = 0;
  virtual Real GetVelocidad(int Posicion) const = 0;
  virtual Real GetAceleracion(int Posicion) const = 0;
  // The step of the motor's kind: degrees (rotating) or length units (linear).
  virtual Real GetIncremento() const = 0;
  virtual void SetVelocidad(int Posicion, Real Valor) = 0;
  virtual void SetAceleracion(int Posicion, Real Valor) = 0;
  virtual void SetIncremento(Real Valor) = 0;
  // A linear motor whose guide limits the stroke: true, with its limits
  // along the guide; false for a rotating motor or an unlimited guide.
  virtual bool Carrera(Real& Inferior, Real& Superior) const = 0;

  // Position 0 takes the default position of the motor's kind, then its
  // default velocity and acceleration; the second only the latter two.
  virtual void InicializarPosicion() = 0;
  virtual void InicializarVelocidadAceleracion() = 0;

  // The state of a motorisable link at a position: the angle of a bar
  // (radians), the displacement of a slider along its guide.
  virtual Real PosicionEslabon(TNodoArbol* Nodo, int Posicion) const = 0;
};

// The installed motor; before anything is installed, the model's.
TMotorVentana& MotorVentana();
// Installs a motor (not owned); nullptr restores the model's. Returns the
// previous one.
TMotorVentana* InstalarMotorVentana(TMotorVentana* Motor);
