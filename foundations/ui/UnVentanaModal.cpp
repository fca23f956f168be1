#include "UnVentanaModal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int EjecutarModal(QDialog& Dialogo) {
  QWidget* activa = QApplication::activeWindow();
  QPointer<QWidget> dueno = Dialogo.parentWidget();
  const Qt::WindowFlags banderas = Dialogo.windowFlags();
  const bool prestado = activa && activa != dueno && activa != &Dialogo && !Dialogo.isAncestorOf(activa);
  if (prestado) Dialogo.setParent(activa, banderas);
  QPointer<QDialog> vivo(&Dialogo);
  const int resultado = Dialogo.exec();
  if (prestado && vivo) Dialogo.setParent(dueno, banderas);
  return resultado;
}
