/*
 * Checks the version record read from the running executable against the version in the top-level
 * CMakeLists.txt, whose project() line is parsed by hand and padded to four numbers. It also
 * checks that a symbolic link to the executable reads the same record, and that a copy, a folder
 * or a missing path leaves everything empty and reports an informational message with the error
 * code. A TVersionInfo that never read a file gives zeros and empty text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MensajesGuionizados.h"
#include "UnTVersionInfo.h"
#include "CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace {
// The version of the project() line of the top-level CMakeLists.txt, padded to
// four numbers: what the build is meant to stamp into the executable.
std::vector<int> VersionDelProyecto() {
  // Two levels above the fixtures path, which is where the top-level CMakeLists.txt is expected.
  std::ifstream f(fs::path(KINETRA_FIXTURES) / ".." / ".." / "CMakeLists.txt");
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string texto = ss.str();
  const std::string clave = "project(Kinetra VERSION ";
  const auto p = texto.find(clave);
  // An empty result makes the size check in the test below fail with its message.
  if (p == std::string::npos) return {};
  std::vector<int> numeros;
  std::size_t i = p + clave.size();
  // Reads dot-separated numbers until a non-digit or a missing dot, keeping at most four: "1.2.3)"
  // gives 1, 2, 3, which the padding below turns into 1, 2, 3, 0.
  while (i < texto.size() && numeros.size() < 4) {
    int n = 0;
    bool digito = false;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, digito = true)
      n = n * 10 + (texto[i] - '0');
    if (!digito) break;
    numeros.push_back(n);
    if (i >= texto.size() || texto[i] != '.') break;
    ++i;
  }
  while (numeros.size() < 4) numeros.push_back(0);
  return numeros;
}

}  // namespace

TEST(VersionInfo, TheRunningExecutableCarriesTheProjectVersion) {
  const auto proyecto = VersionDelProyecto();
  ASSERT_EQ(proyecto.size(), 4u) << "no project(Kinetra VERSION ...) line";
  std::string texto;
  for (int i = 0; i < 4; ++i) {
    char buf[16];
    // to_chars writes no terminator, so the string is built from buf up to the returned end
    // pointer.
    texto += std::string(buf, std::to_chars(buf, buf + sizeof buf, proyecto[i]).ptr);
    if (i < 3) texto += '.';
  }
  EXPECT_EQ(VersionAplicacion(), texto);
  EXPECT_EQ(NombreProductoAplicacion(), "Kinetra");

  TVersionInfo v;
  // On Linux this link names the running test binary.
  v.LeerFichero("/proc/self/exe");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.ObtenerNumero(i), proyecto[i]) << i;
  EXPECT_EQ(v.ObtenerNumero(4), 0);
  EXPECT_EQ(v.ObtenerNumero(-1), 0);
  EXPECT_EQ(v.NombreFichero(), "/proc/self/exe");
  // Spanish (Spain) 0x0C0A, code page 1252 = 0x04E4.
  EXPECT_EQ(v.ClaveTraduccion(), "0C0A04E4");

  struct Caso { int indice; std::string valor; };
  const Caso casos[] = {
      {0, "Español"}, {3, texto},  {4, "Kinetra"}, {7, "kinetra"},
      {8, "Kinetra"}, {9, texto},  {11, ""},       {-1, ""},
  };
  // Indices 11 and -1 have no value and give empty text.
  for (const auto& c : casos) EXPECT_EQ(v.ObtenerValor(c.indice), c.valor) << c.indice;
}

TEST(VersionInfo, LinksToTheExecutableAreResolved) {
  TCarpetaTemporal t;
  ASSERT_FALSE(t.Ruta().empty());
  const fs::path enlace = t.Ruta() / "enlace";
  // The link points at the real binary, not at the /proc entry.
  fs::create_symlink(fs::read_symlink("/proc/self/exe"), enlace);
  TVersionInfo v;
  v.LeerFichero(enlace.string());
  EXPECT_EQ(v.NombreFichero(), enlace.string());
  EXPECT_EQ(v.ObtenerValor(8), "Kinetra");
  EXPECT_EQ(v.ObtenerValor(3), VersionAplicacion());
}

TEST(VersionInfo, AnyOtherFileHasNoRecordAndSaysSo) {
  TCarpetaTemporal t;
  ASSERT_FALSE(t.Ruta().empty());
  const fs::path otro = t.Ruta() / "otro.exe";
  // A copy of the executable is another file: it carries no record either.
  fs::copy_file(fs::read_symlink("/proc/self/exe"), otro);

  struct Caso { fs::path fichero; const char* mensaje; };
  const Caso casos[] = {
      // The look-up found the file: error code 0.
      {otro, "GetFileVersionInfoSize error #:0"},
      {t.Ruta(), "GetFileVersionInfoSize error #:0"},
      // ENOENT is 2 on Linux.
      {t.Ruta() / "no-existe", "GetFileVersionInfoSize error #:2"},
  };
  for (const auto& c : casos) {
    TVersionInfo v;
    // What was loaded before is forgotten.
    v.LeerFichero("/proc/self/exe");
    ASSERT_EQ(v.ObtenerValor(8), "Kinetra");
    // Registers the message this failing read should produce; VerificarAgotado after the loop
    // checks that every registered message was used.
    Mensajes().EsperarMensaje(TTipoMensaje::tmInformacion, c.mensaje);
    v.LeerFichero(c.fichero.string());
    EXPECT_EQ(v.NombreFichero(), "") << c.fichero;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v.ObtenerNumero(i), 0) << c.fichero << " " << i;
    for (int i = 0; i < TVersionInfo::NumeroValores; ++i)
      EXPECT_EQ(v.ObtenerValor(i), "") << c.fichero << " " << i;
  }
  Mensajes().VerificarAgotado();
}

TEST(VersionInfo, NothingLoadedGivesZeroAndEmpty) {
  const TVersionInfo v;
  EXPECT_EQ(v.ObtenerNumero(0), 0);
  EXPECT_EQ(v.ObtenerValor(3), "");
  EXPECT_EQ(v.NombreFichero(), "");
}
