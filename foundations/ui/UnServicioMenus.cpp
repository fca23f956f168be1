/*
 * Keeps the pop-up menu service in a file-local pointer; ServicioMenus returns the installed one,
 * or else a static implementation calling QMenu::popup, and MostrarMenuEmergente forwards to it.
 */
#include "UnServicioMenus.h"

#include <QMenu>
#include <QPoint>

namespace {
class TMenusQt final : public TServicioMenus {
public:
  void MostrarMenu(QMenu& Menu, const QPoint& Posicion) override { Menu.popup(Posicion); }
};

TMenusQt menusQt;
TServicioMenus* instalado = nullptr;
}  // namespace

TServicioMenus& ServicioMenus() { return instalado ? *instalado : menusQt; }

TServicioMenus* InstalarServicioMenus(TServicioMenus* Servicio) {
  TServicioMenus* anterior = instalado;
  instalado = Servicio;
  return anterior;
}

void MostrarMenuEmergente(QMenu& Menu, const QPoint& Posicion) {
  ServicioMenus().MostrarMenu(Menu, Posicion);
}
