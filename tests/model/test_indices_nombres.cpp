// The two indexes names are built from: an entity's place in its registry
// list (GetIndice), through every change of the lists, and the index of the
// tree's nodes by name that the file reader looks names up in, against the
// walk of the whole tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnArbol.h"
#include "UnIndiceNombres.h"
#include "UnTListaEntidades.h"
#include "UnTPuntoFijo.h"

namespace {

// What GetIndice means: the first place of the entity in its own list, -1
// when it has none or is not in it.
int PrimerLugar(const TEntidad& E) {
  const TListaEntidad* L = E.GetLista();
  if (!L) return -1;
  const auto i = std::find(L->begin(), L->end(), &E);
  return i == L->end() ? -1 : static_cast<int>(i - L->begin());
}

// The twelve lists of a registry, with their names.
std::vector<std::pair<const char*, const TListaEntidad*>> Listas(const TListaEntidades& L) {
  return {{"Puntos", &L.Puntos()},
          {"Eslabones", &L.Eslabones()},
          {"Excentricidades", &L.Excentricidades()},
          {"Apoyos", &L.Apoyos()},
          {"Barras", &L.Barras()},
          {"Deslizaderas", &L.Deslizaderas()},
          {"Muelles", &L.Muelles()},
          {"Amortiguadores", &L.Amortiguadores()},
          {"Grupos", &L.Grupos()},
          {"PuntosAsociados", &L.PuntosAsociados()},
          {"PuntosFijos", &L.PuntosFijos()},
          {"Rectas", &L.Rectas()}};
}

int Veces(const TListaEntidad& Lista, const TEntidad* E) {
  return static_cast<int>(std::count(Lista.begin(), Lista.end(), E));
}

// What a search of the registry's lists says of E against what E answers:
// its place is its first in its own list; it stands at most once in each
// list, and in none when it answers no registry list; a bar, a slider or a
// coupler point stands also in the list it shadows.
void EsperarLugar(const TListaEntidades& L, const TEntidad* E) {
  EXPECT_EQ(E->GetIndice(), PrimerLugar(*E));
  bool Propia = false;
  for (const auto& [Nombre, Lista] : Listas(L)) {
    SCOPED_TRACE(Nombre);
    EXPECT_LE(Veces(*Lista, E), 1);
    Propia = Propia || E->GetLista() == Lista;
  }
  if (Propia) {
    EXPECT_GE(E->GetIndice(), 0);
  } else {
    for (const auto& [Nombre, Lista] : Listas(L)) EXPECT_EQ(Veces(*Lista, E), 0) << Nombre;
  }
  if (Veces(L.Barras(), E) + Veces(L.Deslizaderas(), E) > 0) {
    EXPECT_EQ(Veces(L.Eslabones(), E), 1);
  }
  if (Veces(L.PuntosAsociados(), E) > 0) {
    EXPECT_EQ(Veces(L.Puntos(), E), 1);
  }
}

class IndiceEntidad : public PruebaModelo {};
class IndiceNombres : public PruebaModelo {};

}  // namespace

