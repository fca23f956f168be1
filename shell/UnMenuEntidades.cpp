// The entity pop-up of the board and the tree: its items, the link items
// shown for a link and checked from its shape, and their handlers. A link's
// shape is stored in the file: a choice that changes what it stores marks the
// mechanism modified.
#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

#include "UnAnchoTexto.h"
#include "UnCodigoEntidad.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnFiltrosGraficos.h"
#include "UnFormularios.h"
#include "UnImagenesArbol.h"
#include "UnMenusFormas.h"
#include "UnPaletaColores.h"
#include "UnPanelColores.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnServicioFormularios.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTForma.h"
#include "UnTLienzoQt.h"
#include "UnTServidorFormas.h"
#include "UnVentanaPrincipal.h"

namespace {

// The layers panel from the form registry. Every caller in this file checks the result for null
// before using it.
TPanelFiltrosGraficos* PanelCapas() {
  return Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
}

// The "Color" item: its caption, and for a selected link two swatches at
// the right, the shape's own colour and the shapes layer's common colour,
// each marked with the state image of whether it is the one in use.
class TElementoColor final : public QWidget {
 public:
  // Mouse tracking and the hover attribute make Qt send HoverEnter and HoverLeave events. event()
  // turns these into repaints, so the highlight follows the pointer.
  TElementoColor(QAction* Accion, QWidget* Padre) : QWidget(Padre), accion(Accion) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
  }

  // The colours shown, or none.
  bool ConMuestras = false;
  // Colour indices, turned into colours by ObtenerColor only when painted. UsaColorComun decides
  // which swatch gets state image 1 and which gets image 2.
  int ColorPropio = 0;
  int ColorComun = 0;
  bool UsaColorComun = true;

  // Width is 22 px of indent before the caption, plus the caption, plus 48 px for the two swatches
  // drawn at width-30 and width-15. A 40 px caption gives 110 px. The 19 px minimum height keeps
  // the 11 px swatches, drawn at y = 4, inside the item.
  QSize sizeHint() const override {
    return {22 + AnchoTexto(QFontMetricsF(font()), accion->text()) + 48,
            std::max(19, fontMetrics().height() + 6)};
  }

 protected:
  // paintEvent chooses its colours from underMouse(), so a hover change needs a repaint. The base
  // class still handles every event.
  bool event(QEvent* Evento) override {
    if (Evento->type() == QEvent::HoverEnter || Evento->type() == QEvent::HoverLeave) update();
    return QWidget::event(Evento);
  }

  // Only a left-button release inside the widget triggers the item, so a press dragged outside
  // does nothing. Every enclosing QMenu up the parent chain is closed, nested submenus included.
  void mouseReleaseEvent(QMouseEvent* Evento) override {
    if (Evento->button() != Qt::LeftButton || !rect().contains(Evento->position().toPoint()))
      return;
    // The menu closes before the picker opens, as for any other item.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (auto* Menu = qobject_cast<QMenu*>(w)) Menu->close();
    // trigger() emits triggered, which reaches SubMenuColorClick through the connection made in
    // CrearMenuEntidades.
    accion->trigger();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter P(this);
    // A disabled item is never highlighted, even under the mouse.
    const bool Activo = underMouse() && isEnabled();
    P.fillRect(rect(), palette().color(Activo ? QPalette::Highlight : QPalette::Window));
    P.setPen(palette().color(Activo ? QPalette::HighlightedText : QPalette::WindowText));
    // The '&' is removed because drawText shows it literally instead of as a mnemonic marker.
    P.drawText(QRect(22, 3, width() - 22, height() - 3), Qt::AlignLeft | Qt::AlignTop,
               QString(accion->text()).remove('&'));
    if (!ConMuestras) return;
    // The own colour is on the left and the common colour on the right. Exactly one of them is
    // marked in use.
    Muestra(P, width() - 30, ColorPropio, !UsaColorComun);
    Muestra(P, width() - 15, ColorComun, UsaColorComun);
  }

 private:
  // Fills an 11 x 11 square at y = 4. The border is drawn one pixel smaller so it stays inside R.
  // The state image is then scaled into the same square, and skipped when it is null.
  static void Muestra(QPainter& P, int X, int Color, bool EnUso) {
    const QRect R(X, 4, 11, 11);
    P.fillRect(R, ColorQt(ObtenerColor(Color)));
    P.setPen(Qt::black);
    P.drawRect(R.adjusted(0, 0, -1, -1));
    const QPixmap& Estado = ImagenEstadoArbol(EnUso ? 1 : 2);
    if (!Estado.isNull()) P.drawPixmap(R, Estado);
  }

  QAction* accion;
};

}  // namespace

