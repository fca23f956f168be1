// The layers model over mechanisms built by the tree factories: the reset,
// what each entity registers, the captions, the switches, the order of the
// nodes, the tabs and what a listener hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/EntidadesPrueba.h"
#include "../model/DeslizaderasPrueba.h"
#include "MundoCapas.h"
#include "UnCodigoEntidad.h"
#include "UnTablaCapas.h"

namespace {

// A listener that writes what it hears.
class TOyenteDiario final : public TOyenteFiltrosGraficos {
public:
  // Holds one line per notification in the order they arrive, such as "agregado 20 3" or "movido
  // 20 3->0", so each test can compare the whole sequence at once.
  std::vector<std::string> Diario;
  void CapaCambiada(TCapaGrafica C) override { Nota("capa", C); }
  void NodoAgregado(TCapaGrafica C, int F) override { Nota("agregado", C, F); }
  void NodoEliminado(TCapaGrafica C, int F) override { Nota("eliminado", C, F); }
  void NodoMovido(TCapaGrafica C, int D, int H) override {
    Diario.push_back("movido " + std::to_string(C) + " " + std::to_string(D) + "->" +
                     std::to_string(H));
  }
  void NodoCambiado(TCapaGrafica C, int F) override { Nota("cambiado", C, F); }
  void CapasRestablecidas() override { Diario.push_back("restablecidas"); }
  void ActualizandoCambiado() override { Diario.push_back("actualizando"); }
  void SolapasCambiadas() override { Diario.push_back("solapas"); }

private:
  // Writes the kind and the layer number, then a space and the row only when F is not negative.
  // The default -1 drops the row, so Nota("cambiado", 4, 0) gives "cambiado 4 0" and Nota("capa",
  // 4) gives "capa 4".
  void Nota(const char* Que, int C, int F = -1) {
    Diario.push_back(std::string(Que) + " " + std::to_string(C) +
                     (F >= 0 ? " " + std::to_string(F) : std::string()));
  }
};

}  // namespace

TEST(FiltrosGraficos, ResetShowsTheDefaultsAndHidesTheFrameLink) {
  TMundoCapas W;
  TFiltrosGraficos& G = W.Filtros;
  // Turns on the frame link's switch through its row 0 first, so the reset has a drawn frame link
  // to hide again.
  ASSERT_TRUE(G.AlternarInterruptor(cgEslabones, 0));
  ASSERT_TRUE(W.BarraFija()->Dibujable);
  // Scrambles every layer before the reset: even layers shown, odd ones hidden, and each one
  // coloured 39. The reset must then restore each layer on its own.
  for (int c = 0; c < NumeroCapas; ++c) {
    G.EstablecerVisibilidadCapa(static_cast<TCapaGrafica>(c), c % 2 == 0);
    G.EstablecerColorCapa(static_cast<TCapaGrafica>(c), 39);
  }
  TOyenteDiario O;
  G.SetOyente(&O);
  // The counter is zeroed after the scrambling, so the check of 0 below shows that the reset
  // itself asks for no redraw.
  W.Redibujados = 0;
  G.RestablecerCapas();
  int Mostradas = 0;
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto C = static_cast<TCapaGrafica>(c);
    EXPECT_EQ(G.ObtenerVisibilidadCapa(C), VisibilidadPorDefecto[C]) << c;
    EXPECT_EQ(G.ObtenerColorCapa(C), TablaCapas[C].Color) << c;
    Mostradas += G.ObtenerVisibilidadCapa(C);
  }
  // The default table shows 66 layers, summed over the loop above from the visibility each layer
  // reads back.
  EXPECT_EQ(Mostradas, 66);
  EXPECT_FALSE(W.BarraFija()->Dibujable);
  EXPECT_FALSE(G.GetActualizando());
  EXPECT_EQ(W.Redibujados, 0);
  // The frame node's icon follows its switch; the reset runs suspended.
  EXPECT_EQ(O.Diario, (std::vector<std::string>{"cambiado 4 0", "actualizando", "restablecidas",
                                                "actualizando"}));
  // Detaches the listener so the filters keep no pointer to O once O is destroyed at the end of
  // the test.
  G.SetOyente(nullptr);
}

