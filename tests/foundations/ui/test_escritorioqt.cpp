// The Qt desktop service: which addresses and documents it hands over, and
// programs started with an argument vector that no shell ever reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UnServicioEscritorioQt.h"

namespace fs = std::filesystem;

namespace {
// Makes a new, uniquely named folder under the system temporary directory and returns its path, or
// an empty path when mkdtemp fails; each test checks for the empty path before writing into it.
fs::path CarpetaTemporal() {
  std::string plantilla = (fs::temp_directory_path() / "kinetra-escritorio-XXXXXX").string();
  // mkdtemp replaces the six trailing X's in place, so it needs the string's writable buffer, and
  // on success plantilla then holds the real folder name.
  if (!::mkdtemp(plantilla.data())) return {};
  return plantilla;
}
}  // namespace

TEST(EscritorioQt, DireccionesYDocumentos) {
  const fs::path T = CarpetaTemporal();
  ASSERT_FALSE(T.empty());
  { std::ofstream(T / "Manual Kinetra.pdf") << "%PDF"; }

  const QUrl web = DireccionDocumento("https://example.org/descargas/version.html");
  EXPECT_TRUE(web.isValid());
  EXPECT_EQ(web.scheme(), "https");
  EXPECT_EQ(web.host(), "example.org");
  // The scheme comes back in lower case even when written in capitals ("HTTP" gives "http").
  EXPECT_EQ(DireccionDocumento("HTTP://example.org").scheme(), "http");

  // A document: the local file, spaces and all.
  const QUrl doc = DireccionDocumento((T / "Manual Kinetra.pdf").string());
  EXPECT_TRUE(doc.isLocalFile());
  EXPECT_EQ(doc.toLocalFile().toStdString(), (T / "Manual Kinetra.pdf").string());

  // Nothing to open: a missing document, an empty text, other schemes (taken
  // as document names, which do not exist).
  for (const std::string& nada : {(T / "Guia Kinetra.pdf").string(), std::string(),
                                  std::string("mailto:x@example.org"),
                                  std::string("javascript:alert(1)")})
    EXPECT_FALSE(DireccionDocumento(nada).isValid()) << nada;

  TServicioEscritorioQt escritorio;
  // A document that does not exist is not opened, and AbrirDocumento reports false.
  EXPECT_FALSE(escritorio.AbrirDocumento((T / "Guia Kinetra.pdf").string()));
  fs::remove_all(T);
}

TEST(EscritorioQt, ProgramaConVectorDeArgumentos) {
  const fs::path T = CarpetaTemporal();
  ASSERT_FALSE(T.empty());
  const fs::path programa = T / "registrar";
  const fs::path salida = T / "argumentos.txt";
  {
    std::ofstream f(programa);
    // The script prints each argument on its own line into a .tmp file and only then renames it,
    // so the wait below never reads a half-written list.
    f << "#!/bin/sh\n"
      << "printf '%s\\n' \"$@\" > '" << salida.string() << ".tmp'\n"
      << "mv '" << salida.string() << ".tmp' '" << salida.string() << "'\n";
  }
  ::chmod(programa.c_str(), 0700);

  // Each argument holds something a shell would split, run or expand: a space, a semicolon
  // followed by a command, a variable, a leading dash and non-ASCII letters. If any of them
  // arrives changed, or the touch creates "mal", the program went through a shell.
  const std::vector<std::string> argumentos = {"uno dos", "; touch " + (T / "mal").string(),
                                               "$HOME", "--opcion", "ñandú"};
  TServicioEscritorioQt escritorio;
  ASSERT_TRUE(escritorio.IniciarPrograma(programa.string(), argumentos));
  // The program runs apart from the test, so qWaitFor keeps events flowing for up to 10 seconds
  // until the renamed file appears.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(salida); }, 10000));
  ASSERT_TRUE(fs::exists(salida));
  std::ifstream f(salida);
  std::vector<std::string> recibidos;
  for (std::string l; std::getline(f, l);) recibidos.push_back(l);
  EXPECT_EQ(recibidos, argumentos);
  EXPECT_FALSE(fs::exists(T / "mal"));

  // A program that does not exist is not started, and IniciarPrograma reports false.
  EXPECT_FALSE(escritorio.IniciarPrograma((T / "no-existe").string(), {}));
  fs::remove_all(T);
}
