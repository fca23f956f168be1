/*
 * Builds a tool window of controls for the genetic algorithm's parameters and for batch
 * optimisation, and moves values between those controls and the global configuration objects.
 * MostrarConfiguracion copies ConfiguracionAlgoritmoGenetico and ConfiguracionLotes into the
 * controls at construction and on every show. LeerControles reads and checks every real field and
 * the seed before writing anything, so a conversion error leaves the configuration as it was. The
 * batch spin boxes and folder field write ConfiguracionLotes as soon as the user changes them,
 * while the Set methods update store and control together with signals blocked. AplicarEstados
 * enables dependent controls and keeps the seed state in step with the check boxes.
 */
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "UnAuxiliar.h"
#include "UnAuxiliarQt.h"
#include "UnBrowseFolder.h"
#include "UnCajaEntera.h"
#include "UnEnganchesSintesis.h"
#include "UnErrores.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"

namespace {
using TPanel = TPanelSintesisConfiguracionAlgoritmoGenetico;
using TConfig = TConfiguracionAlgoritmoGenetico;

// The real-valued fields, in the order LeerControles reads them.
struct TCampoReal {
  // A member pointer to the panel's edit and one to the configuration field, so one loop can serve
  // both showing and reading.
  QLineEdit* TPanel::*Edit;
  Real TConfig::*Valor;
  // Used only in the conversion error message.
  const char* Nombre;
};
// The index in this array is also the index into the buffer LeerControles fills before writing.
const std::array<TCampoReal, 10> CamposReales = {{
    {&TPanel::EditFcte, &TConfig::Fcte, "Fcte"},
    {&TPanel::EditFmin, &TConfig::Fmin, "Fmin"},
    {&TPanel::EditFmax, &TConfig::Fmax, "Fmax"},
    {&TPanel::EditCRcte, &TConfig::CRcte, "CRcte"},
    {&TPanel::EditCRmin, &TConfig::CRmin, "CRmin"},
    {&TPanel::EditCRmax, &TConfig::CRmax, "CRmax"},
    {&TPanel::EditKcte, &TConfig::Kcte, "Kcte"},
    {&TPanel::EditKmin, &TConfig::Kmin, "Kmin"},
    {&TPanel::EditKmax, &TConfig::Kmax, "Kmax"},
    {&TPanel::EditPMutRec, &TConfig::PMutRec, "PMutRec"},
}};

constexpr const char* TituloCarpetaLote = "Carpeta de Almacenamiento de la Síntesis";

std::string Texto(const QLineEdit* Edit) { return Edit->text().toStdString(); }

// The seed as every number box reads a count: whole, 0 to 4294967295.
std::optional<std::uint32_t> LeerSemilla(const std::string& T) {
  long long v = 0;
  // The long long holds the full unsigned 32-bit range before the narrowing cast.
  if (!LeerEnteroEditado(T, 0, UINT32_MAX, v)) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

std::string TextoSemilla(std::int32_t Semilla) {
  // The stored seed is signed, but it is shown as unsigned: -1 shows as "4294967295".
  return std::to_string(static_cast<std::uint32_t>(Semilla));
}

template <class E>
void Marcar(QButtonGroup* Grupo, E Valor) {
  // The enum value is used as the button id. A value with no button leaves the group as it is.
  if (QAbstractButton* b = Grupo->button(static_cast<int>(Valor))) b->setChecked(true);
}

template <class E>
E Marcado(const QButtonGroup* Grupo) {
  // checkedId is -1 when no button is checked, and that is read as 0, the first option.
  return static_cast<E>(std::max(0, Grupo->checkedId()));
}

QGroupBox* NuevoGrupoRadio(QWidget* Padre, const char* Nombre, const char* Titulo,
                           std::initializer_list<const char*> Opciones, QButtonGroup*& Botones) {
  auto* g = new QGroupBox(Titulo, Padre);
  g->setObjectName(Nombre);
  // Ids run from 0 in option order, which is what Marcar and Marcado rely on.
  Botones = new QButtonGroup(g);
  auto* l = new QVBoxLayout(g);
  int id = 0;
  for (const char* o : Opciones) {
    auto* b = new QRadioButton(o, g);
    Botones->addButton(b, id++);
    l->addWidget(b);
  }
  return g;
}

QLineEdit* NuevoEdit(QWidget* Padre, const char* Nombre, bool Entero = false) {
  auto* e = new QLineEdit(Padre);
  e->setObjectName(Nombre);
  InstalarFiltroNumerico(*e, {}, true, Entero);
  return e;
}

QSpinBox* NuevoSpin(QWidget* Padre, const char* Nombre, TRangoConfiguracion Rango) {
  auto* s = new TCajaEntera(Padre);
  s->setObjectName(Nombre);
  // The spin box's range comes from the configuration's range constant, so setValue clamps to it.
  s->setRange(Rango.Min, Rango.Max);
  return s;
}

QCheckBox* NuevaCasilla(QWidget* Padre, const char* Nombre, const char* Texto) {
  auto* c = new QCheckBox(Texto, Padre);
  c->setObjectName(Nombre);
  return c;
}

// A caption and its control side by side in two cells of a grid.
void Etiquetado(QGridLayout* L, const char* Texto, QWidget* W, int Fila, int Columna) {
  // The caption is parented to the grid's widget.
  L->addWidget(new QLabel(Texto, L->parentWidget()), Fila, Columna);
  L->addWidget(W, Fila, Columna + 1);
}

// A rate's radio group with its three edits beside it.
QWidget* Tasa(QWidget* Padre, QGroupBox* Grupo, QLineEdit* Cte, QLineEdit* Min, QLineEdit* Max) {
  auto* w = new QWidget(Padre);
  auto* l = new QGridLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  // The radio group spans three rows of column 0. Each edit sits in column 2 with its caption in
  // column 1, rows 0 to 2.
  l->addWidget(Grupo, 0, 0, 3, 1);
  int fila = 0;
  for (auto [texto, edit] : {std::pair{"Cte.", Cte}, std::pair{"Min.", Min}, std::pair{"Max.", Max}})
    Etiquetado(l, texto, edit, fila++, 1);
  return w;
}
}  // namespace

TPanelSintesisConfiguracionAlgoritmoGenetico::TPanelSintesisConfiguracionAlgoritmoGenetico(
    QWidget* Padre)
    : TVentanaHerramienta(Padre) {
  setObjectName("PanelSintesisConfiguracionAlgoritmoGenetico");
  setWindowTitle("Parámetros de Configuracion");
  // Controls must exist before Conectar hooks them, and both before MostrarConfiguracion fills
  // them.
  CrearControles();
  Conectar();
  // The close box hides the window through the main window's visibility setter.
  AlCerrar = [this] {
    // With no hook installed, the window simply hides.
    if (const auto& h = EnganchesSintesis().SetVisibilidadConfiguracionSintesis)
      h(false);
    else
      hide();
  };
  MostrarConfiguracion();
}

void TPanel::CrearControles() {
  const std::initializer_list<const char*> criterios = {"Constante", "Lineal", "Aleatorio"};

  SpinEditNIndividuos = NuevoSpin(this, "SpinEditNIndividuos", RangoIndividuosPoblacion);
  SpinEditNGeneraciones = NuevoSpin(this, "SpinEditNGeneraciones", RangoGeneraciones);

  RadioGroupParametroF =
      NuevoGrupoRadio(this, "RadioGroupParametroF", "F (Mutación)", criterios, BotonesParametroF);
  EditFcte = NuevoEdit(this, "EditFcte");
  EditFmin = NuevoEdit(this, "EditFmin");
  EditFmax = NuevoEdit(this, "EditFmax");

  // The CR group and its edits live in one container so AplicarEstados can disable them in a
  // single call.
  PanelCR = new QWidget(this);
  PanelCR->setObjectName("PanelCR");
  RadioGroupParametroCR =
      NuevoGrupoRadio(PanelCR, "RadioGroupParametroCR", "Parametro CR", criterios, BotonesParametroCR);
  EditCRcte = NuevoEdit(PanelCR, "EditCRcte");
  EditCRmin = NuevoEdit(PanelCR, "EditCRmin");
  EditCRmax = NuevoEdit(PanelCR, "EditCRmax");
  auto* cr = new QVBoxLayout(PanelCR);
  cr->setContentsMargins(0, 0, 0, 0);
  cr->addWidget(Tasa(PanelCR, RadioGroupParametroCR, EditCRcte, EditCRmin, EditCRmax));

  RadioGroupParametroK = NuevoGrupoRadio(this, "RadioGroupParametroK", "K (Recombinación)",
                                         criterios, BotonesParametroK);
  EditKcte = NuevoEdit(this, "EditKcte");
  EditKmin = NuevoEdit(this, "EditKmin");
  EditKmax = NuevoEdit(this, "EditKmax");
  EditPMutRec = NuevoEdit(this, "EditPMutRec");

  CheckBoxLigaduraKF = NuevaCasilla(this, "CheckBoxLigaduraKF", "Ligado a F");
  CheckBoxMutYRec = NuevaCasilla(this, "CheckBoxMutYRec", "Cruce de Ambos");
  CheckBoxDominioVariablesRestringido = NuevaCasilla(
      this, "CheckBoxDominioVariablesRestringido", "Variables Restringidas al Dominio");
  CheckBoxForzarReinicioTablas =
      NuevaCasilla(this, "CheckBoxForzarReinicioTablas", "Reiniciar Problema");
  // MostrarConfiguracion ticks this again on every show.
  CheckBoxForzarReinicioTablas->setChecked(true);
  CheckBoxSemilla = NuevaCasilla(this, "CheckBoxSemilla", "Semilla");
  EditSemilla = NuevoEdit(this, "EditSemilla", true);

  RadioGroupCriterioPermanencia = NuevoGrupoRadio(
      this, "RadioGroupCriterioPermanencia", "Permanencia (No Factible)",
      {"Todo/Nada", "Objetivos", "Evaluación", "Contador"}, BotonesCriterioPermanencia);
  RadioGroupEstrategia = NuevoGrupoRadio(this, "RadioGroupEstrategia", "Estrategia",
                                         {"Aleatorios", "Dominantes"}, BotonesEstrategia);
  RadioGroupPoliticaContinuacionPoblacion = NuevoGrupoRadio(
      this, "RadioGroupPoliticaContinuacionPoblacion", "Política de Continuación",
      {"Mantener última población", "Regenerar individuos"},
      BotonesPoliticaContinuacionPoblacion);

  GrupoLotes = new QGroupBox("Optimizacion por Lotes", this);
  GrupoLotes->setObjectName("GrupoLotes");
  SpinEditLoteInicial = NuevoSpin(GrupoLotes, "SpinEditLoteInicial", RangoLoteInicial);
  SpinEditLoteFinal = NuevoSpin(GrupoLotes, "SpinEditLoteFinal", RangoLoteFinal);
  EditRutaLoteSintesis = new QLineEdit(GrupoLotes);
  EditRutaLoteSintesis->setObjectName("EditRutaLoteSintesis");
  SpeedButtonRutaLoteSintesis = new QToolButton(GrupoLotes);
  SpeedButtonRutaLoteSintesis->setObjectName("SpeedButtonRutaLoteSintesis");
  SpeedButtonRutaLoteSintesis->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  SpeedButtonGeneraListadoObjetivos = new QToolButton(GrupoLotes);
  SpeedButtonGeneraListadoObjetivos->setObjectName("SpeedButtonGeneraListadoObjetivos");
  SpeedButtonGeneraListadoObjetivos->setIcon(
      style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  auto* lotes = new QGridLayout(GrupoLotes);
  Etiquetado(lotes, "Indice Inicial", SpinEditLoteInicial, 0, 0);
  Etiquetado(lotes, "Indice Final", SpinEditLoteFinal, 0, 2);
  lotes->addWidget(EditRutaLoteSintesis, 1, 0, 1, 3);
  auto* botonesLote = new QHBoxLayout;
  botonesLote->addWidget(SpeedButtonRutaLoteSintesis);
  botonesLote->addWidget(SpeedButtonGeneraListadoObjetivos);
  lotes->addLayout(botonesLote, 1, 3);

  auto* todo = new QVBoxLayout(this);
  auto* poblacion = new QGridLayout;
  todo->addLayout(poblacion);
  Etiquetado(poblacion, "Individuos", SpinEditNIndividuos, 0, 0);
  Etiquetado(poblacion, "Generaciones", SpinEditNGeneraciones, 1, 0);
  todo->addWidget(Tasa(this, RadioGroupParametroF, EditFcte, EditFmin, EditFmax));
  todo->addWidget(PanelCR);
  todo->addWidget(Tasa(this, RadioGroupParametroK, EditKcte, EditKmin, EditKmax));

  auto* mezcla = new QGridLayout;
  todo->addLayout(mezcla);
  mezcla->addWidget(CheckBoxLigaduraKF, 0, 0);
  mezcla->addWidget(CheckBoxMutYRec, 0, 1);
  Etiquetado(mezcla, "P(Mutación)", EditPMutRec, 0, 2);
  mezcla->addWidget(CheckBoxDominioVariablesRestringido, 1, 0, 1, 2);

  auto* reinicio = new QHBoxLayout;
  reinicio->addWidget(CheckBoxForzarReinicioTablas);
  reinicio->addWidget(CheckBoxSemilla);
  reinicio->addWidget(EditSemilla);

  auto* criterios2 = new QHBoxLayout;
  criterios2->addWidget(RadioGroupCriterioPermanencia);
  criterios2->addWidget(RadioGroupEstrategia);
  criterios2->addWidget(RadioGroupPoliticaContinuacionPoblacion);

  todo->addLayout(reinicio);
  todo->addLayout(criterios2);
  todo->addWidget(GrupoLotes);
}

void TPanel::Conectar() {
  // clicked fires only on user clicks, not on setChecked. That is why MostrarConfiguracion calls
  // AplicarEstados itself.
  for (QCheckBox* c : {CheckBoxMutYRec, CheckBoxLigaduraKF, CheckBoxForzarReinicioTablas,
                       CheckBoxSemilla})
    connect(c, &QCheckBox::clicked, this, [this] { AplicarEstados(); });
  // valueChanged also fires on setValue, so code that sets these boxes blocks their signals to
  // keep the store from being rewritten.
  connect(SpinEditLoteInicial, &QSpinBox::valueChanged, this,
          [](int V) { ConfiguracionLotes().Inicial = V; });
  connect(SpinEditLoteFinal, &QSpinBox::valueChanged, this,
          [](int V) { ConfiguracionLotes().Final = V; });
  // Typing sets the folder; the field keeps what is typed.
  connect(EditRutaLoteSintesis, &QLineEdit::textEdited, this, [](const QString& T) {
    ConfiguracionLotes().Carpeta = CarpetaConSeparador(T.toStdString());
  });
  connect(SpeedButtonRutaLoteSintesis, &QToolButton::clicked, this,
          [this] { ElegirCarpetaLote(); });
  connect(SpeedButtonGeneraListadoObjetivos, &QToolButton::clicked, this, [] {
    // With no hook installed, the button does nothing.
    if (const auto& h = EnganchesSintesis().GenerarListadoObjetivos)
      h(ConfiguracionLotes().Carpeta);
  });
}

void TPanel::showEvent(QShowEvent* Evento) {
  // The controls are refreshed before the window appears, so they show any change made elsewhere
  // while hidden.
  MostrarConfiguracion();
  TVentanaHerramienta::showEvent(Evento);
}

void TPanel::MostrarTexto(QLineEdit* Edit, const std::string& T) {
  Edit->setText(QString::fromStdString(T));
  // Any numeric filter installed on the edit gets the same text in TextoEscape.
  if (auto* f = Edit->findChild<TFiltroTeclaNumerica*>()) f->TextoEscape = T;
}

void TPanel::MostrarConfiguracion() {
  TConfig& c = ConfiguracionAlgoritmoGenetico();
  // Restart is forced on every show, so the continuation policy starts disabled until the box is
  // unticked.
  CheckBoxForzarReinicioTablas->setChecked(true);
  SpinEditNIndividuos->setValue(c.GetNumeroIndividuosPoblacion());
  SpinEditNGeneraciones->setValue(c.GetNumeroGeneraciones());
  // The real fields are written in table order.
  for (const TCampoReal& f : CamposReales) MostrarTexto(this->*f.Edit, RealATexto(MaxInt, c.*f.Valor));
  Marcar(BotonesParametroF, c.CriterioParametroF);
  Marcar(BotonesParametroCR, c.CriterioParametroCR);
  Marcar(BotonesParametroK, c.CriterioParametroK);
  Marcar(BotonesCriterioPermanencia, c.CriterioPermanencia);
  Marcar(BotonesEstrategia, c.Estrategia);
  Marcar(BotonesPoliticaContinuacionPoblacion, c.PoliticaContinuacionPoblacion);
  CheckBoxLigaduraKF->setChecked(c.LigaduraKF);
  CheckBoxMutYRec->setChecked(c.MutYRec);
  CheckBoxDominioVariablesRestringido->setChecked(c.DominioVariablesRestringido);
  CheckBoxSemilla->setChecked(c.SemillaExterna);
  MostrarTexto(EditSemilla, TextoSemilla(c.GetSemilla()));
  const TConfiguracionLotes& l = ConfiguracionLotes();
  {
    // The blockers keep setValue from writing back through the valueChanged handlers. They end
    // before the folder text is set.
    const QSignalBlocker b1(SpinEditLoteInicial), b2(SpinEditLoteFinal);
    SpinEditLoteInicial->setValue(l.Inicial);
    SpinEditLoteFinal->setValue(l.Final);
  }
  // setText does not emit textEdited, so ConfiguracionLotes is not rewritten here.
  EditRutaLoteSintesis->setText(QString::fromStdString(l.Carpeta));
  // This runs last because the setChecked calls above fired no clicked signal.
  AplicarEstados();
}

void TPanel::AplicarEstados() {
  // Ticking "Cruce de Ambos" disables the CR controls. Restart enables the seed box and disables
  // the continuation policy, and linking K to F disables the K group.
  PanelCR->setEnabled(!CheckBoxMutYRec->isChecked());
  const bool reiniciar = CheckBoxForzarReinicioTablas->isChecked();
  RadioGroupPoliticaContinuacionPoblacion->setEnabled(!reiniciar);
  RadioGroupParametroK->setEnabled(!CheckBoxLigaduraKF->isChecked());
  CheckBoxSemilla->setEnabled(reiniciar);
  EditSemilla->setEnabled(reiniciar && CheckBoxSemilla->isChecked());
  TConfig& c = ConfiguracionAlgoritmoGenetico();
  const std::string semilla = Texto(EditSemilla);
  // An external seed needs restart on, the seed box ticked and non-empty text. For example, a
  // ticked box with an empty edit gives false.
  c.SemillaExterna = reiniciar && CheckBoxSemilla->isChecked() && !semilla.empty();
  // A seed that cannot be read keeps the one held; LeerControles reports it.
  if (c.SemillaExterna)
    if (const auto v = LeerSemilla(semilla)) c.ValorSemillaExterna = static_cast<std::int32_t>(*v);
  // The edit is rewritten with the seed the configuration reports, so it reflects GetSemilla after
  // the update.
  MostrarTexto(EditSemilla, TextoSemilla(c.GetSemilla()));
}

void TPanel::LeerControles() {
  // The values are buffered so nothing is written unless every field converts.
  std::array<Real, CamposReales.size()> reales{};
  for (std::size_t i = 0; i < CamposReales.size(); ++i) {
    const std::string t = Texto(this->*CamposReales[i].Edit);
    // As the property editor reads a quantity without sign, as the field's
    // keys allow it.
    if (!LeerValorEditado(t, true, reales[i]))
      throw EErrorConversion("'" + t + "' no es un valor real válido para " +
                             CamposReales[i].Nombre);
  }
  const bool reiniciar = CheckBoxForzarReinicioTablas->isChecked();
  const std::string textoSemilla = Texto(EditSemilla);
  const bool externa = reiniciar && CheckBoxSemilla->isChecked() && !textoSemilla.empty();
  std::optional<std::uint32_t> semilla;
  // The seed is checked under the same condition AplicarEstados uses, and before any write.
  if (externa) {
    semilla = LeerSemilla(textoSemilla);
    if (!semilla)
      throw EErrorConversion("'" + textoSemilla +
                             "' no es una semilla válida: un entero de 0 a 4294967295");
  }
  // Commits text typed in the spin boxes but not yet applied, so value() reflects it.
  SpinEditNGeneraciones->interpretText();
  SpinEditNIndividuos->interpretText();

  TConfig& c = ConfiguracionAlgoritmoGenetico();
  // A restart marks the genetic tables as invalid.
  if (reiniciar) ModuloTablasGenetico().TablasValidas = false;
  c.PoliticaContinuacionPoblacion =
      Marcado<TPoliticaContinuacionPoblacion>(BotonesPoliticaContinuacionPoblacion);
  c.SetNumeroGeneraciones(SpinEditNGeneraciones->value());
  c.SetNumeroIndividuosPoblacion(SpinEditNIndividuos->value());
  c.DominioVariablesRestringido = CheckBoxDominioVariablesRestringido->isChecked();
  for (std::size_t i = 0; i < CamposReales.size(); ++i) c.*CamposReales[i].Valor = reales[i];
  c.CriterioParametroF = Marcado<TCriterioParametro>(BotonesParametroF);
  c.CriterioParametroCR = Marcado<TCriterioParametro>(BotonesParametroCR);
  c.CriterioParametroK = Marcado<TCriterioParametro>(BotonesParametroK);
  c.LigaduraKF = CheckBoxLigaduraKF->isChecked();
  c.MutYRec = CheckBoxMutYRec->isChecked();
  c.CriterioPermanencia = Marcado<TCriterioPermanencia>(BotonesCriterioPermanencia);
  c.Estrategia = Marcado<TEstrategia>(BotonesEstrategia);
  c.SemillaExterna = externa;
  // 4294967295 is stored as -1, and TextoSemilla shows it back as 4294967295.
  if (externa) c.ValorSemillaExterna = static_cast<std::int32_t>(*semilla);
}

void TPanel::Reiniciar() {
  // The defaults are batch indexes 1 and 100, then the algorithm's own initialisation, then the
  // controls are refreshed.
  SetLoteInicial(1);
  SetLoteFinal(100);
  ConfiguracionAlgoritmoGenetico().Inicializacion();
  MostrarConfiguracion();
}

void TPanel::SetLoteInicial(int Indice) {
  // An unchanged index skips both the store and the control.
  if (Indice == ConfiguracionLotes().Inicial) return;
  ConfiguracionLotes().Inicial = Indice;
  // The blocker keeps the spin box's handler from writing the index a second time.
  const QSignalBlocker b(SpinEditLoteInicial);
  SpinEditLoteInicial->setValue(Indice);
}

void TPanel::SetLoteFinal(int Indice) {
  if (Indice == ConfiguracionLotes().Final) return;
  ConfiguracionLotes().Final = Indice;
  const QSignalBlocker b(SpinEditLoteFinal);
  SpinEditLoteFinal->setValue(Indice);
}

void TPanel::SetRutaLoteSintesis(const std::string& Carpeta) {
  const std::string c = CarpetaConSeparador(Carpeta);
  // The comparison is made after adding the separator, so an equal folder typed without it changes
  // nothing.
  if (c == ConfiguracionLotes().Carpeta) return;
  ConfiguracionLotes().Carpeta = c;
  EditRutaLoteSintesis->setText(QString::fromStdString(c));
}

void TPanel::ElegirCarpetaLote() {
  TBrowseFolder b;
  b.Title = TituloCarpetaLote;
  b.Directory = ConfiguracionLotes().Carpeta;
  // The dialog opens at the current folder. If it is cancelled, the folder is kept.
  if (b.Execute()) SetRutaLoteSintesis(b.Directory);
}
