// The mechanism tree and the entity container: navigation, deletion order,
// deletion cascades, and that nothing keeps a pointer to a freed entity.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"

namespace {

// Records what the tree panel's item model would hear.
class TOyentePrueba : public TOyenteArbol {
public:
  std::vector<std::string> Sucesos;
  void NodoAInsertar(TNodoArbol* Padre, int Fila) override {
    Sucesos.push_back("?" + std::string(Padre ? "h" : "r") + std::to_string(Fila));
  }
  void NodoInsertado(TNodoArbol* N) override {
    Sucesos.push_back("+" + std::to_string(N->GetCodigo()));
  }
  void NodoAEliminar(TNodoArbol* N) override {
    Sucesos.push_back("-" + std::to_string(N->GetCodigo()));
  }
  void NodoEliminado(TNodoArbol* Padre, int Fila) override {
    Sucesos.push_back("x" + std::string(Padre ? "h" : "r") + std::to_string(Fila));
  }
  void NodoCambiado(TNodoArbol* N) override {
    Sucesos.push_back("~" + std::to_string(N->GetCodigo()));
  }
  void ActualizacionTerminada() override { Sucesos.push_back("fin"); }
};

}  // namespace

TEST(ArbolMecanismo, NavigationAnswersAsBuilt) {
  TCuatroBarras M;
  auto& N = M.Nodos;
  EXPECT_EQ(N["R"]->GetNivel(), 0);
  EXPECT_EQ(N["L3"]->GetNivel(), 2);
  EXPECT_EQ(N["L3"]->GetPadre(), N["A"]);
  EXPECT_EQ(N["R"]->GetPrimerHijo(), N["S1"]);
  EXPECT_EQ(N["R"]->GetUltimoHijo(), N["S4"]);
  EXPECT_EQ(N["A"]->GetAnteriorHermano(), N["S1"]);
  EXPECT_EQ(N["A"]->GetSiguienteHermano(), N["B"]);
  EXPECT_EQ(N["S1"]->GetAnteriorHermano(), nullptr);
  EXPECT_EQ(N["S4"]->GetSiguienteHermano(), nullptr);
  EXPECT_EQ(N["S4"]->GetPrimerHijo(), nullptr);
  EXPECT_EQ(N["R"]->GetHijo(1), N["A"]);
  EXPECT_EQ(N["R"]->GetHijo(9), nullptr);
  EXPECT_EQ(N["R"]->GetHijo(-1), nullptr);
  EXPECT_EQ(N["R"]->GetNumeroHijos(), 4);

  // Tree order: R, S1, L2, A, L3, B, L4, S4.
  const std::vector<std::string> Orden = {"R", "S1", "L2", "A", "L3", "B", "L4", "S4"};
  for (int i = 0; i < static_cast<int>(Orden.size()); ++i) {
    EXPECT_EQ(N[Orden[i]]->GetIndiceAbsoluto(), i) << Orden[i];
    EXPECT_EQ(M.Arbol.GetNodoAbsoluto(i), N[Orden[i]]) << i;
  }
  EXPECT_EQ(M.Arbol.GetNodoAbsoluto(8), nullptr);
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), 8);
  EXPECT_EQ(N["S4"]->GetSiguiente(), nullptr);
  EXPECT_EQ(N["A"]->GetAnterior(), N["L2"]);

  EXPECT_EQ(NodoRaiz(N["L3"]), N["R"]);
  EXPECT_EQ(NodoRaiz(N["R"]), N["R"]);
  EXPECT_EQ(NodoRaiz(nullptr), nullptr);

  EXPECT_EQ(N["L2"]->GetIndiceImagen(), 3);
  EXPECT_EQ(N["S1"]->GetIndiceImagen(), 12);
  SetCodigoNodo(0x93, N["A"]);
  EXPECT_EQ(N["A"]->GetIndiceImagen(), 0x13);
  EXPECT_EQ(N["A"]->GetIndiceSeleccionado(), 0x13);
}

