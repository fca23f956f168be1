/*
 * Tab bars that draw their own captions. Llenar rebuilds the tabs from text with one title a line,
 * only when the titles differ, and keeps the current index. A left press on the tab that is
 * already current emits PulsadaSeleccionada. paintEvent has the style draw each tab's shape with
 * the fixed palette, then paints a fill and the caption from Estilo(i, Abierto). The view and
 * scale subclasses each supply Estilo.
 */
#include "UnSolapas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "UnColoresFijos.h"
#include "UnServicioMensajes.h"

TSolapasVentana::TSolapasVentana(QWidget* Padre) : QTabBar(Padre) {
  setExpanding(false);
  setDrawBase(false);
}

void TSolapasVentana::Llenar(const std::string& Texto) {
  QStringList Titulos;
  for (const std::string& Linea : PartirLineas(Texto))
    if (!Linea.empty()) Titulos << QString::fromStdString(Linea);
  bool Iguales = Titulos.size() == count();
  for (int i = 0; Iguales && i < count(); ++i) Iguales = tabText(i) == Titulos[i];
  // Identical titles leave the bar untouched, and no currentChanged is emitted.
  if (Iguales) return;
  // Keeps currentChanged silent while the tabs are removed and added again.
  const QSignalBlocker Bloqueo(this);
  const int Actual = currentIndex();
  while (count() > 0) removeTab(count() - 1);
  for (const QString& Titulo : Titulos) addTab(Titulo);
  // The old index is kept when it is still in range; otherwise the selection addTab left stands.
  if (Actual >= 0 && Actual < count()) setCurrentIndex(Actual);
}

void TSolapasVentana::mousePressEvent(QMouseEvent* Evento) {
  const int Indice = tabAt(Evento->position().toPoint());
  // Decided before the base handler makes the pressed tab current, so only a press on the tab that
  // was already current emits.
  const bool Seleccionada = Evento->button() == Qt::LeftButton && Indice >= 0 && Indice == currentIndex();
  QTabBar::mousePressEvent(Evento);
  if (Seleccionada) emit PulsadaSeleccionada(Indice);
}

void TSolapasVentana::paintEvent(QPaintEvent*) {
  QStylePainter P(this);
  // Without a MecanismoAbierto callback the mechanism counts as open.
  const bool Abierto = !MecanismoAbierto || MecanismoAbierto();
  // The captions' colours are fixed: so are the tabs they stand on, handed
  // to the style, and the fill around each caption, painted here for a style
  // that paints with a palette of its own; the style's edge of the tab
  // shows around it.
  const QPalette Paleta = PaletaColoresFijos();
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab Opcion;
    initStyleOption(&Opcion, i);
    Opcion.text.clear();
    Opcion.palette = Paleta;
    P.drawControl(QStyle::CE_TabBarTabShape, Opcion);
    const TEstiloSolapa E = Estilo(i, Abierto);
    const QRect R = Opcion.rect.adjusted(E.Margen, E.Margen, -E.Margen, -E.Margen);
    // The fill is inset one pixel less than the caption. For Margen 4 the fill is inset 3 and the
    // text 4, so the style's tab edge shows outside the fill.
    const int Borde = E.Margen - 1;
    P.fillRect(Opcion.rect.adjusted(Borde, Borde, -Borde, -Borde), ColorFondoBoton());
    QFont Fuente = font();
    Fuente.setBold(E.Negrita);
    P.setFont(Fuente);
    switch (E.Color) {
      case TColorSolapa::Inactivo:
        P.setPen(Paleta.color(QPalette::Disabled, QPalette::WindowText));
        break;
      case TColorSolapa::Azul: P.setPen(Qt::blue); break;
      case TColorSolapa::Negro: P.setPen(Qt::black); break;
    }
    const int Alineacion = E.DerechaAbajo ? (Qt::AlignRight | Qt::AlignBottom) : (Qt::AlignLeft | Qt::AlignTop);
    P.drawText(R, Alineacion, QString::fromStdString(E.Texto));
    // The tab that the arrows move from shows the platform's focus mark.
    if (hasFocus() && i == currentIndex()) {
      QStyleOptionFocusRect Foco;
      Foco.initFrom(this);
      Foco.rect = Opcion.rect.adjusted(3, 3, -3, -3);
      P.drawPrimitive(QStyle::PE_FrameFocusRect, Foco);
    }
  }
}

TEstiloSolapa TSolapasVisualizacion::Estilo(int Indice, bool Abierto) const {
  return EstiloSolapaVista(tabText(Indice).toStdString(), Indice == currentIndex(), isEnabled(), Abierto);
}

TSolapasEscalas::TSolapasEscalas(QWidget* Padre) : TSolapasVentana(Padre) {
  // The tabs hang below the bar.
  setShape(QTabBar::RoundedSouth);
}

TEstiloSolapa TSolapasEscalas::Estilo(int Indice, bool Abierto) const {
  return EstiloSolapaEscala(tabText(Indice).toStdString(), Indice == currentIndex(), isEnabled(),
                            Abierto, Vista ? Vista() : TVistaPizarra::vistaEditor);
}
