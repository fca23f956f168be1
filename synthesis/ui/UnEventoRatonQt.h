#pragma once
// A Qt mouse event as the synthesis pictures' core takes it: picture pixels,
// and on a press or release the button that changed, on a move the buttons held.
#include <QMouseEvent>

#include "UnVistaComparacionRaton.h"

inline unsigned BotonesRaton(Qt::MouseButtons B) {
  unsigned r = 0;
  if (B & Qt::LeftButton) r |= BotonIzquierdo;
  if (B & Qt::RightButton) r |= BotonDerecho;
  if (B & Qt::MiddleButton) r |= BotonCentral;
  return r;
}

inline unsigned ModificadoresRaton(Qt::KeyboardModifiers M) {
  unsigned r = 0;
  if (M & Qt::ShiftModifier) r |= ModificadorMayusculas;
  if (M & Qt::ControlModifier) r |= ModificadorControl;
  if (M & Qt::AltModifier) r |= ModificadorAlt;
  return r;
}

inline TEventoRaton EventoRaton(const QMouseEvent& E, bool Movimiento) {
  const QPoint p = E.position().toPoint();
  return TEventoRaton{p.x(), p.y(),
                      BotonesRaton(Movimiento ? E.buttons() : Qt::MouseButtons(E.button())),
                      ModificadoresRaton(E.modifiers())};
}
