// The selection of the cycle results: blocks and counts, clicks, drags and
// header clicks, the grid's geometry, and the existence rule applied to clicks.
#include <gtest/gtest.h>

#include "../model/MecanismosPrueba.h"
#include "UnSeleccionResultados.h"

namespace {

constexpr int Posicion = 2, Cir = 1, ParInercia = 8, FEquilibrante = 9, PEquilibrante = 10;
constexpr int FEnlace = 5;
constexpr int X = 2, Y = 3;

// The default four-bar (its crank turned by a rotating motor), its four
// points and three bars in the selection as the factories list them.
struct TSeleccionCuatroBarras {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TSeleccionResultados S;
  TMotorResultados Motor{F.Manivela, true};

  TSeleccionCuatroBarras() {
    for (TEntidad* P : {static_cast<TEntidad*>(F.O2), static_cast<TEntidad*>(F.A),
                        static_cast<TEntidad*>(F.B), static_cast<TEntidad*>(F.O4)})
      S.AgregarPunto(P);
    for (TEntidad* L : {F.Manivela, F.Acoplador, F.Balancin}) S.AgregarEslabon(L);
  }
  int Fila(TPaginaResultados Pagina, const TEntidad* E) const {
    for (int f = 0; f < S.NumeroEntidades(Pagina); ++f)
      if (S.Entidad(Pagina, f) == E) return f;
    return -1;
  }
  TEfectoPulsacion Izquierdo(TPaginaResultados Pagina, const TEntidad* E, int Columna, int Slot) {
    const TEfectoPulsacion R = S.Pulsar(Pagina, Fila(Pagina, E), Columna, Slot, brIzquierdo, Motor);
    S.Soltar();
    return R;
  }
};

TEST(SeleccionResultados, CountFollowsTicksAndDeletions) {
  TSeleccionCuatroBarras T;
  EXPECT_TRUE(T.S.SeleccionVacia());
  for (const TEntidad* P : {static_cast<TEntidad*>(T.F.A), static_cast<TEntidad*>(T.F.B)})
    for (int k : {X, Y}) EXPECT_EQ(T.Izquierdo(pagPuntos, P, Posicion, k), epCambio);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 4);
  EXPECT_EQ(T.S.NumSeleccionados(pagEslabones), 0);
  EXPECT_FALSE(T.S.SeleccionVacia());
  T.S.EliminarPunto(T.F.A);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 2);
  EXPECT_EQ(T.S.NumeroEntidades(pagPuntos), 3);
  // B kept its own bytes after A's block went.
  const int b = T.Fila(pagPuntos, T.F.B);
  EXPECT_TRUE(T.S.Seleccionado(pagPuntos, b, Posicion, X));
  EXPECT_TRUE(T.S.Seleccionado(pagPuntos, b, Posicion, Y));
  EXPECT_FALSE(T.S.Seleccionado(pagPuntos, b, Posicion, 0));
  // A link tick, then everything unticked on both pages.
  EXPECT_EQ(T.Izquierdo(pagEslabones, T.F.Acoplador, Posicion, 0), epCambio);
  EXPECT_EQ(T.Izquierdo(pagEslabones, T.F.Acoplador, Posicion, 0), epCambio);
  for (int k : {X, Y}) T.Izquierdo(pagPuntos, T.F.B, Posicion, k);
  EXPECT_TRUE(T.S.SeleccionVacia());
}

TEST(SeleccionResultados, HeaderClickCountsOnlyTransitions) {
  TSeleccionCuatroBarras T;
  T.S.EliminarPunto(T.F.O4);  // three points
  EXPECT_EQ(T.S.PulsarCabecera(pagPuntos, Posicion, X, brIzquierdo), epCambio);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 3);
  EXPECT_EQ(T.S.PulsarCabecera(pagPuntos, Posicion, X, brIzquierdo), epNada);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 3);
  EXPECT_EQ(T.S.PulsarCabecera(pagPuntos, Posicion, X, brDerecho), epCambio);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 0);
  // The header ignores the existence rule: "F.Enlace" of end points is set too.
  T.S.PulsarCabecera(pagPuntos, 7, 0, brIzquierdo);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 3);
  // A scalar column has one slot; the name column none.
  EXPECT_EQ(T.S.PulsarCabecera(pagEslabones, Posicion, 1, brIzquierdo), epNada);
  EXPECT_EQ(T.S.PulsarCabecera(pagEslabones, 0, 0, brIzquierdo), epNada);
}

