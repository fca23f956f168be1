// The window's layout, the problem's hooks, the enabling rules and the path.
#include "UnPanelSintesisProblema.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "UnDelegadoRadioMacros.h"
#include "UnDelegadoRejilla.h"
#include "UnImagenesMacrosSintesis.h"
#include "UnModeloMacrosSintesis.h"
#include "UnModeloOptimosSintesis.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnSintesisProblema.h"
#include "UnSintesisProblemaVista.h"
#include "UnSplitter.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisGuiadoCIR.h"
#include "UnTMacroSintesisTrayectoria.h"

// Only a double click or the edit key goes to AlPedirEdicion, and only when that callback is set.
// Any other trigger, or a view with no callback, gets QTreeView's own handling.
bool TVistaMacrosSintesis::edit(const QModelIndex& Indice, EditTrigger Disparo, QEvent* Evento) {
  if ((Disparo != DoubleClicked && Disparo != EditKeyPressed) || !AlPedirEdicion)
    return QTreeView::edit(Indice, Disparo, Evento);
  // The callback may run an action (a dialog, a menu) and still answer false. In that case no
  // editor opens. When it answers true, the editor opens on column 1 of the same row, whichever
  // column was clicked.
  if (!Indice.isValid() || !AlPedirEdicion(Indice)) return false;
  return QTreeView::edit(Indice.siblingAtColumn(1), Disparo, Evento);
}

TPanelSintesisProblema::TPanelSintesisProblema(TSintesisProblema& Problema, QWidget* Padre)
    : TVentanaHerramienta(Padre), problema(Problema) {
  setObjectName("PanelSintesisProblema");
  setWindowTitle(QString::fromUtf8("Problema de Síntesis"));
  // Construir comes before InstalarEnganches because the hooks call into the models and views it
  // creates. The path and the buttons are then shown from the problem's current state.
  Construir();
  InstalarEnganches();
  MostrarRutaSintesis();
  AplicarBotones();
}

TPanelSintesisProblema::~TPanelSintesisProblema() {
  // The problem outlives the window: nothing may call into it afterwards.
  TEnganchesProblemaSintesis& e = problema.Enganches;
  // Every hook is cleared, because each lambda InstalarEnganches stored captures this.
  e.MacroAgregada = nullptr;
  e.MacrosIntercambiadas = nullptr;
  e.MacroEliminada = nullptr;
  e.MacrosEliminadas = nullptr;
  e.RepintarMacros = nullptr;
  e.ConstruirColumnasOptimos = nullptr;
  e.ActualizarListaOptimos = nullptr;
  e.ActualizarBotones = nullptr;
  e.MostrarRutaSintesis = nullptr;
  e.MostrarConfiguracion = nullptr;
  e.ElegirEntidadFuncion = nullptr;
}

QToolButton* TPanelSintesisProblema::Boton(int Imagen, const QString& Consejo,
                                           void (TPanelSintesisProblema::*Accion)()) {
  // The button is added to ToolBarMacros, so Construir must create the toolbar before its first
  // call. Buttons appear in the order of the calls.
  auto* b = new QToolButton(ToolBarMacros);
  b->setIcon(QIcon(DibujarImagenMacros(Imagen)));
  b->setToolTip(Consejo);
  b->setAutoRaise(true);
  // Accion is a pointer to a member handler. Using this as the connection's context drops the
  // connection when the window goes.
  connect(b, &QToolButton::clicked, this, [this, Accion] { (this->*Accion)(); });
  ToolBarMacros->addWidget(b);
  return b;
}