// Every change the registry offers: each kind registered, the frame link put
// in front, one removed, one registered again, a registration repeated (also
// under another kind), several removed at once, one removed after a repeated
// registration, and a list kept by hand. After each step every entity
// answers the place a search of the lists finds.
TEST_F(IndiceEntidad, FollowsEveryChangeOfTheLists) {
  TListaEntidades L;
  std::vector<std::unique_ptr<TEntidad>> Propias;
  auto Barra = [&] { return Propias.emplace_back(std::make_unique<TBarra>(nullptr, 0, nullptr)).get(); };
  auto Punto = [&] {
    return Propias.emplace_back(std::make_unique<TPuntoExtremo>(nullptr, 0, nullptr)).get();
  };
  TEntidad* B[5] = {Barra(), Barra(), Barra(), Barra(), Barra()};
  TEntidad* S = Barra();  // the registry takes any class: it stands for a slider
  TEntidad* P[4] = {Punto(), Punto(), Punto(), Punto()};
  // One of each other kind.
  TEntidad* Apoyo = Punto();
  TEntidad* Excentricidad = Barra();
  TEntidad* Grupo = Punto();
  TEntidad* Recta = Punto();
  TEntidad* Muelle = Punto();
  TEntidad* Amortiguador = Punto();
  TEntidad* Fijo = Punto();
  TListaEntidad Mano;

  struct TPaso {
    const char* Que;
    std::function<void()> Hacer;
    std::vector<std::pair<TEntidad*, int>> Esperados;  // worked out by hand
  };
  const TPaso Pasos[] = {
      {"registered",
       [&] {
         for (int i = 0; i < 4; ++i) L.AgregarBarra(B[i]);
         L.AgregarDeslizadera(S);
         L.AgregarPunto(P[0]);
         L.AgregarPuntoAsociado(P[1]);
         L.AgregarPunto(P[2]);
         L.AgregarApoyo(Apoyo);
         L.AgregarExcentricidad(Excentricidad);
         L.AgregarGrupo(Grupo);
         L.AgregarRecta(Recta);
         L.AgregarMuelle(Muelle);
         L.AgregarAmortiguador(Amortiguador);
         L.AgregarPuntoFijo(Fijo);
       },
       {{B[0], 0}, {B[3], 3}, {S, 4}, {P[1], 1}, {P[2], 2}, {P[3], -1}, {Apoyo, 0},
        {Excentricidad, 0}, {Grupo, 0}, {Recta, 0}, {Muelle, 0}, {Amortiguador, 0}, {Fijo, 0}}},
      {"the frame link in front", [&] { L.AgregarEslabonFijo(B[4]); },
       {{B[4], 0}, {B[0], 1}, {B[3], 4}, {S, 5}}},
      {"a bar removed", [&] { L.Eliminar(B[1]); },
       {{B[1], -1}, {B[0], 1}, {B[2], 2}, {B[3], 3}, {S, 4}}},
      {"a coupler point removed", [&] { L.Eliminar(P[1]); }, {{P[1], -1}, {P[0], 0}, {P[2], 1}}},
      {"registered again", [&] { L.AgregarBarra(B[1]); }, {{B[1], 5}, {S, 4}}},
      {"a registration repeated", [&] { L.AgregarEslabon(B[2]); }, {{B[2], 2}, {B[1], 5}}},
      {"a point registered as a link too", [&] { L.AgregarEslabon(P[0]); }, {{P[0], 0}, {B[1], 5}}},
      {"the frame link registered again", [&] { L.AgregarEslabonFijo(B[4]); },
       {{B[4], 0}, {B[0], 1}}},
      // Links [B4, B0, B2, B3, S, B1], bars [B0, B2, B3, B1], points [P0, P2].
      {"several at once", [&] { L.Eliminar(TListaEntidad{B[0], P[2], Apoyo, S, Grupo, Recta}); },
       {{B[0], -1}, {S, -1}, {B[4], 0}, {B[2], 1}, {B[3], 2}, {B[1], 3}, {P[2], -1}, {P[0], 0},
        {Apoyo, -1}, {Grupo, -1}, {Recta, -1}, {Muelle, 0}}},
      {"removed after a repeated registration",
       [&] {
         L.AgregarBarra(B[3]);
         L.Eliminar(B[3]);
       },
       {{B[3], -1}, {B[4], 0}, {B[2], 1}, {B[1], 2}}},
      {"a list kept by hand, the entity twice in it",
       [&] {
         Mano = {P[1], P[3], P[1]};
         P[1]->SetLista(&Mano);
         P[3]->SetLista(&Mano);
       },
       {{P[1], 0}, {P[3], 1}, {P[0], 0}}},
      {"a list kept by hand is not the registry's", [&] { L.Eliminar(P[3]); },
       {{P[3], 1}, {P[1], 0}}},
  };
  for (const TPaso& Paso : Pasos) {
    SCOPED_TRACE(Paso.Que);
    Paso.Hacer();
    for (const auto& [E, Indice] : Paso.Esperados) EXPECT_EQ(E->GetIndice(), Indice);
    for (const auto& E : Propias) EsperarLugar(L, E.get());
  }
  EXPECT_EQ(L.Barras(), (TListaEntidad{B[2], B[1]}));
  EXPECT_TRUE(L.Deslizaderas().empty());
  EXPECT_TRUE(L.PuntosAsociados().empty());
  for (const auto& E : Propias) L.Eliminar(E.get());
  for (const auto& [Nombre, Lista] : Listas(L)) EXPECT_TRUE(Lista->empty()) << Nombre;
}