TEST(FiltrosGraficos, ColourSetterRedrawsUnlessUpdating) {
  TMundoCapas W;
  TFiltrosGraficos& G = W.Filtros;
  // A palette index sets the colour and counts one redraw.
  G.EstablecerColorCapa(cgVelocidades, 24);
  EXPECT_EQ(G.ObtenerColorCapa(cgVelocidades), 24);
  EXPECT_EQ(W.Redibujados, 1);
  // While the filters are updating, the colour still changes (3 reads back below), but no redraw
  // is counted.
  G.SetActualizando(true);
  G.EstablecerColorCapa(cgVelocidades, 3);
  EXPECT_EQ(W.Redibujados, 1);
  G.SetActualizando(false);
  // Not a palette index: ignored.
  for (int Malo : {40, -1, 255}) G.EstablecerColorCapa(cgVelocidades, Malo);
  // Each out-of-range value leaves the last accepted colour, 3, and counts no redraw.
  EXPECT_EQ(G.ObtenerColorCapa(cgVelocidades), 3);
  // Visibility never redraws.
  G.EstablecerVisibilidadCapa(cgVelocidades, true);
  // Still one redraw: only the colour setter asks for one.
  EXPECT_EQ(W.Redibujados, 1);
}

TEST(FiltrosGraficos, NodeCountsPerKind) {
  TMundoCapas W;
  W.CuatroBarras();
  // Each bar 27, each end point 24, each pin support 12, the kind-19 group 2.
  EXPECT_EQ(W.NodosDe(W.F.Manivela), 27);
  EXPECT_EQ(W.NodosDe(W.F.A), 24);
  EXPECT_EQ(W.NodosDe(W.F.O2), 12);
  EXPECT_EQ(W.NodosDe(W.F.Mecanismo), 2);
  // 3 x 27 + 2 x 24 + 2 x 12 + 2, plus the frame link's one node.
  EXPECT_EQ(W.NumeroNodos(), 155 + 1);
  EXPECT_EQ(W.NodosDe(W.BarraFija()), 1);
  EXPECT_EQ(W.Titulos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(W.Titulos(cgPuntos),
            (std::vector<std::string>{"Apoyo O2", "Punto A", "Punto B", "Apoyo O4"}));
  // The frame link shows no icon; the others their kind's.
  const auto& Eslabones = W.Filtros.GetNodosCapa(cgEslabones);
  // Icon -1 means no icon. Other rows carry their kind's icon index, such as 24 for a bar and 31
  // for Punto A in "Puntos".
  EXPECT_EQ(Eslabones[0].Icono, -1);
  EXPECT_EQ(Eslabones[1].Icono, 24);
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgPuntos)[1].Icono, 31);
}

TEST(FiltrosGraficos, FixedSliderJoinsMovingLinkLayersInsideAFourthInversionDyad) {
  TMundoCapas W;
  TArbolMecanismo& A = W.M->Arbol;
  for (const auto& [Grupo, Nodos] : {std::pair{codigoDiadaDeslizaderaFija, 7},
                                     std::pair{codigoDiadaInversion4Movil, 19}}) {
    // Builds group -> point reference -> fixed slider by hand and registers the slider, as a
    // factory would.
    TNodoArbol* R = A.Agregar(nullptr, Grupo);
    TNodoArbol* N = A.Agregar(A.Agregar(R, codigoReferenciaPunto), codigoDeslizaderaFija);
    auto* S = W.M->Contenedor.Crear<TDeslizaderaFija>(0, N);
    N->SetDatos(S);
    W.Filtros.RegistrarEntidad(S);
    EXPECT_EQ(W.NodosDe(S), Nodos) << Grupo;
    // The fixed slider joins "Fijas" only outside the fourth-inversion dyad. There it is counted
    // as a moving link instead, and its "Eslabones" row takes icon 27 rather than 28.
    EXPECT_EQ(W.Fila(cgFijas, S) >= 0, Grupo != codigoDiadaInversion4Movil);
    EXPECT_EQ(W.Filtros.GetNodosCapa(cgEslabones).back().Icono,
              Grupo == codigoDiadaInversion4Movil ? 27 : 28);
    // Deleting the group's root takes away every row the slider registered, so the next pass
    // starts from zero.
    A.Eliminar(R);
    EXPECT_EQ(W.NodosDe(S), 0);
  }
}

