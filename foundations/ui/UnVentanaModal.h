#pragma once
// Modal dialogs open above every window of the program. Tool windows are kept
// above the main window that owns them, not above the desktop, so a dialog
// owned by nobody, or by the main window, may open beneath them; a dialog
// owned by the active window is stacked above it, and so above every tool
// window, by the window manager.
class QDialog;

// Runs Dialogo modally (exec) owned by the active window; with no active
// window, by the visible main window, else by its own owner. Afterwards it is
// given back to its own owner, with its window flags, unless it was freed
// meanwhile. Kept, frame included, within its screen's available area
// (MantenerSiempreEnPantalla). Returns exec's result.
int EjecutarModal(QDialog& Dialogo);
