/*
 * Shows the diagram configuration window: a label with the X quantity and its "..." button above a
 * two-tab widget, each tab a QTableView over Diagrama(). Each view's model reads its row count and
 * cell text from the diagram, and its delegate paints every cell from the same cell record. Clicks
 * never reach the views: an event filter on each viewport turns a left press into GridMouseDown.
 * GridMouseDown runs the diagram's PulsarRejilla inside the save hook, may open the colour picker,
 * then calls the program's hooks and repaints. The diagram's AlCambiarFilas hook resets the
 * matching model whenever rows come or go, and the destructor clears that hook.
 */
#include "UnPanelDiagramas.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "UnAccesoCanvas.h"
#include "UnPaletaColores.h"
#include "UnPanelColores.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnSeleccionResultados.h"
#include "UnServicioFormularios.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMecanica.h"
#include "UnTLienzoQt.h"

namespace {

// Lado is both the side of a component image and the fixed height of every row; the column widths
// come from a TGeometriaSeleccion built with it.
constexpr int Lado = TPanelDiagramas::LadoImagen;
constexpr TColor ColorBlanco = 0xFFFFFF;
constexpr TColor ColorPlata = 0xC0C0C0;
constexpr TColor ColorFondoInfo = 0xE1FFFF;  // the info-tip background (BGR)
constexpr TColor ColorAzulMarino = 0x800000;

// The links grid (DeEslabones) reads its columns from pagEslabones, the points grid from
// pagPuntos.
TPaginaResultados Pagina(bool DeEslabones) { return DeEslabones ? pagEslabones : pagPuntos; }

// Blanco, and any value outside the three cases, falls through to white.
TColor ColorFondo(TFondoCeldaDiagrama Fondo) {
  switch (Fondo) {
    case TFondoCeldaDiagrama::Info: return ColorFondoInfo;
    case TFondoCeldaDiagrama::Plata: return ColorPlata;
    case TFondoCeldaDiagrama::Blanco: break;
  }
  return ColorBlanco;
}

// Starts from a fresh TFuente, so nothing from an earlier call carries over, and writes with a
// transparent background. It is also called with an empty string only to install the font before
// measuring.
void Texto(TLienzo& L, TPuntoEntero P, const std::string& T, int Puntos, bool Negrita, TColor Color) {
  L.Fuente = TFuente{};
  L.Fuente.Nombre = "MS Sans Serif";
  L.Fuente.EstablecerPuntos(Puntos);
  L.Fuente.Negrita = Negrita;
  L.Fuente.Color = Color;
  L.FondoTexto = TFondoTexto::ftTransparente;
  L.EscribirTexto(P, T);
}

// The component images, drawn once.
const std::array<QPixmap, 4>& ImagenesComponente() {
  // A function-local static, built on the first call only; ImagenComponenteDiagrama returns a null
  // pixmap for indices other than ImagenComponente and ImagenEjeY, so entries 0 and 1 stay empty.
  static const std::array<QPixmap, 4> Imagenes = [] {
    std::array<QPixmap, 4> I;
    for (int k = 0; k < 4; ++k) I[static_cast<std::size_t>(k)] = TPanelDiagramas::ImagenComponenteDiagrama(k);
    return I;
  }();
  return Imagenes;
}

}  // namespace

// --- Model -------------------------------------------------------------------------

TModeloRejillaDiagrama::TModeloRejillaDiagrama(bool DeEslabones, QObject* Padre)
    : QAbstractTableModel(Padre), eslabones(DeEslabones) {}

// Only the invisible root has rows; a valid parent is a cell, which has no children in a table
// model.
int TModeloRejillaDiagrama::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : Diagrama().NumeroFilas(eslabones);
}

int TModeloRejillaDiagrama::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : NumeroColumnasPagina(Pagina(eslabones));
}

// Nothing is cached: each request reads the diagram's current cell.
QVariant TModeloRejillaDiagrama::data(const QModelIndex& Indice, int Rol) const {
  // The delegate paints the cell; only the name is offered as text.
  if (Rol != Qt::DisplayRole || !Indice.isValid()) return {};
  return QString::fromStdString(Diagrama().Celda(eslabones, Indice.row(), Indice.column()).Texto);
}

// The begin/end pair with nothing between makes the view forget its rows and ask rowCount again,
// which reads the diagram's current count.
void TModeloRejillaDiagrama::Reiniciar() {
  beginResetModel();
  endResetModel();
}

