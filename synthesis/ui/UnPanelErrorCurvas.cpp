/*
 * Builds the curve-comparison window's controls, wires their signals to the handler methods, and
 * starts the transfer socket. The constructor runs in a fixed order: parser setup, then Construir
 * creates every control and model, then Conectar hooks them up, then the server, view focus,
 * default curves, view and visibility. Construir lays out slot A's panel, the picture and slot B's
 * panel above the errors group. ConstruirSlot runs once per slot and fills the per-slot arrays at
 * that index. Table models are owned by the window and read by the views.
 */
#include "UnPanelErrorCurvas.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "UnAuxiliarQt.h"
#include "UnBarraAngulo.h"
#include "UnModelosErrorCurvas.h"
#include "UnPinturaComparacion.h"
#include "UnServidorCurvas.h"
#include "UnTGestorGlobal.h"

namespace {

// Appends the slot letter: Nombre("EditAngulo", 1) gives "EditAnguloB".
QString Nombre(const char* Base, int A) { return QString(Base) + (A == 0 ? "A" : "B"); }

// The scale expressions take what a signed real takes and the operators;
// Enter applies the expression (the numeric filter reports it).
class TFiltroExpresion final : public QObject {
public:
  // Parented to the edit, so the filter is destroyed with it.
  explicit TFiltroExpresion(QLineEdit& Edit) : QObject(&Edit), edit(Edit) {}

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Objeto == &edit && Evento->type() == QEvent::KeyPress) {
      const QString t = static_cast<QKeyEvent*>(Evento)->text();
      // A single operator character is inserted here and the event consumed, so the numeric filter
      // never sees it. Any other key passes on.
      if (t.size() == 1 && QString("()*+-/").contains(t[0])) {
        edit.insert(t);
        return true;
      }
    }
    return false;
  }

private:
  QLineEdit& edit;
};

// The common table setup: no row header, one cell selected at a time, rows 18 pixels high.
QTableView* Tabla(QWidget* Padre, const QString& Nombre) {
  auto* t = new QTableView(Padre);
  t->setObjectName(Nombre);
  t->verticalHeader()->hide();
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setSelectionBehavior(QAbstractItemView::SelectItems);
  t->verticalHeader()->setDefaultSectionSize(18);
  return t;
}

}  // namespace

TPanelErrorCurvas::TPanelErrorCurvas(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelErrorCurvas");
  setWindowTitle(QStringLiteral("Comparación de Curvas"));
  // Silent: an expression that does not compile just reports false.
  Parser.OnParserError = [](TParser&, const EMathParserError&) {};
  // Predefined functions are registered before any scale expression can be evaluated.
  Parser.RegistrarFuncionesPredefinidas();
  // Construir must run first: Conectar dereferences the controls and models it creates.
  Construir();
  Conectar();
  // Incoming frames go to RecibirTrama and the socket's closing to ConexionCerrada. The server is
  // parented to the window, but it is deleted earlier in the destructor.
  Servidor = new TServidorCurvas(
      [this](std::uint32_t Dw, const std::uint8_t* D, std::size_t N) {
        return RecibirTrama(Dw, D, N);
      },
      [this] { ConexionCerrada(); }, this);
  Vista.FocoVista = {0, 0};
  // Runs after Conectar, so texts set by the default curves reach their textChanged handlers.
  CurvasPorDefecto();
  SeleccionarVista(vistaAbsoluto);
  MostrarVisibilidad();
}

TPanelErrorCurvas::~TPanelErrorCurvas() {
  // Nothing may reach the window through the socket while it goes.
  delete Servidor;
  Servidor = nullptr;
}

void TPanelErrorCurvas::Construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(ConstruirSlot(0));
  // The picture sits between the two slot panels and takes the spare width.
  PaintBox32 = new TPinturaComparacion(this);
  PaintBox32->setObjectName("PaintBox32");
  arriba->addWidget(PaintBox32, 1);
  arriba->addWidget(ConstruirSlot(1));
  // The top row gets the stretch, so the errors group keeps its height below it.
  raiz->addLayout(arriba, 1);
  raiz->addWidget(ConstruirErrores());
}

