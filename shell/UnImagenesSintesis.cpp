/*
 * Draws the 40 x 40 synthesis button images, each by one plain painter function built on a few
 * shared shapes: sheets, points, play triangles, grids, folders and arrows. DibujarImagenSintesis
 * maps a button index to its function through a sparse switch, and CargarImagenesSintesis draws
 * the image for every index listed in ImagenesSintesis into a list, growing it as needed.
 */
#include "UnImagenesSintesis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "UnImagenDibujada.h"
#include "UnModuloRecursosImagenesBotones.h"

namespace {
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;  // pixels

const QColor Tinta(0x1f, 0x3a, 0x73);     // strokes
const QColor Papel(0xfd, 0xfd, 0xf6);     // sheets
const QColor Cabecera(0xb8, 0xcc, 0xe4);  // header cells
const QColor Curva(0x8a, 0x4f, 0xb8);     // target curves
const QColor Marcha(0x1b, 0x8a, 0x3a);    // runs
const QColor Acento(0xc2, 0x3b, 0x22);    // points and arrows
const QColor Carpeta(0xe8, 0xb8, 0x4a);   // folders

void Hoja(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Tinta, 1.5));
  p.setBrush(Papel);
  p.drawRoundedRect(r, 2, 2);
}

void Punto(QPainter& p, QPointF c, const QColor& Color = Acento) {
  p.setPen(QPen(Tinta, 1));
  p.setBrush(Color);
  p.drawEllipse(c, 3, 3);
}

void Triangulo(QPainter& p, QPointF Inicio, qreal Alto, const QColor& Color) {
  p.setPen(QPen(Tinta, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Color);
  // Play sign: a vertical side of height Alto and a tip 0.87 × Alto to the right, close to an
  // equilateral triangle.
  p.drawPolygon(QPolygonF{Inicio, Inicio + QPointF(0, Alto),
                          Inicio + QPointF(Alto * 0.87, Alto / 2)});
}

void Cuadricula(QPainter& p, const QRectF& r, int Filas, int Columnas) {
  p.setPen(Qt::NoPen);
  p.setBrush(Papel);
  p.drawRect(r);
  p.setBrush(Cabecera);
  // Header row: the top 1/Filas of the rectangle; for the tables image, 27 / 4 = 6.75 pixels high.
  p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / Filas));
  p.setPen(QPen(Tinta, 1));
  for (int i = 1; i < Filas; ++i)
    p.drawLine(QPointF(r.left(), r.top() + i * r.height() / Filas),
               QPointF(r.right(), r.top() + i * r.height() / Filas));
  for (int j = 1; j < Columnas; ++j)
    p.drawLine(QPointF(r.left() + j * r.width() / Columnas, r.top()),
               QPointF(r.left() + j * r.width() / Columnas, r.bottom()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Tinta, 1.5));
  // The border is stroked last so it covers the edges of the fills and the ends of the inner
  // lines.
  p.drawRect(r);
}

void Bolsa(QPainter& p, qreal Abierta) {
  QPainterPath c;
  c.moveTo(4, 10);
  c.lineTo(14, 10);
  c.lineTo(17, 13);
  c.lineTo(34, 13);
  c.lineTo(34, 32);
  c.lineTo(4, 32);
  c.closeSubpath();
  p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Carpeta);
  p.drawPath(c);
  if (Abierta > 0) {
    p.setBrush(Carpeta.lighter(115));
    // Open folder: a lighter front flap, shifted 4 pixels right at its top, drawn over the body.
    p.drawPolygon(QPolygonF{QPointF(8, 18), QPointF(38, 18), QPointF(34, 32), QPointF(4, 32)});
  }
}

