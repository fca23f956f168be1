#pragma once
// Basic numeric types shared by every layer.

// Extended real of the geometry and the results: 80-bit on x86-64.
using Real = long double;

// The one tolerance of the program's geometry (absolute).
inline constexpr Real Tolerancia = 1e-10L;

inline constexpr Real Pi = 3.141592653589793238462643383279502884L;
inline constexpr Real DosPi = 2 * Pi;

// Largest positive 32-bit integer; as a decimals argument it asks for the
// shortest general real text.
inline constexpr int MaxInt = 2147483647;
