/*
 * Shows the cycle results on two tabbed pages, points and links. Each page is a QTableView over a
 * TTablaResultadosCiclo: the model passes the table's texts on, and the delegate paints each cell
 * through a TLienzoQt canvas, also for the header rows handed to TFilasFijas. The decimals spin
 * box, the by-entity/by-variable radios and a tab change lead to RellenarRejilla, which rebuilds
 * both tables from the selection and the engine and resets the models. Every model reset or
 * dataChanged then reruns AjustarColumnas, which measures the texts to size columns and rows.
 * Guardar asks for a text format when exporting text, then a file name, then writes the current
 * page's table.
 */
#include "UnPanelResultadosCiclo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnFilasFijas.h"
#include "UnFormatoExportar.h"
#include "UnPaletaColores.h"
#include "UnSeleccionResultados.h"
#include "UnServicioDialogos.h"
#include "UnServicioMensajes.h"
#include "UnTLienzoQt.h"
#include "UnTiposFichero.h"

namespace {

constexpr TColor ColorCabecera = 0xF0F0F0;
constexpr TColor ColorBlanco = 0xFFFFFF;
// The least a column and a row take; both grow to what their texts need.
constexpr int AnchoMinimo = 96, AltoMinimo = 18;
constexpr TAlineacionTexto Centrada = 4;
// Cell texts stand this far in from the cell's sides (DibujarTextoCelda).
constexpr int MargenTexto = 4;
// A title's mark is centred this far in from the cell's right edge, and kept
// this far from the title.
constexpr int CentroMarca = 16, SeparacionMarca = 4;
// A row is this much taller than its tallest text.
constexpr int HolguraFila = 2;

// The mark drawn at the right of a title: the component's and, for a link
// scalar, its magnitude's (Greek letters in the Symbol font).
struct TMarca {
  const char* Texto;
  bool Griega;
};

// Vector columns take their mark from the low two bits of Componente, so any value picks one of
// the four entries; on the links page some scalar columns get a mark by their number; every other
// column gets an empty text, which callers test with *Texto.
TMarca MarcaColumna(TPaginaResultados Pagina, const TColumnaCiclo& C) {
  if (C.Vectorial) {
    static constexpr TMarca Componentes[4] = {{"(r)", true}, {"(q)", true}, {"(X)", false}, {"(Y)", false}};
    return Componentes[C.Componente & 3];
  }
  if (Pagina == pagEslabones) switch (C.Columna) {
      case 2: return {"q", true};
      case 3: return {"w", true};
      case 4: return {"a", true};
      case 8:
      case 10: return {"(m)", false};
      default: break;
    }
  return {"", false};
}

// The fonts of a column's cells: the name (row 0) bold 8 points, the title
// (row 1) bold of AlturaTextoVector, its mark as DibujarEtiqueta and
// DibujarEtiquetaGriega draw it, the values 6 points.
void FuenteNombre(TLienzo& L) {
  // Each font helper starts from a default TFuente, so no setting of the previous font carries
  // over.
  L.Fuente = TFuente{};
  L.Fuente.Negrita = true;
  L.Fuente.EstablecerPuntos(8);
}
void FuenteTitulo(TLienzo& L) {
  L.Fuente = TFuente{};
  L.Fuente.EstablecerAltura(AlturaTextoVector());
  L.Fuente.Negrita = true;
}
void FuenteMarca(TLienzo& L, const TMarca& M) {
  FuenteTitulo(L);
  if (M.Griega) L.Fuente.Nombre = FuenteSimbolo;
}
void FuenteValor(TLienzo& L) {
  L.Fuente = TFuente{};
  L.Fuente.EstablecerPuntos(6);
}

// What a page's columns need on the canvas's device: each column's width
// for its name, its title with the mark beside it and every value, and the
// rows' height for the tallest of those texts. Values are measured once per
// length and sign: their digits share one advance in the program's faces.
struct TMedidasTabla {
  std::vector<int> Anchos;
  int AltoFila = AltoMinimo;
};

TMedidasTabla MedirTabla(TLienzo& L, const TTablaResultadosCiclo& T) {
  TMedidasTabla M;
  int Alto = 0;
  for (int c = 0; c < T.NumeroColumnas(); ++c) {
    // The font is set again before each measurement because ExtensionTexto measures with the
    // canvas's current font.
    FuenteNombre(L);
    const TTamano Nombre = L.ExtensionTexto(T.Texto(0, c));
    int Ancho = std::max(AnchoMinimo, 2 * MargenTexto + Nombre.Ancho);
    FuenteTitulo(L);
    const TTamano Titulo = L.ExtensionTexto(TituloDecodificado(T.Pagina, T.Texto(1, c)));
    Alto = std::max({Alto, Nombre.Alto, Titulo.Alto});
    const TMarca Marca = MarcaColumna(T.Pagina, T.Columnas()[static_cast<std::size_t>(c)]);
    if (*Marca.Texto) {
      FuenteMarca(L, Marca);
      const TTamano E = L.ExtensionTexto(Marca.Texto);
      Alto = std::max(Alto, E.Alto);
      // The mark is centred CentroMarca in from the right edge, so it reaches half its width
      // further in. A 40-pixel title and an 11-pixel mark need 4 + 40 + 4 + 6 + 16 = 70, which is
      // below AnchoMinimo, so the column stays 96.
      Ancho = std::max(
          Ancho, MargenTexto + Titulo.Ancho + SeparacionMarca + (E.Ancho + 1) / 2 + CentroMarca);
    } else {
      Ancho = std::max(Ancho, 2 * MargenTexto + Titulo.Ancho);
    }
    FuenteValor(L);
    std::set<std::pair<std::size_t, bool>> Medidos;
    for (int f = TTablaResultadosCiclo::FilasCabecera; f < T.NumeroFilas(); ++f) {
      const std::string Valor = T.Texto(f, c);
      // Empty texts are skipped, and a value whose length and leading minus were already seen is
      // not measured again: "12.50" after "98.31" is skipped, "-2.50" is not.
      if (Valor.empty() || !Medidos.emplace(Valor.size(), Valor.front() == '-').second) continue;
      Ancho = std::max(Ancho, AnchoNumeroCelda(L, Valor, T.Decimales));
      Alto = std::max(Alto, L.AltoTexto(Valor));
    }
    M.Anchos.push_back(Ancho);
  }
  // With no columns Alto stays 0 and the height is 18; a 14-pixel tallest text gives 16, so the
  // minimum of 18 still applies.
  M.AltoFila = std::max(AltoMinimo, Alto + HolguraFila);
  return M;
}

}  // namespace

