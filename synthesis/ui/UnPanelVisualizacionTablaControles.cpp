/*
 * Implements the table picture and the opacity bar. Both pass Qt events on to std::function
 * callbacks, skipping any that are unset, and the picture turns mouse events into TEventoRaton,
 * flagging move events true.
 */
#include "UnPanelVisualizacionTablaControles.h"

#include <QMouseEvent>
#include <QPainter>

#include "UnEventoRatonQt.h"
#include "UnVisualizacionTabla.h"

TPinturaTabla::TPinturaTabla(QWidget* Padre) : QWidget(Padre) {
  // Qt skips erasing the widget because the painting callback fills it whole; Pintar starts with a
  // full background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(100, 100);
}

void TPinturaTabla::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (AlPintar) AlPintar(p);
}

void TPinturaTabla::mousePressEvent(QMouseEvent* E) {
  if (AlPulsar) AlPulsar(EventoRaton(*E, false));
}

void TPinturaTabla::mouseMoveEvent(QMouseEvent* E) {
  if (AlMover) AlMover(EventoRaton(*E, true));
}

TBarraOpacidad::TBarraOpacidad(QWidget* Padre) : QProgressBar(Padre) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  setFixedHeight(16);
}

void TBarraOpacidad::Fijar(int X) {
  if (AlFijarOpacidad) AlFijarOpacidad(OpacidadBarra(X, width()));
}

void TBarraOpacidad::mousePressEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::LeftButton) Fijar(Evento->position().toPoint().x());
}

void TBarraOpacidad::mouseMoveEvent(QMouseEvent* Evento) {
  // A move event carries no button of its own, so the held buttons are checked instead.
  if (Evento->buttons() & Qt::LeftButton) Fijar(Evento->position().toPoint().x());
}
