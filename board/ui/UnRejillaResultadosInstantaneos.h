#pragma once
// The two views of one page of the instantaneous results: the names column
// and the value grid, each a lazy table model over the panel's state (texts
// are asked for only when a cell is painted), and the header that paints a
// column's two caption lines.
#include <QAbstractTableModel>
#include <QHeaderView>

#include "UnResultadosInstantaneos.h"

class TModeloResultadosInstantaneos final : public QAbstractTableModel {
  Q_OBJECT

public:
  // The names column (one column, the full names in bold) or the value grid.
  TModeloResultadosInstantaneos(const TResultadosInstantaneos& Resultados, TPaginaResultados Pagina,
                                bool Nombres, QObject* Padre = nullptr);

  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  // Display: the cell text; alignment: right in the grid; font: bold names;
  // foreground: the preference ColorRoto on rows blocked at the position;
  // Qt::UserRole: the entity's address (names) or the column's tag (grid).
  QVariant data(const QModelIndex& Indice, int Rol = Qt::DisplayRole) const override;
  // Horizontal display: the two caption lines joined by "\n" (the names
  // column has one); Qt::UserRole: the column's tag.
  QVariant headerData(int Seccion, Qt::Orientation Orientacion,
                      int Rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

  // Rows or columns changed.
  void Reconstruir();
  // The values changed (position, decimals, frame).
  void Repintar();

private:
  const TResultadosInstantaneos& resultados;
  TPaginaResultados pagina;
  bool nombres;
};

// A horizontal header whose sections are two lines of text separated by a
// line, each shortened with an ellipsis to fit its section.
class TCabeceraResultadosInstantaneos final : public QHeaderView {
  Q_OBJECT

public:
  // A line stands this many pixels in from each side of its section.
  static constexpr int MargenTexto = 3;
  explicit TCabeceraResultadosInstantaneos(QWidget* Padre = nullptr);
  QSize sizeHint() const override;

protected:
  void paintSection(QPainter* Pintor, const QRect& Rect, int Seccion) const override;
};
