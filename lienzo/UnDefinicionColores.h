#pragma once
// The fixed 40-colour palette. Drawings and files pass colours as indices of
// it (TColores); PaletaColores gives their values.
#include <array>
#include <cstdint>

#include "UnLienzo.h"

enum TColores : std::uint8_t {
  colorBlack,
  colorMaroon,
  colorOliveGreen,
  colorDarkGreen,
  colorDarkTeal,
  colorNavy,
  colorIndigo,
  colorGray80,
  colorDarkRed,
  colorOrange,
  colorOlive,
  colorGreen,
  colorTeal,
  colorBlue,
  colorBlueGray,
  colorGray50,
  colorRed,
  colorLightOrange,
  colorLime,
  colorSeaGreen,
  colorAqua,
  colorLightBlue,
  colorPurple,
  colorGrey40,
  colorFuchsia,
  colorGold,
  colorYellow,
  colorBrightGreen,
  colorTurquoise,
  colorSkyBlue,
  colorPlum,
  colorSilver,
  colorRose,
  colorTan,
  colorLightYellow,
  colorLightGreen,
  colorLightTurquoise,
  colorPaleBlue,
  colorLavender,
  colorWhite,
};

inline constexpr int NumeroColores = 40;

// Colour values (0xBBGGRR) indexed by TColores.
// clang-format off
inline constexpr std::array<TColor, NumeroColores> PaletaColores = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696,
    0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};

// The enumeration names, as the preferences tree shows them ("colorBlack" ...).
inline constexpr std::array<const char*, NumeroColores> NombresColores = {
    "colorBlack",      "colorMaroon",     "colorOliveGreen",     "colorDarkGreen", "colorDarkTeal",
    "colorNavy",       "colorIndigo",     "colorGray80",         "colorDarkRed",   "colorOrange",
    "colorOlive",      "colorGreen",      "colorTeal",           "colorBlue",      "colorBlueGray",
    "colorGray50",     "colorRed",        "colorLightOrange",    "colorLime",      "colorSeaGreen",
    "colorAqua",       "colorLightBlue",  "colorPurple",         "colorGrey40",    "colorFuchsia",
    "colorGold",       "colorYellow",     "colorBrightGreen",    "colorTurquoise", "colorSkyBlue",
    "colorPlum",       "colorSilver",     "colorRose",           "colorTan",       "colorLightYellow",
    "colorLightGreen", "colorLightTurquoise", "colorPaleBlue",   "colorLavender",  "colorWhite",
};
// clang-format on

// True when Valor is an index of the palette (values read from files are
// checked with it before use).
inline constexpr bool EsColorValido(int Valor) {
  return Valor >= 0 && Valor < NumeroColores;
}
