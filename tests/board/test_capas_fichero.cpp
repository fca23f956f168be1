// The layer sections of the mechanism file through the layers model: what is
// written, what a load restores, defaults for what a file lacks, and no redraw
// while a file is read. The fixture holds the 115 default keys in both
// sections and saves back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "MensajesGuionizados.h"
#include "MundoCapas.h"
#include "UnCodificacion.h"
#include "UnEnganchesCapas.h"
#include "FixtureMecanismo.h"
#include "UnFicheroMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTGeneradorCiclo.h"
#include "UnTVersionInfo.h"

namespace {

// The error message a load raises when the imported file had problems; the test that strips both
// layer sections expects it as an error before loading.
const std::string TextoImportacion =
    "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
    "de guardarlo.";

// Turns edited UTF-8 text back into the Windows-1252 bytes a mechanism file holds, so a modified
// fixture can be loaded; a failed conversion fails the test, but the partial result is still
// returned.
std::string A1252(const std::string& Texto) {
  std::string r;
  EXPECT_TRUE(Utf8AWindows1252(Texto, r));
  return r;
}

// The section named Nombre, header to blank line.
std::string Seccion(const std::string& Texto, const std::string& Nombre) {
  // The leading bracket keeps "Filtros Gráficos" from matching inside "[Colores Filtros
  // Gráficos]", and the trailing CR LF keeps a longer name with the same start from matching.
  const std::size_t i = Texto.find("[" + Nombre + "]\r\n");
  if (i == std::string::npos) return {};
  // The length runs to the end of the first "\r\n\r\n" after the header, so the section comes back
  // with its blank line. Removing it therefore also removes the separator.
  return Texto.substr(i, Texto.find("\r\n\r\n", i) + 4 - i);
}

// Replaces only the first occurrence. A pattern that is not there fails the test but returns the
// text unchanged, so the remaining edits still run.
std::string Reemplazar(std::string Texto, const std::string& De, const std::string& A) {
  const std::size_t i = Texto.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  return i == std::string::npos ? Texto : Texto.replace(i, De.size(), A);
}

// The layers world with the file hooks installed and the board of the file
// tests (Href 630).
struct TEntornoFichero {
  TCarpetaTemporal Carpeta{"kinetra-capas"};
  TMundoCapas W;

  // Clears the file hooks and the carried sections before installing the layer hooks, so nothing
  // left by an earlier test reaches this world. The fixed screen, window and board heights give
  // ParametrosPizarra().Inicializar the same values on every run.
  TEntornoFichero() {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    InstalarEnganchesCapas(&W.Filtros);
    TEnganchesPizarra& P = EnganchesPizarra();
    P.TamanoPantalla = [] { return TTamanoPantalla{1024, 768}; };
    P.AlturaVentanaPrincipal = [] { return 738; };
    P.AlturaPizarra = [] { return 600; };
    ParametrosPizarra().Inicializar();
  }
  // Uninstalls the hooks so that later tests never write into the filters of this world, which is
  // destroyed with the fixture.
  ~TEntornoFichero() {
    InstalarEnganchesCapas(nullptr);
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }

  // Returns Limpia, which is false when the load reported a problem, as it does when the layer
  // sections are missing.
  bool Cargar(const std::string& Bytes) {
    const std::string ruta = Carpeta.Ruta("entrada.Mec");
    EscribirBytes(ruta, Bytes);
    return CargarMecanismo(W.M->Arbol, ruta).Limpia;
  }
  // The save must succeed; the raw bytes are returned so that CR LF and Windows-1252 text are
  // compared exactly.
  std::string Guardar() {
    const std::string ruta = Carpeta.Ruta("salida.Mec");
    EXPECT_TRUE(GuardarMecanismo(W.M->Arbol, ruta).Correcto);
    return LeerBytes(ruta);
  }
  // The main window's reset after a file is opened: position 0 takes the
  // motor's values and is solved.
  void Reiniciar() {
    // Without this reset position 0 is not solved with the motor's values, and the saved file
    // would not match the fixture byte for byte.
    EntidadMotora().InicializarPosicion();
    ActualizarCdgEslabones(W.M->Arbol);
    W.M->ResolverPosicion(0);
  }
  // The mechanism closed, as before another file is opened.
  void Cerrar() { CerrarMecanismoArbol(W.M->Arbol); }
};

}  // namespace

