#pragma once
// The check of a number typed into a property row: the key filter lets
// through texts that are not numbers ("", "-", "."), and pasted text passes
// no filter at all, so every commit reads the whole text first.
#include <string>

#include "UnAuxiliar.h"  // ValorEditadoValido, the rule every number box shares

// Whether a property row of that kind, shown in that mode, takes no negative
// number: kind 1, kind 3 in mode 1, kind 5 in mode 0.
bool FilaSoloPositivos(int Tipo, int Modo);

// The display modes of a row of that kind: 3 for kind 5, 2 for kinds 3 and
// 4, 1 for the others.
int ModosFila(int Tipo);

// The one rule of a typed row: whether the property editor takes Texto for
// a row of that kind shown in that mode (ValorEditadoValido with the row's
// sign). The editor checks what is typed with it, the mechanism reader what
// a file's section leaves in each row.
bool ValorFilaValido(int Tipo, int Modo, const std::string& Texto, std::string& Limpio);

// The error shown for a refused text.
std::string MensajeValorNoValido(const std::string& Titulo, const std::string& Texto);
