// Design-variable records: their creation from the collected entities, and
// the merged list with reference counts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "EntidadSinFilas.h"
#include "UnTArbolMecanismo.h"
#include "UnTVariableSintesis.h"

namespace {

// Comprobar expects every fresh record to have this inverted pair as its automatic limits: +Inf
// for Min and -Inf for Max.
constexpr Real Inf = std::numeric_limits<Real>::infinity();

// An entity offering variables of the given kinds.
class TEntidadVariables final : public TEntidadVacia<TEntidad> {
 public:
  TEntidadVariables(TNodoArbol* Nodo, std::vector<int> Tipos)
      : TEntidadVacia(nullptr, 0, Nodo), tipos(std::move(Tipos)) {}
  int GetNumeroVariables() const override { return static_cast<int>(tipos.size()); }
  // at() throws std::out_of_range for an index outside the kinds given to the constructor.
  int GetTipoVariable(int I) const override { return tipos.at(static_cast<std::size_t>(I)); }

 private:
  std::vector<int> tipos;
};

struct TEsperado {
  TNodoArbol* Nodo;
  // Desplazamiento counts the variables offered by all earlier entities, and Indice is the
  // variable's place within its own entity. In the first test, Dos gets offset 1 (Uno offers one
  // variable and Ninguna none), and Rara gets 1 + 0 + 2 = 3.
  int Tipo, Desplazamiento, Indice;
  Real MinManual, MaxManual;
};

// Records are compared in order. The size assertion comes first so the indexing below stays within
// both vectors, and each failure is tagged with its index.
void Comprobar(const TListaVariablesSintesis& Lista, const std::vector<TEsperado>& Esperados) {
  ASSERT_EQ(Lista.size(), Esperados.size());
  for (std::size_t I = 0; I < Lista.size(); ++I) {
    const TVariableSintesis& R = *Lista[I];
    const TEsperado& E = Esperados[I];
    EXPECT_EQ(R.Nodo, E.Nodo) << I;
    EXPECT_EQ(R.Tipo, E.Tipo) << I;
    EXPECT_EQ(R.Desplazamiento, E.Desplazamiento) << I;
    EXPECT_EQ(R.Indice, E.Indice) << I;
    EXPECT_EQ(R.LimitesManuales.Min, E.MinManual) << I;
    EXPECT_EQ(R.LimitesManuales.Max, E.MaxManual) << I;
    EXPECT_EQ(R.LimitesAuto.Min, Inf) << I;
    EXPECT_EQ(R.LimitesAuto.Max, -Inf) << I;
    EXPECT_TRUE(R.Sintetizable) << I;
    EXPECT_TRUE(R.Auto) << I;
    EXPECT_EQ(R.Referencias, 1) << I;
    EXPECT_EQ(R.ValorFijo, 0) << I;
  }
}

class VariablesSintesis : public ::testing::Test {
 protected:
  TArbolMecanismo Arbol;
  // The argument is ignored: each call adds a new node to Arbol, so the nodes differ only by
  // identity.
  TNodoArbol* Nodo(int) { return Arbol.Agregar(nullptr, codigoReferenciaPunto); }
};

TEST_F(VariablesSintesis, OneRecordPerOfferedVariableWithTheDefaultsOfItsKind) {
  TNodoArbol* N1 = Nodo(1);
  TNodoArbol* N0 = Nodo(0);
  TNodoArbol* N2 = Nodo(2);
  TNodoArbol* N3 = Nodo(3);
  TEntidadVariables Uno(N1, {3}), Ninguna(N0, {}), Dos(N2, {0, 2}), Rara(N3, {1, 7});
  TListaVariablesSintesis Destino;
  Destino.push_back(std::make_unique<TVariableSintesis>());  // appended after what is there
  CrearVariablesSintesis({&Uno, &Ninguna, &Dos, &Rara}, Destino);
  // Drops the pre-existing record so only the created ones are checked.
  Destino.erase(Destino.begin());
  // Manual limits follow the kind: 0 gives 0..1, 1 gives -100..100, 2 gives 0..100 and 3 gives
  // 0..360. Kind 7 gets -100..100, the same as kind 1.
  Comprobar(Destino, {{N1, 3, 0, 0, 0, 360},
                      {N2, 0, 1, 0, 0, 1},
                      {N2, 2, 1, 1, 0, 100},
                      {N3, 1, 3, 0, -100, 100},
                      {N3, 7, 3, 1, -100, 100}});
}

TEST_F(VariablesSintesis, FourBarOffersItsVariablesInCollectionOrder) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  ReiniciarRecoleccion(M.Arbol);
  TListaEntidad Entidades;
  F.Mecanismo->Recolectar(Entidades);
  TListaVariablesSintesis Lista;
  CrearVariablesSintesis(Entidades, Lista);
  // The group ("Cruzado"), pivot 0 (the reference point: X, Y), the crank,
  // coupler and rocker (their lengths), pivot 2 (distance and angle from
  // the reference).
  Comprobar(Lista, {{F.Mecanismo->GetNodo(), 0, 0, 0, 0, 1},
                    {F.O2->GetNodo(), 1, 1, 0, -100, 100},
                    {F.O2->GetNodo(), 1, 1, 1, -100, 100},
                    {F.Manivela->GetNodo(), 2, 3, 0, 0, 100},
                    {F.Acoplador->GetNodo(), 2, 4, 0, 0, 100},
                    {F.Balancin->GetNodo(), 2, 5, 0, 0, 100},
                    {F.O4->GetNodo(), 2, 6, 0, 0, 100},
                    {F.O4->GetNodo(), 3, 6, 1, 0, 360}});
  EXPECT_EQ(F.Mecanismo->GetNombreVariable(0), "Cruzado");
}

