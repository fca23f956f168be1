// The preferences: the definition table, the defaults, the file they are kept
// in, and a load that never stops the start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "UnDefinicionPreferencias.h"
#include "UnRTTI.h"
#include "UnTPreferencias.h"
#include "UnUnidades.h"
#include "CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace {

// The section as the table defaults give it, keys in name order, CR LF.
const char* const SeccionPorDefecto =
    "[Preferencias]\r\n"
    "ColorCandidato=17\r\n"
    "ColorFondo=39\r\n"
    "ColorRoto=31\r\n"
    "ColorSeleccion=13\r\n"
    "HabilitarAutoDesplazamiento=True\r\n"
    "ManipulacionDistanciaMax=16\r\n"
    "ManipulacionSnap=True\r\n"
    "MargenAutoDesplazamiento=40\r\n"
    "MostrarDescripcion=False\r\n"
    "MostrarSplash=True\r\n"
    "MostrarVersionWeb=True\r\n"
    "PasoAutoDesplazamiento=4\r\n"
    "PreguntarEliminar=True\r\n"
    "PreguntarGuardarMecanismo=True\r\n"
    "PreguntarNuevoCiclo=True\r\n"
    "PreguntarSalir=True\r\n"
    "TextoNuevoMecanismo=Nuevo Mecanismo\r\n"
    "TiempoAnimacion=0.1\r\n"
    "TiempoAutoDesplazamiento=0.1\r\n"
    "\r\n";

// Checks all 19 settings against their defaults; the values match SeccionPorDefecto.
void EsperarValoresPorDefecto(const TPreferencias& P) {
  EXPECT_TRUE(P.GetPreguntarEliminar());
  EXPECT_TRUE(P.GetPreguntarNuevoCiclo());
  EXPECT_TRUE(P.GetPreguntarGuardarMecanismo());
  EXPECT_TRUE(P.GetPreguntarSalir());
  EXPECT_TRUE(P.GetMostrarSplash());
  EXPECT_TRUE(P.GetMostrarVersionWeb());
  EXPECT_FALSE(P.GetMostrarDescripcion());
  EXPECT_TRUE(P.GetManipulacionSnap());
  EXPECT_EQ(P.GetManipulacionDistanciaMax(), 16);
  EXPECT_EQ(P.GetTiempoAnimacion(), 0.1L);
  EXPECT_EQ(P.GetTiempoAutoDesplazamiento(), 0.1L);
  EXPECT_TRUE(P.GetHabilitarAutoDesplazamiento());
  EXPECT_EQ(P.GetMargenAutoDesplazamiento(), 40);
  EXPECT_EQ(P.GetPasoAutoDesplazamiento(), 4);
  EXPECT_EQ(P.GetTextoNuevoMecanismo(), "Nuevo Mecanismo");
  EXPECT_EQ(P.GetColorFondo(), 39);
  EXPECT_EQ(P.GetColorSeleccion(), 13);
  EXPECT_EQ(P.GetColorRoto(), 31);
  EXPECT_EQ(P.GetColorCandidato(), 17);
}

// 27 nodes with 8 categories leave 19 settings, the 19 keys of SeccionPorDefecto.
TEST(Preferencias, TableHoldsCategoriesAndSettingsInOrder) {
  ASSERT_EQ(TablaPreferencias.size(), 27u);
  int categorias = 0;
  for (const TNodoPreferencia& n : TablaPreferencias) categorias += n.Tipo == tpCategoria;
  EXPECT_EQ(categorias, 8);  // nodes 0, 5, 9, 12, 15, 19, 21, 26
  EXPECT_EQ(TablaPreferencias[26].Nombre, "Otros");
  EXPECT_EQ(TablaPreferencias[26].Descripcion, "Otros otros");
  EXPECT_EQ(TablaPreferencias[7].Nombre, "Última Versión");
  EXPECT_EQ(TablaPreferencias[13].Tipo, tpReal);
  EXPECT_EQ(TextoUnidad(TablaPreferencias[13].Unidad), "s");
  EXPECT_EQ(TextoUnidad(TablaPreferencias[11].Unidad), "pixel");
  EXPECT_EQ(TablaPreferencias[22].Unidad, uColor);
  EXPECT_EQ(TextoUnidad(uColor), "");
  // An unknown unit value gives empty text, as the colour unit does.
  EXPECT_EQ(TextoUnidad(200), "");
  EXPECT_EQ(TablaPreferencias[20].PorDefectoTexto, "Nuevo Mecanismo");
}

