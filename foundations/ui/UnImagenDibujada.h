#pragma once
// The program's own pictures (toolbar buttons, list icons) are drawn in code.
#include <QPixmap>
#include <functional>

class QPainter;

// A Lado x Lado picture on a transparent ground, drawn by Dibujo with
// antialiasing.
QPixmap DibujarImagen(int Lado, const std::function<void(QPainter&)>& Dibujo);
