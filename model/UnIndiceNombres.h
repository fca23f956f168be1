#pragma once
// The nodes of a mechanism tree by the full name of their entity, for a pass
// that looks many names up while it only adds nodes: the mechanism file's
// reader resolves every section and link name through one, built once per
// load, so each look-up costs one name instead of a walk that names every node.
// It answers as BuscarNodoPorNombre does: only nodes that are their entity's
// own, the Ocurrencia-th of a name in tree order.
//
// A name is taken when its node is added, so the index holds while the names
// already there stay. The reader's additions keep them: a group's subtree at
// the end of the tree, a coupler point under its link, back-references under
// attachments only append to the registry lists and give no named node a new
// sibling or first child its name comes from. A node whose entity or name
// changed anyway is not answered for its old name.
#include <string>
#include <unordered_map>
#include <vector>

class TArbolMecanismo;
class TNodoArbol;

class TIndiceNombres {
 public:
  // Every node the tree holds now.
  explicit TIndiceNombres(const TArbolMecanismo& Arbol);

  // A node just added to the tree, with its subtree (a group's root, a
  // coupler point), under the names they have now.
  void Agregar(TNodoArbol* Nodo);

  // The Ocurrencia-th (from 1) node, in tree order, named Nombre. False and
  // nullptr when there is none.
  bool Buscar(const std::string& Nombre, TNodoArbol*& Nodo, int Ocurrencia = 1) const;

 private:
  // AlFinal: the node comes after every node already indexed.
  void AgregarNodo(TNodoArbol* Nodo, bool AlFinal);

  // In tree order under each name.
  std::unordered_map<std::string, std::vector<TNodoArbol*>> nodos;
};
