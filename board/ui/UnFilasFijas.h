#pragma once
// The first rows of a table view kept at the top of its visible area, as a
// spreadsheet's frozen rows: a second view over the same model, laid on the
// top of the view's viewport and as tall as those rows, with the view's
// column widths, row heights, grid and sideways scroll. The view's own rows
// scroll under it as before, so its rows and model are untouched; presses
// and the wheel pass through it to the view.
#include <QTableView>

class TFilasFijas final : public QTableView {
  Q_OBJECT

public:
  // Over Vista, which already has its model and settings; its first Filas
  // rows kept. The cells are drawn by the delegate set on this view.
  TFilasFijas(QTableView& Vista, int Filas);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // Widths, heights, place and scroll taken from the view again.
  void Seguir();
  void SeguirFilas();
  void SeguirDesplazamiento();

  QTableView& vista;
  // The view's viewport, whose top this view covers.
  QWidget* const ventana;
  int filas;
};
