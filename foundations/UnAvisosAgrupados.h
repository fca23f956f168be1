#pragma once
// The warnings of one operation (a file load), gathered and shown at its end
// as one message, so that a damaged file cannot put up one box per fault.
#include <string>
#include <vector>

class TAvisosAgrupados {
public:
  // Lines the message may take before the rest is only counted.
  static constexpr int MaximoLineas = 20;

  // Adds one warning (its text as it would be shown alone).
  void Agregar(const std::string& Texto);
  // Every warning added, repeats included.
  int Numero() const { return static_cast<int>(mostrados.size()) + omitidos + repetidos; }

  // The distinct warnings in the order they first came, each whole, one line
  // break between them, as long as they fit in MaximoLineas lines (the first
  // always does); then "... y N más" for the N left out. A warning already
  // listed is not listed or counted again. Empty when there is none.
  std::string Texto() const;
  // Shows Texto() as one warning when there is any, and starts over.
  void Mostrar();

private:
  std::vector<std::string> mostrados;
  int lineas = 0;
  int omitidos = 0;
  int repetidos = 0;
};
