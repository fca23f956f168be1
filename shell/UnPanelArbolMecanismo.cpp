#include "UnPanelArbolMecanismo.h"

#include "UnEnganchesVentana.h"
#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnSeleccion.h"
#include "UnTArbolMecanismo.h"
#include "UnTMecanismo.h"
#include "UnVentanaPrincipal.h"

namespace {
constexpr int AnchoMinimo = 212;  // pixels

// The group a root node carries; nullptr when it carries none.
TMecanismo* MecanismoRaiz(TNodoArbol* Raiz) {
  return Raiz ? Como<TMecanismo>(Raiz->GetDatos()) : nullptr;
}

// The views where nothing is edited: the selection is kept but not given out.
bool VistaSinSeleccion(std::uint8_t Vista) {
  switch (static_cast<TVistaPizarra>(Vista)) {
    case TVistaPizarra::vistaCiclo:
    case TVistaPizarra::vistaDiagramas:
    case TVistaPizarra::vistaPoligonos:
      return true;
    default:
      return false;
  }
}
}  // namespace

TPanelArbolMecanismo::TPanelArbolMecanismo(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelArbolMecanismo");
  setWindowTitle("Arbol del Mecanismo");
  setMinimumWidth(AnchoMinimo);
  AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->SetVisibilidadArbolMecanismo(false);
  };
  TEnganchesVentana& h = EnganchesVentana();
  h.GetNodoSeleccionado = [this] { return GetNodoSeleccionado(); };
  h.LimpiarSeleccionArbol = [this] { SeleccionarNodo(nullptr); };
  // The stored flag, not the per-position answer of the group: the check box
  // writes back what it shows.
  h.GetCruzado = [](TNodoArbol* Raiz) {
    const TMecanismo* M = MecanismoRaiz(Raiz);
    return M && M->Cruzado;
  };
  h.SetCruzado = [](TNodoArbol* Raiz, bool Cruzado) {
    if (TMecanismo* M = MecanismoRaiz(Raiz)) M->Cruzado = Cruzado;
  };
}

TPanelArbolMecanismo::~TPanelArbolMecanismo() {
  TEnganchesVentana& h = EnganchesVentana();
  h.GetNodoSeleccionado = nullptr;
  h.LimpiarSeleccionArbol = nullptr;
  h.GetCruzado = nullptr;
  h.SetCruzado = nullptr;
}

bool TPanelArbolMecanismo::SeleccionarNodo(TNodoArbol* Nodo) {
  if (!NodoSeleccionable(Nodo, ModoManipulacion)) return false;
  CambiarEstadoSeleccion(NodoSeleccionado, Nodo);
  NodoSeleccionado = Nodo;
  ActualizarSeleccion();
  return true;
}

void TPanelArbolMecanismo::ActualizarSeleccion() {
  if (EditorSetNodo) EditorSetNodo(NodoSeleccionado);
  if (VentanaPrincipal) VentanaPrincipal->ActualizarResultadosInst();
}

TNodoArbol* TPanelArbolMecanismo::GetNodoSeleccionado() const {
  if (VentanaPrincipal && VistaSinSeleccion(VentanaPrincipal->GetVistaActual())) return nullptr;
  return NodoSeleccionado;
}
