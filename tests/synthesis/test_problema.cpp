// The optimisation problem: ranges and their repair, the individual, the
// registration and numbering of the functions, the run's preparation, the
// symbolic functions and the permutation helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "MacroPrueba.h"

namespace {

using Problema = PruebaProblema;

// The tolerance is relative (1e-12 of the expected value) above magnitude 1 and absolute below it.
void ExpectCercano(Real Valor, Real Esperado) {
  EXPECT_NEAR(static_cast<double>(Valor), static_cast<double>(Esperado),
              1e-12 * std::max(1.0, std::abs(static_cast<double>(Esperado))));
}

// Overshoot past a bound that is no wider than the range is mirrored back inside: 12 on [0, 10]
// becomes 10 - 2 = 8. A wider overshoot draws a fresh value instead. For 25 the overshoot is 15 >
// 10, and the draw from seed 0 gives u = 1 / 2^32.
TEST_F(Problema, RepairReflectsAtTheBoundOrDrawsAnew) {
  // Range [0, 10]; a value drawn is u * 0 + (1 - u) * 10 with u = seed / 2^32.
  struct TCaso {
    Real X;
    Real Esperado;
    int Sorteos;
  };
  const TCaso Casos[] = {
      {12, 8, 0},  // reflected at 10
      {-3, 3, 0},  // reflected at 0
      {10, 10, 0},
      {0, 0, 0},
      {4.5, 4.5, 0},
      {-10, 10, 0},  // overshoot equal to the width still reflects
      // Overshoot 15 > 10: one draw from seed 0 gives seed 1.
      {25, 10 - 10 / 4294967296.0L, 1},
  };
  ProblemaOptimizacion().SetNumeroVariables(1);
  ProblemaOptimizacion().SetRangoVariable(1, {0, 10});
  for (const TCaso& C : Casos) {
    // Each case restarts the seed, so the seed check below counts the draws made by this case
    // alone.
    EstablecerSemilla(0);
    ExpectCercano(ProblemaOptimizacion().RepararDominio(1, C.X), C.Esperado);
    // A reflection leaves the seed unchanged; a redraw advances it exactly once.
    EXPECT_EQ(ObtenerSemilla(), C.Sorteos ? SiguienteSemilla(0) : 0u) << static_cast<double>(C.X);
  }
  EstablecerSemilla(0);
  // (1 - 2^-32) * 10 printed as a double, pinned exactly.
  EXPECT_EQ(static_cast<double>(ProblemaOptimizacion().RepararDominio(1, 25)), 9.999999997671694);
}

// Indices 0, 3 and -1 lie outside the two variables. Setting their ranges is ignored, and reading
// them gives the empty range Min 1 > Max -1.
TEST_F(Problema, RangesOutsideTheVariablesAreEmptyAndNotStored) {
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  P.SetNumeroVariables(2);
  P.SetRangoVariable(1, {-5, 5});
  P.SetRangoVariable(2, {0, 3});
  P.SetRangoVariable(0, {7, 8});
  P.SetRangoVariable(3, {7, 8});
  for (int I : {0, 3, -1}) {
    EXPECT_EQ(P.GetRangoVariable(I).Min, 1) << I;
    EXPECT_EQ(P.GetRangoVariable(I).Max, -1) << I;
  }
  EXPECT_EQ(P.GetRangoVariable(1).Min, -5);
  EXPECT_EQ(P.GetRangoVariable(1).Max, 5);
  EXPECT_EQ(P.GetRangoVariable(2).Min, 0);
  EXPECT_EQ(P.GetRangoVariable(2).Max, 3);
  // Growing keeps the stored ranges and the individual's values.
  IndividuoActual() = {1.5, 2.5};
  // Growing from 2 to 3 variables keeps the stored ranges and appends a 0 to the individual.
  P.SetNumeroVariables(3);
  EXPECT_EQ(P.GetRangoVariable(1).Max, 5);
  EXPECT_EQ(IndividuoActual(), (std::vector<Real>{1.5, 2.5, 0}));
}

// The generator is s' = s * 134775813 + 1 (mod 2^32), and a value is u * Min + (1 - u) * Max. So u
// = 0 gives exactly Max, and Min is never reached.
TEST_F(Problema, RandomValueReachesMaxButNotMin) {
  // The seed whose successor is 0: s * a + 1 = 0 (mod 2^32), s = -1 / a.
  std::uint32_t Inverso = 134775813u;
  // Newton's step x = x(2 - ax) doubles the correct low bits of the inverse of the odd multiplier
  // each time. Five steps pass 32 bits.
  for (int I = 0; I < 5; ++I) Inverso *= 2u - 134775813u * Inverso;
  ASSERT_EQ(Inverso * 134775813u, 1u);
  // With seed -1/a the successor is -1 + 1 = 0, so u = 0 and the value is 7.
  EstablecerSemilla(0u - Inverso);
  EXPECT_EQ(ProblemaOptimizacion().ValorAleatorio({2, 7}), 7);
  EXPECT_EQ(ObtenerSemilla(), 0u);
  // The largest u, (2^32 - 1) / 2^32, still stays above Min.
  EstablecerSemilla(0u - 2u * Inverso);  // successor 2^32 - 1
  const Real V = ProblemaOptimizacion().ValorAleatorio({2, 7});
  EXPECT_EQ(ObtenerSemilla(), 0xFFFFFFFFu);
  EXPECT_GT(V, 2);
  ExpectCercano(V, 2 + 5 / 4294967296.0L);
}

// Each block adds the point count of its first macro only. M2 registers without opening a block,
// so it joins M1's block, and its 7 points are not counted.
TEST_F(Problema, NumberingPlacesEachBlocksParametersAfterTheDesignVariables) {
  TMacroPrueba M1(4), M2(7), M3(3);
  TFuncionReal* F1 = M1.NuevoObjetivo();
  TFuncionReal* F1b = M1.NuevoObjetivo();
  auto* Libre = M1.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  auto* ConBase = M1.NuevaRestriccion<TRestriccionSecuenciaParametrosTemporales>();
  ConBase->SetFuncionBase(F1);
  auto* Propia = M1.NuevaRestriccion<TRestriccionSecuenciaBooleanos>();
  const std::vector<bool> Marcas{true, true};
  Propia->Datos = &Marcas;
  TFuncionReal* F2 = M2.NuevoObjetivo();  // joins block 1: its points are not counted
  TFuncionReal* F3 = M3.NuevoObjetivo();
  auto* Libre3 = M3.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  M1.Registrar();
  M2.Registrar(false);
  M3.Registrar();

  // 5 design variables + 4 (block 1, from M1) + 3 (block 2, from M3) = 12. Block 1's parameters
  // start at index 5 and block 2's at 5 + 4 = 9.
  ProblemaOptimizacion().NumerarVariables(5);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 12);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariablesDiseno(), 5);
  EXPECT_EQ(IndividuoActual().size(), 12u);
  for (const TFuncionReal* F : {F1, F1b, F2}) EXPECT_EQ(F->GetIndiceVariables(), 5);
  EXPECT_EQ(Libre->GetIndiceVariables(), 5);
  EXPECT_EQ(ConBase->GetIndiceVariables(), 5);
  // A restriction given its own data stays at index 0.
  EXPECT_EQ(Propia->GetIndiceVariables(), 0);
  EXPECT_EQ(F3->GetIndiceVariables(), 9);
  EXPECT_EQ(Libre3->GetIndiceVariables(), 9);
}

