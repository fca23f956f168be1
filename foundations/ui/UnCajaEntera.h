#pragma once
// A spin box of whole numbers that reads a typed or pasted text by the rule
// of every number box (LeerEnteroEditado, without sign while its range has
// no negatives): a text the rule takes that is whole and within the range is
// the value, in any spelling ("5.", "5e0"); any other text made of a number's
// characters may stand while it is typed, and Enter or leaving puts the value
// back as it was; a text with any other character is refused at once.
#include <QSpinBox>

class TCajaEntera final : public QSpinBox {
public:
  using QSpinBox::QSpinBox;

protected:
  QValidator::State validate(QString& Texto, int& Posicion) const override;
  int valueFromText(const QString& Texto) const override;

private:
  // True with the whole number of the text, within the range.
  bool Leer(const QString& Texto, int& Valor) const;
};
