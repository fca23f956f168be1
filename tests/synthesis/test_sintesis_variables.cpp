// The problem's shared list of design variables: the limits file, the ranges
// handed to the problem, the individual written into the entities, and the
// collection over the macros that never leaves stale records.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "CarpetaTemporal.h"
#include "MacroTrayectoriaPrueba.h"
#include "MensajesGuionizados.h"
#include "SintesisModeloPrueba.h"
#include "SintesisVariablesPrueba.h"
#include "UnTFicheroIni.h"
#include "UnTProblemaOptimizacion.h"

namespace {

using PruebaLimites = PruebaSintesisVariables;

TEST_F(PruebaLimites, OneVariableWritesItsSectionExactly) {
  Ofrecer(Entidad({2}));
  V.SetSintetizable(1, true);
  V.SetAuto(1, false);
  V.SetValorFijo(1, 1.5);
  V.SetLimitesAuto(1, {0, 12.5});
  V.SetLimitesManuales(1, {0, 100});
  TCarpetaTemporal T;
  const std::string F = T.Ruta("LimitesVariables.txt");
  ASSERT_TRUE(V.GuardarLimites(F));
  EXPECT_EQ(LeerBytes(F),
            "[Variable001]\r\nSintetizable=Si\r\nAuto=No\r\nValorFijo=1.5\r\nLimAutoMin=0\r\n"
            "LimAutoMax=12.5\r\nLimManualMin=0\r\nLimManualMax=100\r\n\r\n");

  // Every field overwritten, then read back and taken.
  V.SetSintetizable(1, false);
  V.SetAuto(1, true);
  V.SetValorFijo(1, 7);
  V.SetLimitesAuto(1, {-1, 1});
  V.SetLimitesManuales(1, {3, 4});
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  ASSERT_FALSE(TSintesisVariables::LeerLimites(F, 1, Leidos));
  V.TomarLimites(Leidos);
  EXPECT_TRUE(V.GetSintetizable(1));
  EXPECT_FALSE(V.GetAuto(1));
  EXPECT_EQ(V.GetValorFijo(1), 1.5L);
  EXPECT_EQ(V.GetLimitesAuto(1).Min, 0);
  EXPECT_EQ(V.GetLimitesAuto(1).Max, 12.5L);
  EXPECT_EQ(V.GetLimitesManuales(1).Min, 0);
  EXPECT_EQ(V.GetLimitesManuales(1).Max, 100);
}

TEST_F(PruebaLimites, AnotherSectionCountChangesNothing) {
  Ofrecer(Entidad({2, 2, 3, 1, 0}));
  TCarpetaTemporal T;
  const std::string F = T.Ruta("LimitesVariables.txt");
  ASSERT_TRUE(V.GuardarLimites(F));
  EXPECT_EQ(TFicheroIni(F).LeerSecciones(),
            (std::vector<std::string>{"Variable001", "Variable002", "Variable003", "Variable004",
                                      "Variable005"}));
  V.Variables.pop_back();
  V.SetValorFijo(1, 9);
  V.SetSintetizable(2, false);
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  const auto Fallo = TSintesisVariables::LeerLimites(F, V.GetNumeroVariables(), Leidos);
  ASSERT_TRUE(Fallo);
  EXPECT_EQ(Fallo->Tipo, TSintesisVariables::TFalloLimites::TTipo::NumeroSecciones);
  EXPECT_TRUE(Leidos.empty());
  // Limits for another count are never taken.
  EXPECT_THROW(V.TomarLimites(std::vector<TSintesisVariables::TLimitesLeidos>(5)),
               std::invalid_argument);
  EXPECT_EQ(V.GetValorFijo(1), 9);
  EXPECT_FALSE(V.GetSintetizable(2));
}

// The reader names what it refuses by its kind: another section count, or
// the first value of a section that cannot be taken.
TEST_F(PruebaLimites, TheReaderTellsItsFaultByItsKind) {
  Ofrecer(Entidad({2, 2}));
  TCarpetaTemporal T;
  const std::string F = T.Ruta("LimitesVariables.txt");
  ASSERT_TRUE(V.GuardarLimites(F));
  using TTipo = TSintesisVariables::TFalloLimites::TTipo;
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  EXPECT_FALSE(TSintesisVariables::LeerLimites(F, 2, Leidos));
  const auto Cuenta = TSintesisVariables::LeerLimites(F, 3, Leidos);
  ASSERT_TRUE(Cuenta);
  EXPECT_EQ(Cuenta->Tipo, TTipo::NumeroSecciones);
  std::string Texto = LeerBytes(F);
  Texto.replace(Texto.rfind("LimAutoMax="), 11, "LimAutoMax=x");
  EscribirBytes(F, Texto);
  const auto Valor = TSintesisVariables::LeerLimites(F, 2, Leidos);
  ASSERT_TRUE(Valor);
  EXPECT_EQ(Valor->Tipo, TTipo::Valor);
  EXPECT_EQ(Valor->Seccion, "Variable002");
  EXPECT_EQ(Valor->Clave, "LimAutoMax");
}

TEST_F(PruebaLimites, FewerVariablesOverAnOlderFileLeaveOnlyTheirSections) {
  Ofrecer(Entidad({2, 2, 2, 2, 2}));
  TCarpetaTemporal T;
  const std::string F = T.Ruta("LimitesVariables.txt");
  ASSERT_TRUE(V.GuardarLimites(F));
  V.Variables.resize(3);
  ASSERT_TRUE(V.GuardarLimites(F));
  EXPECT_EQ(TFicheroIni(F).LeerSecciones(),
            (std::vector<std::string>{"Variable001", "Variable002", "Variable003"}));
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  EXPECT_FALSE(TSintesisVariables::LeerLimites(F, 3, Leidos));
  EXPECT_EQ(Leidos.size(), 3u);
}

// Written on Windows: CR LF, "No" for false, a decimal comma. A value that
// is not wholly of its kind is refused, never read as its leading number or
// as 0 or false; the first such value in file order is the one named.
TEST_F(PruebaLimites, ValuesNotWhollyOfTheirKindAreRefused) {
  Ofrecer(Entidad({3}));
  TCarpetaTemporal T;
  const std::string F = T.Ruta("LimitesVariables.txt");
  const std::string Bueno =
      "[Variable001]\r\nSintetizable=No\r\nAuto=Si\r\nValorFijo=2,5\r\nLimAutoMin=-1\r\n"
      "LimAutoMax=1e3\r\nLimManualMin=-4\r\nLimManualMax=8\r\n";
  EscribirBytes(F, Bueno);
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  ASSERT_FALSE(TSintesisVariables::LeerLimites(F, 1, Leidos));
  ASSERT_EQ(Leidos.size(), 1u);
  EXPECT_FALSE(Leidos[0].Sintetizable);
  EXPECT_TRUE(Leidos[0].Auto);
  EXPECT_EQ(Leidos[0].ValorFijo, 2.5L);
  EXPECT_EQ(Leidos[0].LimitesAuto.Min, -1);
  EXPECT_EQ(Leidos[0].LimitesAuto.Max, 1000);
  EXPECT_EQ(Leidos[0].LimitesManuales.Min, -4);
  EXPECT_EQ(Leidos[0].LimitesManuales.Max, 8);

  const struct {
    const char* De;
    const char* A;
    const char* Clave;
  } Casos[] = {
      {"Auto=Si", "Auto=si", "Auto"},
      {"Sintetizable=No", "Sintetizable=abc", "Sintetizable"},
      {"Sintetizable=No", "Sintetizable=", "Sintetizable"},
      {"ValorFijo=2,5", "ValorFijo=2.5x", "ValorFijo"},
      {"LimAutoMin=-1", "LimAutoMin=abc", "LimAutoMin"},
      {"LimAutoMin=-1", "LimAutoMin= ", "LimAutoMin"},
      {"LimAutoMax=1e3\r\n", "", "LimAutoMax"},
      {"LimManualMin=-4", "LimManualMin=inf", "LimManualMin"},
      {"LimManualMax=8", "LimManualMax=1e99999", "LimManualMax"},
      // The first fault in file order.
      {"Auto=Si\r\nValorFijo=2,5", "Auto=x\r\nValorFijo=", "Auto"},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.A);
    std::string Texto = Bueno;
    Texto.replace(Texto.find(c.De), std::string(c.De).size(), c.A);
    EscribirBytes(F, Texto);
    Leidos.clear();
    const auto Fallo = TSintesisVariables::LeerLimites(F, 1, Leidos);
    ASSERT_TRUE(Fallo);
    EXPECT_EQ(Fallo->Tipo, TSintesisVariables::TFalloLimites::TTipo::Valor);
    EXPECT_EQ(Fallo->Seccion, "Variable001");
    EXPECT_EQ(Fallo->Clave, c.Clave);
    EXPECT_TRUE(Leidos.empty());
  }
}