void TPanelSintesisProblema::Construir() {
  auto* Raiz = new QVBoxLayout(this);
  Raiz->setContentsMargins(0, 0, 0, 0);
  // A vertical splitter holds the macros group on top and the solutions group below.
  // AplicarBotones hides the lower group and its handle together.
  SplitterOptimos = new TSplitter(Qt::Vertical, this);
  SplitterOptimos->setObjectName("SplitterOptimos");
  SplitterOptimos->setHandleWidth(AnchoSplitter);
  Raiz->addWidget(SplitterOptimos);

  GroupBoxMacros = new QGroupBox("Objetivos y Restricciones", SplitterOptimos);
  GroupBoxMacros->setObjectName("GroupBoxMacros");
  auto* m = new QVBoxLayout(GroupBoxMacros);
  ToolBarMacros = new QToolBar(GroupBoxMacros);
  ToolBarMacros->setObjectName("ToolBarMacros");
  ToolBarMacros->setIconSize(QSize(16, 16));
  BotonSubirMacro = Boton(ImagenSubirMacro, "Subir", &TPanelSintesisProblema::BotonSubirMacroClick);
  BotonBajarMacro = Boton(ImagenBajarMacro, "Bajar", &TPanelSintesisProblema::BotonBajarMacroClick);
  BotonEliminarMacro =
      Boton(ImagenEliminarMacro, "Eliminar", &TPanelSintesisProblema::BotonEliminarMacroClick);
  ToolBarMacros->addSeparator();
  BotonSeleccionarFicheroTrayectoria =
      Boton(ImagenSeleccionarFichero, "Seleccionar Fichero",
            &TPanelSintesisProblema::BotonSeleccionarFicheroTrayectoriaClick);
  ToolBarMacros->addSeparator();
  BotonErroresTrayectorias = Boton(ImagenErroresTrayectorias, "Comparar Curvas",
                                   &TPanelSintesisProblema::BotonErroresTrayectoriasClick);
  ToolBarMacros->addSeparator();
  BotonExportarOptimoMatLab =
      Boton(ImagenExportarOptimo, QString::fromUtf8("Exportar Parámetros"),
            &TPanelSintesisProblema::BotonExportarOptimoMatLabClick);
  ToolBarMacros->addSeparator();
  // The path edit lives in the toolbar, between the export button and the folder button.
  EditRutaSintesis = new QLineEdit(ToolBarMacros);
  EditRutaSintesis->setObjectName("EditRutaSintesis");
  EditRutaSintesis->setFixedWidth(AnchoRuta);
  ToolBarMacros->addWidget(EditRutaSintesis);
  BotonRutaSintesis = Boton(ImagenRutaSintesis, QString::fromUtf8("Carpeta de la Síntesis"),
                            &TPanelSintesisProblema::BotonRutaSintesisClick);
  m->addWidget(ToolBarMacros);

  modeloMacros = new TModeloMacrosSintesis(problema, this);
  VirtualStringTreeMacros = new TVistaMacrosSintesis(GroupBoxMacros);
  VirtualStringTreeMacros->setObjectName("VirtualStringTreeMacros");
  VirtualStringTreeMacros->setModel(modeloMacros);
  delegadoRadio = new TDelegadoRadioMacros(this);
  VirtualStringTreeMacros->setItemDelegate(delegadoRadio);
  VirtualStringTreeMacros->setHeaderHidden(true);
  // These are the only triggers. TVistaMacrosSintesis::edit sends each of them to
  // VirtualStringTreeMacrosEditing.
  VirtualStringTreeMacros->setEditTriggers(QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed);
  VirtualStringTreeMacros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VirtualStringTreeMacros->header()->setStretchLastSection(true);
  // Column 0 holds the titles and column 1 the values; in-place editors always open on column 1.
  VirtualStringTreeMacros->setColumnWidth(0, AnchoTitulos);
  VirtualStringTreeMacros->setColumnWidth(1, AnchoValores);
  // The callback gives the window the decision on each edit request. Its answer decides whether an
  // editor opens.
  VirtualStringTreeMacros->AlPedirEdicion = [this](const QModelIndex& I) {
    return VirtualStringTreeMacrosEditing(I);
  };
  m->addWidget(VirtualStringTreeMacros);
  SplitterOptimos->addWidget(GroupBoxMacros);

  GrupoOptimos = new QGroupBox("Soluciones", SplitterOptimos);
  GrupoOptimos->setObjectName("GrupoOptimos");
  auto* o = new QVBoxLayout(GrupoOptimos);
  modeloOptimos = new TModeloOptimosSintesis(problema, this);
  VirtualStringTreeOptimos = new QTreeView(GrupoOptimos);
  VirtualStringTreeOptimos->setObjectName("VirtualStringTreeOptimos");
  VirtualStringTreeOptimos->setModel(modeloOptimos);
  VirtualStringTreeOptimos->setRootIsDecorated(false);
  VirtualStringTreeOptimos->setSelectionBehavior(QAbstractItemView::SelectRows);
  VirtualStringTreeOptimos->setSelectionMode(QAbstractItemView::SingleSelection);
  // The results view is read-only and selects one whole row at a time; picking a row applies it
  // through the currentRowChanged connection below.
  VirtualStringTreeOptimos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  delegadoRejilla = new TDelegadoRejilla(this);
  VirtualStringTreeOptimos->setItemDelegate(delegadoRejilla);
  o->addWidget(VirtualStringTreeOptimos);
  SplitterOptimos->addWidget(GrupoOptimos);
  // When the window is resized, the macros group takes all extra height. The solutions group
  // starts at AlturaSoluciones (105 pixels) under 400 for the macros.
  SplitterOptimos->setStretchFactor(0, 1);
  SplitterOptimos->setStretchFactor(1, 0);
  SplitterOptimos->setSizes({400, AlturaSoluciones});

  // The menu starts empty. GeneraListaPuntosMacroTrayectoria fills it afresh on each request.
  PopupMenuListaPuntos = new QMenu(this);
  PopupMenuListaPuntos->setObjectName("PopupMenuListaPuntos");

  // The buttons follow the focused node; a reset of the tree expands the
  // macros and their categories again.
  connect(VirtualStringTreeMacros->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { problema.ActualizarBotones(); });
  connect(VirtualStringTreeMacros->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { problema.ActualizarBotones(); });
  // Two levels are expanded: each macro row, and each of its child rows that has children of its
  // own. For example, a macro with three categories, two of which hold options, ends with the
  // macro and those two categories open. Deeper levels keep their state.
  connect(modeloMacros, &QAbstractItemModel::modelReset, this, [this] {
    for (int i = 0; i < modeloMacros->rowCount(); ++i) {
      const QModelIndex M = modeloMacros->index(i, 0);
      VirtualStringTreeMacros->expand(M);
      for (int c = 0; c < modeloMacros->rowCount(M); ++c)
        if (modeloMacros->rowCount(modeloMacros->index(c, 0, M)) > 0)
          VirtualStringTreeMacros->expand(modeloMacros->index(c, 0, M));
    }
  });
  // A valid current row goes to VirtualStringTreeOptimosChange as a 0-based row.
  // SeleccionarFilaOptimo blocks these signals, so reselecting in code does not apply a row again.
  connect(VirtualStringTreeOptimos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& Actual) {
            if (Actual.isValid()) VirtualStringTreeOptimosChange(Actual.row());
          });
  // While the path is typed the problem follows the text; the stored path
  // is shown once editing ends.
  connect(EditRutaSintesis, &QLineEdit::textEdited, this,
          [this](const QString& T) { EditRutaSintesisChange(T.toStdString()); });
  // When editing ends, the edit is replaced by problema.RutaSintesis if the two differ.
  connect(EditRutaSintesis, &QLineEdit::editingFinished, this,
          &TPanelSintesisProblema::MostrarRutaSintesis);
}

