/*
 * Floating tool windows that stay on top and place themselves at the board's corner through the
 * global VentanaPrincipal.
 */
#include "UnVentanaHerramienta.h"

#include "UnVentanaPrincipal.h"

// Qt::Tool with WindowStaysOnTopHint keeps the window floating above the main window rather than
// as a separate top-level window.
TVentanaHerramienta::TVentanaHerramienta(QWidget* Padre)
    : QWidget(Padre, Qt::Tool | Qt::WindowStaysOnTopHint) {}

void TVentanaHerramienta::SituarEnPizarra() {
  if (VentanaPrincipal) move(VentanaPrincipal->GetOrigenPizarra());
}
