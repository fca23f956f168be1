#pragma once
// Formatted text without Qt: a document of paragraphs of runs, each run a
// piece of UTF-8 text with its bold, italic and underline flags, and its
// rich-text (RTF) source form, read and written.
//
// Inside a run's text a tab is '\t' and a line break that does not end the
// paragraph is U+2028 (LINE SEPARATOR, SeparadorLinea), as in a Qt text block.
//
// A document is normal when every run's text is valid UTF-8 and not empty,
// neighbouring runs of a paragraph differ in style, and it has paragraphs
// only when some run holds text (empty paragraphs are kept anywhere around
// that text). LeerRTF gives normal documents, and for every document D
//   LeerRTF(lines of EscribirRTF(D) joined with line breaks) == Normalizado(D).
#include <string>
#include <string_view>
#include <vector>

inline constexpr char32_t SeparadorLinea = 0x2028;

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

// The document of an RTF source, or of plain text (one paragraph per line,
// lines ended by LF, CR LF or CR) when the text does not begin with "{\rtf".
// A break at the very end starts no paragraph. Never throws, linear time.
// Of RTF it takes bold, italic and underline (scoped by groups), \par, \tab,
// \line, escaped and typographic characters, \'hh as Windows-1252 and \uN;
// it reads over the font, colour and style tables, information, pictures,
// objects, headers, footers, field instructions, every {\* } group, groups
// nested deeper than 100, and all that follows the document's closing brace.
TDocumentoEnriquecido LeerRTF(const std::string& Texto);

// The document's RTF source as lines (no line breaks in them): the header,
// one line per paragraph, the closing brace. No lines for a document
// without text. No line holds a comma, a tab, a byte above 127 or a blank
// at either end. A byte of a run that starts no UTF-8 character is written
// as U+FFFD.
std::vector<std::string> EscribirRTF(const TDocumentoEnriquecido& Documento);

// Appends Texto in Estilo to the paragraph, joining it to the last run when
// that has the same style; nothing for an empty text. Each byte that starts
// no UTF-8 character becomes U+FFFD, so the paragraph stays normal.
void AnadirTramo(TParrafoTexto& Parrafo, std::string_view Texto, const TEstiloTexto& Estilo);

// Whether some run of the document holds a character.
bool TieneTexto(const TDocumentoEnriquecido& Documento);

// The normal form of a document (see above).
TDocumentoEnriquecido Normalizado(const TDocumentoEnriquecido& Documento);