// With no blocks only the design variables count.
TEST_F(Problema, NumberingWithoutBlocksGivesTheDesignVariablesOnly) {
  ProblemaOptimizacion().NumerarVariables(3);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 3);
  // A block whose macros have no points adds nothing.
  TMacroPrueba M(0);
  M.NuevoObjetivo();
  M.Registrar();
  // A block whose first macro has 0 points adds nothing. Its objective still gets the first index
  // past the design variables, 2.
  ProblemaOptimizacion().NumerarVariables(2);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 2);
  EXPECT_EQ(M.GetObjetivo(1)->IndiceVariables, 2);
}

// Design variables are drawn in order from their ranges, one draw each. Then only the first macro
// of each block fills its parameters: A and C here, since B joined A's block. 2 + 3 + 2 = 7
// variables.
TEST_F(Problema, InitialIndividualDrawsTheDesignVariablesThenEachBlocksFirstMacro) {
  std::vector<std::string> Diario;
  TMacroPrueba M1(3, "A"), M2(2, "B"), M3(2, "C");
  for (TMacroPrueba* M : {&M1, &M2, &M3}) {
    M->Diario = &Diario;
    M->NuevoObjetivo();
  }
  M1.Registrar();
  M2.Registrar(false);
  M3.Registrar();
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  P.NumerarVariables(2);
  ASSERT_EQ(P.GetNumeroVariables(), 7);
  P.SetRangoVariable(1, {-5, 5});
  P.SetRangoVariable(2, {0, 10});
  // Every slot is set to -1 first, so the final check shows that each one was written.
  IndividuoActual().assign(7, -1);
  Diario.clear();
  P.InicializarIndividuo();
  const Real U1 = SiguienteSemilla(0) / 4294967296.0L;
  const Real U2 = SiguienteSemilla(SiguienteSemilla(0)) / 4294967296.0L;
  ExpectCercano(IndividuoActual()[0], U1 * -5 + (1 - U1) * 5);
  ExpectCercano(IndividuoActual()[1], (1 - U2) * 10);
  // With U1 = 1 / 2^32 on [-5, 5]: 5 - 10 / 2^32.
  EXPECT_EQ(static_cast<double>(IndividuoActual()[0]), 4.999999997671694);
  EXPECT_EQ(std::vector<Real>(IndividuoActual().begin() + 2, IndividuoActual().end()),
            (std::vector<Real>{100, 101, 102, 100, 101}));
  EXPECT_EQ(Diario, (std::vector<std::string>{"A:init", "C:init"}));
  // Exactly two draws were taken, one per design variable; the macros drew none.
  EXPECT_EQ(ObtenerSemilla(), SiguienteSemilla(SiguienteSemilla(0)));
}

