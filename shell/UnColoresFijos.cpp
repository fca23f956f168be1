/*
 * Builds the fixed fill colours and a palette on the button face, with a pale-yellow tooltip base
 * and black tooltip text.
 */
#include "UnColoresFijos.h"

QColor ColorFondoBoton() {
  return QColor(0xF0, 0xF0, 0xF0);
}

QColor ColorFondoConsejo() {
  return QColor(0xFF, 0xFF, 0xE1);
}

QPalette PaletaColoresFijos() {
  QPalette P(ColorFondoBoton());
  P.setColor(QPalette::ToolTipBase, ColorFondoConsejo());
  P.setColor(QPalette::ToolTipText, Qt::black);
  return P;
}
