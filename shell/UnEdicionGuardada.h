#pragma once
// The one rule of the controls that edit a value the mechanism file stores
// (the motor boxes and combo, the property editor, the "Cruzado" check box,
// the board's pan and drags): the edit runs, and the mechanism is marked
// modified only when the value read after it differs from the value read
// before it. A value applied again as it was (Enter on an untouched box, the
// same item chosen again) leaves the mechanism as it was saved.
#include <utility>

class TVentanaPrincipal;

// SetModificado(true) on the window; nothing without one.
void MarcarModificado(TVentanaPrincipal* Ventana);

// Runs Aplicar; Leer reads the stored value (anything with ==) before and
// after it. True when the value changed and the mechanism was marked.
template <class TLeer, class TAplicar>
bool AplicarGuardado(TVentanaPrincipal* Ventana, TLeer&& Leer, TAplicar&& Aplicar) {
  const auto Antes = Leer();
  std::forward<TAplicar>(Aplicar)();
  if (Leer() == Antes) return false;
  MarcarModificado(Ventana);
  return true;
}
