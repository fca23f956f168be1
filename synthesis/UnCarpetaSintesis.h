#pragma once
// The synthesis folder: tables, configuration, macro, limits and one text and
// mechanism file per result row; its import; the names of batch result
// folders and the batch summary.
#include <functional>
#include <string>

class TSintesisProblema;

// Writes the folder (ending in "/"). The first file that cannot be written
// shows its error and stops; false then. The selected row is applied again
// afterwards.
bool GuardarSintesis(TSintesisProblema& Problema, const std::string& Carpeta);
// Reads ConfigMacro.txt of RutaSintesis: a path or function macro is created
// and added; any other first line adds none.
void ImportarMacro(TSintesisProblema& Problema);
// Reads limits, configuration, macro 1 and the tables of RutaSintesis and
// rebuilds the result rows; false, with its message, when it cannot. Every
// value of the configuration and the macro is checked before one is taken,
// and a refusal leaves the configuration as it was.
bool ImportarSintesis(TSintesisProblema& Problema);
// What the folder (ending in "/") holds that can be checked without the
// problem: the macro's kind, every value and text of ConfigProblema.txt and
// ConfigMacro.txt (the configuration against the configuration window's
// ranges), the macro's target curve and the table files' presence. False,
// with the import's refusal, when one fails; nothing is changed either way.
bool ComprobarSintesis(const std::string& Carpeta);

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
