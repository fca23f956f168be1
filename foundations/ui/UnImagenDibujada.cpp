/*
 * Draws pictures into an image sized by the application's device pixel ratio, and supplies the
 * rounded pen they are drawn with.
 */
#include "UnImagenDibujada.h"

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <QPainter>

QPixmap DibujarImagen(int Lado, const std::function<void(QPainter&)>& Dibujo) {
  const qreal Proporcion = qGuiApp ? qGuiApp->devicePixelRatio() : 1;
  // Lado 16 at ratio 1.5 gives 24 pixels; ceil keeps a fractional product from losing a pixel.
  const int Pixeles = static_cast<int>(std::ceil(Lado * Proporcion));
  QImage I(Pixeles, Pixeles, QImage::Format_ARGB32_Premultiplied);
  I.setDevicePixelRatio(Proporcion);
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
