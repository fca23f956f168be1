/*
 * Builds the genetic-table tool window and drives its drawing. The layer check boxes and opacity
 * bars write into Vista through SetCapaVisible and SetOpacidadCapa, and each change is followed by
 * Redibujar. Redibujar composes every visible layer from ModuloTablasGenetico() into MapaTabla.
 * The paint box shows MapaTabla through Pintar, and mouse events only move Vista's offset and
 * zoom, with no recomposing. The axis and variable radio groups only rebuild the combined table
 * inside Vista, and SincronizarBarra brings each box and bar in line with Vista.
 */
#include "UnPanelVisualizacionTabla.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "UnCajaEntera.h"
#include "UnEnganchesSintesis.h"
#include "UnPanelVisualizacionTablaControles.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"

namespace {

struct TControlesCapa {
  const char* Texto;
  const char* Caja;
  const char* Barra;
};
// There is one entry per layer, in layer index order: the box text and the object names of its
// check box and opacity bar. The array size ties the table to NumeroCapasTabla.
constexpr std::array<TControlesCapa, NumeroCapasTabla> ControlesCapas = {{
    {"Poblaciones", "CheckBoxPoblaciones", "ProgressBarPoblaciones"},
    {"Variables", "CheckBoxVariables", "ProgressBarVariables"},
    {"Objetivos", "CheckBoxObjetivos", "ProgressBarObjetivos"},
    {"Cont.Restricc", "CheckBoxContadorRestricciones", "ProgressBarContadorRestricciones"},
    {"Eval.Restricc", "CheckBoxEvaluacionRestricciones", "ProgressBarEvaluacionRestricciones"},
    {"Factibles", "CheckBoxFactibles", "ProgressBarFactibles"},
    {"No Factibles", "CheckBoxNoFactibles", "ProgressBarNoFactibles"},
    {"Dominancia", "CheckBoxDominacia", "ProgressBarDominancia"},
}};

QCheckBox* Caja(const char* Texto, const char* Nombre, QWidget* Padre) {
  auto* c = new QCheckBox(QString::fromUtf8(Texto), Padre);
  c->setObjectName(Nombre);
  return c;
}

// A radio group of its items, the first checked; the group's ids are the item indices.
template <std::size_t N>
QButtonGroup* GrupoRadio(const char* Titulo, const char* Nombre,
                         const std::array<const char*, N>& Elementos, QWidget* Padre,
                         QLayout& Destino) {
  auto* Caja = new QGroupBox(QString::fromUtf8(Titulo), Padre);
  auto* Lista = new QVBoxLayout(Caja);
  auto* Grupo = new QButtonGroup(Padre);
  Grupo->setObjectName(Nombre);
  for (std::size_t i = 0; i < N; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(Elementos[i]), Caja);
    Grupo->addButton(b, static_cast<int>(i));
    Lista->addWidget(b);
  }
  // Checking the first button means checkedId starts at 0 rather than -1.
  Grupo->button(0)->setChecked(true);
  Destino.addWidget(Caja);
  return Grupo;
}

}  // namespace

TPanelVisualizacionTabla::TPanelVisualizacionTabla(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelVisualizacionTabla");
  setWindowTitle(QString::fromUtf8("Visualizacion Tabla Algoritmo Genético"));
  CrearControles();
  Conectar();
  AlCerrar = [this] {
    if (const auto& h = EnganchesSintesis().SetVisibilidadVisualizacionTablasSintesis)
      h(false);
    else
      hide();
  };
  CentrarPrimeraVez = true;
  resize(720, 560);
  // The boxes and bars start out matching Vista's initial visibility and opacities.
  for (int c = 0; c < NumeroCapasTabla; ++c) SincronizarBarra(c);
}

