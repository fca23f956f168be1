#include "UnArranque.h"

#include <memory>

#include "UnEnganchesVentana.h"
#include "UnEnlaceRecientes.h"
#include "UnFormularios.h"
#include "UnMecanismosRecientes.h"
#include "UnMenusFormas.h"
#include "UnModuloRecursos.h"
#include "UnNombreProducto.h"
#include "UnPanelSplash.h"
#include "UnPantalla.h"
#include "UnPathsKinetra.h"
#include "UnResolutorComponentes.h"
#include "UnServicioDialogos.h"
#include "UnServicioEscritorio.h"
#include "UnServicioEscritorioQt.h"
#include "UnServicioMensajes.h"
#include "UnServicioMensajesQt.h"
#include "UnTAplicacion.h"
#include "UnTHebraDescarga.h"
#include "UnTPreferencias.h"
#include "UnTServidorFormas.h"
#include "UnTVersionInfo.h"
#include "UnTraduccionQt.h"
#include "UnVentanaPrincipal.h"

namespace {
// The program's shape server, made anew at each start-up.
std::unique_ptr<TServidorFormas>& ServidorPrograma() {
  static std::unique_ptr<TServidorFormas> Servidor;
  return Servidor;
}

// The free shapes of the shapes folder, before any link (the main window
// creates the frame link), and the shared default shape's outline.
void CrearServidorFormas() {
  InstalarServidorFormas(nullptr);
  ServidorPrograma() = std::make_unique<TServidorFormas>(CarpetaFormas);
  InstalarServidorFormas(ServidorPrograma().get());
  InstalarEleccionFormas(*ServidorPrograma());
  ConstruirPatronForma(FormaPorDefecto());
}
}  // namespace

bool Arrancar(const std::vector<std::string>& Argumentos) {
  // The start window, owned by nobody until the main window takes it.
  delete PanelSplash;
  PanelSplash = new TPanelSplash;
  // 3.
  NombreProducto = "Kinetra";
  // The preferences: defaults, then what the file holds.
  TPreferencias& preferencias = Preferencias();
  preferencias.CargarValoresPorDefecto();
  preferencias.EstablecerFichero(CarpetaDatos + "Preferencias.ini");
  preferencias.Cargar();
  // The stored preference decides whether the start window shows.
  if (preferencias.GetMostrarSplash()) PanelSplash->MostrarPintada();
  CrearServidorFormas();
  // The main window's creation hands the list its submenu.
  InstalarEnlaceRecientes();
  // The capture dialog's types, which the main window's creation takes.
  InstalarFiltroCapturas();
  // The forms, the main window first.
  Formularios().CrearFormularios();
  TVentanaPrincipal* ventana = VentanaPrincipal;
  // 7.
  if (!PantallaSuficiente(TamanoPantallaPrincipal())) {
    ServicioMensajes().Error("Se requiere una resolución MÍNIMA de 800 x 600 píxeles para ejecutar el " +
                             NombreProductoAplicacion() + " " + VersionAplicacion());
    if (PanelSplash) PanelSplash->hide();
    return false;
  }
  if (!ventana) return false;
  // 8.-10.
  ventana->CargarSolapasVisualizacion();
  ventana->CerrarMecanismo();
  ventana->show();
  // Each fallback the folders took, once, now that the window is there.
  for (const std::string& mensaje : MensajesCarpetas()) ServicioMensajes().Advertir(mensaje);
  const std::string descartadas =
      TextoFormasDescartadas(ServidorPrograma()->GetFicherosDescartados());
  if (!descartadas.empty()) ServicioMensajes().Advertir(descartadas);
  // Hidden once; from now on it closes only by a click.
  if (PanelSplash) {
    PanelSplash->hide();
    PanelSplash->SalirModoArranque();
  }
  // 12.
  ventana->ActualizarTitulo();
  // Exactly one argument is a mechanism file, whatever its extension.
  if (Argumentos.size() == 1)
    if (const auto& abrir = EnganchesVentana().AbrirMecanismo) abrir(Argumentos.front());
  return true;
}

int EjecutarKinetra(int argc, char** argv) {
  // The downloader's library, once, before any thread exists.
  InicializarDescargas();
  InicializarCarpetas();
  // 1.
  TAplicacion aplicacion(argc, argv);
  // Qt's standard buttons and dialogs in Spanish too; without the catalogue
  // they stay in English.
  CargarTraduccionQt();
  TServicioMensajesQt mensajes;
  InstalarServicioMensajes(&mensajes);
  TServicioEscritorioQt escritorio;
  InstalarServicioEscritorio(&escritorio);
  InstalarResolutorComponentesQt();

  std::vector<std::string> argumentos;
  for (int i = 1; i < argc; ++i) argumentos.emplace_back(argv[i]);
  // The shared dialogs are the program's dialog service from the moment
  // their module, one of the forms, exists.
  Formularios().Fabrica(frmModuloRecursos) = [] {
    auto modulo = std::make_unique<TModuloRecursos>();
    InstalarServicioDialogos(modulo.get());
    return modulo;
  };
  int resultado = 0;
  // 14.
  if (Arrancar(argumentos)) {
    resultado = aplicacion.exec();
    // Once, while the window and its submenu still exist; a list that cannot
    // be written is lost without a word.
    (void)ListaMecanismosRecientes().Guardar();
  }

  InstalarServicioDialogos(nullptr);
  Formularios().Liberar();
  InstalarServidorFormas(nullptr);
  ServidorPrograma().reset();
  InstalarServicioEscritorio(nullptr);
  InstalarServicioMensajes(nullptr);
  FinalizarDescargas();
  return resultado;
}
