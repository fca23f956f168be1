#pragma once
// Paints a cell as the style does and then its right and bottom edges, so
// that a tree view shows horizontal and vertical grid lines.
#include <QStyledItemDelegate>

class TDelegadoRejilla final : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
};
