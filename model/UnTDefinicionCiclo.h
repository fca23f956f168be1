#pragma once
// The motion cycle as the entities see it: how many positions every
// per-position array holds and how many of them the last cycle computed.
// The cycle window shows and edits it.

class TDefinicionCiclo {
public:
  // N: position 0 (editing) plus the cycle positions 1 .. N - 1.
  int NumeroPosiciones = 1;
  // Positions 1 .. LongitudCiclo were computed by the last cycle.
  int LongitudCiclo = 0;
};

// The program's cycle definition, created on first use.
TDefinicionCiclo& DefinicionCiclo();
