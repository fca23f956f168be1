#include "UnPanelArbolMecanismo.h"

#include <QMenu>
#include <QVBoxLayout>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnModeloArbol.h"
#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnSeleccion.h"
#include "UnServicioMenus.h"
#include "UnTArbolMecanismo.h"
#include "UnTMecanismo.h"
#include "UnVentanaPrincipal.h"
#include "UnVistaArbol.h"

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

bool EnVista(TVistaPizarra Vista) {
  return VentanaPrincipal && VentanaPrincipal->GetVistaActual() == static_cast<std::uint8_t>(Vista);
}

// The node the view marks for a selected node: a reference shows the node
// of the entity it names.
TNodoArbol* NodoMostrado(TNodoArbol* Nodo) {
  if (!Nodo || !EsCodigoReferencia(Nodo->GetCodigo())) return Nodo;
  const TEntidad* E = Nodo->GetDatos();
  return E ? E->GetNodo() : nullptr;
}
}  // namespace

TPanelArbolMecanismo::TPanelArbolMecanismo(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelArbolMecanismo");
  setWindowTitle("Arbol del Mecanismo");
  setMinimumWidth(AnchoMinimo);
  auto* Disposicion = new QVBoxLayout(this);
  Disposicion->setContentsMargins(0, 0, 0, 0);
  ArbolMecanismo = new TVistaArbol(this);
  ArbolMecanismo->setObjectName("ArbolMecanismo");
  Disposicion->addWidget(ArbolMecanismo);

  AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionVisibilidadArbolMecanismo->trigger();
  };
  if (VentanaPrincipal) {
    arbol = &VentanaPrincipal->ArbolMecanismo();
    modelo = std::make_unique<TModeloArbol>(*arbol);
    ArbolMecanismo->setModel(modelo.get());
    ArbolMecanismo->expandAll();
    modelo->AlReiniciar = [this] { Reiniciado(); };
    // New rows open at once, so that their own children show when they come.
    connect(modelo.get(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& Padre, int Primera, int Ultima) {
              ArbolMecanismo->expand(Padre);
              for (int f = Primera; f <= Ultima; ++f)
                ArbolMecanismo->expand(modelo->index(f, 0, Padre));
            });
    connect(ArbolMecanismo->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Actual) {
              if (!sincronizando && ArbolMecanismo->EnInteraccion())
                ArbolMecanismoChange(TModeloArbol::Nodo(Actual));
            });
    // The selection and the property editor let go of a node before its entity goes.
    manejadorPrevio = arbol->ManejadorEliminacion;
    arbol->ManejadorEliminacion = [this](TNodoArbol* Nodo) {
      NodoLiberado(Nodo);
      if (manejadorPrevio) manejadorPrevio(Nodo);
    };
  }
  ArbolMecanismo->Permitir = [this](TNodoArbol* Nodo) { return ArbolMecanismoChanging(Nodo); };
  ArbolMecanismo->AlPulsar = [this](Qt::MouseButton Boton, TNodoArbol* Nodo, QPoint Global) {
    ArbolMecanismoMouseDown(Boton, Nodo, Global);
  };
  ArbolMecanismo->AlDobleClick = [this] { ArbolMecanismoDblClick(); };

  TEnganchesVentana& h = EnganchesVentana();
  h.GetNodoSeleccionado = [this] { return GetNodoSeleccionado(); };
  // The stored flag, not the per-position answer of the group: the check box
  // writes back what it shows.
  h.GetCruzado = [](TNodoArbol* Raiz) {
    const TMecanismo* M = MecanismoRaiz(Raiz);
    return M && M->Cruzado;
  };
  h.SetCruzado = [](TNodoArbol* Raiz, bool Cruzado) {
    if (TMecanismo* M = MecanismoRaiz(Raiz)) M->Cruzado = Cruzado;
  };
  // Captions and state icons are read from the nodes as they are painted.
  h.RotularArbol = [this] { ArbolMecanismo->viewport()->update(); };
  h.RepintarEstadosArbol = [this] { ArbolMecanismo->viewport()->update(); };
}

