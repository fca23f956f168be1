// Formatted text and its RTF source: what a Windows editor wrote reads as
// it showed there, what we write reads back as it was, and odd input never
// breaks the reader. Expected lines are built by hand from the format.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "UnTFicheroDatos.h"
#include "UnTextoEnriquecido.h"

// Readable failures: one paragraph a line, a run as [style|text].
void PrintTo(const TDocumentoEnriquecido& D, std::ostream* os) {
  *os << "{";
  // Each paragraph starts a new line marked ¶, and each run shows its b, i and u flags before the
  // text.
  for (const TParrafoTexto& p : D.Parrafos) {
    *os << "\n  ¶";
    for (const TTramoTexto& t : p.Tramos)
      *os << " [" << (t.Estilo.Negrita ? "b" : "") << (t.Estilo.Cursiva ? "i" : "")
          << (t.Estilo.Subrayado ? "u" : "") << "|" << t.Texto << "]";
  }
  *os << "\n}";
}

namespace {

// Cabecera is the header the writer emits. A file read with further header words, such as a
// language, is written back with this header instead.
constexpr const char* Cabecera =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}})";
// Inicio opens the first text line. The text after it needs a delimiting blank or another control
// word.
constexpr const char* Inicio = R"(\viewkind4\uc1\pard\f0\fs16)";

// Tramo builds a run from its text and three style flags. T, N, C and S are plain, bold, italic
// and underlined runs.
TTramoTexto Tramo(std::string Texto, bool Negrita = false, bool Cursiva = false, bool Subrayado = false) {
  return {std::move(Texto), {Negrita, Cursiva, Subrayado}};
}
TTramoTexto T(std::string s) { return Tramo(std::move(s)); }
TTramoTexto N(std::string s) { return Tramo(std::move(s), true); }
TTramoTexto C(std::string s) { return Tramo(std::move(s), false, true); }
TTramoTexto S(std::string s) { return Tramo(std::move(s), false, false, true); }

using Runs = std::vector<TTramoTexto>;

// Doc makes each list of runs one paragraph, in order.
TDocumentoEnriquecido Doc(std::initializer_list<Runs> Parrafos) {
  TDocumentoEnriquecido d;
  for (const Runs& r : Parrafos) d.Parrafos.push_back({r});
  return d;
}

// Unir puts the separator only between lines, never after the last one.
std::string Unir(const std::vector<std::string>& Lineas, const std::string& Salto = "\r\n") {
  std::string r;
  for (std::size_t i = 0; i < Lineas.size(); ++i) r += (i ? Salto : "") + Lineas[i];
  return r;
}

// What a data file keeps of a line without change: no comma, tab, byte above
// 127, line break or blank at either end.
void ComprobarLineasSeguras(const std::vector<std::string>& Lineas) {
  // Each line must be non-empty, have no blank at either end, contain no comma, tab, CR or LF, and
  // have every byte below 0x80. The writer must therefore escape all of these.
  for (const std::string& l : Lineas) {
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.front(), ' ') << l;
    EXPECT_NE(l.back(), ' ') << l;
    for (char c : l) {
      EXPECT_TRUE(c != ',' && c != '\t' && c != '\r' && c != '\n') << l;
      EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << l;
    }
  }
}

// ---- what the Windows editor wrote -------------------------------------

TEST(TextoEnriquecidoWindows, ReadsAsShownThereAndWritesTheSameLinesWithoutTheLanguage) {
  // The byte \'e1 is read as á through Windows-1252. The rewritten text line is identical to the
  // original, and only the header changes.
  const std::vector<std::string> Fichero = {
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang3082{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}})",
      R"(\viewkind4\uc1\pard\f0\fs16 Mecanismo de \b cuatro\b0  barras\'e1\par)",
      "}",
  };
  const TDocumentoEnriquecido d = LeerRTF(Unir(Fichero));
  EXPECT_EQ(d, Doc({{T("Mecanismo de "), N("cuatro"), T(" barrasá")}}));
  const std::vector<std::string> Esperado = {Cabecera, Fichero[1], "}"};
  EXPECT_EQ(EscribirRTF(d), Esperado);
}

