#pragma once
// Widths of texts in whole pixels. A text's advance has fractions of a
// pixel, and the painting shortens a text that exceeds its room by any of
// them: a column, box or window sized to a text takes its exact advance
// rounded up, and the painting keeps whole what that width holds.
#include <QString>
#include <Qt>

class QFontMetricsF;

// The advance of Texto in Medidas, rounded up to whole pixels.
int AnchoTexto(const QFontMetricsF& Medidas, const QString& Texto);

// Texto as painted in Ancho pixels: whole when AnchoTexto is within Ancho,
// else shortened with an ellipsis (Modo) to fit.
QString TextoEnAncho(const QFontMetricsF& Medidas, const QString& Texto, int Ancho,
                     Qt::TextElideMode Modo = Qt::ElideRight);
