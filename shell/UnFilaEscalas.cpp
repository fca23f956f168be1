/*
 * A two-item QLayout that puts the scale tabs at the left and the controls flush right. It drops
 * the controls onto their own row above the tabs when the width cannot hold the tabs' preferred
 * width plus the controls' minimum width. Hidden items count as size zero in every measure.
 */
#include "UnFilaEscalas.h"

#include <QWidget>
#include <algorithm>

namespace {
// The width and height a shown item takes at least; nothing when hidden.
QSize Minimo(const QLayoutItem* Elemento) {
  return Elemento && !Elemento->isEmpty() ? Elemento->minimumSize() : QSize(0, 0);
}
QSize Preferido(const QLayoutItem* Elemento) {
  return Elemento && !Elemento->isEmpty() ? Elemento->sizeHint() : QSize(0, 0);
}
}  // namespace

TFilaEscalas::TFilaEscalas(QWidget* Solapas, QWidget* Controles)
    : solapas(std::make_unique<QWidgetItem>(Solapas)), controles(std::make_unique<QWidgetItem>(Controles)) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

TFilaEscalas::~TFilaEscalas() = default;

bool TFilaEscalas::EnUnaFila(int Ancho) const {
  // For example, tabs preferring 300 and controls needing at least 200 share a row at width 500
  // but stack at 499.
  return Preferido(solapas.get()).width() + Minimo(controles.get()).width() <= Ancho;
}

// The row owns exactly its two items: an added item is deleted at once and takeAt gives none up,
// so count stays 2.
void TFilaEscalas::addItem(QLayoutItem* Elemento) { delete Elemento; }

int TFilaEscalas::count() const { return 2; }

QLayoutItem* TFilaEscalas::itemAt(int Indice) const {
  return Indice == 0 ? solapas.get() : Indice == 1 ? controles.get() : nullptr;
}

QLayoutItem* TFilaEscalas::takeAt(int) { return nullptr; }

QSize TFilaEscalas::sizeHint() const {
  const QSize S = Preferido(solapas.get()), C = Preferido(controles.get());
  return QSize(S.width() + C.width(), std::max(S.height(), C.height()));
}

QSize TFilaEscalas::minimumSize() const {
  const QSize S = Preferido(solapas.get()), C = Minimo(controles.get());
  // Because the two may stack, the minimum width is the wider of the two rather than their sum.
  // The height is that of a single row.
  return QSize(std::max(S.width(), C.width()), std::max(S.height(), Preferido(controles.get()).height()));
}

int TFilaEscalas::heightForWidth(int Ancho) const {
  const int S = Preferido(solapas.get()).height(), C = Preferido(controles.get()).height();
  // For example, tabs 24 high and controls 30 high give 30 in one row and 54 when stacked.
  return EnUnaFila(Ancho) ? std::max(S, C) : S + C;
}

void TFilaEscalas::setGeometry(const QRect& R) {
  QLayout::setGeometry(R);
  // For example, with a 400-wide row, tabs preferring 300 and controls preferring 250 but needing
  // 150, the controls get min(250, max(150, 100), 400) = 150.
  const QSize S = Preferido(solapas.get()), C = Preferido(controles.get());
  // The controls at their preferred width where the row has room, down to
  // the least their contents need.
  const int AnchoControles =
      std::min({C.width(), std::max(Minimo(controles.get()).width(), R.width() - S.width()), R.width()});
  if (EnUnaFila(R.width())) {
    solapas->setGeometry(QRect(R.left(), R.top(), S.width(), R.height()));
    controles->setGeometry(QRect(R.right() + 1 - AnchoControles, R.top(), AnchoControles, R.height()));
  } else {
    // When stacked, the controls take their preferred height at the top and the tabs get the rest,
    // clipped to the row's width and never below zero height.
    controles->setGeometry(QRect(R.right() + 1 - AnchoControles, R.top(), AnchoControles, C.height()));
    solapas->setGeometry(QRect(R.left(), R.top() + C.height(), std::min(S.width(), R.width()),
                               std::max(0, R.height() - C.height())));
  }
}