void Flecha(QPainter& p, QPointF Desde, QPointF Hasta) {
  p.setPen(QPen(Acento, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(Desde, Hasta);
  const QPointF d = Hasta - Desde;
  // The length is held at 1 or more so the division below never divides by zero when both ends
  // meet.
  const qreal l = std::max(1.0, std::hypot(d.x(), d.y()));
  const QPointF u = d / l, n(-u.y(), u.x());
  // Arrowhead: two strokes from the tip, each 5 pixels back along the shaft and 4 to one side.
  p.drawPolyline(QPolygonF{Hasta - 5 * u + 4 * n, Hasta, Hasta - 5 * u - 4 * n});
}

// A closed target path with the point that follows it.
void MacroTrayectoria(QPainter& p) {
  QPainterPath c;
  c.moveTo(8, 22);
  // Two cubic segments that start and end at (8,22), closing the dashed target loop.
  c.cubicTo(8, 6, 32, 4, 33, 18);
  c.cubicTo(34, 32, 14, 36, 8, 22);
  p.setPen(QPen(Curva, 2, Qt::DashLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(c);
  p.setPen(QPen(Tinta, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 20), QPointF(33, 18));
  Punto(p, QPointF(33, 18));
}

// A function's graph on its two axes.
void MacroFuncion(QPainter& p) {
  p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 34), QPointF(36, 34));
  p.drawLine(QPointF(6, 34), QPointF(6, 4));
  QPainterPath c;
  c.moveTo(7, 30);
  c.cubicTo(15, 2, 24, 36, 34, 8);
  p.setPen(QPen(Curva, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(c);
}

// A link guided through two curves by its two ends.
void MacroGuiado(QPainter& p) {
  p.setPen(QPen(Curva, 2, Qt::DashLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // QPainter arc angles are in sixteenths of a degree: the arcs start at 30 and 210 degrees and
  // each spans 200.
  p.drawArc(QRectF(2, 14, 20, 22), 30 * 16, 200 * 16);
  p.drawArc(QRectF(18, 2, 20, 22), 210 * 16, 200 * 16);
  p.setPen(QPen(Tinta, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 26), QPointF(29, 12));
  Punto(p, QPointF(10, 26));
  Punto(p, QPointF(29, 12));
}

// The problem window: a sheet with a tree of macros.
void Problema(QPainter& p) {
  Hoja(p, QRectF(6.5, 3.5, 27, 33));
  p.setPen(QPen(Tinta, 1.3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    // Rows at y = 10, 17, 24 and 31; odd rows start at x = 17, with a stem at x = 13 rising 5
    // pixels, forming the tree's branches.
    const qreal y = 10 + i * 7, x = i % 2 ? 17 : 11;
    p.drawLine(QPointF(x, y), QPointF(29, y));
    if (i % 2) p.drawLine(QPointF(13, y - 5), QPointF(13, y));
  }
}

// The variables window: three sliders with their knobs.
void Variables(QPainter& p) {
  Hoja(p, QRectF(4.5, 5.5, 31, 29));
  const qreal posiciones[] = {14, 26, 19};
  for (int i = 0; i < 3; ++i) {
    const qreal y = 12.5 + i * 8;
    p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, y), QPointF(31, y));
    p.setBrush(Cabecera);
    // A 4 × 6 knob centred on each slider's fixed position (14, 26, 19).
    p.drawRect(QRectF(posiciones[i] - 2, y - 3, 4, 6));
  }
}

// The tables window: a grid with a header row.
void Tablas(QPainter& p) { Cuadricula(p, QRectF(4.5, 6.5, 31, 27), 4, 4); }

// The table view: coloured blocks of generations by positions.
void Visualizacion(QPainter& p) {
  const QColor colores[] = {QColor(0x4f, 0x81, 0xbd), QColor(0xc0, 0x50, 0x4d),
                            QColor(0x9b, 0xbb, 0x59), QColor(0xf7, 0x96, 0x46)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // Colour index: the row, plus 1 in the two right columns, plus 2 in row 3's last column,
      // modulo 4. Row 0 gives colour 0 on the left and 1 on the right; row 3, column 3 gives (3 +
      // 1 + 2) % 4 = 2.
      p.setBrush(colores[(i + (j > 1 ? 1 : 0) + (i > 2 && j == 3 ? 2 : 0)) % 4]);
      // Four by four blocks of 7.5 pixels fill 5..35 on each axis, inside the frame at 4.5..35.5.
      p.drawRect(QRectF(5 + j * 7.5, 5 + i * 7.5, 7.5, 7.5));
    }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Tinta, 1.5));
  p.drawRect(QRectF(4.5, 4.5, 31, 31));
}

// The configuration: a gear.
void Configuracion(QPainter& p) {
  QPainterPath rueda;
  const QPointF c(20, 20);
  for (int i = 0; i < 16; ++i) {
    // Sixteen vertices π/8 apart, alternating radius 15 and 11, make eight teeth.
    const qreal a = i * 3.14159265358979 / 8;
    const qreal r = i % 2 ? 11 : 15;
    const QPointF q = c + r * QPointF(std::cos(a), std::sin(a));
    if (i == 0)
      rueda.moveTo(q);
    else
      rueda.lineTo(q);
  }
  rueda.closeSubpath();
  p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Cabecera);
  p.drawPath(rueda);
  p.setBrush(Papel);
  p.drawEllipse(c, 5, 5);
}

// Save: a folder with the arrow going in.
void Guardar(QPainter& p) {
  Bolsa(p, 0);
  Flecha(p, QPointF(22, 2), QPointF(22, 24));
}

// One run: a play sign over a rising population.
void Optimizacion(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Cabecera);
  // Four bars 6 wide and 8 apart, 5, 10, 15 and 20 pixels tall, all standing on y = 34.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(4 + i * 8, 34 - (i + 1) * 5, 6, (i + 1) * 5));
  Triangulo(p, QPointF(13, 4), 20, Marcha);
}

// A batch: three play signs in a row.
void Lote(QPainter& p) {
  // Each sign steps 10 pixels right and 4 down from the one before.
  for (int i = 0; i < 3; ++i) Triangulo(p, QPointF(4 + i * 10, 10 + i * 4), 16, Marcha);
}

// Read: an open folder with the arrow coming out.
void Importar(QPainter& p) {
  Bolsa(p, 1);
  Flecha(p, QPointF(26, 24), QPointF(26, 2));
}
}  // namespace

QPixmap DibujarImagenSintesis(int Indice) {
  void (*dibujar)(QPainter&) = nullptr;
  switch (Indice) {
    case 0: dibujar = MacroTrayectoria; break;
    case 4: dibujar = Optimizacion; break;
    case 5: dibujar = Problema; break;
    case 6: dibujar = Variables; break;
    case 8: dibujar = Tablas; break;
    case 9: dibujar = Visualizacion; break;
    case 10: dibujar = MacroFuncion; break;
    case 11: dibujar = Configuracion; break;
    case 12: dibujar = Guardar; break;
    case 13: dibujar = MacroGuiado; break;
    case 14: dibujar = Lote; break;
    case 15: dibujar = Importar; break;
    // Indices without a case, among them 1, 2, 3, 7 and anything negative or above 15, return a
    // null pixmap.
    default: return {};
  }
  return DibujarImagen(Lado, dibujar);
}

void CargarImagenesSintesis(TListaImagenes& Lista) {
  for (int i : ImagenesSintesis) {
    const auto indice = static_cast<std::size_t>(i);
    // The list only grows, to reach this index; a null slot is redrawn while a loaded image stays.
    if (Lista.Imagenes.size() <= indice) Lista.Imagenes.resize(indice + 1);
    if (Lista.Imagenes[indice].isNull()) Lista.Imagenes[indice] = DibujarImagenSintesis(i);
  }
}