void TPanelVisualizacionTabla::CrearControles() {
  auto* Grupo = new QGroupBox("Visualizacion", this);
  auto* Rejilla = new QGridLayout(Grupo);
  for (int c = 0; c < NumeroCapasTabla; ++c) {
    const TControlesCapa& d = ControlesCapas[static_cast<std::size_t>(c)];
    CheckBoxCapa[c] = Caja(d.Texto, d.Caja, Grupo);
    ProgressBarCapa[c] = new TBarraOpacidad(Grupo);
    ProgressBarCapa[c]->setObjectName(d.Barra);
    // Layers fill two banks of four rows; layer 5, for example, goes to row 5 % 4 = 1 with its box
    // in column 3 × (5 / 4) = 3 and its bar in column 4. Column 2 stays empty between the banks.
    Rejilla->addWidget(CheckBoxCapa[c], c % 4, 3 * (c / 4));
    Rejilla->addWidget(ProgressBarCapa[c], c % 4, 3 * (c / 4) + 1);
  }
  CheckBoxFundidoNegroFactibles = Caja("Fundido a Negro", "CheckBoxFundidoNegroFactibles", Grupo);
  CheckBoxFundidoNegroNoFactibles =
      Caja("Fundido a Negro", "CheckBoxFundidoNegroNoFactibles", Grupo);
  CheckBoxFundidoNegroFactibles->setChecked(true);
  CheckBoxFundidoNegroNoFactibles->setChecked(true);
  // Each fade-to-black box sits in column 5, on the row of the layer it belongs to.
  Rejilla->addWidget(CheckBoxFundidoNegroFactibles, capaIndividuoFactible % 4, 5);
  Rejilla->addWidget(CheckBoxFundidoNegroNoFactibles, capaIndividuoNoFactible % 4, 5);
  CheckBoxRanking = Caja("Ranking", "CheckBoxRanking", Grupo);
  ProgressBarRanking = new TBarraOpacidad(Grupo);
  ProgressBarRanking->setObjectName("ProgressBarRanking");
  Rejilla->addWidget(CheckBoxRanking, 4, 0);
  Rejilla->addWidget(ProgressBarRanking, 4, 1);
  SpinEditIndiceComponente = new TCajaEntera(Grupo);
  SpinEditIndiceComponente->setObjectName("SpinEditIndiceComponente");
  // The range stays 1..1 until Redibujar widens the maximum to fit the record.
  SpinEditIndiceComponente->setRange(1, 1);
  CheckBoxOrientacionApaisada =
      Caja("Orientacion Apaisada", "CheckBoxOrientacionApaisada", Grupo);
  CheckBoxOrientacionApaisada->setChecked(true);
  BotonExportarTablasCombinadas = new QPushButton("Exportar", Grupo);
  BotonExportarTablasCombinadas->setObjectName("BotonExportarTablasCombinadas");
  Rejilla->addWidget(SpinEditIndiceComponente, 4, 3);
  Rejilla->addWidget(CheckBoxOrientacionApaisada, 4, 4);
  Rejilla->addWidget(BotonExportarTablasCombinadas, 4, 5);

  PaintBoxTabla = new TPinturaTabla(this);
  PaintBoxTabla->setObjectName("PaintBoxTabla");
  auto* Radios = new QVBoxLayout;
  RadioGroupEjeX = GrupoRadio("Eje X", "RadioGroupEjeX", NombresEjesTabla, this, *Radios);
  RadioGroupEjeY = GrupoRadio("Eje Y", "RadioGroupEjeY", NombresEjesTabla, this, *Radios);
  RadioGroupVariableTabla =
      GrupoRadio("Variable", "RadioGroupVariableTabla", NombresCapasTabla, this, *Radios);
  Radios->addStretch(1);

  auto* Centro = new QHBoxLayout;
  Centro->addWidget(PaintBoxTabla, 1);
  Centro->addLayout(Radios);
  auto* Todo = new QVBoxLayout(this);
  Todo->addWidget(Grupo);
  Todo->addLayout(Centro, 1);
}

