#pragma once
// The window "Configuración del Diagrama": the X quantity with its "..."
// button, and per page (points, links) a grid with one row per entity in
// which the user ticks the components plotted on the Y axis. The grids are
// table views over the program's diagram (Diagrama()), whose cell content
// a delegate paints; clicks go to the diagram's grid rule. Created once by
// the forms registry, hidden.
#include <QAbstractTableModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>
#include <functional>

#include "UnGanchoGuardado.h"
#include "UnVentanaHerramienta.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TPanelColores;
class TPanelSelectorCompVarEntidad;

// One page's grid as the view reads it: the header row and one row per
// entity (at least one), the page's columns.
class TModeloRejillaDiagrama final : public QAbstractTableModel {
  Q_OBJECT

public:
  TModeloRejillaDiagrama(bool DeEslabones, QObject* Padre);
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  // The rows came or went.
  void Reiniciar();
  // Every cell repaints.
  void Repintar();
  bool DeEslabones() const { return eslabones; }

private:
  bool eslabones;
};

// Paints a cell of the grid from the diagram's cell content.
class TDelegadoRejillaDiagrama final : public QStyledItemDelegate {
  Q_OBJECT

public:
  TDelegadoRejillaDiagrama(bool DeEslabones, QObject* Padre);
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;

private:
  bool eslabones;
};

class TPanelDiagramas final : public TVentanaHerramienta {
  Q_OBJECT

public:
  // Side of the component images, pixels; rows are as high.
  static constexpr int LadoImagen = 16;
  static constexpr int ImagenComponente = 2;  // a ticked component
  static constexpr int ImagenEjeY = 3;        // the Y axis's component

  // FormCreate: the two grids with their columns.
  explicit TPanelDiagramas(QWidget* Padre = nullptr);
  ~TPanelDiagramas() override;

  // --- Hooks, installed by the program (the close box's, FormClose, is the base's) ---
  // Around a component click: the animation timer stops, and starts again
  // when the animation runs.
  std::function<void()> PausarAnimacion;
  std::function<void()> ReanudarAnimacion;
  // After a click in a grid: the visible result windows follow; then, after
  // the panel, the board redraws.
  std::function<void()> AlCambiar;
  std::function<void()> Redibujar;
  // The colour picker and the result selector of the forms; empty: none.
  std::function<TPanelColores*()> ObtenerPanelColores;
  std::function<TPanelSelectorCompVarEntidad*()> ObtenerSelector;
  // The diagrams toolbar's framing button clicked.
  std::function<void()> PulsarEncuadre;
  // The program's modified mark: runs Cambio and marks the mechanism when
  // what its file stores changed (a grid click frames the diagram, whose
  // view's focus and scales the file keeps). Empty: Cambio only runs.
  TGanchoGuardado AplicarGuardado;

  // --- Controls ---
  QTabWidget* Paginas = nullptr;  // page 0 points, 1 links
  QTableView* GridPuntos = nullptr;
  QTableView* GridEslabones = nullptr;
  QLabel* StaticTextEjeX = nullptr;
  QPushButton* BotonEjeX = nullptr;

  // The active page takes its entities from the links (DeEslabones).
  bool PaginaEslabones() const;
  QTableView* Grid(bool DeEslabones) const { return DeEslabones ? GridEslabones : GridPuntos; }
  TModeloRejillaDiagrama* Modelo(bool DeEslabones) const { return modelos[DeEslabones ? 1 : 0]; }

  // The active grid repainted and the X quantity shown.
  void ActualizarPanel();
  // A press in a grid: the cell at (Fila, Columna), X pixels from the
  // cell's left edge; Global is the pointer on the screen (for the picker).
  void GridMouseDown(bool DeEslabones, int Fila, int Columna, int X, QPoint Global);
  // The "..." button: the selector edits the X quantity modally, then the
  // panel shows it and the diagram is framed through the toolbar.
  void BotonEjeXClick();

  // The 16 x 16 component images, drawn for this program (null for other indices).
  static QPixmap ImagenComponenteDiagrama(int Indice);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  std::array<TModeloRejillaDiagrama*, 2> modelos{};
};
