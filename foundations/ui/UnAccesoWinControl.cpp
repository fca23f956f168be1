/*
 * Keeps a control's Tag as a Qt dynamic property and pushes a reference enabled state down the
 * widget tree, recursing through every child that is not a window.
 */
#include "UnAccesoWinControl.h"

#include <QVariant>
#include <QWidget>

int Tag(const QWidget& Control) { return Control.property("Tag").toInt(); }

void SetTag(QWidget& Control, int Valor) { Control.setProperty("Tag", Valor); }

bool HabilitadoPropio(const QWidget& Control) {
  // WA_ForceDisabled is set only by an explicit setEnabled(false), so a widget disabled just
  // through a disabled parent still counts as enabled here.
  return !Control.testAttribute(Qt::WA_ForceDisabled);
}

void PropagarHabilitacion(QWidget& Control) {
  const QWidget* referencia = &Control;
  for (const QWidget* w = &Control; w; w = w->parentWidget()) {
    if (Tag(*w) == 0) {
      referencia = w;
      break;
    }
  }
  const bool habilitado = HabilitadoPropio(*referencia);
  const auto hijos = Control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* hijo : hijos) {
    // Windows parented to the panel (dialogs, pop-ups) are not controls in it.
    if (hijo->isWindow()) continue;
    if (Tag(*hijo) == 0) hijo->setEnabled(habilitado);
    PropagarHabilitacion(*hijo);
  }
}
