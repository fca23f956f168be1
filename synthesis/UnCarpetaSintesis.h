#pragma once
// The synthesis folder: tables, configuration, macro, limits and one text and
// mechanism file per result row; its import; the names of batch result
// folders and the batch summary.
#include <functional>
#include <memory>
#include <string>

class TMacroSintesis;
class TSintesisProblema;

// Writes the folder (ending in "/"). The first file that cannot be written
// shows its error and stops; false then. The selected row is applied again
// afterwards.
bool GuardarSintesis(TSintesisProblema& Problema, const std::string& Carpeta);
// Reads ConfigMacro.txt of RutaSintesis: a path or function macro is created,
// its section read, its point or entity found, and added; a first line of
// any other kind, or a section the import would refuse, adds none.
void ImportarMacro(TSintesisProblema& Problema);
// Reads limits, configuration, macro 1 and the tables of RutaSintesis and
// rebuilds the result rows; false, with its message, when it cannot. Every
// file is read and checked (as ComprobarSintesis does) before anything is
// taken; a refusal empties the tables and the result rows, which do not fit
// the problem it was called for.
bool ImportarSintesis(TSintesisProblema& Problema);
// The folder's macro (ending in "/"), as ImportarMacro reads it (the problem
// asked for a function macro's entity), when everything the import will read
// can be taken: the macro's kind, every value and text of ConfigMacro.txt,
// ConfigProblema.txt (against the configuration window's ranges) and
// LimitesVariables.txt (its sections against the macro's variables on the open
// mechanism), the macro's target curve, and each table file's header and
// rows against the folder's configuration, the macro on the open mechanism
// and the other table files. Nothing, with the import's refusal naming the
// file that is wrong, when one fails; nothing is changed either way.
std::unique_ptr<TMacroSintesis> ComprobarSintesis(const TSintesisProblema& Problema,
                                                  const std::string& Carpeta);
// A macro ComprobarSintesis gave joins the problem as ImportarMacro adds it.
void AgregarMacroImportada(TSintesisProblema& Problema, std::unique_ptr<TMacroSintesis> Macro);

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
