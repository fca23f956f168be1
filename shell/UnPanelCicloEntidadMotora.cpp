/*
 * The cycle-definition dialog is built and wired here so that each keystroke in a value edit goes
 * straight into DefinicionCiclo(), while the text the definition held before that typing waits in
 * textosPrevios. ConfirmarEdits checks it on Enter, when an edit loses focus, on a left press on
 * the form, on radio and check clicks, and on Aceptar; a text LeerValor cannot read gets its
 * earlier text back. After every change the form redraws from the definition through
 * MostrarValores, which sets captions, radios, sample count and enabling. Cancel and Esc run the
 * overridden reject, which calls Cancelar and redraws. The constructor sets the global pointer and
 * the ReiniciarFormularioCiclo hook, and the destructor clears both.
 */
#include "UnPanelCicloEntidadMotora.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "UnAnchoTexto.h"
#include "UnAuxiliarQt.h"
#include "UnCajaEntera.h"
#include "UnCentrarVentana.h"
#include "UnEnganchesVentana.h"

// Set at the end of the constructor; the destructor clears it only while it still points to that
// form.
TPanelCicloEntidadMotora* PanelCicloEntidadMotora = nullptr;

namespace {
// The floor of the width; AjustarAnchoEdits may widen every edit and the spin edit beyond it,
// never narrow them below it.
constexpr int AnchoEdit = 110;  // pixels, every value edit and the spin edit

QString Q(const std::string& Texto) { return QString::fromStdString(Texto); }

// The width at which a line edit shows the whole of a text: the text, Qt's
// margin of 2 pixels at each side of it and the caret, inside the frame.
int AnchoTextoCompleto(const QLineEdit& Edit, const QString& Texto) {
  const QMargins m = Edit.textMargins();
  const int texto =
      AnchoTexto(QFontMetricsF(Edit.font()), Texto) + 2 * 2 + 1 + m.left() + m.right();
  QStyleOptionFrame o;
  o.initFrom(&Edit);
  // A frameless edit gets a frame width of 0, so the style adds no frame; of the size the style
  // returns, only the width is used.
  o.lineWidth = Edit.hasFrame() ? Edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &Edit) : 0;
  return Edit.style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(texto, Edit.height()), &Edit).width();
}

// The widest numbers the definition writes in an edit (the shortest general
// form, 15 significant digits, RealATexto), negative, in each digit: the
// longest plain one and the longest with an exponent.
int AnchoNumeroMasLargo(const QLineEdit& Edit) {
  int ancho = 0;
  for (char c = '0'; c <= '9'; ++c) {
    const QChar d(c);
    const QString Plano = "-0.0000" + QString(15, d);
    const QString Exponente = "-" + QString(d) + "." + QString(14, d) + "E-" + QString(4, d);
    for (const QString& t : {Plano, Exponente}) ancho = std::max(ancho, AnchoTextoCompleto(Edit, t));
  }
  return ancho;
}

// Counts k edits on from editTiempoFin, so TEditCiclo must keep the three end edits consecutive; k
// = 0 gives editTiempoFin itself. MostrarValores pairs each k with h.EditFin[k].
constexpr TEditCiclo EditFin(int Criterio) {
  return static_cast<TEditCiclo>(editTiempoFin + Criterio);
}
// Same rule for the three step edits, counted from editPasoTiempo and paired with h.EditPaso[k].
constexpr TEditCiclo EditPaso(int Tipo) {
  return static_cast<TEditCiclo>(editPasoTiempo + Tipo);
}
}  // namespace