// An objective added before any block exists goes to the problem list only. After registration,
// functions go both to the problem and to the current block, and the inactive objective goes to
// neither. A restriction added later lands in the last block, 2.
TEST_F(Problema, RegisteredFunctionsGoToTheProblemAndTheLastBlock) {
  TFuncionReal Suelto;
  TRestriccionRealMenorIgualQ RSuelta;
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  P.AgregarObjetivo(&Suelto);  // no block yet: the problem only
  TMacroPrueba M1(1), M2(1);
  TFuncionReal* F1 = M1.NuevoObjetivo();
  TFuncionReal* F2 = M2.NuevoObjetivo();
  TFuncionReal* Inactivo = M2.NuevoObjetivo();
  Inactivo->Activa = false;
  M1.Registrar();
  M2.Registrar();
  P.AgregarRestriccion(&RSuelta);
  ASSERT_EQ(P.GetNumeroObjetivos(), 3);
  EXPECT_EQ(P.GetObjetivo(1), &Suelto);
  EXPECT_EQ(P.GetObjetivo(2), F1);
  EXPECT_EQ(P.GetObjetivo(3), F2);
  ASSERT_EQ(P.GetNumeroRestricciones(), 1);
  EXPECT_EQ(P.GetRestriccion(1), &RSuelta);
  EXPECT_EQ(GestorBloques().GetFuncionesBloque(1), (TListaFuncionesBloque{F1}));
  EXPECT_EQ(GestorBloques().GetFuncionesBloque(2), (TListaFuncionesBloque{F2, &RSuelta}));
  // Objectives and restrictions are numbered from 1; 0 and one past the count throw.
  EXPECT_THROW(P.GetObjetivo(0), std::out_of_range);
  EXPECT_THROW(P.GetObjetivo(4), std::out_of_range);
  EXPECT_THROW(P.GetRestriccion(2), std::out_of_range);
}

