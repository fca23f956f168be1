/*
 * Draws the 16 x 16 pictures of the layers window with QPainter on first use and keeps them in
 * function-local statics. Each picture is painted once, and later calls return references to the
 * same objects. Dibujos holds one drawing function per layer image, in index order, and IconoCapa
 * turns each into an icon. ImagenEstado, IconoFlecha, ImagenMarca and ImagenTransparencia draw
 * their own sets. Every picture goes through Dibujar, and the small helpers set the pen and brush
 * they need themselves.
 */
#include "UnImagenesCapas.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>

#include "UnImagenDibujada.h"

namespace {

// RGB colours shared by several drawings.
const QColor Tinta(40, 40, 40);
const QColor Verde(0, 128, 0);
const QColor Granate(153, 51, 0);
const QColor Marino(0, 0, 128);
const QColor Rojo(220, 0, 0);
const QColor Fucsia(220, 0, 220);
const QColor Purpura(128, 0, 128);
const QColor Naranja(255, 102, 0);
const QColor Azul(0, 70, 200);
const QColor Gris(150, 150, 150);
const QColor AzulPalido(153, 204, 255);

using TDibujo = std::function<void(QPainter&)>;

// The one place where the picture size is chosen.
QPixmap Dibujar(const TDibujo& D) { return DibujarImagen(LadoIcono, D); }

// Pens are 1.5 pixels wide unless a width is given.
QPen Pluma(const QColor& C, qreal Ancho = 1.5) { return PlumaRedonda(C, Ancho); }

// An arrow from A to B with a filled head.
void Flecha(QPainter& P, QPointF A, QPointF B, const QColor& C, qreal Ancho = 1.5) {
  // The pen is set before the zero-length check, so a zero-length arrow draws nothing but still
  // leaves the pen set.
  P.setPen(Pluma(C, Ancho));
  const QPointF d = B - A;
  const qreal L = std::hypot(d.x(), d.y());
  // A and B at the same point have no direction to draw.
  if (L <= 0) return;
  const QPointF u = d / L, n(-u.y(), u.x());
  // The head is 4.5 pixels long and 2.8 to each side of the shaft. From (3,13) to (14,13): u is
  // (1,0) and n is (0,1). The shaft stops at the base (9.5,13), and the head is (14,13),
  // (9.5,15.8), (9.5,10.2).
  const QPointF Base = B - u * 4.5;
  P.drawLine(A, Base);
  P.setBrush(C);
  // The painter is left with no pen and a brush of C, so callers that draw lines afterwards set a
  // pen again.
  P.setPen(Qt::NoPen);
  P.drawPolygon(QPolygonF{B, Base + n * 2.8, Base - n * 2.8});
}

void Circulo(QPainter& P, QPointF C, qreal R, const QColor& Borde, const QBrush& Relleno) {
  P.setPen(Pluma(Borde, 1.2));
  P.setBrush(Relleno);
  // C is the centre and R the radius.
  P.drawEllipse(C, R, R);
}

// The ground: a line with hatching below it.
void Suelo(QPainter& P, qreal Y, qreal X0 = 2, qreal X1 = 14) {
  P.setPen(Pluma(Tinta, 1.3));
  P.drawLine(QPointF(X0, Y), QPointF(X1, Y));
  P.setPen(Pluma(Tinta, 1));
  // A short slanted stroke every 3 pixels, starting one below the line and running 2.5 left and
  // 2.5 down; with the defaults, x is 3, 6, 9 and 12.
  for (qreal x = X0 + 1; x < X1; x += 3) P.drawLine(QPointF(x, Y + 1), QPointF(x - 2.5, Y + 3.5));
}

void Zigzag(QPainter& P, const QColor& C) {
  P.setPen(Pluma(C, 1.3));
  P.setBrush(Qt::NoBrush);
  // The same zigzag serves image 6 and image 34.
  QPolygonF Z{{1, 8}, {4, 8}, {5.5, 3.5}, {7.5, 12.5}, {9.5, 3.5}, {11.5, 12.5}, {12.5, 8}, {15, 8}};
  P.drawPolyline(Z);
}

void Texto(QPainter& P, const QString& T, const QColor& C, int Puntos, bool Negrita = true) {
  QFont F = P.font();
  // Puntos sets the size in pixels, not points; the text is centred in the whole icon.
  F.setPixelSize(Puntos);
  F.setBold(Negrita);
  P.setFont(F);
  P.setPen(C);
  P.drawText(QRectF(0, 0, LadoIcono, LadoIcono), Qt::AlignCenter, T);
}

const std::array<TDibujo, NumeroImagenesCapas>& Dibujos() {
  // Built on the first call; the position in the array is the image index that IconoCapa uses.
  static const std::array<TDibujo, NumeroImagenesCapas> D = {{
      // 0 axes
      [](QPainter& P) {
        Flecha(P, {3, 13}, {14, 13}, Rojo, 1.3);
        Flecha(P, {3, 13}, {3, 2}, Rojo, 1.3);
      },
      // 1 scale bar
      [](QPainter& P) {
        P.setPen(Pluma(Tinta, 1.2));
        P.drawLine(QPointF(1.5, 11), QPointF(14.5, 11));
        for (qreal x : {1.5, 5.8, 10.2, 14.5}) P.drawLine(QPointF(x, 11), QPointF(x, 6));
        P.fillRect(QRectF(1.5, 9, 4.3, 2), Tinta);
        P.fillRect(QRectF(10.2, 9, 4.3, 2), Tinta);
      },
      // 2 legend
      [](QPainter& P) { Texto(P, "Ab", Tinta, 10); },
      // 3 links
      [](QPainter& P) {
        P.setPen(Pluma(Azul, 2.2));
        P.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
        Circulo(P, {3.5, 12.5}, 2, Tinta, Qt::white);
        Circulo(P, {12.5, 3.5}, 2, Tinta, Qt::white);
      },
      // 4 shape
      [](QPainter& P) {
        P.setPen(Pluma(Marino, 1.2));
        P.setBrush(AzulPalido);
        P.drawPolygon(QPolygonF{{2, 12}, {6, 3}, {14, 5}, {12, 13}});
      },
      // 5 points
      [](QPainter& P) {
        Circulo(P, {5, 10}, 2.5, Tinta, QColor(255, 204, 0));
        Circulo(P, {11, 6}, 2.5, Tinta, QColor(255, 204, 0));
      },
      // 6 dynamic elements
      [](QPainter& P) { Zigzag(P, Purpura); },
      // 7 ground
      [](QPainter& P) {
        P.setPen(Pluma(Tinta, 1.2));
        P.setBrush(QColor(192, 192, 192));
        P.drawPolygon(QPolygonF{{8, 3}, {4, 10}, {12, 10}});
        Suelo(P, 10);
      },
      // 8 position vector
      [](QPainter& P) { Flecha(P, {2, 14}, {14, 2}, Verde); },
      // 9 velocity vector
      [](QPainter& P) { Flecha(P, {2, 14}, {14, 2}, Granate); },
      // 10 acceleration vector
      [](QPainter& P) { Flecha(P, {2, 14}, {14, 2}, Marino); },
      // 11 angular motion
      [](QPainter& P) {
        P.setPen(Pluma(Verde, 1.5));
        P.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, and a negative span runs clockwise: from 200
        // degrees, 250 degrees clockwise.
        P.drawArc(QRectF(2.5, 2.5, 11, 11), 200 * 16, -250 * 16);
        Flecha(P, {3.2, 10.5}, {2.6, 6.5}, Verde, 1.2);
        Circulo(P, {8, 8}, 1.2, Tinta, Tinta);
      },
      // 12 instant centre
      [](QPainter& P) {
        Circulo(P, {8, 8}, 5, Tinta, Rojo);
        Circulo(P, {8, 8}, 1.3, Qt::white, Qt::white);
      },
      // 13 force
      [](QPainter& P) { Flecha(P, {2, 8}, {14.5, 8}, Fucsia, 2.2); },
      // 14 torque
      [](QPainter& P) {
        P.setPen(Pluma(Naranja, 1.8));
        P.setBrush(Qt::NoBrush);
        // Three quarters of a circle, counterclockwise from 0 degrees.
        P.drawArc(QRectF(3, 3, 10, 10), 0, 270 * 16);
        Flecha(P, {13, 8.5}, {13, 12.5}, Naranja, 1.2);
      },
      // 15 curve
      [](QPainter& P) {
        QPainterPath C({1.5, 11});
        C.cubicTo({5, 0}, {9, 16}, {14.5, 4});
        P.setPen(Pluma(Verde, 1.6));
        P.setBrush(Qt::NoBrush);
        P.drawPath(C);
      },
      // 16 polygon
      [](QPainter& P) {
        Flecha(P, {2, 13}, {13, 12}, Granate, 1.3);
        Flecha(P, {2, 13}, {8, 2.5}, Granate, 1.3);
        P.setPen(QPen(Gris, 1, Qt::DotLine));
        // The dotted line closes the triangle between the two arrow tips.
        P.drawLine(QPointF(8, 3), QPointF(13, 12));
      },
      // 17 synthesis
      [](QPainter& P) {
        Circulo(P, {8, 8}, 6, Rojo, Qt::white);
        Circulo(P, {8, 8}, 3.5, Rojo, Qt::white);
        Circulo(P, {8, 8}, 1.2, Rojo, Rojo);
      },
      // 18 group
      [](QPainter& P) {
        P.setPen(Pluma(Azul, 1.6));
        P.setBrush(Qt::NoBrush);
        P.drawPolyline(QPolygonF{{3, 12}, {4.5, 4}, {12, 3}, {13, 12}});
        Circulo(P, {4.5, 4}, 1.3, Tinta, Qt::white);
        Circulo(P, {12, 3}, 1.3, Tinta, Qt::white);
        Suelo(P, 13, 1, 15);
      },
      // 19 loop equation
      [](QPainter& P) { Texto(P, QString::fromUtf8("\u03A3"), Verde, 13); },
      // 20 instantaneous radius
      [](QPainter& P) {
        P.setPen(QPen(Verde, 1, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        // The arc's circle (centre (2,16), radius 12) lies mostly outside the icon, so only a
        // short stretch of arc shows.
        P.drawArc(QRectF(-10, 4, 24, 24), 20 * 16, 70 * 16);
        Flecha(P, {2.5, 14}, {11, 5}, Verde, 1.3);
        Circulo(P, {2.5, 14}, 1.3, Tinta, Tinta);
      },
      // 21 centre of gravity
      [](QPainter& P) {
        Circulo(P, {8, 8}, 5.5, Tinta, Qt::white);
        P.setPen(Qt::NoPen);
        P.setBrush(Tinta);
        // Two opposite quarters are filled, 0 to 90 and 180 to 270 degrees.
        P.drawPie(QRectF(2.5, 2.5, 11, 11), 0, 90 * 16);
        P.drawPie(QRectF(2.5, 2.5, 11, 11), 180 * 16, 90 * 16);
      },
      // 22 Kennedy line
      [](QPainter& P) {
        P.setPen(QPen(QColor(0, 180, 0), 1.2, Qt::DashLine));
        P.drawLine(QPointF(1, 14), QPointF(15, 2));
        // The three points lie on the dashed line: at x 3.3, 8 and 12.7, the line's y is about 12,
        // 8 and 4.
        for (QPointF c : {QPointF(3.3, 12), QPointF(8, 8), QPointF(12.7, 4)})
          Circulo(P, c, 1.6, Tinta, Rojo);
      },
      // 23 reaction
      [](QPainter& P) {
        Suelo(P, 12);
        Flecha(P, {8, 12}, {8, 1.5}, Purpura, 1.8);
      },
      // 24 bar
      [](QPainter& P) {
        P.setPen(Pluma(Azul, 2.6));
        P.drawLine(QPointF(3, 11), QPointF(13, 5));
        Circulo(P, {3, 11}, 2, Tinta, Qt::white);
        Circulo(P, {13, 5}, 2, Tinta, Qt::white);
      },
      // 25 eccentricity
      [](QPainter& P) {
        Circulo(P, {8, 8}, 5.5, Azul, Qt::NoBrush);
        P.setPen(Pluma(Azul, 2.2));
        P.drawLine(QPointF(8, 8), QPointF(12, 4.5));
        Circulo(P, {8, 8}, 1.6, Tinta, Qt::white);
      },
      // 26 line
      [](QPainter& P) {
        P.setPen(QPen(QColor(120, 120, 120), 1.4, Qt::DashDotLine));
        P.drawLine(QPointF(0.5, 12), QPointF(15.5, 4));
      },
      // 27 moving slider
      [](QPainter& P) {
        P.setPen(Pluma(Gris, 1));
        P.drawLine(QPointF(0.5, 12.5), QPointF(15.5, 3.5));
        // save and restore keep the rotation from leaking into later drawing.
        P.save();
        P.translate(8, 8);
        // The rail rises 9 pixels over 15, about 31 degrees, so the block is turned to lie along
        // it.
        P.rotate(-31);
        P.setPen(Pluma(Tinta, 1.2));
        P.setBrush(QColor(255, 204, 102));
        P.drawRect(QRectF(-4.5, -3, 9, 6));
        P.restore();
      },
      // 28 fixed slider
      [](QPainter& P) {
        P.setPen(Pluma(Tinta, 1.2));
        P.setBrush(QColor(255, 204, 102));
        P.drawRect(QRectF(3.5, 4, 9, 6));
        Circulo(P, {8, 7}, 1.2, Tinta, Tinta);
        Suelo(P, 11);
      },
      // 29 fixed point
      [](QPainter& P) {
        Circulo(P, {8, 6}, 2.5, Tinta, QColor(192, 192, 192));
        Suelo(P, 11, 3, 13);
      },
      // 30 support
      [](QPainter& P) {
        P.setPen(Pluma(Tinta, 1.2));
        P.setBrush(QColor(192, 192, 192));
        P.drawPolygon(QPolygonF{{8, 4}, {3.5, 11}, {12.5, 11}});
        Circulo(P, {8, 4.5}, 1.8, Tinta, Qt::white);
        Suelo(P, 11);
      },
      // 31 end point
      [](QPainter& P) { Circulo(P, {8, 8}, 3.5, Tinta, QColor(255, 204, 0)); },
      // 32 eccentricity end
      [](QPainter& P) {
        Circulo(P, {8, 8}, 4.5, Tinta, QColor(255, 204, 0));
        Circulo(P, {8, 8}, 1.3, Tinta, Tinta);
      },
      // 33 coupler point
      [](QPainter& P) {
        P.setPen(Pluma(Azul, 2));
        P.drawLine(QPointF(2, 12), QPointF(14, 12));
        P.setPen(QPen(Gris, 1, Qt::DotLine));
        P.drawLine(QPointF(2, 12), QPointF(8, 4.5));
        P.drawLine(QPointF(14, 12), QPointF(8, 4.5));
        Circulo(P, {8, 4.5}, 2.5, Tinta, QColor(255, 204, 0));
      },
      // 34 spring
      [](QPainter& P) { Zigzag(P, Purpura); },
      // 35 damper
      [](QPainter& P) {
        P.setPen(Pluma(Purpura, 1.3));
        P.setBrush(Qt::NoBrush);
        P.drawLine(QPointF(1, 8), QPointF(5, 8));
        P.drawPolyline(QPolygonF{{11, 4}, {5, 4}, {5, 12}, {11, 12}});
        P.drawLine(QPointF(8, 5), QPointF(8, 11));
        P.drawLine(QPointF(8, 8), QPointF(15, 8));
      },
  }};
  return D;
}

// A check box, ticked or empty.
QPixmap Casilla(bool Marcada) {
  // A rounded 11-pixel box, ticked only when Marcada.
  return Dibujar([Marcada](QPainter& P) {
    P.setPen(Pluma(QColor(90, 90, 90), 1));
    P.setBrush(Qt::white);
    P.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
    if (!Marcada) return;
    P.setPen(Pluma(Verde, 2));
    P.drawPolyline(QPolygonF{{4.8, 8.2}, {7, 10.6}, {11.3, 5.2}});
  });
}

}  // namespace

const QIcon& IconoCapa(int Indice) {
  // All 36 icons are drawn on the first call.
  static const std::array<QIcon, NumeroImagenesCapas> Iconos = [] {
    std::array<QIcon, NumeroImagenesCapas> r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = QIcon(Dibujar(Dibujos()[i]));
    return r;
  }();
  // A static null icon, so that an out-of-range index still returns a valid reference.
  static const QIcon Nulo;
  return Indice >= 0 && Indice < NumeroImagenesCapas ? Iconos[static_cast<std::size_t>(Indice)]
                                                     : Nulo;
}

const QPixmap& ImagenEstado(int Indice) {
  static const QPixmap Mostrada = Casilla(true);
  static const QPixmap Oculta = Casilla(false);
  static const QPixmap Nula;
  // Only 1 and 2 have pictures; 0 and any other value give the null pixmap.
  return Indice == 1 ? Mostrada : Indice == 2 ? Oculta : Nula;
}

const QIcon& IconoFlecha(TFlechaCapas Flecha) {
  // Indexed by the enum value, so the array order follows the enum: first, up, down, last, hide
  // all, show all.
  static const std::array<QIcon, 6> Iconos = [] {
    auto Vertical = [](bool Arriba, bool Tope) {
      return QIcon(Dibujar([Arriba, Tope](QPainter& P) {
        // Up runs from y 14 to 4 with a bar at y 2; down runs from 2 to 12 with a bar at 14. Only
        // first and last get the bar.
        const qreal y0 = Arriba ? 14 : 2, y1 = Arriba ? 4 : 12;
        ::Flecha(P, {8, y0}, {8, y1}, Azul, 2.2);
        if (!Tope) return;
        // The arrow helper leaves no pen, so the bar needs its own.
        P.setPen(Pluma(Azul, 2));
        const qreal y = Arriba ? 2 : 14;
        P.drawLine(QPointF(3, y), QPointF(13, y));
      }));
    };
    // Two check boxes, one behind the other.
    auto Varias = [](bool Marcadas) {
      return QIcon(Dibujar([Marcadas](QPainter& P) {
        // The second box is drawn lower-left over the first, so it appears in front.
        for (const QPointF Esquina : {QPointF(6.5, 1.5), QPointF(1.5, 6.5)}) {
          P.setPen(Pluma(QColor(90, 90, 90), 1));
          P.setBrush(Qt::white);
          P.drawRect(QRectF(Esquina, QSizeF(8, 8)));
          if (!Marcadas) continue;
          P.setPen(Pluma(Verde, 1.6));
          P.drawPolyline(QPolygonF{Esquina + QPointF(1.7, 4.2), Esquina + QPointF(3.5, 6.2),
                                   Esquina + QPointF(6.6, 1.8)});
        }
      }));
    };
    return std::array<QIcon, 6>{Vertical(true, true), Vertical(true, false), Vertical(false, false),
                                Vertical(false, true), Varias(false), Varias(true)};
  }();
  return Iconos[static_cast<std::size_t>(Flecha)];
}

const QPixmap& ImagenMarca() {
  // A wide white stroke under a narrow black one keeps the tick visible on both dark and light
  // swatches.
  static const QPixmap Marca = Dibujar([](QPainter& P) {
    P.setPen(Pluma(Qt::white, 3.2));
    P.drawPolyline(QPolygonF{{4, 8.5}, {6.8, 11.5}, {12, 4.5}});
    P.setPen(Pluma(Qt::black, 1.6));
    P.drawPolyline(QPolygonF{{4, 8.5}, {6.8, 11.5}, {12, 4.5}});
  });
  return Marca;
}

const QPixmap& ImagenTransparencia(int Transparencia) {
  static const std::array<QPixmap, 3> Imagenes = [] {
    std::array<QPixmap, 3> r;
    for (int t = 0; t < 3; ++t)
      r[static_cast<std::size_t>(t)] = Dibujar([t](QPainter& P) {
        const QRectF R(3.5, 3.5, 9, 9);
        P.setPen(Pluma(Tinta, 1));
        // 0 is an empty box, 1 is cross-hatched and 2 is filled grey.
        P.setBrush(t == 2 ? QBrush(Gris) : t == 1 ? QBrush(Tinta, Qt::DiagCrossPattern) : QBrush());
        P.drawRect(R);
      });
    return r;
  }();
  // Any value outside 0..2 gives the solid picture; -1, for example, maps to 2.
  return Imagenes[static_cast<std::size_t>(Transparencia < 0 || Transparencia > 2 ? 2 : Transparencia)];
}
