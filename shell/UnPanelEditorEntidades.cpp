// The property editor window: the grid's model, cells and views, the node
// it shows, the current cell with the in-place editor, the commits, the
// cells' measures and the window's events. Its size and place on the screen
// are UnPanelEditorEntidadesTamano.cpp; the grid's mouse and keys
// UnPanelEditorEntidadesRatonTeclado.cpp.
#include "UnPanelEditorEntidades.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "UnAnchoTexto.h"
#include "UnAuxiliarQt.h"
#include "UnColoresFijos.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnServicioMensajes.h"
#include "UnServicioMenus.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTipoFila.h"
#include "UnValorEditado.h"
#include "UnVentanaPrincipal.h"

namespace {
constexpr int AnchoMinimo = 192, AnchoInicial = 237, AltoInicial = 232;  // pixels
constexpr int MargenTexto = 2;
const QColor ColorValor(0, 0, 128);  // navy

QString Q(const std::string& S) { return QString::fromStdString(S); }

}  // namespace

// The grid's rows as the core last wrote them; the view reads nothing else.
class TModeloEditorEntidades final : public QAbstractTableModel {
public:
  explicit TModeloEditorEntidades(const TEditorEntidades& Editor, QObject* Padre)
      : QAbstractTableModel(Padre), editor(Editor) {}
  int rowCount(const QModelIndex& P = {}) const override {
    return P.isValid() ? 0 : editor.NumeroFilas();
  }
  int columnCount(const QModelIndex& P = {}) const override { return P.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& I, int Rol) const override {
    if (!I.isValid() || Rol != Qt::DisplayRole) return {};
    return Q(I.column() == 0 ? editor.Titulo(I.row()) : editor.Valor(I.row()));
  }
  void Reiniciar() {
    beginResetModel();
    endResetModel();
  }
  void Cambiado() {
    if (editor.NumeroFilas() > 0) emit dataChanged(index(0, 0), index(editor.NumeroFilas() - 1, 1));
  }

private:
  const TEditorEntidades& editor;
};

namespace {

// The cells as the window draws them: grey bold captions, tooltip-coloured
// headers, navy values with the row kind's button, a dotted focus rectangle
// on the current row's value.
class TDelegadoEditor final : public QStyledItemDelegate {
public:
  TDelegadoEditor(const TPanelEditorEntidades& Panel, QObject* Padre)
      : QStyledItemDelegate(Padre), panel(Panel) {}

  void paint(QPainter* P, const QStyleOptionViewItem& Opcion, const QModelIndex& I) const override {
    const TEditorEntidades& E = panel.Editor();
    const int Fila = I.row();
    const QRect r = Opcion.rect;
    const bool Cabecera = E.EsCabecera(Fila);
    QFont Fuente = Opcion.font;
    P->save();
    // Black texts on the fills they were chosen for, whatever the style.
    if (I.column() == 0) {
      P->fillRect(r, ColorFondoBoton());
      Fuente.setBold(true);
      P->setPen(Qt::black);
    } else if (Cabecera) {
      P->fillRect(r, ColorFondoConsejo());
      Fuente.setBold(true);
      P->setPen(Qt::black);
    } else {
      P->fillRect(r, Qt::white);
      P->setPen(ColorValor);
    }
    P->setFont(Fuente);
    const QString Texto = I.data().toString();
    P->drawText(r.adjusted(MargenTexto, 0, -MargenTexto, 0), Qt::AlignLeft | Qt::AlignVCenter,
                Texto);
    if (I.column() == 1 && !Cabecera) {
      DibujarBoton(P, Opcion, E.Boton(Fila));
      // The focus rectangle, drawn by the window itself: a style may draw
      // its own only after a focus change by the keyboard, or faintly.
      if (Fila == panel.FilaActual()) {
        P->setPen(QPen(Qt::black, 1, Qt::DotLine));
        P->setBrush(Qt::NoBrush);
        P->drawRect(r.adjusted(0, 0, -1, -1));
      }
    }
    P->restore();
  }

private:
  void DibujarBoton(QPainter* P, const QStyleOptionViewItem& Opcion, TBotonFila Boton) const {
    if (Boton == TBotonFila::Ninguno) return;
    const int Lado = panel.AltoFilas();
    QStyleOption o;
    o.initFrom(panel.GridEditor);
    o.rect = QRect(Opcion.rect.right() - Lado + 1, Opcion.rect.top(), Lado, Lado);
    o.state |= QStyle::State_Enabled | QStyle::State_Raised;
    QStyle* s = panel.GridEditor->style();
    s->drawPrimitive(QStyle::PE_PanelButtonTool, &o, P, panel.GridEditor);
    o.rect.adjust(3, 3, -3, -3);
    s->drawPrimitive(Boton == TBotonFila::Desplegable ? QStyle::PE_IndicatorArrowDown
                                                      : QStyle::PE_IndicatorArrowRight,
                     &o, P, panel.GridEditor);
  }

