// Synthesis blocks: opening, their macros and functions, and the evaluation
// of one individual block by block.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MacroPrueba.h"

namespace {

using Bloques = PruebaProblema;

TEST_F(Bloques, EvaluationCallsEachBlocksEvaluatorWithItsNumberInOrder) {
  GestorBloques().EvaluarBloques();  // no block: nothing happens
  std::vector<std::string> Diario;
  TMacroPrueba M1(2, "A"), M2(3, "B"), M3(1, "C");
  for (TMacroPrueba* M : {&M1, &M2, &M3}) M->Diario = &Diario;
  M1.Registrar();
  M3.Registrar(false);  // joins block 1, evaluated with it
  M2.Registrar();
  GestorBloques().AbrirBloque(nullptr, nullptr);  // a block without evaluator is skipped
  GestorBloques().EvaluarBloques();
  EXPECT_EQ(Diario, (std::vector<std::string>{"A:1", "B:2"}));
}

TEST_F(Bloques, BlocksListTheirMacrosAndFunctions) {
  TGestorBloques& G = GestorBloques();
  EXPECT_THROW(G.AgregarMacro(nullptr), std::logic_error);
  TMacroPrueba M1(2), M2(3), M3(1);
  TFuncionReal* F1 = M1.NuevoObjetivo();
  auto* R1 = M1.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  TFuncionReal* F3 = M3.NuevoObjetivo();
  TFuncionReal* F2 = M2.NuevoObjetivo();
  M1.Registrar();
  M3.Registrar(false);
  M2.Registrar();
  ASSERT_EQ(G.GetNumeroBloques(), 2);
  EXPECT_EQ(G.GetNumeroMacros(1), 2);
  EXPECT_EQ(G.GetMacro(1, 1), &M1);
  EXPECT_EQ(G.GetMacro(1, 2), &M3);
  EXPECT_EQ(G.GetMacrosBloque(2), (TListaMacrosBloque{&M2}));
  EXPECT_EQ(G.GetEvaluador(1).Macro, &M1);
  EXPECT_EQ(G.GetEvaluador(2).Macro, &M2);
  EXPECT_EQ(G.GetFuncionesBloque(1), (TListaFuncionesBloque{F1, R1, F3}));
  EXPECT_EQ(&G.GetFuncionesUltimoBloque(), &G.GetFuncionesBloque(2));
  EXPECT_EQ(G.GetFuncionesUltimoBloque(), (TListaFuncionesBloque{F2}));
  EXPECT_THROW(G.GetMacrosBloque(0), std::out_of_range);
  EXPECT_THROW(G.GetMacrosBloque(3), std::out_of_range);
  EXPECT_THROW(G.GetMacro(1, 3), std::out_of_range);

  // A list handed out stays valid while further blocks are opened.
  const TListaFuncionesBloque& Primera = G.GetFuncionesBloque(1);
  for (int I = 0; I < 40; ++I) G.AbrirBloque(nullptr, nullptr);
  EXPECT_EQ(Primera.size(), 3u);

  G.Limpiar();
  EXPECT_EQ(G.GetNumeroBloques(), 0);
  EXPECT_THROW(G.GetFuncionesUltimoBloque(), std::out_of_range);
  G.EvaluarBloques();
}

// Each macro of a block must have as many precision points as the block's
// first macro; macros of different blocks may differ.
TEST_F(Bloques, ARunNeedsEqualPointCountsWithinEachBlock) {
  struct TCaso {
    // Blocks, each the point counts of its macros (the first opens it).
    std::vector<std::vector<int>> Bloques;
    bool Coherentes;
  };
  const TCaso Casos[] = {
      {{}, true},
      {{{4}}, true},
      {{{4}, {3}}, true},
      {{{4, 4, 4}}, true},
      {{{4, 3}}, false},
      {{{3, 4}}, false},
      {{{4, 4, 3}}, false},
      {{{2, 2}, {5, 4}}, false},
      {{{0, 3}}, false},
  };
  for (const TCaso& C : Casos) {
    ReiniciarProblemaOptimizacion();
    std::vector<std::unique_ptr<TMacroPrueba>> Macros;
    for (const std::vector<int>& Bloque : C.Bloques)
      for (std::size_t I = 0; I < Bloque.size(); ++I) {
        Macros.push_back(std::make_unique<TMacroPrueba>(Bloque[I]));
        Macros.back()->Registrar(I == 0);
      }
    EXPECT_EQ(GestorBloques().GetNumeroBloques(), static_cast<int>(C.Bloques.size()));
    EXPECT_EQ(GestorBloques().PuntosCoherentes(), C.Coherentes) << Macros.size() << " macros";
  }
  EXPECT_EQ(TGestorBloques::MensajePuntosDistintos,
            "Las síntesis de un mismo bloque deben tener el mismo número de puntos de precisión.");
}

}  // namespace
