/*
 * Shows the graphic layers as a tree with a stretching title column followed by fixed square
 * option cells. TArbolCapas sends clicks to the filter panel: clicks on option cells go to
 * PulsarOpcion, and clicks on the state square at the left of the title go to PulsarEstado.
 * TDelegadoCapas paints the same geometry. It draws the state image in that square and shifts the
 * caption past it, and it paints colour swatches and the transparency image in the option cells.
 * RolCapa is the link between them: non-negative on layer nodes, negative on entity nodes.
 */
#include "UnArbolCapas.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "UnDefinicionColores.h"
#include "UnFiltrosGraficos.h"
#include "UnPaletaColores.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTForma.h"
#include "UnTLienzoQt.h"

TArbolCapas::TArbolCapas(TPanelFiltrosGraficos& Panel, QWidget* Padre)
    : QTreeWidget(Padre), panel(Panel) {
  setColumnCount(4);
  setHeaderHidden(true);
  header()->setStretchLastSection(false);
  // The minimum section size is lowered to the cell width so the fixed option columns can shrink
  // to exactly one square cell.
  header()->setMinimumSectionSize(AnchoCelda);
  header()->setSectionResizeMode(ColumnaTitulo, QHeaderView::Stretch);
  for (int c = ColumnaTransparencia; c <= ColumnaColor; ++c) {
    header()->setSectionResizeMode(c, QHeaderView::Fixed);
    header()->resizeSection(c, AnchoCelda);
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformRowHeights(true);
  setIconSize(QSize(LadoIcono, LadoIcono));
  setIndentation(14);
  // Double clicks do not expand nodes; state and option clicks are handled in mousePressEvent
  // instead.
  setExpandsOnDoubleClick(false);
  setAllColumnsShowFocus(true);
}

QRect TArbolCapas::RectanguloEstado(const QTreeWidgetItem* Item) const {
  // Gives the square where the delegate draws the state image: one pixel in from the title cell's
  // left edge and centred vertically. Hit-testing and painting must agree on this geometry.
  const QRect Fila = visualRect(indexFromItem(Item, ColumnaTitulo));
  return QRect(Fila.left() + 1, Fila.top() + (Fila.height() - LadoIcono) / 2, LadoIcono, LadoIcono);
}

void TArbolCapas::mousePressEvent(QMouseEvent* Evento) {
  const QPoint P = Evento->position().toPoint();
  QTreeWidgetItem* Item = itemAt(P);
  // A press on empty space clears both the selection and the current item.
  if (!Item) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  const int Columna = columnAt(P.x());
  // The right button only makes the row current; the base class never sees it, so it causes no
  // other selection change.
  if (Evento->button() == Qt::RightButton) {
    setCurrentItem(Item, ColumnaTitulo);
    return;
  }
  // Option columns are checked before the state square, which lies inside the title column.
  if (Evento->button() == Qt::LeftButton && Columna > ColumnaTitulo) {
    setCurrentItem(Item, ColumnaTitulo);
    panel.PulsarOpcion(Item, Columna, Evento->globalPosition().toPoint());
    return;
  }
  if (Evento->button() == Qt::LeftButton && RectanguloEstado(Item).contains(P)) {
    setCurrentItem(Item, ColumnaTitulo);
    panel.PulsarEstado(Item);
    return;
  }
  // Other presses, such as on the caption or the expand arrow, keep the default tree behaviour.
  QTreeWidget::mousePressEvent(Evento);
}

// --- Delegate ---------------------------------------------------------------------------

TDelegadoCapas::TDelegadoCapas(const TFiltrosGraficos& Filtros, QObject* Padre)
    : QStyledItemDelegate(Padre), filtros(Filtros) {}

void TDelegadoCapas::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                           const QModelIndex& Indice) const {
  // Option columns are painted entirely by hand and not by the base delegate.
  if (Indice.column() != ColumnaTitulo) {
    PintarOpciones(*Pintor, Opcion.rect, Indice);
    return;
  }
  const int Estado = Indice.data(RolEstado).toInt();
  if (Estado > 0) {
    const QRect R = Opcion.rect;
    Pintor->drawPixmap(R.left() + 1, R.top() + (R.height() - LadoIcono) / 2, ImagenEstado(Estado));
  }
  QStyleOptionViewItem Resto = Opcion;
  // The caption area starts one cell further right, leaving the state square free whether or not a
  // state image is drawn.
  Resto.rect.setLeft(Opcion.rect.left() + AnchoCelda);
  // An entity node without an icon (the frame link) keeps its caption in line.
  if (Indice.data(RolCapa).toInt() < 0 && Indice.data(Qt::DecorationRole).value<QIcon>().isNull())
    Resto.rect.setLeft(Resto.rect.left() + LadoIcono + 4);
  QStyledItemDelegate::paint(Pintor, Resto, Indice);
}