TEST(TextoEnriquecidoWindows, GeneratorColoursQuotesAndUnicodeReadOver) {
  const std::vector<std::string> Fichero = {
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang3082{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}})"
      R"({\colortbl ;\red255\green0\blue0;})",
      R"({\*\generator Riched20 10.0.19041;}\viewkind4\uc1\pard\f0\fs16 Mecanismo de \b cuatro\b0 )"
      R"( barras\'e1 \'93\'85\'94 \u8364?\par)",
      "}",
  };
  // Joining with LF alone reads the same as with CRLF.
  const TDocumentoEnriquecido d = LeerRTF(Unir(Fichero, "\n"));
  EXPECT_EQ(d, Doc({{T("Mecanismo de "), N("cuatro"), T(" barrasá “…” €")}}));
  // The euro has a Windows-1252 byte, so it goes back as that.
  const std::vector<std::string> Esperado = {
      Cabecera, std::string(Inicio) + R"( Mecanismo de \b cuatro\b0  barras\'e1 \'93\'85\'94 \'80\par)", "}"};
  EXPECT_EQ(EscribirRTF(d), Esperado);
}

// ---- writing ------------------------------------------------------------

TEST(TextoEnriquecidoEscritura, RoundTripOfBlanksCommasTabsAndForeignLetters) {
  const TDocumentoEnriquecido d =
      Doc({{T("  Hola, mundo\t"), N("negrita"), T(" € ñ θ  ")}, {}, {T(" fin")}});
  const std::vector<std::string> Lineas = EscribirRTF(d);
  // \fs16 with its delimiter, then the two blanks; \tab and \b need no
  // blank before a word; θ (U+03B8, 952) has no Windows-1252 byte; the
  // blank beginning the last line is escaped.
  const std::vector<std::string> Esperado = {
      Cabecera,
      std::string(Inicio) + R"(   Hola\'2c mundo\tab\b negrita\b0  \'80 \'f1 \u952?  \par)",
      R"(\par)",
      R"(\'20fin\par)",
      "}",
  };
  EXPECT_EQ(Lineas, Esperado);
  ComprobarLineasSeguras(Lineas);
  // Reading the written lines back gives the original document, since it is already in normal
  // form.
  EXPECT_EQ(LeerRTF(Unir(Lineas)), d);
}

TEST(TextoEnriquecidoEscritura, Lines) {
  const std::string I = Inicio;
  struct Caso {
    const char* que;
    TDocumentoEnriquecido doc;
    std::vector<std::string> lineas;  // between the header and "}"
  };
  // A backslash or brace is escaped with a backslash, and a comma becomes \'2c. Style words are
  // written only where the style changes. \b 1 needs its blank, or the 1 would be read as the
  // word's parameter.
  const Caso casos[] = {
      {"one word", Doc({{T("a")}}), {I + R"( a\par)"}},
      {"escaped", Doc({{T("a\\b{c}d,e")}}), {I + R"( a\\b\{c\}d\'2ce\par)"}},
      // Style words where runs change, bold before italic before underline,
      // the state carrying over the paragraph end.
      {"styles",
       Doc({{N("a"), Tramo("b", true, true), S("c")}, {S("d")}, {T("e")}}),
       {I + R"(\b a\i b\b0\i0\ul c\par)", R"(d\par)", R"(\ulnone e\par)"}},
      {"empty first paragraph", Doc({{}, {T("a")}}), {I + R"(\par)", R"(a\par)"}},
      {"edge blanks",
       Doc({{T(" a ")}, {T(" b")}, {N(" c ")}}),
       {I + R"(  a \par)", R"(\'20b\par)", R"(\b  c \par)"}},
      {"tab and line break", Doc({{T("a\tb\u2028c\t")}}), {I + R"( a\tab b\line c\tab\par)"}},
      {"a digit after a word", Doc({{T("a"), N("1")}}), {I + R"( a\b 1\par)"}},
      // ñ and € have Windows-1252 bytes; θ, 中 (U+4E2D, 20013), U+2011 and
      // U+FFFF do not; U+9000 is 36864 - 65536; 😀 (U+1F600) is the pair
      // D83D DE00, that is 55357 - 65536 and 56832 - 65536.
      {"characters",
       Doc({{T("ñ€θ中\u2011\uFFFF\u9000😀")}}),
       {I + R"(\'f1\'80\u952?\u20013?\u8209?\u-1?\u-28672?\u-10179?\u-8704?\par)"}},
      {"controls", Doc({{T("\x01\x7f\u00a0\u0081")}}), {I + R"(\'01\'7f\'a0\'81\par)"}},
      // A byte that starts no UTF-8 character: U+FFFD, 65533 - 65536.
      {"invalid UTF-8", Doc({{T("a\xff" "b")}}), {I + R"( a\u-3?b\par)"}},
      {"empty runs are nothing", Doc({{T(""), N(""), T("x")}}), {I + R"( x\par)"}},
  };
  // Every case is wrapped in the header and the closing "}", so only the text lines differ between
  // cases.
  for (const Caso& c : casos) {
    std::vector<std::string> esperado = {Cabecera};
    esperado.insert(esperado.end(), c.lineas.begin(), c.lineas.end());
    esperado.push_back("}");
    EXPECT_EQ(EscribirRTF(c.doc), esperado) << c.que;
  }
}

