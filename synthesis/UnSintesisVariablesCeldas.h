#pragma once
// What the variables window shows and how its edits act, as pure functions of
// the shared list, so that they are tested without a window. Rows and
// variables are 1-based here (row r of the window is variable r + 1).
#include <array>
#include <string>

#include "UnSintesisVariables.h"

// "Variable", "Entidad", "Valor", "Fijo", "Min", "Max", "Min (Auto)", "Max (Auto)".
inline constexpr int NumeroColumnasVariables = 8;
const std::array<std::string, NumeroColumnasVariables>& TitulosColumnasVariables();

// The text of variable I's cell in Columna; Editando: the cell is being
// edited, so a number stands where "Si"/"No" or "°" would be shown.
std::string TextoCeldaVariable(const TSintesisVariables& V, int I, int Columna, bool Editando);

// The box of column 0 carries both flags: not synthesised, synthesised in the
// manual limits, synthesised in the automatic ones.
enum class TEstadoCasilla { ecSinMarcar, ecMarcada, ecMarcadaPulsada };
TEstadoCasilla EstadoCasilla(bool Sintetizable, bool Auto);
// A click: unchecked -> checked -> checked-and-pressed -> unchecked.
TEstadoCasilla SiguienteEstadoCasilla(TEstadoCasilla Estado);
// The flags of variable I from a state of its box.
void AplicarEstadoCasilla(TSintesisVariables& V, int I, TEstadoCasilla Estado);

// The cell holds the value in force and is drawn blue and bold: column 3 when
// not synthesised, 4 and 5 in the manual limits, 6 and 7 in the automatic ones.
bool CeldaResaltada(bool Sintetizable, bool Auto, int Columna);
// Columns 2 "Valor" to 5 "Max" can be edited; 6 and 7 never.
bool ColumnaEditable(int Columna);

// An edited text of variable I's cell: trimmed, an empty text changes
// nothing; a text that is not wholly a number shows the conversion error
// through the message service and changes nothing. Column 2 sets the entity's
// variable, 3 the fixed value (both refresh the main window), 4 the manual
// Min, 5 the manual Max. True when something changed.
bool AplicarTextoEditado(TSintesisVariables& V, int I, int Columna, const std::string& Texto);

// "N Variables de Síntesis".
std::string TituloVentanaVariables(int NumeroVariables);
