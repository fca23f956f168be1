#pragma once
// The diagram world of the board tests: an 800 x 600 headless board in the
// Diagramas view, a diagram of its own that hears the tree factories through
// the panels' observer (with the designation registry, which clears its X
// quantity), and the default four-bar (O2 (0, 0), crank 3, coupler 7, rocker
// 5, O4 (8, 0)) whose crank is the motor.
//
// CicloManivela solves the four-bar over a cycle of the crank from 0 to 360
// degrees, omega 10, alpha 0; Ciclo73 in steps of 5 degrees.
#include <memory>

#include "../model/MecanismosPrueba.h"
#include "PizarraPrueba.h"
#include "UnObservadorPaneles.h"
#include "UnParametrosPizarra.h"
#include "UnRegistroDatosFuncion.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTipos.h"

class TMundoDiagrama {
public:
  static constexpr int RanuraX = 5, RanuraY = 6;

  TEntornoPizarra Entorno{TTamanoPantalla{800, 600}};
  TPizarraPrueba Pizarra{TTamano{800, 600}};
  TVistaPizarra Vista = TVistaPizarra::vistaDiagramas;
  int Posicion = 1;
  TDiagrama D;
  TObservadorPaneles Observador;
  std::unique_ptr<TMontaje> M;
  TCuatroBarrasMontado F;
  int Posiciones = 0;  // SetPosicionActual calls
  int Refrescos = 0;   // Refrescar calls

  TMundoDiagrama() {
    DefinicionCiclo() = TDefinicionCiclo{};
    EnganchesPizarra().VistaActual = [this] { return Vista; };
    EnganchesPizarra().PosicionActual = [this] { return Posicion; };
    D.Enganches.SetPosicionActual = [this](int P) {
      ++Posiciones;
      Posicion = P;
    };
    D.Enganches.Refrescar = [this] { ++Refrescos; };
    Observador.Diagramas = &D;
    Observador.Designaciones = &RegistroDatosFuncion();
    InstalarObservadorEntidades(&Observador);
    M = std::make_unique<TMontaje>();
    F = M->CrearCuatroBarras();
    D.Inicializar();
  }
  ~TMundoDiagrama() {
    M.reset();
    InstalarObservadorEntidades(nullptr);
    DefinicionCiclo() = TDefinicionCiclo{};
  }
  TMundoDiagrama(const TMundoDiagrama&) = delete;
  TMundoDiagrama& operator=(const TMundoDiagrama&) = delete;

  // Focus, zoom and the two axes' scales of the given magnitude (pixels per unit).
  static void Encuadre(TVector Foco, Real EscalaX, Real EscalaY, Real Zoom = 1,
                       TMagnitudEscala Magnitud = TMagnitudEscala::magnitudPosicion) {
    TParametrosPizarra& P = ParametrosPizarra();
    P.Focos[RanuraX] = Foco;
    P.Zooms[RanuraX] = Zoom;
    P.EstablecerEscalaRanura(RanuraX, TMagnitudEscala::magnitudPosicion, EscalaX);
    P.EstablecerEscalaRanura(RanuraY, Magnitud, EscalaY);
  }

  // N positions 1..N of the cycle computed; every entity holds them.
  void Ciclo(int N) {
    M->SetNumeroPosiciones(N + 1);
    DefinicionCiclo().LongitudCiclo = N;
  }
  // The crank from 0 to 360 degrees in steps of Paso (position i at Paso (i - 1)).
  void CicloManivela(int Paso) {
    const int N = 360 / Paso + 1;
    Ciclo(N);
    for (int i = 1; i <= N; ++i) {
      TMontaje::Motor(i, (i - 1) * Paso * Pi / 180, 10, 0);
      M->ResolverPosicion(i);
    }
  }
  void Ciclo73() { CicloManivela(5); }
  // Valid position and kinematics at a position, forces done, not blocked.
  static void Valida(TEntidad& E, int i) {
    E.MarcarResuelta(i, true, true, false);
    E.MarcarDinamicaValida(i);
  }
  // Ticks component k of a result column in an entity's set.
  static void Marcar(TEntidadMecanica& E, int Columna, int k) {
    E.SetComponentesDiagrama(Columna, E.GetComponentesDiagrama(Columna) | (1u << k));
  }
  // The Y axis on a page, column and component.
  void EjeY(bool DeEslabones, int Columna, int Componente) {
    D.Ejes[1].DeEslabones = DeEslabones;
    D.Ejes[1].Variable = Columna;
    D.Ejes[1].Componente = static_cast<std::uint8_t>(Componente);
  }
  // The 1-based row of an entity in a list; 0 when it is not there.
  int Fila(bool DeEslabones, const TEntidad* E) const {
    const auto& L = D.Lista(DeEslabones);
    for (std::size_t i = 0; i < L.size(); ++i)
      if (static_cast<const TEntidad*>(L[i]) == E) return static_cast<int>(i) + 1;
    return 0;
  }
};
