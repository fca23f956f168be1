#pragma once
// Text encodings of the data files and the letter-case rule of their names.
// Text inside the program is UTF-8; files from Windows come in Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool EsUtf8Valido(std::string_view Bytes);

// One character at a time, for code that walks a text. DecodificarUtf8 gives
// the length of the strict UTF-8 character at I (I < S.size()) and its code
// point in C, 0 when the bytes there are not one; AnadirUtf8 appends the bytes
// of a code point up to U+10FFFF.
std::size_t DecodificarUtf8(std::string_view S, std::size_t I, char32_t& C);
void AnadirUtf8(std::string& S, char32_t C);
// The Windows-1252 byte of C; false when it has none.
bool CaracterAWindows1252(char32_t C, char& Byte);

// Every byte to its character; the five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 controls of the same value.
std::string Windows1252AUtf8(std::string_view Bytes);

// False (and Resultado unspecified) when some character has no Windows-1252 byte.
bool Utf8AWindows1252(std::string_view Utf8, std::string& Resultado);
// One byte per character: a character without a Windows-1252 byte, and each
// byte that is not UTF-8, becomes "?".
std::string Utf8AWindows1252Aproximado(std::string_view Utf8);
// Characters of a UTF-8 text (continuation bytes not counted), for limits on
// what a person reads.
std::size_t CaracteresUtf8(std::string_view Utf8);
// The bytes of a text file: Windows-1252 when every character fits, so that
// the file stays readable where it came from, else the UTF-8 as it is.
std::string TextoAFichero(std::string_view Utf8);

// Lower-case form for comparisons ignoring the case of ASCII letters and of
// Windows-1252's accented letters ("POSICIÓN" and "Posición" fold alike).
// Other characters, and bytes that are not UTF-8, are kept as they are.
std::string PlegarMayusculas(std::string_view Utf8);
bool IgualesSinMayusculas(std::string_view A, std::string_view B);
bool EmpiezaSinMayusculas(std::string_view Texto, std::string_view Prefijo);
