/*
 * Builds the mechanism tree's icons once and hands out references to them. IconoArbol fills a
 * table over every kind code on its first call, choosing per code a letter badge, a reference
 * picture with an arrow, or the layers window's icon. ImagenEstadoArbol keeps the two state
 * pictures. Both return a shared null image for any index outside their table.
 */
#include "UnImagenesArbol.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

#include "UnCapasEntidad.h"
#include "UnCodigoEntidad.h"
#include "UnImagenDibujada.h"
#include "UnImagenesCapas.h"

namespace {

const QColor Marino(0, 0, 128);
const QColor Verde(0, 128, 0);
const QColor Purpura(128, 0, 128);
const QColor Rojo(200, 0, 0);
const QColor Tinta(40, 40, 40);

// Every tree picture is painted on a square of LadoIcono pixels through the common DibujarImagen
// helper.
QPixmap Dibujar(const std::function<void(QPainter&)>& D) { return DibujarImagen(LadoIcono, D); }

// A rounded badge with a letter: the groups.
QPixmap Insignia(const QColor& Color, const QString& Letra) {
  return Dibujar([&](QPainter& P) {
    P.setPen(QPen(Color.darker(130), 1));
    P.setBrush(Color);
    // The half-pixel origin puts the 1-pixel border on whole pixels and leaves a 1.5-pixel margin
    // inside the 16-pixel square.
    P.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QFont F = P.font();
    F.setPixelSize(11);
    F.setBold(true);
    P.setFont(F);
    P.setPen(Qt::white);
    P.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, Letra);
  });
}

// The referred kind's picture with a small arrow in the lower-right corner.
QPixmap Referencia(const QIcon& Base) {
  return Dibujar([&](QPainter& P) {
    Base.paint(&P, QRect(0, 0, LadoIcono, LadoIcono));
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::white);
    // A white square over the lower-right quarter keeps the arrow readable whatever the base
    // picture has there.
    P.drawRect(QRectF(8, 8, 8, 8));
    P.setPen(QPen(Tinta, 1.3));
    P.drawLine(QPointF(9.5, 14.5), QPointF(14, 10));
    P.setBrush(Tinta);
    P.setPen(Qt::NoPen);
    P.drawPolygon(QPolygonF{{15, 9}, {11, 9.5}, {14.5, 13}});
  });
}

QIcon Construir(int Codigo) {
  // Groups and references are tested first; only the remaining codes reach the layer-icon lookup
  // at the end.
  if (EsCodigoMecanismo(Codigo)) return QIcon(Insignia(Marino, "M"));
  if (EsCodigoDiadaFija(Codigo)) return QIcon(Insignia(Verde, "D"));
  if (EsCodigoDiadaMovil(Codigo)) return QIcon(Insignia(Purpura, "D"));
  if (Codigo == codigoReferenciaEslabon) return QIcon(Referencia(IconoCapa(IconoCodigo(codigoBarra, 0))));
  if (Codigo == codigoReferenciaPunto)
    return QIcon(Referencia(IconoCapa(IconoCodigo(codigoPuntoExtremo, 0))));
  if (EsReferenciaDiada(Codigo))
    return QIcon(Referencia(QIcon(Insignia(EsCodigoDiadaFija(Codigo - DesplazamientoReferenciaDiada)
                                               ? Verde
                                               : Purpura,
                                           "D"))));
  const int Icono = IconoCodigo(Codigo, 0);
  // A negative IconoCodigo result means the kind has no layer picture, so the code gets a null
  // icon.
  return Icono >= 0 ? IconoCapa(Icono) : QIcon();
}

}  // namespace

const QIcon& IconoArbol(int Codigo) {
  // A function-local static, so the table is built on the first call only and later calls just
  // index it.
  static const std::array<QIcon, NumeroCodigos> Iconos = [] {
    std::array<QIcon, NumeroCodigos> A;
    for (int c = 0; c < NumeroCodigos; ++c) A[static_cast<std::size_t>(c)] = Construir(c);
    return A;
  }();
  static const QIcon Nulo;
  return Codigo >= 0 && Codigo < NumeroCodigos ? Iconos[static_cast<std::size_t>(Codigo)] : Nulo;
}

const QPixmap& ImagenEstadoArbol(int Indice) {
  static const std::array<QPixmap, 3> Imagenes = {
      QPixmap(),
      // Assembled: a green tick.
      Dibujar([](QPainter& P) {
        P.setPen(QPen(Verde, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Qt::NoBrush);
        P.drawPolyline(QPolygonF{{3, 8.5}, {6.5, 12}, {13, 4}});
      }),
      // Not assembled: a red cross.
      Dibujar([](QPainter& P) {
        P.setPen(QPen(Rojo, 2.2, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(4, 4), QPointF(12, 12));
        P.drawLine(QPointF(12, 4), QPointF(4, 12));
      }),
  };
  static const QPixmap Nulo;
  // Slot 0 only keeps indices 1 and 2 in place; index 0 takes the Nulo branch like any other value
  // outside 1..2.
  return Indice >= 1 && Indice <= 2 ? Imagenes[static_cast<std::size_t>(Indice)] : Nulo;
}
