#include "UnGuardaCalculo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TGuardaCalculo::TGuardaCalculo(QWidget* BotonParar) : botonParar(BotonParar) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TGuardaCalculo::~TGuardaCalculo() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TGuardaCalculo::eventFilter(QObject* Objeto, QEvent* Evento) {
  switch (Evento->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      // Shortcuts reach actions, never the stop button.
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Close: {
      // Window-level events pass, so that the window can hand the stop
      // button its clicks; every widget but the button refuses them.
      auto* w = qobject_cast<QWidget*>(Objeto);
      if (!w) return false;
      if (botonParar && (w == botonParar || botonParar->isAncestorOf(w))) return false;
      // A refused close must be ignored, or the window closes all the same;
      // a swallowed input event is accepted, so it goes to no parent either.
      if (Evento->type() == QEvent::Close)
        Evento->ignore();
      else
        Evento->accept();
      return true;
    }
    default:
      return false;
  }
}