// The tree editing: dyads and coupler points added and deleted (a deleted
// dyad takes the one hung on its joint along), and the names that follow.
TEST_F(IndiceEntidad, NamesFollowTheTreeEditing) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D1 = M.CrearDiadaFija(*F.B);
  M.CrearDiadaFija(*D1.C);
  const TDiadaMontada D3 = M.CrearDiadaFija(*F.B);
  TNodoArbol* Asociado = CrearPuntoAsociado(F.Acoplador->GetNodo());
  auto TodosEnSuLugar = [] {
    for (const auto& [Nombre, Lista] : Listas(ListaEntidades()))
      for (const TEntidad* E : *Lista) EXPECT_EQ(E->TEntidad::GetIndice(), PrimerLugar(*E));
  };
  TodosEnSuLugar();
  // Points A, B, C (D1), D (D2), E (D3), F (the coupler point); D3 is group 3
  // and its links the 9th and 10th of the frame link, crank, coupler, rocker
  // and the dyads' bars.
  EXPECT_EQ(D3.Diada->GetNombreCompleto(), "Dda. 4 Barras Fija 3");
  EXPECT_EQ(D3.C->GetNombreCompleto(), "Punto E");
  EXPECT_EQ(D3.Pivote->GetNombreCompleto(), "Apoyo O10");
  EXPECT_EQ(Asociado->GetDatos()->GetNombreCompleto(), "Punto F");

  M.Arbol.Eliminar(D1.Diada->GetNodo());
  EliminarNodosVacios(M.Arbol);
  TodosEnSuLugar();
  // D2 went with D1: points A, B, E, F, and D3 the first group with the
  // 5th and 6th links.
  EXPECT_EQ(D3.Diada->GetNombreCompleto(), "Dda. 4 Barras Fija 1");
  EXPECT_EQ(D3.C->GetNombreCompleto(), "Punto C");
  EXPECT_EQ(D3.Eslabon0->GetNombreCompleto(), "Barra 5");
  EXPECT_EQ(D3.Pivote->GetNombreCompleto(), "Apoyo O6");
  EXPECT_EQ(Asociado->GetDatos()->GetNombreCompleto(), "Punto D");

  M.Arbol.Eliminar(Asociado);
  const TDiadaMontada D4 = M.CrearDiadaFija(*D3.C);
  TodosEnSuLugar();
  EXPECT_EQ(D4.Diada->GetNombreCompleto(), "Dda. 4 Barras Fija 2");
  EXPECT_EQ(D4.C->GetNombreCompleto(), "Punto D");
  EXPECT_EQ(D4.Pivote->GetNombreCompleto(), "Apoyo O8");
}

// A dyad added after the index was built, as the file reader adds them, and
// fixed points named alike in different places of the tree, added in the
// middle of it and out of tree order (the later in the tree first), and a
// coupler point: the index answers every name and occurrence as the walk
// does, reference nodes never among them.
TEST_F(IndiceNombres, AnswersAsTheWalkOfTheTree) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  // The first group: its fixed point is "Punto Fijo F1".
  const TDiadaElementoMontada S = M.CrearDiadaElemento(codigoDiadaMuelleFija, *F.B);
  TIndiceNombres Indice(M.Arbol);
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  Indice.Agregar(D.Diada->GetNodo());
  struct TAgregado {
    TNodoArbol* Nodo;
    const char* Nombre;  // by hand: "F" + the carrier's index + 1
  };
  const TAgregado Agregados[] = {
      {CrearPuntoFijo(F.A->GetNodo()), "Punto Fijo F1"},         // the first point
      {CrearPuntoFijo(F.B->GetNodo()), "Punto Fijo F2"},         // the second point
      {CrearPuntoFijo(F.Manivela->GetNodo()), "Punto Fijo F2"},  // link 1
      {CrearPuntoAsociado(F.Acoplador->GetNodo()), "Punto D"},   // after A, B and C
  };
  for (const TAgregado& A : Agregados) {
    ASSERT_EQ(A.Nodo->GetDatos()->GetNombreCompleto(), A.Nombre);
    Indice.Agregar(A.Nodo);
  }
  ASSERT_EQ(S.Fijo->GetNombreCompleto(), "Punto Fijo F1");
  const TIndiceNombres Completo(M.Arbol);

  TNodoArbol* N = nullptr;
  ASSERT_TRUE(Indice.Buscar("Punto Fijo F1", N));
  EXPECT_EQ(N, Agregados[0].Nodo);
  ASSERT_TRUE(Indice.Buscar("Punto Fijo F1", N, 2));
  EXPECT_EQ(N, S.Fijo->GetNodo());
  ASSERT_TRUE(Indice.Buscar("Punto Fijo F2", N));
  EXPECT_EQ(N, Agregados[2].Nodo);
  ASSERT_TRUE(Indice.Buscar("Punto C", N));
  EXPECT_EQ(N, D.C->GetNodo());
  ASSERT_TRUE(Indice.Buscar("Punto B", N));
  EXPECT_EQ(N, F.B->GetNodo());
  EXPECT_FALSE(Indice.Buscar("Punto B", N, 2));
  EXPECT_EQ(N, nullptr);
  EXPECT_FALSE(Indice.Buscar("Barra 9", N));

  int Nodos = 0;
  for (TNodoArbol* Nodo = M.Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente()) {
    const TEntidad* E = Nodo->GetDatos();
    if (!E) continue;
    const std::string Nombre = E->GetNombreCompleto();
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(Nombre + " #" + std::to_string(k));
      TNodoArbol* Recorrido = nullptr;
      TNodoArbol* Indexado = nullptr;
      TNodoArbol* DeCompleto = nullptr;
      const bool Hay = BuscarNodoPorNombre(M.Arbol, Nombre, Recorrido, k);
      EXPECT_EQ(Indice.Buscar(Nombre, Indexado, k), Hay);
      EXPECT_EQ(Completo.Buscar(Nombre, DeCompleto, k), Hay);
      EXPECT_EQ(Indexado, Recorrido);
      EXPECT_EQ(DeCompleto, Recorrido);
    }
    ++Nodos;
  }
  EXPECT_EQ(Nodos, M.Arbol.GetNumeroNodos());
}