// Each section's lines are read right after that section is added and written, so the two blocks
// are checked separately. Each holds 115 keys: the layers first, in number order, then the
// sub-layer keys, which is why the last line is a SubFG key.
TEST(CapasFichero, WritesEveryLayerInNumberOrder) {
  TMundoCapas W;
  TFicheroDatos F{std::string()};
  F.AgregarSeccion("Filtros Gráficos");
  W.Filtros.EscribirVisibilidades(F);
  const std::vector<std::string> V = F.LeerLineasSeccion();
  ASSERT_EQ(V.size(), 115u);
  EXPECT_EQ(std::vector<std::string>(V.begin(), V.begin() + 6),
            (std::vector<std::string>{"FG.SistemasReferencia=No", "FG.Escala=Si", "FG.Fijas=Si",
                                      "FG.Leyendas=Si", "FG.Eslabones=Si", "FG.Formas=No"}));
  EXPECT_EQ(V.back(), "SubFG.PoligonosFuerzasEslabones=Si");
  F.AgregarSeccion("Colores Filtros Gráficos");
  W.Filtros.EscribirColores(F);
  const std::vector<std::string> C = F.LeerLineasSeccion();
  ASSERT_EQ(C.size(), 115u);
  EXPECT_EQ(C[5], "FG.Formas=37");
  EXPECT_EQ(C[6], "FG.RadiosInstantaneos=11");
}

TEST(CapasFichero, FixtureSavesBackByteForByteWithTheLayers) {
  TEntornoFichero E;
  ASSERT_TRUE(E.Cargar(BytesFixtureMecanismo()));
  E.Reiniciar();
  // Compared whole, without printing the two files.
  EXPECT_TRUE(E.Guardar() == BytesFixtureMecanismo());
  Mensajes().VerificarAgotado();
}

TEST(CapasFichero, MechanismBuiltInTheProgramWritesTheFixturesLayerSections) {
  TEntornoFichero E;
  E.W.Fixture();
  // Both files are converted to UTF-8 so that the section names with "á" can be found. The
  // non-empty check stops two missing sections from passing as equal.
  const std::string Fixture = Windows1252AUtf8(BytesFixtureMecanismo());
  const std::string Guardado = Windows1252AUtf8(E.Guardar());
  for (const char* S : {"Filtros Gráficos", "Colores Filtros Gráficos"}) {
    EXPECT_FALSE(Seccion(Guardado, S).empty());
    EXPECT_EQ(Seccion(Guardado, S), Seccion(Fixture, S));
  }
}

TEST(CapasFichero, ChangedLayersComeBackFromTheFile) {
  TEntornoFichero E;
  ASSERT_TRUE(E.Cargar(BytesFixtureMecanismo()));
  TFiltrosGraficos& G = E.W.Filtros;
  G.EstablecerVisibilidadCapa(cgPosiciones, false);
  G.EstablecerVisibilidadCapa(cgFormas, true);
  G.EstablecerColorCapa(cgVelocidades, 24);
  const std::string Guardado = E.Guardar();
  E.Cerrar();
  // After closing, the filters are reset. The two asserts prove the reset really changed the
  // values, so the later checks show they came from the file and not from leftover state.
  G.RestablecerCapas();
  ASSERT_FALSE(G.ObtenerVisibilidadCapa(cgFormas));
  ASSERT_EQ(G.ObtenerColorCapa(cgVelocidades), 1);
  ASSERT_TRUE(E.Cargar(Guardado));
  EXPECT_FALSE(G.ObtenerVisibilidadCapa(cgPosiciones));
  EXPECT_TRUE(G.ObtenerVisibilidadCapa(cgFormas));
  EXPECT_EQ(G.ObtenerColorCapa(cgVelocidades), 24);
  Mensajes().VerificarAgotado();
}

