/*
 * Paints the handles of TSplitter: createHandle makes each handle a TManijaSplitter, whose
 * paintEvent fills the bar and draws the grip dots along its length.
 */
#include "UnSplitter.h"

#include <QPainter>

TSplitter::TSplitter(Qt::Orientation Orientacion, QWidget* Padre) : QSplitter(Orientacion, Padre) {
  setHandleWidth(AnchoManija);
}

QSplitterHandle* TSplitter::createHandle() { return new TManijaSplitter(orientation(), this); }

void TManijaSplitter::paintEvent(QPaintEvent*) {
  QPainter P(this);
  const QPalette& Paleta = palette();
  const QRect Barra = contentsRect();
  P.fillRect(Barra, Paleta.color(QPalette::Window));
  // Panes side by side: the handle is a vertical bar and the dots run down.
  const bool Vertical = orientation() == Qt::Horizontal;
  const int dx = Vertical ? 0 : PasoPuntos, dy = Vertical ? PasoPuntos : 0;
  // With a 3-pixel step and six dots, the dots sit at mid − 6, −3, 0, +3, +6 and +9.
  int x = Barra.left() + Barra.width() / 2 - 2 * dx, y = Barra.top() + Barra.height() / 2 - 2 * dy;
  const QColor Sombra = Paleta.color(QPalette::Dark), Luz = Paleta.color(QPalette::Light);
  for (int i = 0; i < NumeroPuntos; ++i, x += dx, y += dy) {
    // Each dot is a 2 × 2 light square with its top-left pixel painted over in dark.
    P.fillRect(x, y, 2, 2, Luz);
    P.fillRect(x, y, 1, 1, Sombra);
  }
}
