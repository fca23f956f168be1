// The board's pick menu and the candidates of the add-dyad mode, over the
// fixture's mechanism at position 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoCapas.h"
#include "UnModoManipulacion.h"

namespace {

struct TElemento {
  std::string Titulo;
  int Etiqueta;
  bool NuevoGrupo;
  bool operator==(const TElemento&) const = default;
};

std::vector<TElemento> Menu(const TMundoCapas& W, TVector Punto, unsigned Banderas) {
  std::vector<TElemento> r;
  for (const TElementoMenuEntidad& E : W.Filtros.ConstruirMenuEntidades(0, Punto, Banderas))
    r.push_back({E.Titulo, E.Etiqueta, E.NuevoGrupo});
  return r;
}

// The add mode restored whatever a test leaves.
struct TModo {
  ~TModo() { ModoManipulacion = ManipulacionNinguna; }
};

}  // namespace

TEST(MenuEntidades, ThePointFirstThenTheLinksThroughIt) {
  TMundoCapas W;
  W.Fixture();
  const TVector A = W.F.A->GetPosicion(0);
  // Tree order: the four-bar (0), O2 (1), Barra 2 (2), A (3), Barra 3 (4).
  EXPECT_EQ(Menu(W, A, menuPuntos | menuEslabones),
            (std::vector<TElemento>{{"Punto A", 3, false}, {"Barra 2", 2, true}, {"Barra 3", 4, false}}));
  EXPECT_EQ(Menu(W, A, menuSoloPuntos | menuEslabones),
            (std::vector<TElemento>{{"Punto A", 3, false}}));
  // Without the points' flag the links open the menu: no new group.
  EXPECT_EQ(Menu(W, A, menuEslabones),
            (std::vector<TElemento>{{"Barra 2", 2, false}, {"Barra 3", 4, false}}));
  // 17 px from A at 50 px per unit is beyond the 16 px tolerance of a point.
  EXPECT_TRUE(Menu(W, Vector(A.X + 0.34L, A.Y), menuPuntos).empty());
  EXPECT_EQ(Menu(W, Vector(A.X + 0.3L, A.Y), menuPuntos).size(), 1u);
}

TEST(MenuEntidades, TheFrameLinkHiddenAndBlockedEntitiesAreNeverListed) {
  TMundoCapas W;
  W.Fixture();
  const TVector A = W.F.A->GetPosicion(0);
  W.BarraFija()->Dibujable = true;
  W.F.Acoplador->Dibujable = false;
  W.F.Manivela->SetBloqueada(0, true);
  EXPECT_EQ(Menu(W, A, menuPuntos | menuEslabones | menuElementosFijos),
            (std::vector<TElemento>{{"Punto A", 3, false}}));
  W.F.A->Dibujable = false;
  EXPECT_TRUE(Menu(W, A, menuPuntos | menuEslabones).empty());
}

TEST(MenuEntidades, AddingAnElementListsCandidatesOnly) {
  TMundoCapas W;
  TModo Modo;
  W.Fixture();
  const TVector A = W.F.A->GetPosicion(0);
  ModoManipulacion = ManipulacionAgregar;
  EXPECT_TRUE(Menu(W, A, menuPuntos | menuEslabones).empty());
  W.F.Acoplador->SetEstado(1);
  EXPECT_EQ(Menu(W, A, menuPuntos | menuEslabones), (std::vector<TElemento>{{"Barra 3", 4, false}}));
  ModoManipulacion = ManipulacionZoom;
  EXPECT_EQ(Menu(W, A, menuPuntos | menuEslabones).size(), 3u);
}

TEST(MenuEntidades, CandidatesOfAMovingDyad) {
  TMundoCapas W;
  W.Fixture();
  TNodoArbol* Seleccionado = nullptr;
  W.Filtros.Enganches.GetNodoSeleccionado = [&Seleccionado] { return Seleccionado; };
  auto Estados = [&W] {
    std::vector<int> r;
    for (const TEntidad* E : std::initializer_list<const TEntidad*>{
             W.F.O2, W.F.A, W.F.B, W.F.O4, W.D.C, W.D.Pivote, W.F.Manivela})
      r.push_back(E->GetEstado());
    return r;
  };
  EXPECT_TRUE(W.Filtros.MarcarCandidatos(codigoDiada4BarrasMovil));
  EXPECT_EQ(Estados(), (std::vector<int>{0, 1, 1, 0, 1, 0, 0}));
  W.Filtros.DesmarcarCandidatos();
  EXPECT_EQ(Estados(), (std::vector<int>(7, 0)));
  // Never the selected node.
  Seleccionado = W.F.A->GetNodo();
  EXPECT_TRUE(W.Filtros.MarcarCandidatos(codigoDiada4BarrasMovil));
  EXPECT_EQ(Estados(), (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
  // Unmarking leaves the selected state (2).
  W.F.Acoplador->SetEstado(2);
  W.Filtros.DesmarcarCandidatos();
  EXPECT_EQ(Estados(), (std::vector<int>(7, 0)));
  EXPECT_EQ(W.F.Acoplador->GetEstado(), 2);
  // A fixed dyad marks nothing.
  EXPECT_FALSE(W.Filtros.MarcarCandidatos(codigoDiada4BarrasFija));
  EXPECT_EQ(Estados(), (std::vector<int>(7, 0)));
}

TEST(MenuEntidades, CandidatesOfAMovingCrankSliderDyad) {
  TMundoCapas W;
  W.Fixture();
  TNodoArbol* Seleccionado = nullptr;
  W.Filtros.Enganches.GetNodoSeleccionado = [&Seleccionado] { return Seleccionado; };
  // Nothing selected: one pass over "Eslabones", the bars.
  EXPECT_TRUE(W.Filtros.MarcarCandidatos(codigoDiadaBielaManivelaMovil));
  EXPECT_EQ(W.F.Manivela->GetEstado(), 1);
  EXPECT_EQ(W.D.Eslabon1->GetEstado(), 1);
  EXPECT_EQ(W.F.A->GetEstado(), 0);
  W.Filtros.DesmarcarCandidatos();
  // A bar selected: its points are in "Puntos".
  Seleccionado = W.F.Acoplador->GetNodo();
  EXPECT_TRUE(W.Filtros.MarcarCandidatos(codigoDiadaBielaManivelaMovil));
  EXPECT_EQ(W.F.A->GetEstado(), 1);
  EXPECT_EQ(W.F.O2->GetEstado(), 0);
  EXPECT_EQ(W.F.Acoplador->GetEstado(), 0);
  W.Filtros.DesmarcarCandidatos();
}