// SubMenuEntidades, Provisional, MenuDatos, MenuSeleccionaMecanismo, AccionEliminar,
// AccionCancelar and AccionSnap must already exist, because they are dereferenced or added here.
void TVentanaPrincipal::CrearMenuEntidades() {
  // The window is the parent of each action, so Qt deletes them with it.
  auto Nueva = [this](const char* Nombre, const QString& Texto) {
    auto* a = new QAction(Texto, this);
    a->setObjectName(Nombre);
    return a;
  };
  SubMenuEstiloEslabon = new QMenu("&Estilo", this);
  SubMenuEstiloEslabon->setObjectName("SubMenuEstiloEslabon");
  // A QActionGroup is exclusive by default, so checking one style unchecks the other two.
  auto* Estilos = new QActionGroup(SubMenuEstiloEslabon);
  SubMenuTransparente = Nueva("SubMenuTransparente", "&Transparente");
  SubMenuSemiTransparente = Nueva("SubMenuSemiTransparente", "&SemiTransparente");
  SubMenuOpaco = Nueva("SubMenuOpaco", "&Opaco");
  // The data values are 0 Transparente, 1 SemiTransparente, 2 Opaco. The popup compares them with
  // Forma.Transparencia and the click writes them back, so Transparencia 1 checks
  // SemiTransparente.
  int Etiqueta = 0;
  for (QAction* a : {SubMenuTransparente, SubMenuSemiTransparente, SubMenuOpaco}) {
    a->setCheckable(true);
    a->setData(Etiqueta++);
    Estilos->addAction(a);
    SubMenuEstiloEslabon->addAction(a);
    // While CalculoEnCurso() is true, a style choice is dropped. The action is captured so the
    // handler knows which style was picked.
    connect(a, &QAction::triggered, this, [this, a] {
      if (!CalculoEnCurso()) SubMenuEstiloEslabonClick(a);
    });
  }
  SubMenuForma = new QMenu("Forma", this);
  SubMenuForma->setObjectName("SubMenuForma");
  SubMenuFormasPredefinidas = SubMenuForma->addMenu("Predefinidas");
  SubMenuFormasPredefinidas->setObjectName("SubMenuFormasPredefinidas");
  SubMenuFormasLibres = SubMenuForma->addMenu("Libres");
  SubMenuFormasLibres->setObjectName("SubMenuFormasLibres");
  SubMenuVisibilidadForma = Nueva("SubMenuVisibilidadForma", "Forma Visible");
  SubMenuVisibilidadForma->setCheckable(true);
  OpcionParametrica = Nueva("OpcionParametrica", "Paramétrica");
  OpcionExportarForma = Nueva("OpcionExportarForma", "Exportar Forma");
  Provisional->addAction(OpcionParametrica);
  Provisional->addAction(OpcionExportarForma);
  auto* Color = new QWidgetAction(this);
  Color->setObjectName("SubMenuColor");
  Color->setText("Color");
  // setDefaultWidget passes ownership of the parentless widget to the QWidgetAction.
  Color->setDefaultWidget(new TElementoColor(Color, nullptr));
  SubMenuColor = Color;

  QMenu& M = *SubMenuEntidades;
  M.addAction(MenuDatos);
  M.addAction(MenuSeleccionaMecanismo);
  M.addSeparator();
  M.addAction(AccionEliminar);
  // The separator is kept so the popup can hide it along with the link-only items.
  SeparadorEstilo = M.addSeparator();
  M.addMenu(SubMenuEstiloEslabon);
  M.addMenu(SubMenuForma);
  M.addAction(SubMenuVisibilidadForma);
  M.addMenu(Provisional);
  M.addAction(SubMenuColor);
  M.addSeparator();
  M.addAction(AccionCancelar);
  M.addAction(AccionSnap);

  // The popup handler runs each time the menu opens, so checks, swatches and shape lists follow
  // the current selection.
  connect(&M, &QMenu::aboutToShow, this, &TVentanaPrincipal::SubMenuEntidadesPopup);
  Conectar(SubMenuVisibilidadForma, &TVentanaPrincipal::SubMenuVisibilidadFormaClick);
  Conectar(SubMenuColor, &TVentanaPrincipal::SubMenuColorClick);
  Conectar(OpcionExportarForma, &TVentanaPrincipal::OpcionExportarFormaClick);
}

// Returns null when no GetNodoSeleccionado hook is installed, when nothing is selected, or when
// the node's code is not a link's. The tree panel's hook also yields null in the cycle, diagram
// and polygon views.
TEslabon* TVentanaPrincipal::EslabonSeleccionado() const {
  const auto& h = EnganchesVentana().GetNodoSeleccionado;
  TNodoArbol* Nodo = h ? h() : nullptr;
  if (!Nodo || !EsCodigoEslabon(Nodo->GetCodigo())) return nullptr;
  return Como<TEslabon>(Nodo->GetDatos());
}