// A document without text produces no lines at all, not even a header.
TEST(TextoEnriquecidoEscritura, NoTextNoLines) {
  EXPECT_TRUE(EscribirRTF({}).empty());
  EXPECT_TRUE(EscribirRTF(Doc({{}, {}, {T("")}})).empty());
}

// Any document, normal or not, comes back in its normal form; the lines stay
// what a data file keeps unchanged.
TEST(TextoEnriquecidoEscritura, RoundTripGivesTheNormalForm) {
  // Normalizado joins adjacent runs of the same style and drops empty runs, and a document with no
  // text has no paragraphs. The comparison is with that form, not with the input.
  const TDocumentoEnriquecido casos[] = {
      Doc({{T("a"), T("b"), N(""), N("c"), N("d")}}),
      Doc({{}, {}, {T("x")}, {}, {}}),
      Doc({{N("a")}, {N("b")}, {}, {C("c")}, {S("d")}}),
      Doc({{T("\n\r\t,\\{}?;\"' ")}}),
      Doc({{T("a\xff\xc3" "b\xed\xa0\x80")}}),  // invalid bytes and an encoded surrogate
      Doc({{T(" ")}, {T("  ")}, {T(" \t ")}}),
      Doc({{}, {}}),
  };
  for (const TDocumentoEnriquecido& d : casos) {
    const std::vector<std::string> lineas = EscribirRTF(d);
    ComprobarLineasSeguras(lineas);
    EXPECT_EQ(LeerRTF(Unir(lineas)), Normalizado(d)) << testing::PrintToString(d);
  }
}

// The same over many documents drawn from characters that each take another
// road through the writer.
TEST(TextoEnriquecidoEscritura, RoundTripOfDrawnDocuments) {
  const std::vector<std::string> Piezas = {
      "a", "Z", "0", "9", " ", ",", "\t", "\\", "{", "}", "?", ";", "\u2028", "\n", "\r",
      std::string(1, '\0'), "\x1f", "\x7f", "ñ", "€", "\u0081", "\u0080", "\u00a0", "θ",
      "\u2011", "\uFFFF", "\uFFFD", "中", "😀", "\U0010FFFF", "\xff"};
  // With the fixed seed, every run draws the same 300 documents. Each has 0 to 4 paragraphs, 0 to
  // 3 runs per paragraph and 0 to 5 pieces per run.
  std::mt19937 azar(12345);
  for (int n = 0; n < 300; ++n) {
    TDocumentoEnriquecido d;
    const int parrafos = static_cast<int>(azar() % 5);
    for (int p = 0; p < parrafos; ++p) {
      TParrafoTexto& q = d.Parrafos.emplace_back();
      const int tramos = static_cast<int>(azar() % 4);
      for (int t = 0; t < tramos; ++t) {
        TTramoTexto r;
        r.Estilo = {azar() % 2 == 0, azar() % 2 == 0, azar() % 2 == 0};
        const int piezas = static_cast<int>(azar() % 6);
        for (int k = 0; k < piezas; ++k) r.Texto += Piezas[azar() % Piezas.size()];
        q.Tramos.push_back(r);
      }
    }
    const std::vector<std::string> lineas = EscribirRTF(d);
    ComprobarLineasSeguras(lineas);
    // Odd rounds join the lines with LF and even ones with CRLF. ASSERT stops at the first failing
    // document.
    ASSERT_EQ(LeerRTF(Unir(lineas, n % 2 ? "\n" : "\r\n")), Normalizado(d)) << testing::PrintToString(d);
  }
}

