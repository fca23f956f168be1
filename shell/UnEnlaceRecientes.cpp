#include "UnEnlaceRecientes.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "UnEnganchesVentana.h"
#include "UnMecanismosRecientes.h"

namespace {

// The list's view over a QMenu. A child of the menu, so it goes with it.
class TMenuRecientesQt final : public QObject, public TMenuRecientes {
public:
  explicit TMenuRecientesQt(QMenu& Submenu) : QObject(&Submenu), submenu(&Submenu) {}
  ~TMenuRecientesQt() override;

  void Vaciar() override {
    for (QAction* a : elementos) {
      submenu->removeAction(a);
      delete a;
    }
    elementos.clear();
  }

  void AgregarElemento(const std::string& Titulo) override {
    // A "&" of a path is shown, not taken for a mnemonic.
    auto* a = new QAction(QString::fromStdString(Titulo).replace('&', "&&"), submenu);
    const int indice = static_cast<int>(elementos.size());
    // Queued: the click rebuilds the submenu, and this action must outlive
    // its own triggered. Pending calls die with this object.
    connect(a, &QAction::triggered, this, [this, indice] {
      QMetaObject::invokeMethod(
          this, [indice] { ListaMecanismosRecientes().Seleccionar(indice); },
          Qt::QueuedConnection);
    });
    submenu->addAction(a);
    elementos.push_back(a);
  }

private:
  QMenu* submenu;
  std::vector<QAction*> elementos;
};

// The binding the list shows its items through; older ones are already gone
// or are no longer the list's.
TMenuRecientesQt* Activo = nullptr;

TMenuRecientesQt::~TMenuRecientesQt() {
  if (Activo != this) return;
  Activo = nullptr;
  // The submenu is half destroyed: the list lets go of it without touching it.
  TListaMecanismosRecientes& lista = ListaMecanismosRecientes();
  lista.AlAbrir = nullptr;
  lista.SetMenu(nullptr);
}

}  // namespace

void InstalarEnlaceRecientes() {
  EnganchesVentana().ConfigurarRecientes = [](QMenu& Submenu, const std::string& Fichero,
                                             std::function<void(const std::string&)> Abrir) {
    TListaMecanismosRecientes& lista = ListaMecanismosRecientes();
    // A submenu still shown by another window keeps no items that click into this list.
    if (Activo) Activo->Vaciar();
    Activo = new TMenuRecientesQt(Submenu);
    lista.AlAbrir = std::move(Abrir);
    lista.SetFichero(Fichero);
    lista.SetMenu(Activo);
  };
}
