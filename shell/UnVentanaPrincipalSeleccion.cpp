// The main window's one change of the selection. The tree panel holds the
// selected node; every control that selects comes here, so that nothing
// that shows the selection is left showing the one before.
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelArbolMecanismo.h"
#include "UnVentanaPrincipal.h"

bool TVentanaPrincipal::CambiarSeleccion(TNodoArbol* Nodo) {
  auto* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  // The panel's part: the rule, the states, its row, the editor and the results.
  if (!Arbol || !Arbol->SeleccionarNodo(Nodo)) return false;
  Redibujar(PosicionActual);
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
  return true;
}
