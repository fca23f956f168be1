#pragma once
// The screen the program runs on: the primary screen's size in Qt's
// device-independent pixels. Tests replace the provider to inject sizes.
#include <functional>

#include "UnParametrosPizarra.h"

// The provider in force; empty means the primary screen.
std::function<TTamanoPantalla()>& ProveedorPantalla();
// What the provider gives (0 x 0 without a screen).
TTamanoPantalla TamanoPantallaPrincipal();
// The program runs on a screen at least 800 wide and 600 high.
bool PantallaSuficiente(TTamanoPantalla Pantalla);
