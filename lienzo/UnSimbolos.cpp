/*
 * Maps Symbol-face glyph codes to Unicode through one table of 224 entries that starts at code
 * 0x20, so the entry for code c sits at index c - 0x20. SimboloAUnicode does the single lookup and
 * falls back to the code itself. TextoSimboloAUnicode walks a UTF-8 string, sends each character
 * below 256 through that lookup and re-encodes the result, leaving the byte work to
 * DecodificarUtf8 and AnadirUtf8.
 */
#include "UnSimbolos.h"

#include <array>
#include <cstddef>

#include "UnCodificacion.h"

namespace {

// Glyphs 0x20..0xFF of the Symbol face. 0 marks a position without a sign.
// clang-format off
constexpr std::array<char32_t, 224> TablaSimbolos = {
    // 0x20
    U' ', U'!', U'\u2200', U'#', U'\u2203', U'%', U'&', U'\u220B',
    U'(', U')', U'\u2217', U'+', U',', U'\u2212', U'.', U'/',
    // 0x30
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7',
    U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 0x40
    U'\u2245', U'\u0391', U'\u0392', U'\u03A7', U'\u0394', U'\u0395', U'\u03A6', U'\u0393',
    U'\u0397', U'\u0399', U'\u03D1', U'\u039A', U'\u039B', U'\u039C', U'\u039D', U'\u039F',
    // 0x50
    U'\u03A0', U'\u0398', U'\u03A1', U'\u03A3', U'\u03A4', U'\u03A5', U'\u03C2', U'\u03A9',
    U'\u039E', U'\u03A8', U'\u0396', U'[', U'\u2234', U']', U'\u22A5', U'_',
    // 0x60
    U'\u203E', U'\u03B1', U'\u03B2', U'\u03C7', U'\u03B4', U'\u03B5', U'\u03C6', U'\u03B3',
    U'\u03B7', U'\u03B9', U'\u03D5', U'\u03BA', U'\u03BB', U'\u03BC', U'\u03BD', U'\u03BF',
    // 0x70
    U'\u03C0', U'\u03B8', U'\u03C1', U'\u03C3', U'\u03C4', U'\u03C5', U'\u03D6', U'\u03C9',
    U'\u03BE', U'\u03C8', U'\u03B6', U'{', U'|', U'}', U'\u223C', 0,
    // 0x80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x90
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    U'\u20AC', U'\u03D2', U'\u2032', U'\u2264', U'\u2044', U'\u221E', U'\u0192', U'\u2663',
    U'\u2666', U'\u2665', U'\u2660', U'\u2194', U'\u2190', U'\u2191', U'\u2192', U'\u2193',
    // 0xB0
    U'\u00B0', U'\u00B1', U'\u2033', U'\u2265', U'\u00D7', U'\u221D', U'\u2202', U'\u2022',
    U'\u00F7', U'\u2260', U'\u2261', U'\u2248', U'\u2026', U'\u23D0', U'\u23AF', U'\u21B5',
    // 0xC0
    U'\u2135', U'\u2111', U'\u211C', U'\u2118', U'\u2297', U'\u2295', U'\u2205', U'\u2229',
    U'\u222A', U'\u2283', U'\u2287', U'\u2284', U'\u2282', U'\u2286', U'\u2208', U'\u2209',
    // 0xD0
    U'\u2220', U'\u2207', U'\u00AE', U'\u00A9', U'\u2122', U'\u220F', U'\u221A', U'\u22C5',
    U'\u00AC', U'\u2227', U'\u2228', U'\u21D4', U'\u21D0', U'\u21D1', U'\u21D2', U'\u21D3',
    // 0xE0
    U'\u25CA', U'\u27E8', U'\u00AE', U'\u00A9', U'\u2122', U'\u2211', U'\u239B', U'\u239C',
    U'\u239D', U'\u23A1', U'\u23A2', U'\u23A3', U'\u23A7', U'\u23A8', U'\u23A9', U'\u23AA',
    // 0xF0
    0, U'\u27E9', U'\u222B', U'\u2320', U'\u23AE', U'\u2321', U'\u239E', U'\u239F',
    U'\u23A0', U'\u23A4', U'\u23A5', U'\u23A6', U'\u23AB', U'\u23AC', U'\u23AD', 0,
};
// clang-format on

}  // namespace

// Codes below 0x20 never reach the table, which has no entries for them; from 0x20 up the entry is
// used unless it is 0. Example: 0x10 comes back as 0x10, and 0x80 reads index 0x60, finds 0 and
// comes back as 0x80.
char32_t SimboloAUnicode(unsigned char Codigo) {
  if (Codigo < 0x20) return Codigo;
  const char32_t C = TablaSimbolos[Codigo - 0x20];
  return C != 0 ? C : Codigo;
}

std::string TextoSimboloAUnicode(const std::string& Texto) {
  std::string Salida;
  // Twice the input size is only a first guess at the output length; reserve sets no limit, so the
  // string still grows if the mapped signs need more bytes.
  Salida.reserve(Texto.size() * 2);
  std::size_t i = 0;
  while (i < Texto.size()) {
    char32_t C;
    std::size_t Longitud = DecodificarUtf8(Texto, i, C);
    // A length of 0 means no valid UTF-8 sequence starts at i. That one byte is then taken as the
    // glyph code and the walk moves on by one, so a lone byte 0xA5 maps the same as the two-byte
    // sequence for U+00A5.
    if (Longitud == 0) {
      C = static_cast<unsigned char>(Texto[i]);
      Longitud = 1;
    }
    // Only code points below 0x100 go through the table; larger ones are re-encoded unchanged.
    AnadirUtf8(Salida, C < 0x100 ? SimboloAUnicode(static_cast<unsigned char>(C)) : C);
    i += Longitud;
  }
  return Salida;
}
