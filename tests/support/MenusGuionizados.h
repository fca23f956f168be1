#pragma once
// Scripted pop-up menu service for tests: it records each pop-up (the menu and
// the position) instead of opening it, so that the test plays the user by
// triggering one of the recorded menu's actions. It installs itself while it
// lives.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <vector>

#include "UnServicioMenus.h"

class QAction;

struct TMenuMostrado {
  QPointer<QMenu> Menu;
  QPoint Posicion;  // global screen coordinates
};

class TMenusGuionizados final : public TServicioMenus {
public:
  TMenusGuionizados();
  ~TMenusGuionizados() override;
  TMenusGuionizados(const TMenusGuionizados&) = delete;
  TMenusGuionizados& operator=(const TMenusGuionizados&) = delete;

  void MostrarMenu(QMenu& Menu, const QPoint& Posicion) override;

  const std::vector<TMenuMostrado>& Mostrados() const { return mostrados; }
  // The action of the last pop-up whose text (with its "&" markers) is
  // Texto, searched through its submenus too; nullptr when there is none.
  QAction* Accion(const QString& Texto) const;
  // Triggers that action, as a click on the item would; false when the last
  // pop-up has no such enabled item.
  bool Elegir(const QString& Texto);

private:
  std::vector<TMenuMostrado> mostrados;
  TServicioMenus* anterior;
};
