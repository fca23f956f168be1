// What the problem window shows, from the problem alone: result columns and
// cells, the enabling rules, the tree keys, the edited-value rule and the
// start vertices of the comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurvasTurningPrueba.h"
#include "UnSintesisProblemaVista.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTOptimo.h"

namespace {

TEST(SintesisProblemaVista, ResultColumnsFollowTheObjectivesAndTheirOutputs) {
  // Each objective gets its own column followed by one column per output; objective 1 has one
  // output and objective 2 has two.
  const std::vector<TColumnaOptimo> C = ColumnasOptimos(std::vector<int>{1, 2});
  const std::vector<std::pair<std::string, int>> Esperadas = {
      {"Mecanismo", 150}, {"Obj.1", 80},   {"po(1)1", 80},
      {"Obj.2", 80},      {"po(2)1", 80},  {"po(2)2", 80}};
  ASSERT_EQ(C.size(), Esperadas.size());
  for (std::size_t i = 0; i < C.size(); ++i) {
    EXPECT_EQ(C[i].Titulo, Esperadas[i].first);
    EXPECT_EQ(C[i].Ancho, Esperadas[i].second);
  }
  // With no objectives only the mechanism column remains.
  ASSERT_EQ(ColumnasOptimos(std::vector<int>{}).size(), 1u);
}

TEST(SintesisProblemaVista, ResultCells) {
  // Column 0 is the row's label, columns 1 to 3 are objectives, and column 4 lies past them and
  // stays empty.
  TOptimo Actual(2, 3);
  Actual.Numero = -1;
  Actual.SetObjetivo(1, 7);
  TOptimo Individuo(2, 3);
  Individuo.Numero = 17;
  // The mechanism row shows empty objective cells even where an objective is set, as with 7 in its
  // column 1.
  Individuo.SetObjetivo(1, 0.1L);
  Individuo.SetObjetivo(2, 1.25L);
  Individuo.SetObjetivo(3, -3);
  const struct {
    const TOptimo* Fila;
    int Columna;
    const char* Texto;
  } Casos[] = {
      {&Actual, 0, "Mecanismo Actual"}, {&Actual, 1, ""},         {&Actual, 3, ""},
      {&Individuo, 0, "Individuo 17"},  {&Individuo, 1, "0.1"},   {&Individuo, 2, "1.25"},
      {&Individuo, 3, "-3"},            {&Individuo, 4, ""},
  };
  for (const auto& c : Casos)
    EXPECT_EQ(TextoCeldaOptimo(*c.Fila, c.Columna), c.Texto)
        << c.Fila->Numero << " column " << c.Columna;
}

TEST(SintesisProblemaVista, EnablingRules) {
  struct TCaso {
    const char* Nombre;
    TEntradaBotones Entrada;
    TEstadoBotones Esperado;
  };
  // Entrada: tables valid, macros, focused macro, node selected, known
  // kind, rows, selected row. Esperado: group visible, current macro, up,
  // down, delete, file, compare, export.
  const TCaso Casos[] = {
      {"only the current-mechanism row", {true, 1, 1, true, true, 1, 1},
       {true, 1, false, false, true, true, false, false}},
      {"row 1 selected among results", {true, 1, 1, true, true, 3, 1},
       {true, 1, false, false, true, true, false, false}},
      {"a result selected", {true, 1, 1, true, true, 3, 2},
       {true, 1, false, false, true, true, true, true}},
      {"first of three", {false, 3, 1, true, true, 0, 0},
       {false, 1, false, true, true, true, false, false}},
      {"last of three", {false, 3, 3, true, true, 0, 0},
       {false, 3, true, false, true, true, false, false}},
      {"middle of three", {false, 3, 2, true, true, 0, 0},
       {false, 2, true, true, true, true, false, false}},
      {"one macro, no focus", {false, 1, 0, false, true, 0, 0},
       {false, 1, false, false, false, true, false, false}},
      {"two macros, no focus, nothing selected", {false, 2, 0, false, true, 3, 2},
       {false, 0, false, false, false, false, false, false}},
      {"two macros, no focus, a node selected", {false, 2, 0, true, true, 3, 2},
       {false, 0, true, true, true, false, false, false}},
      {"a macro of another kind", {true, 1, 1, true, false, 3, 2},
       {true, 1, false, false, true, false, false, false}},
  };
  // Compare and export need a selected row above 1 and a known kind; a lone macro counts as
  // current without focus; with two macros and no focus none is current, yet a selected node still
  // enables up, down and delete.
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    const TEstadoBotones B = EstadoBotones(c.Entrada);
    EXPECT_EQ(B.GrupoOptimosVisible, c.Esperado.GrupoOptimosVisible);
    EXPECT_EQ(B.MacroActual, c.Esperado.MacroActual);
    EXPECT_EQ(B.Subir, c.Esperado.Subir);
    EXPECT_EQ(B.Bajar, c.Esperado.Bajar);
    EXPECT_EQ(B.Eliminar, c.Esperado.Eliminar);
    EXPECT_EQ(B.SeleccionarFichero, c.Esperado.SeleccionarFichero);
    EXPECT_EQ(B.ErroresTrayectorias, c.Esperado.ErroresTrayectorias);
    EXPECT_EQ(B.ExportarOptimo, c.Esperado.ExportarOptimo);
  }
}

