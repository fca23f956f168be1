#include "UnServicioEscritorioQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {
// The text starts with a URI scheme and its colon ("file:", "javascript:" ...).
bool TieneEsquema(const QString& Texto) {
  static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  return esquema.match(Texto).hasMatch();
}
}  // namespace

QUrl DireccionDocumento(const std::string& DocumentoODireccion) {
  const QString texto = QString::fromStdString(DocumentoODireccion);
  if (texto.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      texto.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    // Tolerant parsing percent-encodes what an address may not hold as it is
    // (a space becomes %20); an address without a host opens nothing.
    const QUrl url(texto, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url;
  }
  // Any other scheme is never handed to the desktop, even where a file of
  // that name exists.
  if (texto.isEmpty() || TieneEsquema(texto) || !QFileInfo::exists(texto)) return {};
  return QUrl::fromLocalFile(QFileInfo(texto).absoluteFilePath());
}

bool TServicioEscritorioQt::AbrirDocumento(const std::string& DocumentoODireccion) {
  const QUrl url = DireccionDocumento(DocumentoODireccion);
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool TServicioEscritorioQt::IniciarPrograma(const std::string& Programa,
                                            const std::vector<std::string>& Argumentos) {
  QStringList args;
  for (const auto& a : Argumentos) args << QString::fromStdString(a);
  return QProcess::startDetached(QString::fromStdString(Programa), args);
}
