/*
 * Shows the graphic layers' model in one tree per tab and keeps the trees in step with it. The
 * panel registers itself as the model's listener, and the model's callbacks add, remove, move and
 * relabel entity nodes under the fixed layer nodes built at construction. User clicks come in
 * through the tree signals and through PulsarEstado and PulsarOpcion, which the trees call. They
 * are mapped back to a layer and row by Ubicar and applied to the model, and changes to
 * visibility, colour or shape options run through AplicarGuardado. The options columns are painted
 * by one delegate shared by all trees, so any option change repaints the trees' viewports.
 */
#include "UnPanelFiltrosGraficos.h"

#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "UnArbolCapas.h"
#include "UnPanelColores.h"
#include "UnServicioFormularios.h"
#include "UnTForma.h"

namespace {

// Object-name suffixes for each tab's page and tree, in tab order; the visible tab captions come
// from TitulosSolapas instead.
constexpr std::array<const char*, NumeroSolapas> NombresSolapas = {
    "Geometria", "Varios", "Cinematica", "Dinamica", "Curvas", "Sintesis", "Poligonos"};

// The view need not be null-terminated, so its length is passed explicitly rather than relying on
// a terminator.
QString Texto(std::string_view T) {
  return QString::fromUtf8(T.data(), static_cast<qsizetype>(T.size()));
}

}  // namespace

// Order matters: the trees must exist before the layer nodes are hung on them. The listener must
// be set before RestablecerCapas so that the reset reaches CapasRestablecidas, which sets every
// layer's state icon and opens the grouping layers.
TPanelFiltrosGraficos::TPanelFiltrosGraficos(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelFiltrosGraficos");
  setWindowTitle("Filtros Gráficos");
  setMinimumSize(169, 120);
  resize(340, 480);
  CrearControles();
  CrearNodosCapas();
  modelo.SetOyente(this);
  modelo.RestablecerCapas();
  SolapasCambiadas();
  ActualizarBotones();
}

// AlDestruir runs while the model still has this panel as listener. Blocking signals afterwards
// keeps the trees and the tab widget, which the base-class destructor deletes later, from calling
// the lambdas bound to this half-destroyed panel.
TPanelFiltrosGraficos::~TPanelFiltrosGraficos() {
  if (AlDestruir) AlDestruir();
  modelo.SetOyente(nullptr);
  for (TArbolCapas* A : Arboles) A->blockSignals(true);
  PanelSolapasCapas->blockSignals(true);
}

// --- Controls ---------------------------------------------------------------------------