TPanelCicloEntidadMotora::TPanelCicloEntidadMotora(QWidget* Padre) : QDialog(Padre) {
  setObjectName("PanelCicloEntidadMotora");
  setWindowFlags(Qt::Tool);
  setWindowTitle("Definición del Ciclo del Motor");

  // A value edit: numbers only, each user edit copied into the definition.
  auto nuevoEdit = [this](QWidget* Grupo, const char* Nombre, TEditCiclo Valor) {
    auto* e = new QLineEdit(Grupo);
    e->setObjectName(Nombre);
    e->setFixedWidth(AnchoEdit);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The filter's Enter confirms every pending edit, not only the one that has focus.
    TFiltroTeclaNumerica* filtro = InstalarFiltroNumerico(*e);
    connect(filtro, &TFiltroTeclaNumerica::Enter, this, [this] { ConfirmarEdits(); });
    // Installed after the numeric filter, so it sees Esc first.
    e->installEventFilter(this);
    // textEdited fires only for user typing, never for setText, so redraws record nothing. The
    // first edit after a confirmation saves the definition's old text, and later keystrokes keep
    // that first text. If "12" becomes "1" and then "1x", the saved text stays "12", which is what
    // ConfirmarEdits restores.
    connect(e, &QLineEdit::textEdited, this, [this, Valor](const QString& Texto) {
      std::optional<std::string>& previo = textosPrevios[static_cast<std::size_t>(Valor)];
      if (!previo) previo = DefinicionCiclo().GetTexto(Valor);
      DefinicionCiclo().SetTexto(Valor, Texto.toStdString());
    });
    // Each edit is stored at the index of its TEditCiclo value, the same index that Edit(),
    // textosPrevios and MostrarValores use. Every slot must be filled before AjustarAnchoEdits and
    // MostrarValores run, since both dereference every entry.
    edits[static_cast<std::size_t>(Valor)] = e;
    return e;
  };
  auto nuevaEtiqueta = [](QWidget* Grupo, const char* Nombre, const char* Texto, QWidget* Edit) {
    auto* l = new QLabel(Texto, Grupo);
    l->setObjectName(Nombre);
    // The buddy makes the label's & mnemonic move focus to the edit.
    l->setBuddy(Edit);
    return l;
  };
  auto nuevoRadio = [](QWidget* Grupo, const char* Nombre, const char* Texto) {
    auto* r = new QRadioButton(Texto, Grupo);
    r->setObjectName(Nombre);
    return r;
  };
  auto nuevoGrupo = [this](const char* Nombre, const char* Titulo) {
    auto* g = new QGroupBox(Titulo, this);
    g->setObjectName(Nombre);
    auto* rejilla = new QGridLayout(g);
    rejilla->setHorizontalSpacing(10);
    // Column 0 takes the spare width, so the labels and radios stretch while the edits in column 1
    // keep their fixed width.
    rejilla->setColumnStretch(0, 1);
    return std::pair{g, rejilla};
  };

  // Initial state.
  auto [estado, rejillaEstado] = nuevoGrupo("GrupoEstadoInicial", "Estado &Inicial");
  GrupoEstadoInicial = estado;
  EditPosicionIni = nuevoEdit(estado, "EditPosicionIni", editPosicionIni);
  TextoPosicionIni = nuevaEtiqueta(estado, "TextoPosicionIni", "Ángu&lo", EditPosicionIni);
  EditVelocidadIni = nuevoEdit(estado, "EditVelocidadIni", editVelocidadIni);
  TextoVelocidadIni = nuevaEtiqueta(estado, "TextoVelocidadIni", "&Velocidad", EditVelocidadIni);
  CheckVelocidadConstante = new QCheckBox("Constante", estado);
  CheckVelocidadConstante->setObjectName("CheckVelocidadConstante");
  EditAceleracion = nuevoEdit(estado, "EditAceleracion", editAceleracion);
  TextoAceleracion = nuevaEtiqueta(estado, "TextoAceleracion", "Ace&leración", EditAceleracion);
  rejillaEstado->addWidget(TextoPosicionIni, 0, 0);
  rejillaEstado->addWidget(EditPosicionIni, 0, 1);
  rejillaEstado->addWidget(TextoVelocidadIni, 1, 0);
  rejillaEstado->addWidget(EditVelocidadIni, 1, 1);
  rejillaEstado->addWidget(CheckVelocidadConstante, 1, 2);
  rejillaEstado->addWidget(TextoAceleracion, 2, 0);
  rejillaEstado->addWidget(EditAceleracion, 2, 1);

  // End criterion.
  auto [criterio, rejillaCriterio] =
      nuevoGrupo("GrupoCriterioFinalizacion", "Criterio Finali&zación");
  GrupoCriterioFinalizacion = criterio;
  RadioPosicionFin = nuevoRadio(criterio, "RadioPosicionFin", "Ángulo");
  EditPosicionFin = nuevoEdit(criterio, "EditPosicionFin", editPosicionFin);
  RadioVelocidadFin = nuevoRadio(criterio, "RadioVelocidadFin", "Velocidad");
  EditVelocidadFin = nuevoEdit(criterio, "EditVelocidadFin", editVelocidadFin);
  RadioTiempoFin = nuevoRadio(criterio, "RadioTiempoFin", "Tiempo");
  EditTiempoFin = nuevoEdit(criterio, "EditTiempoFin", editTiempoFin);
  rejillaCriterio->addWidget(RadioPosicionFin, 0, 0);
  rejillaCriterio->addWidget(EditPosicionFin, 0, 1);
  rejillaCriterio->addWidget(RadioVelocidadFin, 1, 0);
  rejillaCriterio->addWidget(EditVelocidadFin, 1, 1);
  rejillaCriterio->addWidget(RadioTiempoFin, 2, 0);
  rejillaCriterio->addWidget(EditTiempoFin, 2, 1);
  // The column of "Constante" above, so that the edits of both groups line
  // up (an empty column takes no spacing, so it is counted in).
  rejillaCriterio->setColumnMinimumWidth(
      2, CheckVelocidadConstante->sizeHint().width() + rejillaEstado->horizontalSpacing());
  // The ids are the criterion values, so idClicked hands the criterion straight to CriterioClick,
  // and MostrarValores finds the radio with button(Valores.Criterio).
  GrupoRadiosCriterio = new QButtonGroup(this);
  GrupoRadiosCriterio->setObjectName("GrupoRadiosCriterio");
  GrupoRadiosCriterio->addButton(RadioTiempoFin, mcTiempo);
  GrupoRadiosCriterio->addButton(RadioPosicionFin, mcPosicion);
  GrupoRadiosCriterio->addButton(RadioVelocidadFin, mcVelocidad);

  // Step.
  auto [paso, rejillaPaso] = nuevoGrupo("GrupoPaso", "Pa&so");
  GrupoPaso = paso;
  RadioPasoPosicion = nuevoRadio(paso, "RadioPasoPosicion", "Áng&ulo");
  EditPasoPosicion = nuevoEdit(paso, "EditPasoPosicion", editPasoPosicion);
  RadioPasoVelocidad = nuevoRadio(paso, "RadioPasoVelocidad", "V&elocidad");
  EditPasoVelocidad = nuevoEdit(paso, "EditPasoVelocidad", editPasoVelocidad);
  RadioPasoTiempo = nuevoRadio(paso, "RadioPasoTiempo", "&Tiempo");
  EditPasoTiempo = nuevoEdit(paso, "EditPasoTiempo", editPasoTiempo);
  RadioNMuestras = nuevoRadio(paso, "RadioNMuestras", "Nº de Muestras");
  SpinEditNMuestras = new TCajaEntera(paso);
  SpinEditNMuestras->setObjectName("SpinEditNMuestras");
  // MostrarValores may raise the maximum above MaximoMuestras when the count comes from a step.
  SpinEditNMuestras->setRange(MinimoMuestras, MaximoMuestras);
  SpinEditNMuestras->setFixedWidth(AnchoEdit);
  SpinEditNMuestras->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  rejillaPaso->addWidget(RadioPasoPosicion, 0, 0);
  rejillaPaso->addWidget(EditPasoPosicion, 0, 1);
  rejillaPaso->addWidget(RadioPasoVelocidad, 1, 0);
  rejillaPaso->addWidget(EditPasoVelocidad, 1, 1);
  rejillaPaso->addWidget(RadioPasoTiempo, 2, 0);
  rejillaPaso->addWidget(EditPasoTiempo, 2, 1);
  rejillaPaso->addWidget(RadioNMuestras, 3, 0);
  rejillaPaso->addWidget(SpinEditNMuestras, 3, 1);
  // The four step radios are one group: "Nº de Muestras" excludes the step kinds.
  GrupoRadiosPaso = new QButtonGroup(this);
  GrupoRadiosPaso->setObjectName("GrupoRadiosPaso");
  GrupoRadiosPaso->addButton(RadioPasoTiempo, mcTiempo);
  GrupoRadiosPaso->addButton(RadioPasoPosicion, mcPosicion);
  GrupoRadiosPaso->addButton(RadioPasoVelocidad, mcVelocidad);
  // IdMuestras (3) must differ from every step-kind id, because PasoClick tests for it before
  // treating an id as a step kind.
  GrupoRadiosPaso->addButton(RadioNMuestras, IdMuestras);

  BotonAceptar = new QPushButton("&Aceptar", this);
  BotonAceptar->setObjectName("BotonAceptar");
  BotonCancelar = new QPushButton("&Cancelar", this);
  BotonCancelar->setObjectName("BotonCancelar");

  // Two columns: the motion at the left, the step and the buttons at the right.
  auto* todo = new QHBoxLayout(this);
  // With SetFixedSize the dialog always takes its layout's size hint, so the user cannot resize
  // it, and widening the edits widens the form.
  todo->setSizeConstraint(QLayout::SetFixedSize);
  todo->setContentsMargins(10, 10, 10, 10);
  todo->setSpacing(10);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(GrupoEstadoInicial);
  izquierda->addWidget(GrupoCriterioFinalizacion);
  izquierda->addStretch(1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(GrupoPaso);
  derecha->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(BotonAceptar);
  botones->addWidget(BotonCancelar);
  derecha->addLayout(botones);
  todo->addLayout(izquierda);
  todo->addLayout(derecha);

  connect(GrupoRadiosCriterio, &QButtonGroup::idClicked, this,
          &TPanelCicloEntidadMotora::CriterioClick);
  connect(GrupoRadiosPaso, &QButtonGroup::idClicked, this, &TPanelCicloEntidadMotora::PasoClick);
  connect(CheckVelocidadConstante, &QCheckBox::clicked, this,
          &TPanelCicloEntidadMotora::CheckVelocidadConstanteClick);
  // Only changes made in the spin edit itself reach the definition; MostrarValores blocks this
  // signal while it sets the value.
  connect(SpinEditNMuestras, &QSpinBox::valueChanged, this,
          [](int Valor) { DefinicionCiclo().SetNumeroMuestras(Valor); });
  connect(BotonAceptar, &QPushButton::clicked, this, &TPanelCicloEntidadMotora::BotonAceptarClick);
  // Cancel goes through the overridden reject, so the definition is restored before the dialog
  // closes.
  connect(BotonCancelar, &QPushButton::clicked, this, &TPanelCicloEntidadMotora::reject);

  // Sized here before any show; showEvent sizes the edits again on the screen the form opens on.
  AjustarAnchoEdits();
  MostrarValores(DefinicionCiclo().GetValores());
  PanelCicloEntidadMotora = this;
  // Cleared in the destructor, so the main window never calls into a destroyed form.
  EnganchesVentana().ReiniciarFormularioCiclo = [this] { Inicializar(); };
}

TPanelCicloEntidadMotora::~TPanelCicloEntidadMotora() {
  EnganchesVentana().ReiniciarFormularioCiclo = nullptr;
  if (PanelCicloEntidadMotora == this) PanelCicloEntidadMotora = nullptr;
}

void TPanelCicloEntidadMotora::Inicializar() {
  // Pending old texts are dropped first, so a later confirmation cannot bring back a text from the
  // replaced definition.
  textosPrevios = {};
  DefinicionCiclo().Inicializar();
  MostrarValores(DefinicionCiclo().GetValores());
}

void TPanelCicloEntidadMotora::PrepararSegunMotor() {
  textosPrevios = {};
  DefinicionCiclo().PrepararSegunMotor();
  MostrarValores(DefinicionCiclo().GetValores());
}

void TPanelCicloEntidadMotora::MostrarValores(const TValoresCiclo& Valores) {
  const TRotulosCiclo& r = DefinicionCiclo().Rotulos;
  TextoPosicionIni->setText(Q(r.PosicionIni));
  RadioPosicionFin->setText(Q(r.PosicionFin));
  RadioPasoPosicion->setText(Q(r.PasoPosicion));
  // setText emits no textEdited: nothing goes back to the definition.
  // A long number shows its leading digits.
  for (std::size_t i = 0; i < edits.size(); ++i) {
    edits[i]->setText(Q(Valores.Textos[i]));
    edits[i]->setCursorPosition(0);
  }
  CheckVelocidadConstante->setChecked(Valores.VelocidadConstante);
  // button() returns nullptr for an id outside the group, and then no radio changes.
  if (QAbstractButton* b = GrupoRadiosCriterio->button(Valores.Criterio)) b->setChecked(true);
  // The samples radio wins over the step kind whenever PorMuestras is set.
  const int paso = Valores.PorMuestras ? IdMuestras : Valores.TipoPaso;
  if (QAbstractButton* b = GrupoRadiosPaso->button(paso)) b->setChecked(true);
  {
    // The samples the user chooses keep to the spin edit's range; the
    // positions a step gives are shown however many they are.
    const QSignalBlocker bloqueo(SpinEditNMuestras);
    // If a step yields more positions than MaximoMuestras, the maximum rises to that count so
    // setValue shows it unclamped. The blocker keeps setMaximum and setValue from emitting
    // valueChanged, which would write the count back through SetNumeroMuestras.
    const int maximo =
        Valores.PorMuestras ? MaximoMuestras : std::max(MaximoMuestras, Valores.NumeroMuestras);
    SpinEditNMuestras->setMaximum(maximo);
    SpinEditNMuestras->setValue(Valores.NumeroMuestras);
  }
  const THabilitacionCiclo h = CalcularHabilitacion(
      Valores.Criterio, Valores.TipoPaso, Valores.PorMuestras, Valores.VelocidadConstante);
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Edit(EditFin(k))->setEnabled(h.EditFin[i]);
    Edit(EditPaso(k))->setEnabled(h.EditPaso[i]);
  }
  SpinEditNMuestras->setEnabled(h.SpinNMuestras);
  RadioVelocidadFin->setEnabled(h.RadioVelocidadFin);
  RadioPasoVelocidad->setEnabled(h.RadioPasoVelocidad);
}

