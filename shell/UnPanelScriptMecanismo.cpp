/*
 * Builds the Script tool window and ties its expression line to the shared parser instance. Every
 * edit of the line sets the parser's expression and runs Refrescar, which either shows the compile
 * error or evaluates and shows the value. The Evaluation button and Return in the line evaluate
 * again without recompiling. The constructor points the main window's evaluate and reset hooks at
 * this panel, and the destructor empties them, so the hooks do not outlive it.
 */
#include "UnPanelScriptMecanismo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "UnAuxiliar.h"
#include "UnEnganchesVentana.h"
#include "UnErrores.h"
#include "UnPathsKinetra.h"
#include "UnServicioMensajes.h"
#include "UnTInstanciaParser.h"
#include "UnTLienzoQt.h"
#include "UnTextoEnriquecido.h"
#include "UnTextoEnriquecidoQt.h"
#include "UnVentanaPrincipal.h"

namespace {
// The status line's text: green when the line evaluates, red otherwise.
constexpr TColor ColorCorrecto = 0x008000;
constexpr TColor ColorFallo = 0x0000FF;
}  // namespace

TPanelScriptMecanismo::TPanelScriptMecanismo() {
  setObjectName(QStringLiteral("PanelScriptMecanismo"));
  setWindowTitle(QStringLiteral("Script"));
  // One column holds the expression line, then a row with the button, the result and the help
  // toggle, then the status label and the hidden help text. The help takes the spare height.
  auto* Columna = new QVBoxLayout(this);
  EditScriptMecanismo = new QLineEdit(this);
  EditScriptMecanismo->setObjectName(QStringLiteral("EditScriptMecanismo"));
  Columna->addWidget(EditScriptMecanismo);

  auto* Fila = new QHBoxLayout;
  BotonEvaluaScriptMecanismo = new QPushButton(QStringLiteral("Evaluación"), this);
  BotonEvaluaScriptMecanismo->setObjectName(QStringLiteral("BotonEvaluaScriptMecanismo"));
  EditResultadoScriptMecanismo = new QLineEdit(this);
  EditResultadoScriptMecanismo->setObjectName(QStringLiteral("EditResultadoScriptMecanismo"));
  EditResultadoScriptMecanismo->setReadOnly(true);
  BotonAyudaScript = new QToolButton(this);
  BotonAyudaScript->setObjectName(QStringLiteral("BotonAyudaScript"));
  BotonAyudaScript->setText(QStringLiteral("?"));
  BotonAyudaScript->setCheckable(true);
  Fila->addWidget(BotonEvaluaScriptMecanismo);
  Fila->addWidget(EditResultadoScriptMecanismo, 1);
  Fila->addWidget(BotonAyudaScript);
  Columna->addLayout(Fila);

  StaticTextInfoScriptMecanismo = new QLabel(this);
  StaticTextInfoScriptMecanismo->setObjectName(QStringLiteral("StaticTextInfoScriptMecanismo"));
  StaticTextInfoScriptMecanismo->setWordWrap(true);
  Columna->addWidget(StaticTextInfoScriptMecanismo);

  RichAyudaScript = new QTextEdit(this);
  RichAyudaScript->setObjectName(QStringLiteral("RichAyudaScript"));
  RichAyudaScript->setReadOnly(true);
  RichAyudaScript->setVisible(false);
  Columna->addWidget(RichAyudaScript, 1);

  // Every text change recompiles, so the status follows the typing. Return clicks the button, and
  // click() on a disabled button does nothing, so while the line has a compile error Return does
  // nothing either.
  connect(EditScriptMecanismo, &QLineEdit::textChanged, this, [this] { EditScriptMecanismoChange(); });
  connect(EditScriptMecanismo, &QLineEdit::returnPressed, BotonEvaluaScriptMecanismo,
          &QPushButton::click);
  connect(BotonEvaluaScriptMecanismo, &QPushButton::clicked, this, [this] { Refrescar(); });
  connect(BotonAyudaScript, &QToolButton::toggled, this, [this] { BotonAyudaScriptClick(); });

  // Closing the panel tells the main window, when one exists, that the script panel is no longer
  // visible.
  AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->SetVisibilidadScriptMecanismo(false);
  };
  TEnganchesVentana& h = EnganchesVentana();
  h.EvaluarScript = [this] { Refrescar(); };
  h.ReiniciarScript = [this] { Limpiar(); };
  // Compiles the empty line once, so the button, the status and the result are set before the
  // window is first shown.
  EditScriptMecanismoChange();
}

