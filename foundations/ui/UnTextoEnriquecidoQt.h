#pragma once
// The formatted-text document in and out of a QTextDocument, through cursors
// and character formats only: no HTML or Markdown passes, so nothing read
// from a file can load a resource or bring markup in.
#include "UnTextoEnriquecido.h"

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// Replaces Destino's content: one block per paragraph, one insertion per run
// with its format; tabs and line separators (U+2028) go in as they are.
void LlenarDocumentoQt(const TDocumentoEnriquecido& Documento, QTextDocument& Destino);

// Destino's content as a normal document: no empty runs, neighbouring runs of
// the same style merged, no paragraphs at all when it holds no text.
TDocumentoEnriquecido DocumentoDeQt(const QTextDocument& Origen);

// The style a character format shows: bold from a weight of Bold or more.
TEstiloTexto EstiloDeFormato(const QTextCharFormat& Formato);
// The format that gives a style.
QTextCharFormat FormatoDeEstilo(const TEstiloTexto& Estilo);

// For each style, whether every character of the cursor's selection has it;
// all false for an empty selection.
TEstiloTexto EstiloComunSeleccion(const QTextCursor& Cursor);
