#pragma once
// The synthesis folder: tables, configuration, macro, limits and one text and
// mechanism file per result row; its import; the names of batch result
// folders and the batch summary.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTMacroSintesis.h"
#include "UnTModuloTablasGenetico.h"

class TSintesisProblema;

// Writes the folder (ending in "/"). The first file that cannot be written
// shows its error and stops; false then. The selected row is applied again
// afterwards.
bool GuardarSintesis(TSintesisProblema& Problema, const std::string& Carpeta);

// Everything the import takes from a synthesis folder, read and checked.
struct TSintesisLeida {
  // With its point or entity found in the open mechanism.
  std::unique_ptr<TMacroSintesis> Macro;
  // One per design variable of the macro, in order.
  std::vector<TSintesisVariables::TLimitesLeidos> Limites;
  TConfiguracionAlgoritmoGenetico Configuracion;
  TTablasPrimarias Tablas;
};
// The synthesis folder Carpeta (ending in "/") read for the open mechanism,
// each file once, by the one reader that checks it: the macro's kind and
// every key, value and text of ConfigMacro.txt with the macro's target curve
// (the problem is asked for a function macro's entity), LimitesVariables.txt
// against the macro's design variables (every value there and wholly of its
// kind, a number by the variables window's rule), ConfigProblema.txt (every
// key a save writes, each number by the rule of the configuration window's
// box that edits it and within its range), and each table file's header and
// rows against the folder's configuration, the problem the import builds for
// the macro and the other table files. Nothing, with the import's refusal
// naming the file that is wrong, when one fails; nothing is changed either
// way.
std::optional<TSintesisLeida> LeerCarpetaSintesis(const TSintesisProblema& Problema,
                                                  const std::string& Carpeta);
// The rest of what LeerCarpetaSintesis gave taken by the problem, which holds
// its macro and was built for it with Variables: the limits, the
// configuration and the tables, then the result rows rebuilt.
void TomarSintesis(TSintesisProblema& Problema, TSintesisVariables& Variables,
                   TSintesisLeida&& Leida);

// Where a batch folder name looks: whether a folder exists, a random integer
// 0 .. N - 1.
struct TFuentesCarpetaLote {
  std::function<bool(const std::string& Ruta)> Existe;
  std::function<int(int N)> Aleatorio;
};
// The file system and the process-wide generator.
TFuentesCarpetaLote FuentesCarpetaLotePorDefecto();
// Appends the result folder's name for batch index Indice to Ruta (which
// holds the batch folder) and "/"; false with its error when no name is free.
bool ConstruirCarpetaLote(const TSintesisProblema& Problema, int Indice, std::string& Ruta,
                          const TFuentesCarpetaLote& Fuentes = FuentesCarpetaLotePorDefecto());
// "LoteObjetivos.txt" in Carpeta: the objective text of each sub-folder's
// name, in name order; no file when the folder has no entry.
bool GenerarListadoLote(const std::string& Carpeta);
