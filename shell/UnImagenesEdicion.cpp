/*
 * Draws the 40 x 40 editing button images from three fixed tables of drawing functions, one per
 * toolbar list. Each function paints on a TDibujo, whose helpers set their own pen and brush for
 * bars, joints, fixed pivots, ground lines, blocks, springs and dampers. Lienzo turns one function
 * into a pixmap; the Dibujar template serves single images by index and Cargar fills a whole list.
 * Existing parts are drawn in Tinta, the links a button adds in Nuevo and the points a new group
 * hangs on in Acento.
 */
#include "UnImagenesEdicion.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "UnImagenDibujada.h"
#include "UnModuloRecursosImagenesBotones.h"

namespace {
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;  // pixels
// Degrees per radian, turning atan2 results into the degrees that Bloque and QPainter::rotate
// take.
constexpr qreal Grados = 57.29577951308232;  // per radian

const QColor Tinta(0x1f, 0x3a, 0x73);    // links and frame
const QColor Papel(0xfd, 0xfd, 0xf6);    // joints and blocks
const QColor Acento(0xc2, 0x3b, 0x22);   // the points a new group hangs on
const QColor Nuevo(0x1b, 0x8a, 0x3a);    // the links a button adds
const QColor Curva(0x8a, 0x4f, 0xb8);    // traced path

// Drawing helpers in the 40 x 40 frame of an image.
struct TDibujo {
  QPainter& P;

