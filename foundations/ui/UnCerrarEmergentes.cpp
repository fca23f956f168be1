#include "UnCerrarEmergentes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {
// The popups of Ventana open now: its child windows of kind popup and the
// lists of its completers.
std::vector<QPointer<QWidget>> EmergentesAbiertas(const QWidget& Ventana) {
  std::vector<QPointer<QWidget>> r;
  for (QWidget* W : Ventana.findChildren<QWidget*>())
    if (W->windowType() == Qt::Popup && W->isVisible()) r.emplace_back(W);
  for (const QCompleter* C : Ventana.findChildren<QCompleter*>())
    if (QWidget* Lista = C->popup(); Lista->isVisible()) r.emplace_back(Lista);
  return r;
}

class TCierreEmergentes final : public QObject {
public:
  explicit TCierreEmergentes(QWidget& Ventana) : QObject(&Ventana), ventana(Ventana) {
    Ventana.installEventFilter(this);
  }

  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Objeto == &ventana && Evento->type() == QEvent::Hide)
      // Closing one popup may close another (a menu and its submenus).
      for (const QPointer<QWidget>& W : EmergentesAbiertas(ventana))
        if (W && W->isVisible()) W->hide();
    return false;
  }

private:
  QWidget& ventana;
};
}  // namespace

void CerrarEmergentesAlOcultar(QWidget& Ventana) { new TCierreEmergentes(Ventana); }
