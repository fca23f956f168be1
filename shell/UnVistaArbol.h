#pragma once
// The tree view of the mechanism tree panel: it asks before the selection
// moves (a refused node keeps the selection where it is, for mouse and keys
// alike), reports presses and double clicks after Qt's own handling, never
// stays collapsed, and draws each node's state icon before its kind icon.
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

class TNodoArbol;

// Paints the state icon (the model's RolEstado) in a column of its own
// before the kind icon.
class TDelegadoArbol final : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override;
};

class TVistaArbol final : public QTreeView {
  Q_OBJECT

public:
  explicit TVistaArbol(QWidget* Padre = nullptr);

  // Whether the selection may move to the node; empty: always.
  std::function<bool(TNodoArbol* Nodo)> Permitir;
  // After a press (the node under the pointer, nullptr for none) and a double click.
  std::function<void(Qt::MouseButton Boton, TNodoArbol* Nodo, QPoint Global)> AlPulsar;
  std::function<void()> AlDobleClick;
  // While a press or a key is being handled: only these move the selection
  // (the view on its own sets a current row when it takes the focus).
  bool EnInteraccion() const { return interaccion > 0; }

protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Indice,
                                                       const QEvent* Evento) const override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseDoubleClickEvent(QMouseEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;
  // No expand buttons and no lines: the tree is always fully open.
  void drawBranches(QPainter* Pintor, const QRect& Rect, const QModelIndex& Indice) const override;

private:
  int interaccion = 0;
};