TEST_F(VariablesSintesis, MergedRecordsCountTheirMacrosAndCoverBothLimits) {
  TNodoArbol* A = Nodo(0);
  TNodoArbol* B = Nodo(1);
  // Builds a record with only its node, index and automatic limits set.
  auto Registro = [](TNodoArbol* N, int Indice, Real Min, Real Max) {
    auto R = std::make_unique<TVariableSintesis>();
    R->Nodo = N;
    R->Indice = Indice;
    R->LimitesAuto = {Min, Max};
    return R;
  };
  TListaVariablesSintesis Macro1, Macro2, Compartida;
  Macro1.push_back(Registro(A, 0, 0, 5));
  Macro1.push_back(Registro(A, 1, 1, 2));
  Macro2.push_back(Registro(B, 0, 7, 8));
  Macro2.push_back(Registro(A, 0, -2, 3));

  // Records are matched by node and index. A0 appears in both macros, so it is merged into one
  // shared record: references 2, automatic limits min(0, -2) = -2 and max(5, 3) = 5. B0 is new and
  // is appended third.
  AgregarVariablesSintesis(Compartida, Macro1);
  AgregarVariablesSintesis(Compartida, Macro2);
  ASSERT_EQ(Compartida.size(), 3u);
  const TVariableSintesis& S = *Compartida[0];
  EXPECT_EQ(S.Referencias, 2);
  EXPECT_EQ(S.LimitesAuto.Min, -2);
  EXPECT_EQ(S.LimitesAuto.Max, 5);
  // Copies: the macros' own records are untouched.
  EXPECT_NE(Compartida[0].get(), Macro1[0].get());
  EXPECT_EQ(Macro1[0]->LimitesAuto.Min, 0);
  EXPECT_EQ(Macro1[0]->Referencias, 1);
  EXPECT_EQ(Compartida[1]->Indice, 1);
  EXPECT_EQ(Compartida[2]->Nodo, B);

  int Indice = -1;
  // On a match, Indice receives the position of the shared record.
  EXPECT_TRUE(BuscarVariableSintesis(Compartida, *Macro2[1], Indice));
  EXPECT_EQ(Indice, 0);
  const auto Otro = Registro(B, 1, 0, 0);
  EXPECT_FALSE(BuscarVariableSintesis(Compartida, *Otro, Indice));
  // With no match, Indice receives the list size, 3, the position where an append would go.
  EXPECT_EQ(Indice, 3);

  // Releasing Macro2 lowers A0's count to 1 and removes B0, whose count reaches 0; A1 stays in
  // place.
  LiberarVariablesSintesis(Compartida, Macro2);
  ASSERT_EQ(Compartida.size(), 2u);
  EXPECT_EQ(Compartida[0]->Referencias, 1);
  EXPECT_EQ(Compartida[1]->Indice, 1);
  LiberarVariablesSintesis(Compartida, Macro1);
  EXPECT_TRUE(Compartida.empty());
  // Releasing again finds no records and leaves the list empty.
  LiberarVariablesSintesis(Compartida, Macro1);  // nothing left to release
  EXPECT_TRUE(Compartida.empty());
}

}  // namespace