TEST(ArbolMecanismo, SeveralTopLevelNodesAndTheDisplayState) {
  TCuatroBarras M;
  TNodoArbol* D = M.Arbol.Agregar(nullptr, codigoDiada4BarrasFija);
  EXPECT_EQ(M.Arbol.GetNumeroRaices(), 2);
  EXPECT_EQ(M.Arbol.GetRaiz(1), D);
  EXPECT_EQ(M.Nodos["S4"]->GetSiguiente(), D);  // tree order runs on into the next root
  EXPECT_EQ(D->GetAnterior(), M.Nodos["S4"]);
  EXPECT_EQ(D->GetIndiceAbsoluto(), 8);

  SetEstadoNodo(2, M.Nodos["A"]);
  EXPECT_EQ(M.A->GetEstado(), 2);
  SetEstadoNodo(1, nullptr);  // nothing
  SetEstadoNodo(1, D);        // a node without data: nothing
}

TEST(ArbolMecanismo, DeletingTheRootRunsTheHandlerChildrenFirstAndFreesTheSubtree) {
  TCuatroBarras M;
  // Another top-level subtree created after the four-bar keeps its entities.
  TNodoArbol* Otro = M.Arbol.Agregar(nullptr, codigoPuntoFijo);
  auto* F = M.Contenedor.Crear<TPuntoFijo>(0, Otro);
  Otro->SetDatos(F);
  // A point reference elsewhere whose data is A.
  TNodoArbol* Ref = M.Arbol.Agregar(Otro, codigoReferenciaPunto, M.A);

  std::vector<std::string> Orden;
  M.Arbol.ManejadorEliminacion = [&](TNodoArbol* N) {
    Orden.push_back(M.NombreDe(N));
    M.Contenedor.EliminarNodo(N);
  };
  M.Arbol.Eliminar(M.Nodos["R"]);
  M.Contenedor.AsociarArbol(M.Arbol);  // the recording handler goes before its log

  EXPECT_EQ(Orden, (std::vector<std::string>{"L2", "S1", "L3", "A", "L4", "B", "S4", "R"}));
  // Component 0 (the frame slot) and the fixed point remain, in creation order.
  ASSERT_EQ(M.Contenedor.GetNumeroComponentes(), 2);
  EXPECT_EQ(M.Contenedor.GetComponente(0), nullptr);
  EXPECT_EQ(M.Contenedor.GetComponente(1), F);
  EXPECT_EQ(Ref->GetDatos(), nullptr);
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), 2);
  EXPECT_EQ(M.Arbol.GetPrimero(), Otro);
  // The registry lists no longer hold the freed entities.
  EXPECT_EQ(M.Eslabones, (TListaEntidad{&M.Marco}));
  EXPECT_TRUE(M.Puntos.empty());
}

TEST(ArbolMecanismo, AHandlerMayDeleteAnotherSubtreeWhileItRuns) {
  TCuatroBarras M;
  // A dyad-like subtree elsewhere, hung on B by a back-reference.
  TNodoArbol* D = M.Arbol.Agregar(nullptr, codigoDiada4BarrasFija);
  auto* G = M.Contenedor.Crear<TGrupoPrueba>(0, D);
  D->SetDatos(G);
  TNodoArbol* DP = M.Arbol.Agregar(D, codigoPuntoExtremo);
  auto* C = M.Contenedor.Crear<TPuntoExtremo>(0, DP);
  DP->SetDatos(C);
  TNodoArbol* DL = M.Arbol.Agregar(DP, codigoBarra);
  auto* L5 = M.Contenedor.Crear<TEslabonPrueba>(0, DL);
  DL->SetDatos(L5);
  L5->PuntoCdg = M.B;  // across the two subtrees
  M.Arbol.Agregar(M.Nodos["B"], codigoDiada4BarrasFija + DesplazamientoReferenciaDiada, G);

  TOyentePrueba Oyente;
  M.Arbol.SetOyente(&Oyente);
  int Manejados = 0;
  M.Arbol.ManejadorEliminacion = [&](TNodoArbol* N) {
    ++Manejados;
    // The cascade: a dyad back-reference deletes the dyad's own subtree.
    if (EsReferenciaDiada(N->GetCodigo()) && N->GetDatos())
      M.Arbol.Eliminar(N->GetDatos()->GetNodo());
    // Deleting a node that is already going is ignored.
    M.Arbol.Eliminar(NodoRaiz(N));
    M.Contenedor.EliminarNodo(N);
  };
  M.Arbol.Eliminar(M.Nodos["R"]);
  M.Contenedor.AsociarArbol(M.Arbol);

  EXPECT_EQ(Manejados, 8 + 1 + 3);
  EXPECT_EQ(M.Arbol.GetPrimero(), nullptr);
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), 0);
  ASSERT_EQ(M.Contenedor.GetNumeroComponentes(), 1);
  // The dyad's removal is heard first, complete, then the four-bar's.
  EXPECT_EQ(Oyente.Sucesos, (std::vector<std::string>{"-25", "xr1", "-19", "xr0"}));
  M.Arbol.SetOyente(nullptr);
}