TEST(FiltrosGraficos, SlidersAndLinesJoinTheirKindsLayersAsTheFactoriesRegisterThem) {
  // A moving slider on its line in a slider-crank's tree: the slider in the
  // 33 layers of its kind's row, the line in the fixed elements, reactions
  // and reaction traces.
  TMundoCapas W;
  TDeslizaderaEnRecta T(W.M.get());
  // The slider takes 33 rows, one in each layer of its kind's row. The loop below checks a sample
  // of them.
  EXPECT_EQ(W.NodosDe(T.S), 33);
  for (TCapaGrafica Capa : {cgEslabones, cgFormas, cgPosiciones, cgVelocidades, cgCDGs,
                            cgPosicionesAngulares})
    EXPECT_GE(W.Fila(Capa, T.S), 0) << Capa;
  // The line takes 3 rows, one in each of the layers the next loop checks.
  EXPECT_EQ(W.NodosDe(T.L), 3);
  for (TCapaGrafica Capa : {cgFijas, cgReacciones, cgCurvasReacciones})
    EXPECT_GE(W.Fila(Capa, T.L), 0) << Capa;
  // Row 1 because row 0 of "Eslabones" belongs to the frame link.
  EXPECT_EQ(W.Fila(cgEslabones, T.S), 1);
  // The names it goes by in the polygons, once the captions follow the
  // finished tree: its pin A, its line R1 and the line's fixed point F1.
  W.Filtros.ActualizarEntidadesCapas();
  // Returns "?" when the entity has no row in the layer, so a missing row fails the comparison
  // instead of indexing with -1.
  const auto Titulo = [&W](TCapaGrafica Capa, const TEntidad* E) {
    const int i = W.Fila(Capa, E);
    return i < 0 ? std::string("?")
                 : W.Filtros.GetNodosCapa(Capa)[static_cast<std::size_t>(i)].Titulo;
  };
  EXPECT_EQ(Titulo(cgEslabones, T.S), "Deslizadera 2");
  EXPECT_EQ(Titulo(cgVelocidades, T.S), "v (2,F1)");
  EXPECT_EQ(Titulo(cgDireccionesVelocidades, T.S), "F1A");
  EXPECT_EQ(Titulo(cgVectoresAbsolutosVelocidades, T.S), "v (A(R1))");
  EXPECT_EQ(Titulo(cgVectoresRelativosVelocidades, T.S), "v (A(R1)A)");
  EXPECT_EQ(Titulo(cgReacciones, T.L), "R (R1)");
  // Out again with its node.
  W.M->Arbol.Eliminar(T.Grupo->GetNodo());
  // Deleting the group's node removes the slider's and the line's rows, leaving only the frame
  // link's node.
  EXPECT_EQ(W.NumeroNodos(), 1);
}

TEST(FiltrosGraficos, DeletingTheDyadLeavesNoNodeAndANewOneIsAppended) {
  TMundoCapas W;
  W.Fixture();
  const int Antes = W.NumeroNodos();
  // Two bars, an end point, a pin support and the group: 27 + 27 + 24 + 12 + 2.
  EXPECT_EQ(Antes, 156 + 92);
  // Keeps the dyad's pointers before deletion. They are only compared with the rows that remain,
  // never dereferenced.
  std::vector<TEntidad*> Dyad = {W.D.Diada, W.D.Eslabon0, W.D.C, W.D.Eslabon1, W.D.Pivote};
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(W.NumeroNodos(), 156);
  for (const auto& Capa : {cgEslabones, cgPuntos, cgVectoresEcuacionCierre})
    for (const TNodoEntidadCapa& N : W.Filtros.GetNodosCapa(Capa))
      for (TEntidad* E : Dyad) EXPECT_NE(N.Entidad, E);
  // A new dyad goes at the end of every layer it joins.
  TDiadaMontada Nueva = W.M->CrearDiadaFija(*W.F.B);
  // Refreshes the rows after the factory, so the checks below see the new dyad's rows.
  W.Filtros.ActualizarEntidadesCapas();
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgEslabones).back().Entidad, Nueva.Eslabon1);
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgPuntos).back().Entidad, Nueva.Pivote);
  // The new bar and group land last in their layers, not in the places the deleted dyad held.
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgCIRsRelativos).back().Entidad, Nueva.Eslabon1);
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgExpresionesEcuacionCierre).back().Entidad, Nueva.Diada);
  // The new dyad registers as many rows as the deleted one, so the total returns to its earlier
  // value of 248.
  EXPECT_EQ(W.NumeroNodos(), Antes);
}

