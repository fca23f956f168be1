#pragma once
// The two controls of the table view that Qt has no widget for: the picture,
// which paints and hands its mouse events on, and a layer's opacity bar,
// set by pressing or dragging the left button over it.
#include <QProgressBar>
#include <QWidget>
#include <functional>

#include "UnVistaComparacionRaton.h"

class QPainter;

class TPinturaTabla final : public QWidget {
  Q_OBJECT

public:
  explicit TPinturaTabla(QWidget* Padre = nullptr);

  std::function<void(QPainter&)> AlPintar;
  std::function<void(const TEventoRaton&)> AlPulsar;
  std::function<void(const TEventoRaton&)> AlMover;

protected:
  void paintEvent(QPaintEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;
};

class TBarraOpacidad final : public QProgressBar {
  Q_OBJECT

public:
  explicit TBarraOpacidad(QWidget* Padre = nullptr);

  // The opacity (0..255) of a press or drag at that point of the bar.
  std::function<void(int Opacidad)> AlFijarOpacidad;

protected:
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;

private:
  void Fijar(int X);
};
