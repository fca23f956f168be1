// The canvas contract as the recording canvas keeps it, the Symbol table and
// the scripted measurer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnLienzo.h"
#include "UnLienzoGrabador.h"
#include "UnSimbolos.h"

namespace {

using O = TOperacionLienzo;

TEST(Simbolos, LetrasDelTextoSimboloSonUnicode) {
  struct Caso {
    std::string Entrada;
    std::string Esperado;
  };
  const Caso Casos[] = {
      {"q", "θ"},        {"w", "ω"},   {"a", "α"},   {"D", "Δ"},    {"r", "ρ"}, {"^", "⊥"},
      {"-", "−"},        {"= ", "= "}, {"//", "//"}, {"\xA5", "∞"},  // the raw glyph code
      {"\xC2\xA5", "∞"},              // U+00A5, as a Windows-1252 file reads back
      {"Dq", "Δθ"},      {"θ", "θ"},  // already Unicode: kept
      {"", ""},
  };
  // Streaming the input labels which case failed.
  for (const auto& C : Casos) EXPECT_EQ(TextoSimboloAUnicode(C.Entrada), C.Esperado) << C.Entrada;
}

// Codes with no Symbol letter come back unchanged as char32_t, including control and high codes.
TEST(Simbolos, CodigosSinSignoQuedanIguales) {
  EXPECT_EQ(SimboloAUnicode(0x0A), U'\n');
  EXPECT_EQ(SimboloAUnicode(0x80), U'\u0080');
  EXPECT_EQ(SimboloAUnicode('7'), U'7');
  EXPECT_EQ(SimboloAUnicode(0xB0), U'\u00B0');  // degree sign
}

// Mapping depends on the font name at the moment of the call: the first entry stores the mapped
// text with a copy of the font and its single anchor point, while the second, under another font,
// keeps the raw letter.
TEST(LienzoGrabador, TextoSimboloSeAnotaMapeadoConLaFuenteLogica) {
  TLienzoGrabador L;
  L.Fuente.Nombre = "Symbol";
  L.EscribirTexto({10, 20}, "w");
  L.Fuente.Nombre = "Tahoma";
  L.EscribirTexto({10, 40}, "w");
  ASSERT_EQ(L.Llamadas().size(), 2u);
  EXPECT_EQ(L.Llamadas()[0].Texto, "ω");
  EXPECT_EQ(L.Llamadas()[0].Fuente.Nombre, "Symbol");
  EXPECT_EQ(L.Llamadas()[0].Puntos, (std::vector<TPuntoEntero>{TPuntoEntero{10, 20}}));
  EXPECT_EQ(L.Llamadas()[1].Texto, "w");
}

// ExtensionTexto maps the text the same way as EscribirTexto, then measures it. A scripted extent
// for the mapped string wins. Otherwise the width is code points times AnchoCaracter and the
// height is AltoCaracter; for example, "ωθ" is 2 * 6 = 12 wide, and empty text is 0 wide but keeps
// its height.
TEST(LienzoGrabador, MideElTextoMapeado) {
  TLienzoGrabador L;
  L.MedidorGuion.FijarExtension("ω", 9, 11);
  L.Fuente.Nombre = "Symbol";
  EXPECT_EQ(L.ExtensionTexto("w"), (TTamano{9, 11}));
  L.Fuente.Nombre = "MS Sans Serif";
  // 6 pixels per character by default, counted in code points, not bytes.
  EXPECT_EQ(L.ExtensionTexto("w"), (TTamano{6, 13}));
  EXPECT_EQ(L.ExtensionTexto("ωθ"), (TTamano{12, 13}));
  L.MedidorGuion.AnchoCaracter = 7;
  L.MedidorGuion.AltoCaracter = 10;
  EXPECT_EQ(L.ExtensionTexto("abc"), (TTamano{21, 10}));
  EXPECT_EQ(L.ExtensionTexto(""), (TTamano{0, 10}));
  // A measuring function answers first; nullopt falls back to the rest.
  L.MedidorGuion.Funcion = [](const TFuente& F, const std::string&) -> std::optional<TTamano> {
    if (F.Negrita) return TTamano{100, 20};
    return std::nullopt;
  };
  L.Fuente.Negrita = true;
  EXPECT_EQ(L.ExtensionTexto("abc"), (TTamano{100, 20}));
  L.Fuente.Negrita = false;
  EXPECT_EQ(L.ExtensionTexto("abc"), (TTamano{21, 10}));
  EXPECT_TRUE(L.Llamadas().empty());  // measuring draws nothing
}

// MoverA is recorded too, so there are seven entries: MoverA, LineaA, Rectangulo, Poligono, Arco,
// EstablecerRecorte and QuitarRecorte, each stamped with the pen, brush and fill mode in force
// when it was called.
TEST(LienzoGrabador, AnotaCadaFiguraConElEstadoEnVigor) {
  TLienzoGrabador L(TTamano{640, 480});
  EXPECT_EQ(L.TamanoSuperficie(), (TTamano{640, 480}));
  L.Pluma = TPluma{0x0000FF, 3, TEstiloPluma::epGuiones};
  L.Brocha = TBrocha{0x00FF00, TEstiloBrocha::ebCruzDiagonal};
  L.ModoRelleno = TModoRelleno::mrDevanado;
  L.MoverA({1, 2});
  L.LineaA({3, 4});
  // Changing the pen affects only later entries, so C[1] keeps its dashes while C[2] has none.
  L.Pluma.Estilo = TEstiloPluma::epNinguna;
  L.Rectangulo({0, 0, 10, 10});
  const TPuntoEntero Tri[] = {{0, 0}, {5, 0}, {0, 5}};
  L.Poligono(Tri);
  L.Arco({50, 50}, 20, 0.5L, 1.5L);
  L.EstablecerRecorte({1, 1, 9, 9});
  EXPECT_EQ(L.Recorte(), (TRectangulo{1, 1, 9, 9}));
  L.QuitarRecorte();
  EXPECT_FALSE(L.Recorte().has_value());

  const auto& C = L.Llamadas();
  ASSERT_EQ(C.size(), 7u);
  EXPECT_EQ(C[1].Operacion, O::olLineaA);
  EXPECT_EQ(C[1].Puntos, (std::vector<TPuntoEntero>{{1, 2}, {3, 4}}));  // from the current position
  EXPECT_EQ(C[1].Pluma, (TPluma{0x0000FF, 3, TEstiloPluma::epGuiones}));
  EXPECT_EQ(C[2].Pluma.Estilo, TEstiloPluma::epNinguna);
  EXPECT_EQ(C[2].Brocha, (TBrocha{0x00FF00, TEstiloBrocha::ebCruzDiagonal}));
  EXPECT_EQ(C[3].Puntos.size(), 3u);
  EXPECT_EQ(C[3].ModoRelleno, TModoRelleno::mrDevanado);
  EXPECT_EQ(C[4].Radio, 20);
  EXPECT_EQ(C[4].AnguloInicial, 0.5L);
  EXPECT_EQ(C[4].AnguloFinal, 1.5L);
  EXPECT_EQ(L.LlamadasDe(O::olEstablecerRecorte).size(), 1u);
}

// A Bezier segment needs 3n + 1 points: 4 = 3 * 1 + 1 is accepted and 3 is refused. Points and
// TerminarCamino need a path that has been begun, and trazar consumes the path.
TEST(LienzoGrabador, ElCaminoExigeSuOrdenYPuntos3nMas1) {
  const TPuntoEntero Cuatro[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
  const TPuntoEntero Tres[] = {{0, 0}, {1, 1}, {2, 1}};
  {
    TLienzoGrabador L;
    EXPECT_TRUE(L.ComenzarCamino());
    EXPECT_TRUE(L.AnadirBezierCamino(Cuatro));
    // A refused segment does not drop the path, so TerminarCamino still succeeds.
    EXPECT_FALSE(L.AnadirBezierCamino(Tres));
    EXPECT_TRUE(L.TerminarCamino());
    EXPECT_TRUE(L.TrazarYRellenarCamino());
    EXPECT_FALSE(L.TrazarYRellenarCamino());  // the path is spent
  }
  {
    TLienzoGrabador L;
    EXPECT_FALSE(L.AnadirBezierCamino(Cuatro));  // no path begun
    EXPECT_FALSE(L.TerminarCamino());
    EXPECT_FALSE(L.TrazarYRellenarCamino());
  }
  {
    TLienzoGrabador L;
    // The scripted failure still records the call, with Resultado false.
    L.FallarProximo(O::olComenzarCamino);
    EXPECT_FALSE(L.ComenzarCamino());
    EXPECT_TRUE(L.ComenzarCamino());  // the scripted failure is used once
    EXPECT_FALSE(L.Llamadas()[0].Resultado);
  }
}

}  // namespace