  void Barra(QPointF A, QPointF B, const QColor& C = Tinta) {
    P.setPen(QPen(C, 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(A, B);
  }
  // Drawn after the bars in every picture, so the circle covers the bar ends meeting there.
  void Articulacion(QPointF A, const QColor& Relleno = Papel) {
    P.setPen(QPen(Tinta, 1.3));
    P.setBrush(Relleno);
    P.drawEllipse(A, 2.6, 2.6);
  }
  // A fixed pivot: a triangle on a hatched frame line.
  void Apoyo(QPointF A) {
    P.setPen(QPen(Tinta, 1.3));
    P.setBrush(Papel);
    // Apex on the pivot, base 7 pixels lower and 9 wide; the ground line sits under the base and
    // the joint is drawn last, on top.
    P.drawPolygon(QPolygonF{A, A + QPointF(-4.5, 7), A + QPointF(4.5, 7)});
    Suelo(A.y() + 7, A.x() - 6, A.x() + 6);
    Articulacion(A);
  }
  void Suelo(qreal Y, qreal X0, qreal X1) {
    P.setPen(QPen(Tinta, 1.3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(X0, Y), QPointF(X1, Y));
    // Hatch strokes every 3.5 pixels from X0 + 2, each slanting 2.5 left and 3 down beneath the
    // line.
    for (qreal x = X0 + 2; x <= X1; x += 3.5) P.drawLine(QPointF(x, Y), QPointF(x - 2.5, Y + 3));
  }
  // A block centred on C turned by Angulo degrees.
  void Bloque(QPointF C, qreal Angulo, const QColor& Borde = Tinta) {
    P.save();
    P.translate(C);
    // Qt's y axis points down, so the angle is negated: a positive, upward angle turns the block
    // counterclockwise on screen.
    P.rotate(-Angulo);
    P.setPen(QPen(Borde, 1.5));
    P.setBrush(Papel);
    P.drawRect(QRectF(-5, -3.5, 10, 7));
    P.restore();
  }
  // A guide line with its hatching below.
  void Guia(QPointF A, QPointF B) {
    P.setPen(QPen(Tinta, 1.3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(A, B);
  }
  void Muelle(QPointF A, QPointF B, const QColor& C = Nuevo) {
    const QPointF d = B - A;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    QPolygonF z{A, A + u * (l * 0.2)};
    // Straight for the first fifth, then six vertices at 0.25, 0.35 ... 0.75 of the length,
    // alternating 3.5 pixels to each side along the normal (odd i to +n), then straight again from
    // 0.8 to B.
    for (int i = 1; i <= 6; ++i) z << A + u * (l * (0.2 + 0.1 * i - 0.05)) + n * (i % 2 ? 3.5 : -3.5);
    z << A + u * (l * 0.8) << B;
    P.setPen(QPen(C, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPolyline(z);
  }
  void Amortiguador(QPointF A, QPointF B, const QColor& C = Nuevo) {
    const QPointF d = B - A;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    P.setPen(QPen(C, 1.6, Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    // The cup's base sits at 0.4 of the length and opens 6 pixels toward B; the rod from A ends at
    // 0.55 in a crossbar 6 wide inside the cup.
    const QPointF c1 = A + u * (l * 0.4), c2 = A + u * (l * 0.55);
    P.drawLine(A, c2);
    P.drawLine(c2 + n * 3, c2 - n * 3);
    P.drawPolyline(QPolygonF{c1 + n * 4.5 + u * 6, c1 + n * 4.5, c1 - n * 4.5, c1 - n * 4.5 + u * 6});
    P.drawLine(c1 + u * 6, B);
  }
};

QPixmap Lienzo(void (*Dibujar)(TDibujo&)) {
  // Wraps the plain drawing function in DibujarImagen's painter callback, giving it a TDibujo over
  // that painter.
  return DibujarImagen(Lado, [Dibujar](QPainter& p) {
    TDibujo d{p};
    Dibujar(d);
  });
}

// --- Mechanisms --------------------------------------------------------------------

void CuatroBarras(TDibujo& d) {
  const QPointF O2(8, 27), A(12, 12), B(30, 9), O4(31, 27);
  d.Barra(O2, A);
  d.Barra(A, B);
  d.Barra(B, O4);
  d.Apoyo(O2);
  d.Apoyo(O4);
  d.Articulacion(A);
  d.Articulacion(B);
}

void BielaManivela(TDibujo& d) {
  const QPointF O2(9, 25), A(14, 11), B(31, 25);
  d.Suelo(29, 20, 38);
  d.Barra(O2, A);
  d.Barra(A, B);
  d.Bloque(B, 0);
  d.Apoyo(O2);
  d.Articulacion(A);
  d.Articulacion(B);
}

void Deslizadera(TDibujo& d) {
  // The crank's end slides along a guide bar turning on its own pivot.
  const QPointF O2(22, 27), A(30, 14), O4(9, 27), F(34, 7);
  d.Barra(O4, F);
  d.Barra(O2, A);
  // The guide from O4 (9,27) to F (34,7) rises 20 over 25 pixels; atan2(20, 25) is about 38.7
  // degrees, so the block lies along the guide.
  d.Bloque(A, std::atan2(27 - 7.0, 34 - 9.0) * Grados);
  d.Apoyo(O2);
  d.Apoyo(O4);
  d.Articulacion(A);
}

void Inversion3(TDibujo& d) {
  // The block turns on a fixed pivot and the coupler slides through it.
  const QPointF O2(9, 27), A(13, 12), C(30, 22);
  const qreal ang = std::atan2(A.y() - C.y(), C.x() - A.x()) * Grados;
  d.Barra(O2, A);
  // The coupler is drawn 30 % past C so it visibly passes through the block.
  d.Barra(A, C + (C - A) * 0.3);
  d.Bloque(C, -ang);
  d.Apoyo(O2);
  d.Apoyo(C);
  d.Articulacion(A);
}

void Inversion4(TDibujo& d) {
  // A block on a fixed guide carries a turning bar.
  const QPointF O2(9, 27), A(14, 12), B(30, 12), G0(20, 31), G1(38, 31);
  d.Suelo(31, 20, 38);
  d.Guia(G0, G1);
  d.Barra(O2, A);
  d.Barra(A, B);
  // The bar from B drops to the block centred at (30,27), whose lower edge at 30.5 rests on the
  // guide at y = 31.
  d.Barra(B, QPointF(30, 27));
  d.Bloque(QPointF(30, 27), 0);
  d.Apoyo(O2);
  d.Articulacion(A);
  d.Articulacion(B);
}

void DobleDeslizadera(TDibujo& d) {
  const QPointF A(9, 10), B(29, 30);
  d.Guia(QPointF(9, 3), QPointF(9, 36));
  d.Guia(QPointF(3, 30), QPointF(37, 30));
  d.Barra(A, B);
  d.Bloque(A, 90);
  d.Bloque(B, 0);
  d.Articulacion(A);
  d.Articulacion(B);
}

void ShortCutSintesis(TDibujo& d) {
  d.P.setPen(QPen(Curva, 1.3, Qt::DashLine));
  d.P.setBrush(Qt::NoBrush);
  d.P.drawEllipse(QRectF(14, 1, 22, 11));
  CuatroBarras(d);
  // CuatroBarras's linkage gets a new link from its joint A (12,12) to an accent point, under the
  // dashed target path.
  d.Barra(QPointF(12, 12), QPointF(24, 5), Nuevo);
  d.Articulacion(QPointF(24, 5), Acento);
}

// --- Groups ------------------------------------------------------------------------------

void PuntoAcoplador(TDibujo& d) {
  const QPointF A(6, 30), B(34, 24), C(18, 9);
  d.P.setPen(QPen(Tinta, 1.3));
  d.P.setBrush(QColor(0xd8, 0xe2, 0xf0));
  d.P.drawPolygon(QPolygonF{A, B, C});
  d.Barra(A, B);
  d.Articulacion(A);
  d.Articulacion(B);
  d.Articulacion(C, Acento);
}

void GrupoFijos(TDibujo& d) {
  const QPointF P(8, 10), C(25, 18), O(31, 27);
  d.Barra(P, C, Nuevo);
  d.Barra(C, O, Nuevo);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
  d.Articulacion(C);
}

void GrupoMoviles(TDibujo& d) {
  const QPointF P(7, 28), C(20, 9), Q(33, 28);
  d.Barra(P, C, Nuevo);
  d.Barra(C, Q, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
  d.Articulacion(C);
}

// --- Dyads ---------------------------------------------------------------------------------

// Fixed dyads hang on the point P (top left); moving ones between P and Q.
const QPointF P(7, 9), Q(7, 31);

void D4BarrasFija(TDibujo& d) {
  const QPointF C(27, 11), O(31, 27);
  d.Barra(P, C, Nuevo);
  d.Barra(C, O, Nuevo);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
  d.Articulacion(C);
}

void DBielaDeslizanteFija(TDibujo& d) {
  // A block sliding along the selected link, turning on a fixed pivot.
  d.Barra(QPointF(4, 8), QPointF(36, 18));
  // (22, 13.6) lies on the selected link from (4,8) to (36,18), since 8 + 10 × 18/32 = 13.625; the
  // link falls 10 over 32, about 17.4 degrees, hence -17.4.
  d.Bloque(QPointF(22, 13.6), -17.4, Nuevo);
  d.Barra(QPointF(22, 13.6), QPointF(22, 27), Nuevo);
  d.Apoyo(QPointF(22, 27));
}

void DBielaManivelaFija(TDibujo& d) {
  const QPointF B(30, 26);
  d.Suelo(30, 16, 38);
  d.Barra(P, B, Nuevo);
  d.Bloque(B, 0, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(B);
}

void DDeslizaderaFija(TDibujo& d) {
  const QPointF O(30, 28), F(16, 4);
  d.Barra(O, F, Nuevo);
  // The bar runs up and left from O to F; negating atan2(24, 14) ≈ 59.7 and adding 180 gives 120.3
  // degrees, that line's screen direction, so the block lies along it.
  d.Bloque(QPointF(22.4, 15), std::atan2(28 - 4.0, 30 - 16.0) * Grados * -1 + 180);
  d.Barra(P, QPointF(22.4, 15), Nuevo);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
}

void DInversion3Fija(TDibujo& d) {
  const QPointF O(30, 24);
  // Extended 20 % past O so the link shows through the block on the fixed pivot.
  d.Barra(P, O + (O - P) * 0.2, Nuevo);
  // P (7,9) to O (30,24) falls 15 over 23, about 33.1 degrees; the negated angle lines the block
  // up with the link.
  d.Bloque(O, -std::atan2(O.y() - P.y(), O.x() - P.x()) * Grados);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
}

void DInversion4Fija(TDibujo& d) {
  const QPointF C(27, 9), B(27, 26);
  d.Suelo(30, 16, 38);
  d.Barra(P, C, Nuevo);
  d.Barra(C, B, Nuevo);
  d.Bloque(B, 0, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(C);
}

void DMuelleFijo(TDibujo& d) {
  const QPointF O(31, 27);
  d.Muelle(P, O);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
}

void DAmortiguadorFijo(TDibujo& d) {
  const QPointF O(31, 27);
  d.Amortiguador(P, O);
  d.Apoyo(O);
  d.Articulacion(P, Acento);
}

void D4BarrasMovil(TDibujo& d) {
  const QPointF C(31, 20);
  d.Barra(P, C, Nuevo);
  d.Barra(C, Q, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
  d.Articulacion(C);
}

void DBielaManivelaMovil(TDibujo& d) {
  // A block on the other link.
  d.Barra(QPointF(22, 4), QPointF(36, 36));
  d.Barra(P, QPointF(29, 20), Nuevo);
  // (29,20) lies on the other link from (22,4) to (36,36), since 4 + 7 × 32/14 = 20; that link
  // falls at about 66.4 degrees, hence -66.4.
  d.Bloque(QPointF(29, 20), -66.4, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(QPointF(29, 20));
}

void DInversion23Movil(TDibujo& d) {
  const QPointF C(31, 20);
  d.Barra(P, C, Nuevo);
  d.Barra(Q, C + (C - Q) * 0.25, Nuevo);
  d.Bloque(C, -std::atan2(C.y() - Q.y(), C.x() - Q.x()) * Grados, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
  d.Articulacion(C);
}

void DInversion4Movil(TDibujo& d) {
  const QPointF C(31, 9), B(31, 27);
  d.Barra(P, C, Nuevo);
  d.Barra(C, B, Nuevo);
  d.Barra(Q, B + QPointF(5, 0), Nuevo);
  d.Bloque(B, 0, Nuevo);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
  d.Articulacion(C);
}

void DMuelleMovil(TDibujo& d) {
  const QPointF R(33, 20);
  d.Muelle(P, R);
  d.Barra(Q, R, Tinta);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
}

void DAmortiguadorMovil(TDibujo& d) {
  const QPointF R(33, 20);
  d.Amortiguador(P, R);
  d.Barra(Q, R, Tinta);
  d.Articulacion(P, Acento);
  d.Articulacion(Q, Acento);
}

using TDibujante = void (*)(TDibujo&);
// Sized by the header counts, so each table's order is the button order the header lists.
constexpr TDibujante Mecanismos[NumeroImagenesMecanismos] = {
    CuatroBarras, BielaManivela, Deslizadera, Inversion3, Inversion4, DobleDeslizadera,
    ShortCutSintesis};
constexpr TDibujante Grupos[NumeroImagenesGrupos] = {PuntoAcoplador, GrupoFijos, GrupoMoviles};
constexpr TDibujante Diadas[NumeroImagenesDiadas] = {
    D4BarrasFija,     DBielaDeslizanteFija, DBielaManivelaFija, DDeslizaderaFija,
    DInversion3Fija,  DInversion4Fija,      DMuelleFijo,        DAmortiguadorFijo,
    D4BarrasMovil,    DBielaManivelaMovil,  DInversion23Movil,  DInversion4Movil,
    DMuelleMovil,     DAmortiguadorMovil};

template <std::size_t N>
QPixmap Dibujar(const TDibujante (&Tabla)[N], int Indice) {
  // An index outside the table gives a null pixmap instead of reading past it.
  if (Indice < 0 || static_cast<std::size_t>(Indice) >= N) return {};
  return Lienzo(Tabla[Indice]);
}

template <std::size_t N>
void Cargar(const TDibujante (&Tabla)[N], TListaImagenes& Lista) {
  // Grows a short list but never shrinks a longer one; only null slots are drawn, so images
  // already loaded are kept.
  if (Lista.Imagenes.size() < N) Lista.Imagenes.resize(N);
  for (std::size_t i = 0; i < N; ++i)
    if (Lista.Imagenes[i].isNull()) Lista.Imagenes[i] = Lienzo(Tabla[i]);
}
}  // namespace

QPixmap DibujarImagenMecanismo(int Indice) { return Dibujar(Mecanismos, Indice); }
QPixmap DibujarImagenGrupo(int Indice) { return Dibujar(Grupos, Indice); }
QPixmap DibujarImagenDiada(int Indice) { return Dibujar(Diadas, Indice); }

void CargarImagenesMecanismos(TListaImagenes& Lista) { Cargar(Mecanismos, Lista); }
void CargarImagenesGrupos(TListaImagenes& Lista) { Cargar(Grupos, Lista); }
void CargarImagenesDiadas(TListaImagenes& Lista) { Cargar(Diadas, Lista); }