void TPanelVisualizacionTabla::Conectar() {
  for (int c = 0; c < NumeroCapasTabla; ++c) {
    // The clicked signal fires only on user action, so SincronizarBarra's own setChecked does not
    // come back here.
    connect(CheckBoxCapa[c], &QCheckBox::clicked, this, [this, c](bool Marcada) {
      SetCapaVisible(c, Marcada);
      Redibujar();
    });
    // A press or drag on the bar stores the clamped opacity and recomposes the picture.
    ProgressBarCapa[c]->AlFijarOpacidad = [this, c](int Opacidad) {
      SetOpacidadCapa(c, Opacidad);
      Redibujar();
    };
  }
  for (QCheckBox* b : {CheckBoxFundidoNegroFactibles, CheckBoxFundidoNegroNoFactibles,
                       CheckBoxOrientacionApaisada})
    connect(b, &QCheckBox::toggled, this, [this] { Redibujar(); });
  connect(SpinEditIndiceComponente, &QSpinBox::valueChanged, this, [this] { Redibujar(); });
  // The radio groups rebuild only the combined table; MapaTabla is not recomposed.
  for (QButtonGroup* g : {RadioGroupEjeX, RadioGroupEjeY, RadioGroupVariableTabla})
    connect(g, &QButtonGroup::idClicked, this, [this] { ConstruirTablaCombinada(); });
  // Painting only draws the already-composed MapaTabla, which keeps panning and zooming cheap.
  PaintBoxTabla->AlPintar = [this](QPainter& p) { Pintar(p, PaintBoxTabla->size()); };
  PaintBoxTabla->AlPulsar = [this](const TEventoRaton& E) {
    // The mouse handler adjusts Vista's offset and zoom; the widget repaints only when the handler
    // reports a change.
    if (Vista.Raton.Pulsar(Vista.Desplazamiento, Vista.Zoom, E)) PaintBoxTabla->update();
  };
  PaintBoxTabla->AlMover = [this](const TEventoRaton& E) {
    if (Vista.Raton.Mover(Vista.Desplazamiento, Vista.Zoom, E)) PaintBoxTabla->update();
  };
}

void TPanelVisualizacionTabla::SetCapaVisible(int Capa, bool Visible) {
  Vista.CapaVisible[static_cast<std::size_t>(Capa)] = Visible;
  SincronizarBarra(Capa);
}

void TPanelVisualizacionTabla::SetOpacidadCapa(int Capa, int Opacidad) {
  // The value is clamped before it narrows to 8 bits; otherwise 300 would wrap to 44 instead of
  // becoming 255.
  Vista.OpacidadCapa[static_cast<std::size_t>(Capa)] =
      static_cast<std::uint8_t>(std::clamp(Opacidad, 0, 255));
  SincronizarBarra(Capa);
}

void TPanelVisualizacionTabla::SincronizarBarra(int Capa) {
  const auto c = static_cast<std::size_t>(Capa);
  TBarraOpacidad* b = ProgressBarCapa[c];
  b->setEnabled(Vista.CapaVisible[c]);
  // PosicionBarra converts the 0..255 opacity to the bar's scale, using the bar's own maximum.
  b->setValue(PosicionBarra(Vista.OpacidadCapa[c], b->maximum()));
  // The box's signals stay blocked while it is set to Vista's state, so syncing cannot re-enter
  // the handlers.
  const QSignalBlocker Bloqueo(CheckBoxCapa[c]);
  CheckBoxCapa[c]->setChecked(Vista.CapaVisible[c]);
}

