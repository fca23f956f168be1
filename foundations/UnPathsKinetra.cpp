/*
 * Sets the folder globals once at start-up and records each fallback it takes. The program folder
 * comes from the given path or /proc/self/exe. The settings folder is created privately under the
 * common data folder, or else a fresh private temporary folder is used. A missing desktop becomes
 * the current folder.
 */
#include "UnPathsKinetra.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "UnFolderDialog.h"

std::string CarpetaAplicacion;
std::string CarpetaFormas;
std::string CarpetaDatos;
std::string CarpetaEscritorio;

namespace {
// Cleared by each InicializarCarpetas, so it lists only that call's fallbacks.
std::vector<std::string> mensajes;

std::string ConBarraFinal(std::string Ruta) {
  if (Ruta.empty() || Ruta.back() != '/') Ruta += '/';
  return Ruta;
}

bool EsCarpeta(const std::string& Ruta) {
  struct stat st {};
  return ::stat(Ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CarpetaActual() {
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf)) return ConBarraFinal(buf);
  return "/";
}

std::string CarpetaEjecutable() {
  char buf[PATH_MAX];
  // readlink adds no terminating zero, so its length n builds the string.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return CarpetaActual();
  std::string ruta(buf, static_cast<std::size_t>(n));
  const auto barra = ruta.rfind('/');
  if (barra == std::string::npos) return CarpetaActual();
  // Keeps the slash, so "/opt/app/bin" gives "/opt/app/".
  return ruta.substr(0, barra + 1);
}

// A fresh folder only this user can enter, for the settings of this run.
std::string CarpetaTemporalPrivada() {
  const char* tmp = std::getenv("TMPDIR");
  // TMPDIR counts only when absolute; mkdtemp replaces the six X in place and creates the folder
  // with mode 0700.
  std::string plantilla = (tmp && tmp[0] == '/') ? ConBarraFinal(tmp) : std::string("/tmp/");
  plantilla += "Kinetra-XXXXXX";
  if (::mkdtemp(plantilla.data())) return plantilla + "/";
  return CarpetaActual();
}
}  // namespace

bool CrearCarpetaPrivada(const std::string& Ruta) {
  if (Ruta.empty()) return false;
  // Each prefix that ends just before a "/" (and the whole path) in turn.
  for (std::size_t fin = Ruta.find('/', 1);; fin = Ruta.find('/', fin + 1)) {
    const std::string parcial = Ruta.substr(0, fin);
    // Empty prefixes and those ending in "/" (from "//" or a trailing "/") are skipped; for "/a/b"
    // the tries are "/a" then "/a/b".
    if (!parcial.empty() && parcial.back() != '/') {
      if (::mkdir(parcial.c_str(), 0700) == 0) {
        // The umask may have taken bits we need.
        ::chmod(parcial.c_str(), 0700);
      } else if (errno != EEXIST || !EsCarpeta(parcial)) {
        // Fails when mkdir fails for another reason or the name exists but is no folder; a folder
        // that already exists is kept with its mode.
        return false;
      }
    }
    if (fin == std::string::npos) break;
  }
  return EsCarpeta(Ruta);
}

void InicializarCarpetas(const std::string& CarpetaPrograma) {
  mensajes.clear();
  CarpetaAplicacion = CarpetaPrograma.empty() ? CarpetaEjecutable() : ConBarraFinal(CarpetaPrograma);
  CarpetaFormas = CarpetaAplicacion + "Formas/";

  const std::optional<std::string> config = ObtenerCarpetaDatosComunes();
  if (config && CrearCarpetaPrivada(*config + "Kinetra")) {
    CarpetaDatos = *config + "Kinetra/";
  } else {
    CarpetaDatos = CarpetaTemporalPrivada();
    mensajes.push_back(TextoSinCarpetaDatos);
  }

  if (const auto escritorio = ObtenerCarpetaEscritorio()) {
    CarpetaEscritorio = *escritorio;
  } else {
    CarpetaEscritorio = CarpetaActual();
    mensajes.push_back(TextoSinCarpetaEscritorio);
  }
}

const std::vector<std::string>& MensajesCarpetas() { return mensajes; }
