#pragma once
// What the two number lists differ in: the value type, its order and its
// file image, always little-endian whatever the machine.
#include <cmath>
#include <cstdint>
#include <limits>

#include "UnTipos.h"

struct TRasgosEntero {
  using TValor = std::int64_t;
  static constexpr int BytesFichero = 8;
  static const char* NombreClase() { return "TIntegerList"; }

  static int Comparar(TValor A, TValor B) { return A < B ? -1 : (A > B ? 1 : 0); }

  static void Escribir(TValor V, unsigned char* Bytes) {
    auto u = static_cast<std::uint64_t>(V);
    for (int k = 0; k < 8; ++k) Bytes[k] = static_cast<unsigned char>(u >> (8 * k));
  }
  static TValor Leer(const unsigned char* Bytes) {
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= static_cast<std::uint64_t>(Bytes[k]) << (8 * k);
    return static_cast<TValor>(u);
  }
};

// The 80-bit extended: a 64-bit significand with an explicit integer bit,
// then 15 bits of exponent (bias 16383) and the sign, in 10 bytes.
struct TRasgosExtendido {
  using TValor = Real;
  static constexpr int BytesFichero = 10;
  static const char* NombreClase() { return "TExtendedList"; }
  static_assert(std::numeric_limits<Real>::digits == 64 &&
                    std::numeric_limits<Real>::max_exponent == 16384,
                "the file image needs the extended's 64-bit significand and its exponent range");

  // Values that are neither below nor above each other (a NaN) count as equal.
  static int Comparar(TValor A, TValor B) { return A < B ? -1 : (A > B ? 1 : 0); }

  static void Escribir(TValor V, unsigned char* Bytes) {
    std::uint64_t significando = 0;
    unsigned exponente = 0;
    if (std::isnan(V)) {
      significando = 0xC000000000000000ull;
      exponente = 0x7FFF;
    } else if (std::isinf(V)) {
      significando = 0x8000000000000000ull;
      exponente = 0x7FFF;
    } else if (V != 0) {
      int e = 0;
      const Real m = std::frexp(std::fabs(V), &e);  // |V| = m * 2^e, m in [0.5, 1)
      const int sesgado = e - 1 + 16383;
      if (sesgado > 0) {
        significando = static_cast<std::uint64_t>(std::ldexp(m, 64));
        exponente = static_cast<unsigned>(sesgado);
      } else {  // subnormal: exponent field 0, value = significand * 2^-16445
        significando = static_cast<std::uint64_t>(std::ldexp(std::fabs(V), 16445));
      }
    }
    if (std::signbit(V)) exponente |= 0x8000u;
    for (int k = 0; k < 8; ++k) Bytes[k] = static_cast<unsigned char>(significando >> (8 * k));
    Bytes[8] = static_cast<unsigned char>(exponente);
    Bytes[9] = static_cast<unsigned char>(exponente >> 8);
  }
  static TValor Leer(const unsigned char* Bytes) {
    std::uint64_t significando = 0;
    for (int k = 0; k < 8; ++k)
      significando |= static_cast<std::uint64_t>(Bytes[k]) << (8 * k);
    const unsigned campo = Bytes[8] | (static_cast<unsigned>(Bytes[9]) << 8);
    const unsigned exponente = campo & 0x7FFFu;
    Real v = 0;
    if (exponente == 0x7FFF) {
      v = (significando << 1) == 0 ? std::numeric_limits<Real>::infinity()
                                   : std::numeric_limits<Real>::quiet_NaN();
    } else if (exponente == 0) {
      v = std::ldexp(static_cast<Real>(significando), -16445);
    } else {
      v = std::ldexp(static_cast<Real>(significando), static_cast<int>(exponente) - 16383 - 63);
    }
    return (campo & 0x8000u) != 0 ? -v : v;
  }
};

// The 32-bit little-endian count that heads a list image.
inline void EscribirCuentaLista(std::int32_t Cuenta, unsigned char* Bytes) {
  const auto u = static_cast<std::uint32_t>(Cuenta);
  for (int k = 0; k < 4; ++k) Bytes[k] = static_cast<unsigned char>(u >> (8 * k));
}
inline std::int32_t LeerCuentaLista(const unsigned char* Bytes) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(Bytes[k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}