TPanelArbolMecanismo::~TPanelArbolMecanismo() {
  TEnganchesVentana& h = EnganchesVentana();
  h.GetNodoSeleccionado = nullptr;
  h.GetCruzado = nullptr;
  h.SetCruzado = nullptr;
  h.RotularArbol = nullptr;
  h.RepintarEstadosArbol = nullptr;
  // The tree outlives this panel only while its main window lives.
  if (arbol && VentanaPrincipal && &VentanaPrincipal->ArbolMecanismo() == arbol) {
    arbol->ManejadorEliminacion = manejadorPrevio;
  } else if (modelo) {
    // Nothing of a gone tree may be touched.
    modelo->OlvidarArbol();
  }
}

bool TPanelArbolMecanismo::SeleccionarNodo(TNodoArbol* Nodo) {
  if (!NodoSeleccionable(Nodo, ModoManipulacion)) return false;
  CambiarEstadoSeleccion(NodoSeleccionado, Nodo);
  NodoSeleccionado = Nodo;
  ActualizarSeleccion();
  return true;
}

void TPanelArbolMecanismo::ActualizarSeleccion() {
  MostrarSeleccion();
  if (EditorSetNodo) EditorSetNodo(NodoSeleccionado);
  if (VentanaPrincipal) VentanaPrincipal->ActualizarResultadosInst();
}

TNodoArbol* TPanelArbolMecanismo::GetNodoSeleccionado() const {
  if (VentanaPrincipal && VistaSinSeleccion(VentanaPrincipal->GetVistaActual())) return nullptr;
  return NodoSeleccionado;
}

bool TPanelArbolMecanismo::ArbolMecanismoChanging(TNodoArbol* Nodo) const {
  return NodoSeleccionable(Nodo, ModoManipulacion);
}

void TPanelArbolMecanismo::ArbolMecanismoChange(TNodoArbol* Nodo) {
  if (!Nodo || Nodo == NodoSeleccionado || !ArbolMecanismoChanging(Nodo)) return;
  Elegir(Nodo);
}

void TPanelArbolMecanismo::ArbolMecanismoMouseDown(Qt::MouseButton Boton, TNodoArbol* Nodo,
                                                   QPoint Global) {
  if (ModoManipulacion == ManipulacionAgregar) {
    // Only a marked candidate takes the pending dyad, as on the board.
    if (NodoEnlazable(Nodo))
      if (const auto& h = EnganchesVentana().AgregarDiada) h(0, NodoSeleccionado, Nodo);
    return;
  }
  if (Nodo != NodoSeleccionado) Elegir(Nodo);
  if (VentanaPrincipal && Boton == Qt::RightButton && EnVista(TVistaPizarra::vistaEditor))
    MostrarMenuEmergente(*VentanaPrincipal->SubMenuEntidades, Global);
}

void TPanelArbolMecanismo::ArbolMecanismoDblClick() {
  if (!NodoSeleccionado || EsCodigoReferencia(NodoSeleccionado->GetCodigo())) return;
  if (!EnVista(TVistaPizarra::vistaEditor) && !EnVista(TVistaPizarra::vistaSintesis)) return;
  if (const auto& h = EnganchesVentana().MenuDatosClick) h();
}

TNodoArbol* TPanelArbolMecanismo::GetPrimerNodo() const {
  return arbol ? arbol->GetPrimero() : nullptr;
}

void TPanelArbolMecanismo::NodoLiberado(TNodoArbol* Nodo) {
  if (Nodo == NodoSeleccionado) NodoSeleccionado = nullptr;
  if (EditorNodoLiberado) EditorNodoLiberado(Nodo);
}

void TPanelArbolMecanismo::Elegir(TNodoArbol* Nodo) {
  if (VentanaPrincipal) VentanaPrincipal->CambiarSeleccion(Nodo);
}

void TPanelArbolMecanismo::MostrarSeleccion() {
  if (!modelo || modelo->Reiniciando()) return;
  QItemSelectionModel* S = ArbolMecanismo->selectionModel();
  const QModelIndex I = modelo->Indice(NodoMostrado(NodoSeleccionado));
  sincronizando = true;
  if (I.isValid())
    S->setCurrentIndex(I, QItemSelectionModel::ClearAndSelect);
  else
    S->clear();
  sincronizando = false;
}

void TPanelArbolMecanismo::Reiniciado() {
  ArbolMecanismo->expandAll();
  MostrarSeleccion();
}
