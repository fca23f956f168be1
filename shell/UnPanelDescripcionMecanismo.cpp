/*
 * A tool window with a rich-text description of the mechanism, stored in the mechanism file as a
 * line count, numbered "Línea" keys holding RTF text, the window size and a show-on-open flag. The
 * constructor registers EscribirDatos and LeerDatos with the file hooks and Limpiar with the
 * window hooks, and the destructor clears them. Changes to the text, the styles, the size and the
 * checkbox reach the main window as presentation changes, except while cargando is set during a
 * read or a clear. textoDescripcion keeps the last RTF text so TextoCambiado can compare before
 * and after. The bold, italic and underline buttons are enabled only with a selection and show its
 * common style.
 */
#include "UnPanelDescripcionMecanismo.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "UnCodificacion.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnImagenDibujada.h"
#include "UnPantalla.h"
#include "UnTFicheroDatos.h"
#include "UnTextoEnriquecidoQt.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr int LadoImagen = 16;

// Looks up the file's key text by its key id.
const std::string& Clave(TClaveFichero C) { return ClavesFichero()[C]; }

// The description editor: rich text typed and formatted here, plain text only
// from the clipboard or a drop, so no markup or resource comes in from
// outside; the panel's keys are taken before any shortcut of the program.
class TMemoDescripcion final : public QTextEdit {
public:
  explicit TMemoDescripcion(TPanelDescripcionMecanismo& Panel) : QTextEdit(&Panel), panel(Panel) {}

protected:
  // Accepting ShortcutOverride for an editor key makes Qt deliver it to keyPressEvent instead of
  // firing a program shortcut bound to the same key.
  bool event(QEvent* Evento) override {
    if (Evento->type() == QEvent::ShortcutOverride &&
        TPanelDescripcionMecanismo::EsTeclaDelEditor(*static_cast<QKeyEvent*>(Evento))) {
      Evento->accept();
      return true;
    }
    return QTextEdit::event(Evento);
  }
  void keyPressEvent(QKeyEvent* Tecla) override {
    // The Ctrl+B/I/S handler runs first, then the Ctrl+T and Ctrl+Tab handler; any key neither
    // takes goes to QTextEdit.
    if (panel.MemoDescripcionKeyDown(*Tecla) || panel.MemoDescripcionKeyPress(*Tecla)) {
      Tecla->accept();
      return;
    }
    QTextEdit::keyPressEvent(Tecla);
  }
  bool canInsertFromMimeData(const QMimeData* Origen) const override { return Origen->hasText(); }
  // Only the plain text of pasted or dropped data is inserted, at the cursor with its current
  // character format, so no HTML or images arrive.
  void insertFromMimeData(const QMimeData* Origen) override {
    if (Origen->hasText()) textCursor().insertText(Origen->text());
  }

private:
  TPanelDescripcionMecanismo& panel;
};

// A letter of the tool bar's buttons, as Spanish word processors show them:
// N (negrita), K (cursiva), S (subrayado).
QPixmap ImagenLetra(QChar Letra, bool Negrita, bool Cursiva, bool Subrayado) {
  // The letter is drawn centred in a LadoImagen-pixel square at 13 pixels.
  return DibujarImagen(LadoImagen, [=](QPainter& P) {
    QFont Fuente(QStringLiteral("Sans Serif"));
    Fuente.setPixelSize(13);
    Fuente.setBold(Negrita);
    Fuente.setItalic(Cursiva);
    Fuente.setUnderline(Subrayado);
    P.setFont(Fuente);
    P.setPen(Qt::black);
    P.drawText(QRect(0, 0, LadoImagen, LadoImagen), Qt::AlignCenter, QString(Letra));
  });
}

QToolButton* NuevoBoton(QToolBar* Barra, const char* Nombre, const QString& Consejo, QPixmap Imagen) {
  auto* B = new QToolButton(Barra);
  B->setObjectName(Nombre);
  B->setCheckable(true);
  B->setToolTip(Consejo);
  B->setIcon(QIcon(Imagen));
  // Disabled at first; MemoDescripcionSelectionChange enables the buttons while there is a
  // selection.
  B->setEnabled(false);
  Barra->addWidget(B);
  return B;
}

