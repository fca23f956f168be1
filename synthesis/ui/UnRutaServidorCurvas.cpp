/*
 * Chooses and prepares the folder for the curve-transfer socket. It prefers the per-user runtime
 * folder and falls back to a uid-named folder inside the temp folder, giving up when the path is
 * too long or the folder fails the private-folder check.
 */
#include "UnRutaServidorCurvas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string SinBarraFinal(std::string Ruta) {
  while (Ruta.size() > 1 && Ruta.back() == '/') Ruta.pop_back();
  return Ruta;
}

std::string Temporal(const std::string& Dado) {
  if (!Dado.empty()) return SinBarraFinal(Dado);
  const char* t = std::getenv("TMPDIR");
  // A relative or empty TMPDIR is ignored in favour of /tmp.
  if (t && t[0] == '/') return SinBarraFinal(t);
  return "/tmp";
}

}  // namespace

bool CarpetaPrivadaValida(const std::string& Carpeta) {
  // An existing path (EEXIST) is accepted here; it faces the same checks below as a newly made
  // folder.
  if (::mkdir(Carpeta.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat: a symbolic link planted in the folder's place is refused, not followed.
  if (::lstat(Carpeta.c_str(), &st) != 0) return false;
  // Mask 077 covers the group and other bits, so mode 0700 passes while 0750 fails.
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string RutaServidorCurvas(const std::string& TemporalSistema) {
  static const std::string nombre = "/comparacion-curvas";
  std::string carpeta;
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && xdg[0] == '/') {
    carpeta = SinBarraFinal(xdg) + "/Kinetra";
    // An over-long runtime path is dropped, so the temp-folder path is tried instead.
    if (carpeta.size() + nombre.size() > LongitudMaximaRutaSocket) carpeta.clear();
  }
  if (carpeta.empty()) {
    carpeta = Temporal(TemporalSistema) + "/Kinetra-" + std::to_string(::geteuid());
    if (carpeta.size() + nombre.size() > LongitudMaximaRutaSocket) return {};
  }
  if (!CarpetaPrivadaValida(carpeta)) return {};
  return carpeta + nombre;
}