// --- Model --------------------------------------------------------------------------

TModeloResultadosCiclo::TModeloResultadosCiclo(const TTablaResultadosCiclo& Tabla, QObject* Padre)
    : QAbstractTableModel(Padre), tabla(Tabla) {}

int TModeloResultadosCiclo::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : tabla.NumeroFilas();
}

int TModeloResultadosCiclo::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : tabla.NumeroColumnas();
}

// Only the display text comes from here; colours and fonts come from the delegate.
QVariant TModeloResultadosCiclo::data(const QModelIndex& Indice, int Rol) const {
  if (Rol != Qt::DisplayRole || !Indice.isValid()) return {};
  return QString::fromStdString(tabla.Texto(Indice.row(), Indice.column()));
}

void TModeloResultadosCiclo::Reiniciar() {
  // The table has already changed when this runs, so an empty reset is enough: the views drop
  // their cached rows and columns and ask again.
  beginResetModel();
  endResetModel();
}

void TModeloResultadosCiclo::Repintar() {
  // Skipped on an empty table, where the last index would be invalid; otherwise one signal covers
  // every cell and, through the panel's connection, reruns AjustarColumnas.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// --- Delegate -----------------------------------------------------------------------

TDelegadoResultadosCiclo::TDelegadoResultadosCiclo(const TTablaResultadosCiclo& Tabla,
                                                   QObject* Padre)
    : QStyledItemDelegate(Padre), tabla(Tabla) {}

void TDelegadoResultadosCiclo::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                                     const QModelIndex& Indice) const {
  const QRect Q = Opcion.rect;
  // The canvas takes the size of the view's widget, or of the cell when there is no widget.
  const QSize Superficie = Opcion.widget ? Opcion.widget->size() : Q.size();
  TLienzoQt L(*Pintor, TTamano{Superficie.width(), Superficie.height()});
  // Qt's right() and bottom() are inclusive and the canvas rectangle is exclusive: a cell at x 0
  // with width 96 has right() 95 and Derecha 96.
  const TRectangulo R{Q.left(), Q.top(), Q.right() + 1, Q.bottom() + 1};
  const int Fila = Indice.row(), Col = Indice.column();
  if (Col < 0 || Col >= tabla.NumeroColumnas()) {
    RellenarRectangulo(L, R, ColorBlanco);
    return;
  }
  const TColumnaCiclo& C = tabla.Columnas()[static_cast<std::size_t>(Col)];
  // The clip stops long texts at the cell's edges.
  L.EstablecerRecorte(R);
  if (Fila == 0) {
    DibujarCeldaTexto(L, ColorCabecera, R, 0, tabla.Texto(0, Col));
  } else if (Fila == 1) {
    RellenarRectangulo(L, R, ColorCabecera);
    const TMarca M = MarcaColumna(tabla.Pagina, C);
    // The mark's centre sits CentroMarca in from the right edge and halfway down, the room
    // MedirTabla reserved for it.
    const TPuntoEntero P{R.Derecha - CentroMarca, (R.Arriba + R.Abajo) / 2};
    if (*M.Texto) {
      if (M.Griega)
        DibujarEtiquetaGriega(L, P, Centrada, M.Texto, "", AlturaTextoVector(), colorBlack);
      else
        DibujarEtiqueta(L, P, Centrada, M.Texto, "", AlturaTextoVector(), colorBlack);
    }
    // The title font is set after the mark is drawn, so the title uses it whatever the mark's
    // drawing left on the canvas.
    FuenteTitulo(L);
    DibujarTextoCelda(L, R, TituloDecodificado(tabla.Pagina, tabla.Texto(1, Col)), 0);
  } else {
    RellenarRectangulo(L, R, ColorBlanco);
    FuenteValor(L);
    L.Fuente.Color = ObtenerColor(tabla.ColorColumna(Col));
    DibujarNumeroCelda(L, R, tabla.Texto(Fila, Col), 2, tabla.Decimales);
  }
  L.QuitarRecorte();
}

