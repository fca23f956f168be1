// The main window's menus: the main menu, the entity pop-up of the board
// and the tree with its handlers, deleting an entity.
#include "UnVentanaPrincipal.h"

void TVentanaPrincipal::CrearMenus() {}
