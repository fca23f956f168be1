#pragma once
// Paints a cell of the tables window as the core's cell state says: the
// state colour as background with black text, or, on a selected cell, the
// state colour as text on the selection colour; bold or regular as the state
// asks; the text 2 px below the cell's top, 2 px from its left or 3 px from
// its right edge, or centred, clipped to the cell.
#include <QStyledItemDelegate>

class TDelegadoCeldaGenetico final : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
};
