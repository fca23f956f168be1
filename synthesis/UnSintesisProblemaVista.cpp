#include "UnSintesisProblemaVista.h"

#include "UnTOptimo.h"
#include "UnTProblemaOptimizacion.h"

std::vector<TColumnaOptimo> ColumnasOptimos(const std::vector<int>&) { return {}; }
std::vector<TColumnaOptimo> ColumnasOptimos(const TProblemaOptimizacion&) { return {}; }
std::string TextoCeldaOptimo(const TOptimo&, int) { return {}; }
int MacroActual(int, int) { return 0; }
TEstadoBotones EstadoBotones(const TEntradaBotones&) { return {}; }
std::string GetClaveNodo(const std::vector<int>&) { return {}; }
std::vector<int> BuscarNodo(const std::string&) { return {}; }
bool TextoNuevoAceptado(const std::string&) { return false; }
TVerticesInicio VerticesInicioComparacion(bool, int, const std::vector<Real>&, int, int) {
  return {};
}
