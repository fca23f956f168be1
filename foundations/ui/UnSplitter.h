#pragma once
// The program's splitter: a QSplitter whose 3-pixel handles paint a flat bar
// with a row of six small grip dots in the middle, running along the bar.
// It behaves as QSplitter in everything else.
#include <QSplitter>
#include <QSplitterHandle>

class TSplitter : public QSplitter {
  Q_OBJECT

public:
  static constexpr int AnchoManija = 3;  // pixels

  explicit TSplitter(Qt::Orientation Orientacion, QWidget* Padre = nullptr);
  explicit TSplitter(QWidget* Padre = nullptr) : TSplitter(Qt::Horizontal, Padre) {}

protected:
  QSplitterHandle* createHandle() override;
};

// The handle between two panes of a TSplitter.
class TManijaSplitter final : public QSplitterHandle {
  Q_OBJECT

public:
  static constexpr int NumeroPuntos = 6;
  static constexpr int PasoPuntos = 3;  // pixels from one dot to the next

  TManijaSplitter(Qt::Orientation Orientacion, QSplitter* Padre)
      : QSplitterHandle(Orientacion, Padre) {}

protected:
  // The bar in the window colour; each dot 2 x 2 pixels, the top-left one in
  // the shadow colour (QPalette::Dark), the other three in the highlight
  // colour (QPalette::Light). The first dot sits two steps before the centre
  // (the rounded-down midpoint of the bar). The bar is the contents
  // rectangle: a handle thinner than 5 pixels is widened by margins, so that
  // it is easier to grab, and shows only its contents.
  void paintEvent(QPaintEvent* Evento) override;
};
