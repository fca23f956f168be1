/*
 * Implements the wheel-to-arrow-key filter, installed on the application so it sees wheel events
 * for every widget before they arrive.
 */
#include "UnFiltroRueda.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QWheelEvent>

TFiltroRueda::TFiltroRueda(QObject* Padre) : QObject(Padre) {
  if (QCoreApplication* a = QCoreApplication::instance()) a->installEventFilter(this);
}

TFiltroRueda::~TFiltroRueda() {
  if (QCoreApplication* a = QCoreApplication::instance()) a->removeEventFilter(this);
}

bool TFiltroRueda::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() != QEvent::Wheel) return QObject::eventFilter(Objeto, Evento);
  const auto* Control = qobject_cast<QWidget*>(Objeto);
  const auto* Ventana = qobject_cast<QWidget*>(parent());
  // Only widgets whose top-level window is the parent are handled; anything else, including a
  // parent that is not a widget, passes on untouched.
  if (!Control || !Ventana || Control->window() != Ventana) return false;
  const int Delta = static_cast<QWheelEvent*>(Evento)->angleDelta().y();
  if (Delta == 0) return false;
  // The wheel is consumed even when no widget has focus, so nothing scrolls then.
  if (QWidget* Foco = QApplication::focusWidget()) {
    QKeyEvent Tecla(QEvent::KeyPress, Delta <= 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(Foco, &Tecla);
  }
  return true;
}
