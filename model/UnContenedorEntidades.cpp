#include "UnContenedorEntidades.h"

#include <algorithm>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDiada.h"
#include "UnTEntidadMotora.h"
#include "UnTEntidadMecanica.h"
#include "UnTListaEntidades.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPuntoExtremoExcentricidad.h"

TContenedorEntidades::TContenedorEntidades() {
  entidades.emplace_back();
}

TContenedorEntidades::~TContenedorEntidades() {
  // The panels let go of every entity left, as when its node is deleted: an
  // observer may outlive the container, and the frame link (no node) is
  // always among them.
  for (auto& E : entidades) {
    if (!E) continue;
    const TNodoArbol* N = arbol ? E->GetNodo() : nullptr;
    const int Codigo = N ? N->GetCodigo() : CodigoDeTipoEntidad(E->GetTipoEntidad());
    ObservadorEntidades().DesregistrarEntidad(E.get(), RegistroPanelesDe(Codigo));
  }
  if (arbol) {
    arbol->ManejadorEliminacion = nullptr;
    arbol->contenedor = nullptr;
    for (TNodoArbol* N = arbol->GetPrimero(); N; N = N->GetSiguiente()) N->datos = nullptr;
    arbol = nullptr;
  }
  TParametrosPizarra& P = ParametrosPizarra();
  TListaEntidad Todas;
  for (auto& E : entidades) {
    if (auto* M = dynamic_cast<TEntidadMecanica*>(E.get());
        M && P.OrigenPoligonoFuerzas == M->GetOrigenPoligono())
      P.OrigenPoligonoFuerzas = nullptr;
    if (!E) continue;
    MovimientoRelativo().OlvidarEntidad(E.get());
    EntidadMotora().QuitarEntidad(E.get());
    Todas.push_back(E.get());
  }
  ListaEntidades().Eliminar(Todas);
  while (!entidades.empty()) entidades.pop_back();
}

int TContenedorEntidades::IndiceDe(const TEntidad* Entidad) const {
  for (std::size_t i = 0; i < entidades.size(); ++i) {
    if (Entidad && entidades[i].get() == Entidad) return static_cast<int>(i);
  }
  return -1;
}

void TContenedorEntidades::Liberar(TEntidad* Entidad) {
  if (!Entidad || Entidad->Propietario != this || Entidad->Destruyendose) return;
  Entidad->Destruyendose = true;
  pendientes.push_back(Entidad);
  if (!arbol || arbol->profundidadEliminacion == 0) LiberarPendientes();
}

void TContenedorEntidades::LiberarPendientes() {
  if (pendientes.empty()) return;
  TListaEntidad Idas;
  Idas.swap(pendientes);
  // Those that go forget nothing: they go together. Those that stay forget
  // each, while the nodes still point to it (a dyad knows its attachment by
  // its node's data).
  for (auto& Otra : entidades) {
    if (!Otra || Otra->Destruyendose) continue;
    for (TEntidad* E : Idas) Otra->OlvidarEntidad(E);
  }
  if (arbol) {
    for (const auto& N : arbol->nodos) {
      if (!N->datos || !N->datos->Destruyendose || N->datos->Propietario != this) continue;
      // Nodes on their way out are not worth a change notice.
      if (N->GetEliminando())
        N->datos = nullptr;
      else
        N->SetDatos(nullptr);
    }
  }
  TParametrosPizarra& P = ParametrosPizarra();
  for (TEntidad* E : Idas) {
    MovimientoRelativo().OlvidarEntidad(E);
    if (!P.OrigenPoligonoFuerzas) continue;
    if (auto* M = dynamic_cast<TEntidadMecanica*>(E);
        M && P.OrigenPoligonoFuerzas == M->GetOrigenPoligono())
      P.OrigenPoligonoFuerzas = nullptr;
  }
  ListaEntidades().Eliminar(Idas);
  // Slot 0 stays, empty, when the frame link goes.
  if (entidades[0] && entidades[0]->Destruyendose) entidades[0].reset();
  entidades.erase(
      std::remove_if(entidades.begin() + 1, entidades.end(),
                     [](const std::unique_ptr<TEntidad>& E) { return E->Destruyendose; }),
      entidades.end());
}

void TContenedorEntidades::AsociarArbol(TArbolMecanismo& Arbol) {
  if (arbol && arbol != &Arbol) {
    arbol->ManejadorEliminacion = nullptr;
    arbol->contenedor = nullptr;
  }
  arbol = &Arbol;
  Arbol.contenedor = this;
  Arbol.ManejadorEliminacion = [this](TNodoArbol* Nodo) { EliminarNodo(Nodo); };
}

void TContenedorEntidades::EliminarNodo(TNodoArbol* Nodo) {
  if (!Nodo) return;
  const int Codigo = Nodo->GetCodigo();
  if (EsReferenciaDiada(Codigo)) {
    // The attachment goes, and the dyad hung on it with its whole subtree.
    auto* Diada = dynamic_cast<TDiada*>(Nodo->GetDatos());
    if (!Diada || Diada->GetDestruyendose()) return;
    if (Diada->NodoEnlaceA == Nodo)
      Diada->NodoEnlaceA = nullptr;
    else
      Diada->NodoEnlaceB = nullptr;
    if (arbol && Diada->GetNodo())
      arbol->Eliminar(Diada->GetNodo());
    else
      ListaEntidades().Eliminar(Diada);
    return;
  }
  if (EsCodigoReferencia(Codigo)) return;
  TEntidad* E = Nodo->GetDatos();
  if (!E || E->GetNodo() != Nodo) return;
  if (Codigo == codigoPuntoExtremoExcentricidad &&
      E->GetTipoEntidad() == TipoEntidadDeCodigo(codigoPuntoExtremoExcentricidad)) {
    auto* Punto = static_cast<TPuntoExtremoExcentricidad*>(E);
    // A base on its way out takes the numbering with it.
    if (TPuntoExtremo* Base = Punto->GetPuntoBase(); Base && Base != E && !Base->GetDestruyendose())
      Base->QuitarPuntoExcentrico(*this, Punto->GetIndice());
  }
  EntidadMotora().QuitarEntidad(E);
  ObservadorEntidades().DesregistrarEntidad(E, RegistroPanelesDe(Codigo));
  Liberar(E);
}