  const TPanelEditorEntidades& panel;
};

// The grid hands presses and keys to the window, which moves the current
// cell by its own rule; it never edits through Qt's item editors.
class TRejillaEditor final : public QTableView {
public:
  TRejillaEditor(TPanelEditorEntidades& Panel, QWidget* Padre) : QTableView(Padre), panel(Panel) {}

protected:
  void mousePressEvent(QMouseEvent* Evento) override {
    setFocus(Qt::MouseFocusReason);
    panel.GridEditorMouseDown(Evento->position().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* Evento) override { mousePressEvent(Evento); }
  void mouseMoveEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent* Evento) override {
    if (!panel.GridEditorKeyPress(Evento->key(), Evento->text())) QTableView::keyPressEvent(Evento);
  }
  bool focusNextPrevChild(bool) override { return false; }

private:
  TPanelEditorEntidades& panel;
};

// Navigation keys of the in-place editor go to the grid, as in the grid.
class TNavegacionEditor final : public QObject {
public:
  TNavegacionEditor(TPanelEditorEntidades& Panel, QObject* Padre) : QObject(Padre), panel(Panel) {}

protected:
  bool eventFilter(QObject*, QEvent* Evento) override {
    if (Evento->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_PageUp && k != Qt::Key_PageDown &&
        k != Qt::Key_Tab && k != Qt::Key_Backtab)
      return false;
    return panel.GridEditorKeyPress(k, {});
  }

private:
  TPanelEditorEntidades& panel;
};

QPointer<TPanelFiltrosGraficos> PanelCapas() {
  return Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
}

}  // namespace

TPanelEditorEntidades::TPanelEditorEntidades(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelEditorEntidades");
  setWindowTitle("Editor de Propiedades");
  setMinimumWidth(AnchoMinimo);
  resize(AnchoInicial, AltoInicial);
  setFont(QApplication::font());

  auto* Disposicion = new QVBoxLayout(this);
  Disposicion->setContentsMargins(0, 0, 0, 0);
  GridEditor = new TRejillaEditor(*this, this);
  GridEditor->setObjectName("GridEditor");
  // The window's height follows its rows, down to none.
  GridEditor->setMinimumSize(1, 1);
  Disposicion->addWidget(GridEditor);
  modelo = new TModeloEditorEntidades(editor, this);
  GridEditor->setModel(modelo);
  GridEditor->setItemDelegate(new TDelegadoEditor(*this, GridEditor));
  GridEditor->horizontalHeader()->hide();
  GridEditor->verticalHeader()->hide();
  GridEditor->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  AjustarAltoFilas();
  GridEditor->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  GridEditor->horizontalHeader()->setDefaultSectionSize(AnchoColumnaTitulo);
  GridEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridEditor->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridEditor->setSelectionMode(QAbstractItemView::NoSelection);
  GridEditor->setShowGrid(true);
  GridEditor->setTabKeyNavigation(false);
  GridEditor->setFocusPolicy(Qt::StrongFocus);

  EditorEnLinea = new QLineEdit(GridEditor->viewport());
  EditorEnLinea->setObjectName("EditorEnLinea");
  EditorEnLinea->setFrame(false);
  EditorEnLinea->hide();
  filtro = InstalarFiltroNumerico(*EditorEnLinea);
  // Escape gives back what the field holds, so it changes nothing.
  connect(EditorEnLinea, &QLineEdit::textChanged, this,
          [this](const QString& T) { filtro->TextoEscape = T.toStdString(); });
  connect(filtro, &TFiltroTeclaNumerica::Enter, this, [this] { TeclaEnter(); });
  EditorEnLinea->installEventFilter(new TNavegacionEditor(*this, EditorEnLinea));
  connect(GridEditor->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { SituarEditorEnLinea(); });

  SubMenuSiNo = new QMenu(this);
  SubMenuSiNo->setObjectName("SubMenuSiNo");
  OpcionNo = SubMenuSiNo->addAction("No");
  OpcionNo->setObjectName("OpcionNo");
  OpcionSi = SubMenuSiNo->addAction("Si");
  OpcionSi->setObjectName("OpcionSi");
  connect(OpcionNo, &QAction::triggered, this, [this] { OpcionSiNoClick(false); });
  connect(OpcionSi, &QAction::triggered, this, [this] { OpcionSiNoClick(true); });
  SubMenuPropiedades = new QMenu(this);
  SubMenuPropiedades->setObjectName("SubMenuPropiedades");

  TEnganchesVentana& h = EnganchesVentana();
  h.RefrescarEditorEntidades = [this] { ActualizarCeldas(); };
  h.MenuDatosClick = [this] { MostrarNodoSeleccionado(); };
  if (auto Capas = PanelCapas())
    Capas->Modelo().Enganches.EditarEntidad = [this](TEntidad* E) {
      SetNodo(E ? E->GetNodo() : nullptr);
      show();
    };

  SituarEnPizarra();
  GridEditor->setColumnWidth(0, AnchoColumnaTitulo);
}

