#pragma once
// The one table from the glyphs of the "Symbol" face to Unicode: texts meant
// for that face ("q" for theta, "w" for omega, 0xA5 for infinity ...) are
// mapped before they reach any backend, so every output reads correctly
// without the face installed.
#include <string>

// Unicode code point shown by the Symbol-face glyph Codigo (0..255). Codes
// without a sign of their own (controls, unused positions) come back unchanged.
char32_t SimboloAUnicode(unsigned char Codigo);

// Maps a text meant for the Symbol face to UTF-8. Each character below 256 is
// taken as a glyph code: a UTF-8 sequence gives its code point (U+00A5 read
// from a Windows-1252 file is 0xA5), a byte that is not valid UTF-8 is the
// glyph code itself. Characters from 256 up are already Unicode and kept.
std::string TextoSimboloAUnicode(const std::string& Texto);
