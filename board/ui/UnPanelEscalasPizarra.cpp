/*
 * Shows and edits one board view's framing in ParametrosPizarra(): a tab bar of views, the focus,
 * zoom and four scale boxes, and the framing check box. NuevaCaja records each box and its
 * numeric-key filter at the box's TCajaEscalas index. Enter in a filter, or focus leaving an
 * edited box, ends in AplicarCaja, which applies through the save hook and then keeps, restores or
 * replaces the text. textoEdicion holds the focused box's text from when it was entered, and is
 * shared by the focus filter, AplicarCaja and ActualizaVCL. A tab change, or a show by the
 * program, refills every box through ActualizaVCL.
 */
#include "UnPanelEscalasPizarra.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include "UnAuxiliarQt.h"
#include "UnServicioMensajes.h"

namespace {

QLabel* Etiqueta(const char* Texto, QWidget* Padre) { return new QLabel(QString::fromUtf8(Texto), Padre); }

}  // namespace

TPanelEscalasPizarra::TPanelEscalasPizarra(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("TPanelEscalasPizarra");
  setWindowTitle(QString::fromUtf8("Configuración Visualización Gráfica"));

  SolapasVisualizacion = new QTabBar(this);
  SolapasVisualizacion->setObjectName("SolapasVisualizacion");
  SolapasVisualizacion->setDrawBase(true);
  // A click on a tab takes the focus, so an edited box is applied to the
  // view it was typed for before the tab changes.
  SolapasVisualizacion->setFocusPolicy(Qt::StrongFocus);

  GrupoFoco = new QGroupBox(QString::fromUtf8("Posición del Foco"), this);
  GrupoFoco->setObjectName("GrupoFoco");
  EditFocoX = NuevaCaja(TCajaEscalas::cajaFocoX, "EditFocoX");
  EditFocoY = NuevaCaja(TCajaEscalas::cajaFocoY, "EditFocoY");
  auto* Foco = new QGridLayout(GrupoFoco);
  Foco->addWidget(Etiqueta("X", GrupoFoco), 0, 0);
  Foco->addWidget(EditFocoX, 0, 1);
  Foco->addWidget(Etiqueta("Y", GrupoFoco), 1, 0);
  Foco->addWidget(EditFocoY, 1, 1);

  EditZoom = NuevaCaja(TCajaEscalas::cajaZoom, "EditZoom");

  GrupoEscalas = new QGroupBox(QString::fromUtf8("Escalas Gráficas"), this);
  GrupoEscalas->setObjectName("GrupoEscalas");
  EditEPos = NuevaCaja(TCajaEscalas::cajaEscalaPosicion, "EditEPos");
  EditEVel = NuevaCaja(TCajaEscalas::cajaEscalaVelocidad, "EditEVel");
  EditEAcel = NuevaCaja(TCajaEscalas::cajaEscalaAceleracion, "EditEAcel");
  EditEFuerza = NuevaCaja(TCajaEscalas::cajaEscalaFuerza, "EditEFuerza");
  auto* Escalas = new QGridLayout(GrupoEscalas);
  Escalas->addWidget(Etiqueta("Posición", GrupoEscalas), 0, 0);
  Escalas->addWidget(EditEPos, 0, 1);
  Escalas->addWidget(Etiqueta("Velocidad", GrupoEscalas), 0, 2);
  Escalas->addWidget(EditEVel, 0, 3);
  Escalas->addWidget(Etiqueta("Acelerac.", GrupoEscalas), 1, 0);
  Escalas->addWidget(EditEAcel, 1, 1);
  Escalas->addWidget(Etiqueta("Fuerza", GrupoEscalas), 1, 2);
  Escalas->addWidget(EditEFuerza, 1, 3);

  CheckBoxEncuadre = new QCheckBox(QString::fromUtf8("Encuadre Habilitado"), this);
  CheckBoxEncuadre->setObjectName("CheckBoxEncuadre");
  // The check box writes the parameter directly, with neither the save hook nor Refrescar.
  connect(CheckBoxEncuadre, &QCheckBox::clicked, this,
          [](bool Marcado) { ParametrosPizarra().Encuadre = Marcado; });

  auto* Zoom = new QHBoxLayout;
  Zoom->addWidget(Etiqueta("Zoom", this));
  Zoom->addWidget(EditZoom);
  auto* Izquierda = new QVBoxLayout;
  Izquierda->addWidget(GrupoFoco);
  Izquierda->addLayout(Zoom);
  auto* Derecha = new QVBoxLayout;
  Derecha->addWidget(GrupoEscalas);
  Derecha->addWidget(CheckBoxEncuadre);
  auto* Cuerpo = new QHBoxLayout;
  Cuerpo->addLayout(Izquierda, 2);
  Cuerpo->addLayout(Derecha, 3);
  auto* Todo = new QVBoxLayout(this);
  Todo->setContentsMargins(4, 4, 4, 4);
  Todo->setSpacing(2);
  Todo->addWidget(SolapasVisualizacion);
  Todo->addLayout(Cuerpo);
  // The window has a fixed size.
  setFixedSize(AnchoCliente, AltoCliente);

  // The tabs are loaded before the first ActualizaVCL, because GetSolapa reads the current tab.
  CargarSolapasVisualizacion();
  connect(SolapasVisualizacion, &QTabBar::currentChanged, this, [this] { ActualizaVCL(); });
  ActualizaVCL();
}