TEST(SeleccionResultados, DragsSetAndClearWithoutToggling) {
  TSeleccionCuatroBarras T;
  const int a = T.Fila(pagPuntos, T.F.A);
  // Slot 1 already set: a left drag sets, it never toggles back.
  T.Izquierdo(pagPuntos, T.F.A, 3, 1);
  EXPECT_EQ(T.S.Pulsar(pagPuntos, a, 3, 0, brIzquierdo, T.Motor), epCambio);
  EXPECT_EQ(T.S.Arrastrar(pagPuntos, a, 3, 0, brIzquierdo, T.Motor), epNada);  // same slot
  for (int k = 1; k < 4; ++k) T.S.Arrastrar(pagPuntos, a, 3, k, brIzquierdo, T.Motor);
  T.S.Soltar();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(T.S.Seleccionado(pagPuntos, a, 3, k)) << k;
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 4);
  EXPECT_EQ(T.S.Pulsar(pagPuntos, a, 3, 3, brDerecho, T.Motor), epCambio);
  for (int k = 2; k >= 0; --k) T.S.Arrastrar(pagPuntos, a, 3, k, brDerecho, T.Motor);
  T.S.Soltar();
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 0);
  // Moving with no button down changes nothing.
  EXPECT_EQ(T.S.Arrastrar(pagPuntos, a, 3, 2, brNinguno, T.Motor), epNada);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 0);
}

TEST(SeleccionResultados, GeometryMapsPixelsToColumnsAndSlots) {
  TGeometriaSeleccion G;
  struct TCaso {
    TPaginaResultados Pagina;
    int X, Columna, Slot;
  };
  // Points: 112, then eight vector columns of 64. Links: 112, CIR 64, three
  // scalars of 16, two joint forces of 80, 64, 16, 64, 16.
  const TCaso Casos[] = {
      {pagPuntos, 0, 0, 0},           {pagPuntos, 111, 0, 6},
      {pagPuntos, 112 + 64 + 40, Posicion, 2}, {pagPuntos, 112 + 8 * 64 - 1, 8, 3},
      {pagPuntos, 112 + 8 * 64, -1, -1},   {pagEslabones, 112 + 64, Posicion, 0},
      {pagEslabones, 112 + 64 + 3 * 16 + 64 + 5, FEnlace, 4},
      {pagEslabones, 112 + 64 + 48 + 160 + 64 + 16 + 64 + 15, PEquilibrante, 0},
  };
  for (const TCaso& C : Casos) {
    int Slot = -9;
    EXPECT_EQ(G.ColumnaEnX(C.Pagina, C.X, Slot), C.Columna) << C.X;
    EXPECT_EQ(Slot, C.Slot) << C.X;
  }
  EXPECT_EQ(G.AnchoTotal(pagPuntos), 624);
  EXPECT_EQ(G.AnchoTotal(pagEslabones), 112 + 64 + 48 + 160 + 64 + 16 + 64 + 16);
}

