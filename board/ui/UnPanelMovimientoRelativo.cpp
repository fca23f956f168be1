/*
 * Keeps the relative-motion bar and the frame returned by MovimientoRelativo() in step. Clicks on
 * the toggle, the mode radios and the lists write the frame's Activo, Modo and references, then
 * call the Refrescar hook, and ActualizarControles reads the frame back into the controls. Llenar
 * refills the three lists from the frame's links, points and origins when the frame reports a
 * change through AlCambiar, and again just before any list opens. Each item carries its entity's
 * address, so a chosen item maps straight back to a TEslabon or TPunto.
 */
#include "UnPanelMovimientoRelativo.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <vector>

#include "UnCapasEntidad.h"
#include "UnImagenesCapas.h"
#include "UnParametrosPizarra.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"
#include "UnTitulosCapas.h"

namespace {

// The icon of the first item ("Fijo", "Ninguno").
constexpr int IconoNinguna = 7;

// List items on white, blue when selected: the icon, then the text.
class TDelegadoReferencias final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the whole row itself: a background by selection state, then a LadoIcono square icon 2
  // pixels in from the left and centred vertically, then the text from 6 pixels past the icon to 2
  // pixels short of the right edge.
  void paint(QPainter* P, const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override {
    const bool Elegido = Opcion.state & QStyle::State_Selected;
    P->fillRect(Opcion.rect, Elegido ? QColor(0, 0, 255) : QColor(Qt::white));
    const QIcon Icono = Indice.data(Qt::DecorationRole).value<QIcon>();
    const QRect R = Opcion.rect;
    Icono.paint(P, QRect(R.left() + 2, R.top() + (R.height() - LadoIcono) / 2, LadoIcono, LadoIcono));
    P->setPen(Elegido ? QColor(Qt::white) : QColor(Qt::black));
    P->drawText(R.adjusted(LadoIcono + 6, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                Indice.data(Qt::DisplayRole).toString());
  }
  // Adds 8 pixels of width and keeps each row at least LadoIcono + 4 tall, so the icon has 2
  // pixels of room above and below.
  QSize sizeHint(const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override {
    const QSize S = QStyledItemDelegate::sizeHint(Opcion, Indice);
    return QSize(S.width() + 8, std::max(S.height(), LadoIcono + 4));
  }
};

// The address is stored as an integer; the no-entity item stores nullptr, which EntidadDe turns
// back into nullptr.
QVariant Dato(const TEntidad* E) {
  return QVariant::fromValue(reinterpret_cast<quintptr>(E));
}

template <typename T>
T* EntidadDe(const QComboBox& C, int i) {
  // T must be the type the list was filled with, because the cast checks nothing.
  return reinterpret_cast<T*>(C.itemData(i).value<quintptr>());
}

// A list that brings its items up to date before it opens: a group numbers
// some of its points after the factories registered them.
class TListaReferencias final : public QComboBox {
public:
  using QComboBox::QComboBox;
  // The panel sets this to RellenarListas, so names changed since the last fill show when the list
  // opens.
  std::function<void()> AntesDeAbrir;
  void showPopup() override {
    if (AntesDeAbrir) AntesDeAbrir();
    QComboBox::showPopup();
  }
};

// Fills the combo with Primero (an item of no entity, when given) and the
// entities under their current full names, selecting Seleccion; nothing is
// rebuilt when the items are the same. Signals are off meanwhile.
template <typename T>
void Llenar(QComboBox& C, const char* Primero, const std::vector<T*>& Entidades, const T* Seleccion) {
  // Without the block, the rebuild and setCurrentIndex would fire the panel's currentIndexChanged
  // handlers and write the selection back into the frame.
  const QSignalBlocker Bloqueo(&C);
  auto Texto = [Primero](const T* E) {
    return E ? QString::fromStdString(E->GetNombreCompleto())
             : QString::fromUtf8(Primero ? Primero : "");
  };
  // Items are equal only if the count and, in order, each entity and each text match; a renamed
  // entity forces a rebuild.
  bool Iguales = C.count() == static_cast<int>(Entidades.size());
  for (int i = 0; Iguales && i < C.count(); ++i) {
    const T* E = Entidades[static_cast<std::size_t>(i)];
    Iguales = EntidadDe<T>(C, i) == E && C.itemText(i) == Texto(E);
  }
  if (!Iguales) {
    C.clear();
    for (const T* E : Entidades) {
      if (!E) {
        C.addItem(IconoCapa(IconoNinguna), Texto(E), Dato(nullptr));
        continue;
      }
      C.addItem(IconoCapa(IconoCodigo(CodigoNodoEntidad(*E), CodigoGrupoEntidad(*E))), Texto(E),
                Dato(E));
    }
  }
  // If no item holds Seleccion, the index stays -1 and the list shows nothing; when items repeat,
  // the last match wins.
  int Elegido = -1;
  for (int i = 0; i < C.count(); ++i)
    if (EntidadDe<T>(C, i) == Seleccion) Elegido = i;
  C.setCurrentIndex(Elegido);
}

}  // namespace

TPanelMovimientoRelativo::TPanelMovimientoRelativo(QWidget* Padre) : QWidget(Padre) {
  setObjectName("PanelMovimientoRelativo");
  setWindowTitle("Movimiento Relativo");
  auto* Fila = new QHBoxLayout(this);
  Fila->setContentsMargins(2, 0, 2, 0);
  Fila->setSpacing(4);

  BotonEstadoMovimientoRelativo = new QToolButton(this);
  BotonEstadoMovimientoRelativo->setObjectName("BotonEstadoMovimientoRelativo");
  BotonEstadoMovimientoRelativo->setCheckable(true);
  BotonEstadoMovimientoRelativo->setAutoRaise(true);
  BotonEstadoMovimientoRelativo->setIcon(IconoCapa(0));
  BotonEstadoMovimientoRelativo->setIconSize(QSize(24, 24));
  BotonEstadoMovimientoRelativo->setToolTip(windowTitle());
  Fila->addWidget(BotonEstadoMovimientoRelativo);

  // The "Tag" property holds the mode the radio selects; ActualizarControles compares it with the
  // frame's Modo.
  auto Radio = [this, Fila](const char* Nombre, const char* Texto, int Etiqueta) {
    auto* R = new QRadioButton(QString::fromUtf8(Texto), this);
    R->setObjectName(Nombre);
    R->setProperty("Tag", Etiqueta);
    Fila->addWidget(R);
    connect(R, &QRadioButton::clicked, this, [this, Etiqueta] {
      if (Movimiento().Modo != Etiqueta) Movimiento().Modo = static_cast<std::uint8_t>(Etiqueta);
      ActualizarControles();
      Refresco();
    });
    return R;
  };
  RadioButtonMovimientoRelativoEslabon =
      Radio("RadioButtonMovimientoRelativoEslabon", "Eslabón", movimientoEslabon);
  RadioButtonMovimientoRelativoPunto =
      Radio("RadioButtonMovimientoRelativoPunto", "Punto", movimientoPunto);

  auto Lista = [this, Fila](const char* Nombre) {
    auto* C = new TListaReferencias(this);
    // Any list about to open first refills all three lists.
    C->AntesDeAbrir = [this] { RellenarListas(); };
    C->setObjectName(Nombre);
    C->setItemDelegate(new TDelegadoReferencias(C));
    C->setIconSize(QSize(LadoIcono, LadoIcono));
    C->setMinimumWidth(130);
    C->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Fila->addWidget(C);
    return C;
  };
  ComboBoxEslabonReferencia = Lista("ComboBoxEslabonReferencia");
  ComboBoxPuntoReferencia = Lista("ComboBoxPuntoReferencia");
  ComboBoxPuntoEslabonReferencia = Lista("ComboBoxPuntoEslabonReferencia");
  ComboBoxPuntoEslabonReferencia->hide();

  BotonResetMovimientoRelativo = new QToolButton(this);
  BotonResetMovimientoRelativo->setObjectName("BotonResetMovimientoRelativo");
  BotonResetMovimientoRelativo->hide();
  Fila->addWidget(BotonResetMovimientoRelativo);

  connect(BotonEstadoMovimientoRelativo, &QToolButton::clicked, this, [this](bool Abajo) {
    Movimiento().Activo = Abajo;
    ActualizarControles();
    Refresco();
  });
  // The chosen item's address becomes the reference link, nullptr for "Fijo"; unlike the point
  // list, this handler also reruns ActualizarControles.
  connect(ComboBoxEslabonReferencia, &QComboBox::currentIndexChanged, this, [this](int i) {
    Movimiento().SeleccionarEslabon(EntidadDe<TEslabon>(*ComboBoxEslabonReferencia, i));
    Refresco();
    ActualizarControles();
  });
  connect(ComboBoxPuntoReferencia, &QComboBox::currentIndexChanged, this, [this](int i) {
    Movimiento().SeleccionarPunto(EntidadDe<TPunto>(*ComboBoxPuntoReferencia, i));
    Refresco();
  });
  connect(BotonResetMovimientoRelativo, &QToolButton::clicked, this, [this] { Refresco(); });

  // The callback captures this, so the destructor clears it before the panel goes.
  Movimiento().AlCambiar = [this] { RellenarListas(); };
  RellenarListas();
  ActualizarControles();
}

TPanelMovimientoRelativo::~TPanelMovimientoRelativo() {
  Movimiento().AlCambiar = nullptr;
}

TMovimientoRelativo& TPanelMovimientoRelativo::Movimiento() const {
  return MovimientoRelativo();
}

void TPanelMovimientoRelativo::RellenarListas() {
  const TMovimientoRelativo& M = Movimiento();
  // A null entry in the frame's vector becomes the "Fijo" or "Ninguno" item; the origins list
  // gives it an empty text.
  Llenar(*ComboBoxEslabonReferencia, "Fijo", M.GetEslabones(),
         static_cast<const TEslabon*>(M.EslabonReferencia));
  Llenar(*ComboBoxPuntoReferencia, "Ninguno", M.GetPuntos(),
         static_cast<const TPunto*>(M.PuntoReferencia));
  Llenar(*ComboBoxPuntoEslabonReferencia, nullptr, M.GetOrigenes(),
         static_cast<const TPunto*>(M.OrigenEslabon));
}

void TPanelMovimientoRelativo::Refresco() {
  if (Refrescar) Refrescar();
}

void TPanelMovimientoRelativo::Inicializar() {
  Movimiento().Inicializar();
  Desactivar();
}

void TPanelMovimientoRelativo::Desactivar() {
  Movimiento().Desactivar();
  ActualizarControles();
}

void TPanelMovimientoRelativo::ActualizarControles() {
  TMovimientoRelativo& M = Movimiento();
  // The view goes to the frame first, because VistaPermite is read from the frame just below.
  M.EstablecerVista(VistaActual());
  // Docked, it shows in Editor and Ciclo only; undocked it never opens a window itself.
  if (parentWidget()) setVisible(M.VistaPermite);
  // An empty MecanismoAbierto hook counts as no mechanism open, which disables even the toggle.
  const bool Abierto = MecanismoAbierto && MecanismoAbierto();
  const bool Activos = Abierto && M.Activo;
  BotonEstadoMovimientoRelativo->setChecked(M.Activo);
  BotonEstadoMovimientoRelativo->setEnabled(Abierto);
  for (QWidget* W : std::initializer_list<QWidget*>{
           RadioButtonMovimientoRelativoEslabon, RadioButtonMovimientoRelativoPunto,
           ComboBoxEslabonReferencia, ComboBoxPuntoReferencia})
    W->setEnabled(Activos);
  // Neither ticked in mode 0: the pair is exclusive only while one is set.
  for (QRadioButton* R : {RadioButtonMovimientoRelativoEslabon, RadioButtonMovimientoRelativoPunto}) {
    R->setAutoExclusive(false);
    R->setChecked(M.Modo == R->property("Tag").toInt());
    R->setAutoExclusive(true);
  }
  // Only the list of the current mode shows; in mode 0 neither does.
  ComboBoxEslabonReferencia->setVisible(M.Modo == movimientoEslabon);
  ComboBoxPuntoReferencia->setVisible(M.Modo == movimientoPunto);
  ComboBoxPuntoEslabonReferencia->setVisible(false);
}
