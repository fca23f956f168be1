/*
 * Builds and runs the instant-results tool window. Each of the two pages is a splitter: on one
 * side a check-box tree that chooses columns, on the other a fixed-width names table beside a
 * value grid. Both tables read the panel's own TResultadosInstantaneos through two models, without
 * a copy. Ticking a tree item updates the page's column selector and resets its value model, and a
 * change of rows reported through AlCambiarFilas resets both models. Every reset or data change of
 * a model resizes that page's columns. The position and the decimals repaint the cells of both
 * pages without resetting them.
 */
#include "UnPanelResultadosInstantaneos.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "UnAnchoTexto.h"
#include "UnCajaEntera.h"
#include "UnRejillaResultadosInstantaneos.h"
#include "UnSplitter.h"
#include "UnTMovimientoRelativo.h"

namespace {

// AnchoColumna is both the default and the least width of a value column; AnchoNombres is the
// least width of the whole names view.
constexpr int AnchoColumna = 92, AnchoNombres = 120;  // the least they take, in pixels

// Points and links have separate variable tables, so the count of a category depends on the page.
int NumeroVariables(TPaginaResultados Pagina, int Categoria) {
  return Pagina == pagPuntos ? NumeroVariablesPunto(Categoria) : NumeroVariablesEslabon(Categoria);
}

// The item is created checked. The four roles record its level and indices so that MarcaCambiada
// can tell which selector setter to call. The value -1 marks a variable or component index that
// does not apply at that level.
QTreeWidgetItem* NuevoItem(int Nivel, int Categoria, int Variable, int Componente,
                           const std::string& Texto) {
  auto* I = new QTreeWidgetItem(QStringList{QString::fromStdString(Texto)});
  I->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  I->setCheckState(0, Qt::Checked);
  I->setData(0, TPanelResultadosInstantaneos::RolNivel, Nivel);
  I->setData(0, TPanelResultadosInstantaneos::RolCategoria, Categoria);
  I->setData(0, TPanelResultadosInstantaneos::RolVariable, Variable);
  I->setData(0, TPanelResultadosInstantaneos::RolComponente, Componente);
  return I;
}

// Setup shared by both tables of a page: the two-line header and no row numbers. The cells are
// display only, with no focus, selection or editing.
QTableView* NuevaTabla(QWidget* Padre, QAbstractItemModel* Modelo) {
  auto* T = new QTableView(Padre);
  T->setHorizontalHeader(new TCabeceraResultadosInstantaneos(T));
  T->setModel(Modelo);
  T->verticalHeader()->hide();
  T->horizontalHeader()->setDefaultSectionSize(AnchoColumna);
  T->setFocusPolicy(Qt::NoFocus);
  T->setSelectionMode(QAbstractItemView::NoSelection);
  T->setEditTriggers(QAbstractItemView::NoEditTriggers);
  T->setWordWrap(false);
  return T;
}

}  // namespace

TPanelResultadosInstantaneos::TPanelResultadosInstantaneos(QWidget* Padre)
    : TVentanaHerramienta(Padre) {
  setObjectName("PanelResultadosInstantaneos");
  setWindowTitle("Resultados Instantaneos");
  resize(640, 320);
  auto* Principal = new QVBoxLayout(this);
  Principal->setContentsMargins(2, 2, 2, 2);
  Paginas = new QTabWidget(this);
  Paginas->setObjectName("PageControl");
  Paginas->addTab(CrearPagina(pagPuntos), "Puntos");
  Paginas->addTab(CrearPagina(pagEslabones), "Eslabones");
  Principal->addWidget(Paginas, 1);

  auto* Pie = new QHBoxLayout;
  auto* Etiqueta = new QLabel("Nº Decimales", this);
  SpinEditNDecimales = new TCajaEntera(this);
  SpinEditNDecimales->setObjectName("SpinEditNDecimales");
  SpinEditNDecimales->setRange(TResultadosInstantaneos::MinDecimales,
                               TResultadosInstantaneos::MaxDecimales);
  // The value is set before the valueChanged connection below, so this initial value causes no
  // repaint.
  SpinEditNDecimales->setValue(modelo.Decimales);
  Etiqueta->setBuddy(SpinEditNDecimales);
  Pie->addWidget(Etiqueta);
  Pie->addWidget(SpinEditNDecimales);
  Pie->addStretch(1);
  Principal->addLayout(Pie);
  // Only a value the spin box accepted arrives here: an empty edit sends nothing.
  connect(SpinEditNDecimales, &QSpinBox::valueChanged, this, [this](int N) {
    // A repaint happens only when the state reports that it took the count.
    if (modelo.EstablecerDecimales(N)) RepintarValores();
  });

  // The public pointers alias the per-page widgets under their component names. They are only
  // valid here because both CrearPagina calls above have already filled paginas.
  ArbolVariablesPuntos = paginas[pagPuntos].Variables;
  ArbolVariablesEslabones = paginas[pagEslabones].Variables;
  ArbolNombresPuntos = paginas[pagPuntos].Nombres;
  ArbolNombresEslabones = paginas[pagEslabones].Nombres;
  ArbolResultadosPuntos = paginas[pagPuntos].Valores;
  ArbolResultadosEslabones = paginas[pagEslabones].Valores;

  // The state calls this when a page's rows change. Resetting both models emits modelReset, which
  // runs AjustarAnchos with Reconstruida true.
  modelo.AlCambiarFilas = [this](TPaginaResultados P) {
    paginas[P].ModeloNombres->Reconstruir();
    paginas[P].ModeloValores->Reconstruir();
  };
}