bool SoloControl(const QKeyEvent& Tecla) {
  // The keypad flag is ignored, and any other modifier fails: Ctrl+B passes, Ctrl+Shift+B does
  // not.
  return (Tecla.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool ConControl(const QKeyEvent& Tecla) {
  const Qt::KeyboardModifiers M = Tecla.modifiers();
  // Shift is allowed, so Ctrl+Shift+Tab counts; Alt or Meta rule the key out.
  return (M & Qt::ControlModifier) && !(M & (Qt::AltModifier | Qt::MetaModifier));
}

// Whether a key name is "Línea" followed by a line number.
bool EsClaveLinea(const std::string& Nombre) {
  // Folded once, on the first call.
  static const std::string Prefijo = PlegarMayusculas(Clave(cfLinea));
  const std::string Plegada = PlegarMayusculas(Nombre);
  // At least one character must follow the prefix, and all of them must be digits: the prefix plus
  // "12" passes, while the bare prefix or the prefix plus "1a" fails.
  if (Plegada.size() <= Prefijo.size() || Plegada.compare(0, Prefijo.size(), Prefijo) != 0)
    return false;
  return std::all_of(Plegada.begin() + static_cast<std::ptrdiff_t>(Prefijo.size()), Plegada.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// How many "Línea" keys the current section holds, without reading them.
int ClavesLineaPresentes(const TFicheroDatos& Fichero) {
  // The count bounds how many lines LeerDatos reads.
  const std::vector<std::string> Claves = Fichero.FicheroIni().LeerClaves(Fichero.SeccionActual());
  return static_cast<int>(std::count_if(Claves.begin(), Claves.end(), EsClaveLinea));
}

// The window's size as the file stores it.
void EscribirTamano(TFicheroDatos& Fichero, QSize Tamano) {
  Fichero.EscribirEntero(Clave(cfAncho), Tamano.width());
  Fichero.EscribirEntero(Clave(cfAlto), Tamano.height());
}

// The text the file holds for a size.
std::string TextoTamano(QSize Tamano) {
  // A scratch file holding only a description section with the two size keys, so a resize is
  // compared as the file would store it.
  TFicheroDatos Fichero{std::string()};
  Fichero.AgregarSeccion(Clave(cfDescripcion));
  EscribirTamano(Fichero, Tamano);
  return Fichero.FicheroIni().ATexto();
}

// A size from the file, or the current one when outside 50 .. the screen's.
int LadoDelFichero(int Valor, int Actual, int Pantalla) {
  // With a screen width of 1280, a stored 600 is taken, while 2000 or a value below
  // LadoMinimoFichero keeps the current width.
  return Valor >= TPanelDescripcionMecanismo::LadoMinimoFichero && Valor <= Pantalla ? Valor
                                                                                     : Actual;
}

}  // namespace

TPanelDescripcionMecanismo::TPanelDescripcionMecanismo() {
  setObjectName("PanelDescripcionMecanismo");
  setWindowTitle(QStringLiteral("Descripción del Mecanismo"));
  resize(AnchoInicial, AltoInicial);

  auto* Disposicion = new QVBoxLayout(this);
  Disposicion->setContentsMargins(0, 0, 0, 0);
  Disposicion->setSpacing(0);

  BarraHerramientas = new QToolBar(this);
  BarraHerramientas->setObjectName("BarraHerramientas");
  BarraHerramientas->setIconSize(QSize(LadoImagen, LadoImagen));
  CheckMostrarAlAbrir = new QCheckBox(QStringLiteral("Mostrar al Abrir"), BarraHerramientas);
  CheckMostrarAlAbrir->setObjectName("CheckMostrarAlAbrir");
  BarraHerramientas->addWidget(CheckMostrarAlAbrir);
  BarraHerramientas->addSeparator();
  BotonNegrita = NuevoBoton(BarraHerramientas, "BotonNegrita", QStringLiteral("Negrita"),
                            ImagenLetra(QLatin1Char('N'), true, false, false));
  BotonCursiva = NuevoBoton(BarraHerramientas, "BotonCursiva", QStringLiteral("Cursiva"),
                            ImagenLetra(QLatin1Char('K'), false, true, false));
  BotonSubrayado = NuevoBoton(BarraHerramientas, "BotonSubrayado", QStringLiteral("Subrayado"),
                              ImagenLetra(QLatin1Char('S'), false, false, true));
  Disposicion->addWidget(BarraHerramientas);

  MemoDescripcion = new TMemoDescripcion(*this);
  MemoDescripcion->setObjectName("MemoDescripcion");
  MemoDescripcion->setAcceptRichText(true);
  MemoDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoDescripcion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Disposicion->addWidget(MemoDescripcion);

  // clicked fires only for user clicks, so setChecked in SetMostrarAlAbrir never reaches this.
  connect(CheckMostrarAlAbrir, &QCheckBox::clicked, this, [this] { CheckMostrarAlAbrirClick(); });
  connect(BotonNegrita, &QToolButton::clicked, this, [this] { BotonNegritaClick(); });
  connect(BotonCursiva, &QToolButton::clicked, this, [this] { BotonCursivaClick(); });
  connect(BotonSubrayado, &QToolButton::clicked, this, [this] { BotonSubrayadoClick(); });
  connect(MemoDescripcion, &QTextEdit::selectionChanged, this,
          [this] { MemoDescripcionSelectionChange(); });
  // Text and styles are stored in the file: typing or styling is an edit.
  connect(MemoDescripcion->document(), &QTextDocument::contentsChanged, this,
          [this] { TextoCambiado(); });
  // The baseline that TextoCambiado compares the first edit against.
  textoDescripcion = TextoDescripcion();

  // Closing the window tells the main window that the description is hidden.
  AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->SetVisibilidadDescripcionMecanismo(false);
  };
  TEnganchesFicheroMecanismo& F = EnganchesFicheroMecanismo();
  F.EscribirDatos = [this](TFicheroDatos& Fichero) { EscribirDatos(Fichero); };
  F.LeerDatos = [this](TFicheroDatos& Fichero) { LeerDatos(Fichero); };
  EnganchesVentana().LimpiarDescripcion = [this] { Limpiar(); };
}

TPanelDescripcionMecanismo::~TPanelDescripcionMecanismo() {
  TEnganchesFicheroMecanismo& F = EnganchesFicheroMecanismo();
  F.EscribirDatos = nullptr;
  F.LeerDatos = nullptr;
  EnganchesVentana().LimpiarDescripcion = nullptr;
}

void TPanelDescripcionMecanismo::SetMostrarAlAbrir(bool Valor) {
  // Nothing changes when the value is already set; setChecked emits no clicked.
  if (Valor == mostrarAlAbrir) return;
  mostrarAlAbrir = Valor;
  CheckMostrarAlAbrir->setChecked(Valor);
}

std::string TPanelDescripcionMecanismo::TextoDescripcion() const {
  std::string Texto;
  // Each RTF line is followed by '\n'; the text is used only to detect changes.
  for (const std::string& Linea : EscribirRTF(DocumentoDeQt(*MemoDescripcion->document())))
    Texto += Linea + '\n';
  return Texto;
}

void TPanelDescripcionMecanismo::EscribirDatos(TFicheroDatos& Fichero) const {
  const std::vector<std::string> Lineas = EscribirRTF(DocumentoDeQt(*MemoDescripcion->document()));
  // Written in order: the line count, "Línea1" to "LíneaN" counted from 1, the size, and the
  // show-on-open flag.
  Fichero.EscribirEntero(Clave(cfNumeroLineas), static_cast<int>(Lineas.size()));
  for (std::size_t i = 0; i < Lineas.size(); ++i)
    Fichero.EscribirTexto(Clave(cfLinea) + std::to_string(i + 1), Lineas[i]);
  EscribirTamano(Fichero, size());
  Fichero.EscribirBooleano(Clave(cfVisible), mostrarAlAbrir);
}

void TPanelDescripcionMecanismo::LeerDatos(TFicheroDatos& Fichero) {
  // cargando stays true for the whole read and is restored at scope end, so the document's changes
  // and the resize are not reported as edits.
  const QScopedValueRollback<bool> Leyendo(cargando, true);
  // The stored count is clamped to the "Línea" keys actually present: a count of 10 with 7 such
  // keys reads 7 lines, and a negative count reads none.
  const int N = std::clamp(Fichero.LeerEnteroPorDefecto(Clave(cfNumeroLineas), 0), 0,
                           ClavesLineaPresentes(Fichero));
  std::string Fuente;
  for (int i = 1; i <= N; ++i) {
    // Lines are joined with '\n' between them and none after the last.
    if (i > 1) Fuente += '\n';
    Fuente += Fichero.LeerTexto(Clave(cfLinea) + std::to_string(i));
  }
  LlenarDocumentoQt(LeerRTF(Fuente), *MemoDescripcion->document());
  // New typing starts from an empty character format instead of one carried over from the loaded
  // text.
  MemoDescripcion->setCurrentCharFormat(QTextCharFormat());

  const TTamanoPantalla Pantalla = TamanoPantallaPrincipal();
  // Each side is checked on its own, with the current side as both the default and the fallback.
  resize(LadoDelFichero(Fichero.LeerEnteroPorDefecto(Clave(cfAncho), width()), width(),
                        Pantalla.Ancho),
         LadoDelFichero(Fichero.LeerEnteroPorDefecto(Clave(cfAlto), height()), height(),
                        Pantalla.Alto));
  SetMostrarAlAbrir(Fichero.LeerBooleanoPorDefecto(Clave(cfVisible), false));
  MemoDescripcionSelectionChange();
  // Taking the baseline after loading makes the read itself count as no change.
  textoDescripcion = TextoDescripcion();
}

void TPanelDescripcionMecanismo::Limpiar() {
  // Clearing is muted like a read: no presentation change is reported, and the baseline becomes
  // the empty document's text.
  const QScopedValueRollback<bool> Limpiando(cargando, true);
  MemoDescripcion->clear();
  MemoDescripcion->setCurrentCharFormat(QTextCharFormat());
  SetMostrarAlAbrir(false);
  MemoDescripcionSelectionChange();
  textoDescripcion = TextoDescripcion();
}

void TPanelDescripcionMecanismo::SituarEnPizarra() {
  TVentanaHerramienta::SituarEnPizarra();
  MemoDescripcion->setAcceptRichText(true);
}

void TPanelDescripcionMecanismo::CheckMostrarAlAbrirClick() {
  const bool Abierto = VentanaPrincipal && VentanaPrincipal->MecanismoAbierto;
  // The flag is set inside AplicarGuardado with presentation scope; the main window is passed only
  // while a mechanism is open.
  AplicarGuardado(
      Abierto ? VentanaPrincipal : nullptr,
      [this] { mostrarAlAbrir = CheckMostrarAlAbrir->isChecked(); },
      TAlcanceCambio::acPresentacion);
}

void TPanelDescripcionMecanismo::TextoCambiado() {
  if (cargando) return;
  // The baseline moves on every edit, even with no mechanism open, so a later edit compares
  // against the current text.
  const std::string Antes = std::exchange(textoDescripcion, TextoDescripcion());
  if (VentanaPrincipal && VentanaPrincipal->MecanismoAbierto)
    MarcarSiCambia(VentanaPrincipal, Antes, textoDescripcion, TAlcanceCambio::acPresentacion);
}

void TPanelDescripcionMecanismo::AlternarEstilo(bool Tiene,
                                                void (*Aplicar)(QTextCharFormat&, bool)) {
  // Tiene is the selection's common state of the style, and its opposite is merged, so the other
  // attributes stay. If the selection reports bold, bold is removed; otherwise the whole selection
  // becomes bold. With no selection only the buttons refresh.
  QTextCursor Cursor = MemoDescripcion->textCursor();
  if (Cursor.hasSelection()) {
    QTextCharFormat Formato;
    Aplicar(Formato, !Tiene);
    Cursor.mergeCharFormat(Formato);
  }
  MemoDescripcionSelectionChange();
}

void TPanelDescripcionMecanismo::BotonNegritaClick() {
  AlternarEstilo(EstiloComunSeleccion(MemoDescripcion->textCursor()).Negrita,
                 [](QTextCharFormat& F, bool V) { F.setFontWeight(V ? QFont::Bold : QFont::Normal); });
}

void TPanelDescripcionMecanismo::BotonCursivaClick() {
  AlternarEstilo(EstiloComunSeleccion(MemoDescripcion->textCursor()).Cursiva,
                 [](QTextCharFormat& F, bool V) { F.setFontItalic(V); });
}

void TPanelDescripcionMecanismo::BotonSubrayadoClick() {
  AlternarEstilo(EstiloComunSeleccion(MemoDescripcion->textCursor()).Subrayado,
                 [](QTextCharFormat& F, bool V) { F.setFontUnderline(V); });
}

void TPanelDescripcionMecanismo::MemoDescripcionSelectionChange() {
  const QTextCursor Cursor = MemoDescripcion->textCursor();
  const bool Seleccion = Cursor.hasSelection();
  const TEstiloTexto Estilo = EstiloComunSeleccion(Cursor);
  const std::pair<QToolButton*, bool> Botones[] = {
      {BotonNegrita, Estilo.Negrita}, {BotonCursiva, Estilo.Cursiva}, {BotonSubrayado, Estilo.Subrayado}};
  // Each button is enabled only with a selection and checked only when the selection has its
  // style.
  for (const auto& [Boton, Pulsado] : Botones) {
    Boton->setEnabled(Seleccion);
    Boton->setChecked(Seleccion && Pulsado);
  }
}

bool TPanelDescripcionMecanismo::MemoDescripcionKeyDown(const QKeyEvent& Tecla) {
  if (!SoloControl(Tecla)) return false;
  QToolButton* Boton = nullptr;
  switch (Tecla.key()) {
    case Qt::Key_B: Boton = BotonNegrita; break;
    case Qt::Key_I: Boton = BotonCursiva; break;
    case Qt::Key_S: Boton = BotonSubrayado; break;
    default: return false;
  }
  // The key clicks the button, so the toggle takes the same path as the mouse. On a disabled
  // button the click does nothing, yet the key is still consumed.
  Boton->click();
  return true;
}

bool TPanelDescripcionMecanismo::MemoDescripcionKeyPress(const QKeyEvent& Tecla) {
  if (!ConControl(Tecla)) return false;
  // Ctrl+Tab is consumed with no effect; Ctrl+T inserts a tab character at the cursor.
  if (Tecla.key() == Qt::Key_Tab) return true;
  if (Tecla.key() != Qt::Key_T) return false;
  MemoDescripcion->textCursor().insertText(QStringLiteral("\t"));
  return true;
}

bool TPanelDescripcionMecanismo::EsTeclaDelEditor(const QKeyEvent& Tecla) {
  // These conditions must match the two key handlers, so every key they take is also claimed ahead
  // of the program's shortcuts.
  switch (Tecla.key()) {
    case Qt::Key_B:
    case Qt::Key_I:
    case Qt::Key_S:
      return SoloControl(Tecla);
    case Qt::Key_T:
    case Qt::Key_Tab:
      return ConControl(Tecla);
    default:
      return false;
  }
}

void TPanelDescripcionMecanismo::resizeEvent(QResizeEvent* Evento) {
  TVentanaHerramienta::resizeEvent(Evento);
  // A size given before the window first showed has no old size; a file read
  // sets the size it holds.
  if (cargando || !Evento->oldSize().isValid()) return;
  // Compares the stored text of the old size with that of the new one, as a presentation change.
  if (VentanaPrincipal && VentanaPrincipal->MecanismoAbierto)
    MarcarSiCambia(VentanaPrincipal, TextoTamano(Evento->oldSize()), TextoTamano(Evento->size()),
                   TAlcanceCambio::acPresentacion);
}

void TPanelDescripcionMecanismo::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  // The buttons show the current selection's state each time the window appears.
  MemoDescripcionSelectionChange();
}
