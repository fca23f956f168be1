#include "UnTipoFila.h"

#include <array>

namespace {

constexpr std::uint8_t Modo0 = 1, Modo1 = 2;

using E = TEntradaFila;

// By kind: 0 a number, 1 a number of no sign (a length, a mass), 2 "No" or
// "Si", 3 X or distance, 4 Y or angle, 5 a coupler point's distance from its
// carrier's end, angle or Y, starting at Y; 6 a link's centre of gravity, 7 a
// coupler point's base point, both from the points menu.
constexpr std::array<TTipoFila, 8> Tabla{{
    {E::Tecleada, 1, 0, 0},
    {E::Tecleada, 1, 0, Modo0},
    {E::SiNo, 1, 0, 0},
    {E::Tecleada, 2, 0, Modo1},
    {E::Tecleada, 2, 0, 0},
    {E::Tecleada, 3, 2, Modo0},
    {E::Puntos, 1, 0, 0},
    {E::Puntos, 1, 0, 0},
}};

constexpr TTipoFila NingunaFila{};

}  // namespace

int NumeroTiposFila() { return static_cast<int>(Tabla.size()); }

const TTipoFila& TipoFila(int Tipo) {
  return Tipo >= 0 && Tipo < NumeroTiposFila() ? Tabla[static_cast<std::size_t>(Tipo)]
                                               : NingunaFila;
}

bool TipoTecleado(int Tipo) { return TipoFila(Tipo).Entrada == TEntradaFila::Tecleada; }

int ModosFila(int Tipo) { return TipoFila(Tipo).Modos; }

bool FilaSoloPositivos(int Tipo, int Modo) {
  return Modo >= 0 && Modo < ModosFila(Tipo) && (TipoFila(Tipo).SoloPositivos >> Modo & 1) != 0;
}
