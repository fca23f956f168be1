/*
 * Loads Qt's Spanish catalogue into a translator parented to the application; a failed load or
 * install deletes it and returns nullptr.
 */
#include "UnTraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* CargarTraduccionQt() {
  auto* traduccion = new QTranslator(QCoreApplication::instance());
  if (!traduccion->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traduccion)) {
    delete traduccion;
    return nullptr;
  }
  return traduccion;
}