// The lines go through a data file, one key each, saved and read again with
// the text reader, and the document comes back.
TEST(TextoEnriquecidoEscritura, LinesSurviveADataFile) {
  // The inner block saves and closes the first data file before a second one reopens the same
  // path. The lines are stored under Línea1 to LíneaN in Descripcion.
  const TCarpetaTemporal Carpeta;
  const std::string Ruta = Carpeta.Ruta("d.Mec");
  const TDocumentoEnriquecido d =
      Doc({{T("  Hola, mundo\t"), N("negrita"), T(" € ñ θ  ")}, {}, {T(" fin ")}, {C(",\t,")}});
  const std::vector<std::string> Lineas = EscribirRTF(d);
  {
    TFicheroDatos f(Ruta);
    f.SeleccionarSeccion("Descripcion");
    for (std::size_t i = 0; i < Lineas.size(); ++i) f.EscribirTexto("Línea" + std::to_string(i + 1), Lineas[i]);
    ASSERT_TRUE(f.FicheroIni().Guardar().Correcto);
  }
  TFicheroDatos f(Ruta);
  f.SeleccionarSeccion("Descripcion");
  std::vector<std::string> Leidas;
  for (std::size_t i = 0; i < Lineas.size(); ++i) Leidas.push_back(f.LeerTexto("Línea" + std::to_string(i + 1)));
  EXPECT_EQ(Leidas, Lineas);
  EXPECT_EQ(LeerRTF(Unir(Leidas)), d);
}

// ---- reading --------------------------------------------------------------

struct CasoLectura {
  const char* que;
  std::string texto;
  TDocumentoEnriquecido doc;
};

// Each case is read and compared on its own, labelled with que.
void ComprobarLecturas(std::initializer_list<CasoLectura> Casos) {
  for (const CasoLectura& c : Casos) EXPECT_EQ(LeerRTF(c.texto), c.doc) << c.que;
}

TEST(TextoEnriquecidoLectura, StyleWords) {
  ComprobarLecturas({
      {"on and off",
       R"({\rtf1 \b a\b0 b\i c\i0 d\ul e\ul0 f\ul g\ulnone h\b1 i\i2 j})",
       Doc({{N("a"), T("b"), C("c"), T("d"), S("e"), T("f"), S("g"), T("h"), N("i"),
             Tramo("j", true, true)}})},
      {"plain resets the three", R"({\rtf1 \b\i\ul a\plain b})", Doc({{Tramo("a", true, true, true), T("b")}})},
      {"groups scope them", R"({\rtf1 a{\b b{\i c}d}e})",
       Doc({{T("a"), N("b"), Tramo("c", true, true), N("d"), T("e")}})},
      {"plain inside a group", R"({\rtf1 \b a{\plain b}c})", Doc({{N("a"), T("b"), N("c")}})},
      {"over a paragraph end", R"({\rtf1 \b a\par b})", Doc({{N("a")}, {N("b")}})},
      {"parameter without delimiter", R"({\rtf1 \b0x})", Doc({{T("x")}})},
      {"a hyphen without digits is text", R"({\rtf1 \b-x})", Doc({{N("-x")}})},
      {"unknown words", R"({\rtf1 \foo12 a\bar-3 b\fs24\cf1 c})", Doc({{T("abc")}})},
  });
}

// \~ gives U+00A0, \_ gives U+2011 and \- gives nothing. Hex digits are read in either case. A
// surrogate pair is joined, a lone half becomes U+FFFD, and 65533 is read unsigned as U+FFFD
// itself.
TEST(TextoEnriquecidoLectura, CharactersAndEscapes) {
  ComprobarLecturas({
      {"escapes", R"({\rtf1 a\\b\{c\}d\~e\_f\-g})", Doc({{T("a\\b{c}d\u00a0e\u2011fg")}})},
      {"typographic words",
       R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\emspace\enspace\qmspace})",
       Doc({{T("—–‘’“”•\u2003\u2002\u2005")}})},
      {"tab and line", R"({\rtf1 a\tab b\line c})", Doc({{T("a\tb\u2028c")}})},
      {"line breaks are nothing", "{\\rtf1 a\r\nb\nc\rd\\par\r\ne}", Doc({{T("abcd")}, {T("e")}})},
      {"a backslash before a line break ends the paragraph", "{\\rtf1 a\\\nb}", Doc({{T("a")}, {T("b")}})},
      {"hex is Windows-1252", R"({\rtf1 \'e1\'80\'93\'C1})", Doc({{T("á€“Á")}})},
      {"literal UTF-8 kept", "{\\rtf1 ñ θ}", Doc({{T("ñ θ")}})},
      {"a byte that is not UTF-8", "{\\rtf1 a\xff" "b}", Doc({{T("a\uFFFDb")}})},
      {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", Doc({{T("😀")}})},
      {"lone halves", R"({\rtf1 \u-10179?a\u-8704?b})", Doc({{T("\uFFFDa\uFFFDb")}})},
      {"unsigned above 32767", R"({\rtf1 \u65533?\u8364?})", Doc({{T("\uFFFD€")}})},
  });
}