TEST(SintesisProblemaVista, NodeKeysAndTheirPaths) {
  // A key joins the path's indices with no separator, and BuscarNodo reverses it; a non-digit
  // character yields the empty path.
  EXPECT_EQ(GetClaveNodo({}), "");
  EXPECT_EQ(GetClaveNodo({2}), "2");
  EXPECT_EQ(GetClaveNodo({2, 1, 3}), "213");
  EXPECT_EQ(BuscarNodo("213"), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(BuscarNodo(""), std::vector<int>{});
  EXPECT_EQ(BuscarNodo("2a"), std::vector<int>{});
}

TEST(SintesisProblemaVista, OptimalRelativePositionOnlyForAClosedTarget) {
  for (const bool Cerrada : {true, false}) {
    TMacroSintesisTrayectoria M;
    // Only whether the target is closed changes between the two passes.
    M.SetCurvaObjetivo(CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}}, Cerrada));
    // The title of node {2, 1, 3} is the same for both curves; only whether it can be edited
    // follows closure.
    EXPECT_EQ(M.GetTituloNodo(GetClaveNodo({2, 1, 3})), "Posición Relativa Óptima");
    EXPECT_EQ(M.EsNodoEditable("213"), Cerrada) << Cerrada;
  }
}

TEST(SintesisProblemaVista, AnEditedValueMustBeWhollyANumber) {
  const struct {
    const char* Texto;
    bool Aceptado;
  } Casos[] = {{"2.5", true},    {"-1e3", true},  {"2.5x", false},  {"", false},
               {"x", false},     {" 7 ", true},   {"1e400", false}, {"-1e400", false},
               {"1e", false},    {"--1", false},  {"1,5,5", false},
               {"1.7976931348623157e308", true}, {"-1.7976931348623157e308", true}};
  // Surrounding spaces and the largest finite double are accepted; trailing text, an empty string,
  // overflow to infinity, a bare exponent, a doubled sign and comma lists are refused.
  for (const auto& c : Casos) EXPECT_EQ(TextoNuevoAceptado(c.Texto), c.Aceptado) << c.Texto;
}

TEST(SintesisProblemaVista, StartVerticesOfTheComparison) {
  // Views: 0 absolute .. 4 turning; both curves of 6 vertices.
  const struct {
    const char* Nombre;
    bool Funcion;
    int Vista;
    std::vector<Real> Parametros;
    int A, B;
  } Casos[] = {
      {"turning", false, 4, {4, 2, 0.5, 1}, 3, 1},
      {"absolute", false, 0, {3}, 0, 2},
      {"turning never set", false, 4, {0, 0, 0, 0}, 0, 0},
      {"absolute never set", false, 0, {0}, 0, 0},
      {"no parameters", false, 4, {}, 0, 0},
      {"past the curve", false, 1, {7.5}, 0, 0},
      {"function mode", true, 0, {5}, 0, 0},
      {"function mode, turning", true, 4, {2, 6}, 1, 5},
  };
  for (const auto& c : Casos) {
    // In the cases each expected start is one less than its parameter, as 4 and 2 give 3 and 1;
    // zero, missing parameters, a value past the six vertices and plain function mode give 0.
    const TVerticesInicio V = VerticesInicioComparacion(c.Funcion, c.Vista, c.Parametros, 6, 6);
    EXPECT_EQ(V.A, c.A) << c.Nombre;
    EXPECT_EQ(V.B, c.B) << c.Nombre;
  }
}

}  // namespace
