/*
 * Implements the shared harness for the main-window tests. TEntornoVentana resets the window's
 * global state for one test, points the data folder at a temporary folder and copies the fixture
 * shapes in, then puts the saved globals back when it is destroyed. TMotorPrueba installs itself
 * as the window motor for its lifetime, and TVentanaRegistro journals each placement on the board.
 * TProgramaPrueba builds the main window inside that environment, whose member is constructed
 * before its body runs.
 */
#include "EntornoVentana.h"

#include <filesystem>

#include "UnCIRs.h"
#include "UnEnlaceRecientes.h"
#include "UnNombres.h"
#include "UnPanelSplash.h"
#include "UnPantalla.h"
#include "UnPathsKinetra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPreferencias.h"
#include "UnTServidorFormas.h"
#include "UnVentanaPrincipal.h"

// The motor installed before this one is kept so the destructor can reinstall it, so nested test
// motors should be destroyed in reverse order.
TMotorPrueba::TMotorPrueba() : anterior(InstalarMotorVentana(this)) {}

TMotorPrueba::~TMotorPrueba() { InstalarMotorVentana(anterior); }

void TMotorPrueba::InicializarPosicion() {
  if (Diario) Diario->push_back("InicializarPosicion");
}

void TMotorPrueba::InicializarVelocidadAceleracion() {
  if (Diario) Diario->push_back("InicializarVelocidadAceleracion");
}

void TVentanaRegistro::SituarEnPizarra() {
  if (diario) diario->push_back("SituarEnPizarra " + nombre);
  TVentanaHerramienta::SituarEnPizarra();
}

// The board hooks are saved to be restored later, while the window hooks are simply cleared.
TEntornoVentana::TEntornoVentana() : enganchesPizarra(EnganchesPizarra()) {
  EnganchesVentana() = {};
  Formularios().Liberar();
  Formularios().RestablecerFabricas();
  ProveedorPantalla() = [] { return TTamanoPantalla{1024, 768}; };
  Preferencias().CargarValoresPorDefecto();
  Preferencias().EstablecerFichero({});
  DefinicionCiclo() = TDefinicionCiclo{};
  EntidadMotora() = TEntidadMotora{};
  ReiniciarContadores();
  NodoMecanismo = nullptr;
  VaciarCIRs();
  // The old data folder is saved before InicializarCarpetas so the destructor can restore it.
  carpetaDatos = CarpetaDatos;
  InicializarCarpetas(Programa.Ruta().string());
  CarpetaDatos = Datos.Ruta().string() + "/";
  // The program folder's shapes: the one-shape fixture, so that new links find shape 0.
  std::filesystem::copy(std::string(KINETRA_FIXTURES) + "/formas", Programa.Ruta() / "Formas");
}

TEntornoVentana::~TEntornoVentana() {
  Formularios().Liberar();
  Formularios().RestablecerFabricas();
  delete PanelSplash;
  PanelSplash = nullptr;
  EnganchesVentana() = {};
  ProveedorPantalla() = nullptr;
  Preferencias().CargarValoresPorDefecto();
  DefinicionCiclo() = TDefinicionCiclo{};
  EntidadMotora() = TEntidadMotora{};
  ReiniciarContadores();
  VaciarCIRs();
  EnganchesPizarra() = enganchesPizarra;
  CarpetaDatos = carpetaDatos;
  InstalarServidorFormas(nullptr);
}

void Anotar(std::function<void()>& Enganche, TDiario& Diario, const std::string& Nombre) {
  // The journal is captured by reference, so it must outlive the hook; the name is copied.
  Enganche = [&Diario, Nombre] { Diario.push_back(Nombre); };
}

std::unique_ptr<TVentanaPrincipal> CrearVentana(bool Abierto) {
  auto v = std::make_unique<TVentanaPrincipal>();
  v->CargarSolapasVisualizacion();
  if (Abierto) v->SetModoEdicion(true);
  return v;
}

TProgramaPrueba::TProgramaPrueba() {
  MovimientoRelativo().Inicializar();
  // As the start-up does before the main window exists.
  InstalarEnlaceRecientes();
  InstalarFiltroCapturas();
  auto Ventana = CrearVentana(true);
  // V is taken before ownership moves into the registry and stays valid until the registry frees
  // its forms.
  V = Ventana.get();
  Formularios().Registrar(frmVentanaPrincipal, std::move(Ventana));
  Formularios().CrearFormularios();
}

TProgramaPrueba::~TProgramaPrueba() {
  Formularios().Liberar();
  MovimientoRelativo().Inicializar();
}
