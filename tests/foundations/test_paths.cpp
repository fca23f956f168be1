// The four fixed folders: where settings go, the private fallback when they
// cannot go there, the desktop from user-dirs.dirs, and the program folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "UnFolderDialog.h"
#include "UnPathsKinetra.h"
#include "VariableEntorno.h"

namespace fs = std::filesystem;

namespace {

// Gives the permission bits, including setuid, setgid and sticky, or -1 when stat fails.
int Modo(const std::string& Ruta) {
  struct stat st {};
  if (::stat(Ruta.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// Binary mode writes the text byte for byte and truncates any existing file.
void Escribir(const fs::path& Ruta, const std::string& Texto) {
  std::ofstream f(Ruta, std::ios::binary);
  f << Texto;
}

// A private temporary folder T with HOME = T, no XDG_CONFIG_HOME and TMPDIR
// inside T, so that every fallback stays inside it too.
class Carpetas : public ::testing::Test {
protected:
  // mkdtemp fills in the XXXXXX in place, so plantilla then holds the real folder. The environment
  // is changed only after the folders exist; per the fixture comment, a null value leaves
  // XDG_CONFIG_HOME unset.
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "kinetra-carpetas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    T = plantilla;
    fs::create_directory(T / "tmp");
    fs::create_directory(T / "programa");
    home.emplace("HOME", T.c_str());
    xdg.emplace("XDG_CONFIG_HOME", nullptr);
    tmpdir.emplace("TMPDIR", (T / "tmp").c_str());
  }
  // The environment is restored in reverse order before the folder is removed; the error_code
  // overload keeps a failed removal from throwing.
  void TearDown() override {
    tmpdir.reset();
    xdg.reset();
    home.reset();
    std::error_code ec;
    fs::remove_all(T, ec);
  }
  // The program folder is passed explicitly, so CarpetaAplicacion points into T.
  void Inicializar() { InicializarCarpetas((T / "programa").string()); }

  fs::path T;
  std::optional<TVariableEntorno> home, xdg, tmpdir;
};
}  // namespace

// The settings folder and its missing parent .config must both be created, ending in '/', with
// mode 0700 and no messages.
TEST_F(Carpetas, DatosVanAConfigDelHomeCreadaConSusPadresEnModo0700) {
  ASSERT_FALSE(fs::exists(T / ".config"));
  Inicializar();
  EXPECT_EQ(CarpetaDatos, T.string() + "/.config/Kinetra/");
  EXPECT_TRUE(fs::is_directory(CarpetaDatos));
  EXPECT_EQ(Modo(CarpetaDatos), 0700);
  EXPECT_TRUE(MensajesCarpetas().empty());

  EXPECT_EQ(CarpetaAplicacion, T.string() + "/programa/");
  EXPECT_EQ(CarpetaFormas, T.string() + "/programa/Formas/");
  // No user-dirs.dirs: the desktop is home.
  EXPECT_EQ(CarpetaEscritorio, T.string() + "/");
}

// An absolute XDG_CONFIG_HOME takes the place of ~/.config entirely; u is restored when the test
// ends, before TearDown runs.
TEST_F(Carpetas, XdgConfigHomeAbsolutoManda) {
  fs::create_directory(T / "u");
  TVariableEntorno u("XDG_CONFIG_HOME", (T / "u").c_str());
  Inicializar();
  EXPECT_EQ(CarpetaDatos, T.string() + "/u/Kinetra/");
  EXPECT_EQ(Modo(CarpetaDatos), 0700);
  EXPECT_FALSE(fs::exists(T / ".config"));
}

// A relative value is ignored and the settings go under HOME.
TEST_F(Carpetas, XdgConfigHomeRelativoSeIgnora) {
  TVariableEntorno u("XDG_CONFIG_HOME", "relativa");
  Inicializar();
  EXPECT_EQ(CarpetaDatos, T.string() + "/.config/Kinetra/");
}

// An existing folder is kept as found, with its files intact.
TEST_F(Carpetas, UnaCarpetaDatosExistenteSeUsaTalCual) {
  fs::create_directories(T / ".config/Kinetra");
  Escribir(T / ".config/Kinetra/Preferencias.ini", "[Preferencias]\r\n");
  Inicializar();
  EXPECT_EQ(CarpetaDatos, T.string() + "/.config/Kinetra/");
  EXPECT_TRUE(fs::exists(CarpetaDatos + "Preferencias.ini"));
  EXPECT_TRUE(MensajesCarpetas().empty());
}

// A regular file at ~/.config makes creation fail, so the private temporary folder is used and
// exactly one message is listed.
TEST_F(Carpetas, SinCarpetaDeConfiguracionUsaUnaTemporalPrivadaYLoDice) {
  // ~/.config is a regular file: nothing can be created below it.
  Escribir(T / ".config", "no soy una carpeta");
  Inicializar();
  ASSERT_EQ(MensajesCarpetas().size(), 1u);
  EXPECT_EQ(MensajesCarpetas()[0], "No se ha podido encontrar la carpeta de la aplicación.");
  // A fresh folder of mkdtemp in TMPDIR, only for this user, never the sentence.
  EXPECT_EQ(CarpetaDatos.rfind(T.string() + "/tmp/Kinetra-", 0), 0u) << CarpetaDatos;
  EXPECT_EQ(CarpetaDatos.back(), '/');
  EXPECT_TRUE(fs::is_directory(CarpetaDatos));
  EXPECT_EQ(Modo(CarpetaDatos), 0700);
  EXPECT_EQ(CarpetaDatos.find("No se ha podido"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(T / ".config"));
  // The desktop look-up does not depend on the settings folder.
  EXPECT_EQ(CarpetaEscritorio, T.string() + "/");
}

// A file named Kinetra where the folder belongs also forces the fallback, and the file is left
// untouched.
TEST_F(Carpetas, KinetraComoFicheroTambienCaeEnLaTemporal) {
  fs::create_directory(T / ".config");
  Escribir(T / ".config/Kinetra", "");
  Inicializar();
  ASSERT_EQ(MensajesCarpetas().size(), 1u);
  EXPECT_EQ(MensajesCarpetas()[0], "No se ha podido encontrar la carpeta de la aplicación.");
  EXPECT_TRUE(fs::is_regular_file(T / ".config/Kinetra"));
}

// With HOME and XDG_CONFIG_HOME both unset, both folders fall back; the working folder is switched
// to T for Inicializar alone and restored straight after.
TEST_F(Carpetas, SinHomeNiXdgAmbasCaenYSeListanEnOrden) {
  TVariableEntorno sinHome("HOME", nullptr);
  const fs::path actual = fs::current_path();
  fs::current_path(T);
  Inicializar();
  fs::current_path(actual);
  ASSERT_EQ(MensajesCarpetas().size(), 2u);
  EXPECT_EQ(MensajesCarpetas()[0], "No se ha podido encontrar la carpeta de la aplicación.");
  EXPECT_EQ(MensajesCarpetas()[1], "No se ha podido encontrar la carpeta del Escritorio.");
  EXPECT_EQ(CarpetaDatos.rfind(T.string() + "/tmp/Kinetra-", 0), 0u) << CarpetaDatos;
  // The desktop falls back to the current folder.
  EXPECT_EQ(fs::canonical(CarpetaEscritorio), fs::canonical(T));
  EXPECT_EQ(CarpetaEscritorio.back(), '/');
  // A second initialisation lists afresh.
  Inicializar();
  EXPECT_EQ(MensajesCarpetas().size(), 2u);
}

// $HOME in the entry expands to HOME, and the folder must exist to be used.
TEST_F(Carpetas, EscritorioDeUserDirsCuandoLaCarpetaExiste) {
  fs::create_directories(T / ".config");
  fs::create_directory(T / "Escritorio");
  Escribir(T / ".config/user-dirs.dirs",
           "# written by xdg-user-dirs-update\n"
           "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
           "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n");
  Inicializar();
  EXPECT_EQ(CarpetaEscritorio, T.string() + "/Escritorio/");
  EXPECT_TRUE(MensajesCarpetas().empty());

  // An entry naming a missing folder gives home.
  fs::remove(T / "Escritorio");
  Inicializar();
  EXPECT_EQ(CarpetaEscritorio, T.string() + "/");
}

// user-dirs.dirs is looked for under XDG_CONFIG_HOME when that is set, and spaces in the path are
// kept.
TEST_F(Carpetas, UserDirsSeLeeDeXdgConfigHome) {
  fs::create_directories(T / "u");
  fs::create_directories(T / "Mesa de trabajo");
  Escribir(T / "u/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + T.string() + "/Mesa de trabajo\"\n");
  TVariableEntorno u("XDG_CONFIG_HOME", (T / "u").c_str());
  Inicializar();
  EXPECT_EQ(CarpetaEscritorio, T.string() + "/Mesa de trabajo/");
}

// The reader is tested without touching files: text plus an optional home in, an optional folder
// out.
TEST(UserDirs, LecturaDeXdgDesktopDir) {
  const std::optional<std::string> home = "/home/ana";
  struct Caso {
    const char* texto;
    std::optional<std::string> esperado;
  } casos[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n", "/home/ana/Escritorio"},
      {"XDG_DESKTOP_DIR=\"/datos/mesa\"", "/datos/mesa"},                 // absolute, no final newline
      {"  XDG_DESKTOP_DIR = \"$HOME/Mesa\"\r\n", "/home/ana/Mesa"},       // blanks and CR LF
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/ana/"},                     // desktop disabled: home
      {"XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/ana"},
      {"XDG_DESKTOP_DIR=\"$HOME/Mi \\\"mesa\\\"\"\n", "/home/ana/Mi \"mesa\""},  // escapes
      {"XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"$HOME/b\"\n", "/home/ana/b"},  // last wins
      {"XDG_DESKTOP_DIR=\"$HOME/a\"\nXDG_DESKTOP_DIR=\"relativa\"\n", "/home/ana/a"},
      {"# XDG_DESKTOP_DIR=\"/comentada\"\n", std::nullopt},
      {"XDG_DESKTOP_DIR=\"Escritorio\"\n", std::nullopt},                 // neither absolute nor $HOME
      {"XDG_DESKTOP_DIR=\"$HOMEX/a\"\n", std::nullopt},                   // not the $HOME variable
      {"XDG_DESKTOP_DIR=\"/sin/cierre\n", std::nullopt},
      {"XDG_DESKTOP_DIRECTORY=\"/otra\"\n", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n", std::nullopt},
      {"", std::nullopt},
  };
  // The last usable entry wins, and an unusable later entry does not cancel an earlier one.
  for (const auto& c : casos)
    EXPECT_EQ(LeerCarpetaEscritorioXdg(c.texto, home), c.esperado) << c.texto;
  // A "$HOME" entry without a home is not usable; an absolute one still is.
  EXPECT_EQ(LeerCarpetaEscritorioXdg("XDG_DESKTOP_DIR=\"$HOME/a\"", std::nullopt), std::nullopt);
  EXPECT_EQ(LeerCarpetaEscritorioXdg("XDG_DESKTOP_DIR=\"/b\"", std::nullopt), "/b");
  // A home ending in '/' does not double the slash: "/home/ana/" with "$HOME/a" gives
  // "/home/ana/a".
  EXPECT_EQ(LeerCarpetaEscritorioXdg("XDG_DESKTOP_DIR=\"$HOME/a\"", "/home/ana/"), "/home/ana/a");
}

// Without an argument the folder of the running executable is used; the test binary must be called
// test_foundations.
TEST_F(Carpetas, ProgramaEsLaCarpetaDelEjecutableSinSustituto) {
  InicializarCarpetas();
  EXPECT_EQ(CarpetaAplicacion.back(), '/');
  EXPECT_EQ(CarpetaAplicacion.front(), '/');
  // This test program lives in that folder.
  EXPECT_TRUE(fs::is_regular_file(CarpetaAplicacion + "test_foundations")) << CarpetaAplicacion;
  EXPECT_EQ(CarpetaFormas, CarpetaAplicacion + "Formas/");
}

// A regular file on the way makes creation fail without leaving part of the path behind; otherwise
// every missing parent is made with 0700, a trailing slash is accepted, and an existing folder
// counts as success.
TEST(CrearCarpetaPrivada, FallaSiUnPadreNoEsCarpeta) {
  std::string plantilla = (fs::temp_directory_path() / "kinetra-crear-XXXXXX").string();
  ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
  const fs::path T = plantilla;
  Escribir(T / "f", "");
  EXPECT_FALSE(CrearCarpetaPrivada((T / "f/a/b").string()));
  EXPECT_FALSE(fs::exists(T / "f/a"));
  EXPECT_TRUE(CrearCarpetaPrivada((T / "a/b/c/").string()));
  EXPECT_TRUE(fs::is_directory(T / "a/b/c"));
  EXPECT_EQ(Modo((T / "a").string()), 0700);
  EXPECT_EQ(Modo((T / "a/b/c").string()), 0700);
  EXPECT_TRUE(CrearCarpetaPrivada((T / "a/b/c").string()));  // already there
  // Without an error_code this throws if removal fails.
  fs::remove_all(T);
}
