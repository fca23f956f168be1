/*
 * Shows the genetic tables in one grid view over five table models, one per tab, with a mode combo
 * and index spin for the populations tab, export controls and a hidden cache grid. Controls are
 * built first, then wired, so every signal lands in ElegirPestana, CambiarModo, CambiarIndice,
 * PulsarCelda or the two button handlers. Those handlers update `pestana` and `opciones` (mode and
 * index), which the models receive at construction, and MostrarPestana binds the grid to the
 * current tab's model. TablasCambiadas runs from the constructor, from showEvent and from the
 * module's OnTablasCambiadas hook; it resets every model and clamps the tab and index to what the
 * module now allows. The hook is set in the constructor and cleared in the destructor.
 */
#include "UnVentanaTablasGenetico.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "UnAnchoTexto.h"
#include "UnAuxiliar.h"
#include "UnCajaEntera.h"
#include "UnDelegadoCeldaGenetico.h"
#include "UnEnganchesSintesis.h"
#include "UnFiltroRueda.h"
#include "UnServicioMensajes.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTablaResultadosCiclo.h"

namespace {

// The position of each caption is cast to TPestanaTablas and used as an index into `modelos`, so
// this order must follow that enum and the five models.
constexpr const char* NombresPestanas[] = {"Poblaciones", "Dominancia", "Variables", "Objetivos",
                                           "Restricciones"};
// CambiarModo casts the combo's item index to TInformacionPoblacion, so these captions must keep
// that enum's order.
constexpr const char* NombresModos[] = {"Indices", "Dominancia", "Variable", "Objetivo",
                                        "Restricción"};

// "Courier New" where the machine has it, else the system's fixed-pitch face.
QFont FuenteCuerpo() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontDatabase::hasFamily("Courier New")) f.setFamily("Courier New");
  return f;
}

}  // namespace

// The controls must exist before Conectar wires them and before TablasCambiadas touches the tab
// bar, spin box and grid.
TVentanaTablasGenetico::TVentanaTablasGenetico(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("ModuloTablasGenetico");
  setWindowTitle("Tablas Algoritmo Genético");
  CrearControles();
  Conectar();
  filtroRueda = new TFiltroRueda(this);
  // Cleared again in the destructor, so the module never calls back into a destroyed window.
  ModuloTablasGenetico().OnTablasCambiadas = [this] { TablasCambiadas(); };
  // The close box hides the window through the main window's visibility setter.
  AlCerrar = [this] {
    // Without a visibility setter installed, the window simply hides itself.
    if (const auto& h = EnganchesSintesis().SetVisibilidadTablasSintesis)
      h(false);
    else
      hide();
  };
  resize(760, 440);
  CentrarPrimeraVez = true;
  TablasCambiadas();
}

TVentanaTablasGenetico::~TVentanaTablasGenetico() {
  ModuloTablasGenetico().OnTablasCambiadas = nullptr;
  delete filtroRueda;
}