void TPanelSintesisProblema::InstalarEnganches() {
  TEnganchesProblemaSintesis& e = problema.Enganches;
  // Adding or swapping macros rebuilds the whole tree model instead of patching rows.
  e.MacroAgregada = [this](TMacroSintesis&) { modeloMacros->Reconstruir(); };
  e.MacrosIntercambiadas = [this](int, int) { modeloMacros->Reconstruir(); };
  // The nodes read their macro by index: a macro that leaves is dropped
  // from the tree by the repaint that follows every change of the list.
  e.MacroEliminada = nullptr;
  e.MacrosEliminadas = nullptr;
  e.RepintarMacros = [this] { RepintarMacros(); };
  e.ConstruirColumnasOptimos = [this] { ConstruirColumnasOptimos(); };
  e.ActualizarListaOptimos = [this] { ActualizarListaOptimos(); };
  e.ActualizarBotones = [this] { AplicarBotones(); };
  e.MostrarRutaSintesis = [this] { MostrarRutaSintesis(); };
  // Forwarded only when ObtenerConfiguracion is installed and returns a window; otherwise nothing
  // is shown.
  e.MostrarConfiguracion = [this] {
    if (auto* C = ObtenerConfiguracion ? ObtenerConfiguracion() : nullptr) C->MostrarConfiguracion();
  };
  // The result is EditarDatosFuncion's answer: false without a selector, or when no entity was
  // chosen.
  e.ElegirEntidadFuncion = [this](TDatosFuncion& D) { return EditarDatosFuncion(D); };
}

void TPanelSintesisProblema::Reiniciar() {
  // The problem's reset shows the batch folder and the defaults through the
  // configuration window.
  problema.Reiniciar();
  // After the reset, the tree, the result rows and the path are refreshed from the problem.
  RepintarMacros();
  ActualizarListaOptimos();
  MostrarRutaSintesis();
}

void TPanelSintesisProblema::RepintarMacros() {
  modeloMacros->Repintar();
  VirtualStringTreeMacros->viewport()->update();
}

void TPanelSintesisProblema::ConstruirColumnasOptimos() {
  modeloOptimos->ConstruirColumnas();
  const auto& c = modeloOptimos->Columnas();
  // Column i of the view takes the width of entry i of the model's column list.
  for (int i = 0; i < static_cast<int>(c.size()); ++i)
    VirtualStringTreeOptimos->setColumnWidth(i, c[static_cast<std::size_t>(i)].Ancho);
}

