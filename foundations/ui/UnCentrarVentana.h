#pragma once
// Windows placed and sized on the screen they are on.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

// The available area of the window's screen (the primary screen when it has
// none yet): the screen less the desktop's panels; empty with no screen.
QRect AreaDisponible(const QWidget& Ventana);

// What the window system's frame adds round the window's client area;
// nothing before the window is framed.
QMargins MarcoVentana(const QWidget& Ventana);

// Makes the window, frame included, lie within its screen's available area:
// smaller when it does not fit (never below its minimum size), then moved
// by as little as that takes.
void MantenerEnPantalla(QWidget& Ventana);

// Runs Ajustar whenever the window is shown, once its frame is known or
// changes, when it is maximised or restored and when it moves to another
// screen, for as long as the window
// lives; once per window and purpose (Nombre).
void AjustarAlMostrarYEnmarcar(QWidget& Ventana, const char* Nombre, std::function<void()> Ajustar);

// MantenerEnPantalla at every moment AjustarAlMostrarYEnmarcar names.
void MantenerSiempreEnPantalla(QWidget& Ventana);

// Moves the window's frame to the centre of its screen's available area (the
// primary screen when it has none yet).
void CentrarEnPantalla(QWidget& Ventana);

// The available width of the window's screen (the primary screen when it has
// none yet), in pixels; 0 with no screen at all.
int AnchoDisponible(const QWidget& Ventana);

// Widens the window to Ancho pixels (without its frame) so that its contents
// fit at the platform's font: never narrower than it is, never wider, frame
// included, than its screen's available width.
void EnsancharHasta(QWidget& Ventana, int Ancho);
