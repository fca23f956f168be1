#pragma once
// One tab's tree of the layers window and the delegate that paints its rows:
// in the first column the state icon before the node icon and caption, then
// three narrow cells of the options column, one state icon wide each, that
// scroll with their rows (the third cell from the right shows a shape's
// transparency, the second its common colour, the rightmost a layer's or a
// shape's own colour).
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "UnImagenesCapas.h"

class TFiltrosGraficos;
class TPanelFiltrosGraficos;

// Item data: the layer of a layer node (-1 on an entity node), the state icon.
inline constexpr int RolCapa = Qt::UserRole;
inline constexpr int RolEstado = Qt::UserRole + 1;
// Columns.
inline constexpr int ColumnaTitulo = 0;
inline constexpr int ColumnaTransparencia = 1;
inline constexpr int ColumnaColorComun = 2;
inline constexpr int ColumnaColor = 3;
inline constexpr int AnchoCelda = LadoIcono + 2;  // pixels

class TArbolCapas final : public QTreeWidget {
  Q_OBJECT

public:
  TArbolCapas(TPanelFiltrosGraficos& Panel, QWidget* Padre);

  // Where the row's state icon is drawn (viewport coordinates).
  QRect RectanguloEstado(const QTreeWidgetItem* Item) const;

protected:
  // Only a left click on a state icon toggles, a left click on a cell of the
  // options column acts on it, a right click selects, a click on no node
  // clears the selection.
  void mousePressEvent(QMouseEvent* Evento) override;

private:
  TPanelFiltrosGraficos& panel;
};

class TDelegadoCapas final : public QStyledItemDelegate {
  Q_OBJECT

public:
  TDelegadoCapas(const TFiltrosGraficos& Filtros, QObject* Padre);
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override;

private:
  void PintarOpciones(QPainter& P, const QRect& Celda, const QModelIndex& Indice) const;

  const TFiltrosGraficos& filtros;
};
