#pragma once
// The application-wide hook that turns the mouse wheel into arrow keys: a
// vertical wheel step becomes one Down key press (delta <= 0) or one Up key
// press (delta > 0) for the widget with the keyboard focus, and the wheel
// event goes no further. A wheel with only a horizontal delta passes. While
// it is installed, every control of the program steps as its arrow keys do
// instead of scrolling.
#include <QObject>

class TFiltroRueda final : public QObject {
  Q_OBJECT

public:
  // Installs itself on the application; removes itself when it goes.
  explicit TFiltroRueda(QObject* Padre = nullptr);
  ~TFiltroRueda() override;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};