TEST_F(PruebaLimites, AnUnwritableFileFailsAndInfiniteLimitsAreRefused) {
  Ofrecer(Entidad({2}));
  TCarpetaTemporal T;
  // A record no macro has given limits yet.
  V.SetLimitesAuto(1,
                   {std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity()});
  EXPECT_FALSE(V.GuardarLimites(T.Ruta("LimitesVariables.txt")));
  EXPECT_FALSE(std::filesystem::exists(T.Ruta("LimitesVariables.txt")));
  V.SetLimitesAuto(1, {0, 1});
  EXPECT_FALSE(V.GuardarLimites(T.Ruta("no/existe/LimitesVariables.txt")));
}

TEST_F(PruebaSintesisVariables, RangesFollowTheFlags) {
  struct TCaso {
    bool Sintetizable, Auto;
    Real Fijo;
    TRangoVariable Manual, Automatico, Esperado;
  };
  const std::vector<TCaso> Casos = {
      {false, true, 45, {0, 360}, {10, 20}, {45, 45}},
      {true, false, 5, {-100, 100}, {10, 20}, {-100, 100}},
      {true, true, 5, {0, 100}, {-3, 7}, {-3, 7}},
  };
  Ofrecer(Entidad({3, 1, 2}));
  for (int I = 1; I <= 3; ++I) {
    const TCaso& C = Casos[static_cast<std::size_t>(I - 1)];
    V.SetSintetizable(I, C.Sintetizable);
    V.SetAuto(I, C.Auto);
    V.SetValorFijo(I, C.Fijo);
    V.SetLimitesManuales(I, C.Manual);
    V.SetLimitesAuto(I, C.Automatico);
  }
  ReiniciarProblemaOptimizacion();
  ProblemaOptimizacion().SetNumeroVariables(4);
  V.EstablecerRangos();
  for (int I = 1; I <= 3; ++I) {
    const TRangoVariable R = ProblemaOptimizacion().GetRangoVariable(I);
    EXPECT_EQ(R.Min, Casos[static_cast<std::size_t>(I - 1)].Esperado.Min) << I;
    EXPECT_EQ(R.Max, Casos[static_cast<std::size_t>(I - 1)].Esperado.Max) << I;
  }
  // A temporal parameter past the design variables is not touched.
  EXPECT_EQ(ProblemaOptimizacion().GetRangoVariable(4).Max, 0);
  ReiniciarProblemaOptimizacion();
}