void TPanelFiltrosGraficos::CrearControles() {
  auto* Todo = new QVBoxLayout(this);
  Todo->setContentsMargins(0, 0, 0, 0);
  Todo->setSpacing(0);
  BarraBotones = new QToolBar(this);
  BarraBotones->setObjectName("BarraBotones");
  BarraBotones->setIconSize(QSize(LadoIcono, LadoIcono));
  // Builds one flat toolbar button, wires its click to Accion and returns it so that the caller
  // can keep the pointer for enabling and disabling.
  auto Boton = [this](const char* Nombre, TFlechaCapas Icono, auto Accion) {
    auto* B = new QToolButton(BarraBotones);
    B->setObjectName(Nombre);
    B->setAutoRaise(true);
    B->setIcon(IconoFlecha(Icono));
    BarraBotones->addWidget(B);
    connect(B, &QToolButton::clicked, this, Accion);
    return B;
  };
  BotonSubirPrimero = Boton("BotonSubirPrimero", flechaPrimero,
                            [this] { Mover(&TFiltrosGraficos::SubirPrimero); });
  BotonSubirUno = Boton("BotonSubirUno", flechaSubir, [this] { Mover(&TFiltrosGraficos::SubirUno); });
  BotonBajarUno = Boton("BotonBajarUno", flechaBajar, [this] { Mover(&TFiltrosGraficos::BajarUno); });
  BotonBajarUltimo =
      Boton("BotonBajarUltimo", flechaUltimo, [this] { Mover(&TFiltrosGraficos::BajarUltimo); });
  BarraBotones->addSeparator();
  BotonOcultarTodos = Boton("BotonOcultarTodos", flechaOcultarTodos, [this] { EstablecerTodos(false); });
  BotonMostrarTodos = Boton("BotonMostrarTodos", flechaMostrarTodos, [this] { EstablecerTodos(true); });
  Todo->addWidget(BarraBotones);

  PanelSolapasCapas = new QTabWidget(this);
  PanelSolapasCapas->setObjectName("PanelSolapasCapas");
  PanelSolapasCapas->setUsesScrollButtons(true);
  // A single delegate serves every tree; it reads the model to paint the options columns.
  auto* Delegado = new TDelegadoCapas(modelo, this);
  for (int s = 0; s < NumeroSolapas; ++s) {
    auto* Pagina = new QWidget(PanelSolapasCapas);
    Pagina->setObjectName(QString("Solapa") + NombresSolapas[static_cast<std::size_t>(s)]);
    auto* Capa = new QVBoxLayout(Pagina);
    Capa->setContentsMargins(0, 0, 0, 0);
    auto* Arbol = new TArbolCapas(*this, Pagina);
    Arbol->setObjectName(QString("ArbolCapas") + NombresSolapas[static_cast<std::size_t>(s)]);
    Arbol->setItemDelegate(Delegado);
    Capa->addWidget(Arbol);
    PanelSolapasCapas->addTab(Pagina, Texto(TitulosSolapas[static_cast<std::size_t>(s)]));
    Solapas[static_cast<std::size_t>(s)] = Pagina;
    Arboles[static_cast<std::size_t>(s)] = Arbol;
    // The move buttons and the options painting depend on the selected node, so both are refreshed
    // whenever it changes.
    connect(Arbol, &QTreeWidget::currentItemChanged, this, [this] {
      ActualizarBotones();
      DibujarOpcionesExtra();
    });
    // Grouping layers stay open.
    connect(Arbol, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* Item) {
      TCapaGrafica Capa;
      int Fila;
      if (Ubicar(Item, Capa, Fila) && Fila < 0 && EsCapaAgrupadora(Capa)) Item->setExpanded(true);
    });
    connect(Arbol, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
      TCapaGrafica Capa;
      int Fila;
      // Only entity rows (Fila >= 0) are editable; double-clicking a layer node does nothing here.
      if (Ubicar(Item, Capa, Fila) && Fila >= 0) modelo.EditarNodo(Capa, Fila);
    });
  }
  // Each tab has its own current item, so switching tabs changes which node the buttons act on.
  connect(PanelSolapasCapas, &QTabWidget::currentChanged, this, [this] {
    ActualizarBotones();
    DibujarOpcionesExtra();
  });
  Todo->addWidget(PanelSolapasCapas, 1);
}

// Builds every layer node in layer order. A nested layer is parented to its parent's node, which
// must already have been created, so a parent layer must have a lower index than its children.
// Top-level layers go straight into the tree of their tab.
void TPanelFiltrosGraficos::CrearNodosCapas() {
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    const TDatosCapa& D = TablaCapas[static_cast<std::size_t>(c)];
    const int Padre = PadreCapa(Capa);
    QTreeWidgetItem* Item =
        Padre >= 0 ? new QTreeWidgetItem(nodosCapas[static_cast<std::size_t>(Padre)])
                   : new QTreeWidgetItem(Arboles[static_cast<std::size_t>(SolapaCapa(Capa))]);
    Item->setText(ColumnaTitulo, Texto(D.Titulo));
    Item->setIcon(ColumnaTitulo, IconoCapa(D.Icono));
    // Layer nodes store their own index (0 or more) under RolCapa; entity nodes store -1, and
    // Ubicar tells the two apart this way.
    Item->setData(ColumnaTitulo, RolCapa, c);
    Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    nodosCapas[static_cast<std::size_t>(c)] = Item;
  }
}

QTreeWidgetItem* TPanelFiltrosGraficos::ObtenerNodoCapa(TCapaGrafica Capa) const {
  // Returns null for any index outside 0..NumeroCapas-1 instead of indexing the array.
  return Capa >= 0 && Capa < NumeroCapas ? nodosCapas[static_cast<std::size_t>(Capa)] : nullptr;
}

// For a layer node, returns its index with Fila -1. For an entity node, the layer comes from the
// parent node and Fila is the node's position among its siblings. That position matches the
// model's row because NodoAgregado, NodoEliminado and NodoMovido mirror every change at the same
// index.
bool TPanelFiltrosGraficos::Ubicar(const QTreeWidgetItem* Item, TCapaGrafica& Capa, int& Fila) const {
  if (!Item) return false;
  const int Propia = Item->data(ColumnaTitulo, RolCapa).toInt();
  if (Propia >= 0) {
    Capa = static_cast<TCapaGrafica>(Propia);
    Fila = -1;
    return true;
  }
  const QTreeWidgetItem* Padre = Item->parent();
  if (!Padre) return false;
  Capa = static_cast<TCapaGrafica>(Padre->data(ColumnaTitulo, RolCapa).toInt());
  Fila = Padre->indexOfChild(const_cast<QTreeWidgetItem*>(Item));
  return true;
}

