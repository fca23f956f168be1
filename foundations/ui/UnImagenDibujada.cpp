#include "UnImagenDibujada.h"

#include <QImage>
#include <QPainter>

QPixmap DibujarImagen(int Lado, const std::function<void(QPainter&)>& Dibujo) {
  QImage I(Lado, Lado, QImage::Format_ARGB32_Premultiplied);
  I.fill(Qt::transparent);
  QPainter P(&I);
  P.setRenderHint(QPainter::Antialiasing);
  Dibujo(P);
  P.end();
  return QPixmap::fromImage(I);
}

QPen PlumaRedonda(const QColor& Color, qreal Ancho) {
  QPen p(Color, Ancho);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}
