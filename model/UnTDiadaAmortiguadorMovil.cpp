/*
 * Gives the moving damper dyad its factory, type code 32 and display name. Everything else comes
 * unchanged from the dynamic dyad.
 */
#include "UnTDiadaAmortiguadorMovil.h"

#include "UnContenedorEntidades.h"

TMecanismo* TDiadaAmortiguadorMovil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                           TNodoArbol* Nodo) {
  // Same factory pattern as the other dyads: the container builds the object under Numero and
  // Nodo.
  return Contenedor.Crear<TDiadaAmortiguadorMovil>(Numero, Nodo);
}

int TDiadaAmortiguadorMovil::GetTipoEntidad() const {
  return 32;
}

std::string TDiadaAmortiguadorMovil::GetNombreTipo() const {
  return "Amortiguador Móvil";
}