TArbolCapas* TPanelFiltrosGraficos::ArbolActual() const {
  const int i = PanelSolapasCapas->currentIndex();
  // currentIndex is -1 when the tab widget has no tabs, which yields null.
  return i >= 0 && i < NumeroSolapas ? Arboles[static_cast<std::size_t>(i)] : nullptr;
}

QTreeWidgetItem* TPanelFiltrosGraficos::NodoSeleccionado() const {
  TArbolCapas* A = ArbolActual();
  return A ? A->currentItem() : nullptr;
}

void TPanelFiltrosGraficos::MostrarPagina(TSolapaCapas Solapa) {
  PanelSolapasCapas->setCurrentIndex(Solapa);
}

void TPanelFiltrosGraficos::DibujarOpcionesExtra() {
  // Repaints every tree, not just the visible one, because a layer's colour can be shown in
  // several places.
  for (TArbolCapas* A : Arboles) A->viewport()->update();
}

void TPanelFiltrosGraficos::ActualizarBotones() {
  // Capa gets an initial value only so that it is defined when Ubicar fails; Hay then disables
  // everything.
  TCapaGrafica Capa = cgSistemasReferencia;
  int Fila = -1;
  const bool Hay = Ubicar(NodoSeleccionado(), Capa, Fila);
  const bool Entidad = Hay && Fila >= 0;
  // The up buttons share PuedeSubir and the down buttons share PuedeBajar, so an entity already at
  // the top disables both up buttons together.
  BotonSubirPrimero->setEnabled(Entidad && modelo.PuedeSubir(Capa, Fila));
  BotonSubirUno->setEnabled(Entidad && modelo.PuedeSubir(Capa, Fila));
  BotonBajarUno->setEnabled(Entidad && modelo.PuedeBajar(Capa, Fila));
  BotonBajarUltimo->setEnabled(Entidad && modelo.PuedeBajar(Capa, Fila));
  // Hide-all and show-all act on a layer's entities, so they need a layer node that has children.
  const bool Todos = Hay && Fila < 0 && modelo.TieneHijos(Capa);
  BotonOcultarTodos->setEnabled(Todos);
  BotonMostrarTodos->setEnabled(Todos);
}

void TPanelFiltrosGraficos::ConstruirMenuEntidades(int Posicion, TVector Punto, QMenu& Menu,
                                                   unsigned Banderas) const {
  // Turns the model's menu items into actions in order: a separator precedes each new group, and
  // each action's data carries the item's Etiqueta.
  for (const TElementoMenuEntidad& E : modelo.ConstruirMenuEntidades(Posicion, Punto, Banderas)) {
    if (E.NuevoGrupo) Menu.addSeparator();
    QAction* A = Menu.addAction(QString::fromStdString(E.Titulo));
    A->setData(E.Etiqueta);
  }
}

void TPanelFiltrosGraficos::ConstruirMenuPoligonoFuerzas(int Posicion, TVector Punto,
                                                         bool SaltoColumna, QMenu& Menu,
                                                         TCapaGrafica Capa) const {
  for (const TElementoMenuEntidad& E :
       modelo.ConstruirMenuPoligonoFuerzas(Posicion, Punto, SaltoColumna, Capa)) {
    if (E.NuevoGrupo) Menu.addSeparator();
    QAction* A = Menu.addAction(QString::fromStdString(E.Titulo));
    A->setData(E.Etiqueta);
  }
}

// --- User actions -----------------------------------------------------------------------

void TPanelFiltrosGraficos::PulsarEstado(QTreeWidgetItem* Item) {
  TCapaGrafica Capa;
  int Fila;
  // Ubicar picks the action: a layer node toggles the whole layer's visibility, and an entity row
  // toggles that entity's switch.
  if (!Ubicar(Item, Capa, Fila)) return;
  Guardar([&] {
    if (Fila < 0)
      modelo.AlternarCapa(Capa);
    else
      modelo.AlternarInterruptor(Capa, Fila);
  });
  ActualizarBotones();
}