TEST(ArbolMecanismo, DeletingFromInsideADeletedSubtreeNeverFreesNodesInUse) {
  TCuatroBarras M;
  // A handler for a leaf deletes the whole tree from its root down.
  M.Arbol.ManejadorEliminacion = [&](TNodoArbol* N) {
    if (N == M.Nodos["L3"]) M.Arbol.Vaciar();
    M.Contenedor.EliminarNodo(N);
  };
  M.Arbol.Eliminar(M.Nodos["A"]);
  M.Contenedor.AsociarArbol(M.Arbol);
  EXPECT_EQ(M.Arbol.GetPrimero(), nullptr);
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), 1);
}

TEST(ArbolMecanismo, ListenerHearsInsertionsChangesAndUpdates) {
  TArbolMecanismo Arbol;
  TOyentePrueba Oyente;
  Arbol.SetOyente(&Oyente);
  Arbol.ComenzarActualizacion();
  Arbol.ComenzarActualizacion();
  TNodoArbol* R = Arbol.Agregar(nullptr, 19);
  TNodoArbol* H = Arbol.Agregar(R, 12);
  R->SetExpandido(true);
  Arbol.TerminarActualizacion();
  EXPECT_TRUE(Arbol.EnActualizacion());
  Arbol.TerminarActualizacion();
  EXPECT_FALSE(Arbol.EnActualizacion());
  Arbol.Eliminar(H);
  EXPECT_EQ(Oyente.Sucesos,
            (std::vector<std::string>{"?r0", "+19", "?h0", "+12", "~19", "fin", "-12", "xh0"}));
  EXPECT_TRUE(R->GetExpandido());
  Arbol.SetOyente(nullptr);
}

TEST(ArbolMecanismo, StateIconChangesReachTheListenerOnce) {
  TArbolMecanismo Arbol;
  TNodoArbol* R = Arbol.Agregar(nullptr, 19);
  TOyentePrueba Oyente;
  Arbol.SetOyente(&Oyente);
  EXPECT_EQ(R->GetIndiceEstado(), 0);
  R->SetIndiceEstado(2);
  R->SetIndiceEstado(2);  // unchanged: no repaint asked for
  EXPECT_EQ(R->GetIndiceEstado(), 2);
  EXPECT_EQ(Oyente.Sucesos, (std::vector<std::string>{"~19"}));
  Arbol.SetOyente(nullptr);
}

TEST(ArbolMecanismo, DeletingTheMechanismRootClearsNodoMecanismo) {
  TArbolMecanismo Arbol;
  NodoMecanismo = Arbol.Agregar(nullptr, 19);
  Arbol.Agregar(NodoMecanismo, 12);
  Arbol.Eliminar(NodoMecanismo);
  EXPECT_EQ(NodoMecanismo, nullptr);
}

// --- The container ------------------------------------------------------------------------

class ContenedorEntidades : public PruebaModelo {};

