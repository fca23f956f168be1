/*
 * Compile-time check that white is 0xFFFFFF and that every colour has a name.
 */
#include "UnDefinicionColores.h"

static_assert(PaletaColores[colorWhite] == 0xFFFFFF && NombresColores.size() == NumeroColores);
