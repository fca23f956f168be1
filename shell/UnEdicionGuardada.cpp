#include "UnEdicionGuardada.h"

#include "UnVentanaPrincipal.h"

void MarcarModificado(TVentanaPrincipal* Ventana) {
  if (Ventana) Ventana->SetModificado(true);
}
