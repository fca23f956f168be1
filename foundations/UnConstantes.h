#pragma once
// Small read-only text tables shared by the data files and the drawings.
#include <array>

// Value words of every data file, indexed by a Boolean.
inline constexpr std::array<const char*, 2> TextoBooleano = {"No", "Si"};
inline const char* TextoDeBooleano(bool B) { return TextoBooleano[B ? 1 : 0]; }

// Magnitudes of point vectors: 0 position, 1 velocity, 2 acceleration,
// 3 tangential acceleration, 4 normal acceleration.
inline constexpr std::array<const char*, 5> LetrasMagnitudes = {"r", "v", "a", "a", "a"};
inline constexpr std::array<const char*, 5> SubindicesMagnitudes = {"", "", "", "t", "n"};

// Angular magnitudes: 0 angle, 1 angular velocity, 2 angular acceleration
// (letters of the Symbol face: q is theta, w omega, a alpha); two spare entries.
inline constexpr std::array<const char*, 5> LetrasMagnitudesAngulares = {"q", "w", "a", "", ""};
