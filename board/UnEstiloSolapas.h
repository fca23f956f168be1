#pragma once
// How each tab of the main window's two tab rows is drawn: a pure function
// of the tab's state, so that the tab bars' paint events only apply it.
#include <string>
#include <string_view>

#include "UnParametrosPizarra.h"

// Inactivo: the palette's disabled window text (the inactive caption).
enum class TColorSolapa { Inactivo, Negro, Azul };

struct TEstiloSolapa {
  std::string Texto;
  TColorSolapa Color = TColorSolapa::Negro;
  bool Negrita = false;
  // Left-aligned from the top-left corner, or right-aligned from the
  // bottom-right corner; Margen pixels in from both edges.
  bool DerechaAbajo = false;
  int Margen = 4;

  bool operator==(const TEstiloSolapa&) const = default;
};

// A view tab: its caption as it is, inactive while the tabs are disabled or
// no mechanism is open, otherwise bold blue when selected and black.
TEstiloSolapa EstiloSolapaVista(std::string_view Titulo, bool Seleccionada, bool Habilitadas,
                                bool Abierto);

// A scale tab: its trimmed caption, right-aligned; inactive and plain while
// the tabs are disabled or no mechanism is open; otherwise bold when
// selected, black (blue when selected in the Función view).
TEstiloSolapa EstiloSolapaEscala(std::string_view Titulo, bool Seleccionada, bool Habilitadas,
                                 bool Abierto, TVistaPizarra Vista);
