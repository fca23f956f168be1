#pragma once
// The captions and icons of entity nodes under the layers. Captions that
// name other entities (the centre of gravity, the points that name a link in
// the velocity and acceleration polygons) are computed again on every
// refresh, since those entities may come after the node.
#include <string>

#include "UnTablaCapas.h"

class TEntidad;

// The caption of the entity's node under the layer: mostly its full name or
// a vector label around its name; the polygon layers name links by their
// points ("O2A", "v (BA)").
std::string TituloEntidadCapa(TCapaGrafica Capa, const TEntidad& Entidad);
// Its icon: by the kind of its node, or under "cdg" by the kind of the link's
// centre-of-gravity point; -1 for none.
int IconoEntidadCapa(TCapaGrafica Capa, const TEntidad& Entidad);
// The kind code of the entity's node and of the group node (top-level node)
// it hangs under; -1 without a node.
int CodigoNodoEntidad(const TEntidad& Entidad);
int CodigoGrupoEntidad(const TEntidad& Entidad);