TEST(FiltrosGraficos, CaptionsOfTheFourBar) {
  TMundoCapas W;
  W.CuatroBarras();
  const struct {
    TCapaGrafica Capa;
    const TEntidad* Entidad;
    const char* Titulo;
  } Casos[] = {
      {cgVelocidades, W.F.A, "v (A)"},
      {cgCIRsAbsolutos, W.F.Manivela, "CIR 1-2"},
      {cgCIGs, W.F.B, "CIG B"},
      {cgPosicionesAngulares, W.F.Acoplador, "Theta (3)"},
      {cgCDGs, W.F.Acoplador, "Punto A (Barra 3)"},
      {cgDireccionesVelocidades, W.F.Manivela, "O2A"},
      {cgVectoresRelativosVelocidades, W.F.Acoplador, "v (BA)"},
      {cgVectoresAbsolutosAceleracionesComponentes, W.F.A, "at (A) , an (A)"},
      {cgVectoresEcuacionCierre, W.F.Mecanismo, "Mec. 4 Barras"},
      {cgFormas, W.F.Balancin, "Barra 4 -> (Forma Sin Nombre)"},
      {cgRadiosInstantaneos, W.F.B, "Ro (B)"},
      {cgReacciones, W.F.O4, "R (O4)"},
      {cgAcelTangenciales, W.F.O2, "at (O2)"},
      {cgFuerzasExternas, W.F.A, "F (A)"},
      {cgLeyendasEslabones, W.F.Balancin, "4"},
      {cgDireccionesAceleraciones, W.F.Acoplador, "AB"},
      {cgVectoresAbsolutosVelocidades, W.F.B, "v (B)"},
      {cgVectoresRelativosAceleracionesComponentes, W.F.Manivela, "at (AO2) , an (AO2)"},
      {cgPoligonosFuerzasEslabones, W.F.Acoplador, "Barra 3"},
  };
  for (const auto& C : Casos) {
    // Names the failing caption in the output, since the loop shares one assertion for all cases.
    SCOPED_TRACE(C.Titulo);
    const int i = W.Fila(C.Capa, C.Entidad);
    // Stops this case before a missing row (-1) would be used as an index.
    ASSERT_GE(i, 0);
    EXPECT_EQ(W.Filtros.GetNodosCapa(C.Capa)[static_cast<std::size_t>(i)].Titulo, C.Titulo);
  }
  // The "cdg" node takes the icon of the centre-of-gravity point's kind.
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgCDGs)[static_cast<std::size_t>(W.Fila(cgCDGs, W.F.Manivela))].Icono,
            30);
  // The coupler's centre-of-gravity row, captioned "Punto A (Barra 3)" above, takes 31, the same
  // icon as Punto A's row in "Puntos". The crank's takes 30.
  EXPECT_EQ(W.Filtros.GetNodosCapa(cgCDGs)[static_cast<std::size_t>(W.Fila(cgCDGs, W.F.Acoplador))].Icono,
            31);
}

