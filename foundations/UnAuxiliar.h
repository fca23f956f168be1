#pragma once
// Number and vector text, the numeric key filter and small text helpers.
// All number text is locale-free: "." is the decimal point. A number typed
// in a box may also use the decimal comma of a Spanish keyboard, read as the
// point; what the program writes never holds one.
#include <cstddef>
#include <string>
#include <string_view>

#include "UnTVector.h"
#include "UnTipos.h"

// Length of the strict decimal number that starts at Inicio: an optional sign,
// digits with at most one ".", at least one digit, then an optional exponent
// ("E" or "e", an optional sign, at least one digit; an exponent letter without
// digits is not part of the number). 0 when no number starts there. "INF",
// "NAN" and hex forms are never numbers.
std::size_t LongitudNumeroDecimal(std::string_view Texto, std::size_t Inicio = 0);

// Converts a whole text in the strict decimal syntax; false when the text is
// not exactly one such number or the value is out of range.
bool TextoAReal(std::string_view Texto, Real& Valor);

// A number with the point as its only decimal separator: blanks at the ends
// ignored, the text must read wholly as one number finite as a double and,
// with SoloPositivos, carry no minus. False, Valor untouched, otherwise. The
// files the program writes hold their numbers so, and a count is read so.
bool LeerValorConPunto(const std::string& Texto, bool SoloPositivos, Real& Valor);

// The one rule of a typed number, in the property editor and in every box
// that takes one: LeerValorConPunto, with a decimal comma read as the point
// (one separator at most, either). On success Limpio is the text without
// the blanks at its ends, its comma written as the point.
bool ValorEditadoValido(const std::string& Texto, bool SoloPositivos, std::string& Limpio);
// The number of a text ValorEditadoValido takes; false, Valor untouched, for
// a text it refuses.
bool LeerValorEditado(const std::string& Texto, bool SoloPositivos, Real& Valor);
// The same number, for a caller that reports a refusal by exception:
// EErrorConversion "'Texto' no es un valor real válido" for a text the rule
// refuses.
Real ExigirValorEditado(const std::string& Texto, bool SoloPositivos);
// A count typed in a box: a text LeerValorConPunto takes (without sign when
// Minimo is not negative) whose number is whole and from Minimo to Maximo,
// in any spelling ("5.", "5e0"). No comma: "1,000" could be a thousand.
// False, Valor untouched, otherwise.
bool LeerEnteroEditado(const std::string& Texto, long long Minimo, long long Maximo,
                       long long& Valor);

// Reads the integer at the start of Texto (optional sign, digits). Posicion is 0
// when the whole text was read, else the 1-based position of the first
// character not read. No digit, or a value outside 32 bits, raises
// EErrorConversion.
int LeerEnteroInicial(const std::string& Texto, int& Posicion);
// Reads the real at the start of Texto, after leading blanks; Posicion as above.
Real LeerRealInicial(const std::string& Texto, int& Posicion);

// Decimales = MaxInt: shortest general form, up to 15 significant digits.
// Decimales < 0: exactly -Decimales decimals, up to MaxDecimalesExactos; past
// the 18th significant digit, which a long double no longer holds, the digits
// are zeros. Decimales >= 0: at most that many, up to 18. Beyond those counts,
// and for magnitudes of 1e18 and more, the general form.
inline constexpr int MaxDecimalesExactos = 99;
std::string RealATexto(int Decimales, Real Valor);
std::string VectorATexto(TVector V, int DecimalesX, int DecimalesY, bool Polar,
                         const std::string& Prefijo);

// Decimal text of Numero, left-padded with "0" to at least Ancho characters
// (the padding goes in front of a minus sign too: -5, 3 gives "0-5").
std::string EnteroATextoConCeros(int Numero, int Ancho);

// The file name without folders ("/" or "\") and without a three-letter extension.
std::string NombreFicheroSinExtension(const std::string& Ruta);

// Key codes the numeric filter knows besides printable characters.
inline constexpr char TeclaRetroceso = 8;
inline constexpr char TeclaEnter = 13;
inline constexpr char TeclaEscape = 27;

struct TResultadoFiltroTecla {
  bool Pasa = true;         // false: the key is swallowed
  bool Enter = false;       // the key was Enter (which passes, after the field's Enter action)
  bool CambiarTexto = false;  // Escape: the text becomes NuevoTexto
  std::string NuevoTexto;
};

// The character a key types in a numeric edit field: the decimal comma types
// the point; every other key its own character.
char CaracterTeclaNumerica(char Tecla);

// The key filter of the numeric edit fields, as a pure function of the key,
// the field's text and caret position (0-based). A key is judged as the
// character it types (CaracterTeclaNumerica): a comma passes, or not, as the
// point does, and the field then receives the point.
TResultadoFiltroTecla FiltrarTeclaNumerica(char Tecla, const std::string& Texto,
                                           int PosicionCursor, const std::string& TextoEscape,
                                           bool SoloPositivos, bool SoloEnteros);