// The name, tag and colour set before CargarValoresPorDefecto are not in the file: the colour goes
// back to 39, and neither Name nor Tag is written.
TEST(Preferencias, DefaultsAreSavedAsNineteenKeysWithoutNameOrTag) {
  TCarpetaTemporal carpeta;
  TPreferencias p;
  p.SetName("Preferencias");
  p.SetTag(3);
  p.SetColorFondo(5);
  p.CargarValoresPorDefecto();
  EsperarValoresPorDefecto(p);
  p.EstablecerFichero((carpeta.Ruta() / "Preferencias.ini").string());
  ASSERT_TRUE(p.Guardar());
  EXPECT_EQ(LeerBytes((carpeta.Ruta() / "Preferencias.ini")), SeccionPorDefecto);
  // The category slots hold no value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.GetValor(0)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.GetValor(26)));
}

// Only PreguntarSalir is changed; setting it back to true lets the full default check apply to the
// rest.
TEST(Preferencias, AbsentKeysKeepTheDefaults) {
  TCarpetaTemporal carpeta;
  EscribirBytes((carpeta.Ruta() / "Preferencias.ini"), "[Preferencias]\r\nPreguntarSalir=False\r\n");
  TPreferencias p;
  p.EstablecerFichero((carpeta.Ruta() / "Preferencias.ini").string());
  const TResultadoCargaPreferencias r = p.Cargar();
  EXPECT_TRUE(r.FicheroLeido);
  EXPECT_TRUE(r.ClavesNoValidas.empty());
  EXPECT_FALSE(p.GetPreguntarSalir());
  p.SetPreguntarSalir(true);
  EsperarValoresPorDefecto(p);

  // No file at all: the defaults, nothing reported.
  TPreferencias q;
  q.EstablecerFichero(((carpeta.Ruta() / "Preferencias.ini").parent_path() / "ninguno.ini").string());
  const TResultadoCargaPreferencias rq = q.Cargar();
  // A missing file still counts as read, since there is nothing to fail on.
  EXPECT_TRUE(rq.FicheroLeido);
  EXPECT_TRUE(rq.ClavesNoValidas.empty());
  EsperarValoresPorDefecto(q);
}

// Bad values keep their defaults, and the keys are reported in name order, not in the order they
// appear in the file.
TEST(Preferencias, BadValuesNeverStopTheLoadAndAreReported) {
  TCarpetaTemporal carpeta;
  EscribirBytes((carpeta.Ruta() / "Preferencias.ini"),
                "[Ventana]\r\nAncho=800\r\n\r\n"
                "[Preferencias]\r\nMostrarSplash=quizas\r\nColorFondo=99\r\n"
                "PreguntarEliminar=false\r\nTextoNuevoMecanismo=  Biela  \r\n\r\n");
  TPreferencias p;
  p.EstablecerFichero((carpeta.Ruta() / "Preferencias.ini").string());
  TResultadoCargaPreferencias r;
  ASSERT_NO_THROW(r = p.Cargar());
  EXPECT_TRUE(p.GetMostrarSplash());
  EXPECT_EQ(p.GetColorFondo(), 39);
  EXPECT_EQ(r.ClavesNoValidas, (std::vector<std::string>{"ColorFondo", "MostrarSplash"}));
  // The other keys are still read: Booleans ignoring case, texts trimmed.
  EXPECT_FALSE(p.GetPreguntarEliminar());
  EXPECT_EQ(p.GetTextoNuevoMecanismo(), "Biela");

  ASSERT_TRUE(p.Guardar());
  const std::string guardado = LeerBytes((carpeta.Ruta() / "Preferencias.ini"));
  // The foreign [Ventana] section survives the save byte for byte, ahead of [Preferencias].
  EXPECT_EQ(guardado.rfind("[Ventana]\r\nAncho=800\r\n\r\n[Preferencias]\r\n", 0), 0u) << guardado;
  EXPECT_NE(guardado.find("\r\nPreguntarEliminar=False\r\n"), std::string::npos);
  // An invalid value is written back as its default.
  EXPECT_NE(guardado.find("\r\nMostrarSplash=True\r\n"), std::string::npos);
}