void TVentanaTablasGenetico::CrearControles() {
  DBGrid = new QTableView(this);
  DBGrid->setObjectName("DBGrid");
  const QFont Cuerpo = FuenteCuerpo();
  DBGrid->setFont(Cuerpo);
  QFont Titulos = Cuerpo;
  Titulos.setBold(true);
  DBGrid->horizontalHeader()->setFont(Titulos);
  DBGrid->verticalHeader()->hide();
  // Every row one text line high: P * (G + 1) rows cost no measuring.
  const QFontMetrics Medidas(Cuerpo);
  DBGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Four pixels of padding above the font's line height.
  DBGrid->verticalHeader()->setDefaultSectionSize(Medidas.height() + 4);
  DBGrid->horizontalHeader()->setDefaultSectionSize(
      AnchoTexto(QFontMetricsF(Cuerpo), "-0000.00000") + 8);
  DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Parented to the grid, so it is deleted along with it.
  delegado = new TDelegadoCeldaGenetico(DBGrid);
  DBGrid->setItemDelegate(delegado);
  // Model p serves tab p: index 0 is Poblaciones, index 4 is Restricciones.
  for (int p = 0; p < static_cast<int>(modelos.size()); ++p)
    modelos[static_cast<std::size_t>(p)] =
        new TModeloTablaGenetico(static_cast<TPestanaTablas>(p), opciones, this);
  DBGrid->setModel(modelos[0]);

  TabSet = new QTabBar(this);
  TabSet->setObjectName("TabSet");
  for (const char* n : NombresPestanas) TabSet->addTab(n);
  TabSet->setShape(QTabBar::RoundedSouth);
  ComboBoxTipoInformacionPoblacion = new QComboBox(this);
  ComboBoxTipoInformacionPoblacion->setObjectName("ComboBoxTipoInformacionPoblacion");
  for (const char* n : NombresModos) ComboBoxTipoInformacionPoblacion->addItem(n);
  SpinEditIndice = new TCajaEntera(this);
  SpinEditIndice->setObjectName("SpinEditIndice");
  // A placeholder range; TablasCambiadas and CambiarModo set the real maximum.
  SpinEditIndice->setRange(1, 1);

  BotonExportarTablas = new QPushButton("Exportar Tablas", this);
  BotonExportarTablas->setObjectName("BotonExportarTablas");
  SpinEditNumMecanismos = new TCajaEntera(this);
  SpinEditNumMecanismos->setObjectName("SpinEditNumMecanismos");
  // From 1: sampling no mechanism would divide by zero.
  SpinEditNumMecanismos->setRange(1, INT_MAX);
  SpinEditNumMecanismos->setValue(10);
  EditRaizProblema = new QLineEdit(this);
  EditRaizProblema->setObjectName("EditRaizProblema");
  BitBtn1 = new QPushButton("CacheVariables", this);
  BitBtn1->setObjectName("BitBtn1");
  // Hidden, but its click still fills StringGridCache through LlenarCache.
  BitBtn1->hide();
  StringGridCache = new QTableWidget(this);
  StringGridCache->setObjectName("StringGridCache");
  StringGridCache->hide();

  auto* Todo = new QVBoxLayout(this);
  Todo->addWidget(DBGrid, 1);
  auto* Pestanas = new QHBoxLayout;
  Pestanas->addWidget(TabSet);
  Pestanas->addStretch(1);
  Pestanas->addWidget(ComboBoxTipoInformacionPoblacion);
  Pestanas->addWidget(SpinEditIndice);
  Todo->addLayout(Pestanas);
  auto* Hoja = new QHBoxLayout;
  Hoja->addWidget(BotonExportarTablas);
  Hoja->addWidget(SpinEditNumMecanismos);
  Hoja->addWidget(EditRaizProblema, 1);
  Hoja->addWidget(BitBtn1);
  Todo->addLayout(Hoja);
  Todo->addWidget(StringGridCache);
}