TEST_F(PruebaSintesisVariables, TheIndividualGoesIntoTheEntities) {
  TEntidadValores& A = Entidad({2, 3}, {1, 2});
  TEntidadValores& B = Entidad({1}, {3});
  Ofrecer(A);
  Ofrecer(B);
  EXPECT_EQ(V.GetNumeroVariables(), 3);
  EXPECT_EQ(V.GetNombre(2), "v1");
  EXPECT_EQ(V.GetTipo(2), 3);
  EXPECT_EQ(V.GetEntidad(3), &B);
  IndividuoActual() = {10, 20, 30, 40};  // the last a temporal parameter
  V.AplicarIndividuo();
  EXPECT_EQ(A.GetValorVariable(0), 10);
  EXPECT_EQ(A.GetValorVariable(1), 20);
  EXPECT_EQ(B.GetValorVariable(0), 30);
  V.SetValor(3, -1);
  EXPECT_EQ(V.GetValor(3), -1);
  EXPECT_THROW(V.GetValor(4), std::out_of_range);
  EXPECT_THROW(V.SetValorFijo(0, 1), std::out_of_range);
  IndividuoActual().clear();
}

TEST_F(PruebaSintesisVariables, ResettingTheManualLimitsKeepsEverythingElse) {
  Ofrecer(Entidad({0, 1, 2, 3}));
  for (int I = 1; I <= 4; ++I) {
    V.SetLimitesManuales(I, {-7, 7});
    V.SetLimitesAuto(I, {1, 2});
    V.SetValorFijo(I, 0.5);
    V.SetSintetizable(I, false);
  }
  V.RestablecerLimitesManuales();
  const std::vector<TRangoVariable> PorTipo = {{0, 1}, {-100, 100}, {0, 100}, {0, 360}};
  for (int I = 1; I <= 4; ++I) {
    EXPECT_EQ(V.GetLimitesManuales(I).Min, PorTipo[static_cast<std::size_t>(I - 1)].Min) << I;
    EXPECT_EQ(V.GetLimitesManuales(I).Max, PorTipo[static_cast<std::size_t>(I - 1)].Max) << I;
    EXPECT_EQ(V.GetLimitesAuto(I).Max, 2) << I;
    EXPECT_EQ(V.GetValorFijo(I), 0.5L) << I;
    EXPECT_FALSE(V.GetSintetizable(I)) << I;
  }
}

