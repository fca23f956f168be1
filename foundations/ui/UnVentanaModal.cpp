#include "UnVentanaModal.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "UnCentrarVentana.h"

namespace {
// The window a modal dialog goes above: the active one. Right after another
// dialog closes no window is active yet; the main window owns it then, so that
// it still goes above the tool windows the main window owns.
QWidget* VentanaDuena() {
  if (QWidget* Activa = QApplication::activeWindow()) return Activa;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && qobject_cast<QMainWindow*>(W)) return W;
  return nullptr;
}
}  // namespace

int EjecutarModal(QDialog& Dialogo) {
  QWidget* activa = VentanaDuena();
  QPointer<QWidget> dueno = Dialogo.parentWidget();
  const Qt::WindowFlags banderas = Dialogo.windowFlags();
  const bool prestado = activa && activa != dueno && activa != &Dialogo && !Dialogo.isAncestorOf(activa);
  if (prestado) Dialogo.setParent(activa, banderas);
  QPointer<QDialog> vivo(&Dialogo);
  MantenerSiempreEnPantalla(Dialogo);
  const int resultado = Dialogo.exec();
  if (prestado && vivo) Dialogo.setParent(dueno, banderas);
  return resultado;
}
