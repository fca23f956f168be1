/*
 * Paints the macro tree. The base paint runs first, and for column 0 of a radio node the check box
 * it drew is painted over with a radio button in the node's check state.
 */
#include "UnDelegadoRadioMacros.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "UnModeloMacrosSintesis.h"
#include "UnTMacroSintesis.h"

void TDelegadoRadioMacros::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                                 const QModelIndex& Indice) const {
  QStyledItemDelegate::paint(Pintor, Opcion, Indice);
  if (Indice.column() != 0 || Indice.data(TModeloMacrosSintesis::RolTipoNodo).toInt() != tnRadio)
    return;
  QStyleOptionViewItem o(Opcion);
  initStyleOption(&o, Indice);
  // Items without a check indicator keep the base painting.
  if (!(o.features & QStyleOptionViewItem::HasCheckIndicator)) return;
  const QWidget* w = o.widget;
  QStyle* s = w ? w->style() : QApplication::style();
  const QRect r = s->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, w);
  // The check box the style drew is covered by the row's ground first.
  const bool Seleccionada = o.state & QStyle::State_Selected;
  Pintor->fillRect(r, Seleccionada ? o.palette.highlight() : o.palette.base());
  if (o.backgroundBrush.style() != Qt::NoBrush) Pintor->fillRect(r, o.backgroundBrush);
  QStyleOptionButton b;
  b.rect = r;
  b.palette = o.palette;
  // Only the enabled and active bits pass to the button, so selection and focus flags do not
  // change its look.
  b.state = o.state & (QStyle::State_Enabled | QStyle::State_Active);
  switch (o.checkState) {
    case Qt::Checked: b.state |= QStyle::State_On; break;
    // A partial check shows as the style's no-change state.
    case Qt::PartiallyChecked: b.state |= QStyle::State_NoChange; break;
    default: b.state |= QStyle::State_Off; break;
  }
  s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &b, Pintor, w);
}