TEST(SeleccionResultados, ClicksFollowTheExistenceRule) {
  TSeleccionCuatroBarras T;
  struct TCaso {
    TPaginaResultados Pagina;
    const TEntidad* Entidad;
    int Columna, Slot;
    TEfectoPulsacion Efecto;
  };
  const TCaso Casos[] = {
      // The driving bar of a rotating motor has a torque and no force.
      {pagEslabones, T.F.Manivela, PEquilibrante, 0, epCambio},
      {pagEslabones, T.F.Manivela, FEquilibrante, 2, epNada},
      // Any other bar has neither.
      {pagEslabones, T.F.Acoplador, PEquilibrante, 0, epNada},
      {pagEslabones, T.F.Acoplador, FEquilibrante, 2, epNada},
      {pagEslabones, T.F.Acoplador, ParInercia, 0, epCambio},
      // A scalar column's cell holds one slot; the joint-force name slot none.
      {pagEslabones, T.F.Acoplador, ParInercia, 1, epNada},
      {pagEslabones, T.F.Acoplador, FEnlace, 4, epNada},
      {pagEslabones, T.F.Acoplador, FEnlace, 3, epCambio},
      {pagEslabones, T.F.Acoplador, Cir, 2, epCambio},
      // "F.Enlace" of points only for pin supports, "F.Inercia" only for points with mass.
      {pagPuntos, T.F.O2, 7, 0, epCambio},
      {pagPuntos, T.F.A, 7, 0, epNada},
      {pagPuntos, T.F.A, 8, 0, epCambio},
      {pagPuntos, T.F.O4, 8, 0, epNada},
      // The name column: the swatch asks for the picker.
      {pagPuntos, T.F.A, 0, 0, epColor},
      {pagPuntos, T.F.A, 0, 3, epNada},
  };
  for (const TCaso& C : Casos)
    EXPECT_EQ(T.Izquierdo(C.Pagina, C.Entidad, C.Columna, C.Slot), C.Efecto)
        << C.Pagina << " " << C.Columna << " " << C.Slot;
  EXPECT_EQ(T.S.NumSeleccionados(pagEslabones), 4);
  EXPECT_EQ(T.S.NumSeleccionados(pagPuntos), 2);
}

TEST(SeleccionResultados, AnEmptyPageHasOneRowThatIgnoresClicks) {
  TSeleccionResultados S;
  const TMotorResultados Motor{};
  EXPECT_EQ(S.NumeroFilas(pagEslabones), 1);
  EXPECT_EQ(S.Entidad(pagEslabones, 0), nullptr);
  for (int c = 0; c < NumeroColumnasPagina(pagEslabones); ++c) {
    EXPECT_EQ(S.Pulsar(pagEslabones, 0, c, 0, brIzquierdo, Motor), epNada);
    EXPECT_EQ(S.Arrastrar(pagEslabones, 0, c, 1, brIzquierdo, Motor), epNada);
    EXPECT_EQ(S.PulsarCabecera(pagEslabones, c, 0, brIzquierdo), epNada);
  }
  EXPECT_TRUE(S.SeleccionVacia());
}

}  // namespace

#include "MundoCapas.h"

namespace {

TEST(SeleccionResultados, ThePanelObserverAddsAndRemovesRows) {
  TMundoCapas W;
  TSeleccionResultados S;
  int Avisos = 0;
  S.AlCambiarFilas = [&](TPaginaResultados) { ++Avisos; };
  W.Observador.Seleccion = &S;
  W.Fixture();
  auto Fila = [&](TPaginaResultados Pagina, const TEntidad* E) {
    for (int f = 0; f < S.NumeroEntidades(Pagina); ++f)
      if (S.Entidad(Pagina, f) == E) return f;
    return -1;
  };
  ASSERT_GE(Fila(pagPuntos, W.D.C), 0);
  ASSERT_GE(Fila(pagEslabones, W.D.Eslabon1), 0);
  ASSERT_GE(Fila(pagEslabones, W.F.Manivela), 0);
  const int Puntos = S.NumeroEntidades(pagPuntos), Eslabones = S.NumeroEntidades(pagEslabones);
  EXPECT_EQ(Avisos, Puntos + Eslabones);
  S.PulsarCabecera(pagPuntos, 2, 2, brIzquierdo);
  S.Establecer(pagEslabones, Fila(pagEslabones, W.D.Eslabon1), 2, 0, true);
  S.Establecer(pagEslabones, Fila(pagEslabones, W.F.Manivela), 2, 0, true);
  // The dyad goes with its joint C, its pivot and its two links.
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(Fila(pagPuntos, W.D.C), -1);
  EXPECT_EQ(S.NumeroEntidades(pagPuntos), Puntos - 2);
  EXPECT_EQ(S.NumeroEntidades(pagEslabones), Eslabones - 2);
  EXPECT_EQ(S.NumSeleccionados(pagPuntos), Puntos - 2);
  EXPECT_EQ(S.NumSeleccionados(pagEslabones), 1);
  W.Observador.Seleccion = nullptr;
}

}  // namespace
