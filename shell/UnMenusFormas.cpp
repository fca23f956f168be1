/*
 * Turns the shape server's menu model for one link into two Qt submenus, tagged as type 0 for
 * predefined and 1 for free shapes. Each triggered item calls ElegirForma with its type and tag.
 * InstalarEleccionFormas sets the callback the server runs after any choice; it reaches the panel
 * and window through globals at call time.
 */
#include "UnMenusFormas.h"

#include <QAction>
#include <QMenu>
#include <cstdint>
#include <vector>

#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnFiltrosGraficos.h"
#include "UnFormularios.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTServidorFormas.h"
#include "UnVentanaPrincipal.h"

namespace {

// clear() deletes the actions the menu owns, and their connections go with them. The handler holds
// Servidor by reference, so the server must outlive these items.
void Llenar(QMenu& Menu, const std::vector<TElementoMenuForma>& Elementos, bool Habilitado,
            TServidorFormas& Servidor, std::uint8_t Tipo) {
  Menu.clear();
  for (const TElementoMenuForma& E : Elementos) {
    QAction* A = Menu.addAction(QString::fromStdString(E.Nombre));
    A->setCheckable(true);
    A->setChecked(E.Marcado);
    A->setData(E.Etiqueta);
    // The shape, its visibility and the shapes layer's are stored in the file.
    QObject::connect(A, &QAction::triggered, A, [&Servidor, Tipo, Etiqueta = E.Etiqueta] {
      AplicarGuardado(VentanaPrincipal, [&] { Servidor.ElegirForma(Tipo, Etiqueta); });
    });
  }
  // A disabled menu still carries its filled items.
  Menu.setEnabled(Habilitado);
}

}  // namespace

void LlenarMenusFormasQt(TServidorFormas& Servidor, TEslabon& Eslabon, QMenu& Predefinidas,
                         QMenu& Libres) {
  const TMenusFormas M = Servidor.LlenarMenusFormas(Eslabon);
  Llenar(Predefinidas, M.Predefinidas, M.PredefinidasHabilitado, Servidor, 0);
  Llenar(Libres, M.Libres, M.LibresHabilitado, Servidor, 1);
}

void InstalarEleccionFormas(TServidorFormas& Servidor) {
  // Without the layers panel, the layer is left alone. Without a main window, the steps stop after
  // the layer.
  Servidor.AlElegirForma = [] {
    if (auto* Panel = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos)) {
      TFiltrosGraficos& Capas = Panel->Modelo();
      Capas.EstablecerVisibilidadCapa(cgFormas, true);
      Capas.ActualizarEntidadesCapa(cgFormas);
    }
    if (!VentanaPrincipal) return;
    VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
    if (const auto& Actualizar = EnganchesVentana().ActualizarAcciones) Actualizar();
  };
}