TEST(CapasFichero, LoadingNeverRedraws) {
  TEntornoFichero E;
  const std::string Texto = Reemplazar(Windows1252AUtf8(BytesFixtureMecanismo()), "FG.Velocidades=1\r\n",
                                       "FG.Velocidades=24\r\n");
  E.W.Redibujados = 0;
  ASSERT_TRUE(E.Cargar(A1252(Texto)));
  EXPECT_EQ(E.W.Filtros.ObtenerColorCapa(cgVelocidades), 24);
  EXPECT_EQ(E.W.Redibujados, 0);
  // The suspension the load found is the one it leaves.
  EXPECT_FALSE(E.W.Filtros.GetActualizando());
  E.Cerrar();
  E.W.Filtros.SetActualizando(true);
  ASSERT_TRUE(E.Cargar(A1252(Texto)));
  EXPECT_TRUE(E.W.Filtros.GetActualizando());
  EXPECT_EQ(E.W.Redibujados, 0);
}

TEST(CapasFichero, MissingKeysKeepTheirValueAndBadColoursTheCurrentOne) {
  TEntornoFichero E;
  TFiltrosGraficos& G = E.W.Filtros;
  std::string Texto = Windows1252AUtf8(BytesFixtureMecanismo());
  // Hidden in the file, then dropped from it: the value held before stays.
  Texto = Reemplazar(Texto, "FG.Trayectorias=No\r\n", "");
  Texto = Reemplazar(Texto, "FG.Trayectorias=11\r\n", "");
  // The values 40, -1 and x are each rejected, which leaves the colours 6, 7 and 8 set just before
  // the load.
  Texto = Reemplazar(Texto, "FG.Pares=0\r\n", "FG.Pares=40\r\n");
  Texto = Reemplazar(Texto, "FG.Reacciones=22\r\n", "FG.Reacciones=-1\r\n");
  Texto = Reemplazar(Texto, "FG.CIRs=0\r\n", "FG.CIRs=x\r\n");
  G.EstablecerVisibilidadCapa(cgTrayectorias, true);
  G.EstablecerColorCapa(cgTrayectorias, 5);
  G.EstablecerColorCapa(cgPares, 6);
  G.EstablecerColorCapa(cgReacciones, 7);
  G.EstablecerColorCapa(cgCIRs, 8);
  ASSERT_TRUE(E.Cargar(A1252(Texto)));
  EXPECT_TRUE(G.ObtenerVisibilidadCapa(cgTrayectorias));
  EXPECT_EQ(G.ObtenerColorCapa(cgTrayectorias), 5);
  EXPECT_EQ(G.ObtenerColorCapa(cgPares), 6);
  EXPECT_EQ(G.ObtenerColorCapa(cgReacciones), 7);
  EXPECT_EQ(G.ObtenerColorCapa(cgCIRs), 8);
  Mensajes().VerificarAgotado();
}

TEST(CapasFichero, AFileWithoutLayerSectionsGetsTheDefaults) {
  TEntornoFichero E;
  TFiltrosGraficos& G = E.W.Filtros;
  G.EstablecerVisibilidadCapa(cgEslabones, false);
  G.EstablecerColorCapa(cgFormas, 3);
  std::string Texto = Windows1252AUtf8(BytesFixtureMecanismo());
  Texto = Reemplazar(Texto, Seccion(Texto, "Filtros Gráficos"), "");
  Texto = Reemplazar(Texto, Seccion(Texto, "Colores Filtros Gráficos"), "");
  // The expected message must be registered before the load, because the load raises it.
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
  // A load without layer sections is not clean, yet it still resets the layers: Eslabones becomes
  // visible again and Formas returns to 37, the value the writer emits by default.
  EXPECT_FALSE(E.Cargar(A1252(Texto)));
  EXPECT_TRUE(G.ObtenerVisibilidadCapa(cgEslabones));
  EXPECT_EQ(G.ObtenerColorCapa(cgFormas), 37);
  Mensajes().VerificarAgotado();
}

TEST(CapasFichero, GeneratorOffersTheCurvesTab) {
  TEntornoFichero E;
  // The curves tab is not offered at first. The generator hook, installed with the layer hooks,
  // must exist and must offer the tab when it is called.
  ASSERT_FALSE(E.W.Filtros.GetSolapasOfrecidas()[solapaCurvas]);
  ASSERT_TRUE(EnganchesGenerador().MostrarSolapaCurvas);
  EnganchesGenerador().MostrarSolapaCurvas();
  EXPECT_TRUE(E.W.Filtros.GetSolapasOfrecidas()[solapaCurvas]);
}