QSize TDelegadoCapas::sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const {
  // Option cells are square; the title cell is widened by one cell for the state square and made
  // at least one cell high.
  if (Indice.column() != ColumnaTitulo) return QSize(AnchoCelda, AnchoCelda);
  QSize S = QStyledItemDelegate::sizeHint(Opcion, Indice);
  return QSize(S.width() + AnchoCelda, std::max(S.height(), AnchoCelda));
}

namespace {

// A swatch as the palette's: the cell shrunk by 2, a silver box with the
// colour inside, shrunk by 1.
QRect Muestra(const QRect& Celda) {
  // A 20 by 18 cell gives a side of 14, placed 3 pixels from the left and 2 from the top.
  const int Lado = std::min(Celda.width(), Celda.height()) - 4;
  return QRect(Celda.left() + (Celda.width() - Lado) / 2, Celda.top() + (Celda.height() - Lado) / 2,
               Lado, Lado);
}

void PintarMuestra(QPainter& P, const QRect& Celda, int Color, bool Marca) {
  const QRect R = Muestra(Celda);
  P.fillRect(R, ColorQt(ObtenerColor(colorSilver)));
  P.fillRect(R.adjusted(1, 1, -1, -1), ColorQt(ObtenerColor(Color)));
  // The mark image is centred on the swatch and shows which colour is in use.
  if (Marca)
    P.drawPixmap(R.left() + (R.width() - LadoIcono) / 2, R.top() + (R.height() - LadoIcono) / 2,
                 ImagenMarca());
}

}  // namespace

void TDelegadoCapas::PintarOpciones(QPainter& P, const QRect& Celda, const QModelIndex& Indice) const {
  // Layer-ness is read from the title column of the same row, since only that column carries
  // RolCapa.
  const int Capa = Indice.siblingAtColumn(ColumnaTitulo).data(RolCapa).toInt();
  if (Capa >= 0) {
    // A layer row shows only a colour swatch, and only for layers that have a colour.
    if (Indice.column() == ColumnaColor && filtros.TieneColorCapa(static_cast<TCapaGrafica>(Capa)))
      PintarMuestra(P, Celda, filtros.ObtenerColorCapa(static_cast<TCapaGrafica>(Capa)), false);
    return;
  }
  const QModelIndex Padre = Indice.parent().siblingAtColumn(ColumnaTitulo);
  if (Padre.data(RolCapa).toInt() != cgFormas) return;
  // Only children of the shapes layer have option cells; the shape is found by the child's row
  // under that layer.
  const TForma* F = filtros.GetFormaNodo(Indice.row());
  if (!F) return;
  switch (Indice.column()) {
    case ColumnaColor:
      // The own-colour swatch is marked when the common colour is off, and the common swatch is
      // marked when it is on, so exactly one of the two shows the mark.
      PintarMuestra(P, Celda, F->ColorPropio, !F->ColorComun);
      break;
    case ColumnaColorComun:
      PintarMuestra(P, Celda, filtros.ObtenerColorCapa(cgFormas), F->ColorComun);
      break;
    case ColumnaTransparencia: {
      const QPixmap& I = ImagenTransparencia(F->Transparencia);
      P.drawPixmap(Celda.left() + (Celda.width() - LadoIcono) / 2,
                   Celda.top() + (Celda.height() - LadoIcono) / 2, I);
      break;
    }
    default:
      break;
  }
}