// --- Collection over real macros ---

class PruebaRecoleccion : public PruebaProblema {
 protected:
  void SetUp() override {
    PruebaProblema::SetUp();
    ReiniciarSintesisVariables();
    EnCurva.SetCurvaObjetivo(CurvaObjetivoPrueba());
    EnCurva.SetPuntoMecanismo(Modelo.C);
    // A target twice as large, so its length limits differ.
    EnB.SetCurvaObjetivo(CurvaDe({{0, 0}, {8, 0}, {8, 6}, {0, 4}}));
    EnB.SetPuntoMecanismo(Modelo.F.B);
  }
  void TearDown() override {
    ReiniciarSintesisVariables();
    PruebaProblema::TearDown();
  }
  // The record of M's list naming the same variable, or none.
  static const TVariableSintesis* Oferta(const TMacroSintesis& M, const TVariableSintesis& R) {
    int I;
    return BuscarVariableSintesis(M.Variables, R, I)
               ? M.Variables[static_cast<std::size_t>(I)].get()
               : nullptr;
  }
  // The shared list is the union of what the macros hold now, in first-offer
  // order, each counted once per macro with the union of their limits.
  void ComprobarUnion(const std::vector<const TMacroSintesis*>& Macros) {
    std::vector<const TVariableSintesis*> Esperados;
    for (const TMacroSintesis* M : Macros)
      for (const auto& R : M->Variables) {
        bool Visto = false;
        for (const TVariableSintesis* E : Esperados)
          Visto = Visto || (E->Nodo == R->Nodo && E->Indice == R->Indice);
        if (!Visto) Esperados.push_back(R.get());
      }
    ASSERT_EQ(V.Variables.size(), Esperados.size());
    for (std::size_t K = 0; K < Esperados.size(); ++K) {
      const TVariableSintesis& S = *V.Variables[K];
      EXPECT_EQ(S.Nodo, Esperados[K]->Nodo) << K;
      EXPECT_EQ(S.Indice, Esperados[K]->Indice) << K;
      int Cuenta = 0;
      Real Min = 1e300L, Max = -1e300L;
      for (const TMacroSintesis* M : Macros)
        if (const TVariableSintesis* O = Oferta(*M, S)) {
          ++Cuenta;
          Min = std::min(Min, O->LimitesAuto.Min);
          Max = std::max(Max, O->LimitesAuto.Max);
        }
      EXPECT_EQ(S.Referencias, Cuenta) << K;
      EXPECT_EQ(S.LimitesAuto.Min, Min) << K;
      EXPECT_EQ(S.LimitesAuto.Max, Max) << K;
    }
  }

  TSintesisModelo Modelo;
  TMacroSintesisTrayectoria EnCurva, EnB;
  TSintesisVariables& V = SintesisVariables();
};

