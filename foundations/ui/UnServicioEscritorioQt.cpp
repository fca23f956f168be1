#include "UnServicioEscritorioQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

QUrl DireccionDocumento(const std::string& DocumentoODireccion) {
  const QString texto = QString::fromStdString(DocumentoODireccion);
  if (texto.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      texto.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return QUrl(texto, QUrl::StrictMode);
  if (texto.isEmpty() || !QFileInfo::exists(texto)) return {};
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
