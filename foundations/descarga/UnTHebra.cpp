#include "UnTHebra.h"

THebra::~THebra() { Esperar(); }

void THebra::CrearHilo(bool Suspendido) {
  Esperar();
  preparado = true;
  if (!Suspendido) Reanudar();
}

void THebra::Reanudar() {
  if (!preparado || hilo.joinable()) return;
  preparado = false;
  // The result is read only after the join, which orders it.
  hilo = std::thread([this] { resultado = Ejecutar(); });
}

void THebra::Esperar() {
  if (hilo.joinable()) hilo.join();
}
