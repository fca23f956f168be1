#pragma once
// What the main-window tests share: a known state of the window's hooks, the
// forms registry, the screen, the preferences, the cycle and the folders for
// one test; a scripted motor; recording tool windows; a small concrete entity
// for trees built by hand.
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadSinFilas.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnMotorVentana.h"
#include "UnParametrosPizarra.h"
#include "UnTEntidad.h"
#include "UnVentanaHerramienta.h"

class TVentanaPrincipal;

// The journal of calls a test reads back, in order.
using TDiario = std::vector<std::string>;

// A motor whose kind and values the test sets.
class TMotorPrueba final : public TMotorVentana {
public:
  TMotorPrueba();
  ~TMotorPrueba() override;

  TNodoArbol* Nodo = nullptr;
  bool Rotativo = true;
  std::vector<Real> Posiciones = std::vector<Real>(20, 0);
  Real Velocidad = 0;
  Real Aceleracion = 0;
  Real Incremento = 0;
  Real EstadoEslabon = 0;  // what PosicionEslabon answers
  bool CarreraLimitada = false;  // what Carrera answers
  Real CarreraInferior = 0;
  Real CarreraSuperior = 0;
  TDiario* Diario = nullptr;  // records the initialisations
  int Asignaciones = 0;  // calls of the four setters

  bool TieneMotor() const override { return Nodo != nullptr; }
  bool EsRotativo() const override { return Nodo && Rotativo; }
  TNodoArbol* GetNodo() const override { return Nodo; }
  void SetNodo(TNodoArbol* N) override { Nodo = N; }
  Real GetPosicion(int i) const override { return Posiciones.at(static_cast<std::size_t>(i)); }
  void SetPosicion(int i, Real V) override {
    Posiciones.at(static_cast<std::size_t>(i)) = V;
    ++Asignaciones;
  }
  Real GetVelocidad(int) const override { return Velocidad; }
  Real GetAceleracion(int) const override { return Aceleracion; }
  Real GetIncremento() const override { return Incremento; }
  void SetVelocidad(int, Real V) override {
    Velocidad = V;
    ++Asignaciones;
  }
  void SetAceleracion(int, Real V) override {
    Aceleracion = V;
    ++Asignaciones;
  }
  void SetIncremento(Real V) override {
    Incremento = V;
    ++Asignaciones;
  }
  bool Carrera(Real& Inferior, Real& Superior) const override {
    Inferior = CarreraInferior;
    Superior = CarreraSuperior;
    return CarreraLimitada;
  }
  void InicializarPosicion() override;
  void InicializarVelocidadAceleracion() override;
  Real PosicionEslabon(TNodoArbol*, int) const override { return EstadoEslabon; }

private:
  TMotorVentana* anterior;
};

// A tool window that records its moves to the board.
class TVentanaRegistro final : public TVentanaHerramienta {
  Q_OBJECT

public:
  TVentanaRegistro(std::string Nombre, TDiario* Diario) : nombre(std::move(Nombre)), diario(Diario) {}
  void SituarEnPizarra() override;

private:
  std::string nombre;
  TDiario* diario;
};

// A concrete entity with nothing of its own, for trees built by hand.
class TEntidadPrueba final : public TEntidadVacia<TEntidad> {
public:
  using TEntidadVacia::TEntidadVacia;
};

// One test's world: every window hook cleared, the forms registry empty and
// back to the program's factories, a 1024 x 768 screen, default preferences
// without a file, an empty cycle definition, a fresh motor, the name counters
// and the instant-centre table reset, the folders in a temporary program
// folder. Everything is restored when it goes.
class TEntornoVentana {
public:
  TEntornoVentana();
  ~TEntornoVentana();
  TEntornoVentana(const TEntornoVentana&) = delete;
  TEntornoVentana& operator=(const TEntornoVentana&) = delete;

  // The temporary program folder.
  TCarpetaTemporal Programa{"kinetra-programa"};
  // The settings folder of this test alone: CTest runs the tests of one suite
  // side by side under one home folder, and a "Preferencias.ini" written by
  // one of them must not reach another.
  TCarpetaTemporal Datos{"kinetra-datos"};

private:
  TEnganchesPizarra enganchesPizarra;
  std::string carpetaDatos;
};

// Installs a hook that writes its name in the journal.
void Anotar(std::function<void()>& Enganche, TDiario& Diario, const std::string& Nombre);

// The main window, with the view tabs loaded (as the start-up does) and, with
// Abierto, a mechanism open (edit mode), as a new mechanism leaves it.
std::unique_ptr<TVentanaPrincipal> CrearVentana(bool Abierto);

// The program as the start-up leaves it, in one test's world: the start-up's
// hooks, the main window in its slot with a mechanism open (the recent-files
// list on its submenu and the data folder's "Kinetra.ini"), then every form of the registry
// created in table order. The forms are freed before the world goes.
class TProgramaPrueba {
public:
  TProgramaPrueba();
  ~TProgramaPrueba();
  TProgramaPrueba(const TProgramaPrueba&) = delete;
  TProgramaPrueba& operator=(const TProgramaPrueba&) = delete;

  TEntornoVentana Entorno;
  TVentanaPrincipal* V = nullptr;
};