// Guarded because with zero rows or columns the bottom-right index would be invalid. One range
// covers the whole table, so every cell repaints without the row count being read again.
void TModeloRejillaDiagrama::Repintar() {
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// --- Delegate ----------------------------------------------------------------------

TDelegadoRejillaDiagrama::TDelegadoRejillaDiagrama(bool DeEslabones, QObject* Padre)
    : QStyledItemDelegate(Padre), eslabones(DeEslabones) {}

void TDelegadoRejillaDiagrama::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                                     const QModelIndex& Indice) const {
  const TCeldaDiagrama C = Diagrama().Celda(eslabones, Indice.row(), Indice.column());
  const QRect Q = Opcion.rect;
  // Opcion.rect is in widget coordinates, so the canvas is sized to the whole view widget when
  // there is one, and falls back to the cell's size otherwise.
  const QSize Superficie = Opcion.widget ? Opcion.widget->size() : Q.size();
  {
    // The inner scope ends the canvas before the component pixmaps are drawn straight onto Pintor
    // below.
    TLienzoQt L(*Pintor, TTamano{Superficie.width(), Superficie.height()});
    // QRect's right() and bottom() are the last pixel inside, so 1 is added to get an exclusive
    // edge: a cell at x 0, 16 wide, has right() 15 and Derecha 16.
    const TRectangulo R{Q.left(), Q.top(), Q.right() + 1, Q.bottom() + 1};
    L.EstablecerRecorte(R);
    RellenarRectangulo(L, R, ColorFondo(C.Fondo));
    if (C.Muestra)
      DibujarMuestra(L, CalcularRectanguloMuestra(TRectangulo{R.Izquierda, R.Arriba, R.Izquierda + Lado,
                                                               R.Arriba + Lado}),
                     C.ColorMuestra);
    if (!C.Texto.empty()) {
      // Writing an empty string only installs the 8-point bold font, so ExtensionTexto measures
      // with the font the text is drawn in.
      Texto(L, TPuntoEntero{0, 0}, "", 8, true, 0);  // the font, for measuring
      const TTamano T = L.ExtensionTexto(C.Texto);
      // Right-aligned text ends 2 px before the right edge; otherwise it starts 2 px in, after the
      // swatch square when there is one. With Izquierda 0 and a swatch, X is 16 + 2 = 18.
      const int X = C.AlineadoDerecha ? R.Derecha - 2 - T.Ancho : R.Izquierda + (C.Muestra ? Lado + 2 : 2);
      // Centres the text in a Lado-high band: text 13 px high starts (16 - 13) / 2 = 1 px below
      // the top.
      Texto(L, TPuntoEntero{X, R.Arriba + (Lado - T.Alto) / 2}, C.Texto, 8, true, 0);
    }
    if (C.Elipse) {
      // At the cell's right end, in the last image's square.
      const TColor Relleno = C.ElipseLlena ? ObtenerColor(C.ColorMuestra) : ColorFondo(C.Fondo);
      L.Pluma = TPluma{ColorSombraBoton, 1, TEstiloPluma::epSolida};
      L.Brocha = TBrocha{Relleno, TEstiloBrocha::ebSolida};
      // Inset 4 px inside the last Lado square: with Derecha 100 and Arriba 0 the ellipse spans
      // 88,4 to 96,12.
      L.Elipse(TRectangulo{R.Derecha - Lado + 4, R.Arriba + 4, R.Derecha - 4, R.Arriba + Lado - 4});
    }
    // The other entity's name starts 1 px past four Lado-wide image slots, at 6 points in navy.
    if (!C.Enlace.empty())
      Texto(L, TPuntoEntero{R.Izquierda + 4 * Lado + 1, R.Arriba + 2}, C.Enlace, 6, false, ColorAzulMarino);
    L.QuitarRecorte();
  }
  const auto& Imagenes = ImagenesComponente();
  // Entry k is drawn in the k-th Lado-wide square from the cell's left edge. The & 3 keeps the
  // index inside the four-image array.
  for (std::size_t k = 0; k < C.Imagenes.size(); ++k)
    if (C.Imagenes[k] != icNinguna)
      Pintor->drawPixmap(Q.left() + static_cast<int>(k) * Lado, Q.top(), Imagenes[C.Imagenes[k] & 3]);
}

// --- The window ----------------------------------------------------------------------