TEST(FiltrosGraficos, StateIconClickTogglesTheSwitchTheIconShows) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  const int i = W.Fila(cgVelocidades, W.F.A);
  ASSERT_TRUE(W.F.A->GetVisibleEnCapa(1));
  // IndiceEstado 1 shows a switch that is on and 2 one that is off. Switch 1 of a point is the one
  // this layer's row controls.
  EXPECT_EQ(G.GetNodosCapa(cgVelocidades)[static_cast<std::size_t>(i)].IndiceEstado, 1);
  EXPECT_TRUE(G.AlternarInterruptor(cgVelocidades, i));
  EXPECT_FALSE(W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(G.GetNodosCapa(cgVelocidades)[static_cast<std::size_t>(i)].IndiceEstado, 2);
  EXPECT_TRUE(G.AlternarInterruptor(cgVelocidades, i));
  EXPECT_TRUE(W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(G.GetNodosCapa(cgVelocidades)[static_cast<std::size_t>(i)].IndiceEstado, 1);
  // One redraw for each toggle.
  EXPECT_EQ(W.Redibujados, 2);
  // Only that switch: the position vector and the other points stay.
  EXPECT_TRUE(W.F.A->GetVisibleEnCapa(0));
  EXPECT_TRUE(W.F.B->GetVisibleEnCapa(1));
}

TEST(FiltrosGraficos, SwitchOfEachLayerIsTheEntitysOwnField) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  // Switches that are on at creation, each turned off through its node.
  const struct {
    TCapaGrafica Capa;
    TEntidad* Entidad;
    // Reads the entity's field after each toggle, so each case checks that its layer's row
    // controls that field and no copy of it.
    std::function<bool()> Campo;
  } Casos[] = {
      {cgFijas, W.F.O2, [&] { return W.F.O2->SimboloDibujable; }},
      {cgPuntos, W.F.B, [&] { return W.F.B->Dibujable; }},
      {cgLeyendasPuntos, W.F.A, [&] { return W.F.A->EtiquetaDibujable; }},
      {cgVectoresEcuacionCierre, W.F.Mecanismo, [&] { return W.F.Mecanismo->VectoresLazoVisibles; }},
      {cgExpresionesEcuacionCierre, W.F.Mecanismo, [&] { return W.F.Mecanismo->EcuacionLazoVisible; }},
      {cgAcelNormales, W.F.O4, [&] { return W.F.O4->GetVisibleEnCapa(4); }},
      {cgAceleracionesAngulares, W.F.Balancin, [&] { return W.F.Balancin->VisibleEnCapaEslabon[2]; }},
      {cgHodografasAcelTang, W.F.A, [&] { return W.F.A->VisibleEnCapaPunto[3]; }},
      {cgCIRsAbsolutos, W.F.Acoplador, [&] { return W.F.Acoplador->CIRVisible; }},
      {cgRadiosInstantaneos, W.F.B, [&] { return W.F.B->RadioInstantaneoVisible; }},
      {cgCDGs, W.F.Manivela, [&] { return W.F.Manivela->CdgVisible; }},
      {cgFuerzasInternasPuntos, W.F.O4, [&] { return W.F.O4->FuerzasInternasVisibles; }},
      {cgParesExternos, W.F.Acoplador, [&] { return W.F.Acoplador->MomentoExternoVisible; }},
      {cgRuletasMovilesPuntos, W.F.A, [&] { return W.F.A->RuletaMovilVisible; }},
      {cgReacciones, W.F.O2, [&] { return W.F.O2->ReaccionVisible; }},
      {cgCurvasReacciones, W.F.O2, [&] { return W.F.O2->CurvaReaccionVisible; }},
      {cgFuerzasInercia, W.F.Manivela, [&] { return W.F.Manivela->FuerzaInerciaVisible; }},
      {cgFuerzasExternas, W.F.B, [&] { return W.F.B->FuerzaExternaVisible; }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Capa);
    // Each switch starts on, so a single toggle must turn it off.
    ASSERT_TRUE(C.Campo());
    EXPECT_TRUE(G.AlternarInterruptor(C.Capa, W.Fila(C.Capa, C.Entidad)));
    EXPECT_FALSE(C.Campo());
  }
  // Switches off at creation: shown hidden, turned on.
  EXPECT_EQ(G.GetNodosCapa(cgRectasKennedy)[1].IndiceEstado, 2);
  EXPECT_TRUE(G.AlternarInterruptor(cgRectasKennedy, W.Fila(cgRectasKennedy, W.F.Acoplador)));
  EXPECT_TRUE(W.F.Acoplador->RectaKennedy);
  EXPECT_TRUE(G.AlternarInterruptor(cgFormas, W.Fila(cgFormas, W.F.Manivela)));
  EXPECT_TRUE(W.F.Manivela->GetForma().Dibujable);
  // The polygon layers keep no switch: no state icon, a click changes nothing.
  const int Redibujados = W.Redibujados;
  const int i = W.Fila(cgImagenesVelocidadesPuntos, W.F.A);
  // State 0: the row shows no switch icon. The toggle below reports false.
  EXPECT_EQ(G.GetNodosCapa(cgImagenesVelocidadesPuntos)[static_cast<std::size_t>(i)].IndiceEstado, 0);
  EXPECT_FALSE(G.AlternarInterruptor(cgImagenesVelocidadesPuntos, i));
  EXPECT_EQ(W.Redibujados, Redibujados);
}

