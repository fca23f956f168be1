#pragma once
// Paints the macro tree's nodes: a radio node (kind tnRadio) shows a radio
// button where the view draws check boxes, in the state of its mark; every
// other node is painted as the style paints it.
#include <QStyledItemDelegate>

class TDelegadoRadioMacros final : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
};
