#pragma once
// The memory a motion cycle takes, weighed before it is generated. Every
// per-position array grows with the number of positions: the entities', the
// motor's, the board's canvas points and, above all, the relative
// instant-centre table, one record per pair of links and position.
#include <cstdint>
#include <string>

// Bytes a cycle of N positions (position 0 included) holds with the
// mechanism as it is: the links of the instant-centre list, the entities of
// the cycle definition's container and the motor.
std::uint64_t EstimarMemoriaCiclo(int N);

// What a cycle of N positions asks of the machine.
struct TMemoriaCiclo {
  bool Cabe = true;
  // Bytes beyond what the arrays hold now (they are resized in place).
  std::uint64_t Necesaria = 0;
  // The machine's available memory; 0 when it cannot be known.
  std::uint64_t Disponible = 0;
  // The most positions (position 0 included) that fit; N when it fits.
  int PosicionesMaximas = 0;
};

// The cycle fits when what it needs beyond the current arrays is at most
// three quarters of the available memory, so the rest of the program and the
// machine keep room. When the available memory cannot be known it fits.
TMemoriaCiclo ConsultarMemoriaCiclo(int N);

// The refusal shown for a cycle that does not fit (positions counted as the
// cycle form counts them, without position 0).
std::string TextoCicloSinMemoria(int N, const TMemoriaCiclo& Memoria);
