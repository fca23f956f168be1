#pragma once
// The program's modified mark as a window outside the shell sees it: a hook
// the program installs, which runs a change and marks the mechanism when the
// text its file stores changed. A window without the hook (in a test, or
// before the program installs it) runs the change alone.
#include <functional>

using TGanchoGuardado = std::function<void(const std::function<void()>& Cambio)>;

// Cambio through Gancho, or alone when Gancho is empty.
inline void AplicarConGancho(const TGanchoGuardado& Gancho, const std::function<void()>& Cambio) {
  if (Gancho)
    Gancho(Cambio);
  else
    Cambio();
}
