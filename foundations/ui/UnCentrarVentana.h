#pragma once
// Windows that open centred on the screen they are on.
class QWidget;

// Moves the window's frame to the centre of its screen's available area (the
// primary screen when it has none yet).
void CentrarEnPantalla(QWidget& Ventana);
