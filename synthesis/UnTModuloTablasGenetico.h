#pragma once
// The differential evolution's record: its tables, its population and the
// run itself. One instance for the program.

class TModuloTablasGenetico {
public:
  // The tables hold a complete population that the next run continues.
  bool TablasValidas = false;
};

TModuloTablasGenetico& ModuloTablasGenetico();
