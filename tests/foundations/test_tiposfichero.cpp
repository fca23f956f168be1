// The file-type table of the shared dialogs, default extensions, the folder
// picker through the dialog service, and the status-line path shortening.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UnBrowseFolder.h"
#include "UnServicioDialogos.h"
#include "UnTiposFichero.h"

TEST(TiposFichero, TablaEnOrdenConSusTextosExactos) {
  const auto& t = TablaTiposFichero();
  const std::vector<std::pair<int, std::string>> esperada = {
      {0, "Todos los Archivos (*.*)|*.*  "},
      {1, "Fichero de Texto (*.txt)|*.txt"},
      {2, "Fichero CSV (*.csv)|*.csv"},
      {3, "Libro de Microsoft Office Excel (*.xls)|*.xls"},
      {4, "Mecanismo Kinetra (*.Mec)|*.Mec"},
      {5, "Mecanismo Sintetizado (*.ms)|*.ms"},
      {6, "Configuración de Síntesis (*.sin)|*.sin"},
      {7, "Configuración de Objetivo (*.ob)|*.ob "},
      {8, "Datos de Funcion (*.fun)|*.fun"},
      {9, "Trayectoria (*.txt)|*.txt"},
      {13, "Archivo LOG (*.log)|*.log"},
  };
  ASSERT_EQ(t.size(), esperada.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].Numero, esperada[i].first);
    EXPECT_EQ(t[i].Texto, esperada[i].second);
  }
  EXPECT_EQ(t[7].Descripcion(), "Configuración de Objetivo (*.ob)");
  EXPECT_EQ(t[7].Patron(), "*.ob ");
  EXPECT_EQ(t[0].Descripcion(), "Todos los Archivos (*.*)");
  for (int sinEntrada : {-1, 10, 11, 12, 14}) EXPECT_EQ(BuscarTipoFichero(sinEntrada), nullptr);
  ASSERT_NE(BuscarTipoFichero(13), nullptr);
  EXPECT_EQ(BuscarTipoFichero(13)->Descripcion(), "Archivo LOG (*.log)");
}

TEST(TiposFichero, ExtensionFiltroEsElPatronTrasSuUltimoPunto) {
  // Not the last three characters: those would be ".ms", "ob " and "*  ".
  const std::pair<int, const char*> casos[] = {
      {4, "Mec"}, {1, "txt"}, {9, "txt"}, {5, "ms"},  {7, "ob"},  {3, "xls"},
      {2, "csv"}, {6, "sin"}, {8, "fun"}, {13, "log"}, {0, ""},   // entry 0 is every file
      {10, ""},   {12, ""},   {-1, ""},  // numbers with no entry
  };
  for (const auto& [n, ext] : casos) EXPECT_EQ(ExtensionFiltro(n), ext) << n;
  EXPECT_EQ(ExtensionTipo({4, "PGF & TikZ (*.pgf)|*.pgf"}), "pgf");
  EXPECT_EQ(ExtensionTipo({4, "Todos los Archivos (*.*)|*.*"}), "");
  EXPECT_EQ(ExtensionTipo({4, "Sin patrón"}), "");
}

TEST(AcortarRuta, CasosDeLaLineaDeEstado) {
  struct Caso {
    const char* ruta;
    std::size_t limite;
    const char* esperado;
  } casos[] = {
      // 55 characters, six parts (the first empty): "home" becomes "...", then
      // "profesor" (54 left) and "documentos" (45 left) go: 34 characters.
      {"/home/profesor/documentos/mecanismos/BielaManivela1.Mec", 35,
       "/.../mecanismos/BielaManivela1.Mec"},
      // 50 characters, five parts, from Windows: "C:\...\Profesorad\..." is 43,
      // dropping "Profesorad" gives 32.
      {"C:\\Documentos\\Profesorad\\Mecanismos\\BielaLarga.Mec", 35,
       "C:\\...\\Mecanismos\\BielaLarga.Mec"},
      // Short enough: unchanged (exactly the limit too).
      {"/home/a.Mec", 35, "/home/a.Mec"},
      {"/home/profesor/documentos/mecanism", 34, "/home/profesor/documentos/mecanism"},
      // Two parts are never shortened.
      {"C:\\UnNombreDeFicheroMuyLargoDeVerdad.Mec", 10,
       "C:\\UnNombreDeFicheroMuyLargoDeVerdad.Mec"},
      // Three parts: only the second becomes "...", even when still too long.
      {"a/bbbbbbbbbb/cccccccccccccccccccc", 20, "a/.../cccccccccccccccccccc"},
      // The removal stops at three parts.
      {"/a/b/c/dddddddddddddddddddddddddddddd", 10, "/.../dddddddddddddddddddddddddddddd"},
      // Counted in characters, not bytes: 35 characters, 37 bytes.
      {"/home/prof/Síntesis/Máquinas/ab.sin", 35, "/home/prof/Síntesis/Máquinas/ab.sin"},
      // "/.../prof/..." is 34 characters (36 bytes): nothing more is removed.
      {"/home/prof/Síntesis/Máquinas/ab.sin", 34, "/.../prof/Síntesis/Máquinas/ab.sin"},
  };
  for (const auto& c : casos) EXPECT_EQ(AcortarRuta(c.ruta, c.limite), c.esperado) << c.ruta;
}

namespace {
class TCarpetaFija final : public TServicioDialogos {
public:
  std::optional<std::string> respuesta;
  TPeticionCarpeta recibida;
  std::optional<std::string> AbrirFichero(const TPeticionFichero&) override { return {}; }
  std::optional<std::string> GuardarFichero(const TPeticionFichero&) override { return {}; }
  std::optional<std::string> ElegirCarpeta(const TPeticionCarpeta& p) override {
    recibida = p;
    return respuesta;
  }
  bool ElegirImpresora(const TPeticionImpresora&) override { return false; }
  bool ExisteImpresora() override { return false; }
};
}  // namespace

TEST(BrowseFolder, PreguntaAlServicioYSoloCambiaDirectoryAlElegir) {
  TCarpetaFija servicio;
  TServicioDialogos* anterior = InstalarServicioDialogos(&servicio);
  TBrowseFolder b;
  b.Title = "Carpeta de Almacenamiento de la Síntesis";
  b.Directory = "/datos/sintesis";
  EXPECT_FALSE(b.Execute());  // cancelled
  EXPECT_EQ(servicio.recibida.Titulo, "Carpeta de Almacenamiento de la Síntesis");
  EXPECT_EQ(servicio.recibida.CarpetaInicial, "/datos/sintesis");
  EXPECT_EQ(b.Directory, "/datos/sintesis");
  servicio.respuesta = "/datos/otra";
  EXPECT_TRUE(b.Execute());
  EXPECT_EQ(b.Directory, "/datos/otra");
  InstalarServicioDialogos(anterior);

  // Without a service every dialog is cancelled.
  TServicioDialogos* ninguno = InstalarServicioDialogos(nullptr);
  EXPECT_FALSE(b.Execute());
  EXPECT_FALSE(ServicioDialogos().AbrirFichero({}));
  EXPECT_FALSE(ServicioDialogos().ExisteImpresora());
  InstalarServicioDialogos(ninguno);
}
