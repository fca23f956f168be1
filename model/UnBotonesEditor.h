#pragma once
// The editing toolbar's buttons and the rule that enables them: a pure
// function of the selection's class, the manipulation mode, the moving-dyad
// button that is down and the dyad group shown. The toolbar applies it.
#include <array>

// The class of a selected entity by its kind code: 1 an end point (13, 14),
// 2 a coupler point (16), 3 a moving slider (8), 4 a bar or an eccentricity
// (3, 5), 0 anything else or no selection.
int ClaseSeleccion(int Codigo);

// Buttons in toolbar order: the coupler point, the fixed dyads, the moving dyads.
enum TBotonEditor : int {
  bePuntoAcoplador,
  beDiada4BarrasFija,
  beDiadaBielaDeslizanteFija,
  beDiadaBielaManivelaFija,
  beDiadaDeslizaderaFija,
  beDiadaInversion3Fija,
  beDiadaInversion4Fija,
  beDiadaMuelleFijo,
  beDiadaAmortiguadorFijo,
  beDiada4BarrasMovil,
  beDiadaBielaManivelaMovil,
  beDiadaInversion23Movil,
  beDiadaInversion4Movil,
  beDiadaMuelleMovil,
  beDiadaAmortiguadorMovil,
};
inline constexpr int NumeroBotonesEditor = 15;
inline constexpr int PrimerBotonFijo = beDiada4BarrasFija;
inline constexpr int PrimerBotonMovil = beDiada4BarrasMovil;

struct TFilaBotonEditor {
  const char* Nombre;  // the button's object name
  int Codigo;          // the dyad kind it adds; 0 for the coupler point
  unsigned Clases;     // bit c set: enabled for selection class c
};
// The row of a button; Boton in 0 .. NumeroBotonesEditor - 1.
const TFilaBotonEditor& FilaBotonEditor(int Boton);
inline constexpr bool EsBotonMovil(int Boton) { return Boton >= PrimerBotonMovil; }
inline constexpr bool EsBotonFijo(int Boton) {
  return Boton >= PrimerBotonFijo && Boton < PrimerBotonMovil;
}

struct TEstadoBotonesEditor {
  std::array<bool, NumeroBotonesEditor> Habilitado{};
  bool FijosVisible = false;    // the fixed-dyad bar
  bool MovilesVisible = false;  // the moving-dyad bar
};

// Whether a group of kind CodigoGrupo (a dyad kind 25..38, or 0 for a
// coupler point) hangs on a selected node of kind CodigoNodo: its button is
// enabled for that node's class. The toolbar enables its buttons by this
// rule, and every command that creates a group refuses the nodes it refuses.
bool GrupoAdmiteNodo(int CodigoGrupo, int CodigoNodo);

// Pulsado: the moving-dyad button that is down, -1 for none. In mode 4
// every dyad button but the one that is down, and the coupler point, are
// disabled.
TEstadoBotonesEditor EstadoBotonesEditor(int Clase, bool Modo4, int Pulsado, bool GrupoFijos);