TEST_F(PruebaRecoleccion, TheListIsTheUnionOfTheMacrosRecords) {
  V.Recoger({&EnCurva, &EnB});
  // C offers the coupler point's own two variables besides the four-bar's.
  ASSERT_EQ(EnCurva.Variables.size(), EnB.Variables.size() + 2);
  ComprobarUnion({&EnCurva, &EnB});
  // Coordinates get [0, 0]; the crank's length the larger target's limits.
  EXPECT_EQ(V.GetTipo(2), 1);
  EXPECT_EQ(V.GetLimitesAuto(2).Max, 0);
  EXPECT_EQ(V.GetTipo(4), 2);
  EXPECT_GT(V.GetLimitesAuto(4).Max, EnCurva.Variables[3]->LimitesAuto.Max);
  // A new record starts fixed at the entity's value: the crank's 3, the
  // coupler point's distance 2.
  for (int I = 1; I <= V.GetNumeroVariables(); ++I)
    EXPECT_EQ(V.GetValorFijo(I), V.GetValor(I)) << I;
}

TEST_F(PruebaRecoleccion, ARecollectionKeepsTheUsersFieldsAndCounts) {
  V.Recoger({&EnCurva, &EnB});
  const int N = V.GetNumeroVariables();
  V.SetSintetizable(2, false);
  V.SetAuto(3, false);
  V.SetValorFijo(4, 42);
  V.SetLimitesManuales(5, {1, 2});
  for (int Vez = 0; Vez < 3; ++Vez) V.Recoger({&EnCurva, &EnB});
  EXPECT_EQ(V.GetNumeroVariables(), N);
  ComprobarUnion({&EnCurva, &EnB});
  EXPECT_FALSE(V.GetSintetizable(2));
  EXPECT_FALSE(V.GetAuto(3));
  EXPECT_EQ(V.GetValorFijo(4), 42);
  EXPECT_EQ(V.GetLimitesManuales(5).Max, 2);
}

TEST_F(PruebaRecoleccion, ReleasingTheOnlyMacroAfterRepeatedCollectionsEmptiesTheList) {
  // Collected on choosing the point, again on import, again by the run.
  for (int Vez = 0; Vez < 3; ++Vez) V.Recoger({&EnCurva});
  ComprobarUnion({&EnCurva});
  EnCurva.LiberarVariables(V.Variables);
  EXPECT_TRUE(V.Variables.empty());
}

TEST_F(PruebaRecoleccion, RecordsNoMacroOffersAreDroppedAndNewOnesAppended) {
  V.Recoger({&EnCurva});
  const TNodoArbol* NodoC = Modelo.C->GetNodo();
  V.SetValorFijo(1, 0.25);
  // The macro moves to B: C's own two records go; the four-bar's stay.
  EnCurva.SetPuntoMecanismo(Modelo.F.B);
  V.Recoger({&EnCurva});
  ComprobarUnion({&EnCurva});
  for (const auto& R : V.Variables) EXPECT_NE(R->Nodo, NodoC);
  EXPECT_EQ(V.GetValorFijo(1), 0.25L);
  // Back to C: its records appended at the end.
  EnCurva.SetPuntoMecanismo(Modelo.C);
  V.Recoger({&EnCurva});
  ASSERT_EQ(V.GetNumeroVariables(), static_cast<int>(EnCurva.Variables.size()));
  EXPECT_EQ(V.Variables.back()->Nodo, NodoC);
  EXPECT_EQ(V.Variables[V.Variables.size() - 2]->Nodo, NodoC);
  EXPECT_EQ(V.GetValorFijo(1), 0.25L);
}

TEST_F(PruebaRecoleccion, AnEntityToBeDeletedLeavesNoRecord) {
  V.Recoger({&EnCurva, &EnB});
  const int N = V.GetNumeroVariables();
  EXPECT_TRUE(V.QuitarEntidad(Modelo.C));
  EXPECT_EQ(V.GetNumeroVariables(), N - 2);
  for (const auto& R : V.Variables) EXPECT_NE(R->Nodo, Modelo.C->GetNodo());
  EXPECT_FALSE(V.QuitarEntidad(Modelo.C));
  EXPECT_FALSE(V.QuitarEntidad(nullptr));
}

}  // namespace
