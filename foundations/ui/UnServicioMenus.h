#pragma once
// The pop-up menu service: every pop-up menu (entity menu, candidates, capture
// menu) opens through the installed implementation, which returns at once, as
// QMenu::popup does. Code that acts on the choice runs in the handlers of the
// menu's actions, never after the call, so tests can record the pop-up and
// trigger one of its actions instead of a person.
class QMenu;
class QPoint;

class TServicioMenus {
public:
  virtual ~TServicioMenus() = default;
  // Opens Menu at Posicion (global screen coordinates) without waiting.
  virtual void MostrarMenu(QMenu& Menu, const QPoint& Posicion) = 0;
};

// The installed service; before anything is installed, the Qt one (popup()).
TServicioMenus& ServicioMenus();
// Installs a service (not owned); nullptr restores the Qt one. Returns the
// previous one.
TServicioMenus* InstalarServicioMenus(TServicioMenus* Servicio);

// Shorthand for ServicioMenus().MostrarMenu(Menu, Posicion).
void MostrarMenuEmergente(QMenu& Menu, const QPoint& Posicion);