// The cap keeps the form on its screen. If the available width is 1000, the frame is 20 and the
// rest of the form is 400, each edit may be at most (1000 - 20 - 400) / 2 = 290. A needed width of
// 180 is kept, 400 becomes 290, and anything below 110 becomes 110.
void TPanelCicloEntidadMotora::AjustarAnchoEdits() {
  int ancho = std::max(AnchoEdit, AnchoNumeroMasLargo(*edits.front()));
  // The edits stand in two columns; the rest of the form keeps its width.
  const int actual = edits.front()->maximumWidth();  // fixed
  const int resto = sizeHint().width() - 2 * actual;
  const int marco = frameGeometry().width() - width();
  ancho = std::max(AnchoEdit, std::min(ancho, (AnchoDisponible(*this) - marco - resto) / 2));
  // An unchanged width returns early and causes no relayout.
  if (ancho == actual) return;
  for (QLineEdit* e : edits) e->setFixedWidth(ancho);
  SpinEditNMuestras->setFixedWidth(ancho);
}

void TPanelCicloEntidadMotora::ConfirmarEdits() {
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // The exchange empties each slot, so each typing is checked only once; an edit not typed in
    // since the last confirmation is skipped.
    std::optional<std::string> previo = std::exchange(textosPrevios[i], std::nullopt);
    const auto Valor = static_cast<TEditCiclo>(i);
    Real numero = 0;
    // numero only receives LeerValor's output. A readable text stays as typed; otherwise the
    // definition and the edit both get the old text back.
    if (!previo || DefinicionCiclo().LeerValor(Valor, numero)) continue;
    DefinicionCiclo().SetTexto(Valor, *previo);
    edits[i]->setText(Q(*previo));
    edits[i]->setCursorPosition(0);
  }
}

