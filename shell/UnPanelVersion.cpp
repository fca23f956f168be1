/*
 * Builds the version window. LineasVersion turns a TVersionInfo into caption-and-value lines: the
 * four numbers first, then the NumeroValores strings. The constructor reads the running
 * executable's record and appends those lines to a read-only memo that does not wrap lines.
 * showEvent centres the window.
 */
#include "UnPanelVersion.h"

#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <charconv>

#include "UnCentrarVentana.h"
#include "UnTVersionInfo.h"

namespace {
constexpr int Ancho = 380;  // pixels
constexpr int Alto = 300;

// Captions for ObtenerNumero indices 0 to 3, in that order.
constexpr std::array<const char*, 4> TitulosNumeros = {
    "Versión Mayor: ", "Versión Menor: ", "Versión Release: ", "Nº Compilaciones: "};
// One caption per ObtenerValor index, in index order.
constexpr std::array<const char*, TVersionInfo::NumeroValores> TitulosValores = {
    "Lenguaje: ",         "Compañía: ",         "Descripción: ",
    "Versión: ",          "Nombre Interno: ",   "Copyright Legal: ",
    "Trademark Legal: ",  "Fichero Original: ", "Nombre del Producto: ",
    "Versión del Producto: ", "Comentarios: "};

// Sixteen bytes hold any int's digits and sign; r.ptr marks the end of the digits, so no
// terminator is needed.
std::string Decimal(int Valor) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, Valor);
  return std::string(buf, r.ptr);
}
}  // namespace

std::vector<std::string> LineasVersion(const TVersionInfo& Info) {
  std::vector<std::string> lineas;
  // For example, number 0 with the value 4 gives "Versión Mayor: 4".
  for (int i = 0; i < static_cast<int>(TitulosNumeros.size()); ++i)
    lineas.push_back(TitulosNumeros[static_cast<std::size_t>(i)] + Decimal(Info.ObtenerNumero(i)));
  for (int i = 0; i < TVersionInfo::NumeroValores; ++i)
    lineas.push_back(TitulosValores[static_cast<std::size_t>(i)] + Info.ObtenerValor(i));
  return lineas;
}

TPanelVersion::TPanelVersion(QWidget* Padre)
    : QDialog(Padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("PanelVersion"));
  setWindowTitle(QStringLiteral("Version del Kinetra 4.0"));
  resize(Ancho, Alto);
  Memoria = new QPlainTextEdit(this);
  Memoria->setObjectName(QStringLiteral("Memoria"));
  Memoria->setReadOnly(true);
  Memoria->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Memoria);

  // The running executable, as the start window reads it.
  TVersionInfo info;
  // On Linux, /proc/self/exe names the running executable.
  info.LeerFichero("/proc/self/exe");
  for (const std::string& l : LineasVersion(info))
    Memoria->appendPlainText(QString::fromStdString(l));
}

void TPanelVersion::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // A spontaneous show comes from the window system, for example on restoring from minimised; only
  // the program's own shows centre the window, so a window the user has moved stays put.
  if (Evento->spontaneous()) return;
  CentrarEnPantalla(*this);
}
