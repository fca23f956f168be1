#pragma once
// The link's two shape submenus as Qt menus, filled from the shape server's
// menu model; a chosen item goes back to the server with its tag. And what
// the main window does after a choice.
class QMenu;
class TEslabon;
class TServidorFormas;

// Empties both menus and fills them with checkable actions (data = tag),
// each menu enabled as the model says. Triggering an action hands its tag to
// Servidor (predefined from Predefinidas, free from Libres) and marks the
// mechanism modified when the choice changed what the file stores.
void LlenarMenusFormasQt(TServidorFormas& Servidor, TEslabon& Eslabon, QMenu& Predefinidas,
                         QMenu& Libres);

// Installs on Servidor the steps after a choice: the shapes layer switched on
// and refreshed, the board redrawn at the current position, the actions
// updated.
void InstalarEleccionFormas(TServidorFormas& Servidor);