// Preparar runs the problem's hook, then the start hooks of every objective, then those of the
// restrictions. R1 runs last although it was added first.
TEST_F(Problema, PrepareRunsTheProblemsHookThenObjectivesThenRestrictions) {
  std::vector<std::string> Diario;
  TFuncionReal F1, F2;
  TRestriccionRealMenorIgualQ R1;
  auto Anotar = [&](const std::string& Que) {
    // Que is captured by value because the returned lambda outlives Anotar's argument.
    return [&Diario, Que](TFuncionAbstracta&) { Diario.push_back(Que); };
  };
  F1.OnInicioEjecucion = Anotar("f1");
  F2.OnInicioEjecucion = Anotar("f2");
  R1.OnInicioEjecucion = Anotar("r1");
  F1.OnPreparar = Anotar("prep f1");
  R1.OnPreparar = Anotar("prep r1");
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  P.AgregarRestriccion(&R1);
  P.AgregarObjetivo(&F1);
  P.AgregarObjetivo(&F2);
  P.OnPreparar = [&] { Diario.push_back("problema"); };
  P.Preparar();
  EXPECT_EQ(Diario, (std::vector<std::string>{"problema", "f1", "f2", "r1"}));
  Diario.clear();
  // Only F1 and R1 have an OnPreparar hook, so F2 logs nothing here.
  P.PrepararObjetivos();
  P.PrepararRestricciones();
  EXPECT_EQ(Diario, (std::vector<std::string>{"prep f1", "prep r1"}));
}

// Limpiar empties the lists, the blocks and the parser's expressions, and also drops the problem's
// OnPreparar hook. The functions the macro owns stay usable.
TEST_F(Problema, ClearEmptiesListsBlocksAndParserButLeavesTheFunctions) {
  TMacroPrueba M(2);
  TFuncionReal* F = M.NuevoObjetivo();
  F->OnEvaluar = [](TFuncionAbstracta& G) { static_cast<TFuncionReal&>(G).Valor += 3; };
  auto* R = M.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  M.Registrar();
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  TFuncionRealSimbolica S("1+2");
  P.AgregarObjetivoSimbolico(&S);
  bool Llamado = false;
  P.OnPreparar = [&] { Llamado = true; };
  P.Limpiar();
  EXPECT_EQ(P.GetNumeroObjetivos(), 0);
  EXPECT_EQ(P.GetNumeroRestricciones(), 0);
  EXPECT_EQ(GestorBloques().GetNumeroBloques(), 0);
  EXPECT_EQ(P.GetParser().NumeroExpresiones(), 0);
  P.Preparar();
  EXPECT_FALSE(Llamado);
  // The macro still owns working functions.
  F->Evaluar();
  R->Evaluar();
  EXPECT_EQ(F->Valor, 3);
  EXPECT_TRUE(R->Cumple());
  // The built-in functions are there again.
  TFuncionRealSimbolica Seno("sin(0)+2");
  // After clearing, sin is defined again: sin(0) + 2 = 2.
  P.AgregarObjetivoSimbolico(&Seno);
  Seno.Evaluar();
  EXPECT_EQ(Seno.Valor, 2);
}