QWidget* TPanelErrorCurvas::ConstruirSlot(int A) {
  auto* g = new QGroupBox(A == 0 ? "Curva A" : "Curva B", this);
  g->setObjectName(Nombre("GroupBoxCurva", A));
  g->setMinimumWidth(184);
  auto* l = new QGridLayout(g);
  int fila = 0;

  BotonAbrirFicheroCurva[A] = new QPushButton("...", g);
  BotonAbrirFicheroCurva[A]->setObjectName(Nombre("BotonAbrirFicheroCurva", A));
  StaticTextNombreCurva[A] = new QLabel(g);
  StaticTextNombreCurva[A]->setObjectName(Nombre("StaticTextNombreCurva", A));
  l->addWidget(BotonAbrirFicheroCurva[A], fila, 0);
  // The grid has three columns: labels in column 0 and values in columns 1 and 2. The name label
  // spans both value columns.
  l->addWidget(StaticTextNombreCurva[A], fila++, 1, 1, 2);

  auto edit = [&](const QString& nombre) {
    auto* e = new QLineEdit(g);
    e->setObjectName(nombre);
    return e;
  };
  EditAngulo[A] = edit(Nombre("EditAngulo", A));
  ProgressBarAngulo[A] = new TBarraAngulo(g);
  ProgressBarAngulo[A]->setObjectName(Nombre("ProgressBarAngulo", A));
  l->addWidget(new QLabel("Angulo", g), fila, 0);
  l->addWidget(EditAngulo[A], fila++, 1, 1, 2);
  // The angle bar spans the whole row under its edit.
  l->addWidget(ProgressBarAngulo[A], fila++, 0, 1, 3);

  // Built by hand because the slot letter comes before the axis letter, as in EditOrigenAX.
  EditOrigenX[A] = edit(A == 0 ? "EditOrigenAX" : "EditOrigenBX");
  EditOrigenY[A] = edit(A == 0 ? "EditOrigenAY" : "EditOrigenBY");
  l->addWidget(new QLabel("Origen", g), fila, 0);
  l->addWidget(EditOrigenX[A], fila, 1);
  l->addWidget(EditOrigenY[A], fila++, 2);

  EditEscala[A] = edit(Nombre("EditEscala", A));
  EditCadenaEscala[A] = edit(Nombre("EditCadenaEscala", A));
  l->addWidget(new QLabel("Escala", g), fila, 0);
  l->addWidget(EditEscala[A], fila, 1);
  l->addWidget(EditCadenaEscala[A], fila++, 2);

  for (QLineEdit* e : {EditAngulo[A], EditOrigenX[A], EditOrigenY[A], EditEscala[A]})
    InstalarFiltroNumerico(*e);
  // The expression edit keeps the numeric filter's pointer for its Enter signal.
  TFiltroTeclaNumerica* f = InstalarFiltroNumerico(*EditCadenaEscala[A]);
  // Installed last, so it sees the keys first.
  EditCadenaEscala[A]->installEventFilter(new TFiltroExpresion(*EditCadenaEscala[A]));
  // The expression handler runs on Enter here, and also on every text change through Conectar.
  connect(f, &TFiltroTeclaNumerica::Enter, this, [this, A] { EditCadenaEscalaChange(A); });

  StaticTextParametroBase[A] = new QLabel(g);
  StaticTextParametroBase[A]->setObjectName(Nombre("StaticTextParametroBase", A));
  l->addWidget(StaticTextParametroBase[A], fila++, 0, 1, 3);

  VirtualStringTreeCurva[A] = Tabla(g, Nombre("VirtualStringTreeCurva", A));
  // Each slot has two models. The curve model takes X and Y edits; the transformed model carries
  // the start-vertex checks.
  modeloCurva[A] = new TModeloVertices(A, false, this);
  VirtualStringTreeCurva[A]->setModel(modeloCurva[A]);
  VirtualStringTreeCurvaTransformada[A] = Tabla(g, Nombre("VirtualStringTreeCurvaTransformada", A));
  modeloTransformada[A] = new TModeloVertices(A, true, this);
  VirtualStringTreeCurvaTransformada[A]->setModel(modeloTransformada[A]);
  // No text editor opens on the transformed copy.
  VirtualStringTreeCurvaTransformada[A]->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (QTableView* t : {VirtualStringTreeCurva[A], VirtualStringTreeCurvaTransformada[A]})
    l->addWidget(t, fila++, 0, 1, 3);
  // Called after both models are set, so the widths apply to their columns.
  AnchosVertices(A);

  CheckBoxCerrada[A] = new QCheckBox("Cerrada", g);
  CheckBoxCerrada[A]->setObjectName(Nombre("CheckBoxCerrada", A));
  l->addWidget(CheckBoxCerrada[A], fila++, 0, 1, 3);
  return g;
}