TEST(FiltrosGraficos, PolygonLayersToggleOnlyAtTheirScale) {
  TMundoCapas W;
  TFiltrosGraficos& G = W.Filtros;
  int Escala = 0;
  // Replaces the scale hook so the loop can set the scale that AlternarCapa reads.
  G.Enganches.GetEscalaActual = [&Escala] { return Escala; };
  const struct {
    TCapaGrafica Capa;
    std::array<bool, 4> Alterna;  // at scale 0, 1, 2, 3
  } Casos[] = {
      {cgCadenaCinematica, {true, false, false, false}},
      {cgPoligonosVelocidades, {false, true, true, false}},
      {cgPoligonosAceleraciones, {false, true, true, false}},
      {cgPoligonosFuerzas, {false, false, false, true}},
      {cgVelocidades, {true, true, true, true}},
  };
  for (const auto& C : Casos)
    for (Escala = 0; Escala < 4; ++Escala) {
      const bool Antes = G.ObtenerVisibilidadCapa(C.Capa);
      // AlternarCapa reports whether it flipped the layer. Visibility must change exactly when it
      // reports true. Each step compares with the state before it, since toggles carry over from
      // one scale to the next.
      EXPECT_EQ(G.AlternarCapa(C.Capa), C.Alterna[static_cast<std::size_t>(Escala)]);
      EXPECT_EQ(G.ObtenerVisibilidadCapa(C.Capa) != Antes, C.Alterna[static_cast<std::size_t>(Escala)])
          << C.Capa << " at " << Escala;
    }
}

TEST(FiltrosGraficos, HideAndShowAllActOnTheChildren) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  // Switching off a whole layer sets the velocity switch of all four points and supports, and
  // every row then shows state 2.
  G.EstablecerTodos(cgVelocidades, false);
  for (const TPuntoExtremo* P : {W.F.A, W.F.B}) EXPECT_FALSE(P->GetVisibleEnCapa(1));
  for (const TApoyo* P : {W.F.O2, W.F.O4}) EXPECT_FALSE(P->GetVisibleEnCapa(1));
  for (const TNodoEntidadCapa& N : G.GetNodosCapa(cgVelocidades)) EXPECT_EQ(N.IndiceEstado, 2);
  G.EstablecerTodos(cgVelocidades, true);
  for (const TPuntoExtremo* P : {W.F.A, W.F.B}) EXPECT_TRUE(P->GetVisibleEnCapa(1));
  // One redraw for each EstablecerTodos call.
  EXPECT_EQ(W.Redibujados, 2);
  // A grouping layer sets its sub-layers only.
  G.EstablecerTodos(cgAceleraciones, false);
  // On a grouping layer, EstablecerTodos leaves the layer's own visibility at its default and
  // hides each sub-layer.
  EXPECT_TRUE(G.ObtenerVisibilidadCapa(cgAceleraciones) == VisibilidadPorDefecto[cgAceleraciones]);
  for (TCapaGrafica C : {cgAcelTotales, cgAcelTangenciales, cgAcelNormales})
    EXPECT_FALSE(G.ObtenerVisibilidadCapa(C));
  // Which layers have children.
  EXPECT_TRUE(G.TieneHijos(cgAceleraciones));
  EXPECT_TRUE(G.TieneHijos(cgVelocidades));
  EXPECT_FALSE(G.TieneHijos(cgElementosDinamicos));
  EXPECT_FALSE(G.TieneHijos(cgAccionEquilibrante));
}

