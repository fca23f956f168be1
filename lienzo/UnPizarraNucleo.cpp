#include "UnPizarraNucleo.h"

#include <stdexcept>

namespace {
TPizarraNucleo* PizarraActual = nullptr;
}

TPizarraNucleo* PizarraInstalada() {
  return PizarraActual;
}

TPizarraNucleo& Pizarra() {
  if (!PizarraActual) throw std::logic_error("No hay pizarra instalada");
  return *PizarraActual;
}

TPizarraNucleo* InstalarPizarra(TPizarraNucleo* Pizarra) {
  TPizarraNucleo* Anterior = PizarraActual;
  PizarraActual = Pizarra;
  return Anterior;
}

TDestinoTemporal::TDestinoTemporal(TPizarraNucleo& Pizarra, TDestinoPizarra Destino)
    : pizarra(Pizarra) {
  pizarra.EstablecerDestino(Destino);
}

TDestinoTemporal::~TDestinoTemporal() {
  // A destructor cannot report; a recording that failed to close is reported
  // by the save that follows it.
  try {
    pizarra.EstablecerDestino(TDestinoPizarra::destinoPantalla);
  } catch (...) {
  }
}
