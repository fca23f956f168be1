/*
 * Typed tests run each case on both TIntegerList and TExtendedList. They check appending and
 * lookup, the kept-sorted mode with its three duplicate policies, what bisection returns, sorting
 * that moves tags along with values, removal and the block's growth rule, index errors, change
 * events and copying. Valores and Objetos read a whole list out through GetNumero, GetValor and
 * GetObjeto, so its full contents compare in one expectation. Mensaje turns a list error into its
 * message text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UnTIntegerList.h"

namespace {

// The fixture is empty; TYPED_TEST_SUITE runs every TYPED_TEST below once per type in Listas, with
// TypeParam bound to that list class.
template <class L>
class ListaNumeros : public ::testing::Test {};
using Listas = ::testing::Types<TIntegerList, TExtendedList>;
TYPED_TEST_SUITE(ListaNumeros, Listas);

template <class L>
std::vector<typename L::TValor> Valores(const L& Lista) {
  std::vector<typename L::TValor> v;
  for (int i = 0; i < Lista.GetNumero(); ++i) v.push_back(Lista.GetValor(i));
  return v;
}

template <class L>
std::vector<std::int32_t> Objetos(const L& Lista) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < Lista.GetNumero(); ++i) v.push_back(Lista.GetObjeto(i));
  return v;
}

// Runs the action and returns the message of a thrown EErrorLista, or "(no error)" when nothing is
// thrown, so a missing error shows as a mismatched string. Other exception types pass through
// uncaught.
template <class L>
std::string Mensaje(const std::function<void()>& Accion) {
  try {
    Accion();
  } catch (const EErrorLista& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

// Without Ordenada, Agregar appends and returns the new index even for a repeated value, and
// IndiceDe returns the first match or -1.
TYPED_TEST(ListaNumeros, AnUnsortedListAppendsAndScansFromTheStart) {
  TypeParam l;
  EXPECT_EQ(l.Agregar(5), 0);
  EXPECT_EQ(l.Agregar(3), 1);
  EXPECT_EQ(l.Agregar(5), 2);
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{5, 3, 5}));
  EXPECT_EQ(l.IndiceDe(5), 0);
  EXPECT_EQ(l.IndiceDe(3), 1);
  EXPECT_EQ(l.IndiceDe(7), -1);
}

TYPED_TEST(ListaNumeros, AKeptSortedListAppliesItsDuplicatePolicy) {
  using V = std::vector<typename TypeParam::TValor>;
  struct Caso { std::uint8_t politica; V valores; int tercero; };
  // Adding 2, 1, 2. Under "accept" the bisection runs on past the equal item,
  // so the second 2 goes in before the first one, at index 1.
  const Caso casos[] = {
      {TypeParam::dupIgnorar, {1, 2}, 1},
      {TypeParam::dupAceptar, {1, 2, 2}, 1},
  };
  for (const Caso& c : casos) {
    TypeParam l;
    l.Ordenada = true;
    l.Duplicados = c.politica;
    // Under every policy the first 2 lands at 0, and the 1 is then inserted before it at 0.
    EXPECT_EQ(l.Agregar(2), 0);
    EXPECT_EQ(l.Agregar(1), 0);
    EXPECT_EQ(l.Agregar(2), c.tercero);
    EXPECT_EQ(Valores(l), c.valores) << int(c.politica);
    EXPECT_EQ(l.IndiceDe(2), 1);
    EXPECT_EQ(l.IndiceDe(0), -1);
  }
  // Under dupError the repeated 2 throws, and the list keeps only 1 and 2.
  TypeParam l;
  l.Ordenada = true;
  l.Duplicados = TypeParam::dupError;
  l.Agregar(2);
  l.Agregar(1);
  EXPECT_EQ(Mensaje<TypeParam>([&] { l.Agregar(2); }),
            "Cannot add integer because it already exists");
  EXPECT_EQ(Valores(l), V({1, 2}));
}

// The list is built unsorted but already ascending, so bisection works on it. A miss reports the
// insertion point: 4 lies between 3 and 5 and gives 2, and 6 past the end gives 3. An empty list
// reports false and 0.
TYPED_TEST(ListaNumeros, BisectionGivesTheItemOrTheInsertionPoint) {
  TypeParam l;
  for (int v : {1, 3, 5}) l.Agregar(v);
  struct Caso { int valor; bool encontrado; int indice; };
  const Caso casos[] = {{0, false, 0}, {1, true, 0}, {2, false, 1}, {3, true, 1},
                        {4, false, 2}, {5, true, 2}, {6, false, 3}};
  for (const Caso& c : casos) {
    int indice = -5;
    EXPECT_EQ(l.Buscar(c.valor, indice), c.encontrado) << c.valor;
    EXPECT_EQ(indice, c.indice) << c.valor;
  }
  TypeParam vacia;
  int indice = -5;
  EXPECT_FALSE(vacia.Buscar(1, indice));
  EXPECT_EQ(indice, 0);
}

// Over a run of equal values the bisection stops at the first equal item it
// meets unless duplicates are accepted; then it runs on to the leftmost one.
// Five 2s: mid = 2 is equal; policy 0 stops there, policy 1 goes on to mid = 0.
TYPED_TEST(ListaNumeros, BisectionOverEqualValuesFollowsThePolicy) {
  TypeParam l;
  l.Ordenada = true;
  l.Duplicados = TypeParam::dupAceptar;
  for (int k = 0; k < 5; ++k) l.Agregar(2);
  int indice = -5;
  EXPECT_TRUE(l.Buscar(2, indice));
  EXPECT_EQ(indice, 0);
  // The items stay the same and only the policy changes: the search stops at mid 2, and Agregar
  // returns that index without adding a sixth 2.
  l.Duplicados = TypeParam::dupIgnorar;
  EXPECT_TRUE(l.Buscar(2, indice));
  EXPECT_EQ(indice, 2);
  EXPECT_EQ(l.Agregar(2), 2);
  EXPECT_EQ(l.GetNumero(), 5);
}

TYPED_TEST(ListaNumeros, SortingCarriesTheTagsAndLeavesAKeptSortedListAlone) {
  TypeParam l;
  l.Insertar(30, 3);
  l.Insertar(10, 1);
  l.Insertar(20, 2);
  l.Ordenar();
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{1, 2, 3}));
  EXPECT_EQ(Objetos(l), (std::vector<std::int32_t>{10, 20, 30}));
  // A descending order through the pluggable comparison.
  l.OrdenarCon([](const TypeParam& L, int I, int J) {
    return L.GetValor(I) < L.GetValor(J) ? 1 : (L.GetValor(I) > L.GetValor(J) ? -1 : 0);
  });
  EXPECT_EQ(Objetos(l), (std::vector<std::int32_t>{30, 20, 10}));
  // With Ordenada set, Ordenar leaves the descending order untouched, even though the order is not
  // ascending.
  l.Ordenada = true;
  l.Ordenar();
  EXPECT_EQ(Objetos(l), (std::vector<std::int32_t>{30, 20, 10}));
}

// Equal values end in the order the pivot-following quicksort leaves them,
// traced by hand: tags of 1, 2, 1, 1 tagged 10, 20, 30, 40 end as 30, 40, 10,
// 20 (a pivot index that did not follow its item would give 40, 10, 30, 20),
// and 2, 1, 2, 1 tagged 1, 2, 3, 4 end as 4, 2, 1, 3.
TYPED_TEST(ListaNumeros, TiesEndInTheQuicksortsOwnOrder) {
  struct Caso { std::vector<int> valores; std::vector<std::int32_t> objetos; };
  const Caso casos[] = {
      {{1, 2, 1, 1}, {30, 40, 10, 20}},
      {{2, 1, 2, 1}, {4, 2, 1, 3}},
  };
  // The scale makes the tags 10, 20, 30, 40 in the first case and 1, 2, 3, 4 in the second, that
  // is, the position plus one times the scale.
  const std::int32_t escala[] = {10, 1};
  for (int k = 0; k < 2; ++k) {
    TypeParam l;
    for (std::size_t i = 0; i < casos[k].valores.size(); ++i)
      l.Insertar(static_cast<std::int32_t>(i + 1) * escala[k], casos[k].valores[i]);
    l.Ordenar();
    EXPECT_EQ(Objetos(l), casos[k].objetos) << k;
  }
}

// Values 10 to 50 carry tags one higher. Removing index 1 (20) and then index 3 (50 after the
// shift) leaves 10, 30, 40 with their tags, and the capacity does not change.
TYPED_TEST(ListaNumeros, RemovingClosesTheGapAndKeepsTheBlock) {
  TypeParam l;
  for (int v : {10, 20, 30, 40, 50}) l.Insertar(v + 1, v);
  const int capacidad = l.GetCapacidad();
  l.Eliminar(1);
  l.Eliminar(3);
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{10, 30, 40}));
  EXPECT_EQ(Objetos(l), (std::vector<std::int32_t>{11, 31, 41}));
  EXPECT_EQ(l.GetCapacidad(), capacidad);
  // InsertarElemento gives the new item tag 0, Intercambiar moves tags along with values, and
  // Limpiar frees the block down to capacity 0.
  l.InsertarElemento(0, 5);
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{5, 10, 30, 40}));
  EXPECT_EQ(l.GetObjeto(0), 0);
  l.Intercambiar(0, 3);
  EXPECT_EQ(Objetos(l), (std::vector<std::int32_t>{41, 11, 31, 0}));
  l.Limpiar();
  EXPECT_EQ(l.GetNumero(), 0);
  EXPECT_EQ(l.GetCapacidad(), 0);
}

// Growth: +4 up to 8, +16 up to 64, then a quarter.
TYPED_TEST(ListaNumeros, TheBlockGrowsByTheRule) {
  // Worked: 13 adds go 4, 8, 12 and then 12 + 16 = 28. At 77 adds, 76 grows by a quarter to 95; at
  // 96 adds, 95 grows by 23 to 118.
  struct Caso { int agregados; int capacidad; };
  const Caso casos[] = {{1, 4},   {4, 4},   {5, 8},   {9, 12},  {13, 28},
                        {61, 76}, {76, 76}, {77, 95}, {96, 118}};
  for (const Caso& c : casos) {
    TypeParam l;
    for (int k = 0; k < c.agregados; ++k) l.Agregar(k);
    EXPECT_EQ(l.GetCapacidad(), c.capacidad) << c.agregados;
  }
  TypeParam l;
  // A capacity set by hand is used until it is full; the next add grows 3 by 4 to 7.
  l.SetCapacidad(3);
  for (int k = 0; k < 3; ++k) l.Agregar(k);
  EXPECT_EQ(l.GetCapacidad(), 3);
  l.Agregar(3);
  EXPECT_EQ(l.GetCapacidad(), 7);
  l.SetCapacidad(2);  // shrinking below the count drops the items above it
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{0, 1}));
}

// Eliminar on an empty list, and each access beyond the single item or below 0, raise the same
// message.
TYPED_TEST(ListaNumeros, AnIndexOutsideTheItemsIsAListError) {
  TypeParam l;
  EXPECT_EQ(Mensaje<TypeParam>([&] { l.Eliminar(0); }), "List index Error");
  l.Agregar(7);
  const std::vector<std::function<void()>> accesos = {
      [&] { (void)l.GetValor(1); },      [&] { (void)l.GetValor(-1); },
      [&] { (void)l.GetObjeto(1); },     [&] { l.SetObjeto(1, 3); },
      [&] { l.Eliminar(-1); },           [&] { l.Eliminar(1); },
      [&] { l.Intercambiar(0, 1); },     [&] { l.InsertarElemento(2, 1); },
  };
  for (std::size_t k = 0; k < accesos.size(); ++k)
    EXPECT_EQ(Mensaje<TypeParam>(accesos[k]), "List index Error") << k;
  // Callers that catch the standard range error catch it too.
  EXPECT_THROW(l.GetValor(5), std::out_of_range);
  // None of the failed calls changed the list.
  EXPECT_EQ(Valores(l), (std::vector<typename TypeParam::TValor>{7}));
}

TYPED_TEST(ListaNumeros, EventsBracketEachChangeUnlessUpdatesAreHeld) {
  std::vector<std::string> registro;
  auto l = std::make_unique<TypeParam>();
  l->OnCambiando = [&](TypeParam& L) { registro.push_back("antes " + std::to_string(L.GetNumero())); };
  l->OnCambio = [&](TypeParam& L) { registro.push_back("despues " + std::to_string(L.GetNumero())); };
  l->Agregar(2);
  l->Insertar(9, 1);  // an append, then the tag
  l->Ordenar();
  l->Intercambiar(0, 1);  // part of a sort: silent
  l->Eliminar(0);
  EXPECT_EQ(registro, (std::vector<std::string>{"antes 0", "despues 1", "antes 1", "despues 2",
                                                "antes 2", "despues 2", "antes 2", "despues 2",
                                                "antes 2", "despues 1"}));
  registro.clear();
  // While ContadorActualizacion is nonzero, neither OnCambiando nor OnCambio fires, whether for
  // adds or for clears.
  l->ContadorActualizacion = 1;
  l->Agregar(4);
  l->Limpiar();
  EXPECT_TRUE(registro.empty());
  l->ContadorActualizacion = 0;
  l->Limpiar();  // already empty: no change
  l->Agregar(3);
  registro.clear();
  // Destroying the list fires no event.
  l.reset();
  EXPECT_TRUE(registro.empty());
}

// Copy construction keeps the items, the tags and Ordenada, but leaves OnCambio empty. The source
// is kept sorted, so values 1 and 3 carry tags 8 and 7.
TYPED_TEST(ListaNumeros, ACopyHasTheItemsButNotTheListeners) {
  TypeParam origen;
  origen.Ordenada = true;
  origen.Duplicados = TypeParam::dupAceptar;
  origen.Insertar(7, 3);
  origen.Insertar(8, 1);
  int avisos = 0;
  origen.OnCambio = [&](TypeParam&) { ++avisos; };
  const TypeParam copia(origen);
  EXPECT_EQ(Valores(copia), Valores(origen));
  EXPECT_EQ(Objetos(copia), (std::vector<std::int32_t>{8, 7}));
  EXPECT_TRUE(copia.Ordenada);
  EXPECT_FALSE(copia.OnCambio);

  TypeParam destino;
  for (int k = 0; k < 10; ++k) destino.Agregar(k);
  int avisosDestino = 0;
  destino.OnCambio = [&](TypeParam&) { ++avisosDestino; };
  // Ten adds left destino at capacity 12. Assigning two items keeps that block and fires destino's
  // OnCambio once, while origen's listener never fires.
  destino = origen;
  EXPECT_EQ(Objetos(destino), (std::vector<std::int32_t>{8, 7}));
  EXPECT_EQ(destino.GetCapacidad(), 12);  // the block was large enough
  EXPECT_EQ(avisosDestino, 1);
  EXPECT_EQ(avisos, 0);

  // Copying an empty list gives capacity 0. Assigning an empty list empties destino but keeps its
  // capacity of 12.
  const TypeParam vacia;
  TypeParam copiaVacia(vacia);
  EXPECT_EQ(copiaVacia.GetCapacidad(), 0);
  copiaVacia = vacia;
  destino = vacia;
  EXPECT_EQ(destino.GetNumero(), 0);
  EXPECT_EQ(destino.GetCapacidad(), 12);
}
