/*
 * Applies the modified-mark rule by comparing the mechanism file's text from before and after a
 * change.
 */
#include "UnEdicionGuardada.h"

#include "UnFicheroMecanismo.h"
#include "UnVentanaPrincipal.h"

std::string TextoGuardado(TVentanaPrincipal* Ventana) {
  return Ventana ? TextoMecanismo(Ventana->ArbolMecanismo()) : std::string();
}

bool MarcarSiCambia(TVentanaPrincipal* Ventana, const std::string& Antes,
                    const std::string& Despues, TAlcanceCambio Alcance) {
  // With no window, or with equal texts, the mark is left alone and the result is false.
  if (!Ventana || Antes == Despues) return false;
  if (Alcance == TAlcanceCambio::acPresentacion)
    Ventana->SetModificadoConservandoCiclo();
  else
    Ventana->SetModificado(true);
  return true;
}

bool MarcaPendiente(const TVentanaPrincipal* Ventana, TAlcanceCambio Alcance) {
  if (!Ventana) return false;
  // Example: when the mechanism is already marked and a cycle has been computed, a mechanism
  // change still returns true, so that the new mark drops the cycle.
  return !Ventana->Modificado ||
         (Alcance == TAlcanceCambio::acMecanismo && Ventana->CicloCalculado);
}
