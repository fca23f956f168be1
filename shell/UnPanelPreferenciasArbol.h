#pragma once
// The preferences tree and the delegate that paints its "Valor" cells: the
// value, the unit label after it and, for a colour setting, its swatch at the
// right end. Only text, integer and real settings are edited in place, and
// only in "Valor"; a colour setting asks its owner to open the palette.
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

class TModeloPreferencias;

class TDelegadoPreferencias final : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The swatch of a colour cell: a square of side row height - 4 at the
  // cell's right end, 2 pixels inside its top and right edges.
  static QRect RectanguloMuestra(const QRect& Celda);
  static constexpr int Separacion = 4;  // pixels between value, unit and swatch

  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
  // A "Valor" cell holds its value, unit label and swatch side by side.
  QSize sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override;
  QWidget* createEditor(QWidget* Padre, const QStyleOptionViewItem& Opcion,
                        const QModelIndex& Indice) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Modelo,
                    const QModelIndex& Indice) const override;
};

class TArbolPreferencias final : public QTreeView {
  Q_OBJECT

public:
  static constexpr int AnchoCategoria = 224;  // pixels

  TArbolPreferencias(TModeloPreferencias& Modelo, QWidget* Padre);

  // A colour setting was clicked in "Valor" (or asked to edit): its owner
  // opens the palette. Empty: nothing.
  std::function<void(int Nodo)> AlEditarColor;

  // ArbolPreferenciasClick: the row's "Valor" becomes current; a colour
  // setting's value opens the palette.
  void ArbolPreferenciasClick(const QModelIndex& Indice);

  // "Categoría" as wide as its names need at the tree's font, never less
  // than AnchoCategoria pixels.
  void AjustarColumnas();
  // The tree's width, frame and scroll bar included, that shows both
  // columns whole.
  int AnchoNecesario() const;

  using QTreeView::edit;

protected:
  // Editing always goes to the row's "Valor"; a colour setting is never
  // edited in place.
  bool edit(const QModelIndex& Indice, EditTrigger Disparador, QEvent* Evento) override;
  // Space ticks or clears a Boolean setting's box, as a click on it does.
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  TModeloPreferencias& modelo;
};