QLineEdit* TPanelEscalasPizarra::NuevaCaja(TCajaEscalas Caja, const char* Nombre) {
  const auto i = static_cast<std::size_t>(Caja);
  auto* Edit = new QLineEdit(this);
  Edit->setObjectName(Nombre);
  // The box and its filter are stored at the enum's index, so an IndiceCaja result converts
  // straight back to TCajaEscalas.
  cajas[i] = Edit;
  filtros[i] = InstalarFiltroNumerico(*Edit);
  connect(filtros[i], &TFiltroTeclaNumerica::Enter, this, [this, Caja] { AplicarCaja(Caja); });
  // The panel watches the box's focus-in and focus-out events in eventFilter.
  Edit->installEventFilter(this);
  return Edit;
}

// A linear search over the boxes; -1 for any object that is not one of them.
int TPanelEscalasPizarra::IndiceCaja(const QObject* Objeto) const {
  for (std::size_t i = 0; i < cajas.size(); ++i)
    if (cajas[i] == Objeto) return static_cast<int>(i);
  return -1;
}

void TPanelEscalasPizarra::CargarSolapasVisualizacion() {
  QStringList Titulos;
  // Blank lines are skipped. With no titles at all the bar has no tabs, and GetSolapa then returns
  // the editor view.
  for (const std::string& Linea : PartirLineas(ParametrosPizarra().ObtenerTextoVistas()))
    if (!Linea.empty()) Titulos << QString::fromStdString(Linea);
  // Blocks the bar's signals, so removing and re-adding tabs fires no currentChanged, and
  // therefore no ActualizaVCL, for each intermediate index.
  const QSignalBlocker Bloqueo(SolapasVisualizacion);
  // The caption is read before the tabs are cleared, and the selection is restored by caption, so
  // a view that moved to another position stays selected. If the view is gone, the bar keeps the
  // index Qt gave it while the tabs were added.
  const QString Actual = SolapasVisualizacion->tabText(SolapasVisualizacion->currentIndex());
  while (SolapasVisualizacion->count() > 0) SolapasVisualizacion->removeTab(0);
  for (const QString& Titulo : Titulos) SolapasVisualizacion->addTab(Titulo);
  const int Indice = static_cast<int>(Titulos.indexOf(Actual));
  if (Indice >= 0) SolapasVisualizacion->setCurrentIndex(Indice);
}

TVistaPizarra TPanelEscalasPizarra::GetSolapa() const {
  const int i = SolapasVisualizacion->currentIndex();
  // An empty bar has current index -1.
  if (i < 0) return TVistaPizarra::vistaEditor;
  return VistaDeSolapa(SolapasVisualizacion->tabText(i).toStdString());
}

void TPanelEscalasPizarra::ActualizaVCL() {
  const TParametrosPizarra& P = ParametrosPizarra();
  const TVistaPizarra Vista = GetSolapa();
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    // Each box's text comes from TextoCajaEscalas for its index, so the cajas array must be filled
    // at every index.
    const std::string Texto = TextoCajaEscalas(P, Vista, static_cast<TCajaEscalas>(i));
    cajas[i]->setText(QString::fromStdString(Texto));
    // A box being edited starts again from what it now shows.
    if (cajas[i]->hasFocus()) {
      textoEdicion = Texto;
      filtros[i]->TextoEscape = Texto;
    }
  }
  CheckBoxEncuadre->setChecked(P.Encuadre);
  update();
}

void TPanelEscalasPizarra::AplicarCaja(TCajaEscalas Caja) {
  const auto i = static_cast<std::size_t>(Caja);
  QLineEdit& Edit = *cajas[i];
  const std::string Texto = Edit.text().toStdString();
  TResultadoCajaEscalas Resultado = TResultadoCajaEscalas::rcNoNumero;
  const auto Aplicar = [&] { Resultado = AplicarCajaEscalas(ParametrosPizarra(), GetSolapa(), Caja, Texto); };
  // Resultado stays rcNoNumero unless the lambda runs; GetSolapa is read when the text is applied.
  AplicarConGancho(AplicarGuardado, Aplicar);
  switch (Resultado) {
    case TResultadoCajaEscalas::rcAplicado:
      textoEdicion = Texto;
      filtros[i]->TextoEscape = Texto;
      if (Refrescar) Refrescar();
      return;
    // Not a number: the parameters are untouched and the text from entry comes back.
    case TResultadoCajaEscalas::rcNoNumero:
      Edit.setText(QString::fromStdString(textoEdicion));
      return;
    // Not above 0: the stored text becomes the current value's text, so Esc and the next focus-out
    // compare against it.
    case TResultadoCajaEscalas::rcNoPositivo:
      textoEdicion = TextoCajaEscalas(ParametrosPizarra(), GetSolapa(), Caja);
      filtros[i]->TextoEscape = textoEdicion;
      Edit.setText(QString::fromStdString(textoEdicion));
      return;
  }
}

void TPanelEscalasPizarra::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  // Only a show requested by the program centres the window and refills the boxes.
  if (Evento->spontaneous()) return;  // restored by the window system, not opened
  CentrarEnPantalla();
  ActualizaVCL();
}

bool TPanelEscalasPizarra::eventFilter(QObject* Objeto, QEvent* Evento) {
  const int i = IndiceCaja(Objeto);
  if (i >= 0 && Evento->type() == QEvent::FocusIn) {
    // Entering a box makes its current text both the comparison text and what Esc restores.
    textoEdicion = cajas[static_cast<std::size_t>(i)]->text().toStdString();
    filtros[static_cast<std::size_t>(i)]->TextoEscape = textoEdicion;
  } else if (i >= 0 && Evento->type() == QEvent::FocusOut) {
    // A visit that typed nothing applies nothing: the box shows the value
    // rounded to 15 digits, and leaving must not round the value itself.
    if (cajas[static_cast<std::size_t>(i)]->text().toStdString() != textoEdicion)
      AplicarCaja(static_cast<TCajaEscalas>(i));
  }
  // Always passes the event on, so the box still receives its focus events.
  return TVentanaHerramienta::eventFilter(Objeto, Evento);
}
