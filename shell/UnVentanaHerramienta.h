#pragma once
// The base of the floating tool windows (result panels, selector, property
// editor, cycle form, layers, synthesis windows): created once, hidden, kept
// on top of the main window, shown and hidden through the main window's
// visibility setters, and moved to the board on every new or opened mechanism.
#include <QWidget>

class TVentanaHerramienta : public QWidget {
  Q_OBJECT

public:
  explicit TVentanaHerramienta(QWidget* Padre = nullptr);

  // Moves the window to the board's top-left client corner (the main
  // window's GetOrigenPizarra); nothing without a main window.
  virtual void SituarEnPizarra();
};