TPanelResultadosInstantaneos::~TPanelResultadosInstantaneos() {
  // The callback is cleared first, so that no row change during teardown reaches models that are
  // about to go.
  modelo.AlCambiarFilas = nullptr;
  // The grids' models read the state, which goes before the child widgets.
  for (TPagina& P : paginas) {
    P.Nombres->setModel(nullptr);
    P.Valores->setModel(nullptr);
  }
}

QWidget* TPanelResultadosInstantaneos::CrearPagina(TPaginaResultados Pagina) {
  // The page's record is filled here, and later code reaches every widget and model of the page
  // through it.
  TPagina& P = paginas[Pagina];
  const bool Puntos = Pagina == pagPuntos;
  auto* Division = new TSplitter(Qt::Horizontal);
  P.Variables = new QTreeWidget(Division);
  P.Variables->setObjectName(Puntos ? "ArbolVariablesPuntos" : "ArbolVariablesEslabones");
  P.Variables->setHeaderHidden(true);
  P.Variables->setFocusPolicy(Qt::NoFocus);
  LlenarSelector(Pagina);
  // The connection is made after LlenarSelector, and its items already carry their check state
  // before they are added. Filling the tree therefore sends nothing to the selector.
  connect(P.Variables, &QTreeWidget::itemChanged, this,
          [this, Pagina](QTreeWidgetItem* I, int) { MarcaCambiada(Pagina, I); });

  auto* Rejilla = new QWidget(Division);
  auto* Fila = new QHBoxLayout(Rejilla);
  Fila->setContentsMargins(0, 0, 0, 0);
  Fila->setSpacing(0);
  // The names model has one column, the entity names. The values model has one column per selected
  // column.
  P.ModeloNombres = new TModeloResultadosInstantaneos(modelo, Pagina, true, this);
  P.ModeloValores = new TModeloResultadosInstantaneos(modelo, Pagina, false, this);
  P.Nombres = NuevaTabla(Rejilla, P.ModeloNombres);
  P.Nombres->setObjectName(Puntos ? "ArbolNombresPuntos" : "ArbolNombresEslabones");
  P.Nombres->horizontalHeader()->setStretchLastSection(true);
  // The names view has no vertical bar of its own; the grid's bar moves it. Both views always show
  // a horizontal bar, so their viewports keep the same height and the rows stay aligned.
  P.Nombres->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  P.Nombres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  P.Nombres->setFixedWidth(AnchoNombres);
  P.Valores = NuevaTabla(Rejilla, P.ModeloValores);
  P.Valores->setObjectName(Puntos ? "ArbolResultadosPuntos" : "ArbolResultadosEslabones");
  P.Valores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Fila->addWidget(P.Nombres);
  Fila->addWidget(P.Valores, 1);
  // One vertical scroll bar, the grid's, moves both.
  QScrollBar* Barra = P.Valores->verticalScrollBar();
  // The link runs both ways without looping, because setValue with the value a bar already has
  // emits no valueChanged.
  connect(Barra, &QScrollBar::valueChanged, P.Nombres->verticalScrollBar(), &QScrollBar::setValue);
  connect(P.Nombres->verticalScrollBar(), &QScrollBar::valueChanged, Barra, &QScrollBar::setValue);
  // The grid takes the extra space and the chooser cannot collapse. The chooser starts at its
  // measured width, but at least 150 pixels.
  Division->setStretchFactor(1, 1);
  Division->setCollapsible(0, false);
  Division->setSizes({std::max(150, AjustarSelector(Pagina)), 480});
  // A reset means the rows or columns changed, so the widths are measured again exactly. A data
  // change only lets the columns grow.
  for (TModeloResultadosInstantaneos* M : {P.ModeloNombres, P.ModeloValores}) {
    connect(M, &QAbstractItemModel::modelReset, this,
            [this, Pagina] { AjustarAnchos(Pagina, true); });
    connect(M, &QAbstractItemModel::dataChanged, this,
            [this, Pagina] { AjustarAnchos(Pagina, false); });
  }
  return Division;
}