QWidget* TPanelErrorCurvas::ConstruirErrores() {
  auto* g = new QGroupBox("Errores", this);
  g->setObjectName("GroupBoxErrores");
  g->setMinimumHeight(235);
  auto* l = new QHBoxLayout(g);

  // Left: the export buttons and the layer groups.
  auto* izquierda = new QGridLayout;
  BotonExportarTablaErrores = new QPushButton("Error Actual", g);
  BotonExportarTablaErrores->setObjectName("BotonExportarTablaErrores");
  BotonExportarTablaErrorIndices = new QPushButton("Tabla Errores", g);
  BotonExportarTablaErrorIndices->setObjectName("BotonExportarTablaErrorIndices");
  izquierda->addWidget(BotonExportarTablaErrores, 0, 0);
  izquierda->addWidget(BotonExportarTablaErrorIndices, 1, 0);

  // Index equals tag. The same number picks the checkbox, is stored as its Tag property and is
  // passed to CheckBoxVisibilidadClick.
  static const char* const nombresCapa[14] = {
      "CheckBoxVisibilidadCurvaA", "CheckBoxVisibilidadCurvaB", "CheckBoxVectoresEAbsoluto",
      "CheckBoxVectoresERelCentroide", "CheckBoxVectoresERelLocal", "CheckBoxVectoresERelOptimo",
      "CheckBoxCurvaRelCentroide", "CheckBoxCurvaERelLocal", "CheckBoxCurvaRelOptimo",
      "CheckBoxETurning", "CheckBoxAreaETurning", "CheckBoxCurvaH", "CheckBoxTurningA",
      "CheckBoxTurningB"};
  static const char* const textosCapa[14] = {
      "Curva A", "Curva B", "Absoluto", "Vectores", "Vectores", "Vectores", "Curva",
      "Curva", "Curva", "Error", "Area", "Optimización", "Curva A", "Curva B"};
  for (int t = 0; t < 14; ++t) {
    CheckBoxCapa[t] = new QCheckBox(textosCapa[t], g);
    CheckBoxCapa[t]->setObjectName(nombresCapa[t]);
    CheckBoxCapa[t]->setProperty("Tag", t);
  }
  // Each tag from 0 to 13 is placed in exactly one group below. Adding it to a group layout
  // reparents the box into that group.
  auto grupo = [&](const char* titulo, std::initializer_list<int> etiquetas) {
    auto* gb = new QGroupBox(titulo, g);
    auto* v = new QVBoxLayout(gb);
    for (int t : etiquetas) v->addWidget(CheckBoxCapa[t]);
    return gb;
  };
  // The Tag property carries the slot index, 0 or 1.
  auto exportar = [&](const char* nombre, int etiqueta) {
    auto* b = new QToolButton(g);
    b->setObjectName(nombre);
    b->setText("...");
    b->setProperty("Tag", etiqueta);
    return b;
  };
  QGroupBox* curvas = grupo("Curvas", {0, 1, 2});
  SpeedButtonExportarCurva[0] = exportar("SpeedButtonExportarCurvaA", 0);
  SpeedButtonExportarCurva[1] = exportar("SpeedButtonExportarCurvaB", 1);
  curvas->layout()->addWidget(SpeedButtonExportarCurva[0]);
  curvas->layout()->addWidget(SpeedButtonExportarCurva[1]);
  QGroupBox* turning2 = grupo("Turning", {12, 13});
  SpeedButtonExportarTurning[0] = exportar("SpeedButtonExportarTurningA", 0);
  SpeedButtonExportarTurning[1] = exportar("SpeedButtonExportarTurningB", 1);
  for (QToolButton* b : SpeedButtonExportarTurning) {
    turning2->layout()->addWidget(b);
    // The turning export buttons are created hidden.
    b->hide();
  }
  // The buttons fill column 0 over rows 0 and 1; each group spans both rows in columns 1 to 6.
  izquierda->addWidget(curvas, 0, 1, 2, 1);
  izquierda->addWidget(grupo("Relativo al Centroide", {3, 6}), 0, 2, 2, 1);
  izquierda->addWidget(grupo("Relativo Local", {4, 7}), 0, 3, 2, 1);
  izquierda->addWidget(grupo("Relativo Óptimo", {5, 8}), 0, 4, 2, 1);
  izquierda->addWidget(grupo("Turning", {9, 10, 11}), 0, 5, 2, 1);
  izquierda->addWidget(turning2, 0, 6, 2, 1);
  l->addLayout(izquierda);

  // Right: the views and their two tables.
  auto* derecha = new QVBoxLayout;
  TabControlSolapasVisualizacion = new QTabBar(g);
  TabControlSolapasVisualizacion->setObjectName("TabControlSolapasVisualizacion");
  // Tab index equals view number, from 0 to NumeroVistasComparacion - 1.
  for (int v = 0; v < NumeroVistasComparacion; ++v)
    TabControlSolapasVisualizacion->addTab(NombreVistaComparacion(v));
  derecha->addWidget(TabControlSolapasVisualizacion);
  auto* tablas = new QHBoxLayout;
  VirtualStringTreeErrores = Tabla(g, "VirtualStringTreeErrores");
  // The current-error table has a fixed width; the pairing matrix takes the stretch.
  VirtualStringTreeErrores->setFixedWidth(380);
  modeloErrores = new TModeloErroresActuales(this);
  VirtualStringTreeErrores->setModel(modeloErrores);
  VirtualStringTreeTablaErroresIndice = Tabla(g, "VirtualStringTreeTablaErroresIndice");
  modeloTabla = new TModeloTablaErrores(this);
  VirtualStringTreeTablaErroresIndice->setModel(modeloTabla);
  // Both error tables are read-only.
  VirtualStringTreeTablaErroresIndice->setEditTriggers(QAbstractItemView::NoEditTriggers);
  VirtualStringTreeErrores->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tablas->addWidget(VirtualStringTreeErrores);
  tablas->addWidget(VirtualStringTreeTablaErroresIndice, 1);
  derecha->addLayout(tablas, 1);
  auto* pie = new QHBoxLayout;
  CheckBoxTipoRepresentacionDatos = new QCheckBox("Curva ( ) / Función (X)", g);
  CheckBoxTipoRepresentacionDatos->setObjectName("CheckBoxTipoRepresentacionDatos");
  StaticTextErrorInstantaneo = new QLabel(g);
  StaticTextErrorInstantaneo->setObjectName("StaticTextErrorInstantaneo");
  // The instantaneous error can be selected with the mouse for copying.
  StaticTextErrorInstantaneo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  pie->addWidget(CheckBoxTipoRepresentacionDatos);
  pie->addWidget(StaticTextErrorInstantaneo, 1);
  derecha->addLayout(pie);
  l->addLayout(derecha, 1);
  return g;
}

