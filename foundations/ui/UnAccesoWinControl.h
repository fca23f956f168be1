#pragma once
// Propagation of a panel's enabled state to the controls inside it. A
// control's "Tag" is its dynamic property "Tag" (an int, 0 when unset):
// controls with another Tag manage their own state.
class QWidget;

int Tag(const QWidget& Control);
void SetTag(QWidget& Control, int Valor);

// The widget's own enabled state (setEnabled), not the one it inherits from
// its ancestors.
bool HabilitadoPropio(const QWidget& Control);

// The reference state is the own enabled state of the nearest of Control and
// its ancestors whose Tag is 0 (Control's own when none is). Every child
// widget with Tag 0 gets it; every child widget is then treated the same way,
// whatever its Tag, each with its own reference state.
void PropagarHabilitacion(QWidget& Control);
