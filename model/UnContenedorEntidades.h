#pragma once
// The one owner of every entity of the mechanism, in creation order (the
// section order of the mechanism file). Component 0 is the frame link's slot,
// empty until the model creates that link there.
#include <memory>
#include <utility>
#include <vector>

#include "UnTEntidad.h"

class TArbolMecanismo;
class TNodoArbol;

class TContenedorEntidades {
public:
  TContenedorEntidades();
  TContenedorEntidades(const TContenedorEntidades&) = delete;
  TContenedorEntidades& operator=(const TContenedorEntidades&) = delete;
  // Unregisters every entity from the panel observer, as the deletion
  // handler does, then frees them (last created first) and leaves its tree.
  ~TContenedorEntidades();

  // Creates an entity (owner this container, number, node), appended in creation order.
  template <typename T, typename... TArgs>
  T* Crear(int Numero, TNodoArbol* Nodo, TArgs&&... Args) {
    auto Nueva = std::make_unique<T>(this, Numero, Nodo, std::forward<TArgs>(Args)...);
    T* E = Nueva.get();
    entidades.push_back(std::move(Nueva));
    return E;
  }
  // Creates the frame link in component 0; the slot must be empty.
  template <typename T, typename... TArgs>
  T* CrearMarco(int Numero, TNodoArbol* Nodo, TArgs&&... Args) {
    auto Nueva = std::make_unique<T>(this, Numero, Nodo, std::forward<TArgs>(Args)...);
    T* E = Nueva.get();
    entidades[0] = std::move(Nueva);
    return E;
  }

  // Clears every reference the model holds to the entity (other entities'
  // links, tree nodes' data, the relative-motion frame, the board's force
  // polygon origin, its registry list), then frees it. Nothing else of the
  // container may point to it afterwards. While the tree deletes nodes, the
  // entities its handlers free stay allocated, marked as being destroyed,
  // and go together when the outermost deletion ends (before the nodes'
  // memory): each of those steps then takes one pass for all of them, so
  // the whole of a mechanism goes in time proportional to its size.
  void Liberar(TEntidad* Entidad);

  // Components in creation order, component 0 the frame link's slot (nullptr while empty).
  int GetNumeroComponentes() const { return static_cast<int>(entidades.size()); }
  TEntidad* GetComponente(int Indice) const {
    return entidades[static_cast<std::size_t>(Indice)].get();
  }
  // -1 when the entity is not owned here.
  int IndiceDe(const TEntidad* Entidad) const;

  // Installs the default deletion handler in the tree: every node frees its
  // own entity; reference nodes own nothing. The tree's reference nodes are
  // cleared when their entity goes.
  void AsociarArbol(TArbolMecanismo& Arbol);
  TArbolMecanismo* GetArbol() const { return arbol; }
  // The default deletion handler.
  void EliminarNodo(TNodoArbol* Nodo);

private:
  friend class TArbolMecanismo;
  // Frees what Liberar left waiting; the tree calls it when its outermost
  // deletion ends.
  void LiberarPendientes();

  std::vector<std::unique_ptr<TEntidad>> entidades;
  TArbolMecanismo* arbol = nullptr;
  // Freed during the tree's current deletion, in the order freed.
  TListaEntidad pendientes;
};