void TPanelErrorCurvas::Conectar() {
  // Each lambda captures the slot by value, so its handler gets its own index.
  for (int a = 0; a < 2; ++a) {
    connect(EditAngulo[a], &QLineEdit::textChanged, this, [this, a] { EditAnguloChange(a); });
    connect(EditOrigenX[a], &QLineEdit::textChanged, this, [this, a] { EditOrigenXChange(a); });
    connect(EditOrigenY[a], &QLineEdit::textChanged, this, [this, a] { EditOrigenYChange(a); });
    connect(EditEscala[a], &QLineEdit::textChanged, this, [this, a] { EditEscalaChange(a); });
    connect(EditCadenaEscala[a], &QLineEdit::textChanged, this,
            [this, a] { EditCadenaEscalaChange(a); });
    // The angle bar reports degrees through a callback rather than a signal.
    ProgressBarAngulo[a]->AlFijarAngulo = [this, a](Real g) { ProgressBarAnguloCambio(a, g); };
    connect(CheckBoxCerrada[a], &QCheckBox::clicked, this, [this, a] { CheckBoxCerradaClick(a); });
    connect(BotonAbrirFicheroCurva[a], &QPushButton::clicked, this,
            [this, a] { BotonAbrirFicheroCurvaClick(a); });
    connect(SpeedButtonExportarCurva[a], &QToolButton::clicked, this,
            [this, a] { SpeedButtonExportarEstadoMetricaClick(a); });
    // The models' callbacks reach the window's handlers. The slot comes from the model, not from
    // the loop.
    modeloCurva[a]->AlEditar = [this](int s, int f, int c, const std::string& t) {
      VerticeEditado(s, f, c, t);
    };
    modeloTransformada[a]->AlMarcar = [this](int s, int f) { VerticeInicioMarcado(s, f); };
  }
  for (int t = 0; t < 14; ++t)
    connect(CheckBoxCapa[t], &QCheckBox::clicked, this, [this, t] { CheckBoxVisibilidadClick(t); });
  connect(CheckBoxTipoRepresentacionDatos, &QCheckBox::clicked, this,
          [this] { CheckBoxTipoRepresentacionDatosClick(); });
  connect(TabControlSolapasVisualizacion, &QTabBar::currentChanged, this,
          [this] { TabControlSolapasVisualizacionChange(); });
  connect(BotonExportarTablaErrores, &QPushButton::clicked, this,
          [this] { BotonExportarTablaErroresClick(); });
  connect(BotonExportarTablaErrorIndices, &QPushButton::clicked, this,
          [this] { BotonExportarTablaErrorIndicesClick(); });
  // The column passed still counts the name column, so B's start j arrives as j + 1.
  connect(VirtualStringTreeTablaErroresIndice, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { TablaErroresDobleClick(i.row(), i.column()); });

  PaintBox32->AlPintar = [this](TLienzoARGB& L) { Pintar(L); };
  // The new size is ignored; FormResize reads what it needs itself.
  PaintBox32->AlRedimensionar = [this](int, int) { FormResize(); };
  PaintBox32->AlPulsar = [this](const TEventoRaton& E) { RatonPulsado(E); };
  PaintBox32->AlMover = [this](const TEventoRaton& E) { RatonMovido(E); };
  PaintBox32->AlSoltar = [this](const TEventoRaton& E) { RatonSoltado(E); };
}
