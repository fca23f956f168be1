#pragma once
// The row under the board: the scale tabs at the left and the lower controls
// (the motor's boxes) right-aligned beside them. When the row is too narrow
// for both at the least sizes their contents need (a small screen), the
// controls take a row of their own above the tabs, still right-aligned, so
// that neither covers the other.
#include <QLayout>
#include <QWidgetItem>
#include <memory>

class TFilaEscalas final : public QLayout {
public:
  TFilaEscalas(QWidget* Solapas, QWidget* Controles);
  ~TFilaEscalas() override;

  // Whether the controls share the tabs' row at this width.
  bool EnUnaFila(int Ancho) const;

  void addItem(QLayoutItem* Elemento) override;
  int count() const override;
  QLayoutItem* itemAt(int Indice) const override;
  QLayoutItem* takeAt(int Indice) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int Ancho) const override;
  int minimumHeightForWidth(int Ancho) const override { return heightForWidth(Ancho); }
  void setGeometry(const QRect& Rectangulo) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
  std::unique_ptr<QWidgetItem> solapas, controles;
};
