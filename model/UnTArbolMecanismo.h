#pragma once
// The mechanism tree: nodes with a parent, ordered children and siblings, an
// image index (the entity's kind code), a selected index, an expanded flag and
// a data pointer to an entity (not owned: the entity container owns every
// entity). Nodes never move in memory while they exist, so groups may cache
// their addresses. The tree panel shows this tree through a listener.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TEntidad;
class TArbolMecanismo;
class TContenedorEntidades;

class TNodoArbol {
public:
  TNodoArbol(const TNodoArbol&) = delete;
  TNodoArbol& operator=(const TNodoArbol&) = delete;

  TArbolMecanismo& GetArbol() const { return *arbol; }

  TNodoArbol* GetPadre() const { return padre; }
  TNodoArbol* GetPrimerHijo() const { return primerHijo; }
  TNodoArbol* GetUltimoHijo() const { return ultimoHijo; }
  TNodoArbol* GetSiguienteHermano() const { return siguiente; }
  TNodoArbol* GetAnteriorHermano() const { return anterior; }
  // The child at Indice (0-based), nullptr when there is none.
  TNodoArbol* GetHijo(int Indice) const;
  int GetNumeroHijos() const;
  // Index among its siblings (the top-level nodes for a root).
  int GetIndice() const;
  // 0 for a top-level node.
  int GetNivel() const;

  // Next and previous node in tree order (a node, then its subtree, then its
  // next sibling), across top-level nodes; nullptr past the ends.
  TNodoArbol* GetSiguiente() const;
  TNodoArbol* GetAnterior() const;
  // Position in tree order, counted from 0 at the first top-level node.
  int GetIndiceAbsoluto() const;

  // The image index is the kind code (TCodigoEntidad).
  int GetIndiceImagen() const { return indiceImagen; }
  int GetCodigo() const { return indiceImagen; }
  void SetIndiceImagen(int Indice);
  int GetIndiceSeleccionado() const { return indiceSeleccionado; }
  void SetIndiceSeleccionado(int Indice);

  TEntidad* GetDatos() const { return datos; }
  void SetDatos(TEntidad* Datos);

  bool GetExpandido() const { return expandido; }
  void SetExpandido(bool Expandido);

  // State icon shown beside the node (0 none); the listener hears a change.
  int GetIndiceEstado() const { return indiceEstado; }
  void SetIndiceEstado(int Indice);

  // Set from the moment its subtree's deletion starts.
  bool GetEliminando() const { return eliminando; }

private:
  friend class TArbolMecanismo;
  friend class TContenedorEntidades;
  explicit TNodoArbol(TArbolMecanismo& Arbol) : arbol(&Arbol) {}

  TArbolMecanismo* arbol;
  TNodoArbol* padre = nullptr;
  TNodoArbol* primerHijo = nullptr;
  TNodoArbol* ultimoHijo = nullptr;
  TNodoArbol* anterior = nullptr;
  TNodoArbol* siguiente = nullptr;
  TEntidad* datos = nullptr;
  int indiceImagen = 0;
  int indiceSeleccionado = 0;
  bool expandido = false;
  int indiceEstado = 0;
  bool eliminando = false;
  bool desenlazado = false;  // unlinked from its parent or the top-level list
  bool liberado = false;     // moved out of the live nodes
  std::size_t ranura = 0;    // index in TArbolMecanismo::nodos while live
};

// What the tree panel's item model hears. Removal comes in two calls around
// the unlinking of the subtree, after every deletion handler has run.
class TOyenteArbol {
public:
  virtual ~TOyenteArbol() = default;
  // A node is about to become child Fila of Padre (nullptr: a top-level node).
  virtual void NodoAInsertar(TNodoArbol* Padre, int Fila) {
    (void)Padre;
    (void)Fila;
  }
  virtual void NodoInsertado(TNodoArbol* Nodo) = 0;
  // The node and its subtree are about to be unlinked.
  virtual void NodoAEliminar(TNodoArbol* Nodo) = 0;
  // Unlinked; Padre is its former parent (nullptr for a top-level node) and
  // Fila its former index among its siblings.
  virtual void NodoEliminado(TNodoArbol* Padre, int Fila) = 0;
  // Image, data or expanded flag changed.
  virtual void NodoCambiado(TNodoArbol* Nodo) = 0;
  // The outermost TerminarActualizacion ran.
  virtual void ActualizacionTerminada() {}
};

