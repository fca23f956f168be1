#pragma once
// The Qt side of the text and number helpers: the key filter of the numeric
// edit fields and the keyboard state.
#include <QObject>
#include <functional>
#include <string>

class QLineEdit;

// True while a Shift key is down.
bool MayusculasPulsada();

// The key filter of a numeric edit field (FiltrarTeclaNumerica) on a
// QLineEdit: keys that produce a character, Enter, Escape and Backspace go
// through it; navigation, Delete, Tab and shortcuts pass untouched. Enter is
// reported by the signal Enter(), the field's own Enter action, and then goes
// on to the field, which hands it to its window (a dialog's default button
// takes it): the field's returnPressed and editingFinished follow every
// Enter, so its users connect Enter() alone. Escape puts TextoEscape ("0"
// when empty) in the field and is swallowed. A decimal comma, where it
// passes, types the point. The filter belongs to the field (its Qt child).
class TFiltroTeclaNumerica final : public QObject {
  Q_OBJECT
public:
  TFiltroTeclaNumerica(QLineEdit& Edit, std::string TextoEscape, bool SoloPositivos,
                       bool SoloEnteros);

  std::string TextoEscape;
  bool SoloPositivos;
  bool SoloEnteros;
  // A box's own rule, where it has one: a character key is taken exactly
  // when the text it makes is one Admite takes (a comma making it with the
  // point it types), in place of the digit, minus and point rules above.
  std::function<bool(const std::string&)> Admite;

signals:
  void Enter();

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  QLineEdit& edit;
};

// Installs a filter on Edit and returns it (owned by Edit).
TFiltroTeclaNumerica* InstalarFiltroNumerico(QLineEdit& Edit, const std::string& TextoEscape = {},
                                             bool SoloPositivos = false, bool SoloEnteros = false);
