// Kinetra start-up. For now the main window is an empty placeholder; the
// program's services are installed as the windows will expect them.
#include <QApplication>
#include <QMainWindow>
#include <clocale>

#include "UnModuloRecursos.h"
#include "UnPathsKinetra.h"
#include "UnResolutorComponentes.h"
#include "UnServicioDialogos.h"
#include "UnServicioEscritorio.h"
#include "UnServicioEscritorioQt.h"
#include "UnServicioMensajes.h"
#include "UnServicioMensajesQt.h"

int main(int argc, char** argv) {
  InicializarCarpetas();
  QApplication app(argc, argv);
  // Numbers are written and read with "." whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");

  TServicioMensajesQt mensajes;
  InstalarServicioMensajes(&mensajes);
  TModuloRecursos recursos;
  InstalarServicioDialogos(&recursos);
  TServicioEscritorioQt escritorio;
  InstalarServicioEscritorio(&escritorio);
  InstalarResolutorComponentesQt();
  // A folder that could not be found is reported once.
  for (const auto& mensaje : MensajesCarpetas()) ServicioMensajes().Advertir(mensaje);

  QMainWindow ventana;
  ventana.setWindowTitle("Kinetra");
  ventana.resize(1024, 700);
  ventana.show();
  // A mechanism file given on the command line is accepted and not opened yet.
  const int resultado = app.exec();
  InstalarServicioEscritorio(nullptr);
  InstalarServicioDialogos(nullptr);
  InstalarServicioMensajes(nullptr);
  return resultado;
}
