#pragma once
// Windows placed and sized on the screen they are on.
class QWidget;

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
