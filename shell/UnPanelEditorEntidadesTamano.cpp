// The property editor window's size and place on its screen: its height
// for its rows within the screen's available area, kept inside the area's
// height, the columns' widths across the grid, and widening to fit the
// cells' texts.
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <limits>

#include "UnCentrarVentana.h"
#include "UnPanelEditorEntidades.h"

void TPanelEditorEntidades::Dimensionar() {
  const int Alto = std::min(AltoRejilla(), AltoMaximo());
  if (height() != Alto) resize(width(), Alto);
  // The frame kept within the area's height, so that every row shown can
  // be reached.
  const QRect Area = AreaDisponible();
  const QRect Marco = frameGeometry();
  const int Arriba =
      std::clamp(Marco.top(), Area.top(), std::max(Area.top(), Area.bottom() + 1 - Marco.height()));
  if (!Area.isEmpty() && Arriba != Marco.top()) move(x(), Arriba);
  // The grid fills the window: its client width follows the window's at
  // once, where the viewport's is only updated after this resize.
  const int Titulo = std::max(AnchoColumnaTitulo, AnchoContenido(0));
  GridEditor->setColumnWidth(0, Titulo);
  GridEditor->setColumnWidth(1, AnchoColumnaValor(width() - BordesRejilla(), Titulo));
  SituarEditorEnLinea();
}

QRect TPanelEditorEntidades::AreaDisponible() const {
  if (AreaPantalla) return AreaPantalla();
  const QScreen* Pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  return Pantalla ? Pantalla->availableGeometry() : QRect();
}

int TPanelEditorEntidades::AltoMaximo() const {
  const QRect Area = AreaDisponible();
  if (Area.isEmpty()) return std::numeric_limits<int>::max();
  return std::max(0, Area.height() - (frameGeometry().height() - height()));
}

int TPanelEditorEntidades::AltoRejilla() const {
  return AlturaClienteEditor(editor.NumeroFilas(), AltoFilas(), 2 * GridEditor->frameWidth());
}

int TPanelEditorEntidades::BordesRejilla() const {
  const bool Barra = AltoRejilla() > AltoMaximo();
  return 2 * GridEditor->frameWidth() +
         (Barra ? GridEditor->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, GridEditor) : 0);
}

void TPanelEditorEntidades::EnsancharAlContenido() {
  const int Titulo = std::max(AnchoColumnaTitulo, AnchoContenido(0));
  EnsancharHasta(*this, Titulo + 1 + AnchoContenido(1) + BordesRejilla());
}