void TPanelSintesisProblema::ActualizarListaOptimos() {
  modeloOptimos->ActualizarFilas();
  // The rows are rebuilt before the selection is restored, so the 1-based OptimoSeleccionado maps
  // onto the new rows.
  SeleccionarFilaOptimo(problema.OptimoSeleccionado);
  VirtualStringTreeOptimos->viewport()->update();
}

void TPanelSintesisProblema::SeleccionarFilaOptimo(int Fila) {
  QItemSelectionModel* s = VirtualStringTreeOptimos->selectionModel();
  // Fila is 1-based and the model row 0-based. For example, Fila 3 selects row 2. Fila 0, or a
  // Fila past the last row, gives an invalid index, and the selection is cleared.
  const QModelIndex I = modeloOptimos->index(Fila - 1, 0);
  // When the row is already current and selected, nothing is done.
  if (I.isValid() && s->currentIndex().row() == I.row() && s->isRowSelected(I.row())) return;
  // Without the blocker, setting the current row would emit currentRowChanged and apply the result
  // to the mechanism a second time.
  const QSignalBlocker b(s);
  if (I.isValid())
    s->setCurrentIndex(I, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    s->clear();
  VirtualStringTreeOptimos->viewport()->update();
}

void TPanelSintesisProblema::MostrarRutaSintesis() {
  const QString t = QString::fromStdString(problema.RutaSintesis);
  // Comparing first leaves the edit, and its cursor, untouched when the text already matches.
  if (EditRutaSintesis->text() != t) EditRutaSintesis->setText(t);
}

void TPanelSintesisProblema::EditRutaSintesisChange(const std::string& Texto) {
  // Called on each keystroke with the whole text; the problem follows the text as it is typed.
  problema.EditarRutaSintesis(Texto);
}

int TPanelSintesisProblema::GetNodoMacroActual() const {
  const QModelIndex Foco = VirtualStringTreeMacros->currentIndex();
  // The model's 0-based macro index becomes 1-based, with 0 when nothing is focused. ::MacroActual
  // then resolves it against the macro count.
  return ::MacroActual(problema.GetNumeroMacros(),
                     Foco.isValid() ? modeloMacros->IndiceMacro(Foco) + 1 : 0);
}

TMacroSintesis* TPanelSintesisProblema::MacroActual() const {
  return problema.GetMacro(GetNodoMacroActual());
}

void TPanelSintesisProblema::AplicarBotones() {
  // The problem and view state is gathered into one record. EstadoBotones turns it into the
  // visibility and enabled states applied below.
  TEntradaBotones e;
  e.TablasValidas = problema.TablasValidas();
  e.NumeroMacros = problema.GetNumeroMacros();
  const QModelIndex Foco = VirtualStringTreeMacros->currentIndex();
  e.MacroFoco = Foco.isValid() ? modeloMacros->IndiceMacro(Foco) + 1 : 0;
  e.NodoSeleccionado = VirtualStringTreeMacros->selectionModel()->hasSelection();
  const TMacroSintesis* M = problema.GetMacro(::MacroActual(e.NumeroMacros, e.MacroFoco));
  // True only for the three macro kinds this window knows how to act on.
  e.MacroConocida = dynamic_cast<const TMacroSintesisTrayectoria*>(M) ||
                    dynamic_cast<const TMacroSintesisFuncion*>(M) ||
                    dynamic_cast<const TMacroSintesisGuiadoCIR*>(M);
  e.NumeroOptimos = problema.GetNumeroOptimos();
  e.OptimoSeleccionado = problema.OptimoSeleccionado;
  const TEstadoBotones s = EstadoBotones(e);
  GrupoOptimos->setVisible(s.GrupoOptimosVisible);
  // Only handles after index 0 are switched. Handle 0 sits before the first widget and QSplitter
  // never draws it.
  for (int i = 0; i < SplitterOptimos->count(); ++i)
    if (QSplitterHandle* h = SplitterOptimos->handle(i); h && i > 0)
      h->setVisible(s.GrupoOptimosVisible);
  BotonSubirMacro->setEnabled(s.Subir);
  BotonBajarMacro->setEnabled(s.Bajar);
  BotonEliminarMacro->setEnabled(s.Eliminar);
  BotonSeleccionarFicheroTrayectoria->setEnabled(s.SeleccionarFichero);
  BotonErroresTrayectorias->setEnabled(s.ErroresTrayectorias);
  BotonExportarOptimoMatLab->setEnabled(s.ExportarOptimo);
  // The row selection is brought in line with the problem after each update.
  SeleccionarFilaOptimo(problema.OptimoSeleccionado);
}
