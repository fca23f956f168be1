#pragma once
// The switch each layer reads and writes in an entity listed under it: the
// entity's own display flag for that layer (the entity classes own the
// fields; the layers only read and write them). The polygon layers keep no
// switch of their own, and an entity of a class without the layer's flag has
// none either.
#include "UnTablaCapas.h"

class TEntidad;

// Whether the entity has a switch in the layer; when it has, Valor is its state.
bool LeerInterruptorCapa(TCapaGrafica Capa, const TEntidad& Entidad, bool& Valor);
// Sets the switch; nothing when the entity has none in the layer.
void EscribirInterruptorCapa(TCapaGrafica Capa, TEntidad& Entidad, bool Valor);
