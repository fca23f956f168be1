#pragma once
// The kinds of a property row (TEntidad::GetTipoPropiedad) in one table: how
// a row of the kind is given its value, its display modes, the mode it shows
// first and the modes in which it takes no negative number. The property
// editor, its window's change check and the mechanism reader read these
// rules from here alone, so a kind added to the table reaches them all.
#include <cstdint>

// How a row's value is given: typed in, chosen from "No" / "Si", chosen from
// a menu of points; Ninguna for what is no row of the table.
enum class TEntradaFila { Ninguna, Tecleada, SiNo, Puntos };

struct TTipoFila {
  TEntradaFila Entrada = TEntradaFila::Ninguna;
  // Display modes 0 .. Modos - 1; the row's button steps them in that order
  // and from the last back to 0.
  int Modos = 1;
  // The mode a row shows when its section is built.
  int ModoInicial = 0;
  // Bit m set: shown in mode m, the row takes no minus.
  std::uint8_t SoloPositivos = 0;
};

// The kinds of the table are 0 .. NumeroTiposFila() - 1.
int NumeroTiposFila();

// The kind's entry. A kind outside the table (the -1 of a header row among
// them) is no row: given no value, one mode, a minus allowed.
const TTipoFila& TipoFila(int Tipo);

// Whether a row of the kind is typed in.
bool TipoTecleado(int Tipo);
// The kind's display modes.
int ModosFila(int Tipo);
// Whether a row of the kind, shown in that mode, takes no negative number.
bool FilaSoloPositivos(int Tipo, int Modo);