// --- Window -------------------------------------------------------------------------

TPanelResultadosCiclo::TPanelResultadosCiclo(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelResultadosCiclo");
  setWindowTitle("Resultados del Ciclo");
  auto* Capa = new QVBoxLayout(this);
  Capa->setContentsMargins(0, 0, 0, 0);
  Capa->setSpacing(2);
  Paginas = new QTabWidget(this);
  const char* Titulos[2] = {"&Puntos", "&Eslabones"};
  for (int p = 0; p < 2; ++p) {
    // Page p shows table p: index 0 is the points page and index 1 the links page, the same
    // mapping PaginaActual uses.
    tablas[p].Pagina = static_cast<TPaginaResultados>(p);
    auto* V = new QTableView(Paginas);
    // The model and both delegates are children of the widgets they serve, and both delegates read
    // the same table.
    modelos[p] = new TModeloResultadosCiclo(tablas[p], V);
    V->setModel(modelos[p]);
    V->setItemDelegate(new TDelegadoResultadosCiclo(tablas[p], V));
    V->horizontalHeader()->hide();
    V->verticalHeader()->hide();
    // These sizes last only until AjustarColumnas measures the texts; with Fixed rows, the default
    // section size sets every row's height.
    V->horizontalHeader()->setDefaultSectionSize(AnchoMinimo);
    V->verticalHeader()->setDefaultSectionSize(AltoMinimo);
    V->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    V->setSelectionMode(QAbstractItemView::NoSelection);
    V->setEditTriggers(QAbstractItemView::NoEditTriggers);
    V->setFocusPolicy(Qt::NoFocus);
    Rejillas[p] = V;
    // The header rows go to a TFilasFijas over the view, and it paints them with its own delegate.
    Cabeceras[p] = new TFilasFijas(*V, TTablaResultadosCiclo::FilasCabecera);
    Cabeceras[p]->setItemDelegate(new TDelegadoResultadosCiclo(tablas[p], Cabeceras[p]));
    Paginas->addTab(V, Titulos[p]);
    // Whatever rebuilt or refreshed the table, its columns and rows follow.
    connect(modelos[p], &QAbstractItemModel::modelReset, this, [this, p] { AjustarColumnas(p); });
    connect(modelos[p], &QAbstractItemModel::dataChanged, this, [this, p] { AjustarColumnas(p); });
  }
  Capa->addWidget(Paginas, 1);

  auto* Opciones = new QHBoxLayout;
  Opciones->setContentsMargins(4, 0, 4, 4);
  BotonExportarTXT = new QPushButton("Exportar &TXT", this);
  BotonExportarXLS = new QPushButton("Exportar &XLS", this);
  auto* Etiqueta = new QLabel("&Decimales", this);
  SpinEditDecimales = new QSpinBox(this);
  SpinEditDecimales->setRange(0, TTablaResultadosCiclo::MaxDecimales);
  SpinEditDecimales->setValue(TTablaResultadosCiclo::DecimalesDefecto);
  // Changed by its arrows only.
  if (auto* Linea = SpinEditDecimales->findChild<QLineEdit*>()) Linea->setReadOnly(true);
  Etiqueta->setBuddy(SpinEditDecimales);
  RadioPorEntidad = new QRadioButton("Por Entidad", this);
  RadioPorVariable = new QRadioButton("Por Variable", this);
  RadioPorVariable->setChecked(true);
  for (QWidget* W : std::initializer_list<QWidget*>{BotonExportarTXT, BotonExportarXLS, Etiqueta,
                                                    SpinEditDecimales, RadioPorEntidad,
                                                    RadioPorVariable})
    Opciones->addWidget(W);
  Opciones->addStretch(1);
  Capa->addLayout(Opciones);

  // A tab change rebuilds both pages and tells the selector which page is now current.
  connect(Paginas, &QTabWidget::currentChanged, this, [this] {
    RellenarRejilla();
    SincronizarSelector();
  });
  connect(SpinEditDecimales, &QSpinBox::valueChanged, this, [this] {
    RellenarRejilla();
    SincronizarSelector();
  });
  connect(RadioPorEntidad, &QRadioButton::clicked, this, [this] { SetPorVariable(false); });
  connect(RadioPorVariable, &QRadioButton::clicked, this, [this] { SetPorVariable(true); });
  connect(BotonExportarTXT, &QPushButton::clicked, this, [this] { ExportarTexto(); });
  connect(BotonExportarXLS, &QPushButton::clicked, this, [this] { ExportarXLS(); });
  resize(480, 300);
  ActualizarBotones();
}