class TArbolMecanismo {
public:
  TArbolMecanismo() = default;
  TArbolMecanismo(const TArbolMecanismo&) = delete;
  TArbolMecanismo& operator=(const TArbolMecanismo&) = delete;
  // Deletes every node (running the deletion handler) and leaves its container.
  ~TArbolMecanismo();

  // Appends a node as the last child of Padre, or as the last top-level node
  // when Padre is nullptr. Image and selected index := Codigo (not masked).
  TNodoArbol* Agregar(TNodoArbol* Padre, int Codigo, TEntidad* Datos = nullptr);

  // Deletes the node and its subtree. The deletion handler runs once for
  // every node of the subtree, children before their parent, and may itself
  // delete other subtrees. Node memory is released only when the outermost
  // deletion returns, right after the container has freed the entities the
  // handlers gave it, so nothing a handler still holds is freed under it.
  // A node already being deleted is left alone.
  void Eliminar(TNodoArbol* Nodo);
  // Deletes every top-level node in order.
  void Vaciar();

  TNodoArbol* GetPrimero() const { return primero; }
  TNodoArbol* GetUltimo() const { return ultimo; }
  int GetNumeroRaices() const;
  TNodoArbol* GetRaiz(int Indice) const;
  int GetNumeroNodos() const { return numeroNodos; }
  // The node at a position of tree order; nullptr out of range.
  TNodoArbol* GetNodoAbsoluto(int Indice) const;

  // Nested; the listener hears ActualizacionTerminada when the outermost ends.
  void ComenzarActualizacion() { ++actualizaciones; }
  void TerminarActualizacion();
  bool EnActualizacion() const { return actualizaciones > 0; }

  // Not owned; nullptr for none.
  void SetOyente(TOyenteArbol* Oyente) { oyente = Oyente; }
  TOyenteArbol* GetOyente() const { return oyente; }

  // Called for every deleted node, children first. The entity container
  // installs its own (TContenedorEntidades::AsociarArbol).
  std::function<void(TNodoArbol*)> ManejadorEliminacion;

  // The container that frees the entities of this tree's nodes, if any.
  TContenedorEntidades* GetContenedor() const { return contenedor; }

private:
  friend class TNodoArbol;
  friend class TContenedorEntidades;

  void Desenlazar(TNodoArbol* Nodo);
  void Liberar(TNodoArbol* Nodo);
  bool Alcanzable(const TNodoArbol* Nodo) const;
  void Cambiado(TNodoArbol* Nodo);

  TNodoArbol* primero = nullptr;
  TNodoArbol* ultimo = nullptr;
  int numeroNodos = 0;
  int actualizaciones = 0;
  int profundidadEliminacion = 0;
  TOyenteArbol* oyente = nullptr;
  TContenedorEntidades* contenedor = nullptr;
  // Every live node, and the unlinked ones awaiting release.
  std::vector<std::unique_ptr<TNodoArbol>> nodos;
  std::vector<std::unique_ptr<TNodoArbol>> pendientes;
};

// Root node of the current complete mechanism (set by the tree factories);
// cleared when that node is deleted.
extern TNodoArbol* NodoMecanismo;

// The level-0 ancestor of a node (the node itself at level 0); nullptr for nullptr.
TNodoArbol* NodoRaiz(TNodoArbol* Nodo);
// TEntidad::SetEstado on the node's entity; nothing for a nullptr node or a node without data.
void SetEstadoNodo(int Estado, TNodoArbol* Nodo);
// Image and selected index := Codigo and 0x7F.
void SetCodigoNodo(int Codigo, TNodoArbol* Nodo);
