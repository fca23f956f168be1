/*
 * Implements the comparison picture. Each paint redraws the whole off-screen image through
 * AlPintar, or fills it white when AlPintar is unset, and then copies it to the screen. A resize
 * is reported before the repaint it requests, and mouse events pass on as TEventoRaton.
 */
#include "UnPinturaComparacion.h"

#include <QMouseEvent>
#include <QPainter>

#include "UnEventoRatonQt.h"
#include "UnLienzoARGBQt.h"

TPinturaComparacion::TPinturaComparacion(QWidget* Padre) : QWidget(Padre) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With mouse tracking on, AlMover also receives moves made with no button held.
  setMouseTracking(true);
  setMinimumSize(200, 200);
}

void TPinturaComparacion::PintarBuffer() {
  // expandedTo keeps the buffer at least 1×1, so a collapsed widget still has a valid image. The
  // buffer is reallocated only when the size changes.
  const QSize t = size().expandedTo(QSize(1, 1));
  if (imagen.size() != t) imagen = QImage(t, QImage::Format_ARGB32_Premultiplied);
  TLienzoARGBQt lienzo(imagen);
  if (AlPintar)
    AlPintar(lienzo);
  else
    lienzo.Limpiar(0xFFFFFFFF);
}

void TPinturaComparacion::paintEvent(QPaintEvent*) {
  PintarBuffer();
  QPainter p(this);
  p.drawImage(0, 0, imagen);
}

void TPinturaComparacion::resizeEvent(QResizeEvent*) {
  if (AlRedimensionar) AlRedimensionar(width(), height());
  update();
}

void TPinturaComparacion::mousePressEvent(QMouseEvent* E) {
  if (AlPulsar) AlPulsar(EventoRaton(*E, false));
}

void TPinturaComparacion::mouseMoveEvent(QMouseEvent* E) {
  if (AlMover) AlMover(EventoRaton(*E, true));
}

void TPinturaComparacion::mouseReleaseEvent(QMouseEvent* E) {
  if (AlSoltar) AlSoltar(EventoRaton(*E, false));
}
