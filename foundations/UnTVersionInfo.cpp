/*
 * Answers version queries about the running program. LeerFichero accepts a path only when stat
 * shows it is the running executable, and then marks the object loaded with a fixed translation
 * key and language name. ObtenerNumero and ObtenerValor then return the Version* constants by
 * index, with the texts cut to 254 code points; before a successful LeerFichero they return 0 and
 * "". VersionAplicacion and NombreProductoAplicacion chain both steps on the executable's own
 * path.
 */
#include "UnTVersionInfo.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>

#include "UnServicioMensajes.h"
#include "VersionKinetra.h"

namespace {
// The running executable; stat() follows the link to the program file.
constexpr const char* RutaEjecutable = "/proc/self/exe";

// Spanish (Spain), Windows-1252: the record's only translation.
constexpr const char* ClaveEspanol = "0C0A04E4";
constexpr const char* NombreEspanol = "Español";

constexpr std::size_t MaximoCaracteres = 254;

// The first 254 characters (UTF-8 code points) of the text.
std::string Recortar(const char* Texto) {
  std::string t(Texto);
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Only bytes that start a code point are counted. With 300 ASCII bytes, i reaches 254 while
    // the count is 254, so the text is resized to 254 bytes and a multi-byte character is never
    // split.
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && caracteres++ == MaximoCaracteres) {
      t.resize(i);
      break;
    }
  }
  return t;
}

std::string EnteroATexto(int Numero) {
  char buf[16];
  // An int takes at most 11 characters, so 16 bytes always hold it.
  const auto r = std::to_chars(buf, buf + sizeof buf, Numero);
  return std::string(buf, r.ptr);
}
}  // namespace

void TVersionInfo::LeerFichero(const std::string& Fichero) {
  // Cleared first so that a failed call leaves the object unloaded, even after an earlier success.
  nombreFichero.clear();
  claveTraduccion.clear();
  nombreIdioma.clear();
  cargado = false;

  struct stat fichero {}, ejecutable {};
  // This stays 0 when the file exists but is not the executable, so the message then reports #:0.
  int error = 0;
  bool esEjecutable = false;
  if (stat(Fichero.c_str(), &fichero) != 0) {
    error = errno;
  } else if (stat(RutaEjecutable, &ejecutable) == 0) {
    // Same device and inode: the executable itself, whatever links lead to it.
    esEjecutable = fichero.st_dev == ejecutable.st_dev && fichero.st_ino == ejecutable.st_ino;
  }
  if (!esEjecutable) {
    ServicioMensajes().Informar("GetFileVersionInfoSize error #:" + EnteroATexto(error));
    return;
  }
  nombreFichero = Fichero;
  claveTraduccion = ClaveEspanol;
  nombreIdioma = NombreEspanol;
  cargado = true;
}

int TVersionInfo::ObtenerNumero(int Indice) const {
  if (!cargado) return 0;
  switch (Indice) {
    case 0: return VersionNumeroMayor;
    case 1: return VersionNumeroMenor;
    case 2: return VersionNumeroRevision;
    case 3: return VersionNumeroCompilacion;
    default: return 0;
  }
}

std::string TVersionInfo::ObtenerValor(int Indice) const {
  if (!cargado) return "";
  switch (Indice) {
    case 0: return nombreIdioma;
    case 1: return Recortar(VersionNombreCompania);
    case 2: return Recortar(VersionDescripcionFichero);
    case 3: return Recortar(VersionTexto);
    case 4: return Recortar(VersionNombreProducto);
    case 5: return Recortar(VersionCopyright);
    case 6: return Recortar(VersionMarcas);
    case 7: return Recortar(VersionNombreEjecutable);
    case 8: return Recortar(VersionNombreProducto);
    case 9: return Recortar(VersionTexto);
    case 10: return Recortar(VersionComentarios);
    default: return "";
  }
}

std::string VersionAplicacion() {
  TVersionInfo info;
  info.LeerFichero(RutaEjecutable);
  return info.ObtenerValor(3);
}

std::string NombreProductoAplicacion() {
  TVersionInfo info;
  info.LeerFichero(RutaEjecutable);
  return info.ObtenerValor(8);
}
