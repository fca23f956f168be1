#include "UnGuardarFichero.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

TResultadoGuardado Fallo(const char* Paso, const std::string& Ruta, int Codigo) {
  TResultadoGuardado r;
  r.CodigoError = Codigo;
  r.Motivo = std::string(Paso) + " '" + Ruta + "': " + std::strerror(Codigo);
  return r;
}

// The process umask, read without changing it (changing it, even briefly,
// would race with files created by other threads).
mode_t LeerUmask() {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  while (std::getline(estado, linea)) {
    if (linea.rfind("Umask:", 0) == 0) {
      mode_t m = 0;
      bool hay = false;
      for (char c : linea.substr(6)) {
        if (c >= '0' && c <= '7') {
          m = static_cast<mode_t>(m * 8 + static_cast<mode_t>(c - '0'));
          hay = true;
        }
      }
      if (hay) return m & 0777;
    }
  }
  return 022;
}

bool EscribirTodo(int Fd, std::string_view Contenido, int& Codigo) {
  const char* p = Contenido.data();
  std::size_t quedan = Contenido.size();
  while (quedan > 0) {
    const ssize_t n = ::write(Fd, p, quedan);
    if (n < 0) {
      if (errno == EINTR) continue;
      Codigo = errno;
      return false;
    }
    p += n;
    quedan -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TResultadoGuardado GuardarFicheroAtomico(const std::string& NombreFichero,
                                         std::string_view Contenido) {
  if (NombreFichero.empty()) return Fallo("save", NombreFichero, ENOENT);

  const std::size_t barra = NombreFichero.find_last_of('/');
  const std::string carpeta =
      barra == std::string::npos ? std::string(".") : NombreFichero.substr(0, barra + 1);

  // Permission bits of the file being replaced, or those of a new file. A
  // target that is no regular file (a folder) makes the rename fail below.
  mode_t modo = 0666 & ~LeerUmask();
  struct stat st {};
  if (::stat(NombreFichero.c_str(), &st) == 0 && S_ISREG(st.st_mode)) modo = st.st_mode & 07777;

  std::string plantilla = carpeta + (barra == std::string::npos ? "/" : "") + ".kinetra-XXXXXX";
  std::vector<char> nombreTemporal(plantilla.begin(), plantilla.end());
  nombreTemporal.push_back('\0');
  const int fd = ::mkostemp(nombreTemporal.data(), O_CLOEXEC);
  if (fd < 0) return Fallo("create temporary file in", carpeta, errno);
  const std::string temporal(nombreTemporal.data());

  // Any failure from here on removes the temporary file; the target is untouched.
  auto abandonar = [&](const char* Paso, const std::string& Ruta, int Codigo, bool Cerrar) {
    if (Cerrar) ::close(fd);
    ::unlink(temporal.c_str());
    return Fallo(Paso, Ruta, Codigo);
  };

  int codigo = 0;
  if (::fchmod(fd, modo) != 0) return abandonar("chmod", temporal, errno, true);
  if (!EscribirTodo(fd, Contenido, codigo)) return abandonar("write", temporal, codigo, true);
  if (::fsync(fd) != 0) return abandonar("fsync", temporal, errno, true);
  if (::close(fd) != 0) return abandonar("close", temporal, errno, false);
  if (::rename(temporal.c_str(), NombreFichero.c_str()) != 0)
    return abandonar("rename over", NombreFichero, errno, false);

  // Make the rename itself durable; the new content is already in place, so
  // a failure here does not undo the save.
  const int dfd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  TResultadoGuardado r;
  r.Correcto = true;
  return r;
}