TEST(Preferencias, EachUnusableValueKeepsItsDefault) {
  // Each line alone in the file; the value the setting has after loading.
  struct Caso {
    const char* linea;
    bool reportada;
    std::function<bool(const TPreferencias&)> comprobar;
  };
  const Caso casos[] = {
      // Colours index the 40-colour palette: 0..39.
      {"ColorRoto=-1", true, [](const TPreferencias& p) { return p.GetColorRoto() == 31; }},
      {"ColorRoto=40", true, [](const TPreferencias& p) { return p.GetColorRoto() == 31; }},
      {"ColorRoto=0", false, [](const TPreferencias& p) { return p.GetColorRoto() == 0; }},
      {"ColorCandidato=39", false,
       [](const TPreferencias& p) { return p.GetColorCandidato() == 39; }},
      // Distances in pixels are not negative; 0 is allowed.
      {"ManipulacionDistanciaMax=-5", true,
       [](const TPreferencias& p) { return p.GetManipulacionDistanciaMax() == 16; }},
      {"MargenAutoDesplazamiento=0", false,
       [](const TPreferencias& p) { return p.GetMargenAutoDesplazamiento() == 0; }},
      {"PasoAutoDesplazamiento=-1", true,
       [](const TPreferencias& p) { return p.GetPasoAutoDesplazamiento() == 4; }},
      // A number must be wholly a number.
      {"ManipulacionDistanciaMax=12abc", true,
       [](const TPreferencias& p) { return p.GetManipulacionDistanciaMax() == 16; }},
      {"PasoAutoDesplazamiento=", true,
       [](const TPreferencias& p) { return p.GetPasoAutoDesplazamiento() == 4; }},
      {"TiempoAnimacion=0,5", true,
       [](const TPreferencias& p) { return p.GetTiempoAnimacion() == 0.1L; }},
      {"TiempoAnimacion=NAN", true,
       [](const TPreferencias& p) { return p.GetTiempoAnimacion() == 0.1L; }},
      {"TiempoAnimacion=1e99999", true,
       [](const TPreferencias& p) { return p.GetTiempoAnimacion() == 0.1L; }},
      // The intervals are kept as read.
      {"TiempoAutoDesplazamiento=0.005", false,
       [](const TPreferencias& p) { return p.GetTiempoAutoDesplazamiento() == 0.005L; }},
      {"TiempoAnimacion=-2", false,
       [](const TPreferencias& p) { return p.GetTiempoAnimacion() == -2; }},
      {"MostrarDescripcion=TRUE", false,
       [](const TPreferencias& p) { return p.GetMostrarDescripcion(); }},
      {"MostrarDescripcion=Si", true,
       [](const TPreferencias& p) { return !p.GetMostrarDescripcion(); }},
      // Never stored, so never read either.
      {"Name=Otro", false, [](const TPreferencias& p) { return p.GetName().empty(); }},
      {"Tag=x", false, [](const TPreferencias& p) { return p.GetTag() == 0; }},
  };
  // One folder is reused; the file is rewritten and a fresh TPreferencias is loaded for each case,
  // so nothing carries over.
  TCarpetaTemporal carpeta;
  for (const Caso& c : casos) {
    EscribirBytes((carpeta.Ruta() / "Preferencias.ini"), std::string("[Preferencias]\r\n") + c.linea + "\r\n");
    TPreferencias p;
    p.EstablecerFichero((carpeta.Ruta() / "Preferencias.ini").string());
    const TResultadoCargaPreferencias r = p.Cargar();
    EXPECT_EQ(r.ClavesNoValidas.size(), c.reportada ? 1u : 0u) << c.linea;
    EXPECT_TRUE(c.comprobar(p)) << c.linea;
  }
}

