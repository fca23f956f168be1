/*
 * Measures text in whole pixels, rounding up, and shortens it to fit a width.
 */
#include "UnAnchoTexto.h"

#include <QFontMetricsF>
#include <cmath>

int AnchoTexto(const QFontMetricsF& Medidas, const QString& Texto) {
  return static_cast<int>(std::ceil(Medidas.horizontalAdvance(Texto)));
}

QString TextoEnAncho(const QFontMetricsF& Medidas, const QString& Texto, int Ancho,
                     Qt::TextElideMode Modo) {
  // The width is rounded up, so text measuring 10.2 pixels is elided for a 10-pixel limit.
  if (AnchoTexto(Medidas, Texto) <= Ancho) return Texto;
  return Medidas.elidedText(Texto, Modo, Ancho);
}