TPanelDiagramas::TPanelDiagramas(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelDiagramas");
  setWindowTitle(QString::fromUtf8("Configuración del Diagrama"));
  auto* Capa = new QVBoxLayout(this);
  Capa->setContentsMargins(2, 2, 2, 2);
  Capa->setSpacing(2);

  auto* FilaEjeX = new QHBoxLayout;
  auto* TituloEjeX = new QLabel("Eje X:", this);
  StaticTextEjeX = new QLabel(this);
  StaticTextEjeX->setObjectName("StaticTextEjeX");
  StaticTextEjeX->setFrameShape(QFrame::StyledPanel);
  StaticTextEjeX->setMinimumWidth(200);
  BotonEjeX = new QPushButton("...", this);
  BotonEjeX->setObjectName("BotonEjeX");
  BotonEjeX->setFixedWidth(28);
  FilaEjeX->addWidget(TituloEjeX);
  FilaEjeX->addWidget(StaticTextEjeX, 1);
  FilaEjeX->addWidget(BotonEjeX);
  Capa->addLayout(FilaEjeX);
  // The "..." button goes to BotonEjeXClick, which edits the X quantity through the selector.
  connect(BotonEjeX, &QPushButton::clicked, this, &TPanelDiagramas::BotonEjeXClick);

  Paginas = new QTabWidget(this);
  Paginas->setObjectName("Paginas");
  Capa->addWidget(Paginas, 1);
  const char* Titulos[2] = {"Puntos", "Eslabones"};
  const char* Nombres[2] = {"GridPuntos", "GridEslabones"};
  // Its AnchoColumna values become the fixed column widths below.
  const TGeometriaSeleccion Geometria{Lado};
  for (int p = 0; p < 2; ++p) {
    const bool DeEslabones = p == 1;
    auto* Vista = new QTableView(Paginas);
    Vista->setObjectName(Nombres[p]);
    // The model and the delegate are parented to the view, so they are deleted with it.
    modelos[static_cast<std::size_t>(p)] = new TModeloRejillaDiagrama(DeEslabones, Vista);
    Vista->setModel(modelos[static_cast<std::size_t>(p)]);
    Vista->setItemDelegate(new TDelegadoRejillaDiagrama(DeEslabones, Vista));
    Vista->horizontalHeader()->hide();
    Vista->verticalHeader()->hide();
    Vista->setShowGrid(true);
    // With no selection, editing or focus, the table is only a painted surface; presses arrive
    // through the event filter instead.
    Vista->setSelectionMode(QAbstractItemView::NoSelection);
    Vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Vista->setFocusPolicy(Qt::NoFocus);
    Vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum first: the default is kept at least as large as it.
    Vista->verticalHeader()->setMinimumSectionSize(Lado);
    Vista->verticalHeader()->setDefaultSectionSize(Lado);
    Vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Vista->horizontalHeader()->setMinimumSectionSize(Lado);
    const TPaginaResultados Pag = Pagina(DeEslabones);
    for (int c = 0; c < NumeroColumnasPagina(Pag); ++c)
      Vista->setColumnWidth(c, Geometria.AnchoColumna(Pag, c));
    // Mouse presses are delivered to a view's viewport, not to the view itself, so the filter is
    // installed there.
    Vista->viewport()->installEventFilter(this);
    (DeEslabones ? GridEslabones : GridPuntos) = Vista;
    Paginas->addTab(Vista, QString::fromUtf8(Titulos[p]));
  }
  // Switching tabs repaints the newly shown grid and refreshes the X label.
  connect(Paginas, &QTabWidget::currentChanged, this, [this] { ActualizarPanel(); });
  // A row that comes or goes recounts its grid.
  Diagrama().Enganches.AlCambiarFilas = [this](bool DeEslabones) { Modelo(DeEslabones)->Reiniciar(); };
  // Wide enough for the links page's columns plus 8 px of frame.
  resize(Geometria.AnchoTotal(pagEslabones) + 8, 260);
}

TPanelDiagramas::~TPanelDiagramas() {
  // FormDestroy: the lists belong to the diagram, which outlives the window.
  Diagrama().Enganches.AlCambiarFilas = nullptr;
}

// Tab index 1 is the links page, matching the construction order.
bool TPanelDiagramas::PaginaEslabones() const { return Paginas->currentIndex() == 1; }

