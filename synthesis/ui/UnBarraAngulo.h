#pragma once
// The angle bar of a comparison slot: a progress bar of 0..360 degrees that
// the user sets by pressing, dragging or releasing the left button over it.
#include <QProgressBar>
#include <functional>

#include "UnTipos.h"

class TBarraAngulo final : public QProgressBar {
  Q_OBJECT

public:
  static constexpr int AnchoBarra = 177;

  explicit TBarraAngulo(QWidget* Padre = nullptr);

  // Degrees: X * 360 / width, X clamped to the bar.
  std::function<void(Real Grados)> AlFijarAngulo;

protected:
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
  void Fijar(int X);
};
