/*
 * Paints, sizes and edits the value column of the preferences tree. The delegate lets the style
 * draw the cell without its text, then lays out from the right end: the colour swatch, the unit
 * label and the value, right-aligned and elided into what is left. Its sizeHint adds the same
 * parts, so the widths match the painting. The tree sends every edit to the value column, hands
 * colour settings to the AlEditarColor callback instead of opening a line editor, and turns Space
 * on a Boolean setting into a toggle of the check state in the category column.
 */
#include "UnPanelPreferenciasArbol.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "UnAnchoTexto.h"
#include "UnPaletaColores.h"
#include "UnPanelPreferenciasModelo.h"
#include "UnTLienzoQt.h"

// --- TDelegadoPreferencias ------------------------------------------------------------

QRect TDelegadoPreferencias::RectanguloMuestra(const QRect& Celda) {
  // A cell 20 high with top 10 and right() 199 gives side 16, placed at x 182 to 197 and y 12 to
  // 27.
  const int lado = Celda.height() - 4;
  return QRect(Celda.right() - 1 - lado, Celda.top() + 2, lado, lado);
}

void TDelegadoPreferencias::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                                  const QModelIndex& Indice) const {
  if (Indice.column() != ColumnaValor) {
    QStyledItemDelegate::paint(Pintor, Opcion, Indice);
    return;
  }
  QStyleOptionViewItem o(Opcion);
  initStyleOption(&o, Indice);
  // The text is kept and removed from the option, so the style draws only the background,
  // selection and focus; the text is drawn below in parts.
  const QString valor = o.text;
  o.text.clear();
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, Pintor, w);

  // Inside the style's text margin, as Qt draws a cell's own text.
  const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, w) + 1;
  QRect texto = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(margen, 0, -margen, 0);
  const QVariant color = Indice.data(RolColor);
  if (color.isValid()) {
    // Placed from the whole cell's rectangle, not from the style's text rectangle.
    const QRect m = RectanguloMuestra(Opcion.rect);
    Pintor->save();
    Pintor->setRenderHint(QPainter::Antialiasing, true);
    Pintor->setPen(QPen(Qt::black, 1));
    Pintor->setBrush(ColorQt(ObtenerColor(color.toInt())));
    // The radius, half the row height, is more than half the swatch's side (row height - 4), so
    // the corners are rounded as far as the side allows.
    const qreal radio = Opcion.rect.height() / 2.0;
    Pintor->drawRoundedRect(QRectF(m).adjusted(0.5, 0.5, -0.5, -0.5), radio, radio);
    Pintor->restore();
    // The text area ends Separacion pixels before the swatch.
    texto.setRight(m.left() - Separacion);
  }
  const bool seleccionada = o.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorGroup grupo =
      o.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  Pintor->save();
  Pintor->setFont(o.font);
  // The unit label at the right end, in grey, and the value before it.
  const QString unidad = Indice.data(RolUnidad).toString();
  if (!unidad.isEmpty()) {
    // On a selected row the unit takes the highlighted text colour instead of the grey.
    Pintor->setPen(o.palette.color(grupo, seleccionada ? QPalette::HighlightedText
                                                        : QPalette::PlaceholderText));
    Pintor->drawText(texto, Qt::AlignRight | Qt::AlignVCenter, unidad);
    // The value's area then ends Separacion pixels before the unit's measured width.
    texto.setRight(texto.right() - AnchoTexto(QFontMetricsF(o.font), unidad) - Separacion);
  }
  Pintor->setPen(o.palette.color(grupo, seleccionada ? QPalette::HighlightedText : QPalette::Text));
  // TextoEnAncho fits the value into the width that is left, using the view's elide mode.
  Pintor->drawText(texto, Qt::AlignRight | Qt::AlignVCenter,
                   TextoEnAncho(QFontMetricsF(o.font), valor, texto.width(), o.textElideMode));
  Pintor->restore();
}

QSize TDelegadoPreferencias::sizeHint(const QStyleOptionViewItem& Opcion,
                                      const QModelIndex& Indice) const {
  QSize r = QStyledItemDelegate::sizeHint(Opcion, Indice);
  if (Indice.column() != ColumnaValor) return r;
  QStyleOptionViewItem o(Opcion);
  initStyleOption(&o, Indice);
  const QString unidad = Indice.data(RolUnidad).toString();
  // Widens the hint by the same amounts that paint takes away from the text area.
  if (!unidad.isEmpty()) r.rwidth() += Separacion + AnchoTexto(QFontMetricsF(o.font), unidad);
  // The swatch, as paint places it, 2 pixels inside the right edge.
  if (Indice.data(RolColor).isValid()) r.rwidth() += Separacion + (r.height() - 4) + 2;
  return r;
}

