#pragma once
// Text files for other programs to read (TikZ and MetaPost captures, the
// results' text): lines ending in CR LF, Windows-1252 bytes when every
// character has one (TextoAFichero), written atomically.
#include <string>
#include <string_view>
#include <vector>

#include "UnGuardarFichero.h"

// The lines joined, each followed by CR LF; a line's own CR or LF is not
// touched.
std::string UnirLineasCRLF(const std::vector<std::string>& Lineas);

// Writes Utf8 (its line ends as they are) as the whole file NombreFichero.
TResultadoGuardado GuardarTextoFichero(const std::string& NombreFichero, std::string_view Utf8);
// Writes the lines (UTF-8) as the whole file NombreFichero. On failure the
// old file, if any, is left as it was.
TResultadoGuardado GuardarLineasTexto(const std::string& NombreFichero,
                                      const std::vector<std::string>& Lineas);
