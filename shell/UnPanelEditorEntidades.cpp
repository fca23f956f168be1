#include "UnPanelEditorEntidades.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "UnAuxiliarQt.h"
#include "UnCentrarVentana.h"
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

void TPanelEditorEntidades::Dimensionar() {
  const int Alto = std::min(AlturaClienteEditor(editor.NumeroFilas(), AltoFilas()), AltoMaximo());
  if (height() != Alto) resize(width(), Alto);
  // The frame kept within the area's height, so that every row shown can
  // be reached.
  const QRect Area = AreaDisponible();
  const QRect Marco = frameGeometry();
  const int Arriba =
      std::clamp(Marco.top(), Area.top(), std::max(Area.top(), Area.bottom() + 1 - Marco.height()));
  if (!Area.isEmpty() && Arriba != Marco.top()) move(x(), Arriba);
  // The grid fills the window: its client width follows the window's at
  // once, where the viewport's is only updated after this resize.
  const int Titulo = std::max(AnchoColumnaTitulo, AnchoContenido(0));
  GridEditor->setColumnWidth(0, Titulo);
  GridEditor->setColumnWidth(1, AnchoColumnaValor(width() - BordesRejilla(), Titulo));
  SituarEditorEnLinea();
}

int TPanelEditorEntidades::AnchoContenido(int Columna) const {
  QFont Negrita = GridEditor->font();
  Negrita.setBold(true);
  const QFontMetrics Titulo(Negrita), Valor(GridEditor->font());
  int Ancho = 0;
  for (int f = 0; f < editor.NumeroFilas(); ++f) {
    // As the cells are drawn: captions and headers bold, a margin each side,
    // the row's button at the value's right end.
    const bool Cabecera = editor.EsCabecera(f);
    const QString Texto = Q(Columna == 0 ? editor.Titulo(f) : editor.Valor(f));
    int w = (Columna == 0 || Cabecera ? Titulo : Valor).horizontalAdvance(Texto) + 2 * MargenTexto;
    if (Columna == 1 && !Cabecera && editor.Boton(f) != TBotonFila::Ninguno) w += AltoFilas();
    Ancho = std::max(Ancho, w);
  }
  return Ancho;
}

QRect TPanelEditorEntidades::AreaDisponible() const {
  if (AreaPantalla) return AreaPantalla();
  const QScreen* Pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  return Pantalla ? Pantalla->availableGeometry() : QRect();
}

int TPanelEditorEntidades::AltoMaximo() const {
  const QRect Area = AreaDisponible();
  if (Area.isEmpty()) return std::numeric_limits<int>::max();
  return std::max(0, Area.height() - (frameGeometry().height() - height()));
}

int TPanelEditorEntidades::BordesRejilla() const {
  const bool Barra = AlturaClienteEditor(editor.NumeroFilas(), AltoFilas()) > AltoMaximo();
  return 2 * GridEditor->frameWidth() +
         (Barra ? GridEditor->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, GridEditor) : 0);
}

void TPanelEditorEntidades::EnsancharAlContenido() {
  const int Titulo = std::max(AnchoColumnaTitulo, AnchoContenido(0));
  EnsancharHasta(*this, Titulo + 1 + AnchoContenido(1) + BordesRejilla());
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

// --- Mouse and keys --------------------------------------------------------------------------------

void TPanelEditorEntidades::GridEditorMouseDown(QPoint Punto) {
  const int Fila = GridEditor->rowAt(Punto.y());
  const int Columna = GridEditor->columnAt(Punto.x());
  FilaPulsada = editor.FilaValida(Fila) ? Fila : -1;
  if (FilaPulsada < 0 || Columna < 0) {
    SalirModoEdicion();
    return;
  }
  if (Columna == 1) SeleccionarFila(Fila);
  if (Columna == 0 || editor.EsCabecera(Fila)) {
    SalirModoEdicion();
    return;
  }
  const int t = editor.Tipo(Fila);
  if (t == 0 || t == 1) {
    if (FilaActual() == Fila) EntrarModoEdicion();
    return;
  }
  const bool EnBoton = RectanguloBoton(Fila).contains(Punto);
  if (!EnBoton) {
    if ((t == 3 || t == 4 || t == 5) && FilaActual() == Fila)
      EntrarModoEdicion();
    else
      SalirModoEdicion();
    return;
  }
  SalirModoEdicion();
  const QPoint Esquina =
      GridEditor->viewport()->mapToGlobal(RectanguloBoton(Fila).bottomLeft() + QPoint(0, 1));
  switch (t) {
    case 2:
      MostrarMenuEmergente(*SubMenuSiNo, Esquina);
      break;
    case 3:
    case 4:
    case 5:
      editor.CambiarModo(Fila);
      ActualizarCeldas();
      break;
    case 6:
      MostrarMenuPropiedades(Fila, Esquina);
      break;
    case 7:
      if (editor.Boton(Fila) != TBotonFila::Ninguno) MostrarMenuPropiedades(Fila, Esquina);
      break;
    default:
      break;
  }
}

bool TPanelEditorEntidades::GridEditorKeyPress(int Tecla, const QString& Texto) {
  const int Actual = FilaActual();
  auto Mover = [this, Actual](int Paso, int Veces) {
    int Destino = Actual;
    for (int f = Actual + Paso; editor.FilaValida(f) && Veces > 0; f += Paso)
      if (editor.Seleccionable(f)) {
        Destino = f;
        --Veces;
      }
    if (Destino != Actual) SeleccionarFila(Destino);
    return true;
  };
  const int Pagina = std::max(1, GridEditor->viewport()->height() / (AltoFilas() + 1) - 1);
  switch (Tecla) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
      return Mover(1, 1);
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      return Mover(-1, 1);
    case Qt::Key_PageDown:
      return Mover(1, Pagina);
    case Qt::Key_PageUp:
      return Mover(-1, Pagina);
    case Qt::Key_F2:
      EntrarModoEdicion();
      return true;
    case Qt::Key_Space:
      // A Yes/No row answers Space as its menu would, with the other answer.
      if (Actual >= 0 && editor.Tipo(Actual) == 2) {
        const int Fila = Actual;
        AplicarSiNo([this, Fila] { return editor.ConmutarSiNo(Fila); });
        return true;
      }
      break;
    default:
      break;
  }
  // A character typed on the grid opens the editor and goes through its filter.
  if (Actual < 0 || Texto.isEmpty() || !Texto.front().isPrint() ||
      !TipoTecleado(editor.Tipo(Actual)))
    return false;
  const QString Vacio;
  EntrarModoEdicion(&Vacio);
  QKeyEvent Tecleo(QEvent::KeyPress, Tecla, Qt::NoModifier, Texto);
  QApplication::sendEvent(EditorEnLinea, &Tecleo);
  return true;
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