void TVentanaTablasGenetico::Conectar() {
  connect(TabSet, &QTabBar::currentChanged, this, [this](int i) { ElegirPestana(i); });
  connect(ComboBoxTipoInformacionPoblacion, &QComboBox::currentIndexChanged, this,
          [this](int i) { CambiarModo(i); });
  connect(SpinEditIndice, &QSpinBox::valueChanged, this, [this](int v) { CambiarIndice(v); });
  connect(DBGrid, &QTableView::clicked, this, [this](const QModelIndex& i) { PulsarCelda(i); });
  connect(BotonExportarTablas, &QPushButton::clicked, this, [this] { ExportarMecanismos(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { LlenarCache(); });
}

void TVentanaTablasGenetico::showEvent(QShowEvent* Evento) {
  TablasCambiadas();
  TVentanaHerramienta::showEvent(Evento);
}

TPestanaTablas TVentanaTablasGenetico::PestanaActual() const {
  return static_cast<TPestanaTablas>(pestana);
}

TModeloTablaGenetico* TVentanaTablasGenetico::Modelo(TPestanaTablas Pestana) const {
  return modelos[static_cast<std::size_t>(Pestana)];
}

void TVentanaTablasGenetico::TablasCambiadas() {
  for (TModeloTablaGenetico* m : modelos) m->Reiniciar();
  const TModuloTablasGenetico& M = ModuloTablasGenetico();
  // A tab that can no longer be chosen gives way to the populations (the
  // tab bar alone would move to a neighbour).
  if (!M.PestanaSeleccionable(PestanaActual())) pestana = 0;
  {
    // Blocked so that enabling tabs or setting the index does not call ElegirPestana while the
    // models are being rebuilt.
    const QSignalBlocker b(TabSet);
    for (int p = 0; p < TabSet->count(); ++p)
      TabSet->setTabEnabled(p, M.PestanaSeleccionable(static_cast<TPestanaTablas>(p)));
    TabSet->setCurrentIndex(pestana);
  }
  // The problem may have another number of variables, objectives or restrictions.
  {
    const QSignalBlocker b(SpinEditIndice);
    // max(1, …) keeps the range valid when the mode has no index: a problem with no restrictions
    // gives 1..1. setRange clamps the value, so an index of 7 with 4 objectives becomes 4 before
    // it is copied into opciones.
    SpinEditIndice->setRange(1, std::max(1, M.MaximoIndice(opciones.Modo)));
    opciones.Indice = SpinEditIndice->value();
  }
  MostrarPestana();
}

void TVentanaTablasGenetico::MostrarPestana() {
  TModeloTablaGenetico* m = Modelo(PestanaActual());
  // The model is only rebound when the tab actually changes; otherwise only a repaint is needed.
  if (DBGrid->model() != m) {
    // The view makes a new selection model for each model and keeps the old one.
    QItemSelectionModel* Anterior = DBGrid->selectionModel();
    DBGrid->setModel(m);
    delete Anterior;
  }
  // On Variables and Restricciones a click selects the whole row.
  const bool Filas = PestanaActual() == TPestanaTablas::Variables ||
                     PestanaActual() == TPestanaTablas::Restricciones;
  DBGrid->setSelectionBehavior(Filas ? QAbstractItemView::SelectRows
                                     : QAbstractItemView::SelectItems);
  const bool EnPoblaciones = PestanaActual() == TPestanaTablas::Poblaciones;
  ComboBoxTipoInformacionPoblacion->setVisible(EnPoblaciones);
  SpinEditIndice->setVisible(EnPoblaciones && ModoConIndice(opciones.Modo));
  DBGrid->viewport()->update();
}

void TVentanaTablasGenetico::ElegirPestana(int Indice) {
  // The tab bar reports -1 when it has no current tab.
  if (Indice < 0) return;
  // A disabled tab is refused: the previous tab is restored under a blocker, so this handler is
  // not entered again.
  if (!ModuloTablasGenetico().PestanaSeleccionable(static_cast<TPestanaTablas>(Indice))) {
    const QSignalBlocker b(TabSet);
    TabSet->setCurrentIndex(pestana);
    return;
  }
  pestana = Indice;
  MostrarPestana();
}

void TVentanaTablasGenetico::CambiarModo(int Indice) {
  if (Indice < 0) return;
  opciones.Modo = static_cast<TInformacionPoblacion>(Indice);
  {
    const QSignalBlocker b(SpinEditIndice);
    SpinEditIndice->setRange(1, std::max(1, ModuloTablasGenetico().MaximoIndice(opciones.Modo)));
    // Reset to 1 under a blocker so CambiarIndice does not fire; opciones.Indice is set by hand
    // just below.
    SpinEditIndice->setValue(1);
  }
  opciones.Indice = 1;
  MostrarPestana();
}

void TVentanaTablasGenetico::CambiarIndice(int Valor) {
  opciones.Indice = Valor;
  // Only a repaint follows; the model is not reset for a new index.
  DBGrid->viewport()->update();
}

void TVentanaTablasGenetico::PulsarCelda(const QModelIndex& Indice) {
  if (!Indice.isValid()) return;
  // The module receives the tab and the raw row and column of the clicked cell.
  ModuloTablasGenetico().SeleccionarCelda(PestanaActual(), Indice.row(), Indice.column());
}

void TVentanaTablasGenetico::ExportarMecanismos() {
  const std::string Raiz = EditRaizProblema->text().toStdString();
  const auto R =
      ModuloTablasGenetico().ExportarMecanismosMuestreados(SpinEditNumMecanismos->value(), Raiz);
  // An error appears only when the export returns a value that tests false; an empty result shows
  // nothing.
  if (R && !*R)
    ServicioMensajes().Error(
        MensajeNoGuardado(TModuloTablasGenetico::FicheroMecanismosMuestreados(Raiz), *R));
}

void TVentanaTablasGenetico::LlenarCache() {
  // The grid is sized with one extra row and column: row j holds individual j-1, and column 0
  // holds its 1-based number. Both loops stop at whichever is smaller, the configured count or the
  // stored data, so with P = 10 and 8 individuals, rows 9 and 10 stay empty.
  const int P = ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion();
  const int N = ProblemaOptimizacion().GetNumeroVariables();
  const auto& Poblacion = ModuloTablasGenetico().Poblacion;
  StringGridCache->clear();
  StringGridCache->setColumnCount(N + 1);
  StringGridCache->setRowCount(P + 1);
  for (int j = 1; j <= P && j <= static_cast<int>(Poblacion.size()); ++j) {
    const auto& Fila = Poblacion[static_cast<std::size_t>(j - 1)];
    StringGridCache->setItem(j, 0, new QTableWidgetItem(QString::number(j)));
    for (int k = 1; k <= N && k <= static_cast<int>(Fila.size()); ++k)
      StringGridCache->setItem(
          j, k,
          new QTableWidgetItem(
              QString::fromStdString(RealATexto(MaxInt, Fila[static_cast<std::size_t>(k - 1)]))));
  }
}
