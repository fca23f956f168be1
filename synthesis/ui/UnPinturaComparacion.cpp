#include "UnPinturaComparacion.h"

#include <QMouseEvent>
#include <QPainter>

#include "UnLienzoARGBQt.h"

namespace {

unsigned Botones(Qt::MouseButtons B) {
  unsigned r = 0;
  if (B & Qt::LeftButton) r |= BotonIzquierdo;
  if (B & Qt::RightButton) r |= BotonDerecho;
  if (B & Qt::MiddleButton) r |= BotonCentral;
  return r;
}

unsigned Modificadores(Qt::KeyboardModifiers M) {
  unsigned r = 0;
  if (M & Qt::ShiftModifier) r |= ModificadorMayusculas;
  if (M & Qt::ControlModifier) r |= ModificadorControl;
  if (M & Qt::AltModifier) r |= ModificadorAlt;
  return r;
}

// A press or release names the button that changed, a move the buttons held.
TEventoRaton Evento(const QMouseEvent& E, bool Movimiento) {
  const QPoint p = E.position().toPoint();
  return TEventoRaton{p.x(), p.y(), Botones(Movimiento ? E.buttons() : Qt::MouseButtons(E.button())),
                      Modificadores(E.modifiers())};
}

}  // namespace

TPinturaComparacion::TPinturaComparacion(QWidget* Padre) : QWidget(Padre) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setMinimumSize(200, 200);
}

void TPinturaComparacion::PintarBuffer() {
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
  if (AlPulsar) AlPulsar(Evento(*E, false));
}

void TPinturaComparacion::mouseMoveEvent(QMouseEvent* E) {
  if (AlMover) AlMover(Evento(*E, true));
}

void TPinturaComparacion::mouseReleaseEvent(QMouseEvent* E) {
  if (AlSoltar) AlSoltar(Evento(*E, false));
}
