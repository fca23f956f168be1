/*
 * Paints a cell from TModeloTablaGenetico's cell state. Any other model gets the default painting.
 * Colour, weight and text come from Estado and the alignment from Alineacion.
 */
#include "UnDelegadoCeldaGenetico.h"

#include <QPainter>

#include "UnModeloTablaGenetico.h"
#include "UnTLienzoQt.h"

void TDelegadoCeldaGenetico::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                                   const QModelIndex& Indice) const {
  const auto* Modelo = qobject_cast<const TModeloTablaGenetico*>(Indice.model());
  if (!Modelo) {
    QStyledItemDelegate::paint(Pintor, Opcion, Indice);
    return;
  }
  const TEstadoCelda e = Modelo->Estado(Indice.row(), Indice.column());
  const QColor Color = ColorQt(e.Color);
  const bool Seleccionada = Opcion.state.testFlag(QStyle::State_Selected);
  const QRect& R = Opcion.rect;

  // save and restore keep the clip, font and pen from leaking into the next cells painted.
  Pintor->save();
  Pintor->setClipRect(R);
  Pintor->fillRect(R, Seleccionada ? Opcion.palette.color(QPalette::Highlight) : Color);
  QFont Fuente = Opcion.font;
  // SinCambio keeps the item font's own weight; otherwise the state chooses bold or regular.
  if (e.Fuente != TFuenteCelda::SinCambio) Fuente.setBold(e.Fuente == TFuenteCelda::Negrita);
  Pintor->setFont(Fuente);
  Pintor->setPen(Seleccionada ? Color : QColor(Qt::black));
  const Qt::Alignment Horizontal = Modelo->Alineacion(Indice.column());
  // 2 px down from the top. Right-aligned text then moves 3 px in from the right; left text moves
  // 2 px in from the left; centred text is not shifted.
  QRect Texto = R.adjusted(0, 2, 0, 0);
  if (Horizontal.testFlag(Qt::AlignRight))
    Texto.adjust(0, 0, -3, 0);
  else if (!Horizontal.testFlag(Qt::AlignHCenter))
    Texto.adjust(2, 0, 0, 0);
  Pintor->drawText(Texto, static_cast<int>(Horizontal | Qt::AlignTop | Qt::TextSingleLine),
                   QString::fromStdString(e.Texto));
  Pintor->restore();
}