TEST_F(ContenedorEntidades, FreeingAnEntityClearsEveryReferenceToIt) {
  TCuatroBarras M;
  TPuntoExtremo* A = M.A;
  // Every kind of reference the model keeps to a point.
  M.L3->PuntoCdg = A;
  M.L2->SetFuerzaEnlace(0, M.Nodos["A"], Vector(1, 2));
  M.B->DescontarFuerzaEnlace(0, Vector(1, 0), M.L3);
  M.L3->Contorno.push_back(VerticeContorno{{}, {}, A});
  TMovimientoRelativo& Mov = MovimientoRelativo();
  Mov.PuntoReferencia = A;
  Mov.OrigenEslabon = A;
  ParametrosPizarra().OrigenPoligonoFuerzas = A->GetOrigenPoligono();
  TNodoArbol* Ref = M.Arbol.Agregar(nullptr, codigoReferenciaPunto, A);
  M.R->Partes = {A, M.B};

  M.Contenedor.Liberar(A);

  EXPECT_EQ(M.L3->PuntoCdg, nullptr);
  EXPECT_EQ(M.L2->GetEntidadEnlace(), nullptr);
  EXPECT_TRUE(M.L3->Contorno.empty());
  EXPECT_EQ(Mov.PuntoReferencia, nullptr);
  EXPECT_EQ(Mov.OrigenEslabon, nullptr);
  EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, nullptr);
  EXPECT_EQ(Ref->GetDatos(), nullptr);
  EXPECT_EQ(M.Nodos["A"]->GetDatos(), nullptr);
  EXPECT_EQ(M.Puntos, (TListaEntidad{M.B}));
  // The group saw it in its "being destroyed" state.
  ASSERT_FALSE(M.R->DestruyendoseVisto.empty());
  EXPECT_TRUE(M.R->DestruyendoseVisto.back());
  EXPECT_EQ(M.R->Partes, (std::vector<TEntidad*>{M.B}));
  EXPECT_EQ(M.Contenedor.IndiceDe(A), -1);
}

TEST_F(ContenedorEntidades, FreeingALinkClearsTheLoadListsAndTheRelativeFrame) {
  TCuatroBarras M;
  M.B->DescontarFuerzaEnlace(0, Vector(1, 0), M.L3);
  M.B->DescontarFuerzaEnlace(0, Vector(0, 1), M.L4);
  TMovimientoRelativo& Mov = MovimientoRelativo();
  Mov.EslabonReferencia = M.L3;
  Mov.OrigenEslabon = M.A;
  M.Contenedor.Liberar(M.L3);
  ASSERT_EQ(M.B->GetNumeroEslabonesCarga(), 1);
  EXPECT_EQ(M.B->GetEslabonCarga(0), M.L4);
  // The reference link goes back to "Fijo", and its origins with it.
  EXPECT_EQ(Mov.EslabonReferencia, nullptr);
  EXPECT_EQ(Mov.OrigenEslabon, nullptr);
  // Drawing the point's force polygon touches only live links.
  TVector P{};
  M.B->DibujarFuerzas(Lienzo, 0, colorRed, P, true);
}

