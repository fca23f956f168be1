/*
 * Paints the macro window's toolbar pictures as vector drawings on a 16-pixel square.
 * DibujarImagenMacros hands Dibujo to DibujarImagen, and Dibujo picks the shapes by index. It
 * combines the shared arrow, folder and curve helpers with the fixed colours below. Coordinates
 * are pixels of that square, many at half-pixel offsets.
 */
#include "UnImagenesMacrosSintesis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "UnImagenDibujada.h"

namespace {

constexpr int Lado = 16;  // pixels
const QColor Tinta(40, 40, 40);
const QColor Rojo(200, 0, 0);
const QColor Verde(0, 128, 0);
const QColor Azul(0, 70, 200);
const QColor Ocre(214, 170, 60);
const QColor Granate(153, 51, 0);

// A thick arrow pointing up (Sentido -1) or down (+1), in green.
void Flecha(QPainter& P, int Sentido) {
  const qreal c = 8, s = Sentido;
  const QPolygonF f{{c, c - 6 * s}, {c + 6, c}, {c + 2.5, c},      {c + 2.5, c + 6 * s},
                    {c - 2.5, c + 6 * s}, {c - 2.5, c}, {c - 6, c}};
  P.setPen(PlumaRedonda(Verde.darker(140), 1));
  P.setBrush(Verde);
  P.drawPolygon(f);
}

// An open folder.
void Carpeta(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1));
  P.setBrush(Ocre);
  // The back of the folder with its tab; the lighter front flap drawn next overlaps its lower
  // part, so the order matters.
  P.drawPolygon(QPolygonF{{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}});
  P.setBrush(Ocre.lighter(125));
  P.drawPolygon(QPolygonF{{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}});
}

// A wavy curve across the picture.
void Curva(QPainter& P, const QColor& C, qreal Y, qreal Amplitud) {
  QPainterPath c(QPointF(1.5, Y));
  // Control points sit Amplitud above and below Y, and the end is half an amplitude above Y; e.g.
  // Curva(P, Azul, 4, 4) runs from (1.5, 4) to (14.5, 2).
  c.cubicTo(5, Y - Amplitud, 9, Y + Amplitud, 14.5, Y - Amplitud / 2);
  P.setPen(PlumaRedonda(C));
  // Carpeta leaves an ochre brush set, and without clearing it the open path would be filled
  // between its ends.
  P.setBrush(Qt::NoBrush);
  P.drawPath(c);
}

void Dibujo(QPainter& P, int Indice) {
  switch (Indice) {
    case ImagenEliminarMacro:
      P.setPen(PlumaRedonda(Rojo, 2.5));
      P.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      P.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case ImagenSeleccionarFichero:
      Carpeta(P);
      Curva(P, Azul, 4, 4);
      break;
    case ImagenErroresTrayectorias:
      Curva(P, Azul, 6, 6);
      Curva(P, Rojo, 10, 5);
      P.setPen(PlumaRedonda(Tinta, 1));
      P.drawLine(QPointF(5, 4.5), QPointF(5, 10.5));
      P.drawLine(QPointF(11, 6), QPointF(11, 12));
      break;
    case ImagenSubirMacro: Flecha(P, -1); break;
    case ImagenBajarMacro: Flecha(P, 1); break;
    case ImagenExportarOptimo:
      // A disk with the sheet of parameters.
      P.setPen(PlumaRedonda(Tinta, 1));
      P.setBrush(Azul);
      P.drawRect(QRectF(1.5, 1.5, 13, 13));
      P.setBrush(Qt::white);
      P.drawRect(QRectF(4, 1.5, 8, 6));
      P.setBrush(Granate);
      P.drawRect(QRectF(4.5, 10, 7, 4.5));
      break;
    case ImagenRutaSintesis:
      Carpeta(P);
      P.setPen(PlumaRedonda(Tinta, 1));
      // Three dots in a row at y 11, over the folder's front.
      for (qreal x : {8.0, 10.5, 13.0}) P.drawPoint(QPointF(x, 11));
      break;
    default: break;
  }
}

}  // namespace

QPixmap DibujarImagenMacros(int Indice) {
  return DibujarImagen(Lado, [Indice](QPainter& P) { Dibujo(P, Indice); });
}