// With no link, all link items are hidden, including Color. If Transparencia matches none of the
// data values, no style is checked here and the group keeps its earlier check.
void TVentanaPrincipal::SubMenuEntidadesPopup() {
  TEslabon* Eslabon = EslabonSeleccionado();
  const bool EsEslabon = Eslabon != nullptr;
  for (QAction* a : {SubMenuColor, SeparadorEstilo, SubMenuEstiloEslabon->menuAction(),
                     SubMenuForma->menuAction(), SubMenuVisibilidadForma})
    a->setVisible(EsEslabon);
  auto* Color =
      static_cast<TElementoColor*>(static_cast<QWidgetAction*>(SubMenuColor)->defaultWidget());
  Color->ConMuestras = EsEslabon;
  if (!Eslabon) {
    Color->update();
    return;
  }
  const TForma& Forma = Eslabon->GetForma();
  for (QAction* a : SubMenuEstiloEslabon->actions())
    if (a->data().toInt() == Forma.Transparencia) a->setChecked(true);
  SubMenuVisibilidadForma->setChecked(Forma.Dibujable);
  Color->ColorPropio = Forma.ColorPropio;
  Color->UsaColorComun = Forma.ColorComun;
  const TPanelFiltrosGraficos* Capas = PanelCapas();
  // With no layers panel, the common swatch shows colour index 0.
  Color->ColorComun = Capas ? Capas->Modelo().ObtenerColorCapa(cgFormas) : 0;
  Color->update();
  // The shape submenus are rebuilt on every opening, but only when a shape server exists.
  // Otherwise they keep their earlier contents.
  if (TServidorFormas* Servidor = ServidorFormas())
    LlenarMenusFormasQt(*Servidor, *Eslabon, *SubMenuFormasPredefinidas, *SubMenuFormasLibres);
}

// The style is written inside AplicarGuardado so that the change counts as an edit. The board is
// then redrawn at the current position, and the layers panel redraws its extra options.
void TVentanaPrincipal::SubMenuEstiloEslabonClick(QAction* Item) {
  TEslabon* Eslabon = EslabonSeleccionado();
  if (!Eslabon) return;
  AplicarGuardado(this, [&] {
    Eslabon->GetForma().Transparencia = static_cast<std::uint8_t>(Item->data().toInt());
  });
  Item->setChecked(true);
  Redibujar(PosicionActual);
  if (TPanelFiltrosGraficos* Capas = PanelCapas()) Capas->DibujarOpcionesExtra();
}

// The shapes layer stays visible if it was, and is switched on when the shape becomes visible.
// Hiding a shape never hides the layer: layer off and shape turned on gives layer on; layer off
// and shape turned off leaves it off.
void TVentanaPrincipal::SubMenuVisibilidadFormaClick() {
  TEslabon* Eslabon = EslabonSeleccionado();
  if (!Eslabon) return;
  TForma& Forma = Eslabon->GetForma();
  AplicarGuardado(this, [&] {
    Forma.Dibujable = !Forma.Dibujable;
    if (TPanelFiltrosGraficos* Panel = PanelCapas()) {
      TFiltrosGraficos& Capas = Panel->Modelo();
      Capas.EstablecerVisibilidadCapa(cgFormas,
                                      Capas.ObtenerVisibilidadCapa(cgFormas) || Forma.Dibujable);
      Capas.ActualizarEntidadesCapa(cgFormas);
    }
  });
  // The checkable action already toggled itself when triggered. This re-syncs it with the stored
  // flag.
  SubMenuVisibilidadForma->setChecked(Forma.Dibujable);
  Redibujar(PosicionActual);
}

// The picker opens modal at the cursor, with the current colour preselected. Only an accepted
// dialog writes, and the result is narrowed to 8 bits. The layers panel redraws even when there is
// no link or the dialog is cancelled.
void TVentanaPrincipal::SubMenuColorClick() {
  TEslabon* Eslabon = EslabonSeleccionado();
  auto* Selector = Formularios().Obtener<TPanelColores>(frmPanelColores);
  if (Eslabon && Selector) {
    TForma& Forma = Eslabon->GetForma();
    Selector->SeleccionarColor(Forma.ColorPropio);
    Selector->move(QCursor::pos());
    if (MostrarModal(*Selector) == QDialog::Accepted) {
      AplicarGuardado(this, [&] {
        Forma.ColorPropio = static_cast<std::uint8_t>(Selector->ColorSeleccionado());
      });
      Redibujar(PosicionActual);
    }
  }
  if (TPanelFiltrosGraficos* Capas = PanelCapas()) Capas->DibujarOpcionesExtra();
}

// Does nothing without a selected link or a shape server.
void TVentanaPrincipal::OpcionExportarFormaClick() {
  if (TEslabon* Eslabon = EslabonSeleccionado())
    if (TServidorFormas* Servidor = ServidorFormas()) Servidor->CrearFormaLibre(*Eslabon);
}
