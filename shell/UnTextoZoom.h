#pragma once
// The zoom box's text: a zoom or scale factor as a whole percentage, and back.
#include <string>
#include <string_view>

#include "UnTipos.h"

// Factor x 100, truncated, as digits; " %" follows with ConSigno. The small
// lift keeps every whole percentage typed as typed (0.29 x 100 falls just
// below 29 in binary).
std::string TextoPorcentajeZoom(Real Factor, bool ConSigno);

// A number with at most one "%" at its end and blanks around it, as a
// positive whole percentage over 100: a count the property editor's rule
// takes (LeerEnteroEditado) from 1 up to the integer range. False, Factor
// untouched, otherwise: a factor of 0 would divide the mapping.
bool LeerPorcentajeZoom(std::string_view Texto, Real& Factor);

// Whether Texto begins a text of that form: one whose number the count's
// rule reads, or would read with one digit more (LeerValorConPunto, without
// a minus; whole or not, of any size: Enter decides). The zoom box takes a
// key exactly when the text it makes is such a beginning.
bool ComienzoPorcentajeZoom(std::string_view Texto);
