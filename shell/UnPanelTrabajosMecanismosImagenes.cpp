/*
 * Draws the jobs panel's eight button pictures with QPainter, each in a 32-unit square. Each
 * drawing function paints one picture and is handed to DibujarImagen with LadoImagenTrabajos.
 * Contorno sets the shared outline pen and the fill before each shape, so every shape takes
 * whatever fill was set last. DibujarImagenTrabajos maps an enum index to its drawing, and lambdas
 * bind the direction of the arrows and arcs.
 */
#include "UnPanelTrabajosMecanismosImagenes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "UnImagenDibujada.h"

namespace {

// The shared colours: Tinta outlines every shape, Papel fills the light inner parts, and the other
// three each serve one kind of picture.
const QColor Tinta(0x1f, 0x3a, 0x73);
const QColor Papel(0xfd, 0xfd, 0xf6);
const QColor Carpeta(0xe8, 0xb8, 0x4a);
const QColor Flecha(0x1b, 0x8a, 0x3a);
const QColor Giro(0xc2, 0x3b, 0x22);

// Sets the pen and brush for the shapes drawn next; round caps and joins soften the corners at
// this small size, and the outline is 1.4 wide unless Grosor says otherwise.
void Contorno(QPainter& P, const QColor& Relleno, qreal Grosor = 1.4) {
  P.setPen(QPen(Tinta, Grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Relleno);
}

// The back panel goes first, with a darker fill (darker(115)); the front flap is then painted over
// its lower half, so the order of the two polygons matters.
void DibujarCarpeta(QPainter& P) {
  Contorno(P, Carpeta.darker(115));
  P.drawPolygon(QPolygonF{{3, 8}, {12, 8}, {15, 11}, {28, 11}, {28, 26}, {3, 26}});
  Contorno(P, Carpeta);
  P.drawPolygon(QPolygonF{{6, 15}, {31, 15}, {27, 26}, {3, 26}});
}

// The body has one cut corner, from (25,4) to (28,7); the shutter and the label are filled with
// Papel, and the loop draws label lines at y 20, 23 and 26.
void DibujarDisquete(QPainter& P) {
  Contorno(P, Tinta.lighter(160));
  P.drawPolygon(QPolygonF{{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}});
  Contorno(P, Papel);
  P.drawRect(QRectF(9, 4, 13, 8));
  P.drawRect(QRectF(8, 17, 16, 11));
  P.setPen(QPen(Tinta, 1));
  for (qreal y = 20; y <= 26; y += 3) P.drawLine(QPointF(11, y), QPointF(21, y));
}

// A thick arrow along the vertical, pointing up (Sentido -1) or down (+1).
void DibujarFlecha(QPainter& P, int Sentido) {
  // c is the centre, 16; s flips every y offset. For Sentido -1 the tip is at y 16-12=4 and the
  // shaft ends at 28; the head's outer corners sit at y c+s, that is 15 or 17.
  const qreal c = 16, s = Sentido;
  Contorno(P, Flecha);
  P.drawPolygon(QPolygonF{{c, c + s * 12}, {c + 10, c + s * 1}, {c + 4, c + s * 1},
                          {c + 4, c - s * 12}, {c - 4, c - s * 12}, {c - 4, c + s * 1},
                          {c - 10, c + s * 1}});
}

// Three quarters of a circle with an arrowhead at its end, turning
// counter-clockwise on the screen (Sentido +1) or clockwise (-1).
void DibujarGiro(QPainter& P, int Sentido) {
  const QRectF Circulo(6, 6, 20, 20);
  // Qt angles are in degrees, counter-clockwise from three o'clock, and a positive sweep turns
  // counter-clockwise. For +1 the arc runs from -45 (lower right) through 270 degrees to 225
  // (lower left); for -1 it runs the other way, so both leave the bottom quarter open.
  const qreal Inicio = Sentido > 0 ? -45 : 225;
  const qreal Barrido = Sentido > 0 ? 270 : -270;
  QPainterPath Arco;
  // Puts the path's start on the circle at Inicio, so arcTo adds no joining line.
  Arco.arcMoveTo(Circulo, Inicio);
  Arco.arcTo(Circulo, Inicio, Barrido);
  P.setPen(QPen(Giro, 3, Qt::SolidLine, Qt::RoundCap));
  P.setBrush(Qt::NoBrush);
  P.drawPath(Arco);
  // The head at the arc's end, along its tangent.
  const QPointF Fin = Arco.currentPosition();
  // The tangent at the arc's end, in degrees counter-clockwise. Screen y points down, so rotate
  // needs the negated angle; the triangle's tip (6,0) then lies ahead of the end in the direction
  // of travel.
  const qreal Angulo = Arco.angleAtPercent(1);
  P.save();
  P.translate(Fin);
  P.rotate(-Angulo);
  P.setPen(QPen(Giro, 1));
  P.setBrush(Giro);
  P.drawPolygon(QPolygonF{{6, 0}, {-3, -5}, {-3, 5}});
  // Restores the painter so the pivot below is drawn in the untransformed 32-unit square.
  P.restore();
  // The mechanism turned: a pivot at the centre.
  Contorno(P, Papel, 1.2);
  P.drawEllipse(QPointF(16, 16), 3, 3);
}

// A body with a viewfinder hump on top; the lens is two concentric circles at (16,18.5), the inner
// one darker.
void DibujarCamara(QPainter& P) {
  Contorno(P, Tinta.lighter(170));
  P.drawRoundedRect(QRectF(3, 10, 26, 17), 3, 3);
  P.drawRect(QRectF(11, 6, 10, 4));
  Contorno(P, Papel);
  P.drawEllipse(QPointF(16, 18.5), 6, 6);
  Contorno(P, Tinta.lighter(130));
  P.drawEllipse(QPointF(16, 18.5), 3, 3);
}

// A sheet behind the body and another in front; the loop draws lines at y 22, 24.5 and 27, and a
// small dot in the arrow colour sits on the body's right.
void DibujarImpresora(QPainter& P) {
  Contorno(P, Papel);
  P.drawRect(QRectF(9, 3, 14, 10));
  Contorno(P, Tinta.lighter(170));
  P.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  Contorno(P, Papel);
  P.drawRect(QRectF(8, 19, 16, 10));
  P.setPen(QPen(Tinta, 1));
  for (qreal y = 22; y <= 27; y += 2.5) P.drawLine(QPointF(10, y), QPointF(22, y));
  P.setBrush(Flecha);
  P.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
}

}  // namespace

// The cases follow the enum order; any other index gives a default, null pixmap.
QPixmap DibujarImagenTrabajos(int Indice) {
  switch (Indice) {
    case imgDirectorio: return DibujarImagen(LadoImagenTrabajos, DibujarCarpeta);
    case imgGuardarMecanismo: return DibujarImagen(LadoImagenTrabajos, DibujarDisquete);
    case imgMecanismoAnterior:
      return DibujarImagen(LadoImagenTrabajos, [](QPainter& P) { DibujarFlecha(P, -1); });
    case imgMecanismoSiguiente:
      return DibujarImagen(LadoImagenTrabajos, [](QPainter& P) { DibujarFlecha(P, 1); });
    case imgRotacionAntiHoraria:
      return DibujarImagen(LadoImagenTrabajos, [](QPainter& P) { DibujarGiro(P, 1); });
    case imgRotacionHoraria:
      return DibujarImagen(LadoImagenTrabajos, [](QPainter& P) { DibujarGiro(P, -1); });
    case imgCapturarImagen: return DibujarImagen(LadoImagenTrabajos, DibujarCamara);
    case imgImpresion: return DibujarImagen(LadoImagenTrabajos, DibujarImpresora);
    default: return {};
  }
}
