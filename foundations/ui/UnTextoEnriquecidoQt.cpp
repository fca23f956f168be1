/*
 * Copies a TDocumentoEnriquecido into a QTextDocument and back through cursor insertions and
 * fragment reads. EstiloDeFormato and FormatoDeEstilo translate bold, italic and underline between
 * the two sides. EstiloComunSeleccion reads the same fragments to report which styles a whole
 * selection shares.
 */
#include "UnTextoEnriquecidoQt.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

void LlenarDocumentoQt(const TDocumentoEnriquecido& Documento, QTextDocument& Destino) {
  Destino.clear();
  QTextCursor Cursor(&Destino);
  // Groups every insertion into one undo step.
  Cursor.beginEditBlock();
  bool Primero = true;
  for (const TParrafoTexto& Parrafo : Documento.Parrafos) {
    // Every block starts plain, so an empty paragraph carries no style.
    if (!Primero) Cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    Primero = false;
    for (const TTramoTexto& Tramo : Parrafo.Tramos)
      Cursor.insertText(QString::fromStdString(Tramo.Texto), FormatoDeEstilo(Tramo.Estilo));
  }
  Cursor.endEditBlock();
}

TDocumentoEnriquecido DocumentoDeQt(const QTextDocument& Origen) {
  TDocumentoEnriquecido Documento;
  // Each block gives one paragraph, empty blocks included.
  for (QTextBlock Bloque = Origen.begin(); Bloque.isValid(); Bloque = Bloque.next()) {
    TParrafoTexto Parrafo;
    for (auto f = Bloque.begin(); !f.atEnd(); ++f) {
      const QTextFragment Fragmento = f.fragment();
      if (Fragmento.isValid())
        AnadirTramo(Parrafo, Fragmento.text().toStdString(), EstiloDeFormato(Fragmento.charFormat()));
    }
    Documento.Parrafos.push_back(std::move(Parrafo));
  }
  // Example: a document the user emptied still has one empty block, which would give one empty
  // paragraph; this turns it into no paragraphs.
  if (!TieneTexto(Documento)) Documento.Parrafos.clear();
  return Documento;
}

TEstiloTexto EstiloDeFormato(const QTextCharFormat& Formato) {
  // Compared with >=, so weights above Bold also count as bold.
  return {Formato.fontWeight() >= QFont::Bold, Formato.fontItalic(), Formato.fontUnderline()};
}

QTextCharFormat FormatoDeEstilo(const TEstiloTexto& Estilo) {
  QTextCharFormat Formato;
  Formato.setFontWeight(Estilo.Negrita ? QFont::Bold : QFont::Normal);
  Formato.setFontItalic(Estilo.Cursiva);
  Formato.setFontUnderline(Estilo.Subrayado);
  return Formato;
}

TEstiloTexto EstiloComunSeleccion(const QTextCursor& Cursor) {
  // No selection, or a cursor without a document: every style is false.
  if (!Cursor.hasSelection() || !Cursor.document()) return {};
  const int Inicio = Cursor.selectionStart();
  const int Fin = Cursor.selectionEnd();
  TEstiloTexto Comun{true, true, true};
  bool Alguno = false;
  const QTextDocument& D = *Cursor.document();
  // Starts at the block that holds the selection start and stops at the first block that begins at
  // or after Fin.
  for (QTextBlock Bloque = D.findBlock(Inicio); Bloque.isValid() && Bloque.position() < Fin;
       Bloque = Bloque.next()) {
    for (auto f = Bloque.begin(); !f.atEnd(); ++f) {
      const QTextFragment Fragmento = f.fragment();
      // Only the part of a fragment inside [Inicio, Fin) counts. Example: a selection from 5 to 10
      // and a fragment at 8 of length 6 give 8 to 10; a fragment wholly outside gives Desde >=
      // Hasta and is skipped.
      const int Desde = std::max(Inicio, Fragmento.position());
      const int Hasta = std::min(Fin, Fragmento.position() + Fragmento.length());
      if (Desde >= Hasta) continue;
      const TEstiloTexto E = EstiloDeFormato(Fragmento.charFormat());
      Comun.Negrita = Comun.Negrita && E.Negrita;
      Comun.Cursiva = Comun.Cursiva && E.Cursiva;
      Comun.Subrayado = Comun.Subrayado && E.Subrayado;
      Alguno = true;
    }
  }
  // A selection of block ends only has no character that could carry a style.
  return Alguno ? Comun : TEstiloTexto{};
}