TPanelEditorEntidades::~TPanelEditorEntidades() {
  TEnganchesVentana& h = EnganchesVentana();
  h.RefrescarEditorEntidades = nullptr;
  h.MenuDatosClick = nullptr;
  if (auto Capas = PanelCapas()) Capas->Modelo().Enganches.EditarEntidad = nullptr;
}

// --- Node and sections -----------------------------------------------------------------

void TPanelEditorEntidades::SetNodo(TNodoArbol* Nodo) {
  // The in-place editor is part of the grid: its focus is the grid's.
  if (editor.NodoEditado && Nodo != editor.NodoEditado &&
      (GridEditor->hasFocus() || EditorEnLinea->hasFocus()))
    ConfirmarEdicion();
  if (!Nodo) {
    SalirModoEdicion();
    editor.Vaciar();
    modelo->Reiniciar();
    Dimensionar();
    hide();
    return;
  }
  SalirModoEdicion();
  editor.Construir(Nodo);
  modelo->Reiniciar();
  // Row 1 unless it may not be chosen; then the first row that may.
  int Fila = -1;
  for (int f = 1; f < editor.NumeroFilas() && Fila < 0; ++f)
    if (editor.Seleccionable(f)) Fila = f;
  if (Fila >= 0) GridEditor->setCurrentIndex(modelo->index(Fila, 1));
  // A node shows from its first row.
  GridEditor->scrollToTop();
  ActualizarCeldas();
  EnsancharAlContenido();
  Dimensionar();
}

void TPanelEditorEntidades::SituarEnPizarra() {
  TVentanaHerramienta::SituarEnPizarra();
  SalirModoEdicion();
  editor.Vaciar();
  modelo->Reiniciar();
}

void TPanelEditorEntidades::OlvidarNodo(TNodoArbol* Nodo) {
  if (!editor.Contiene(Nodo)) return;
  // Nothing is committed to an entity that is going; with nothing left to
  // show the window goes, as for no node.
  SalirModoEdicion();
  editor.Vaciar();
  modelo->Reiniciar();
  Dimensionar();
  hide();
}

void TPanelEditorEntidades::MostrarNodoSeleccionado() {
  const auto& Seleccionado = EnganchesVentana().GetNodoSeleccionado;
  SetNodo(Seleccionado ? Seleccionado() : nullptr);
  show();
  Activar();
}