// A folder standing where the file should be is not readable, so the defaults stay; saving fails
// and leaves the folder as it was.
TEST(Preferencias, UnreadableFileKeepsTheDefaultsAndFailedSaveIsReported) {
  TCarpetaTemporal carpeta;
  fs::create_directory((carpeta.Ruta() / "Preferencias.ini"));
  TPreferencias p;
  p.EstablecerFichero((carpeta.Ruta() / "Preferencias.ini").string());
  const TResultadoCargaPreferencias r = p.Cargar();
  EXPECT_FALSE(r.FicheroLeido);
  EXPECT_TRUE(r.ClavesNoValidas.empty());
  EsperarValoresPorDefecto(p);
  EXPECT_FALSE(p.Guardar());
  EXPECT_TRUE(fs::is_directory((carpeta.Ruta() / "Preferencias.ini")));

  // Saving into a folder that does not exist also fails.
  p.EstablecerFichero(((carpeta.Ruta() / "Preferencias.ini").parent_path() / "falta" / "Preferencias.ini").string());
  EXPECT_FALSE(p.Guardar());
}

// Node access checks the kind: a category, the wrong type, or index 27 (one past the last of the
// 27 nodes) throws logic_error.
TEST(Preferencias, NodeAccessIsTyped) {
  TPreferencias p;
  p.SetEntero(npManipulacionDistanciaMax, 20);
  EXPECT_EQ(p.GetManipulacionDistanciaMax(), 20);
  p.SetTexto(npTextoNuevoMecanismo, "Leva");
  EXPECT_EQ(LeerPropiedadTexto(p, "TextoNuevoMecanismo"), "Leva");
  EscribirPropiedadTexto(p, "PreguntarSalir", "False");
  EXPECT_FALSE(p.GetBooleano(npPreguntarSalir));
  EXPECT_THROW((void)p.GetBooleano(0), std::logic_error);        // a category
  EXPECT_THROW((void)p.GetReal(npColorFondo), std::logic_error);  // an integer
  EXPECT_THROW((void)p.GetEntero(27), std::logic_error);

  // The shared instance starts from the defaults.
  EXPECT_EQ(&Preferencias(), &Preferencias());
  EXPECT_EQ(Preferencias().GetColorFondo(), 39);
}

// SetValor requires the variant's alternative to match the node's kind; a refused call leaves the
// stored value unchanged, and an empty variant is accepted for a category.
TEST(Preferencias, WholeValuesKeepTheKindOfTheirNode) {
  TPreferencias p;
  p.SetValor(npTiempoAnimacion, Real(0.25));
  p.SetValor(npTextoNuevoMecanismo, std::string("Leva"));
  p.SetValor(0, std::monostate{});
  EXPECT_EQ(p.GetTiempoAnimacion(), Real(0.25));
  EXPECT_EQ(p.GetTextoNuevoMecanismo(), "Leva");
  // An int for a real, a Boolean for an integer, anything for a category.
  EXPECT_THROW(p.SetValor(npTiempoAnimacion, 1), std::logic_error);
  EXPECT_THROW(p.SetValor(npColorFondo, true), std::logic_error);
  EXPECT_THROW(p.SetValor(0, 1), std::logic_error);
  EXPECT_EQ(p.GetTiempoAnimacion(), Real(0.25));
  EXPECT_EQ(p.GetColorFondo(), 39);

  // Only distance, margin and step are never negative.
  std::vector<int> noNegativas;
  for (int i = 0; i < NumeroNodosPreferencias; ++i)
    if (EsPreferenciaNoNegativa(i)) noNegativas.push_back(i);
  // Node 11 is the pixel distance; 17 and 18 are the margin and the step.
  EXPECT_EQ(noNegativas, (std::vector<int>{11, 17, 18}));
}

}  // namespace
