#include "UnTAplicacion.h"

#include <clocale>
#include <exception>
#include <new>

#include "UnServicioMensajes.h"
#include "UnTVersionInfo.h"

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv) {
  std::setlocale(LC_NUMERIC, "C");
  // The display name, which titles every message box, follows the application
  // name: set through the name, Qt does not append it to every window title.
  setApplicationName(QString::fromStdString(NombreProductoAplicacion()));
}

bool TAplicacion::notify(QObject* Receptor, QEvent* Evento) {
  try {
    return QApplication::notify(Receptor, Evento);
  } catch (const std::bad_alloc&) {
    // A long computation that ran out of memory has put back what it changed
    // on its way out; the library's own text would say nothing to the user.
    ServicioMensajes().Error(TextoMemoriaInsuficiente);
  } catch (const std::exception& e) {
    ServicioMensajes().Error(e.what());
  } catch (...) {
    // Not a standard exception (an int, a type of a library): no text to show.
    ServicioMensajes().Error(TextoErrorInesperado);
  }
  return false;
}
