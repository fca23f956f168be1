/*
 * Lets the base delegate draw the cell, then adds its right and bottom edges in the palette's Mid
 * colour.
 */
#include "UnDelegadoRejilla.h"

#include <QPainter>

void TDelegadoRejilla::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                             const QModelIndex& Indice) const {
  QStyledItemDelegate::paint(Pintor, Opcion, Indice);
  const QRect& r = Opcion.rect;
  // Saved so the pen change stays out of later painting.
  Pintor->save();
  Pintor->setPen(Opcion.palette.color(QPalette::Mid));
  Pintor->drawLine(r.topRight(), r.bottomRight());
  Pintor->drawLine(r.bottomLeft(), r.bottomRight());
  Pintor->restore();
}
