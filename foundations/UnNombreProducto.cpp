/*
 * Holds the product name's default until start-up assigns it again.
 */
#include "UnNombreProducto.h"

std::string NombreProducto = "Kinetra";
