/*
 * Keeps a second table view, over the same model, pinned on top of another view's viewport so that
 * the view's first rows stay visible. The constructor copies the view's look and turns off this
 * view's headers, scroll bars, selection, focus and mouse. It then wires signals. A model reset or
 * a column resize copies the widths. A resize of one of the first rows, or a move or resize of the
 * viewport, redoes the heights and the geometry. Any sideways scroll change copies the offset.
 * Seguir ends in SeguirFilas, which ends in SeguirDesplazamiento, so each step redoes the ones
 * after it.
 */
#include "UnFilasFijas.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

// Parented to the view rather than the viewport, so the viewport's geometry, read in the view's
// coordinates, is this view's place.
TFilasFijas::TFilasFijas(QTableView& Vista, int Filas)
    : QTableView(&Vista), vista(Vista), ventana(Vista.viewport()), filas(Filas) {
  setModel(Vista.model());
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Fixed, so heights change only through the setRowHeight calls in SeguirFilas.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(Vista.horizontalScrollMode());
  setFrameShape(QFrame::NoFrame);
  setShowGrid(Vista.showGrid());
  setGridStyle(Vista.gridStyle());
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::NoFocus);
  // Presses and the wheel go to the view underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);

  // Connected after both views' own handlers of the reset: the view's widths
  // are read once both have taken the new columns.
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { Seguir(); });
  connect(Vista.horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int Columna, int, int Ancho) { setColumnWidth(Columna, Ancho); });
  // Only resizes of the pinned rows change this view's height.
  connect(Vista.verticalHeader(), &QHeaderView::sectionResized, this, [this](int Fila) {
    if (Fila < filas) SeguirFilas();
  });
  // This view's own bar is watched too: a width change alters its range and can clamp its value,
  // so the view's offset is applied again.
  for (QScrollBar* Barra : {Vista.horizontalScrollBar(), horizontalScrollBar()}) {
    connect(Barra, &QScrollBar::valueChanged, this, [this] { SeguirDesplazamiento(); });
    connect(Barra, &QScrollBar::rangeChanged, this, [this] { SeguirDesplazamiento(); });
  }
  ventana->installEventFilter(this);
  Seguir();
  // Raised above the viewport, which shares the same parent.
  raise();
}

bool TFilasFijas::eventFilter(QObject* Objeto, QEvent* Evento) {
  if ((Evento->type() == QEvent::Resize || Evento->type() == QEvent::Move) && Objeto == ventana)
    SeguirFilas();
  // Events are only observed, never consumed.
  return QTableView::eventFilter(Objeto, Evento);
}

void TFilasFijas::Seguir() {
  const int Columnas = model()->columnCount();
  horizontalHeader()->setDefaultSectionSize(vista.horizontalHeader()->defaultSectionSize());
  for (int c = 0; c < Columnas; ++c)
    if (columnWidth(c) != vista.columnWidth(c)) setColumnWidth(c, vista.columnWidth(c));
  SeguirFilas();
}

void TFilasFijas::SeguirFilas() {
  verticalHeader()->setDefaultSectionSize(vista.verticalHeader()->defaultSectionSize());
  // With fewer model rows than filas, only those rows are followed; with none, the height becomes
  // 0.
  const int Filas = std::min(filas, model()->rowCount());
  int Alto = 0;
  for (int f = 0; f < Filas; ++f) {
    if (rowHeight(f) != vista.rowHeight(f)) setRowHeight(f, vista.rowHeight(f));
    Alto += vista.rowHeight(f);
  }
  const QRect Vista = ventana->geometry();
  // The height is capped at the viewport's: rows of 20 and 25 pixels in a 30-pixel viewport give
  // 30.
  setGeometry(Vista.x(), Vista.y(), Vista.width(), std::min(Alto, Vista.height()));
  SeguirDesplazamiento();
}

void TFilasFijas::SeguirDesplazamiento() {
  horizontalScrollBar()->setValue(vista.horizontalScrollBar()->value());
}
