#pragma once
// The one rule of the modified mark: a control's change marks the mechanism
// modified exactly when the text the mechanism file would hold for it differs
// from the text it held before, so that a save after it writes a different
// file exactly when the mark was set. A value applied again as it was, in any
// spelling (Enter on an untouched box, "60.0" over 60, the same item chosen
// again, a press that drags nothing), leaves the mechanism as it was saved.
// Every control that edits a stored value goes through AplicarGuardado, or
// through MarcarSiCambia with the texts it kept itself.
#include <string>
#include <utility>

class TVentanaPrincipal;

// What a change touches. The mechanism itself: a computed cycle no longer
// belongs to it and goes with the mark. Its presentation (the view's zoom,
// focus and scales, the description): the cycle stays.
enum class TAlcanceCambio { acMecanismo, acPresentacion };

// The text the window's mechanism file would hold now (TextoMecanismo);
// empty without a window.
std::string TextoGuardado(TVentanaPrincipal* Ventana);

// Marks the mechanism modified, within Alcance, when Despues differs from
// Antes. True then.
bool MarcarSiCambia(TVentanaPrincipal* Ventana, const std::string& Antes,
                    const std::string& Despues, TAlcanceCambio Alcance = TAlcanceCambio::acMecanismo);

// Whether a change within Alcance may still do anything to the mark: not
// while the mechanism is marked already and has nothing to lose with a new
// mark (no computed cycle, or a change that keeps it). Nothing without a window.
bool MarcaPendiente(const TVentanaPrincipal* Ventana, TAlcanceCambio Alcance);

// Runs Aplicar, which must leave what the file stores as a save would find
// it (a motor change solves position 0), and marks by MarcarSiCambia. True
// when it marked.
template <class TAplicar>
bool AplicarGuardado(TVentanaPrincipal* Ventana, TAplicar&& Aplicar,
                     TAlcanceCambio Alcance = TAlcanceCambio::acMecanismo) {
  if (!MarcaPendiente(Ventana, Alcance)) {
    std::forward<TAplicar>(Aplicar)();
    return false;
  }
  const std::string Antes = TextoGuardado(Ventana);
  std::forward<TAplicar>(Aplicar)();
  return MarcarSiCambia(Ventana, Antes, TextoGuardado(Ventana), Alcance);
}
