/*
 * Reads the box's text through LeerEnteroEditado within minimum() and maximum(). Both validate and
 * valueFromText go through Leer, so only a text it takes becomes the value.
 */
#include "UnCajaEntera.h"

#include <string>

#include "UnAuxiliar.h"

bool TCajaEntera::Leer(const QString& Texto, int& Valor) const {
  long long v = 0;
  if (!LeerEnteroEditado(Texto.toStdString(), minimum(), maximum(), v)) return false;
  Valor = static_cast<int>(v);
  return true;
}

QValidator::State TCajaEntera::validate(QString& Texto, int& Posicion) const {
  (void)Posicion;
  int v = 0;
  if (Leer(Texto, v)) return QValidator::Acceptable;
  // Not a whole number in range, but made only of digits, signs, spaces, point or exponent: it may
  // stand while typed.
  for (const QChar c : Texto)
    if (!c.isDigit() && !QStringLiteral(" \t+-.eE").contains(c)) return QValidator::Invalid;
  return QValidator::Intermediate;
}

int TCajaEntera::valueFromText(const QString& Texto) const {
  int v = 0;
  return Leer(Texto, v) ? v : value();
}
