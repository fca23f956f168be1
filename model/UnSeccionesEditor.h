#pragma once
// Which entities the property editor shows for a tree node, in order: the
// node's own entity and, for groups and some links, the entities that belong
// with it (a four-bar shows the mechanism, its frame points and its bars).
#include <vector>

class TNodoArbol;

// Appends to Secciones the node of every section of Nodo, in display order.
// An entity met twice gets two sections; reference nodes, eccentricities and
// unknown codes add none. Missing parts are skipped.
void RecolectarSecciones(TNodoArbol* Nodo, std::vector<TNodoArbol*>& Secciones);

// The slider node of a group (a mechanism or dyad with a slider); nullptr
// for groups without one.
TNodoArbol* NodoDeslizaderaGrupo(const TNodoArbol* NodoGrupo);
