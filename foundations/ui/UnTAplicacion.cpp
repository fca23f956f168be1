#include "UnTAplicacion.h"

#include <clocale>
#include <exception>

#include "UnServicioMensajes.h"

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv) {
  std::setlocale(LC_NUMERIC, "C");
}

bool TAplicacion::notify(QObject* Receptor, QEvent* Evento) {
  try {
    return QApplication::notify(Receptor, Evento);
  } catch (const std::exception& e) {
    ServicioMensajes().Error(e.what());
  }
  return false;
}
