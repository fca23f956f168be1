/*
 * Builds a TOptimo's zero-filled arrays and renders them as lines of text for an atomic file
 * write. Also writes rows of numbers into a spreadsheet, with each helper advancing the caller's
 * column.
 */
#include "UnTOptimo.h"

#include "UnAuxiliar.h"
#include "UnFicheroXLS.h"

// A negative count gives an empty array.
TOptimo::TOptimo(int NumeroVariables, int NumeroObjetivos)
    : variables(static_cast<std::size_t>(NumeroVariables > 0 ? NumeroVariables : 0), 0),
      objetivos(static_cast<std::size_t>(NumeroObjetivos > 0 ? NumeroObjetivos : 0), 0) {}

std::string TOptimo::ATexto() const {
  std::string r;
  // Two variables and one objective give three lines, each ending in CR LF.
  for (const auto* lista : {&variables, &objetivos})
    for (Real v : *lista) {
      r += RealATexto(MaxInt, v);
      r += "\r\n";
    }
  return r;
}

TResultadoGuardado TOptimo::GuardarFichero(const std::string& Nombre) const {
  return GuardarFicheroAtomico(Nombre, ATexto());
}

namespace {
template <typename T>
void EscribirReales(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<T>& Valores) {
  // Each value is converted to double before it is written.
  for (T v : Valores) {
    Hoja.EscribirNumero(Columna, Fila, static_cast<double>(v), 0);
    ++Columna;
  }
}
}  // namespace

void EscribirFilaReales(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<Real>& Valores) {
  EscribirReales(Hoja, Columna, Fila, Valores);
}

void EscribirFilaReales(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<double>& Valores) {
  EscribirReales(Hoja, Columna, Fila, Valores);
}

void EscribirFilaEnteros(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<int>& Valores) {
  for (int v : Valores) {
    // A value such as 70000 or -1 goes in as a number cell, not an integer cell.
    if (v >= 0 && v <= 65535)
      Hoja.EscribirEntero(Columna, Fila, v, 0);
    else
      Hoja.EscribirNumero(Columna, Fila, static_cast<double>(v), 0);
    ++Columna;
  }
}
