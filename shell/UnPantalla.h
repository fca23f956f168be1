#pragma once
// The screen the program runs on: the primary screen's size in Qt's
// device-independent pixels. Tests replace the provider to inject sizes.
// And the main window's least size on it.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

#include "UnParametrosPizarra.h"

class QWidget;

// The provider in force; empty means the primary screen.
std::function<TTamanoPantalla()>& ProveedorPantalla();
// What the provider gives (0 x 0 without a screen).
TTamanoPantalla TamanoPantallaPrincipal();
// The program runs on a screen at least 800 wide and 600 high.
bool PantallaSuficiente(TTamanoPantalla Pantalla);

// The main window's least client size: 800 x 600, less what the available
// area Area cannot hold of it once the window system's frame Marco is
// counted, so that on the smallest screen accepted the whole window, frame
// included, fits (800 x 600 without an area).
QSize TamanoMinimoVentana(const QRect& Area, const QMargins& Marco);
// Gives Ventana that least size for its screen and its frame, now and
// whenever it is shown, framed, maximised or restored, or moved to another
// screen: the window manager can then fit the maximised window, frame
// included, to the area.
void LimitarTamanoMinimo(QWidget& Ventana);