TEST(TextoEnriquecidoLectura, StandInsOfUnicode) {
  ComprobarLecturas({
      {"one by default", R"({\rtf1 \u8364?a})", Doc({{T("€a")}})},
      {"uc2 drops two", R"({\rtf1\uc2 \u8364??a})", Doc({{T("€a")}})},
      {"hex stand-ins", R"({\rtf1\uc2 \u8364\'80\'80a})", Doc({{T("€a")}})},
      {"uc0 drops none", R"({\rtf1\uc0 \u8364?a})", Doc({{T("€?a")}})},
      {"the delimiter is not one", R"({\rtf1\uc2 \u8364 abc})", Doc({{T("€c")}})},
      {"a letter of two bytes is one", R"({\rtf1 \u8364ñb})", Doc({{T("€b")}})},
      {"a brace ends them", R"({\rtf1\uc2 {\u8364?}a})", Doc({{T("€a")}})},
      {"a word ends them", R"({\rtf1\uc2 \u8364\tab a})", Doc({{T("€\ta")}})},
      {"uc is scoped", R"({\rtf1 {\uc2 \u8364??}\u8364??})", Doc({{T("€€?")}})},
  });
}

// Tables, info, pictures, objects, headers, footers and starred groups are read over, with any
// \par inside them. A field keeps its result and drops its instruction. \bin3 skips three raw
// bytes, here "}{}", after its delimiting blank.
TEST(TextoEnriquecidoLectura, DestinationsAreReadOver) {
  ComprobarLecturas({
      {"tables and info",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0;}{\stylesheet{\s0 Normal;}}{\info{\title T}})"
       R"({\pict ff00}{\object o}a})",
       Doc({{T("a")}})},
      {"headers and footers",
       R"({\rtf1{\header h}{\headerl h}{\headerr h}{\headerf h}{\footer f}{\footerl f}{\footerr f})"
       R"({\footerf f}a})",
       Doc({{T("a")}})},
      {"every starred group", R"({\rtf1{\*\generator g;}{\*\unknown {u}v}a\par})", Doc({{T("a")}})},
      {"a paragraph mark inside is not one", R"({\rtf1 a{\info b\par c}d})", Doc({{T("ad")}})},
      {"field result stays", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}} y})",
       Doc({{T("enlace y")}})},
      {"unstarred instruction", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}})", Doc({{T("3")}})},
      {"binary data with braces", R"({\rtf1 {\pict\bin3 }{}x}y})", Doc({{T("y")}})},
      {"binary in the text", R"({\rtf1 a\bin2 xyb})", Doc({{T("ab")}})},
  });
}

// A final \par adds no empty paragraph, but a second one does. Marks with no text give an empty
// document.
TEST(TextoEnriquecidoLectura, Paragraphs) {
  ComprobarLecturas({
      {"closing par", R"({\rtf1 a\par})", Doc({{T("a")}})},
      {"no closing par", R"({\rtf1 a})", Doc({{T("a")}})},
      {"empty one at the end", R"({\rtf1 a\par\par})", Doc({{T("a")}, {}})},
      {"empty one first", R"({\rtf1 \par a})", Doc({{}, {T("a")}})},
      {"marks alone are no text", R"({\rtf1 \par\par\b\par})", Doc({})},
  });
}

// Input not starting with "{\rtf" is plain text. CR, LF and CRLF each end a paragraph, so "\n\n"
// leaves an empty paragraph between c and d.
TEST(TextoEnriquecidoLectura, PlainText) {
  ComprobarLecturas({
      {"a word", "hola", Doc({{T("hola")}})},
      {"line ends", "a\r\nb\rc\n\nd\n", Doc({{T("a")}, {T("b")}, {T("c")}, {}, {T("d")}})},
      {"kept as it is", "  x,\t{\\b y} ", Doc({{T("  x,\t{\\b y} ")}})},
      {"not quite rtf", "{\\rt a}", Doc({{T("{\\rt a}")}})},
      {"invalid byte", "a\xff", Doc({{T("a\uFFFD")}})},
      {"empty", "", Doc({})},
      {"breaks alone", "\n\r\n", Doc({})},
  });
}

