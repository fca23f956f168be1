#pragma once
// A window that takes its popups with it when it hides. Qt hides a window's
// child widgets with it but not the windows of its own: a popup (a name
// box's list of completions, a combo box's list) left open stays on the
// screen after the window hides, and the next click anywhere only closes it.
class QWidget;

// Whenever Ventana hides, by whatever way it closes, its open popups close,
// those of its completers included (a completer's list is a window owned by
// nobody); for as long as the window lives.
void CerrarEmergentesAlOcultar(QWidget& Ventana);