void TPanelEditorEntidades::ActualizarCeldas() {
  editor.ActualizarTextos();
  modelo->Cambiado();
  const int Fila = FilaActual();
  if (modoEdicion && Fila >= 0) EditorEnLinea->setText(Q(editor.Valor(Fila)));
  GridEditor->viewport()->update();
}


// --- Current cell and the in-place editor -----------------------------------------------------

int TPanelEditorEntidades::FilaActual() const {
  const QModelIndex I = GridEditor->currentIndex();
  return I.isValid() && editor.FilaValida(I.row()) ? I.row() : -1;
}

bool TPanelEditorEntidades::SeleccionarFila(int Fila) {
  if (!editor.Seleccionable(Fila)) return false;
  if (Fila == FilaActual()) return true;
  if (isVisible()) ConfirmarEdicion();
  SalirModoEdicion();
  GridEditor->setCurrentIndex(modelo->index(Fila, 1));
  GridEditor->scrollTo(modelo->index(Fila, 1));
  GridEditor->viewport()->update();
  return true;
}

void TPanelEditorEntidades::EntrarModoEdicion(const QString* Texto) {
  const int Fila = FilaActual();
  if (Fila < 0 || !TipoTecleado(editor.Tipo(Fila))) return;
  filtro->SoloPositivos = editor.SoloPositivos(Fila);
  filtro->SoloEnteros = false;
  if (!modoEdicion || Texto) EditorEnLinea->setText(Texto ? *Texto : Q(editor.Valor(Fila)));
  modoEdicion = true;
  SituarEditorEnLinea();
  EditorEnLinea->show();
  EditorEnLinea->setFocus();
}

void TPanelEditorEntidades::SalirModoEdicion() {
  if (!modoEdicion) return;
  modoEdicion = false;
  const bool ConFoco = EditorEnLinea->hasFocus();
  EditorEnLinea->hide();
  if (ConFoco) GridEditor->setFocus();
}

void TPanelEditorEntidades::SituarEditorEnLinea() {
  const int Fila = FilaActual();
  if (!modoEdicion || Fila < 0) return;
  QRect r = GridEditor->visualRect(modelo->index(Fila, 1));
  r.setHeight(AltoFilas());
  // The row's button stays visible and pressable beside the text.
  if (editor.Boton(Fila) != TBotonFila::Ninguno) r.setRight(r.right() - AltoFilas());
  EditorEnLinea->setGeometry(r);
}

QRect TPanelEditorEntidades::RectanguloBoton(int Fila) const {
  const QRect r = GridEditor->visualRect(modelo->index(Fila, 1));
  const int Lado = AltoFilas();
  return QRect(r.right() - Lado + 1, r.top(), Lado, Lado);
}

// --- Commits ---------------------------------------------------------------------------------------

void TPanelEditorEntidades::AvisarCambio() {
  if (VentanaPrincipal) VentanaPrincipal->Refrescar();
  // The main window's refresh rewrites the cells only while this window shows.
  if (!isVisible()) ActualizarCeldas();
}

void TPanelEditorEntidades::TeclaEnter() {
  const int Fila = FilaActual();
  if (!modoEdicion || Fila < 0) return;
  const std::string Texto = EditorEnLinea->text().toStdString();
  TResultadoConfirmacion Resultado = TResultadoConfirmacion::Nada;
  AplicarGuardado(VentanaPrincipal, [&] { Resultado = editor.Confirmar(Fila, Texto); });
  switch (Resultado) {
    case TResultadoConfirmacion::Nada:
      return;
    case TResultadoConfirmacion::NoValido: {
      // The cell shows the entity's value again and editing ends before the
      // message, so the deactivation the message causes commits nothing.
      EditorEnLinea->setText(Q(editor.Valor(Fila)));
      SalirModoEdicion();
      ServicioMensajes().Error(MensajeValorNoValido(editor.Titulo(Fila), Texto));
      return;
    }
    case TResultadoConfirmacion::Confirmado:
      AvisarCambio();
      if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
      return;
  }
}

void TPanelEditorEntidades::ConfirmarEdicion() {
  const int Fila = FilaActual();
  if (!editor.NodoEditado || Fila < 0) return;
  const int t = editor.Tipo(Fila);
  if (t == 2 || t == 6 || t == 7) return;
  TeclaEnter();
  SalirModoEdicion();
}