TPaginaResultados TPanelResultadosCiclo::PaginaActual() const {
  return Paginas->currentIndex() == 1 ? pagEslabones : pagPuntos;
}

int TPanelResultadosCiclo::Decimales() const { return SpinEditDecimales->value(); }

// Without the ObtenerMotor hook, the engine comes from MotorResultados().
TMotorResultados TPanelResultadosCiclo::Motor() const {
  return ObtenerMotor ? ObtenerMotor() : MotorResultados();
}

void TPanelResultadosCiclo::Inicializar() {
  {
    // The block keeps valueChanged from running the rebuild before the tables are emptied below.
    const QSignalBlocker B(SpinEditDecimales);
    SpinEditDecimales->setValue(TTablaResultadosCiclo::DecimalesDefecto);
  }
  porVariable = true;
  for (TTablaResultadosCiclo& T : tablas) {
    T.Vaciar();
    T.PorVariable = true;
  }
  for (TModeloResultadosCiclo* M : modelos) M->Reiniciar();
  RadioPorVariable->setChecked(true);
  ActualizarBotones();
}

void TPanelResultadosCiclo::SetPorVariable(bool Valor) {
  porVariable = Valor;
  RellenarRejilla();
  RepintarRejilla();
}

void TPanelResultadosCiclo::ActualizarBotones() {
  const TSeleccionResultados* S = ObtenerSeleccion ? ObtenerSeleccion() : nullptr;
  // Exports need the selection hook and at least one entity selected on the current page.
  const bool Hay = S && S->NumSeleccionados(PaginaActual()) > 0;
  BotonExportarTXT->setEnabled(Hay);
  BotonExportarXLS->setEnabled(Hay);
}

