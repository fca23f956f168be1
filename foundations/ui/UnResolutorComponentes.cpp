/*
 * Finds a component by case-insensitive object name across the open top-level windows and their
 * descendants, and registers that search as the serializer's resolver.
 */
#include "UnResolutorComponentes.h"

#include <QApplication>
#include <QWidget>

#include "UnRTTI.h"

namespace {
TComponent* Componente(QObject* Objeto, const QString& Nombre) {
  // An object whose name matches but is not a TComponent gives nullptr, so the search goes on.
  if (Objeto->objectName().compare(Nombre, Qt::CaseInsensitive) != 0) return nullptr;
  return dynamic_cast<TComponent*>(Objeto);
}
}  // namespace

TComponent* BuscarComponenteQt(const std::string& Nombre) {
  if (Nombre.empty()) return nullptr;
  const QString nombre = QString::fromStdString(Nombre);
  for (QWidget* ventana : QApplication::topLevelWidgets()) {
    if (TComponent* c = Componente(ventana, nombre)) return c;
    for (QObject* hijo : ventana->findChildren<QObject*>())
      if (TComponent* c = Componente(hijo, nombre)) return c;
  }
  return nullptr;
}

void InstalarResolutorComponentesQt() { InstalarResolutorComponentes(BuscarComponenteQt); }
