#pragma once
// The main window's operations that the synthesis code calls: the shell
// installs them at start-up and clears them when its window goes. Solve,
// progress and stop come from EnganchesGenerador(), view and position from
// the board's parameters; everything else the synthesis needs from above is
// a member here. An empty member does nothing.
#include <functional>
#include <string>

class TArbolMecanismo;

struct TEnganchesSintesis {
  // The configuration window shown or hidden, with its flag and its button.
  std::function<void(bool Visible)> SetVisibilidadConfiguracionSintesis;
  // The summary of the objectives of every run of a batch folder (the
  // synthesis-problem window writes it).
  std::function<void(const std::string& Carpeta)> GenerarListadoObjetivos;
  // The tables window shown or hidden, with its flag and its button.
  std::function<void(bool Visible)> SetVisibilidadTablasSintesis;
  // The table view shown (redrawn first) or hidden, with its flag and its button.
  std::function<void(bool Visible)> SetVisibilidadVisualizacionTablasSintesis;
  // The main window redraws the mechanism and its panels.
  std::function<void()> Refrescar;
  // The main window rebuilds the links' outlines (after the entities took
  // other dimensions).
  std::function<void()> RegenerarContornos;
  // The synthesis-variables window, when shown, shows the current individual.
  std::function<void()> RefrescarVentanaVariables;
  // The synthesis toolbar's buttons follow the problem (its macros, its
  // results).
  std::function<void()> ActualizarBotonesSintesis;
  // The open mechanism's tree (the synthesis folder saves it and finds its
  // entities by name); nullptr without one.
  std::function<TArbolMecanismo*()> ArbolMecanismo;
  // The synthesis-variables window shown or hidden, with its flag and its button.
  std::function<void(bool Visible)> SetVisibilidadVariablesIndividuo;
};

// The installed operations; assign a member to install it, {} to clear them all.
TEnganchesSintesis& EnganchesSintesis();