void TPanelCicloEntidadMotora::ClickFuera() {
  // Edits are confirmed first, so the definition validates restored text rather than unreadable
  // typing.
  ConfirmarEdits();
  const TResultadoClickFuera r = DefinicionCiclo().ClickFuera();
  MostrarValores(r.Valores);
}

void TPanelCicloEntidadMotora::BotonAceptarClick() {
  ConfirmarEdits();
  // A refused Aceptar ends in reject(), which clears pending texts, cancels and redraws before
  // closing as Rejected.
  if (DefinicionCiclo().Aceptar())
    accept();
  else
    reject();  // the definition is back as it was at the opening
}

void TPanelCicloEntidadMotora::reject() {
  // Cleared before Cancelar so no pending text can be restored over the cancelled values.
  textosPrevios = {};
  DefinicionCiclo().Cancelar();
  MostrarValores(DefinicionCiclo().GetValores());
  QDialog::reject();
}

void TPanelCicloEntidadMotora::CriterioClick(int Criterio) {
  // The definition takes the criterion first; ClickFuera then confirms the edits, validates and
  // redraws the enabling for the new criterion.
  DefinicionCiclo().SetCriterio(Criterio);
  ClickFuera();
}

void TPanelCicloEntidadMotora::PasoClick(int Id) {
  // Any id other than IdMuestras is a step kind and goes to SetTipoPaso unchanged.
  if (Id == IdMuestras)
    DefinicionCiclo().SetPorMuestras(true);
  else
    DefinicionCiclo().SetTipoPaso(Id);
  ClickFuera();
}

