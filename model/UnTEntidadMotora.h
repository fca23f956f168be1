#pragma once
// The motor of the mechanism: the node of the driving link (a bar turned by a
// rotating motor or a moving slider pushed by a linear one) and, per
// position, the motor's time, position, velocity, acceleration and the
// equilibrating torque or force the force step finds. A plain object, not an
// entity of the tree; one for the program (EntidadMotora()).
#include <cstddef>
#include <functional>
#include <vector>

#include "UnTVector.h"
#include "UnTipos.h"

class TArbolMecanismo;
class TEntidad;
class TEslabon;
class TFicheroDatos;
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

// The motor's values for one kind: what position 0 takes when the motor is
// set, and the step of the motor buttons. Rotating: radians, rad/s, rad/s^2,
// step in degrees; linear: length units.
struct TValoresMotor {
  Real Posicion = 0;
  Real Velocidad = 0;
  Real Aceleracion = 0;
  Real Incremento = 0;
};

// The motor as the cycle definition sees it: whether there is one, its
// kind and, for a linear motor, the stroke its guide line allows (length
// units along the guide).
struct TConsultaMotorCiclo {
  bool TieneMotor = false;
  // The driving link node's kind: codigoBarra (rotating) or
  // codigoDeslizaderaMovil (linear); 0 without motor.
  int Codigo = 0;
  bool CarreraLimitada = false;
  Real CarreraInferior = 0;
  Real CarreraSuperior = 0;
  bool EsRotativo() const;
};

// The links that may drive the mechanism, as the motor combo shows them, and
// which of them is the driving link (-1: none).
class TListaMotorizables {
 public:
  int GetNumero() const { return static_cast<int>(Eslabones.size()); }
  TEslabon* GetEslabon(int i) const { return Eslabones[static_cast<std::size_t>(i)]; }
  int IndiceDe(const TEntidad* Entidad) const;
  int GetSeleccion() const { return Seleccion; }
  // Called after every change of the items or of the selection.
  std::function<void()> AlCambiar;

 private:
  friend class TEntidadMotora;
  void Cambiado() const {
    if (AlCambiar) AlCambiar();
  }
  std::vector<TEslabon*> Eslabones;
  int Seleccion = -1;
};

class TEntidadMotora {
 public:
  // One position, no motor, the new-mechanism defaults.
  TEntidadMotora() : Estados(1) { ReiniciarValoresDefecto(); }

  // Keeps the existing records; never below one.
  void SetNumeroPosiciones(int N);
  std::size_t BytesPorPosicion() const { return sizeof(TEstadoMotor); }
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

  // The driving link's node; nullptr: no motor. Not owned. The motorisable
  // list selects the node's link, or nothing when it is not listed.
  void SetNodo(TNodoArbol* Valor);
  TNodoArbol* GetNodo() const { return Nodo; }
  bool TieneMotor() const { return Nodo != nullptr; }
  // A motor is set and its node is a bar's; otherwise the motor is linear.
  bool EsRotativo() const;

  // Defaults of the two kinds; the new-mechanism reset gives rotating 0, 10,
  // 0, step 5 degrees and linear 0, 1, 0, step 0.5.
  TValoresMotor DefectoRotativo;
  TValoresMotor DefectoLineal;
  void ReiniciarValoresDefecto();
  // The defaults of the motor's kind.
  TValoresMotor& GetDefecto() { return EsRotativo() ? DefectoRotativo : DefectoLineal; }

  // Position 0 takes the default position, velocity and acceleration of the motor's kind.
  void InicializarPosicion();
  void InicializarVelocidadAceleracion();
  // Position 0 from a board point in world units: a rotating motor takes the
  // angle of P seen from the driving bar's origin point, a linear one the
  // displacement of P's projection on its guide line from the line's point,
  // clamped to the stroke while the line limits it.
  void SetPosicionDesdePunto(TVector P);

  // The motor for the cycle definition; SustitutoConsultaCiclo answers
  // instead while it is set (tests). A linear motor reports the stroke of its
  // guide line, which its group's solve sets.
  TConsultaMotorCiclo ConsultarCiclo() const;
  std::function<TConsultaMotorCiclo()> SustitutoConsultaCiclo;

  TListaMotorizables& GetMotorizables() { return Motorizables; }
  const TListaMotorizables& GetMotorizables() const { return Motorizables; }
  void AgregarMotorizable(TEslabon* Eslabon);
  // An entity is going: the driving link clears the motor, a listed link leaves the list.
  void QuitarEntidad(TEntidad* Entidad);

  // Section "Eslabón Motor" of the mechanism file: the driving link's name and
  // its values at position 0. Nothing is written without a motor.
  void Escribir(TFicheroDatos& Fichero) const;
  // Reads the section into the defaults of the motor's kind and sets the
  // motor. A named node that may not drive the mechanism leaves it without
  // motor and the read flag cleared; without the section the mechanism has no
  // motor and the defaults stay. False when the section names no node of the
  // tree at all, so that the reader can name the entry.
  bool Leer(TFicheroDatos& Fichero, TArbolMecanismo& Arbol);

 private:
  static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }

  void ActualizarSeleccion();

  TNodoArbol* Nodo = nullptr;
  std::vector<TEstadoMotor> Estados;
  TListaMotorizables Motorizables;
};

// The program's motor, created on first use.
TEntidadMotora& EntidadMotora();
