#pragma once
// The texts of the preferences window: a setting's value as shown, the value
// an edited text gives, the hint of a row and the report of a failed save.
// Plain C++: the window only shows what these give.
#include <string>

#include "UnTPreferencias.h"

// Empty for categories and Booleans; a text as it is; an integer in decimal,
// a colour setting by its palette name ("colorBlue"); a real in shortest form.
std::string TextoValorPreferencia(int Nodo, const TValorPreferencia& Valor);

// Refused by the pixel settings that are never negative.
inline constexpr const char* TextoValorNegativo = "El valor no puede ser negativo.";

// The value of an edited text for a text, integer or real setting: a text as
// it is; a number as every number box reads one (LeerValorEditado), an
// integer being whole and within 32 bits. A text the rule refuses raises
// EErrorConversion with the message to show, and so does a negative value of
// a setting that is never negative (TextoValorNegativo): the file would give
// it back as the default, so a saved file loads as it was saved.
TValorPreferencia LeerTextoPreferencia(int Nodo, const std::string& Texto);

// Nombre + ":" + a line break + Descripcion.
std::string TextoAyudaPreferencia(int Nodo);

// What the user is told when "Preferencias.ini" could not be written.
std::string TextoErrorGuardarPreferencias(const std::string& Fichero, const std::string& Motivo);
