/*
 * Draws a combo box whose items are entities, each drawn from the entity itself. Each item stores
 * its entity's pointer as an integer in its data. The open list's delegate and the closed box's
 * paintEvent both draw through DibujarElemento. Only the delegate passes the selected state, so
 * only the open list highlights. paintEvent clears the style's text and icon first, so the edit
 * field shows only the entity drawing. Mostrar refills the items only when the entity sequence has
 * changed.
 */
#include "UnComboEntidades.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "UnAccesoCanvas.h"
#include "UnCapasEntidad.h"
#include "UnImagenesCapas.h"
#include "UnPaletaColores.h"
#include "UnTEntidad.h"
#include "UnTLienzoQt.h"
#include "UnTitulosCapas.h"

namespace {

// Windows colour value (BGR) of a selected item: blue.
constexpr TColor ColorElegido = 0xFF0000;
constexpr TColor ColorFondo = 0xFFFFFF;
// Every list row gets this height whatever the font; the delegate keeps the style's default width.
constexpr int AltoElemento = 16;  // pixels
constexpr TAlineacionTexto Centrado = 4;

class TDelegadoEntidades final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* P, const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override {
    // The parent is the combo that created this delegate in its constructor, which is why the cast
    // holds.
    const auto* Combo = static_cast<const TComboEntidades*>(parent());
    TComboEntidades::DibujarElemento(*P, *Combo, Opcion.rect, Combo->Entidad(Indice.row()),
                                     Opcion.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override {
    return {QStyledItemDelegate::sizeHint(Opcion, Indice).width(), AltoElemento};
  }
};

// Only the address is stored, as an integer; Entidad casts it back, and the item does not own the
// entity.
QVariant Dato(const TEntidad* E) { return QVariant::fromValue(reinterpret_cast<quintptr>(E)); }

}  // namespace

TComboEntidades::TComboEntidades(QWidget* Padre) : QComboBox(Padre) {
  setItemDelegate(new TDelegadoEntidades(this));
}

TEntidad* TComboEntidades::Entidad(int Item) const {
  // Out of range includes -1, which currentIndex gives when nothing is selected; the null result
  // makes DibujarElemento draw nothing.
  if (Item < 0 || Item >= count()) return nullptr;
  return reinterpret_cast<TEntidad*>(itemData(Item).value<quintptr>());
}

void TComboEntidades::Mostrar(const std::vector<TEntidad*>& Entidades, int Seleccion) {
  const QSignalBlocker Bloqueo(this);
  // The items are kept when the count and each pointer match in order, so a call with the same
  // entities only moves the selection.
  bool Iguales = count() == static_cast<int>(Entidades.size());
  for (int i = 0; Iguales && i < count(); ++i) Iguales = Entidad(i) == Entidades[static_cast<std::size_t>(i)];
  if (!Iguales) {
    clear();
    for (const TEntidad* E : Entidades) addItem(QString(), Dato(E));
  }
  // A selection outside the items becomes -1, no item chosen.
  setCurrentIndex(Seleccion >= 0 && Seleccion < count() ? Seleccion : -1);
  // Repaints even when the items and index are unchanged, since the drawing is taken from the
  // entities.
  update();
}

void TComboEntidades::DibujarElemento(QPainter& Pintor, const QWidget& Control, const QRect& R,
                                      const TEntidad* E, bool Elegido) {
  if (!E) return;
  Pintor.fillRect(R, ColorQt(Elegido ? ColorElegido : ColorFondo));
  const int Icono = IconoCodigo(CodigoNodoEntidad(*E), CodigoGrupoEntidad(*E));
  IconoCapa(Icono).paint(&Pintor, QRect(R.topLeft(), QSize(LadoIcono, LadoIcono)));
  // Disabled controls draw the name in grey.
  const TColores Color = Control.isEnabled() ? colorBlack : colorSilver;
  TLienzoQt Lienzo(Pintor, TTamano{Control.width(), Control.height()});
  // Right and bottom edges are exclusive, as the centre rule counts them.
  const int Derecha = R.left() + R.width(), Abajo = R.top() + R.height();
  // The x centre is that of the part right of the icon: with R from 0 and 100 wide, (0 + 100 + 16)
  // / 2 = 58, the middle of 16..100.
  DibujarEtiqueta(Lienzo, TPuntoEntero{(R.left() + Derecha + LadoIcono) / 2, (R.top() + Abajo) / 2},
                  Centrado, E->GetNombreCompleto(), "", Control.font().pointSize(), Color);
}

void TComboEntidades::paintEvent(QPaintEvent*) {
  QStylePainter P(this);
  QStyleOptionComboBox Opcion;
  initStyleOption(&Opcion);
  // The style would otherwise draw its own text and icon under the entity drawing.
  Opcion.currentText.clear();
  Opcion.currentIcon = QIcon();
  P.drawComplexControl(QStyle::CC_ComboBox, Opcion);
  const QRect Campo = style()->subControlRect(QStyle::CC_ComboBox, &Opcion, QStyle::SC_ComboBoxEditField, this);
  // The closed box never passes Elegido, so it is never filled blue.
  DibujarElemento(P, *this, Campo, Entidad(currentIndex()), false);
}