// The expressions are added before any variable exists. Evaluating reads x1..x3 from the current
// individual: 2 * 3 + 4 = 10, then 1 * 1 + 1 = 2.
TEST_F(Problema, SymbolicFunctionsReadTheCurrentIndividual) {
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  // Registered before the variables exist, as a run does (Limpiar, register,
  // number): the expression compiles once x1 ... xN are defined.
  TFuncionRealSimbolica F("x1*x2+x3");
  TRestriccionSimbolicaReal G("x1-3");
  P.AgregarObjetivoSimbolico(&F);
  P.AgregarRestriccionSimbolica(&G);
  P.SetNumeroVariables(3);
  IndividuoActual() = {2, 3, 4};
  F.Evaluar();
  EXPECT_EQ(F.Valor, 10);
  const auto Cadena = P.GetParser().TiposOperaciones(F.IndiceExpresion);
  IndividuoActual() = {1, 1, 1};
  F.Evaluar();
  EXPECT_EQ(F.Valor, 2);
  // The compiled operations are the same after a second evaluation, so the expression is not
  // recompiled per call.
  EXPECT_EQ(P.GetParser().TiposOperaciones(F.IndiceExpresion), Cadena);
  EXPECT_EQ(P.GetParser().NumeroExpresiones(), 2);
  G.Evaluar();
  EXPECT_EQ(G.Valor, -2);
  // x1 - 3 = -2 is satisfied, while 0.5 is not. The restriction holds no data of its own.
  EXPECT_TRUE(G.EsSatisfecha(G.Valor));
  EXPECT_FALSE(G.EsSatisfecha(0.5));
  EXPECT_FALSE(G.TieneDatosPropios());
  // Many more variables move the parser's copy: the chains follow it.
  P.SetNumeroVariables(500);
  IndividuoActual()[0] = 5;
  IndividuoActual()[1] = 6;
  IndividuoActual()[2] = 7;
  F.Evaluar();
  // With 500 variables the chains still read the new values: 5 * 6 + 7 = 37.
  EXPECT_EQ(F.Valor, 37);
}

// A syntax error, an unknown x3 with two variables, and an empty text each evaluate to 0. Only the
// empty text gets no expression index (-1).
TEST_F(Problema, SymbolicFunctionThatDoesNotCompileGivesZero) {
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  P.SetNumeroVariables(2);
  IndividuoActual() = {2, 3};
  TFuncionRealSimbolica Mala("x1*+"), Desconocida("x3+1"), Vacia("");
  for (TFuncionRealSimbolica* F : {&Mala, &Desconocida, &Vacia}) {
    P.AgregarObjetivoSimbolico(F);
    F->Valor = 9;
    F->Evaluar();
    EXPECT_EQ(F->Valor, 0) << F->Expresion;
  }
  EXPECT_EQ(Vacia.IndiceExpresion, -1);
}

// The shuffle swaps position m with a drawn index for m = 3, 2, 1. Draws of 0, 0, 0 turn {0,1,2,3}
// into {3,1,2,0}, then {2,1,3,0}, then {1,2,3,0}.
TEST_F(Problema, ShuffleSwapsFromTheLastIndexDown) {
  TPermutacion P;
  PermutacionIdentidad(P, 4);
  EXPECT_EQ(P, (TPermutacion{0, 1, 2, 3}));
  BarajarPermutacion(P);
  // m = 3: EnteroAleatorio(3) from seed 0 is 0; m = 2: 0; m = 1: always 0.
  EXPECT_EQ(P, (TPermutacion{1, 2, 3, 0}));
  EXPECT_EQ(ObtenerSemilla(), SiguienteSemilla(SiguienteSemilla(SiguienteSemilla(0))));
  // The same three generator steps from 0, written as a literal.
  EXPECT_EQ(ObtenerSemilla(), 3698175007u);
  // One element or none: no draw.
  for (int N : {0, 1}) {
    EstablecerSemilla(0);
    PermutacionIdentidad(P, N);
    BarajarPermutacion(P);
    EXPECT_EQ(P.size(), static_cast<std::size_t>(N));
    EXPECT_EQ(ObtenerSemilla(), 0u);
  }
  // A negative size gives an empty permutation.
  PermutacionIdentidad(P, -2);
  EXPECT_TRUE(P.empty());
}

// Reinitialising drops the blocks, the variables, the objectives and the individual. The instance
// keeps its class name.
TEST_F(Problema, FreshInstanceForgetsTheProblem) {
  ProblemaOptimizacion().SetNumeroVariables(4);
  TFuncionReal F;
  ProblemaOptimizacion().AgregarObjetivo(&F);
  GestorBloques().AbrirBloque(nullptr, nullptr);
  ReiniciarProblemaOptimizacion();
  EXPECT_EQ(GestorBloques().GetNumeroBloques(), 0);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 0);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroObjetivos(), 0);
  EXPECT_TRUE(IndividuoActual().empty());
  EXPECT_EQ(ProblemaOptimizacion().GetClase().GetNombre(), "TProblemaOptimizacion");
}

}  // namespace
