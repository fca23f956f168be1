// The formatted-text document through a QTextDocument and back, and the
// style a selection has in common.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "UnTextoEnriquecidoQt.h"

namespace {

constexpr TEstiloTexto Normal{};
constexpr TEstiloTexto Negrita{true, false, false};
constexpr TEstiloTexto Cursiva{false, true, false};
constexpr TEstiloTexto Subrayado{false, false, true};
constexpr TEstiloTexto Todos{true, true, true};

TParrafoTexto P(std::vector<TTramoTexto> Tramos) { return {std::move(Tramos)}; }


struct TCasoIdaVuelta {
  const char* Nombre;
  TDocumentoEnriquecido Entrada;
  TDocumentoEnriquecido Esperado;
};

}  // namespace

TEST(TextoEnriquecidoQt, DocumentsGoInAndComeBackNormalised) {
  const TDocumentoEnriquecido Mezcla{{
      P({{"  Hola, mundo\t", Normal}, {"negrita", Negrita}, {" \u20ac \u00f1 \u03b8  ", Normal}}),
      P({}),
      P({{" fin", Normal}}),
  }};
  const TDocumentoEnriquecido Estilos{{
      P({{"c", Cursiva}, {"s", Subrayado}, {"t", Todos}, {"n", Normal}}),
      P({{"uno\u2028dos", Negrita}}),  // a line break inside the paragraph
  }};
  const std::vector<TCasoIdaVuelta> Casos = {
      {"empty", {}, {}},
      {"empty paragraphs only", {{P({}), P({}), P({{"", Negrita}})}}, {}},
      {"mixed text, empty paragraph, edge blanks", Mezcla, Mezcla},
      {"every style, a line break inside a paragraph", Estilos, Estilos},
      {"trailing empty paragraph kept", {{P({{"a", Normal}}), P({})}},
       {{P({{"a", Normal}}), P({})}}},
      {"runs of one style merged, empty runs dropped",
       {{P({{"ab", Negrita}, {"", Cursiva}, {"cd", Negrita}, {"e", Normal}})}},
       {{P({{"abcd", Negrita}, {"e", Normal}})}}},
  };
  for (const TCasoIdaVuelta& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    QTextDocument D;
    D.setPlainText("what was there before");
    LlenarDocumentoQt(Caso.Entrada, D);
    EXPECT_EQ(DocumentoDeQt(D), Caso.Esperado);
    // One block per paragraph given; an empty document still has one.
    EXPECT_EQ(D.blockCount(), std::max<int>(1, int(Caso.Entrada.Parrafos.size())));
  }
}

// Markup in a run is text: nothing is parsed, nothing loaded.
TEST(TextoEnriquecidoQt, MarkupInARunStaysLiteralText) {
  const std::string Marcado = "<b>x</b><img src=\"file:///etc/passwd\">&amp;";
  QTextDocument D;
  LlenarDocumentoQt({{P({{Marcado, Normal}})}}, D);
  EXPECT_EQ(D.toPlainText().toStdString(), Marcado);
  EXPECT_EQ(DocumentoDeQt(D), (TDocumentoEnriquecido{{P({{Marcado, Normal}})}}));
}

// What a user typed: separate insertions of one format are one run; bold
// means a weight of Bold or more.
TEST(TextoEnriquecidoQt, TypedTextReadsAsRunsAndBoldFromTheWeight) {
  QTextDocument D;
  QTextCursor C(&D);
  QTextCharFormat F;
  C.insertText("ab", F);
  C.insertText("cd", F);
  F.setFontWeight(QFont::DemiBold);
  C.insertText("e", F);
  F.setFontWeight(QFont::Black);
  C.insertText("f", F);
  F.setFontWeight(QFont::Bold);
  F.setFontUnderline(true);
  C.insertText("g", F);
  EXPECT_EQ(DocumentoDeQt(D),
            (TDocumentoEnriquecido{{P({{"abcde", Normal}, {"f", Negrita}, {"g", {true, false, true}}})}}));
}

// "ab" plain, "cd" bold and italic; then a second paragraph "ef" bold.
TEST(TextoEnriquecidoQt, ASelectionHasAStyleWhenEveryCharacterHasIt) {
  QTextDocument D;
  LlenarDocumentoQt({{P({{"ab", Normal}, {"cd", {true, true, false}}}), P({{"ef", Negrita}})}}, D);
  struct TCaso {
    int Desde, Hasta;
    TEstiloTexto Esperado;
  };
  // Positions: a0 b1 c2 d3, block end 4, e5 f6.
  const std::vector<TCaso> Casos = {
      {1, 3, Normal},                 // "bc": partly bold
      {2, 4, {true, true, false}},    // "cd"
      {3, 3, Normal},                 // nothing selected
      {2, 7, Negrita},                // "cd", the paragraph end, "ef"
      {5, 7, Negrita},                // "ef"
      {0, 7, Normal},                 // everything
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(std::to_string(Caso.Desde) + ".." + std::to_string(Caso.Hasta));
    QTextCursor C(&D);
    C.setPosition(Caso.Desde);
    C.setPosition(Caso.Hasta, QTextCursor::KeepAnchor);
    EXPECT_EQ(EstiloComunSeleccion(C), Caso.Esperado);
  }
}
