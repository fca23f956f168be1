#pragma once
// The zoom box's text: a zoom or scale factor as a whole percentage, and back.
#include <string>
#include <string_view>

#include "UnTipos.h"

// Factor x 100, truncated, as digits; " %" follows with ConSigno. The small
// lift keeps every whole percentage typed as typed (0.29 x 100 falls just
// below 29 in binary).
std::string TextoPorcentajeZoom(Real Factor, bool ConSigno);

// The text before "%" (trimmed) as a positive whole percentage over 100.
// False, Factor untouched, for an empty text, other characters, 0 or a
// number past the integer range: a factor of 0 would divide the mapping.
bool LeerPorcentajeZoom(std::string_view Texto, Real& Factor);