// A dyad deleted from the tree takes along the dyad hung on its joint and a
// moving dyad between the four-bar and that joint: the entities of the whole
// cascade go together when the deletion ends, and everything that stays
// lets go of them, as when each is freed alone.
TEST_F(ContenedorEntidades, ATreeDeletionFreesItsWholeCascadeAndClearsEveryReference) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D1 = M.CrearDiadaFija(*F.B);
  const TDiadaMontada D2 = M.CrearDiadaFija(*D1.C);
  M.CrearDiadaMovil(*F.A, *D1.C);
  const int Componentes = M.Contenedor.GetNumeroComponentes();
  const int Nodos = M.Arbol.GetNumeroNodos();
  // What stays keeps pointers to what goes.
  TNodoArbol* Ref = M.Arbol.Agregar(nullptr, codigoReferenciaPunto, D2.C);
  F.B->DescontarFuerzaEnlace(0, Vector(1, 0), D1.Eslabon0);
  F.B->DescontarFuerzaEnlace(0, Vector(0, 1), F.Acoplador);
  F.Balancin->PuntoCdg = D1.C;
  TMovimientoRelativo& Mov = MovimientoRelativo();
  Mov.PuntoReferencia = D2.C;
  Mov.EslabonReferencia = D1.Eslabon1;
  ParametrosPizarra().OrigenPoligonoFuerzas = D2.C->GetOrigenPoligono();

  M.Arbol.Eliminar(D1.Diada->GetNodo());

  // Each fixed dyad is its root, two bars, a joint and a pivot; the moving
  // one its root, two bars and a joint; the four-bar keeps its root, three
  // bars, two points and two supports, the frame link its slot.
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), Componentes - 2 * 5 - 4);
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), 1 + 8);
  for (int i = 0; i < M.Contenedor.GetNumeroComponentes(); ++i)
    EXPECT_FALSE(M.Contenedor.GetComponente(i)->GetDestruyendose()) << i;
  const TListaEntidades& L = ListaEntidades();
  EXPECT_EQ(L.Puntos(), (TListaEntidad{F.A, F.B}));
  EXPECT_EQ(L.Eslabones(),
            (TListaEntidad{M.Contenedor.GetComponente(0), F.Manivela, F.Acoplador, F.Balancin}));
  EXPECT_EQ(L.Apoyos(), (TListaEntidad{F.O2, F.O4}));
  EXPECT_TRUE(L.Grupos().empty());
  EXPECT_EQ(Ref->GetDatos(), nullptr);
  ASSERT_EQ(F.B->GetNumeroEslabonesCarga(), 1);
  EXPECT_EQ(F.B->GetEslabonCarga(0), F.Acoplador);
  EXPECT_EQ(F.Balancin->PuntoCdg, nullptr);
  EXPECT_EQ(Mov.PuntoReferencia, nullptr);
  EXPECT_EQ(Mov.EslabonReferencia, nullptr);
  EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, nullptr);
  // The four-bar's eight nodes stay, with the reference node added above and
  // the back-references to D1 under B and to the moving dyad under A, all
  // three empty now (the editor then deletes empty nodes).
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), 8 + 3);
  EXPECT_LT(M.Arbol.GetNumeroNodos(), Nodos);
  for (TPunto* P : {static_cast<TPunto*>(F.A), static_cast<TPunto*>(F.B)}) {
    ASSERT_EQ(P->GetNodo()->GetNumeroHijos(), 2) << P->GetNombreCompleto();
    EXPECT_EQ(P->GetNodo()->GetHijo(1)->GetDatos(), nullptr) << P->GetNombreCompleto();
  }
  EXPECT_EQ(F.B->GetNombreCompleto(), "Punto B");
  EXPECT_EQ(F.Balancin->GetNombreCompleto(), "Barra 4");
}

TEST_F(ContenedorEntidades, ComponentsKeepCreationOrderAndSlotZeroIsTheFrameLinks) {
  TContenedorEntidades C;
  EXPECT_EQ(C.GetNumeroComponentes(), 1);
  EXPECT_EQ(C.GetComponente(0), nullptr);
  auto* P1 = C.Crear<TPuntoExtremo>(1, nullptr);
  auto* P2 = C.Crear<TPuntoFijo>(2, nullptr);
  auto* Marco = C.CrearMarco<TEslabonPrueba>(1, nullptr);
  EXPECT_EQ(C.GetComponente(0), Marco);
  EXPECT_EQ(C.GetComponente(1), P1);
  EXPECT_EQ(C.GetComponente(2), P2);
  EXPECT_EQ(P1->GetPropietario(), &C);
  EXPECT_EQ(P2->GetNumero(), 2);
  C.Liberar(P1);
  EXPECT_EQ(C.GetComponente(1), P2);
  C.Liberar(Marco);
  EXPECT_EQ(C.GetComponente(0), nullptr);
  EXPECT_EQ(C.GetNumeroComponentes(), 2);
}

TEST_F(ContenedorEntidades, ReferenceNodesOwnNothing) {
  TCuatroBarras M;
  // A reference node's deletion leaves the entity it names.
  TNodoArbol* Ref = M.Arbol.Agregar(nullptr, codigoReferenciaPunto, M.A);
  M.Arbol.Eliminar(Ref);
  EXPECT_GE(M.Contenedor.IndiceDe(M.A), 0);
  // A back-reference too.
  TNodoArbol* Atras = M.Arbol.Agregar(M.Nodos["B"], 39, M.R);
  M.Arbol.Eliminar(Atras);
  EXPECT_GE(M.Contenedor.IndiceDe(M.R), 0);
}

