#pragma once
// Unit labels of the preference settings, by unit index.
#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::uint8_t uSinUnidad = 0;
inline constexpr std::uint8_t uMetro = 1;
inline constexpr std::uint8_t uSegundo = 2;
inline constexpr std::uint8_t uKilogramo = 3;
inline constexpr std::uint8_t uNewton = 4;
inline constexpr std::uint8_t uNewtonMetro = 5;
inline constexpr std::uint8_t uPixel = 6;
// Colour settings: a palette index, shown without a label.
inline constexpr std::uint8_t uColor = 7;

inline constexpr std::array<std::string_view, 8> TextosUnidades = {"", "m", "s", "Kg",
                                                                   "N", "Nm", "pixel", ""};

// The label of a unit index; "" for an index outside the table.
std::string_view TextoUnidad(std::uint8_t Unidad);