void TPanelVisualizacionTabla::Redibujar() {
  const TModuloTablasGenetico& T = ModuloTablasGenetico();
  const TDimensionesTabla D = DimensionesTabla(T);
  {
    // Signals are blocked because a new maximum may clamp the value, and valueChanged is connected
    // back to Redibujar.
    const QSignalBlocker Bloqueo(SpinEditIndiceComponente);
    SpinEditIndiceComponente->setMaximum(MaximoIndiceComponente(D));
  }
  // The value is read after the maximum is set, so the component index is already within the
  // record's range.
  Vista.IndiceComponente = SpinEditIndiceComponente->value();
  Vista.FundidoNegroFactibles = CheckBoxFundidoNegroFactibles->isChecked();
  Vista.FundidoNegroNoFactibles = CheckBoxFundidoNegroNoFactibles->isChecked();
  Vista.OrientacionApaisada = CheckBoxOrientacionApaisada->isChecked();

  const TPuntoEntero t = TamanoMapa(Vista.OrientacionApaisada, D.P, D.Generaciones);
  // An empty record leaves MapaTabla null, and Pintar then draws only the background and the
  // frame.
  if (t.X < 1 || t.Y < 1) {
    MapaTabla = QImage();
  } else {
    const QSize Tamano(t.X, t.Y);
    // Both images are reallocated only when the size changes; otherwise they are reused and
    // cleared.
    if (MapaTabla.size() != Tamano) MapaTabla = QImage(Tamano, QImage::Format_ARGB32);
    if (capa.size() != Tamano) capa = QImage(Tamano, QImage::Format_ARGB32);
    MapaTabla.fill(Qt::transparent);
    QPainter Pintor(&MapaTabla);
    Pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Mapa writes straight into capa's pixels. The row stride comes from bytesPerLine / 4 because
    // Format_ARGB32 uses four bytes per pixel.
    const TMapaARGB Mapa{reinterpret_cast<TColorARGB*>(capa.bits()), t.X, t.Y,
                         static_cast<int>(capa.bytesPerLine() / 4)};
    for (int c = 0; c < NumeroCapasTabla; ++c) {
      const auto i = static_cast<std::size_t>(c);
      if (!Vista.CapaVisible[i]) continue;
      // Each visible layer is drawn onto a cleared scratch image and then laid over MapaTabla with
      // source-over blending. Later layers land on top; an opacity of 128, for example, draws at
      // 128 / 255 ≈ 0.50.
      capa.fill(Qt::transparent);
      const auto Capa = static_cast<TCapaTabla>(c);
      Vista.ConstruirTablaCapa(T, Capa, Vista.IndiceComponente);
      Vista.DibujarCapa(Capa, Mapa);
      Pintor.setOpacity(Vista.OpacidadCapa[i] / 255.0);
      Pintor.drawImage(0, 0, capa);
    }
  }
  PaintBoxTabla->update();
}

void TPanelVisualizacionTabla::ConstruirTablaCombinada() {
  // checkedId returns -1 when no button is checked, and max turns that into 0.
  Vista.EjeX = static_cast<std::uint8_t>(std::max(0, RadioGroupEjeX->checkedId()));
  Vista.EjeY = static_cast<std::uint8_t>(std::max(0, RadioGroupEjeY->checkedId()));
  Vista.VariableTabla = static_cast<std::uint8_t>(std::max(0, RadioGroupVariableTabla->checkedId()));
  Vista.IndiceComponente = SpinEditIndiceComponente->value();
  const TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
  // The sizes come from the algorithm's configuration and the problem: generations, individuals
  // per population and design variables.
  Vista.ConstruirTablaCombinada(
      ModuloTablasGenetico(),
      {C.GetNumeroGeneraciones(), C.GetNumeroIndividuosPoblacion(),
       ProblemaOptimizacion().GetNumeroVariablesDiseno()});
}

void TPanelVisualizacionTabla::Pintar(QPainter& Pintor, QSize Tamano) const {
  Pintor.fillRect(QRect(QPoint(0, 0), Tamano), QColor::fromRgba(ColorFondoTabla));
  // RectanguloTabla places the picture on screen after applying Vista's pan and zoom.
  const TRectanguloTabla r =
      RectanguloTabla(Vista.Desplazamiento, Vista.Zoom, MapaTabla.width(), MapaTabla.height());
  const int Ancho = r.Derecha - r.Izquierda, Alto = r.Abajo - r.Arriba;
  // A null or zero-sized picture is skipped, but the frame below is still drawn around r.
  if (!MapaTabla.isNull() && Ancho > 0 && Alto > 0) {
    // Without smooth transformation: each cell stays a sharp block.
    Pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Pintor.drawImage(QRect(r.Izquierda, r.Arriba, Ancho, Alto), MapaTabla);
  }
  // The frame, one pixel just outside the picture.
  const QColor Negro = QColor::fromRgba(ColorNegroOpaco);
  // Four one-pixel strips form the frame: top at Arriba − 1, bottom at Abajo, left at Izquierda −
  // 1, right at Derecha. The horizontal strips span Ancho + 2 so that they cover the corners.
  Pintor.fillRect(r.Izquierda - 1, r.Arriba - 1, Ancho + 2, 1, Negro);
  Pintor.fillRect(r.Izquierda - 1, r.Abajo, Ancho + 2, 1, Negro);
  Pintor.fillRect(r.Izquierda - 1, r.Arriba, 1, Alto, Negro);
  Pintor.fillRect(r.Derecha, r.Arriba, 1, Alto, Negro);
}
