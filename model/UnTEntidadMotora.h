#pragma once
// The motor of the mechanism: the node of the driving link (a bar turned by a
// rotating motor or a moving slider pushed by a linear one) and, per
// position, the motor's time, position, velocity, acceleration and the
// equilibrating torque or force the force step finds. A plain object, not an
// entity of the tree; one for the program (EntidadMotora()).
#include <vector>

#include "UnTipos.h"

class TNodoArbol;

// The motor at one position. Rotating motor: radians, rad/s, rad/s^2 and a
// torque; linear motor: length units along the guide and a force.
struct TEstadoMotor {
  Real Tiempo = 0;
  Real Posicion = 0;
  Real Velocidad = 0;
  Real Aceleracion = 0;
  Real ParEquilibrante = 0;
};

class TEntidadMotora {
 public:
  // One position, no motor.
  TEntidadMotora() : Estados(1) {}

  // Keeps the existing records; never below one.
  void SetNumeroPosiciones(int N);
  int GetNumeroPosiciones() const { return static_cast<int>(Estados.size()); }

  // Position index 0 .. GetNumeroPosiciones() - 1.
  Real GetTiempo(int i) const { return Estados[Indice(i)].Tiempo; }
  Real GetPosicion(int i) const { return Estados[Indice(i)].Posicion; }
  Real GetVelocidad(int i) const { return Estados[Indice(i)].Velocidad; }
  Real GetAceleracion(int i) const { return Estados[Indice(i)].Aceleracion; }
  Real GetParEquilibrante(int i) const { return Estados[Indice(i)].ParEquilibrante; }
  void SetTiempo(int i, Real x) { Estados[Indice(i)].Tiempo = x; }
  void SetPosicion(int i, Real x) { Estados[Indice(i)].Posicion = x; }
  void SetVelocidad(int i, Real x) { Estados[Indice(i)].Velocidad = x; }
  void SetAceleracion(int i, Real x) { Estados[Indice(i)].Aceleracion = x; }
  void SetParEquilibrante(int i, Real x) { Estados[Indice(i)].ParEquilibrante = x; }

  // The driving link's node; nullptr: no motor. Not owned.
  void SetNodo(TNodoArbol* Valor) { Nodo = Valor; }
  TNodoArbol* GetNodo() const { return Nodo; }
  bool TieneMotor() const { return Nodo != nullptr; }
  // A motor is set and its node is a bar's; otherwise the motor is linear.
  bool EsRotativo() const;

 private:
  static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }

  TNodoArbol* Nodo = nullptr;
  std::vector<TEstadoMotor> Estados;
};

// The program's motor, created on first use.
TEntidadMotora& EntidadMotora();
