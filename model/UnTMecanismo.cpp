#include "UnTMecanismo.h"

TNodoArbol* TMecanismo::GetNodoReferencia() const {
  return nullptr;
}

void TMecanismo::Recolectar(TListaEntidad& Lista) {
  if (Recolectada) return;
  Recolectada = true;
  AgregarSinRepetir<TEntidad>(Lista, this);
}
