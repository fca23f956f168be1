#pragma once
// The program's four fixed folders, each an absolute path with a trailing "/".
// They are set by one explicit call, first thing in main(), before any window
// exists; until then they are empty.
#include <string>
#include <vector>

// Folder of the executable: manuals, "Funciones", "Trayectorias", script help.
extern std::string CarpetaAplicacion;
// CarpetaAplicacion + "Formas/": the free-shape files.
extern std::string CarpetaFormas;
// Private per-user settings folder ($XDG_CONFIG_HOME/Kinetra/ or
// ~/.config/Kinetra/, mode 0700): preferences, recent files, downloads.
extern std::string CarpetaDatos;
// The user's desktop (else home): initial folder of file dialogs.
extern std::string CarpetaEscritorio;

// Sets the four folders and creates CarpetaDatos with its parents. When the
// settings folder cannot be had, a private temporary folder stands in; when
// there is no home, the current folder is the desktop. Each such fallback
// lists its sentence in MensajesCarpetas. CarpetaPrograma, when not empty,
// stands for the executable's folder (tests, which must not write beside the
// shared test executable).
void InicializarCarpetas(const std::string& CarpetaPrograma = {});

// The sentences of the fallbacks taken by the last InicializarCarpetas, for the
// start-up to show once.
const std::vector<std::string>& MensajesCarpetas();

// Creates Ruta and every missing parent, each new folder with mode 0700.
// True when Ruta is then a folder (also when it already was one).
bool CrearCarpetaPrivada(const std::string& Ruta);
