#pragma once
// The picture of the curve-comparison window: a widget that shows an
// off-screen ARGB image, repainted whole through the drawing callback on
// every paint, and hands its mouse events on in picture pixels.
#include <QImage>
#include <QWidget>
#include <functional>

#include "UnLienzoARGB.h"
#include "UnVistaComparacionRaton.h"

class TPinturaComparacion final : public QWidget {
  Q_OBJECT

public:
  explicit TPinturaComparacion(QWidget* Padre = nullptr);

  std::function<void(TLienzoARGB&)> AlPintar;
  std::function<void(int Ancho, int Alto)> AlRedimensionar;
  std::function<void(const TEventoRaton&)> AlPulsar;
  std::function<void(const TEventoRaton&)> AlMover;
  std::function<void(const TEventoRaton&)> AlSoltar;

  // Draws the whole picture into the buffer at the widget's size now.
  void PintarBuffer();
  const QImage& Imagen() const { return imagen; }

protected:
  void paintEvent(QPaintEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
  QImage imagen;
};
