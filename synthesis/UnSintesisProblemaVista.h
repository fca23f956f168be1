#pragma once
// What the problem window shows, as pure functions of the problem: the
// result tree's columns and cells, the enabling rules of its buttons, the
// digit keys of the macro tree, the rule for an edited value and the start
// vertices of the curve comparison.
#include <string>
#include <vector>

#include "UnTipos.h"

class TOptimo;
class TProblemaOptimizacion;

struct TColumnaOptimo {
  std::string Titulo;
  int Ancho = 0;  // pixels
};
// "Mecanismo" (150), then per objective i "Obj.i" and its output parameters
// "po(i)j" (80 each). ParametrosPorObjetivo[i - 1] is objective i's count.
std::vector<TColumnaOptimo> ColumnasOptimos(const std::vector<int>& ParametrosPorObjetivo);
// The same for the problem's objectives.
std::vector<TColumnaOptimo> ColumnasOptimos(TProblemaOptimizacion& Problema);
// Column 0 "Mecanismo Actual" (row -1, nothing elsewhere) or "Individuo n";
// column k >= 1 objective value k in shortest form ("" past the row).
std::string TextoCeldaOptimo(const TOptimo& Optimo, int Columna);

// What the enabling pass looks at.
struct TEntradaBotones {
  bool TablasValidas = false;
  int NumeroMacros = 0;
  // The macro above the focused node (1-based); 0 without a focused node.
  int MacroFoco = 0;
  // A node of the macro tree is selected.
  bool NodoSeleccionado = false;
  // The current macro is a path, function or guidance macro.
  bool MacroConocida = true;
  int NumeroOptimos = 0;
  int OptimoSeleccionado = 0;
};
struct TEstadoBotones {
  bool GrupoOptimosVisible = false;
  int MacroActual = 0;  // 1-based; 0 none
  bool Subir = false, Bajar = false, Eliminar = false;
  bool SeleccionarFichero = false, ErroresTrayectorias = false, ExportarOptimo = false;
};
// The macro of the focused node; with exactly one macro and no focus, that
// macro; else none.
int MacroActual(int NumeroMacros, int MacroFoco);
TEstadoBotones EstadoBotones(const TEntradaBotones& Entrada);

// The key of a node below its macro node: the child index of each level
// (macro node's child first), one decimal digit each.
std::string GetClaveNodo(const std::vector<int>& Indices);
// The child indices a key walks from the macro node; empty for "" and for a
// key with a character that is not a digit.
std::vector<int> BuscarNodo(const std::string& Clave);

// An edited value goes to the macro only when the property editor's rule
// takes the text as a number (LeerValorEditado).
bool TextoNuevoAceptado(const std::string& Texto);

// The comparison window's 0-based start vertices of curves A and B.
struct TVerticesInicio {
  int A = 0;
  int B = 0;
};
// View 4 (turning): A = trunc(p1) - 1, B = trunc(p2) - 1; a lower view in
// path mode A = 0, B = trunc(p1) - 1; function mode 0, 0. A vertex outside
// 0 .. the curve's count - 1 is 0; a missing parameter reads 0.
TVerticesInicio VerticesInicioComparacion(bool ModoFuncion, int Vista,
                                          const std::vector<Real>& Parametros,
                                          int VerticesA, int VerticesB);
