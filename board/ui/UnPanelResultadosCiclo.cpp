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

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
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
constexpr int AnchoColumna = 96, AltoFila = 18;
constexpr TAlineacionTexto Centrada = 4;

// The mark drawn at the right of a title: the component's and, for a link
// scalar, its magnitude's (Greek letters in the Symbol font).
struct TMarca {
  const char* Texto;
  bool Griega;
};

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

QVariant TModeloResultadosCiclo::data(const QModelIndex& Indice, int Rol) const {
  if (Rol != Qt::DisplayRole || !Indice.isValid()) return {};
  return QString::fromStdString(tabla.Texto(Indice.row(), Indice.column()));
}

void TModeloResultadosCiclo::Reiniciar() {
  beginResetModel();
  endResetModel();
}

void TModeloResultadosCiclo::Repintar() {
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
  const QSize Superficie = Opcion.widget ? Opcion.widget->size() : Q.size();
  TLienzoQt L(*Pintor, TTamano{Superficie.width(), Superficie.height()});
  const TRectangulo R{Q.left(), Q.top(), Q.right() + 1, Q.bottom() + 1};
  const int Fila = Indice.row(), Col = Indice.column();
  if (Col < 0 || Col >= tabla.NumeroColumnas()) {
    RellenarRectangulo(L, R, ColorBlanco);
    return;
  }
  const TColumnaCiclo& C = tabla.Columnas()[static_cast<std::size_t>(Col)];
  L.EstablecerRecorte(R);
  if (Fila == 0) {
    DibujarCeldaTexto(L, ColorCabecera, R, 0, tabla.Texto(0, Col));
  } else if (Fila == 1) {
    RellenarRectangulo(L, R, ColorCabecera);
    const TMarca M = MarcaColumna(tabla.Pagina, C);
    const TPuntoEntero P{R.Derecha - 16, (R.Arriba + R.Abajo) / 2};
    if (*M.Texto) {
      if (M.Griega)
        DibujarEtiquetaGriega(L, P, Centrada, M.Texto, "", AlturaTextoVector(), colorBlack);
      else
        DibujarEtiqueta(L, P, Centrada, M.Texto, "", AlturaTextoVector(), colorBlack);
    }
    L.Fuente = TFuente{};
    L.Fuente.EstablecerAltura(AlturaTextoVector());
    L.Fuente.Negrita = true;
    DibujarTextoCelda(L, R, TituloDecodificado(tabla.Pagina, tabla.Texto(1, Col)), 0);
  } else {
    RellenarRectangulo(L, R, ColorBlanco);
    L.Fuente = TFuente{};
    L.Fuente.EstablecerPuntos(6);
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
    tablas[p].Pagina = static_cast<TPaginaResultados>(p);
    auto* V = new QTableView(Paginas);
    modelos[p] = new TModeloResultadosCiclo(tablas[p], V);
    V->setModel(modelos[p]);
    V->setItemDelegate(new TDelegadoResultadosCiclo(tablas[p], V));
    V->horizontalHeader()->hide();
    V->verticalHeader()->hide();
    V->horizontalHeader()->setDefaultSectionSize(AnchoColumna);
    V->verticalHeader()->setDefaultSectionSize(AltoFila);
    V->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    V->setSelectionMode(QAbstractItemView::NoSelection);
    V->setEditTriggers(QAbstractItemView::NoEditTriggers);
    V->setFocusPolicy(Qt::NoFocus);
    Rejillas[p] = V;
    Paginas->addTab(V, Titulos[p]);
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

TMotorResultados TPanelResultadosCiclo::Motor() const {
  return ObtenerMotor ? ObtenerMotor() : MotorResultados();
}

void TPanelResultadosCiclo::Inicializar() {
  {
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
  const bool Hay = S && S->NumSeleccionados(PaginaActual()) > 0;
  BotonExportarTXT->setEnabled(Hay);
  BotonExportarXLS->setEnabled(Hay);
}

void TPanelResultadosCiclo::RellenarRejilla() {
  (porVariable ? RadioPorVariable : RadioPorEntidad)->setChecked(true);
  ActualizarBotones();
  const TSeleccionResultados* S = ObtenerSeleccion ? ObtenerSeleccion() : nullptr;
  const int Longitud = ObtenerLongitudCiclo ? ObtenerLongitudCiclo() : 0;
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

void TPanelResultadosCiclo::RepintarRejilla() { Rejillas[PaginaActual()]->viewport()->update(); }

void TPanelResultadosCiclo::ActualizarColores() {
  tablas[PaginaActual()].ActualizarColores();
  modelos[PaginaActual()]->Repintar();
}

void TPanelResultadosCiclo::SincronizarSelector() {
  if (AlSincronizarSelector) AlSincronizarSelector(PaginaActual());
}

void TPanelResultadosCiclo::OlvidarColumnas() {
  for (int p = 0; p < 2; ++p) {
    tablas[p].Vaciar();
    modelos[p]->Reiniciar();
  }
}

void TPanelResultadosCiclo::ExportarTexto() { Guardar(true); }
void TPanelResultadosCiclo::ExportarXLS() { Guardar(false); }

void TPanelResultadosCiclo::Guardar(bool Texto) {
  static const TFormatoExportar FormatoDefecto;
  const TFormatoExportar* Formato = &FormatoDefecto;
  if (Texto && PedirFormato && !(Formato = PedirFormato())) return;
  TPeticionFichero Peticion;
  Peticion.Titulo = "Exportar Resultados";
  Peticion.Tipo = Texto ? tfTexto : tfExcel;
  Peticion.ExtensionDefecto = Texto ? "txt" : "xls";
  const std::optional<std::string> Nombre = ServicioDialogos().GuardarFichero(Peticion);
  if (!Nombre) return;
  const TTablaResultadosCiclo& T = tablas[PaginaActual()];
  const TResultadoGuardado R = Texto ? GuardarTextoCiclo(T, *Formato, *Nombre) : GuardarXLSCiclo(T, *Nombre);
  if (!R) ServicioMensajes().Error(MensajeNoGuardado(*Nombre, R));
}
