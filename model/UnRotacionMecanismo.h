#pragma once
// Turning the fixed geometry of a mechanism about the world origin, as the
// mechanism jobs panel does to line a set of files up with each other.
#include "UnTipos.h"

class TArbolMecanismo;

// Turns, at position 0, every part fixed to the frame by Grados degrees
// (counter-clockwise positive) about the world origin: fixed points, pin
// supports and sliding supports (kinds 11, 12, 10) turn their position; a
// support line (7) and a fixed slider sitting on a support (9, whose angle
// is absolute there) add the angle to theirs. A fixed slider on a moving
// point keeps its angle: it is measured from its carrier. Reference nodes
// are skipped, so each entity turns once. The caller solves and redraws.
void Rotar(TArbolMecanismo& Arbol, Real Grados);
