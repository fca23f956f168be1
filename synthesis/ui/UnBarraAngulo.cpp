/*
 * A Qt progress bar spanning 0..360 that turns a left-button press, drag or release into degrees
 * through AlFijarAngulo. Setting the bar's own value is left to the callback's owner.
 */
#include "UnBarraAngulo.h"

#include <QMouseEvent>
#include <algorithm>

TBarraAngulo::TBarraAngulo(QWidget* Padre) : QProgressBar(Padre) {
  setRange(0, 360);
  setValue(0);
  setTextVisible(false);
  setFixedWidth(AnchoBarra);
}

void TBarraAngulo::Fijar(int X) {
  // A width of at least 1 prevents division by zero. On a bar 177 wide, x = 88 gives about 178.98
  // degrees.
  const int ancho = std::max(width(), 1);
  const int x = std::clamp(X, 0, ancho);
  if (AlFijarAngulo) AlFijarAngulo(Real(x) * 360 / ancho);
}

void TBarraAngulo::mousePressEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::LeftButton) Fijar(Evento->position().toPoint().x());
}

void TBarraAngulo::mouseMoveEvent(QMouseEvent* Evento) {
  if (Evento->buttons() & Qt::LeftButton) Fijar(Evento->position().toPoint().x());
}

void TBarraAngulo::mouseReleaseEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::LeftButton) Fijar(Evento->position().toPoint().x());
}
