/*
 * Stands in for the pop-up menu service: the constructor installs the object and keeps the
 * previous service, and the destructor puts that service back. MostrarMenu only records the menu
 * and its position. Accion and Elegir search the last recorded menu depth first through its
 * submenus, and Elegir triggers a match only if it is enabled and visible.
 */
#include "MenusGuionizados.h"

#include <QAction>
#include <QMenu>

namespace {
QAction* Buscar(const QMenu& Menu, const QString& Texto) {
  for (QAction* a : Menu.actions()) {
    if (a->text() == Texto) return a;
    if (a->menu())
      if (QAction* b = Buscar(*a->menu(), Texto)) return b;
  }
  return nullptr;
}
}  // namespace

TMenusGuionizados::TMenusGuionizados() : anterior(InstalarServicioMenus(this)) {}

TMenusGuionizados::~TMenusGuionizados() { InstalarServicioMenus(anterior); }

void TMenusGuionizados::MostrarMenu(QMenu& Menu, const QPoint& Posicion) {
  mostrados.push_back({&Menu, Posicion});
}

QAction* TMenusGuionizados::Accion(const QString& Texto) const {
  if (mostrados.empty() || !mostrados.back().Menu) return nullptr;
  return Buscar(*mostrados.back().Menu, Texto);
}

bool TMenusGuionizados::Elegir(const QString& Texto) {
  QAction* a = Accion(Texto);
  if (!a || !a->isEnabled() || !a->isVisible()) return false;
  a->trigger();
  return true;
}
