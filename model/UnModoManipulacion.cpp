/*
 * The board's current drag mode, which starts at none.
 */
#include "UnModoManipulacion.h"

std::uint8_t ModoManipulacion = ManipulacionNinguna;
