#include "UnAuxiliarQt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "UnAuxiliar.h"

bool MayusculasPulsada() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

TFiltroTeclaNumerica::TFiltroTeclaNumerica(QLineEdit& Edit, std::string TextoEscape,
                                           bool SoloPositivos, bool SoloEnteros)
    : QObject(&Edit),
      TextoEscape(std::move(TextoEscape)),
      SoloPositivos(SoloPositivos),
      SoloEnteros(SoloEnteros),
      edit(Edit) {
  Edit.installEventFilter(this);
}

namespace {
// The character code the filter sees for a key, or nothing for keys that
// pass untouched (navigation, Delete, Tab, shortcuts). Characters beyond ASCII are given as a byte that is none of
// the filter's characters.
std::optional<char> CodigoTecla(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return TeclaEnter;
    case Qt::Key_Escape: return TeclaEscape;
    case Qt::Key_Backspace: return TeclaRetroceso;
    default: break;
  }
  // Shortcuts: QLineEdit inserts nothing with Control (or Meta) held. A
  // character typed with Alt alone would be inserted, so it is filtered.
  if (e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QString texto = e.text();
  if (texto.isEmpty()) return std::nullopt;
  const char16_t c = texto.front().unicode();
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  if (c >= 0x80) return static_cast<char>(0x80);
  return static_cast<char>(c);
}
}  // namespace

bool TFiltroTeclaNumerica::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto != &edit || Evento->type() != QEvent::KeyPress) return false;
  const auto& tecla = static_cast<const QKeyEvent&>(*Evento);
  const std::optional<char> codigo = CodigoTecla(tecla);
  if (!codigo) return false;
  // A key typed over a selection replaces it: the filter sees the text
  // without the selected characters and the caret where they began.
  QString texto = edit.text();
  int caret = edit.cursorPosition();
  if (edit.hasSelectedText()) {
    caret = edit.selectionStart();
    texto.remove(caret, edit.selectionLength());
  }
  // A key that types another character than its own (the decimal comma
  // types the point) is taken by typing that character in its place.
  const char caracter = CaracterTeclaNumerica(*codigo);
  const QString escrito = caracter == *codigo ? tecla.text() : QString(QChar(caracter));
  bool pasa = false;
  if (Admite && *codigo != TeclaEnter && *codigo != TeclaEscape && *codigo != TeclaRetroceso) {
    texto.insert(caret, escrito);
    pasa = Admite(texto.toStdString());
  } else {
    // The caret as a byte offset into the UTF-8 text the filter sees.
    const int cursor = static_cast<int>(texto.left(caret).toUtf8().size());
    const TResultadoFiltroTecla r = FiltrarTeclaNumerica(
        *codigo, texto.toStdString(), cursor, TextoEscape, SoloPositivos, SoloEnteros);
    if (r.CambiarTexto) edit.setText(QString::fromStdString(r.NuevoTexto));
    if (r.Enter) emit Enter();
    pasa = r.Pasa;
  }
  if (pasa && caracter != *codigo) {
    edit.insert(escrito);
    return true;
  }
  return !pasa;
}

TFiltroTeclaNumerica* InstalarFiltroNumerico(QLineEdit& Edit, const std::string& TextoEscape,
                                             bool SoloPositivos, bool SoloEnteros) {
  return new TFiltroTeclaNumerica(Edit, TextoEscape, SoloPositivos, SoloEnteros);
}
