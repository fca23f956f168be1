/*
 * A tree of nodes kept in vectors of unique_ptr. Links are raw pointers between parent, children
 * and siblings, and a slot index gives constant-time removal. Changes are reported to an optional
 * listener, but only for nodes still reachable from the top level. Deletion runs a handler on
 * every node, children first, and allows nested deletions. Node memory is parked in pendientes and
 * freed only when the outermost deletion ends, after the entity container has freed its pending
 * entities.
 */
#include "UnTArbolMecanismo.h"

#include "UnContenedorEntidades.h"
#include "UnTEntidad.h"

TNodoArbol* NodoMecanismo = nullptr;

// --- Node ---------------------------------------------------------------------

TNodoArbol* TNodoArbol::GetHijo(int Indice) const {
  if (Indice < 0) return nullptr;
  TNodoArbol* N = primerHijo;
  // Walks the sibling chain, so the cost grows with Indice; an index past the last child yields
  // nullptr.
  for (; N && Indice > 0; --Indice) N = N->siguiente;
  return N;
}

int TNodoArbol::GetNumeroHijos() const {
  int n = 0;
  for (TNodoArbol* N = primerHijo; N; N = N->siguiente) ++n;
  return n;
}

int TNodoArbol::GetIndice() const {
  int i = 0;
  for (TNodoArbol* N = anterior; N; N = N->anterior) ++i;
  return i;
}

int TNodoArbol::GetNivel() const {
  int n = 0;
  for (TNodoArbol* N = padre; N; N = N->padre) ++n;
  return n;
}

TNodoArbol* TNodoArbol::GetSiguiente() const {
  // Pre-order successor: the first child, or else the next sibling of the node or of its nearest
  // ancestor that has one.
  if (primerHijo) return primerHijo;
  for (const TNodoArbol* N = this; N; N = N->padre) {
    if (N->siguiente) return N->siguiente;
  }
  return nullptr;
}

TNodoArbol* TNodoArbol::GetAnterior() const {
  if (!anterior) return padre;
  TNodoArbol* N = anterior;
  while (N->ultimoHijo) N = N->ultimoHijo;
  return N;
}

int TNodoArbol::GetIndiceAbsoluto() const {
  int i = 0;
  // Counts by stepping back to the first node, so the cost grows with the position.
  for (const TNodoArbol* N = GetAnterior(); N; N = N->GetAnterior()) ++i;
  return i;
}

void TNodoArbol::SetIndiceImagen(int Indice) {
  indiceImagen = Indice;
  // Each setter reports through Cambiado, which stays silent for nodes inside an unlinked subtree.
  arbol->Cambiado(this);
}

void TNodoArbol::SetIndiceSeleccionado(int Indice) {
  indiceSeleccionado = Indice;
  arbol->Cambiado(this);
}

void TNodoArbol::SetDatos(TEntidad* Datos) {
  datos = Datos;
  arbol->Cambiado(this);
}

void TNodoArbol::SetExpandido(bool Expandido) {
  expandido = Expandido;
  arbol->Cambiado(this);
}

void TNodoArbol::SetIndiceEstado(int Indice) {
  // An unchanged state is not reported, so repeated updates cause no redraws.
  if (indiceEstado == Indice) return;
  indiceEstado = Indice;
  arbol->Cambiado(this);
}

// --- Tree ----------------------------------------------------------------------

TArbolMecanismo::~TArbolMecanismo() {
  Vaciar();
  // Detaches the container so it no longer points at this destroyed tree.
  if (contenedor) contenedor->arbol = nullptr;
}

TNodoArbol* TArbolMecanismo::Agregar(TNodoArbol* Padre, int Codigo, TEntidad* Datos) {
  // The current child count is the row the new last child will take.
  if (oyente) oyente->NodoAInsertar(Padre, Padre ? Padre->GetNumeroHijos() : GetNumeroRaices());
  auto Nuevo = std::unique_ptr<TNodoArbol>(new TNodoArbol(*this));
  TNodoArbol* N = Nuevo.get();
  // The slot lets Liberar remove the node by swapping with the last element instead of searching.
  N->ranura = nodos.size();
  nodos.push_back(std::move(Nuevo));
  ++numeroNodos;
  N->indiceImagen = Codigo;
  N->indiceSeleccionado = Codigo;
  N->datos = Datos;
  N->padre = Padre;
  // References to either the parent's child ends or the top-level ends, so the same append code
  // serves both.
  TNodoArbol*& Ultimo = Padre ? Padre->ultimoHijo : ultimo;
  TNodoArbol*& Primero = Padre ? Padre->primerHijo : primero;
  N->anterior = Ultimo;
  if (Ultimo)
    Ultimo->siguiente = N;
  else
    Primero = N;
  Ultimo = N;
  if (oyente) oyente->NodoInsertado(N);
  return N;
}

int TArbolMecanismo::GetNumeroRaices() const {
  int n = 0;
  for (TNodoArbol* N = primero; N; N = N->siguiente) ++n;
  return n;
}

TNodoArbol* TArbolMecanismo::GetRaiz(int Indice) const {
  if (Indice < 0) return nullptr;
  TNodoArbol* N = primero;
  for (; N && Indice > 0; --Indice) N = N->siguiente;
  return N;
}

TNodoArbol* TArbolMecanismo::GetNodoAbsoluto(int Indice) const {
  if (Indice < 0) return nullptr;
  TNodoArbol* N = primero;
  for (; N && Indice > 0; --Indice) N = N->GetSiguiente();
  return N;
}

