#pragma once
// The tool window "Editor de Propiedades": the sections of the selected tree
// node in a two-column grid (captions, values), edited in place. What the
// rows hold and how a commit is checked lives in TEditorEntidades; this
// window shows it, draws the cells, runs the in-place editor and the row
// buttons, and tells the main window of every change. Created hidden by the
// forms registry (slot frmPanelEditorEntidades); while it lives it fills the
// tree's SetNodo, the refresh, the "&Datos" command and the layers' double click.
#include <QRect>
#include <QTableView>
#include <functional>

#include "UnEditorEntidades.h"
#include "UnVentanaHerramienta.h"

class QLineEdit;
class QMenu;
class QAction;
class TFiltroTeclaNumerica;
class TModeloEditorEntidades;

class TPanelEditorEntidades final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelEditorEntidades(QWidget* Padre = nullptr);
  ~TPanelEditorEntidades() override;

  // Sizes in pixels: the caption column, a row's height without its grid
  // line; both the least they take.
  static constexpr int AnchoColumnaTitulo = 96;
  static constexpr int AltoFila = 16;
  // A row's height without its grid line at the grid's font: its texts'
  // height and a pixel above and below them, never less than AltoFila. The
  // row's button is a square of this side.
  int AltoFilas() const;

  const TEditorEntidades& Editor() const { return editor; }
  TNodoArbol* GetNodoEditado() const { return editor.NodoEditado; }
  // The row under the last press in the grid; -1 outside the cells.
  int FilaPulsada = -1;

  // Shows a node; nullptr hides the window.
  void SetNodo(TNodoArbol* Nodo);
  // To the board's corner, forgetting the node (without hiding).
  void SituarEnPizarra() override;
  // Every caption and value again from the entities; the grid repainted.
  void ActualizarCeldas();
  // Commits a typed value pending in the current row.
  void ConfirmarEdicion();
  // The window's height for its rows (all of them, up to the height of its
  // screen's available area, beyond which the grid scrolls; the window moves
  // into the area's height when it crosses its top or bottom), the caption
  // column's width
  // (its texts' at the window's font, never less than AnchoColumnaTitulo)
  // and the value column's (the rest of the grid).
  void Dimensionar();
  // The available area of the window's screen; tests give a smaller one.
  // Empty: the screen's own (the primary screen's before it has one).
  std::function<QRect()> AreaPantalla;
  // A node being freed leaves the editor, which then shows nothing and hides.
  void OlvidarNodo(TNodoArbol* Nodo);
  // The editor on the selected node, shown ("&Datos").
  void MostrarNodoSeleccionado();

  // The current grid row, -1 for none; whether the in-place editor is open.
  int FilaActual() const;
  bool ModoEdicion() const { return modoEdicion; }
  // Moves the current cell to a row when it may be chosen, committing
  // first; false when refused.
  bool SeleccionarFila(int Fila);

  // --- What the grid reports ---
  void GridEditorMouseDown(QPoint Punto);
  // A key on the grid (not in the in-place editor); true when taken.
  bool GridEditorKeyPress(int Tecla, const QString& Texto);

  // --- Controls ---
  QTableView* GridEditor = nullptr;
  QLineEdit* EditorEnLinea = nullptr;  // the in-place editor of the value cell
  QMenu* SubMenuSiNo = nullptr;
  QAction* OpcionNo = nullptr;
  QAction* OpcionSi = nullptr;
  QMenu* SubMenuPropiedades = nullptr;

protected:
  void changeEvent(QEvent* Evento) override;
  void closeEvent(QCloseEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;

private:
  // The grid's rows AltoFilas high (and their grid line).
  void AjustarAltoFilas();
  void EntrarModoEdicion(const QString* Texto = nullptr);
  void SalirModoEdicion();
  void SituarEditorEnLinea();
  // The width, in pixels, the widest cell of a column needs for its text.
  int AnchoContenido(int Columna) const;
  // The grid's height for all its rows, its frame included (the style's);
  // what its frame and scroll bar take of the window's width.
  int AltoRejilla() const;
  int BordesRejilla() const;
  // The screen's available area, and the client height the window may take
  // in it (the area's height less the window's frame).
  QRect AreaDisponible() const;
  int AltoMaximo() const;
  // Widens the window (never beyond its screen) so that both columns fit.
  void EnsancharAlContenido();
  // Enter in the in-place editor: the commit of the current row.
  void TeclaEnter();
  void OpcionSiNoClick(bool Si);
  // A Yes/No choice applied as a saved edit, the window rebuilt and told.
  void AplicarSiNo(const std::function<bool()>& Elegir);
  void MostrarMenuPropiedades(int Fila, QPoint Global);
  QRect RectanguloBoton(int Fila) const;
  // After an applied edit, which marked the mechanism modified when it
  // changed a value: the main window's refresh, and the cells while hidden.
  void AvisarCambio();

  TEditorEntidades editor;
  TModeloEditorEntidades* modelo = nullptr;
  TFiltroTeclaNumerica* filtro = nullptr;
  bool modoEdicion = false;
};
