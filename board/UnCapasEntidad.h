#pragma once
// Which layers list an entity, and the icon its nodes show, by the kind code
// of its tree node (TCodigoEntidad). A fixed slider also needs the kind of the
// group node it hangs under: inside a moving fourth-inversion dyad it joins
// the layers of a moving link instead of the fixed elements.
#include <vector>

#include "UnTablaCapas.h"

// The layers of a kind, in layer order; none for a kind that joins none
// (spring and damper groups, reference nodes).
const std::vector<TCapaGrafica>& CapasDeCodigo(int Codigo, int CodigoGrupo);

// Icon of an entity node by kind (index in the layers window's image list);
// -1 for a kind without one.
int IconoCodigo(int Codigo, int CodigoGrupo);
// The icon shown for groups (19..34).
inline constexpr int IconoGrupo = 18;