void TPanelDiagramas::ActualizarPanel() {
  // Rows are recounted when they come or go; here the cells only repaint.
  const bool DeEslabones = PaginaEslabones();
  Modelo(DeEslabones)->Repintar();
  Grid(DeEslabones)->viewport()->update();
  StaticTextEjeX->setText(QString::fromStdString(Diagrama().TextoEjeX()));
}

void TPanelDiagramas::GridMouseDown(bool DeEslabones, int Fila, int Columna, int X, QPoint Global) {
  // A value cell's click frames the diagram: the animation waits for it.
  const bool Valor = Columna > 0;
  // Column 0 holds the entity's name; only a value column pauses the animation. The pause and
  // resume bracket only the diagram's click, not the colour picker.
  if (Valor && PausarAnimacion) PausarAnimacion();
  TEfectoRejillaDiagrama Efecto;
  // PulsarRejilla runs as the Cambio of AplicarGuardado, so the modified mark follows what it
  // changed. Efecto receives its outcome by reference.
  AplicarConGancho(AplicarGuardado,
                   [&] { Efecto = Diagrama().PulsarRejilla(DeEslabones, Fila, Columna, X, Lado); });
  if (Valor && ReanudarAnimacion) ReanudarAnimacion();
  // The picker opens only when the click hit a row's swatch, the row has an entity, and the
  // program supplied a picker. It is placed at the pointer, and the entity's colour is written
  // only on Accept.
  if (Efecto.Muestra && Efecto.Entidad && ObtenerPanelColores)
    if (TPanelColores* P = ObtenerPanelColores()) {
      P->SeleccionarColor(Efecto.Entidad->ColorCurva);
      P->move(Global);
      if (MostrarModal(*P) == QDialog::Accepted)
        Efecto.Entidad->ColorCurva = static_cast<TColores>(P->ColorSeleccionado());
    }
  // The order matters: result windows first, then this panel, then the board.
  if (AlCambiar) AlCambiar();
  ActualizarPanel();
  if (Redibujar) Redibujar();
}

void TPanelDiagramas::BotonEjeXClick() {
  if (ObtenerSelector)
    if (TPanelSelectorCompVarEntidad* S = ObtenerSelector()) {
      S->EditarDatosFuncion(&Diagrama().DatosEjeX);
      MostrarModal(*S);
    }
  // Runs even when no selector is available, so the label and the framing still refresh.
  ActualizarPanel();
  if (PulsarEncuadre) PulsarEncuadre();
}

QPixmap TPanelDiagramas::ImagenComponenteDiagrama(int Indice) {
  // Only the ticked component and the Y-axis images are drawn; any other index gets a null pixmap.
  if (Indice != ImagenComponente && Indice != ImagenEjeY) return {};
  QPixmap Imagen(Lado, Lado);
  Imagen.fill(Qt::transparent);
  QPainter P(&Imagen);
  P.setRenderHint(QPainter::Antialiasing);
  // The plain component keeps this tick colour; the Y-axis image switches it to white over its
  // square.
  QColor Tick(0x1b, 0x8a, 0x3a);
  if (Indice == ImagenEjeY) {
    // The Y axis's component: a white tick on a red rounded square.
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xc2, 0x3b, 0x22));
    P.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    Tick = Qt::white;
  }
  P.setPen(QPen(Tick, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Qt::NoBrush);
  // The three tick points sit within the 16 x 16 square.
  P.drawPolyline(QPolygonF{QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12.5, 4.5)});
  return Imagen;
}

bool TPanelDiagramas::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Every press on either viewport is consumed, so the view never handles it. Other buttons and
  // presses outside a cell are dropped, while a left press on a cell passes its row, its column, x
  // measured from the cell's left edge, and the global position. All other events go to the base
  // class.
  if (Evento->type() == QEvent::MouseButtonPress)
    for (bool DeEslabones : {false, true}) {
      QTableView* G = Grid(DeEslabones);
      if (Objeto != G->viewport()) continue;
      auto* Raton = static_cast<QMouseEvent*>(Evento);
      if (Raton->button() != Qt::LeftButton) return true;
      const QPoint P = Raton->position().toPoint();
      const QModelIndex I = G->indexAt(P);
      if (!I.isValid()) return true;
      const QRect Celda = G->visualRect(I);
      GridMouseDown(DeEslabones, I.row(), I.column(), P.x() - Celda.left(),
                    Raton->globalPosition().toPoint());
      return true;
    }
  return TVentanaHerramienta::eventFilter(Objeto, Evento);
}
