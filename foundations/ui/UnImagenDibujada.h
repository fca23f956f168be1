#pragma once
// The program's own pictures (toolbar buttons, list icons) are drawn in code.
#include <QPen>
#include <QPixmap>
#include <functional>

class QPainter;

// A Lado x Lado picture on a transparent ground, drawn by Dibujo with
// antialiasing.
QPixmap DibujarImagen(int Lado, const std::function<void(QPainter&)>& Dibujo);

// The pictures' pen: round caps and joins.
QPen PlumaRedonda(const QColor& Color, qreal Ancho = 1.5);
