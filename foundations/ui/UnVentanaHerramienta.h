#pragma once
// The base of the floating tool windows (result panels, selector, property
// editor, cycle form, layers, synthesis windows): created once, hidden, kept
// on top of the main window, shown and hidden through the main window's
// visibility setters, and moved to the board on every new or opened mechanism.
// On top of the main window only: a tool window owned by it (its parent, so
// transient for it under X) stays above it and below the dialogs that open
// over the active window (UnVentanaModal.h), never above the whole desktop.
#include <QPoint>
#include <QWidget>
#include <functional>

class TVentanaHerramienta : public QWidget {
  Q_OBJECT

public:
  explicit TVentanaHerramienta(QWidget* Padre = nullptr);

  // The board's top-left client corner on the screen (the main window's
  // GetOrigenPizarra), installed by the main window; empty without one.
  static std::function<QPoint()> OrigenPizarra;

  // Moves the window to that corner; nothing without a main window. Like
  // every placing of the window (showing it, its frame, a new screen), it
  // then keeps the window, frame included, within its screen's available
  // area (UnCentrarVentana.h).
  virtual void SituarEnPizarra();
  // Moves the window, frame included, to the centre of its screen (the
  // primary screen before it has one).
  void CentrarEnPantalla();
  // Brings the window to the front as the active window, its keyboard focus
  // on the control that had it, or on the first control that takes Tab: a
  // window the user opens is ready for the keyboard.
  void Activar();

  // The close box: the program hides the window through its visibility
  // action instead, so that the flag, the menu and the toolbar stay in step.
  // Empty: the window just closes.
  std::function<void()> AlCerrar;

  // Set: the window is centred on its screen the first time it is shown,
  // with its frame known; later showings keep where the user put it.
  bool CentrarPrimeraVez = false;

protected:
  void closeEvent(QCloseEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;

private:
  bool centrada = false;
};
