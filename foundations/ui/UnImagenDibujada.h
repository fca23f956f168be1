#pragma once
// The program's own pictures (toolbar buttons, list icons) are drawn in code.
#include <QPen>
#include <QPixmap>
#include <functional>

class QPainter;

// A Lado x Lado picture (logical pixels) on a transparent ground, drawn by
// Dibujo with antialiasing in those logical pixels. It holds the pixels of
// the highest device pixel ratio among the screens, so that it is sharp on
// every screen it is shown on (a screen of a lower ratio scales it down).
QPixmap DibujarImagen(int Lado, const std::function<void(QPainter&)>& Dibujo);

// The pictures' pen: round caps and joins.
QPen PlumaRedonda(const QColor& Color, qreal Ancho = 1.5);
