#include "UnVistaArbol.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QTimer>

#include "UnImagenesArbol.h"
#include "UnModeloArbol.h"

namespace {
constexpr int LadoEstado = 16;     // pixels
constexpr int SeparacionEstado = 2;  // pixels between the state and the kind icon
constexpr int Sangria = 19;        // pixels per level
}  // namespace

void TDelegadoArbol::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                           const QModelIndex& Indice) const {
  QStyleOptionViewItem O(Opcion);
  const QRect R = O.rect;
  O.rect.setLeft(R.left() + LadoEstado + SeparacionEstado);
  QStyledItemDelegate::paint(Pintor, O, Indice);
  const QPixmap& Estado = ImagenEstadoArbol(Indice.data(TModeloArbol::RolEstado).toInt());
  if (!Estado.isNull())
    Pintor->drawPixmap(R.left(), R.top() + (R.height() - LadoEstado) / 2, Estado);
}

QSize TDelegadoArbol::sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const {
  QSize S = QStyledItemDelegate::sizeHint(Opcion, Indice);
  S.rwidth() += LadoEstado + SeparacionEstado;
  S.setHeight(std::max(S.height(), LadoEstado));
  return S;
}

TVistaArbol::TVistaArbol(QWidget* Padre) : QTreeView(Padre) {
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setIndentation(Sangria);
  setItemDelegate(new TDelegadoArbol(this));
  // The selection stays visible when the tree loses the focus.
  QPalette P = palette();
  for (QPalette::ColorRole Rol : {QPalette::Highlight, QPalette::HighlightedText})
    P.setColor(QPalette::Inactive, Rol, P.color(QPalette::Active, Rol));
  setPalette(P);
  // Collapsing is never allowed: whatever collapses opens again.
  // Opened once the collapse has run its course: inside its signal the view
  // is still taking the rows out.
  // A persistent index: a reset on the way drops it.
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& I) {
    QTimer::singleShot(0, this, [this, P = QPersistentModelIndex(I)] {
      if (P.isValid()) expand(P);
    });
  });
}

QItemSelectionModel::SelectionFlags TVistaArbol::selectionCommand(const QModelIndex& Indice,
                                                                  const QEvent* Evento) const {
  if (Indice.isValid() && Permitir && !Permitir(TModeloArbol::Nodo(Indice)))
    return QItemSelectionModel::NoUpdate;
  return QTreeView::selectionCommand(Indice, Evento);
}

void TVistaArbol::mousePressEvent(QMouseEvent* Evento) {
  ++interaccion;
  QTreeView::mousePressEvent(Evento);
  --interaccion;
  if (AlPulsar)
    AlPulsar(Evento->button(), TModeloArbol::Nodo(indexAt(Evento->position().toPoint())),
             Evento->globalPosition().toPoint());
}

void TVistaArbol::mouseDoubleClickEvent(QMouseEvent* Evento) {
  ++interaccion;
  QTreeView::mouseDoubleClickEvent(Evento);
  --interaccion;
  if (AlDobleClick) AlDobleClick();
}

void TVistaArbol::keyPressEvent(QKeyEvent* Evento) {
  ++interaccion;
  QTreeView::keyPressEvent(Evento);
  --interaccion;
}

void TVistaArbol::drawBranches(QPainter* Pintor, const QRect& Rect, const QModelIndex&) const {
  // Only the row's own cell shows the selection.
  Pintor->fillRect(Rect, palette().base());
}
