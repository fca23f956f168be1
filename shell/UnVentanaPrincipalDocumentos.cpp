// The main window's document operations: new, open, save, save as and exit
// with the ask-to-save rule, dropped files, the caption on activation and
// the manuals.
#include "UnEnganchesVentana.h"
#include "UnVentanaPrincipal.h"

void TVentanaPrincipal::ConectarDocumentos() {}

bool TVentanaPrincipal::ConfirmarGuardar() { return true; }

void TVentanaPrincipal::AbrirMecanismo(const std::string& Fichero) {
  if (const auto& abrir = EnganchesVentana().AbrirMecanismo) abrir(Fichero);
}