TEST_F(ContenedorEntidades, TheTreeAndTheContainerMayGoInEitherOrder) {
  {
    auto C = std::make_unique<TContenedorEntidades>();
    auto A = std::make_unique<TArbolMecanismo>();
    C->AsociarArbol(*A);
    TNodoArbol* N = A->Agregar(nullptr, codigoPuntoFijo);
    N->SetDatos(C->Crear<TPuntoFijo>(1, N));
    C.reset();  // the container first: the tree keeps no data
    EXPECT_EQ(N->GetDatos(), nullptr);
    A->Vaciar();
  }
  {
    auto C = std::make_unique<TContenedorEntidades>();
    auto A = std::make_unique<TArbolMecanismo>();
    C->AsociarArbol(*A);
    TNodoArbol* N = A->Agregar(nullptr, codigoPuntoFijo);
    N->SetDatos(C->Crear<TPuntoFijo>(1, N));
    A.reset();  // the tree first: its entities go with it
    EXPECT_EQ(C->GetNumeroComponentes(), 1);
    EXPECT_EQ(C->GetArbol(), nullptr);
  }
}

TEST(CodigoEntidad, CodeSets) {
  struct TCaso {
    int Codigo;
    bool Referencia, Grupo, Mecanismo, Diada, Movil, Fija, Eslabon, SinCinematica;
  };
  const TCaso Casos[] = {
      {3, false, false, false, false, false, false, true, false},
      {4, true, false, false, false, false, false, false, false},
      {5, false, false, false, false, false, false, true, false},
      {7, false, false, false, false, false, false, false, true},
      {8, false, false, false, false, false, false, true, false},
      {9, false, false, false, false, false, false, true, false},
      {10, false, false, false, false, false, false, false, true},
      {12, false, false, false, false, false, false, false, true},
      {13, false, false, false, false, false, false, false, false},
      {15, true, false, false, false, false, false, false, false},
      {19, false, true, true, false, false, false, false, false},
      {24, false, true, true, false, false, false, false, false},
      {25, false, true, false, true, false, true, false, false},
      {30, false, true, false, true, false, true, false, false},
      {31, false, true, false, true, true, false, false, false},
      {34, false, true, false, true, true, false, false, false},
      {35, false, false, false, true, true, false, false, false},
      {36, false, false, false, true, false, true, false, false},
      {37, false, false, false, true, true, false, false, false},
      {38, false, false, false, true, false, true, false, false},
      {39, true, false, false, false, false, false, false, false},
      {52, true, false, false, false, false, false, false, false},
      {53, false, false, false, false, false, false, false, false},
      {56, false, false, false, false, false, false, false, false},
      {0x93, false, false, false, false, false, false, false, false},
  };
  for (const TCaso& C : Casos) {
    EXPECT_EQ(EsCodigoReferencia(C.Codigo), C.Referencia) << C.Codigo;
    EXPECT_EQ(EsCodigoGrupo(C.Codigo), C.Grupo) << C.Codigo;
    EXPECT_EQ(EsCodigoMecanismo(C.Codigo), C.Mecanismo) << C.Codigo;
    EXPECT_EQ(EsCodigoDiada(C.Codigo), C.Diada) << C.Codigo;
    EXPECT_EQ(EsCodigoDiadaMovil(C.Codigo), C.Movil) << C.Codigo;
    EXPECT_EQ(EsCodigoDiadaFija(C.Codigo), C.Fija) << C.Codigo;
    EXPECT_EQ(EsCodigoEslabon(C.Codigo), C.Eslabon) << C.Codigo;
    EXPECT_EQ(EsCodigoSinCinematica(C.Codigo), C.SinCinematica) << C.Codigo;
  }
  // A back-reference is the dyad's code plus 14.
  EXPECT_EQ(codigoDiada4BarrasFija + DesplazamientoReferenciaDiada, 39);
  EXPECT_EQ(codigoDiadaAmortiguadorFija + DesplazamientoReferenciaDiada, 52);
}
