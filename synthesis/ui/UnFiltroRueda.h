#pragma once
// The tables window's hook that turns the mouse wheel into arrow keys: over
// a control of that window (the filter's parent) a vertical wheel step
// becomes one Down key press (delta <= 0) or one Up key press (delta > 0)
// for the widget with the keyboard focus, and the wheel event goes no
// further. A wheel with only a horizontal delta passes, and so does every
// wheel over the other windows, which scroll as the platform has them do.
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