// Each column's width is the widest of its header lines (plus the header margins) and of its cell
// texts (plus the cell margins). For a value column this is never below 92 pixels.
void TPanelResultadosInstantaneos::AjustarAnchos(TPaginaResultados Pagina, bool Reconstruida) {
  TPagina& P = paginas[Pagina];
  for (QTableView* T : {P.Nombres, P.Valores}) {
    const QAbstractItemModel* M = T->model();
    if (!M) continue;
    // As the default cells lay out their texts, and the header its lines.
    const int Margen = T->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, T) + 1;
    const QFontMetricsF Cabecera(T->horizontalHeader()->font());
    for (int c = 0; c < M->columnCount(); ++c) {
      // The names column starts from 0, because its floor of 120 applies to the whole view below.
      int Ancho = T == P.Valores ? AnchoColumna : 0;
      for (const QString& Linea : M->headerData(c, Qt::Horizontal).toString().split('\n'))
        Ancho = std::max(Ancho, AnchoTexto(Cabecera, Linea) +
                                    2 * TCabeceraResultadosInstantaneos::MargenTexto);
      for (int r = 0; r < M->rowCount(); ++r) {
        const QModelIndex I = M->index(r, c);
        // Name cells return a bold font from the model. Value cells return none and are measured
        // in the view's font.
        const QVariant F = I.data(Qt::FontRole);
        const QFontMetricsF Medidas(F.isValid() ? F.value<QFont>() : T->font());
        Ancho = std::max(Ancho, AnchoTexto(Medidas, I.data().toString()) + 2 * Margen);
      }
      if (T == P.Nombres) {
        // One column, stretched over the view's fixed width.
        const int Fijo = std::max(AnchoNombres, Ancho + 2 * T->frameWidth());
        // Example: the view is 130 wide after a rebuild and the values later need only 110; it
        // stays 130. If they need 140, it grows to 140. On the next rebuild it takes the exact
        // need.
        if (Reconstruida ? Fijo != T->width() : Fijo > T->width()) T->setFixedWidth(Fijo);
      } else if (Reconstruida ? Ancho != T->columnWidth(c) : Ancho > T->columnWidth(c)) {
        T->setColumnWidth(c, Ancho);
      }
    }
  }
}

// The width is the widest item plus both frames plus a scroll bar's extent, so that items still
// fit when the vertical bar appears. It becomes the minimum width and is returned for the
// splitter's starting size.
int TPanelResultadosInstantaneos::AjustarSelector(TPaginaResultados Pagina) {
  QTreeWidget* T = paginas[Pagina].Variables;
  // The tree's own measure (with each item's indentation), public in its base.
  const QAbstractItemView& Vista = *T;
  const int Ancho = Vista.sizeHintForColumn(0) + 2 * T->frameWidth() +
                    T->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, T);
  T->setMinimumWidth(Ancho);
  return Ancho;
}

void TPanelResultadosInstantaneos::changeEvent(QEvent* Evento) {
  TVentanaHerramienta::changeEvent(Evento);
  // Only the choosers are measured again here. The grid columns change width on the next reset or
  // data change.
  if (Evento->type() == QEvent::FontChange)
    for (const TPaginaResultados P : {pagPuntos, pagEslabones}) AjustarSelector(P);
}