TEST(TextoEnriquecidoLectura, OddInput) {
  const std::string Profundo = std::string(10000, '{') + "hondo" + std::string(10000, '}');
  ComprobarLecturas({
      {"10 000 nested groups", "{\\rtf1 a" + Profundo + "b}", Doc({{T("ab")}})},
      {"10 000 never closed", "{\\rtf1 a" + std::string(10000, '{') + "b", Doc({{T("a")}})},
      // The document's group is depth 1: 99 more are read, the 100th is not.
      {"depth 100 read", "{\\rtf1 " + std::string(99, '{') + "x" + std::string(99, '}') + "}",
       Doc({{T("x")}})},
      {"depth 101 dropped",
       "{\\rtf1 " + std::string(100, '{') + "\\b x" + std::string(100, '}') + "y}", Doc({{T("y")}})},
      {"a word beyond the limit changes nothing",
       "{\\rtf1 " + std::string(99, '{') + "{\\b x}z" + std::string(99, '}') + "}", Doc({{T("z")}})},
      {"unclosed", R"({\rtf1 a{\b b)", Doc({{T("a"), N("b")}})},
      {"after the document's end", R"({\rtf1 a}}b)", Doc({{T("a")}})},
      {"truncated hex at the end", R"({\rtf1 a\'e)", Doc({{T("a")}})},
      {"truncated hex", R"({\rtf1 a\'4x})", Doc({{T("ax")}})},
      {"backslash at the end", "{\\rtf1 a\\", Doc({{T("a")}})},
      {"huge unicode", R"({\rtf1 \u99999999999999?a\u-99999999999?b})", Doc({{T("\uFFFDa\uFFFDb")}})},
      {"huge uc", R"({\rtf1\uc99999999999 \u8364 abc}d})", Doc({{T("€")}})},
      {"binary beyond the end", R"({\rtf1 a\bin999 xyz)", Doc({{T("a")}})},
      {"negative binary", R"({\rtf1 a\bin-5 b})", Doc({{T("ab")}})},
      {"only the opening", "{\\rtf", Doc({})},
      {"empty document", "{\\rtf1}", Doc({})},
  });
}

// A megabyte of each kind of token: all read, in one pass (the reader is
// linear; this only shows that nothing is lost or thrown on the way).
TEST(TextoEnriquecidoLectura, LargeInput) {
  std::string Texto = "{\\rtf1 ";
  const std::string Pieza = R"(ab\b c\b0 {\i d}\'e1\u8364?{\*\x y}\par )";
  while (Texto.size() < 1000000) Texto += Pieza;
  Texto += "}";
  const std::size_t veces = (Texto.size() - 8) / Pieza.size();
  const TDocumentoEnriquecido d = LeerRTF(Texto);
  ASSERT_EQ(d.Parrafos.size(), veces);
  EXPECT_EQ(d.Parrafos.back(), (TParrafoTexto{{T("ab"), N("c"), C("d"), T("á€")}}));
}

// ---- normal form -------------------------------------------------------------

TEST(TextoEnriquecidoNormal, AppendingAndNormalising) {
  // An empty text adds nothing, and text in the last run's style is appended to that run. An
  // invalid byte becomes U+FFFD, and a new style starts a new run.
  TParrafoTexto p;
  AnadirTramo(p, "", {});
  EXPECT_TRUE(p.Tramos.empty());
  AnadirTramo(p, "a", {});
  AnadirTramo(p, "b\xff", {});
  AnadirTramo(p, "c", {true, false, false});
  EXPECT_EQ(p, (TParrafoTexto{{T("ab\uFFFD"), N("c")}}));

  struct Caso {
    const char* que;
    TDocumentoEnriquecido de, a;
  };
  const Caso casos[] = {
      {"joins and drops", Doc({{T("a"), N(""), T("b"), N("c")}, {T("")}}), Doc({{T("ab"), N("c")}, {}})},
      {"no text, no paragraphs", Doc({{}, {T(""), N("")}}), Doc({})},
      {"empty paragraphs around text kept", Doc({{}, {T("x")}, {}}), Doc({{}, {T("x")}, {}})},
  };
  for (const Caso& c : casos) EXPECT_EQ(Normalizado(c.de), c.a) << c.que;
  // TieneTexto counts a single blank as text but not an empty run.
  EXPECT_FALSE(TieneTexto(Doc({{}, {N("")}})));
  EXPECT_TRUE(TieneTexto(Doc({{}, {N(" ")}})));
}

}  // namespace