void TPanelResultadosCiclo::RellenarRejilla() {
  (porVariable ? RadioPorVariable : RadioPorEntidad)->setChecked(true);
  ActualizarBotones();
  const TSeleccionResultados* S = ObtenerSeleccion ? ObtenerSeleccion() : nullptr;
  // The length is 0 when no length hook is set.
  const int Longitud = ObtenerLongitudCiclo ? ObtenerLongitudCiclo() : 0;
  // Both pages are rebuilt, not only the current one, with the same layout, decimals and length;
  // without a selection the tables are emptied.
  for (int p = 0; p < 2; ++p) {
    TTablaResultadosCiclo& T = tablas[p];
    T.PorVariable = porVariable;
    T.Decimales = Decimales();
    T.LongitudCiclo = Longitud;
    if (S)
      T.Reconstruir(*S, Motor());
    else
      T.Vaciar();
    // The row count follows the cycle's length.
    modelos[p]->Reiniciar();
  }
}

void TPanelResultadosCiclo::RepintarRejilla() {
  // Only the current page is repainted: its grid and its header rows.
  Rejillas[PaginaActual()]->viewport()->update();
  Cabeceras[PaginaActual()]->viewport()->update();
}

void TPanelResultadosCiclo::ActualizarColores() {
  // Only the current page's colours are read again; Repintar's dataChanged then reruns
  // AjustarColumnas for that page.
  tablas[PaginaActual()].ActualizarColores();
  modelos[PaginaActual()]->Repintar();
}

void TPanelResultadosCiclo::SincronizarSelector() {
  if (AlSincronizarSelector) AlSincronizarSelector(PaginaActual());
}

void TPanelResultadosCiclo::OlvidarColumnas() {
  // Both tables are emptied, and the resets rerun AjustarColumnas, which then finds no columns to
  // size.
  for (int p = 0; p < 2; ++p) {
    tablas[p].Vaciar();
    modelos[p]->Reiniciar();
  }
}

void TPanelResultadosCiclo::AjustarColumnas(int Pagina, const QPaintDevice* Medida) {
  QTableView* V = Rejillas[static_cast<std::size_t>(Pagina)];
  // Measuring is done on Medida's device when one is given, else on the grid's viewport, so the
  // sizes fit the device the table is drawn on.
  QImage Superficie = SuperficieDeMedida(Medida ? *Medida : *V->viewport());
  TLienzoQt L(Superficie);
  const TMedidasTabla M = MedirTabla(L, tablas[static_cast<std::size_t>(Pagina)]);
  // AltoFilas reads this value back as the height of every row.
  V->verticalHeader()->setDefaultSectionSize(M.AltoFila);
  // Only columns whose width differs are resized.
  for (std::size_t c = 0; c < M.Anchos.size(); ++c)
    if (V->columnWidth(static_cast<int>(c)) != M.Anchos[c])
      V->setColumnWidth(static_cast<int>(c), M.Anchos[c]);
}

int TPanelResultadosCiclo::AltoFilas(int Pagina) const {
  return Rejillas[static_cast<std::size_t>(Pagina)]->verticalHeader()->defaultSectionSize();
}

void TPanelResultadosCiclo::ExportarTexto() { Guardar(true); }
void TPanelResultadosCiclo::ExportarXLS() { Guardar(false); }

void TPanelResultadosCiclo::Guardar(bool Texto) {
  // XLS exports, and text exports when no PedirFormato hook is set, use a format built with its
  // defaults.
  static const TFormatoExportar FormatoDefecto;
  const TFormatoExportar* Formato = &FormatoDefecto;
  // A null from PedirFormato means the format form was cancelled: there is no file dialog and no
  // export.
  if (Texto && PedirFormato && !(Formato = PedirFormato())) return;
  TPeticionFichero Peticion;
  Peticion.Titulo = "Exportar Resultados";
  Peticion.Tipo = Texto ? tfTexto : tfExcel;
  Peticion.ExtensionDefecto = Texto ? "txt" : "xls";
  const std::optional<std::string> Nombre = ServicioDialogos().GuardarFichero(Peticion);
  if (!Nombre) return;
  // The export writes the current page's table as RellenarRejilla last built it.
  const TTablaResultadosCiclo& T = tablas[PaginaActual()];
  const TResultadoGuardado R = Texto ? GuardarTextoCiclo(T, *Formato, *Nombre) : GuardarXLSCiclo(T, *Nombre);
  // A failure is reported with the file name; a success shows nothing.
  if (!R) ServicioMensajes().Error(MensajeNoGuardado(*Nombre, R));
}