QWidget* TDelegadoPreferencias::createEditor(QWidget* Padre, const QStyleOptionViewItem&,
                                             const QModelIndex& Indice) const {
  // Returning no editor keeps category cells, and settings the model does not call editable, out
  // of in-place editing.
  if (Indice.column() != ColumnaValor || !TModeloPreferencias::EsEditable(TModeloPreferencias::Nodo(Indice)))
    return nullptr;
  auto* editor = new QLineEdit(Padre);
  editor->setObjectName(QStringLiteral("EditorValor"));
  editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  editor->setFrame(false);
  return editor;
}

void TDelegadoPreferencias::setEditorData(QWidget* Editor, const QModelIndex& Indice) const {
  if (auto* e = qobject_cast<QLineEdit*>(Editor)) e->setText(Indice.data(Qt::EditRole).toString());
}

void TDelegadoPreferencias::setModelData(QWidget* Editor, QAbstractItemModel* Modelo,
                                         const QModelIndex& Indice) const {
  // The typed text goes to the model as it is; any parsing or refusal of it happens in the model's
  // setData.
  if (auto* e = qobject_cast<QLineEdit*>(Editor)) Modelo->setData(Indice, e->text(), Qt::EditRole);
}

// --- TArbolPreferencias ---------------------------------------------------------------

TArbolPreferencias::TArbolPreferencias(TModeloPreferencias& Modelo, QWidget* Padre)
    : QTreeView(Padre), modelo(Modelo) {
  setObjectName(QStringLiteral("ArbolPreferencias"));
  setModel(&Modelo);
  setItemDelegate(new TDelegadoPreferencias(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // A double click, a click on the already selected row, or the platform's edit key (F2) opens the
  // editor.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed);
  setAllColumnsShowFocus(true);
  // The value column takes whatever width is left; the category column's width is set by hand.
  header()->setStretchLastSection(true);
  header()->setSectionsMovable(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setColumnWidth(ColumnaCategoria, AnchoCategoria);
  connect(this, &QTreeView::clicked, this, &TArbolPreferencias::ArbolPreferenciasClick);
}

void TArbolPreferencias::AjustarColumnas() {
  // Widens the category column when its names need more than AnchoCategoria at the current font,
  // and never narrows it below that.
  setColumnWidth(ColumnaCategoria, std::max(AnchoCategoria, sizeHintForColumn(ColumnaCategoria)));
}

int TArbolPreferencias::AnchoNecesario() const {
  // The scroll bar is counted in: the rows are more than the window shows.
  return 2 * frameWidth() + columnWidth(ColumnaCategoria) + sizeHintForColumn(ColumnaValor) +
         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TArbolPreferencias::ArbolPreferenciasClick(const QModelIndex& Indice) {
  if (!Indice.isValid()) return;
  // Whatever column was clicked, the value cell becomes current, so later keys and edits act on
  // it.
  setCurrentIndex(Indice.siblingAtColumn(ColumnaValor));
  const int n = TModeloPreferencias::Nodo(Indice);
  // Only a click on the value cell opens the palette; a click on the category cell just moves the
  // focus.
  if (Indice.column() == ColumnaValor && TModeloPreferencias::EsColor(n) && AlEditarColor)
    AlEditarColor(n);
}

bool TArbolPreferencias::edit(const QModelIndex& Indice, EditTrigger Disparador, QEvent* Evento) {
  // NoEditTriggers: a mouse event for the delegate of the cell (a check box).
  if (!Indice.isValid() || Disparador == NoEditTriggers)
    return QTreeView::edit(Indice, Disparador, Evento);
  const int n = TModeloPreferencias::Nodo(Indice);
  if (TModeloPreferencias::EsColor(n)) {
    // A click already opened the palette (ArbolPreferenciasClick); a key or a
    // direct request opens it here.
    const bool pedido = Disparador == AllEditTriggers ||
                        (Disparador == EditKeyPressed && editTriggers().testFlag(EditKeyPressed));
    if (pedido && AlEditarColor) AlEditarColor(n);
    return false;
  }
  // An edit started on a category cell is moved to the value cell of its row.
  return QTreeView::edit(Indice.siblingAtColumn(ColumnaValor), Disparador, Evento);
}

void TArbolPreferencias::keyPressEvent(QKeyEvent* Evento) {
  const QModelIndex Actual = currentIndex();
  const bool Espacio = Evento->key() == Qt::Key_Space || Evento->key() == Qt::Key_Select;
  // Other keys, and rows that are not Boolean, keep the tree's usual handling.
  if (!Espacio || !Actual.isValid() || !TModeloPreferencias::EsBooleano(TModeloPreferencias::Nodo(Actual))) {
    QTreeView::keyPressEvent(Evento);
    return;
  }
  // The check box is in the category column, so the toggle is written there with CheckStateRole,
  // as a click on the box would.
  const QModelIndex Casilla = Actual.siblingAtColumn(ColumnaCategoria);
  const bool Marcada = Casilla.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  modelo.setData(Casilla, Marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  // Accepted, so the key does not travel on to the parent widgets.
  Evento->accept();
}
