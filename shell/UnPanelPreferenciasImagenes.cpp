/*
 * Draws the icons of the preference categories on a 16-pixel square, one painting function per
 * category, all using the shared colours and round pens. IconoCategoriaPreferencias builds every
 * icon on its first call, in the order of its dibujos array, and then hands out references to
 * them. An ordinal out of range gets an empty icon.
 */
#include "UnPanelPreferenciasImagenes.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

#include "UnImagenDibujada.h"

namespace {

// All the drawing coordinates below lie in this square.
constexpr int Lado = 16;  // pixels

const QColor Tinta(40, 40, 40);
const QColor Verde(0, 140, 60);
const QColor Azul(0, 80, 200);
const QColor Naranja(240, 120, 0);
const QColor Rojo(210, 30, 30);
const QColor Amarillo(250, 200, 40);
const QColor Papel(250, 250, 245);


// A tick in a box.
void Confirmaciones(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1.2));
  P.setBrush(Papel);
  // Half-pixel offsets put the thin outlines on pixel centres, so their edges stay sharp.
  P.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
  P.setPen(PlumaRedonda(Verde, 2.2));
  P.drawPolyline(QPolygonF{QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12.5, 4.5)});
}

// An eye.
void Mostrar(QPainter& P) {
  QPainterPath ojo;
  ojo.moveTo(1, 8);
  // Two quadratic curves between the eye's corners, with control points at y 0.5 and y 15.5, give
  // the upper and lower lids.
  ojo.quadTo(8, 0.5, 15, 8);
  ojo.quadTo(8, 15.5, 1, 8);
  P.setPen(PlumaRedonda(Tinta, 1.2));
  P.setBrush(Papel);
  P.drawPath(ojo);
  P.setPen(Qt::NoPen);
  P.setBrush(Azul);
  P.drawEllipse(QPointF(8, 8), 3, 3);
  P.setBrush(Tinta);
  P.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

// The mouse pointer.
void Manipulacion(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1.1));
  P.setBrush(Qt::white);
  P.drawPolygon(QPolygonF{QPointF(4, 1.5), QPointF(4, 13), QPointF(6.8, 10.4), QPointF(9, 14.5),
                          QPointF(10.8, 13.6), QPointF(8.7, 9.6), QPointF(12.5, 9.4)});
}

// A clock.
void Temporizadores(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1.3));
  P.setBrush(Papel);
  P.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  P.setPen(PlumaRedonda(Rojo, 1.5));
  // One hand points straight up and the other towards the lower right, both from the centre.
  P.drawLine(QPointF(8, 8), QPointF(8, 3.5));
  P.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

// Four arrows pointing out of a frame.
void AutoDesplazamiento(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1));
  P.setBrush(Qt::NoBrush);
  P.drawRect(QRectF(4.5, 4.5, 7, 7));
  P.setPen(Qt::NoPen);
  P.setBrush(Naranja);
  // Each triangle's tip sits half a pixel inside the square's edge, with its base 1 pixel outside
  // the frame.
  P.drawPolygon(QPolygonF{QPointF(8, 0.5), QPointF(5.5, 3.5), QPointF(10.5, 3.5)});
  P.drawPolygon(QPolygonF{QPointF(8, 15.5), QPointF(5.5, 12.5), QPointF(10.5, 12.5)});
  P.drawPolygon(QPolygonF{QPointF(0.5, 8), QPointF(3.5, 5.5), QPointF(3.5, 10.5)});
  P.drawPolygon(QPolygonF{QPointF(15.5, 8), QPointF(12.5, 5.5), QPointF(12.5, 10.5)});
}

// A sheet with a folded corner and lines of text.
void Ficheros(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 1.1));
  P.setBrush(Papel);
  P.drawPolygon(QPolygonF{QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13, 4.5), QPointF(13, 14.5),
                          QPointF(3, 14.5)});
  P.drawPolyline(QPolygonF{QPointF(10, 1.5), QPointF(10, 4.5), QPointF(13, 4.5)});
  P.setPen(PlumaRedonda(Azul, 1));
  // Three text lines, 2.5 pixels apart, under the folded corner.
  for (qreal y : {7.0, 9.5, 12.0}) P.drawLine(QPointF(5, y), QPointF(11, y));
}

// Four colour swatches.
void Colores(QPainter& P) {
  P.setPen(PlumaRedonda(Tinta, 0.8));
  const std::array<QColor, 4> c = {Rojo, Amarillo, Verde, Azul};
  for (int i = 0; i < 4; ++i) {
    P.setBrush(c[static_cast<std::size_t>(i)]);
    // i % 2 picks the column and i / 2 the row: i = 3 gives the square at (8.5, 8.5).
    P.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
  }
}

// Three dots.
void Otros(QPainter& P) {
  P.setPen(Qt::NoPen);
  P.setBrush(Tinta);
  for (qreal x : {3.0, 8.0, 13.0}) P.drawEllipse(QPointF(x, 8), 1.6, 1.6);
}

}  // namespace

const QIcon& IconoCategoriaPreferencias(int Ordinal) {
  // Built once, on the first call; later calls only index the array.
  static const std::array<QIcon, NumeroImagenesPreferencias> iconos = [] {
    // Position in this list is the ordinal: 0 draws the tick and the last one draws the dots.
    const std::array<std::function<void(QPainter&)>, NumeroImagenesPreferencias> dibujos = {
        Confirmaciones, Mostrar, Manipulacion, Temporizadores,
        AutoDesplazamiento, Ficheros, Colores, Otros};
    std::array<QIcon, NumeroImagenesPreferencias> r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = QIcon(DibujarImagen(Lado, dibujos[i]));
    return r;
  }();
  // A static empty icon, so a reference to it remains valid after the call returns.
  static const QIcon nulo;
  if (Ordinal < 0 || Ordinal >= NumeroImagenesPreferencias) return nulo;
  return iconos[static_cast<std::size_t>(Ordinal)];
}
