#include "UnCarpetaSintesis.h"

#include "UnSintesisProblema.h"

bool GuardarSintesis(TSintesisProblema&, const std::string&) { return false; }
void ImportarMacro(TSintesisProblema&) {}
bool ImportarSintesis(TSintesisProblema&) { return false; }
TFuentesCarpetaLote FuentesCarpetaLotePorDefecto() { return {}; }
bool ConstruirCarpetaLote(const TSintesisProblema&, int, std::string&, const TFuentesCarpetaLote&) {
  return false;
}
bool GenerarListadoLote(const std::string&) { return false; }