void TArbolMecanismo::TerminarActualizacion() {
  if (actualizaciones == 0) return;
  // A call with no update open is ignored, so an extra call cannot drive the count below 0.
  if (--actualizaciones == 0 && oyente) oyente->ActualizacionTerminada();
}

void TArbolMecanismo::Cambiado(TNodoArbol* Nodo) {
  if (oyente && Alcanzable(Nodo)) oyente->NodoCambiado(Nodo);
}

bool TArbolMecanismo::Alcanzable(const TNodoArbol* Nodo) const {
  // A node counts as reachable only if neither it nor any ancestor has been unlinked.
  for (const TNodoArbol* N = Nodo; N; N = N->padre) {
    if (N->desenlazado) return false;
  }
  return true;
}

void TArbolMecanismo::Desenlazar(TNodoArbol* N) {
  TNodoArbol*& Primero = N->padre ? N->padre->primerHijo : primero;
  TNodoArbol*& Ultimo = N->padre ? N->padre->ultimoHijo : ultimo;
  if (N->anterior)
    N->anterior->siguiente = N->siguiente;
  else
    Primero = N->siguiente;
  if (N->siguiente)
    N->siguiente->anterior = N->anterior;
  else
    Ultimo = N->anterior;
  N->anterior = nullptr;
  N->siguiente = nullptr;
  N->desenlazado = true;
}

// Moves a node's subtree out of the live nodes; the memory goes when the
// outermost deletion ends.
void TArbolMecanismo::Liberar(TNodoArbol* Nodo) {
  std::vector<TNodoArbol*> Pila{Nodo};
  while (!Pila.empty()) {
    TNodoArbol* N = Pila.back();
    Pila.pop_back();
    for (TNodoArbol* H = N->primerHijo; H; H = H->siguiente) Pila.push_back(H);
    // Children are still pushed before this check, so a subtree already marked here is still
    // walked and its unmarked descendants are freed.
    if (N->liberado) continue;
    N->liberado = true;
    if (N == NodoMecanismo) NodoMecanismo = nullptr;
    const std::size_t r = N->ranura;
    // Moving the unique_ptr to pendientes keeps the node alive. Example: with 5 live nodes,
    // freeing slot 1 moves slot 4 into slot 1 and sets its ranura to 1.
    pendientes.push_back(std::move(nodos[r]));
    if (r + 1 != nodos.size()) {
      nodos[r] = std::move(nodos.back());
      nodos[r]->ranura = r;
    }
    nodos.pop_back();
    --numeroNodos;
  }
}

void TArbolMecanismo::Eliminar(TNodoArbol* Nodo) {
  // Re-entry for a subtree already in deletion, or for a node of another tree, does nothing.
  if (!Nodo || Nodo->eliminando || Nodo->arbol != this) return;
  ++profundidadEliminacion;

  // Children before their parent; subtrees another deletion already holds are left to it.
  std::vector<TNodoArbol*> Orden;
  // The flag marks the second visit, after the children. Children are pushed last to first, so the
  // first child is handled first and each parent comes after all of its children.
  std::vector<std::pair<TNodoArbol*, bool>> Pila{{Nodo, false}};
  while (!Pila.empty()) {
    auto [N, Visitado] = Pila.back();
    Pila.pop_back();
    if (Visitado) {
      Orden.push_back(N);
      continue;
    }
    N->eliminando = true;
    Pila.push_back({N, true});
    for (TNodoArbol* H = N->ultimoHijo; H; H = H->anterior) {
      if (!H->eliminando) Pila.push_back({H, false});
    }
  }
  for (TNodoArbol* N : Orden) {
    // Handlers run while the subtree is still linked, so they can still follow parents and
    // siblings.
    if (ManejadorEliminacion) ManejadorEliminacion(N);
  }

  // The row is counted only for a listener: a count per deleted top-level
  // node would make emptying the tree grow with the square of its size.
  const bool Oido = oyente && Alcanzable(Nodo);
  TNodoArbol* Padre = Nodo->padre;
  // The row must be read before unlinking, because GetIndice then returns 0.
  const int Fila = Oido ? Nodo->GetIndice() : -1;
  if (Oido) oyente->NodoAEliminar(Nodo);
  if (!Nodo->desenlazado) Desenlazar(Nodo);
  Liberar(Nodo);
  if (Oido) oyente->NodoEliminado(Padre, Fila);

  // Only the outermost deletion frees memory. Entities go before nodes because freeing an entity
  // may still read its node.
  if (--profundidadEliminacion == 0) {
    // The entities the handlers freed go first: they may still look at their nodes.
    if (contenedor) contenedor->LiberarPendientes();
    pendientes.clear();
  }
}

void TArbolMecanismo::Vaciar() {
  for (;;) {
    TNodoArbol* N = primero;
    while (N && N->eliminando) N = N->siguiente;
    if (!N) return;
    Eliminar(N);
  }
}

// --- Free operations ---------------------------------------------------------------

TNodoArbol* NodoRaiz(TNodoArbol* Nodo) {
  if (!Nodo) return nullptr;
  while (Nodo->GetPadre()) Nodo = Nodo->GetPadre();
  return Nodo;
}

void SetEstadoNodo(int Estado, TNodoArbol* Nodo) {
  if (Nodo && Nodo->GetDatos()) Nodo->GetDatos()->SetEstado(Estado);
}

void SetCodigoNodo(int Codigo, TNodoArbol* Nodo) {
  if (!Nodo) return;
  Nodo->SetIndiceImagen(Codigo & 0x7F);
  Nodo->SetIndiceSeleccionado(Codigo & 0x7F);
}
