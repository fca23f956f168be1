// The INI text in memory: sections and lines, letter case, encodings, layout,
// and the atomic save under it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "UnCodificacion.h"
#include "UnGuardarFichero.h"
#include "UnTFicheroIni.h"
#include "CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace {

std::string Fixture(const char* Nombre) { return std::string(KINETRA_FIXTURES) + "/ini/" + Nombre; }

// The process umask, set for one test and restored.
class UmaskFijo {
public:
  explicit UmaskFijo(mode_t M) : anterior(::umask(M)) {}
  ~UmaskFijo() { ::umask(anterior); }

private:
  mode_t anterior;
};

mode_t Permisos(const fs::path& Ruta) {
  struct stat st {};
  ::stat(Ruta.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

// --- Encodings and letter case ---

TEST(Codificacion, Windows1252MapsEveryByteAndBack) {
  struct Caso { std::string ansi; std::string utf8; };
  const Caso casos[] = {
      {"Eslab\xF3n", "Eslabón"},        // 0xF3 ó, Latin-1 half
      {"N\xBA", "Nº"},                  // 0xBA º
      {"\x80", "€"},                    // 0x80 is the euro sign, U+20AC
      {"\x8A\x9A\x9F", "ŠšŸ"},          // U+0160, U+0161, U+0178
      // The unassigned bytes: the C1 controls of the same value.
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Windows1252AUtf8(c.ansi), c.utf8) << c.utf8;
    std::string vuelta;
    ASSERT_TRUE(Utf8AWindows1252(c.utf8, vuelta)) << c.utf8;
    EXPECT_EQ(vuelta, c.ansi);
  }
  std::string r;
  EXPECT_FALSE(Utf8AWindows1252("θ", r));          // U+03B8: no Windows-1252 byte
  EXPECT_FALSE(Utf8AWindows1252("\xC2\x80", r));   // U+0080: byte 0x80 is the euro sign
}

// One byte per character, "?" for what Windows-1252 has not; whole files keep
// their UTF-8 when one character does not fit.
TEST(Codificacion, ApproximateSingleBytesAndFileBytes) {
  struct Caso { const char* utf8; const char* aproximado; const char* fichero; };
  const Caso casos[] = {
      {"Posición €", "Posici\xF3n \x80", "Posici\xF3n \x80"},
      {"ω = 2", "? = 2", "ω = 2"},                          // U+03C9: no byte
      {"a\xF3" "b", "a?b", "a\xF3" "b"},                    // a lone byte that is not UTF-8
      {"\xE2\x82", "??", "\xE2\x82"},                       // a cut three-byte character
      {"", "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Utf8AWindows1252Aproximado(c.utf8), c.aproximado) << c.utf8;
    EXPECT_EQ(TextoAFichero(c.utf8), c.fichero) << c.utf8;
  }
}

TEST(Codificacion, StrictUtf8) {
  EXPECT_TRUE(EsUtf8Valido("Posición θ €"));
  EXPECT_FALSE(EsUtf8Valido("Posici\xF3n"));      // a Windows-1252 byte alone
  EXPECT_FALSE(EsUtf8Valido("\xC0\xAF"));         // overlong "/"
  EXPECT_FALSE(EsUtf8Valido("\xED\xA0\x80"));     // surrogate U+D800
  EXPECT_FALSE(EsUtf8Valido("\xF4\x90\x80\x80")); // above U+10FFFF
  EXPECT_FALSE(EsUtf8Valido("\xE2\x82"));         // cut short
}

TEST(Codificacion, CaseIgnoredForAsciiAndWindows1252Letters) {
  EXPECT_TRUE(IgualesSinMayusculas("POSICIÓN", "Posición"));
  EXPECT_TRUE(IgualesSinMayusculas("ÑANDÚ ŒŠŽŸ", "ñandú œšžÿ"));
  EXPECT_FALSE(IgualesSinMayusculas("Posicion", "Posición"));  // accents still count
  EXPECT_FALSE(IgualesSinMayusculas("×", "÷"));  // U+00D7 and U+00F7 are no letter pair
  EXPECT_TRUE(EmpiezaSinMayusculas("Config\\Macro\\CItem0", "CONFIG\\macro"));
  EXPECT_FALSE(EmpiezaSinMayusculas("Con", "Config"));
}

// --- Reading ---

TEST(FicheroIni, Windows1252FileRoundTripsByteForByte) {
  const std::string original = LeerBytes(Fixture("windows1252.Mec"));
  ASSERT_FALSE(original.empty());
  ASSERT_FALSE(EsUtf8Valido(original));  // the fixture really is Windows-1252

  TFicheroIni ini(Fixture("windows1252.Mec"));
  EXPECT_FALSE(ini.LecturaFallida());
  EXPECT_EQ(ini.LeerSecciones(),
            (std::vector<std::string>{"Propiedades", "Eslabón Motor", "Visualización",
                                      "Kinetra"}));
  EXPECT_EQ(ini.LeerCadena("ESLABÓN MOTOR", "POSICIÓN"), "30");
  EXPECT_EQ(ini.LeerCadena("kinetra", "versión"), "4.0.0.0");
  EXPECT_EQ(ini.LeerCadena("Propiedades", "Nº Entidades"), "1");
  EXPECT_EQ(ini.LeerCadena("Eslabón Motor", "K"), " ");  // kept as written
  EXPECT_EQ(ini.ABytes(), original);
}

TEST(FicheroIni, Utf8WithLfReadsTheSameAndSavesAsWindows1252) {
  TFicheroIni ini(Fixture("utf8_lf.Mec"));
  EXPECT_EQ(ini.LeerCadena("Visualización", "Posición Foco"), "1.5 -2");
  EXPECT_EQ(ini.LeerCadena("Kinetra", "Versión"), "4.0.0.0");  // last line had no line end
  EXPECT_EQ(ini.LeerCadena("Eslabón Motor", "K"), " ");
  EXPECT_EQ(ini.ABytes(), LeerBytes(Fixture("windows1252.Mec")));
}

TEST(FicheroIni, CharacterOutsideWindows1252SavesAsUtf8AndReadsBack) {
  TFicheroIni ini = TFicheroIni::DesdeBytes("[Eslab\xF3n]\r\nA=1\r\n");
  ini.EscribirCadena("Eslabón", "Ángulo", "θ");
  const std::string bytes = ini.ABytes();
  EXPECT_EQ(bytes, "[Eslabón]\r\nA=1\r\nÁngulo=θ\r\n\r\n");  // UTF-8 text, no byte-order mark
  const TFicheroIni otra = TFicheroIni::DesdeBytes(bytes);
  EXPECT_EQ(otra.LeerCadena("ESLABÓN", "ángulo"), "θ");
}

TEST(FicheroIni, ByteOrderMarkIsDropped) {
  const TFicheroIni ini = TFicheroIni::DesdeBytes("\xEF\xBB\xBF[Sección]\nK=ñ\n");
  EXPECT_EQ(ini.LeerSecciones(), std::vector<std::string>{"Sección"});
  EXPECT_EQ(ini.ABytes(), "[Secci\xF3n]\r\nK=\xF1\r\n\r\n");
}

TEST(FicheroIni, LinesKeptAndDropped) {
  const TFicheroIni ini = TFicheroIni::DesdeBytes(
      "antes=0\r\n"          // before the first section: dropped
      "; comentario\r\n"
      "  [ S ]  \r\n"
      "\r\n"
      "   \r\n"
      "  ; otro comentario\r\n"
      "  Clave  = a=b  \r\n"  // key trimmed, value as written after the first "="
      "una linea suelta\r\n"  // no "=": kept in place
      "Otra=2\r\n");
  EXPECT_EQ(ini.LeerSecciones(), std::vector<std::string>{"S"});
  std::string v;
  ASSERT_TRUE(ini.LeerCadena("S", "clave", v));
  EXPECT_EQ(v, " a=b  ");
  EXPECT_EQ(ini.LeerClaves("S"), (std::vector<std::string>{"Clave", "Otra"}));
  EXPECT_FALSE(ini.ExisteValor("S", "antes"));
  EXPECT_EQ(ini.ATexto(), "[S]\r\nClave= a=b  \r\nuna linea suelta\r\nOtra=2\r\n\r\n");
}

// --- Sections, duplicates, writes ---

TEST(FicheroIni, RepeatedSectionsKeepTheirOrder) {
  const std::string texto = "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[A]\r\nK=3\r\n\r\n";
  TFicheroIni ini = TFicheroIni::DesdeBytes(texto);
  EXPECT_EQ(ini.LeerSecciones(), (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(ini.BuscarSeccion("a"), 0);
  EXPECT_EQ(ini.BuscarSeccion("A", 1), 2);
  EXPECT_EQ(ini.BuscarSeccion("A", 2), -1);
  EXPECT_EQ(ini.BuscarSeccion("B", 1), -1);
  EXPECT_EQ(ini.LeerCadena("A", "K"), "1");  // a name finds the first
  std::string v;
  ASSERT_TRUE(ini.LeerCadenaIndice(2, "K", v));
  EXPECT_EQ(v, "3");
  EXPECT_EQ(ini.ABytes(), texto);

  ini.EscribirCadenaIndice(2, "K", "4");
  EXPECT_EQ(ini.LeerCadena("A", "K"), "1");
  ASSERT_TRUE(ini.BorrarSeccion("A"));  // erases the first
  EXPECT_EQ(ini.ATexto(), "[B]\r\nK=2\r\n\r\n[A]\r\nK=4\r\n\r\n");
}

TEST(FicheroIni, WritesKeepSpellingAndPlaceAndAppendNewOnes) {
  TFicheroIni ini =
      TFicheroIni::DesdeBytes("[Eslabón]\r\nPosición=1\r\nMasa=2\r\n\r\n[Otra]\r\nX=0\r\n");
  ini.EscribirCadena("ESLABÓN", "POSICIÓN", "5");
  ini.EscribirCadena("eslabón", "Nueva", "");
  ini.EscribirCadena(" Tercera ", " Y ", "7");  // names and keys trimmed, as when read
  ini.EscribirCadena("Tercera", "y", "8");
  EXPECT_EQ(ini.ATexto(),
            "[Eslabón]\r\nPosición=5\r\nMasa=2\r\nNueva=\r\n\r\n"
            "[Otra]\r\nX=0\r\n\r\n"
            "[Tercera]\r\nY=8\r\n\r\n");
  EXPECT_EQ(ini.LeerClaves("Eslabón"), (std::vector<std::string>{"Posición", "Masa", "Nueva"}));
}

// Sections and keys are looked up through an index: every change of the
// sections or lines (appended, written, erased, reloaded, copied) leaves the
// look-ups finding what a scan of the file in order would find.
TEST(FicheroIni, LookUpsFollowEveryChange) {
  TFicheroIni ini =
      TFicheroIni::DesdeBytes("[A]\r\nK=1\r\nk=2\r\n[B]\r\nX=0\r\n[a]\r\nK=3\r\n");
  EXPECT_EQ(ini.LeerCadena("A", "K"), "1");  // the first line of the key
  EXPECT_EQ(ini.BuscarSeccion("A", 1), 2);

  EXPECT_EQ(ini.AgregarSeccion(" A "), 3);
  EXPECT_EQ(ini.OrdinalSeccion(3), 2);
  EXPECT_EQ(ini.BuscarSeccion("a", 2), 3);
  EXPECT_FALSE(ini.ExisteValorIndice(3, "K"));
  ini.EscribirCadenaIndice(3, "K", "4");
  std::string v;
  ASSERT_TRUE(ini.LeerCadenaIndice(3, "k", v));
  EXPECT_EQ(v, "4");

  ini.AgregarLineaIndice(0, "K=9");      // a later line of a key: the first still wins
  ini.AgregarLineaIndice(0, "Nueva=5");  // a new key is found at once
  EXPECT_EQ(ini.LeerCadena("A", "K"), "1");
  EXPECT_EQ(ini.LeerCadena("A", "nueva"), "5");
  ini.EscribirCadena("A", "k", "7");  // the first line of the key takes it
  EXPECT_EQ(ini.LeerCadena("A", "K"), "7");
  EXPECT_EQ(ini.LeerLineasIndice(0), (std::vector<std::string>{"K=7", "k=2", "K=9", "Nueva=5"}));

  // An erase moves every later section down by one.
  ini.BorrarSeccionIndice(0);
  EXPECT_EQ(ini.BuscarSeccion("B"), 0);
  EXPECT_EQ(ini.BuscarSeccion("A", 0), 1);
  EXPECT_EQ(ini.BuscarSeccion("A", 1), 2);
  EXPECT_EQ(ini.BuscarSeccion("A", 2), -1);
  EXPECT_EQ(ini.OrdinalSeccion(2), 1);
  EXPECT_EQ(ini.LeerCadena("A", "K"), "3");

  ini.EscribirCadena("C", "Z", "1");  // a new section at the end
  EXPECT_EQ(ini.BuscarSeccion("c"), 3);
  ini.EscribirCadena("A", "Z", "2");  // into the first A, now the one read as [a]
  EXPECT_EQ(ini.ATexto(),
            "[B]\r\nX=0\r\n\r\n[a]\r\nK=3\r\nZ=2\r\n\r\n[A]\r\nK=4\r\n\r\n[C]\r\nZ=1\r\n\r\n");

  // A copy looks up in its own sections; a reload forgets the old ones.
  TFicheroIni copia = ini;
  copia.EscribirCadena("B", "X", "8");
  EXPECT_EQ(copia.LeerCadena("b", "x"), "8");
  EXPECT_EQ(ini.LeerCadena("B", "X"), "0");
  ini.CargarBytes("[D]\r\nQ=1\r\n");
  EXPECT_EQ(ini.BuscarSeccion("A"), -1);
  EXPECT_EQ(ini.BuscarSeccion("D"), 0);
  EXPECT_EQ(ini.LeerCadena("D", "q"), "1");
  EXPECT_EQ(ini.AgregarSeccion("D"), 1);
  EXPECT_EQ(ini.OrdinalSeccion(1), 1);
}

TEST(FicheroIni, PrefixAndAbsentThings) {
  TFicheroIni ini = TFicheroIni::DesdeBytes("[Macro\\Config]\r\nA=1\r\n");
  EXPECT_TRUE(ini.ExisteSeccionConPrefijo("macro\\"));
  EXPECT_TRUE(ini.ExisteSeccionConPrefijo(""));
  EXPECT_FALSE(ini.ExisteSeccionConPrefijo("Macro\\Config\\"));
  EXPECT_FALSE(ini.BorrarSeccion("Nada"));
  EXPECT_FALSE(ini.ExisteValor("Nada", "A"));
  EXPECT_EQ(ini.LeerCadena("Nada", "A", "def"), "def");
  EXPECT_TRUE(ini.LeerClaves("Nada").empty());
  EXPECT_EQ(TFicheroIni().ABytes(), "");
}

// --- Files ---

TEST(FicheroIni, AbsentFileIsEmptyUnreadableOneIsAFailedRead) {
  TCarpetaTemporal t;
  const TFicheroIni ausente((t.Ruta() / "no.ini").string());
  EXPECT_FALSE(ausente.LecturaFallida());
  EXPECT_EQ(ausente.NumeroSecciones(), 0);
  const TFicheroIni bajoAusente((t.Ruta() / "no" / "no.ini").string());
  EXPECT_FALSE(bajoAusente.LecturaFallida());

  fs::create_directory(t.Ruta() / "carpeta.ini");  // exists, but is no file
  const TFicheroIni carpeta((t.Ruta() / "carpeta.ini").string());
  EXPECT_TRUE(carpeta.LecturaFallida());
  EXPECT_EQ(carpeta.NumeroSecciones(), 0);
}

TEST(FicheroIni, SaveWritesTheFileAndLeavesNothingElse) {
  TCarpetaTemporal t;
  const fs::path ruta = t.Ruta() / "x.ini";
  TFicheroIni ini(ruta.string());
  ini.EscribirCadena("S", "K", "v");
  const TResultadoGuardado r = ini.Guardar();
  EXPECT_TRUE(r.Correcto) << r.Motivo;
  EXPECT_EQ(LeerBytes(ruta), "[S]\r\nK=v\r\n\r\n");
  EXPECT_EQ(t.Entradas(), std::vector<std::string>{"x.ini"});

  EXPECT_FALSE(TFicheroIni().Guardar().Correcto);  // no file name
}

TEST(GuardarFicheroAtomico, PermissionBitsOfOldFileOrFromUmask) {
  TCarpetaTemporal t;
  {
    UmaskFijo u(027);
    ASSERT_TRUE(GuardarFicheroAtomico((t.Ruta() / "nuevo").string(), "a"));
    EXPECT_EQ(Permisos(t.Ruta() / "nuevo"), 0640u);  // 0666 & ~027
  }
  {
    UmaskFijo u(0);
    EscribirBytes(t.Ruta() / "viejo", "antes");
    fs::permissions(t.Ruta() / "viejo", fs::perms(0604));
    ASSERT_TRUE(GuardarFicheroAtomico((t.Ruta() / "viejo").string(), "después"));
    EXPECT_EQ(Permisos(t.Ruta() / "viejo"), 0604u);
    EXPECT_EQ(LeerBytes(t.Ruta() / "viejo"), "después");
  }
  EXPECT_EQ(t.Entradas(), (std::vector<std::string>{"nuevo", "viejo"}));
}

TEST(GuardarFicheroAtomico, FailuresAreReportedAndTouchNothing) {
  // Permission bits stop nothing for root, so the failures come from the
  // shape of the path.
  TCarpetaTemporal t;
  EscribirBytes(t.Ruta() / "fichero", "contenido");
  fs::create_directory(t.Ruta() / "destino.ini");
  EscribirBytes(t.Ruta() / "destino.ini" / "dentro", "x");

  struct Caso { const char* descripcion; fs::path ruta; };
  const Caso casos[] = {
      {"missing folder", t.Ruta() / "no_existe" / "a.ini"},
      {"regular file as folder", t.Ruta() / "fichero" / "a.ini"},
      {"folder with the target's name", t.Ruta() / "destino.ini"},
  };
  for (const auto& c : casos) {
    const TResultadoGuardado r = GuardarFicheroAtomico(c.ruta.string(), "[S]\r\n");
    EXPECT_FALSE(r.Correcto) << c.descripcion;
    EXPECT_NE(r.CodigoError, 0) << c.descripcion;
    EXPECT_FALSE(r.Motivo.empty()) << c.descripcion;
  }
  EXPECT_EQ(t.Entradas(), (std::vector<std::string>{"destino.ini", "fichero"}));
  EXPECT_EQ(LeerBytes(t.Ruta() / "fichero"), "contenido");
  EXPECT_TRUE(fs::is_directory(t.Ruta() / "destino.ini"));
  EXPECT_EQ(t.Entradas("destino.ini"), std::vector<std::string>{"dentro"});

  // The same through the INI: the save fails, the reading is unaffected.
  TFicheroIni ini((t.Ruta() / "fichero" / "a.ini").string());
  ini.EscribirCadena("S", "K", "1");
  EXPECT_FALSE(ini.Guardar().Correcto);
  EXPECT_EQ(LeerBytes(t.Ruta() / "fichero"), "contenido");
}