// Unlike a radio click, no ClickFuera runs here: the edits are confirmed, the flag is set, and the
// form redraws from GetValores.
void TPanelCicloEntidadMotora::CheckVelocidadConstanteClick(bool Marcado) {
  ConfirmarEdits();
  DefinicionCiclo().SetVelocidadConstante(Marcado);
  MostrarValores(DefinicionCiclo().GetValores());
}

void TPanelCicloEntidadMotora::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // When the window system shows the form again, its size and the snapshot stay as they were.
  if (Evento->spontaneous()) return;  // restored by the window system, not opened
  AjustarAnchoEdits();  // on the screen it opens on
  // adjustSize runs after the edit widths change, so the form is centred at its final size.
  adjustSize();
  CentrarEnPantalla(*this);
  const TResultadoClickFuera r = DefinicionCiclo().Mostrar();
  MostrarValores(r.Valores);
}

void TPanelCicloEntidadMotora::mousePressEvent(QMouseEvent* Evento) {
  // Only a left press that reaches the form itself confirms and validates; the press still goes on
  // to QDialog.
  if (Evento->button() == Qt::LeftButton) ClickFuera();
  QDialog::mousePressEvent(Evento);
}

bool TPanelCicloEntidadMotora::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Focus leaving any watched edit confirms every pending edit, not only that one.
  if (Evento->type() == QEvent::FocusOut) ConfirmarEdits();
  if (Evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
    // Esc rejects only when it comes from a value edit; returning true consumes it so nothing else
    // handles it.
    for (QLineEdit* e : edits)
      if (Objeto == e) {
        reject();
        return true;
      }
  }
  return QDialog::eventFilter(Objeto, Evento);
}
