/*
 * Stateless helpers for the problem window that turn plain inputs into the result columns, cell
 * texts, button states, digit keys of macro-tree nodes and curve start vertices. None of them
 * reads or writes the synthesis problem.
 */
#include "UnSintesisProblemaVista.h"

#include <cmath>

#include "UnAuxiliar.h"
#include "UnConstantes.h"
#include "UnTFuncionAbstracta.h"
#include "UnTOptimo.h"
#include "UnTProblemaOptimizacion.h"

namespace {
constexpr int AnchoColumnaMecanismo = 150;
constexpr int AnchoColumnaObjetivo = 80;
}  // namespace

// Example: {2, 0} gives Mecanismo, Obj.1, po(1)1, po(1)2, Obj.2.
std::vector<TColumnaOptimo> ColumnasOptimos(const std::vector<int>& ParametrosPorObjetivo) {
  std::vector<TColumnaOptimo> Columnas{{"Mecanismo", AnchoColumnaMecanismo}};
  for (std::size_t i = 0; i < ParametrosPorObjetivo.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    Columnas.push_back({"Obj." + n, AnchoColumnaObjetivo});
    for (int j = 1; j <= ParametrosPorObjetivo[i]; ++j)
      Columnas.push_back({"po(" + n + ")" + std::to_string(j), AnchoColumnaObjetivo});
  }
  return Columnas;
}

// Reads each objective's output-parameter count from the problem.
std::vector<TColumnaOptimo> ColumnasOptimos(TProblemaOptimizacion& Problema) {
  std::vector<int> Parametros;
  for (int i = 1; i <= Problema.GetNumeroObjetivos(); ++i)
    Parametros.push_back(Problema.GetObjetivo(i)->NumeroParametros);
  return ColumnasOptimos(Parametros);
}

std::string TextoCeldaOptimo(const TOptimo& Optimo, int Columna) {
  // The -1 row shows text only in column 0.
  if (Optimo.Numero == -1) return Columna == 0 ? "Mecanismo Actual" : "";
  if (Columna == 0) return "Individuo " + std::to_string(Optimo.Numero);
  if (Columna < 1 || Columna > Optimo.NumeroObjetivos()) return {};
  return RealATexto(MaxInt, Optimo.GetObjetivo(Columna));
}

// With 1 macro and no focus the result is 1; with 3 macros and no focus it is 0.
int MacroActual(int NumeroMacros, int MacroFoco) {
  if (MacroFoco > 0) return MacroFoco;
  return NumeroMacros == 1 ? 1 : 0;
}

TEstadoBotones EstadoBotones(const TEntradaBotones& E) {
  TEstadoBotones B;
  B.GrupoOptimosVisible = E.TablasValidas;
  B.MacroActual = MacroActual(E.NumeroMacros, E.MacroFoco);
  // Example: with 3 macros and focus on macro 3, Subir is enabled and Bajar is not.
  if (B.MacroActual > 0) {
    B.Subir = B.MacroActual != 1;
    B.Bajar = B.MacroActual != E.NumeroMacros;
  } else {
    // With no current macro, moving follows the node selection alone.
    B.Subir = B.Bajar = E.NodoSeleccionado;
  }
  B.Eliminar = E.NodoSeleccionado;
  const bool k = B.MacroActual > 0 && E.MacroConocida;
  B.SeleccionarFichero = k;
  // A result other than the mechanism as it was must be selected.
  const bool Resultado = E.NumeroOptimos >= 2 && E.OptimoSeleccionado >= 2 &&
                         E.OptimoSeleccionado <= E.NumeroOptimos;
  // Both buttons need a known current macro and a selected result row.
  B.ErroresTrayectorias = B.ExportarOptimo = k && Resultado;
  return B;
}

std::string GetClaveNodo(const std::vector<int>& Indices) {
  std::string Clave;
  // Each index contributes only its last decimal digit, so {0, 12} gives "02".
  for (int i : Indices) Clave += static_cast<char>('0' + i % 10);
  return Clave;
}

std::vector<int> BuscarNodo(const std::string& Clave) {
  std::vector<int> Indices;
  for (char c : Clave) {
    if (c < '0' || c > '9') return {};
    Indices.push_back(c - '0');
  }
  return Indices;
}

bool TextoNuevoAceptado(const std::string& Texto) {
  Real Valor = 0;
  // The parsed value is discarded; only whether the text is accepted matters.
  return LeerValorEditado(Texto, false, Valor);
}

namespace {
// trunc(parameter K) - 1 as a 0-based vertex of a curve of Vertices
// points; 0 when it falls outside or the parameter is missing.
int Vertice(const std::vector<Real>& Parametros, std::size_t K, int Vertices) {
  if (K >= Parametros.size() || !std::isfinite(Parametros[K])) return 0;
  // Example: p = 3.7 with 10 vertices gives 3 - 1 = 2; p = 0.5 gives -1, which reads as 0.
  const Real v = std::trunc(Parametros[K]) - 1;
  if (v < 0 || v > static_cast<Real>(Vertices - 1)) return 0;
  return static_cast<int>(v);
}
}  // namespace

TVerticesInicio VerticesInicioComparacion(bool ModoFuncion, int Vista,
                                          const std::vector<Real>& Parametros, int VerticesA,
                                          int VerticesB) {
  constexpr int VistaTurning = 4;
  // In the turning view both vertices come from the parameters; elsewhere function mode gives 0, 0
  // and path mode fixes A at 0.
  if (Vista == VistaTurning)
    return {Vertice(Parametros, 0, VerticesA), Vertice(Parametros, 1, VerticesB)};
  if (ModoFuncion) return {};
  return {0, Vertice(Parametros, 0, VerticesB)};
}
