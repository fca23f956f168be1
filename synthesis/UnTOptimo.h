#pragma once
// One row of a synthesis run's results: the individual it comes from, its
// design variables and its objective-table columns, saved as a plain file of
// numbers (no header, no count: the reader knows N and M from elsewhere).
// Also the two helpers that write a row of numbers into a spreadsheet.
#include <cstdint>
#include <string>
#include <vector>

#include "UnGuardarFichero.h"
#include "UnTipos.h"

class TFicheroXLS;

class TOptimo {
public:
  // -1 for the mechanism as it was before the run.
  std::int32_t Numero = 0;

  // N variables and M objective columns, every entry 0.
  TOptimo(int NumeroVariables, int NumeroObjetivos);

  int NumeroVariables() const { return static_cast<int>(variables.size()); }
  int NumeroObjetivos() const { return static_cast<int>(objetivos.size()); }

  // Positions from 1 (entry i - 1); outside the array std::out_of_range.
  void SetVariable(int I, Real V) { variables.at(static_cast<std::size_t>(I - 1)) = V; }
  Real GetVariable(int I) const { return variables.at(static_cast<std::size_t>(I - 1)); }
  void SetObjetivo(int I, Real V) { objetivos.at(static_cast<std::size_t>(I - 1)) = V; }
  Real GetObjetivo(int I) const { return objetivos.at(static_cast<std::size_t>(I - 1)); }

  // The variables, then the objectives, one shortest-form value a line, CR LF.
  std::string ATexto() const;
  // Writes ATexto() as the whole file, replacing any of that name, atomically.
  TResultadoGuardado GuardarFichero(const std::string& Nombre) const;

private:
  std::vector<Real> variables;
  std::vector<Real> objetivos;
};

// One number cell per value at (Columna, Fila), in order, no attributes;
// Columna is advanced past each cell so consecutive calls continue the row.
void EscribirFilaReales(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<Real>& Valores);
void EscribirFilaReales(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<double>& Valores);
// The same with integer cells. A 16-bit integer cell holds 0 .. 65535 only;
// a value outside it goes in as a number cell, never as its low 16 bits,
// because ids pass 65535 in long runs.
void EscribirFilaEnteros(TFicheroXLS& Hoja, int& Columna, int Fila, const std::vector<int>& Valores);