void TPanelFiltrosGraficos::PulsarOpcion(QTreeWidgetItem* Item, int Columna, QPoint Global) {
  TCapaGrafica Capa;
  int Fila;
  if (!Ubicar(Item, Capa, Fila)) return;
  // On a layer node, only the colour column reacts, and only for layers that have a colour. On an
  // entity row, only shapes (cgFormas) have options. Any other column or layer falls through to
  // the repaint.
  if (Fila < 0) {
    if (Columna == ColumnaColor && modelo.TieneColorCapa(Capa))
      ElegirColor(Global, modelo.ObtenerColorCapa(Capa),
                  [this, Capa](int Color) { modelo.EstablecerColorCapa(Capa, Color); });
  } else if (Capa == cgFormas) {
    // GetFormaNodo may return null for a row without a shape, in which case the click is ignored.
    if (const TForma* F = modelo.GetFormaNodo(Fila)) {
      switch (Columna) {
        case ColumnaColor:
          ElegirColor(Global, F->ColorPropio,
                      [this, Fila](int Color) { modelo.EstablecerColorForma(Fila, Color); });
          break;
        case ColumnaColorComun:
          Guardar([&] { modelo.AlternarColorComunForma(Fila); });
          break;
        case ColumnaTransparencia:
          Guardar([&] { modelo.CambiarTransparenciaForma(Fila); });
          break;
        default:
          break;
      }
    }
  }
  DibujarOpcionesExtra();
}

void TPanelFiltrosGraficos::ElegirColor(QPoint Global, int Actual,
                                        const std::function<void(int)>& Elegido) {
  // The picker is preselected with the current colour and placed at the pointer before it is shown
  // modally. On cancel, nothing changes and the modified mark is not touched; only an accepted
  // colour runs Elegido inside Guardar.
  TPanelColores& P = PanelColores();
  P.SeleccionarColor(Actual);
  P.move(Global);
  if (MostrarModal(P) != QDialog::Accepted) return;
  const int Color = P.ColorSeleccionado();
  Guardar([&] { Elegido(Color); });
}

void TPanelFiltrosGraficos::Guardar(const std::function<void()>& Cambio) {
  AplicarConGancho(AplicarGuardado, Cambio);
}

TPanelColores& TPanelFiltrosGraficos::PanelColores() {
  // The hook's picker is preferred. If the hook is empty or returns null, the panel creates its
  // own picker on first use and reuses it on later calls.
  if (ObtenerPanelColores)
    if (TPanelColores* P = ObtenerPanelColores()) return *P;
  if (!panelColoresPropio) panelColoresPropio = std::make_unique<TPanelColores>();
  return *panelColoresPropio;
}

// Movimiento is one of the model's SubirPrimero, SubirUno, BajarUno or BajarUltimo. The model
// reports the move back through NodoMovido, and the buttons are refreshed afterwards because the
// row's position, and so what it can do, has changed.
void TPanelFiltrosGraficos::Mover(int (TFiltrosGraficos::*Movimiento)(TCapaGrafica, int)) {
  TCapaGrafica Capa;
  int Fila;
  if (!Ubicar(NodoSeleccionado(), Capa, Fila) || Fila < 0) return;
  (modelo.*Movimiento)(Capa, Fila);
  ActualizarBotones();
}

void TPanelFiltrosGraficos::EstablecerTodos(bool Visible) {
  TCapaGrafica Capa;
  int Fila;
  // This only acts on a layer node; entity rows return early.
  if (!Ubicar(NodoSeleccionado(), Capa, Fila) || Fila >= 0) return;
  Guardar([&] { modelo.EstablecerTodos(Capa, Visible); });
}

void TPanelFiltrosGraficos::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  // The buttons are refreshed on every showing, because the selection or the model may have
  // changed while the window was hidden.
  ActualizarBotones();
}


// --- The model's changes ----------------------------------------------------------------

void TPanelFiltrosGraficos::MostrarNodoEntidad(QTreeWidgetItem& Item,
                                              const TNodoEntidadCapa& Nodo) const {
  Item.setText(ColumnaTitulo, QString::fromStdString(Nodo.Titulo));
  Item.setIcon(ColumnaTitulo, IconoCapa(Nodo.Icono));
  // An entity's state icon comes from the model's IndiceEstado, stored under the same role that
  // layer nodes use.
  Item.setData(ColumnaTitulo, RolEstado, Nodo.IndiceEstado);
}

void TPanelFiltrosGraficos::MostrarEstadoCapa(TCapaGrafica Capa) {
  // Layer nodes store 1 under RolEstado when the layer is visible and 2 when it is hidden.
  nodosCapas[static_cast<std::size_t>(Capa)]->setData(ColumnaTitulo, RolEstado,
                                                      modelo.ObtenerVisibilidadCapa(Capa) ? 1 : 2);
}

