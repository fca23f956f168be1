/*
 * Converts text between UTF-8 and Windows-1252 and folds letter case for comparing names.
 * EsUtf8Valido, both UTF-8 to Windows-1252 converters and PlegarMayusculas step with
 * DecodificarUtf8 and treat its 0 as a bad byte: the first two fail, the approximate one writes
 * "?", PlegarMayusculas copies the byte. Tabla80a9F serves both directions.
 */
#include "UnCodificacion.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the Windows-1252 bytes 0x80..0x9F; the five unassigned bytes
// stand for the C1 controls of the same value.
constexpr std::array<char32_t, 32> Tabla80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Lower-case partner of the Windows-1252 capitals; every other character is its own.
char32_t PlegarCaracter(char32_t C) {
  // ASCII and the capitals 0xC0..0xDE sit 0x20 below their lower-case partners; 0xD7 inside that
  // range is skipped and stays as it is.
  if (C >= 'A' && C <= 'Z') return C + 0x20;
  if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
  switch (C) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    // This lower case lies at 0xFF, outside the +0x20 pattern.
    case 0x0178: return 0x00FF;  // Ÿ
    default: return C;
  }
}

}  // namespace

// Byte count follows the range of C: under 0x80 one, under 0x800 two, under 0x10000 three, else
// four. Example: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AnadirUtf8(std::string& S, char32_t C) {
  if (C < 0x80) {
    S += static_cast<char>(C);
  } else if (C < 0x800) {
    S += static_cast<char>(0xC0 | (C >> 6));
    S += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    S += static_cast<char>(0xE0 | (C >> 12));
    S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    S += static_cast<char>(0xF0 | (C >> 18));
    S += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (C & 0x3F));
  }
}

std::size_t DecodificarUtf8(std::string_view S, std::size_t I, char32_t& C) {
  const auto b0 = static_cast<unsigned char>(S[I]);
  if (b0 < 0x80) {
    C = b0;
    return 1;
  }
  std::size_t n;
  char32_t minimo;
  // Lead bytes 0xC0, 0xC1 and 0xF5 upward fall to the else branch, as do stray continuation bytes
  // 0x80..0xBF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    C = b0 & 0x1F;
    minimo = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    C = b0 & 0x0F;
    minimo = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    C = b0 & 0x07;
    minimo = 0x10000;
  } else {
    return 0;
  }
  if (I + n > S.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(S[I + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Six payload bits per continuation byte: E2 82 AC builds 2, then 0x82, then 0x20AC.
    C = (C << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (a value that fit a shorter sequence), code points past U+10FFFF and
  // the surrogate range.
  if (C < minimo || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return 0;
  return n;
}

bool CaracterAWindows1252(char32_t C, char& Byte) {
  // ASCII and 0xA0..0xFF keep their value as the byte; 0x80..0x9F maps only through the table, so
  // of those only the five C1 controls stored there succeed.
  if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) {
    Byte = static_cast<char>(C);
    return true;
  }
  for (std::size_t k = 0; k < Tabla80a9F.size(); ++k) {
    if (Tabla80a9F[k] == C) {
      Byte = static_cast<char>(0x80 + k);
      return true;
    }
  }
  return false;
}

bool EsUtf8Valido(std::string_view Bytes) {
  char32_t c;
  for (std::size_t i = 0; i < Bytes.size();) {
    const std::size_t n = DecodificarUtf8(Bytes, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Windows1252AUtf8(std::string_view Bytes) {
  std::string r;
  r.reserve(Bytes.size() + Bytes.size() / 8);
  for (char ch : Bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      r += ch;
    } else if (b < 0xA0) {
      AnadirUtf8(r, Tabla80a9F[b - 0x80]);
    } else {
      AnadirUtf8(r, b);
    }
  }
  return r;
}

bool Utf8AWindows1252(std::string_view Utf8, std::string& Resultado) {
  Resultado.clear();
  Resultado.reserve(Utf8.size());
  char32_t c;
  char b;
  for (std::size_t i = 0; i < Utf8.size();) {
    const std::size_t n = DecodificarUtf8(Utf8, i, c);
    // Stops at the first bad byte or unmappable character, leaving a partial Resultado.
    if (n == 0 || !CaracterAWindows1252(c, b)) return false;
    i += n;
    Resultado += b;
  }
  return true;
}

std::string Utf8AWindows1252Aproximado(std::string_view Utf8) {
  std::string r;
  r.reserve(Utf8.size());
  char32_t c;
  char b;
  for (std::size_t i = 0; i < Utf8.size();) {
    const std::size_t n = DecodificarUtf8(Utf8, i, c);
    // A byte that starts no character stands for one character on its own.
    i += n == 0 ? 1 : n;
    r += n != 0 && CaracterAWindows1252(c, b) ? b : '?';
  }
  return r;
}

std::string TextoAFichero(std::string_view Utf8) {
  std::string ansi;
  // One character outside Windows-1252 keeps the whole text in UTF-8, so a file never mixes
  // encodings.
  if (Utf8AWindows1252(Utf8, ansi)) return ansi;
  return std::string(Utf8);
}

std::size_t CaracteresUtf8(std::string_view Utf8) {
  std::size_t n = 0;
  for (const unsigned char c : Utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string PlegarMayusculas(std::string_view Utf8) {
  std::string r;
  r.reserve(Utf8.size());
  char32_t c;
  for (std::size_t i = 0; i < Utf8.size();) {
    const std::size_t n = DecodificarUtf8(Utf8, i, c);
    // An invalid byte is copied alone and the walk resumes at the next byte.
    if (n == 0) {
      r += Utf8[i++];
      continue;
    }
    if (n == 1) {
      r += static_cast<char>(PlegarCaracter(c));
    } else {
      AnadirUtf8(r, PlegarCaracter(c));
    }
    i += n;
  }
  return r;
}

bool IgualesSinMayusculas(std::string_view A, std::string_view B) {
  return PlegarMayusculas(A) == PlegarMayusculas(B);
}

bool EmpiezaSinMayusculas(std::string_view Texto, std::string_view Prefijo) {
  const std::string t = PlegarMayusculas(Texto);
  const std::string p = PlegarMayusculas(Prefijo);
  return t.compare(0, p.size(), p) == 0 && t.size() >= p.size();
}
