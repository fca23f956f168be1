#pragma once
// Formatted text without Qt: a document of paragraphs of runs, each run a
// piece of UTF-8 text with its bold, italic and underline flags, and its
// rich-text (RTF) source form, read and written.
//
// Inside a run's text a tab is '\t' and a line break that does not end the
// paragraph is U+2028 (LINE SEPARATOR), as in a Qt text block.
#include <string>
#include <vector>

struct TEstiloTexto {
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
  bool operator==(const TEstiloTexto&) const = default;
};

struct TTramoTexto {
  std::string Texto;  // UTF-8
  TEstiloTexto Estilo;
  bool operator==(const TTramoTexto&) const = default;
};

struct TParrafoTexto {
  std::vector<TTramoTexto> Tramos;  // none for an empty paragraph
  bool operator==(const TParrafoTexto&) const = default;
};

struct TDocumentoEnriquecido {
  std::vector<TParrafoTexto> Parrafos;
  bool operator==(const TDocumentoEnriquecido&) const = default;
};

// The document of an RTF source, or of plain text (one paragraph per line)
// when the text does not begin with "{\rtf". Never throws, linear time.
TDocumentoEnriquecido LeerRTF(const std::string& Texto);

// The document's RTF source as lines (no line breaks in them): the header,
// one line per paragraph, the closing brace. No lines for a document
// without text. No line holds a comma, a tab, a byte above 127 or a blank
// at either end.
std::vector<std::string> EscribirRTF(const TDocumentoEnriquecido& Documento);