void TPanelFiltrosGraficos::CapaCambiada(TCapaGrafica Capa) {
  MostrarEstadoCapa(Capa);
  // The shapes' common colour is layer 5's.
  if (Capa == cgFormas) DibujarOpcionesExtra();
}

void TPanelFiltrosGraficos::NodoAgregado(TCapaGrafica Capa, int Fila) {
  // A new entity node is marked with -1 under RolCapa so that Ubicar treats it as an entity of its
  // parent layer, and it is inserted at the model's own row index.
  auto* Item = new QTreeWidgetItem;
  Item->setData(ColumnaTitulo, RolCapa, -1);
  Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  MostrarNodoEntidad(*Item, modelo.GetNodosCapa(Capa)[static_cast<std::size_t>(Fila)]);
  QTreeWidgetItem* Padre = nodosCapas[static_cast<std::size_t>(Capa)];
  Padre->insertChild(Fila, Item);
  // A layer opens with its first entity, so that what it lists is in sight.
  if (Padre->childCount() == 1) Padre->setExpanded(true);
}

void TPanelFiltrosGraficos::NodoEliminado(TCapaGrafica Capa, int Fila) {
  // takeChild detaches the node from the tree, and the panel then deletes it, since a detached
  // item has no owner.
  delete nodosCapas[static_cast<std::size_t>(Capa)]->takeChild(Fila);
}

void TPanelFiltrosGraficos::NodoMovido(TCapaGrafica Capa, int Desde, int Hasta) {
  QTreeWidgetItem* Padre = nodosCapas[static_cast<std::size_t>(Capa)];
  TArbolCapas* Arbol = Arboles[static_cast<std::size_t>(SolapaCapa(Capa))];
  // The panel checks whether the moved node was current before detaching it, because takeChild can
  // move the current item elsewhere. Hasta indexes the children after the removal; for example,
  // moving row 0 to the end of three rows takes it out and inserts it at 2.
  const bool Seleccionado = Arbol->currentItem() == Padre->child(Desde);
  QTreeWidgetItem* Item = Padre->takeChild(Desde);
  Padre->insertChild(Hasta, Item);
  if (Seleccionado) Arbol->setCurrentItem(Item, ColumnaTitulo);
}

void TPanelFiltrosGraficos::NodoCambiado(TCapaGrafica Capa, int Fila) {
  // child returns null for a row the tree does not have, in which case nothing is updated.
  if (QTreeWidgetItem* Item = nodosCapas[static_cast<std::size_t>(Capa)]->child(Fila))
    MostrarNodoEntidad(*Item, modelo.GetNodosCapa(Capa)[static_cast<std::size_t>(Fila)]);
}

void TPanelFiltrosGraficos::CapasRestablecidas() {
  // After a reset, every layer's state icon is reread from the model, the grouping layers are
  // reopened and the options are repainted.
  for (int c = 0; c < NumeroCapas; ++c) MostrarEstadoCapa(static_cast<TCapaGrafica>(c));
  ExpandirAgrupadoras();
  DibujarOpcionesExtra();
}

void TPanelFiltrosGraficos::ExpandirAgrupadoras() {
  for (TCapaGrafica Capa : CapasAgrupadoras) nodosCapas[static_cast<std::size_t>(Capa)]->setExpanded(true);
}

void TPanelFiltrosGraficos::ActualizandoCambiado() {
  // Bulk changes run inside one tree update.
  const bool Suspender = modelo.GetActualizando();
  // While the model is updating, the trees neither repaint nor emit signals, so the selection
  // lambdas do not run on intermediate states. Once it is done, painting resumes and the grouping
  // layers are reopened, since bulk changes may have collapsed them.
  for (TArbolCapas* A : Arboles) {
    A->setUpdatesEnabled(!Suspender);
    A->blockSignals(Suspender);
  }
  if (Suspender) return;
  ExpandirAgrupadoras();
  ActualizarBotones();
}

void TPanelFiltrosGraficos::SolapasCambiadas() {
  // A tab the model does not offer is hidden rather than removed, so tab indices and the Arboles
  // array stay aligned with TSolapaCapas.
  const std::array<bool, NumeroSolapas>& Ofrecidas = modelo.GetSolapasOfrecidas();
  for (int s = 0; s < NumeroSolapas; ++s)
    PanelSolapasCapas->setTabVisible(s, Ofrecidas[static_cast<std::size_t>(s)]);
}
