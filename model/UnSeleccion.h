#pragma once
// Which tree node may hold the selection of the current entity, and the
// display states that follow it. The tree panel and the board's picking both
// select through this rule.
#include <cstdint>

class TNodoArbol;

// Nil (deselect) always; nothing else while an element is being added
// (manipulation mode 4); never a reference node (4, 15, 39..52) nor an
// eccentricity (5); an eccentricity's end point (14) only when it can be
// assembled at position 0 (position valid, not blocked); any other kind.
bool NodoSeleccionable(const TNodoArbol* Nodo, std::uint8_t Modo);

// The display states of a change of selection: the entity of Anterior back
// to 0, the entity of Nuevo to 2 (selected). Either may be nil.
void CambiarEstadoSeleccion(TNodoArbol* Anterior, TNodoArbol* Nuevo);

// Whether a pending moving dyad may be hung from the tree on Nodo: a kind the
// board picks (3, 5, 7..14, 16..18) whose entity is marked as a candidate
// (display state 1). The board offers only the marked candidates; the tree
// takes no other, so the selected node itself and an attachment the dyad
// cannot stand on are refused.
bool NodoEnlazable(const TNodoArbol* Nodo);
