/*
 * Builds the colour picker. A dialog holds a bar widget, and the bar's children are 40 swatch
 * buttons laid out in a grid, all in one exclusive button group. A click reaches BotonPulsado
 * through the group's idClicked. BotonPulsado records the colour through SeleccionarColor and
 * closes the dialog accepted. SeleccionarColor also copies the index to the bar, which repaints
 * the chosen swatch along its bottom. Each button paints its own swatch and frames it while
 * checked or held down.
 */
#include "UnPanelColores.h"

#include <QButtonGroup>
#include <QPainter>

#include "UnDefinicionColores.h"
#include "UnPaletaColores.h"
#include "UnTLienzoQt.h"

namespace {
// The button array holds 40 buttons, so the colour count must match it; 40 / 8 gives 5 rows.
static_assert(NumeroColores == 40);
constexpr int Filas = NumeroColores / TPanelColores::BotonesPorFila;
}  // namespace

TBotonColor::TBotonColor(int Indice, QWidget* Padre) : QToolButton(Padre), indice(Indice) {
  setCheckable(true);
  setAutoRaise(true);
  setFixedSize(TPanelColores::LadoBoton, TPanelColores::LadoBoton);
  // Names count from 1, while Indice counts from 0.
  setObjectName(QStringLiteral("ToolButton%1").arg(Indice + 1));
  setToolTip(QString::fromStdString(ObtenerNombreColor(Indice)));
}

void TBotonColor::paintEvent(QPaintEvent*) {
  QPainter P(this);
  TLienzoQt Lienzo(P, TTamano{width(), height()});
  const TRectangulo Caja{0, 0, width(), height()};
  if (isChecked() || isDown()) {
    // Pushed: a frame around the swatch.
    Lienzo.Pluma = TPluma{ColorSombraBoton, 1, TEstiloPluma::epSolida};
    Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
    Lienzo.Rectangulo(Caja);
  }
  DibujarMuestra(Lienzo, CalcularRectanguloMuestra(Caja), indice);
}

TBarraColores::TBarraColores(QWidget* Padre) : QWidget(Padre) {
  setObjectName(QStringLiteral("BarraColores"));
  // The buttons, the border on each side and, below them, room for the
  // selected colour: five border widths more.
  setFixedSize(2 * AnchoBorde + TPanelColores::BotonesPorFila * TPanelColores::LadoBoton,
               2 * AnchoBorde + Filas * TPanelColores::LadoBoton + 5 * AnchoBorde);
}

void TBarraColores::paintEvent(QPaintEvent*) {
  QPainter P(this);
  TLienzoQt Lienzo(P, TTamano{width(), height()});
  // On the 94-pixel bar Arriba is 86, so the swatch band is three border widths tall and leaves
  // one border width below it.
  const int Arriba = height() - 4 * AnchoBorde;
  DibujarMuestra(Lienzo, TRectangulo{AnchoBorde, Arriba, width() - AnchoBorde, Arriba + 3 * AnchoBorde},
                 ColorMostrado);
}

TPanelColores::TPanelColores(QWidget* Padre)
    : QDialog(Padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("PanelColores"));
  setWindowTitle(QStringLiteral("Colores"));
  // The buttons are children of the bar, and the dialog takes the bar's size.
  barra = new TBarraColores(this);
  grupo = new QButtonGroup(this);
  grupo->setExclusive(true);
  for (int i = 0; i < NumeroColores; ++i) {
    auto* B = new TBotonColor(i, barra);
    // Index 9 lands in column 1 of row 1, at (18, 18).
    B->move(TBarraColores::AnchoBorde + (i % BotonesPorFila) * LadoBoton,
            TBarraColores::AnchoBorde + (i / BotonesPorFila) * LadoBoton);
    // The id is the colour index, so idClicked hands BotonPulsado the colour directly.
    grupo->addButton(B, i);
    botones[static_cast<std::size_t>(i)] = B;
  }
  connect(grupo, &QButtonGroup::idClicked, this, &TPanelColores::BotonPulsado);
  setFixedSize(barra->size());
  SeleccionarColor(0);
}

TBotonColor* TPanelColores::Boton(int Indice) const {
  // Outside 0..39 there is no button, and the result is null.
  return Indice >= 0 && Indice < NumeroColores ? botones[static_cast<std::size_t>(Indice)] : nullptr;
}

void TPanelColores::SeleccionarColor(int Indice) {
  // Out-of-range indices change nothing, and the previous colour stays.
  if (Indice < 0 || Indice >= NumeroColores) return;
  // The group is exclusive: checking this button releases the previous one.
  botones[static_cast<std::size_t>(Indice)]->setChecked(true);
  colorSeleccionado = Indice;
  barra->ColorMostrado = Indice;
  barra->update();
}

void TPanelColores::BotonPulsado(int Indice) {
  SeleccionarColor(Indice);
  // The dialog closes as soon as a colour is picked.
  done(QDialog::Accepted);
}