TEST(FiltrosGraficos, MovesKeepTheFrameLinkFirst) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  // In "Puntos", "first" on Punto B.
  EXPECT_EQ(G.SubirPrimero(cgPuntos, 2), 0);
  EXPECT_EQ(W.Titulos(cgPuntos),
            (std::vector<std::string>{"Punto B", "Apoyo O2", "Punto A", "Apoyo O4"}));
  EXPECT_EQ(W.Redibujados, 1);
  // In "Eslabones": Barra 2 may not go above the frame link, which never moves.
  EXPECT_FALSE(G.PuedeSubir(cgEslabones, 1));
  EXPECT_FALSE(G.PuedeSubir(cgEslabones, 0));
  EXPECT_FALSE(G.PuedeBajar(cgEslabones, 0));
  // Refused moves return the row unchanged and ask for no redraw, so the count stays at 1.
  EXPECT_EQ(G.SubirUno(cgEslabones, 1), 1);
  EXPECT_EQ(G.BajarUno(cgEslabones, 0), 0);
  EXPECT_EQ(W.Redibujados, 1);
  // "Last" moves Barra 3 from row 2 to row 3, the end of the layer.
  EXPECT_EQ(G.BajarUltimo(cgEslabones, 2), 3);
  EXPECT_EQ(W.Titulos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 4", "Barra 3"}));
  EXPECT_EQ(W.Redibujados, 2);
  // "First" means first after the frame link.
  EXPECT_EQ(G.SubirPrimero(cgEslabones, 3), 1);
  EXPECT_EQ(W.Titulos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 3", "Barra 2", "Barra 4"}));
  // Up and down one; the last cannot go down.
  EXPECT_EQ(G.BajarUno(cgEslabones, 1), 2);
  EXPECT_EQ(G.SubirUno(cgEslabones, 3), 2);
  EXPECT_EQ(W.Titulos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 4", "Barra 3"}));
  EXPECT_FALSE(G.PuedeBajar(cgEslabones, 3));
  // 1 + BajarUltimo + SubirPrimero + BajarUno + SubirUno = 5. The PuedeSubir and PuedeBajar checks
  // ask for no redraw.
  EXPECT_EQ(W.Redibujados, 5);
}

TEST(FiltrosGraficos, FrameLinkIsTakenBackAndHandedOverFirst) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  TBarra* Marco = W.BarraFija();
  // Without a frame link, its row leaves "Eslabones" and the bars move up to rows 0 to 2.
  G.EstablecerBarraFija(nullptr);
  EXPECT_EQ(G.GetBarraFija(), nullptr);
  EXPECT_EQ(W.Titulos(cgEslabones), (std::vector<std::string>{"Barra 2", "Barra 3", "Barra 4"}));
  // Handed back, the frame link comes in at row 0, ahead of the bars.
  G.EstablecerBarraFija(Marco);
  EXPECT_EQ(W.Titulos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  // Clicking its state icon draws it; a double click opens no editor.
  std::vector<TEntidad*> Editadas;
  // Records each entity whose editor the filters ask to open.
  G.Enganches.EditarEntidad = [&Editadas](TEntidad* E) { Editadas.push_back(E); };
  EXPECT_TRUE(G.AlternarInterruptor(cgEslabones, 0));
  EXPECT_TRUE(Marco->Dibujable);
  // Of these four calls, only Barra 2's row in "Eslabones" and Punto A's in "Puntos" reach the
  // hook. The frame link's row and the "Velocidades" row open nothing.
  G.EditarNodo(cgEslabones, 0);
  G.EditarNodo(cgEslabones, 1);
  G.EditarNodo(cgPuntos, 1);
  G.EditarNodo(cgVelocidades, 1);
  EXPECT_EQ(Editadas, (std::vector<TEntidad*>{W.F.Manivela, W.F.A}));
}

TEST(FiltrosGraficos, ShapeOptions) {
  TMundoCapas W;
  W.CuatroBarras();
  TFiltrosGraficos& G = W.Filtros;
  const int i = W.Fila(cgFormas, W.F.Manivela);
  TForma* Forma = G.GetFormaNodo(i);
  ASSERT_EQ(Forma, &W.F.Manivela->GetForma());
  EXPECT_TRUE(Forma->ColorComun);
  G.AlternarColorComunForma(i);
  EXPECT_FALSE(Forma->ColorComun);
  // Transparency starts at 2. Each call moves it one step and wraps after 2, giving 0, 1, 2.
  ASSERT_EQ(Forma->Transparencia, 2);
  std::vector<int> Vistas;
  for (int k = 0; k < 3; ++k) {
    G.CambiarTransparenciaForma(i);
    Vistas.push_back(Forma->Transparencia);
  }
  EXPECT_EQ(Vistas, (std::vector<int>{0, 1, 2}));
  G.EstablecerColorForma(i, 14);
  // 40 is not a palette index, so ColorPropio keeps 14.
  G.EstablecerColorForma(i, 40);
  EXPECT_EQ(Forma->ColorPropio, 14);
  // 1 colour toggle + 3 transparency steps + 1 accepted colour = 5. The refused colour asks for no
  // redraw.
  EXPECT_EQ(W.Redibujados, 5);
  // A row past the end of "Formas" gives no shape.
  EXPECT_EQ(G.GetFormaNodo(99), nullptr);
  // Which layer nodes show their colour.
  EXPECT_TRUE(G.TieneColorCapa(cgVelocidades));
  // The text-label layers and the grouping layers show no colour. A leaf layer such as
  // cgAcelTotales does.
  EXPECT_TRUE(G.TieneColorCapa(cgLeyendas) == false);
  EXPECT_FALSE(G.TieneColorCapa(cgLeyendasPuntos));
  EXPECT_FALSE(G.TieneColorCapa(cgAceleraciones));
  EXPECT_TRUE(G.TieneColorCapa(cgAcelTotales));
}

TEST(FiltrosGraficos, OfferedTabs) {
  TMundoCapas W;
  TFiltrosGraficos& G = W.Filtros;
  // The default offer is the first four of the seven tabs.
  const std::array<bool, NumeroSolapas> Cuatro = {true, true, true, true, false, false, false};
  EXPECT_EQ(G.GetSolapasOfrecidas(), Cuatro);
  TOyenteDiario O;
  G.SetOyente(&O);
  G.OfrecerSolapa(solapaCurvas, true);
  // Offering a tab that is already offered changes nothing and is not announced. The diary holds
  // one "solapas" for the two calls.
  G.OfrecerSolapa(solapaCurvas, true);
  EXPECT_TRUE(G.GetSolapasOfrecidas()[solapaCurvas]);
  // The editor view puts back the four defaults. Since that is a change, it is heard, giving the
  // second "solapas".
  G.AplicarSolapasVista(TVistaPizarra::vistaEditor, true);
  EXPECT_EQ(G.GetSolapasOfrecidas(), Cuatro);
  EXPECT_EQ(O.Diario, (std::vector<std::string>{"solapas", "solapas"}));
  G.SetOyente(nullptr);
}

TEST(FiltrosGraficos, ListenerHearsRowsInModelOrder) {
  TMundoCapas W;
  TOyenteDiario O;
  W.Filtros.SetOyente(&O);
  W.CuatroBarras();
  // Every node added was announced at the end of its layer, in order.
  int Agregados = 0;
  // Counts only the add notices. There are 155, the four-bar's own nodes, with no notice for the
  // frame link's node.
  for (const std::string& L : O.Diario) Agregados += L.rfind("agregado ", 0) == 0;
  EXPECT_EQ(Agregados, 155);
  O.Diario.clear();
  // Apoyo O4, row 3 of "Puntos", goes to row 0. The diary writes that layer as 20.
  W.Filtros.SubirPrimero(cgPuntos, 3);
  EXPECT_EQ(O.Diario, (std::vector<std::string>{"movido 20 3->0"}));
  O.Diario.clear();
  // Deleting a pin support removes its 12 rows, matching its count in NodeCounts. Each removed row
  // is announced once.
  W.M->Arbol.Eliminar(W.F.O4->GetNodo());
  // Its rows, from the last layer's view of them, in layer order.
  EXPECT_EQ(O.Diario.front(), "eliminado 2 1");
  EXPECT_EQ(O.Diario.size(), 12u);
  W.Filtros.SetOyente(nullptr);
}