// ItemVariable finds items by child position using the raw indices, so it depends on this
// insertion order: categories, then variables by v, then components by k.
void TPanelResultadosInstantaneos::LlenarSelector(TPaginaResultados Pagina) {
  QTreeWidget* T = paginas[Pagina].Variables;
  for (int c = catCinematica; c <= catDinamica; ++c) {
    QTreeWidgetItem* Categoria = NuevoItem(0, c, -1, -1, NombreCategoriaVariable(c));
    T->addTopLevelItem(Categoria);
    for (int v = 0; v < NumeroVariables(Pagina, c); ++v) {
      const bool Vectorial = Pagina == pagPuntos ? EsVectorialVariablePunto(c, v)
                                                 : EsVectorialVariableEslabon(c, v);
      const std::string Nombre =
          Pagina == pagPuntos ? NombreVariablePunto(c, v) : NombreVariableEslabon(c, v);
      QTreeWidgetItem* Variable = NuevoItem(1, c, v, -1, Nombre);
      Categoria->addChild(Variable);
      // Scalar variables get no component children. Vectorial ones get one child per component,
      // from compModulo to compY.
      if (!Vectorial) continue;
      for (int k = compModulo; k <= compY; ++k)
        Variable->addChild(NuevoItem(2, c, v, k, NombreComponente(k)));
    }
  }
  T->expandAll();
}

// A value of -1 stops the descent at that level. For example, a category and a variable with the
// component left at -1 return the variable's item. An index with no child yields nullptr.
QTreeWidgetItem* TPanelResultadosInstantaneos::ItemVariable(TPaginaResultados Pagina, int Categoria,
                                                            int Variable, int Componente) const {
  QTreeWidgetItem* I = paginas[Pagina].Variables->topLevelItem(Categoria);
  if (I && Variable >= 0) I = I->child(Variable);
  if (I && Componente >= 0) I = I->child(Componente);
  return I;
}

// The items have no automatic tristate flag, so a check does not spread to the children in the
// tree. Each item's change is passed to the selector on its own, at the item's level.
void TPanelResultadosInstantaneos::MarcaCambiada(TPaginaResultados Pagina, QTreeWidgetItem* I) {
  const bool Marcado = I->checkState(0) == Qt::Checked;
  const int c = I->data(0, RolCategoria).toInt();
  const int v = I->data(0, RolVariable).toInt();
  TSelectorColumnas& S = modelo.Selectores[Pagina];
  switch (I->data(0, RolNivel).toInt()) {
    case 0:
      S.SetCategoria(c, Marcado);
      break;
    case 1:
      S.SetVariable(c, v, Marcado);
      break;
    default:
      S.SetComponente(c, v, I->data(0, RolComponente).toInt(), Marcado);
      break;
  }
  // Only the value model is reset. The selector changes the columns, and the rows and names stay
  // the same.
  paginas[Pagina].ModeloValores->Reconstruir();
}

// Only cell and header data changes are signalled, so the columns can grow but never shrink while
// the values move.
void TPanelResultadosInstantaneos::RepintarValores() {
  for (TPagina& P : paginas) {
    P.ModeloNombres->Repintar();
    P.ModeloValores->Repintar();
  }
}

void TPanelResultadosInstantaneos::MostrarPosicion(int Posicion) {
  modelo.Posicion = Posicion;
  RepintarValores();
}

// This is the program's path. The spin box's signal is blocked so that it does not call
// EstablecerDecimales a second time, and the box shows the state's stored count rather than N.
void TPanelResultadosInstantaneos::EstablecerDecimales(int N) {
  if (!modelo.EstablecerDecimales(N)) return;
  const QSignalBlocker Bloqueo(SpinEditNDecimales);
  SpinEditNDecimales->setValue(modelo.Decimales);
  RepintarValores();
}

void TPanelResultadosInstantaneos::ActualizarTitulo(const TMovimientoRelativo& Movimiento) {
  setWindowTitle(QString::fromStdString(TituloResultadosInstantaneos(Movimiento)));
  Paginas->setTabVisible(pagPuntos, PaginaPuntosVisible(Movimiento));
}

// Uses the frame currently in force.
void TPanelResultadosInstantaneos::ActualizarTitulo() { ActualizarTitulo(MovimientoRelativo()); }