void TPanelEditorEntidades::OpcionSiNoClick(bool Si) {
  AplicarSiNo([&] { return editor.ElegirSiNo(FilaPulsada, Si); });
}

void TPanelEditorEntidades::AplicarSiNo(const std::function<bool()>& Elegir) {
  bool Elegido = false;
  AplicarGuardado(VentanaPrincipal, [&] { Elegido = Elegir(); });
  if (!Elegido) return;
  SetNodo(editor.NodoEditado);
  if (auto Capas = PanelCapas()) Capas->Modelo().ActualizarEntidadesCapas();
  AvisarCambio();
}

void TPanelEditorEntidades::MostrarMenuPropiedades(int Fila, QPoint Global) {
  SubMenuPropiedades->clear();
  for (const TElementoMenuPropiedades& Elemento : editor.ElementosMenuPropiedades(Fila)) {
    QAction* A = SubMenuPropiedades->addAction(Q(Elemento.Nombre));
    connect(A, &QAction::triggered, this, [this, Fila, Elemento] {
      bool Elegido = false;
      AplicarGuardado(VentanaPrincipal, [&] { Elegido = editor.ElegirElemento(Fila, Elemento); });
      if (!Elegido) return;
      ActualizarCeldas();
      AvisarCambio();
    });
  }
  MostrarMenuEmergente(*SubMenuPropiedades, Global);
}

// --- Cell measures ------------------------------------------------------------------------------------

int TPanelEditorEntidades::AnchoContenido(int Columna) const {
  QFont Negrita = GridEditor->font();
  Negrita.setBold(true);
  const QFontMetricsF Titulo(Negrita), Valor(GridEditor->font());
  int Ancho = 0;
  for (int f = 0; f < editor.NumeroFilas(); ++f) {
    // As the cells are drawn: captions and headers bold, a margin each side,
    // the row's button at the value's right end.
    const bool Cabecera = editor.EsCabecera(f);
    const QString Texto = Q(Columna == 0 ? editor.Titulo(f) : editor.Valor(f));
    int w = AnchoTexto(Columna == 0 || Cabecera ? Titulo : Valor, Texto) + 2 * MargenTexto;
    if (Columna == 1 && !Cabecera && editor.Boton(f) != TBotonFila::Ninguno) w += AltoFilas();
    Ancho = std::max(Ancho, w);
  }
  return Ancho;
}

int TPanelEditorEntidades::AltoFilas() const {
  QFont Negrita = GridEditor->font();
  Negrita.setBold(true);
  const int Texto =
      std::max(QFontMetrics(Negrita).height(), QFontMetrics(GridEditor->font()).height());
  return std::max(AltoFila, Texto + 2);
}

void TPanelEditorEntidades::AjustarAltoFilas() {
  // A Qt section holds the cell and its grid line; the minimum first, so
  // that the default is never held above a smaller one.
  const int Seccion = AltoFilas() + 1;
  QHeaderView* Filas = GridEditor->verticalHeader();
  Filas->setMinimumSectionSize(std::min(Filas->minimumSectionSize(), Seccion));
  Filas->setDefaultSectionSize(Seccion);
  Filas->setMinimumSectionSize(Seccion);
}

// --- Window events ------------------------------------------------------------------------------------

void TPanelEditorEntidades::changeEvent(QEvent* Evento) {
  TVentanaHerramienta::changeEvent(Evento);
  if (Evento->type() == QEvent::ActivationChange && !isActiveWindow()) ConfirmarEdicion();
  if (Evento->type() == QEvent::FontChange && GridEditor) {
    AjustarAltoFilas();
    Dimensionar();
  }
}

void TPanelEditorEntidades::closeEvent(QCloseEvent* Evento) {
  if (isVisible()) ConfirmarEdicion();
  TVentanaHerramienta::closeEvent(Evento);
}

void TPanelEditorEntidades::resizeEvent(QResizeEvent* Evento) {
  TVentanaHerramienta::resizeEvent(Evento);
  Dimensionar();
}

void TPanelEditorEntidades::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  // The frame is known once the window shows: the height and place follow it.
  Dimensionar();
}
