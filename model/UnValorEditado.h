#pragma once
// The check of a number typed into a property row: the key filter lets
// through texts that are not numbers ("", "-", "."), and pasted text passes
// no filter at all, so every commit reads the whole text first.
#include <string>

#include "UnAuxiliar.h"  // ValorEditadoValido, the rule every number box shares

// The one rule of a typed row: whether the property editor takes Texto for
// a row of that kind shown in that mode (ValorEditadoValido with the sign
// rule of the row kinds' table, UnTipoFila.h). The editor checks what is
// typed with it, the mechanism reader what a file's section leaves in each
// row.
bool ValorFilaValido(int Tipo, int Modo, const std::string& Texto, std::string& Limpio);

// The error shown for a refused text.
std::string MensajeValorNoValido(const std::string& Titulo, const std::string& Texto);