TPanelScriptMecanismo::~TPanelScriptMecanismo() {
  TEnganchesVentana& h = EnganchesVentana();
  h.EvaluarScript = nullptr;
  h.ReiniciarScript = nullptr;
}

void TPanelScriptMecanismo::EditScriptMecanismoChange() {
  // Hands the whole current text to the parser. Whether it compiled is read afterwards through
  // ErrorExpresion.
  InstanciaParser().EstablecerExpresion(EditScriptMecanismo->text().toStdString());
  Refrescar();
}

void TPanelScriptMecanismo::Refrescar() {
  TInstanciaParser& P = InstanciaParser();
  // Evaluation runs only after a successful compile. A compile error also disables the button, so
  // a stale value cannot be re-evaluated.
  if (P.ErrorExpresion()) {
    BotonEvaluaScriptMecanismo->setEnabled(false);
    Estado(P.MensajeError(), false);
    EditResultadoScriptMecanismo->clear();
    return;
  }
  BotonEvaluaScriptMecanismo->setEnabled(true);
  try {
    // Evaluar may throw EErrorMatematico. The catch below leaves the result field with its
    // previous text.
    const Real Valor = P.Evaluar();
    Estado("Correcto..", true);
    EditResultadoScriptMecanismo->setText(QString::fromStdString(RealATexto(MaxInt, Valor)));
  } catch (const EErrorMatematico& Fallo) {
    Estado(Fallo.what(), false);
  }
}

void TPanelScriptMecanismo::BotonAyudaScriptClick() {
  const bool Mostrar = BotonAyudaScript->isChecked();
  // Read each time it opens, so that the file as it is now is shown.
  if (Mostrar) CargarAyuda();
  RichAyudaScript->setVisible(Mostrar);
}

void TPanelScriptMecanismo::Limpiar() {
  // Clearing a non-empty line fires textChanged, which recompiles. An empty line sends no signal,
  // so it is recompiled directly to evaluate again.
  if (EditScriptMecanismo->text().isEmpty())
    EditScriptMecanismoChange();
  else
    EditScriptMecanismo->clear();
}

void TPanelScriptMecanismo::Estado(const std::string& Texto, bool Correcto) {
  // Line breaks are normalised before display. Only the label's window-text colour changes, so the
  // rest of its palette stays.
  StaticTextInfoScriptMecanismo->setText(QString::fromStdString(NormalizarSaltosLinea(Texto)));
  QPalette Colores = StaticTextInfoScriptMecanismo->palette();
  Colores.setColor(QPalette::WindowText, ColorQt(Correcto ? ColorCorrecto : ColorFallo));
  StaticTextInfoScriptMecanismo->setPalette(Colores);
}

void TPanelScriptMecanismo::CargarAyuda() {
  // The help is cleared first, so a missing file leaves it empty instead of showing the previous
  // text. The file is opened in binary so that LeerRTF gets the bytes unchanged.
  RichAyudaScript->clear();
  std::ifstream Fichero(CarpetaAplicacion + "AyudaScript.rtf", std::ios::binary);
  if (!Fichero) return;
  const std::string Texto((std::istreambuf_iterator<char>(Fichero)), std::istreambuf_iterator<char>());
  LlenarDocumentoQt(LeerRTF(Texto), *RichAyudaScript->document());
}
