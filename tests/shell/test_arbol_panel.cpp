// The mechanism tree panel over the main window's tree: the item model
// against the core tree, the state icons, the selection rule for mouse and
// keys, the popup and the editor, attaching a pending dyad from the tree,
// and deleting a mechanism with its dyads.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

#include "EntidadesRegistradas.h"
#include "EntornoVentana.h"
#include "MenusGuionizados.h"
#include "UnArbol.h"
#include "UnContenedorEntidades.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnFiltrosGraficos.h"
#include "UnModeloArbol.h"
#include "UnObservadorPaneles.h"
#include "UnResultadosInstantaneos.h"
#include "UnSeleccionResultados.h"
#include "UnSelectorResultado.h"
#include "UnTDiagrama.h"
#include "UnTMovimientoRelativo.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTListaEntidades.h"
#include "UnTMec4Barras.h"
#include "UnTApoyo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnVentanaPrincipal.h"
#include "UnVistaArbol.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelArbolMecanismo* Panel =
      Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  TArbolMecanismo& Arbol = V->ArbolMecanismo();
  // The default four-bar: O2, A, B and O4 under its root.
  TNodoArbol* Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
  TNodoArbol* O2 = Raiz->GetHijo(0);
  TNodoArbol* A = Raiz->GetHijo(1);
  TNodoArbol* B = Raiz->GetHijo(2);

  TPrograma() {
    static_cast<TMec4Barras*>(Raiz->GetDatos())->AsignarGeometriaPorDefecto();
    Panel->resize(260, 600);
    Panel->show();
    // Shown here, so that the listener's resets land on a laid-out view.
    QCoreApplication::processEvents();
  }
  ~TPrograma() { ModoManipulacion = ManipulacionNinguna; }

  TVistaArbol& Vista() const { return *Panel->ArbolMecanismo; }
  TModeloArbol& Modelo() const { return *Panel->Modelo(); }
  QRect Fila(TNodoArbol* N) const { return Vista().visualRect(Modelo().Indice(N)); }
  void Pulsar(TNodoArbol* N, Qt::MouseButton Boton = Qt::LeftButton) const {
    Vista().scrollTo(Modelo().Indice(N));
    QTest::mouseClick(Vista().viewport(), Boton, {}, Fila(N).center());
  }
  TNodoArbol* SeleccionVista() const {
    const QModelIndexList L = Vista().selectionModel()->selectedIndexes();
    return L.size() == 1 ? TModeloArbol::Nodo(L.front()) : nullptr;
  }
  // The first node of a kind in Desde's subtree, in tree order.
  static TNodoArbol* Buscar(TNodoArbol* Desde, int Codigo) {
    if (Desde->GetCodigo() == Codigo) return Desde;
    for (TNodoArbol* H = Desde->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
      if (TNodoArbol* N = Buscar(H, Codigo)) return N;
    return nullptr;
  }
};

// Walks the model in tree order and checks each row against the core node.
void CompararConArbol(const TModeloArbol& M, const TArbolMecanismo& Arbol) {
  TNodoArbol* Esperado = Arbol.GetPrimero();
  std::function<void(const QModelIndex&)> Recorrer = [&](const QModelIndex& Padre) {
    for (int f = 0; f < M.rowCount(Padre); ++f) {
      const QModelIndex I = M.index(f, 0, Padre);
      ASSERT_EQ(TModeloArbol::Nodo(I), Esperado);
      const TEntidad* E = Esperado->GetDatos();
      EXPECT_EQ(I.data().toString().toStdString(), E ? E->GetNombreCompleto() : std::string());
      EXPECT_FALSE(I.data(Qt::DecorationRole).value<QIcon>().isNull()) << Esperado->GetCodigo();
      EXPECT_EQ(M.parent(I), Padre);
      Esperado = Esperado->GetSiguiente();
      Recorrer(I);
    }
  };
  Recorrer({});
  EXPECT_EQ(Esperado, nullptr);
}

}  // namespace

TEST(ArbolPanel, TheModelShowsEveryNodeWithItsNameAndKindIcon) {
  TPrograma P;
  CompararConArbol(P.Modelo(), P.Arbol);
  EXPECT_EQ(P.Modelo().index(1, 0, P.Modelo().Indice(P.Raiz)).data().toString(),
            QString("Punto A"));
  // A dyad added later, one row at a time outside an update.
  ASSERT_NE(CrearDiadaArbol(codigoDiada4BarrasFija, P.Arbol, P.B, nullptr), nullptr);
  CompararConArbol(P.Modelo(), P.Arbol);
  for (TNodoArbol* N = P.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    EXPECT_TRUE(P.Vista().isExpanded(P.Modelo().Indice(N)) || N->GetNumeroHijos() == 0);
}

TEST(ArbolPanel, ADyadThatCannotBeAssembledShowsTheSecondStateIcon) {
  TPrograma P;
  TNodoArbol* D = CrearDiadaArbol(codigoDiada4BarrasFija, P.Arbol, P.B, nullptr);
  ASSERT_NE(D, nullptr);
  static_cast<TDiada4BarrasFija*>(D->GetDatos())->AsignarGeometriaPorDefecto();
  // Links 6 and 6 from B (7.9, 4.999) to a pivot at (14, 2): 6.80 apart, within 12.
  auto* Apoyo = static_cast<TApoyo*>(D->GetHijo(2)->GetDatos());
  Apoyo->SetPosicion(0, Vector(14, 2));
  static_cast<TBarra*>(D->GetHijo(0)->GetPrimerHijo()->GetDatos())->SetLongitud(6);
  static_cast<TBarra*>(D->GetHijo(1)->GetPrimerHijo()->GetDatos())->SetLongitud(6);
  ResolverPosicion(0, P.Arbol, false, false);
  P.V->ActualizarArbol(0);
  ASSERT_FALSE(D->GetDatos()->GetBloqueada(0));
  EXPECT_EQ(P.Modelo().Indice(D).data(TModeloArbol::RolEstado).toInt(), 1);
  // The pivot out of reach of both links: the dyad cannot close.
  Apoyo->SetPosicion(0, Vector(1000, 0));
  ResolverPosicion(0, P.Arbol, false, false);
  P.V->ActualizarArbol(0);
  ASSERT_TRUE(D->GetDatos()->GetBloqueada(0));
  EXPECT_EQ(P.Modelo().Indice(D).data(TModeloArbol::RolEstado).toInt(), 2);
  CompararConArbol(P.Modelo(), P.Arbol);
  // For a person to look at: the four-bar assembled, its dyad not.
  ASSERT_TRUE(P.Panel->SeleccionarNodo(P.A));
  EXPECT_TRUE(P.Panel->grab().save(QString(KINETRA_IMAGENES) + "/arbol_mecanismo.png"));
}

TEST(ArbolPanel, ACollapseIsUndone) {
  TPrograma P;
  const QModelIndex I = P.Modelo().Indice(P.Raiz);
  ASSERT_TRUE(P.Vista().isExpanded(I));
  P.Vista().collapse(I);
  QCoreApplication::processEvents();
  EXPECT_TRUE(P.Vista().isExpanded(I));
  P.Vista().collapseAll();
  QCoreApplication::processEvents();
  for (TNodoArbol* N = P.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    EXPECT_TRUE(P.Vista().isExpanded(P.Modelo().Indice(N)) || N->GetNumeroHijos() == 0);
}

TEST(ArbolPanel, ClicksAndArrowKeysOnRefusedNodesKeepTheSelection) {
  TPrograma P;
  // A reference to A under B, an eccentricity under A, a reference to
  // Barra 2 under O4 and the back-reference of a dyad hung on B.
  TNodoArbol* Referencia = CrearReferencia(codigoReferenciaPunto, P.A, P.B);
  TNodoArbol* Excentricidad = CrearExcentricidad(P.A);
  TNodoArbol* ReferenciaBarra =
      CrearReferencia(codigoReferenciaEslabon, P.O2->GetPrimerHijo(), P.Raiz->GetHijo(3));
  ASSERT_NE(CrearDiadaArbol(codigoDiada4BarrasFija, P.Arbol, P.B, nullptr), nullptr);
  TNodoArbol* Atras = TPrograma::Buscar(P.B, codigoDiada4BarrasFija + DesplazamientoReferenciaDiada);
  ASSERT_NE(Atras, nullptr);
  int Acciones = 0;
  EnganchesVentana().ActualizarAcciones = [&] { ++Acciones; };
  P.Pulsar(P.B);
  ASSERT_EQ(P.Panel->NodoSeleccionado, P.B);
  EXPECT_EQ(P.SeleccionVista(), P.B);
  EXPECT_EQ(Acciones, 1);
  for (TNodoArbol* N : {Referencia, Excentricidad, ReferenciaBarra, Atras}) {
    P.Pulsar(N);
    EXPECT_EQ(P.Panel->NodoSeleccionado, P.B) << N->GetCodigo();
    EXPECT_EQ(P.SeleccionVista(), P.B) << N->GetCodigo();
  }
  // The key goes down from B's bar onto the reference after it.
  TNodoArbol* Barra4 = P.B->GetPrimerHijo();
  P.Pulsar(Barra4);
  ASSERT_EQ(P.Panel->NodoSeleccionado, Barra4);
  P.Vista().setFocus();
  QTest::keyClick(P.Vista().viewport(), Qt::Key_Down);
  EXPECT_EQ(TModeloArbol::Nodo(P.Vista().currentIndex()), Referencia);
  EXPECT_EQ(P.Panel->NodoSeleccionado, Barra4);
  EXPECT_EQ(P.SeleccionVista(), Barra4);
  // The eccentricity under A, from A by key.
  P.Pulsar(P.A);
  QTest::keyClick(P.Vista().viewport(), Qt::Key_Down);  // Barra 3
  QTest::keyClick(P.Vista().viewport(), Qt::Key_Down);
  EXPECT_EQ(TModeloArbol::Nodo(P.Vista().currentIndex()), Excentricidad);
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.A->GetPrimerHijo());
  EXPECT_EQ(P.SeleccionVista(), P.A->GetPrimerHijo());
  // On from the eccentricity to B, which is taken.
  QTest::keyClick(P.Vista().viewport(), Qt::Key_Down);
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.B);
  EXPECT_EQ(P.SeleccionVista(), P.B);
  // The view setting a current row on its own selects nothing.
  P.Vista().setCurrentIndex(P.Modelo().Indice(P.O2));
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.B);
}

TEST(ArbolPanel, RightClickOpensTheEntityMenuAndDoubleClickTheEditor) {
  TPrograma P;
  TMenusGuionizados Menus;
  int Datos = 0;
  EnganchesVentana().MenuDatosClick = [&] { ++Datos; };
  P.Pulsar(P.A, Qt::RightButton);
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.A);
  ASSERT_EQ(Menus.Mostrados().size(), 1u);
  EXPECT_EQ(Menus.Mostrados()[0].Menu, P.V->SubMenuEntidades);
  EXPECT_EQ(Menus.Mostrados()[0].Posicion, P.Vista().viewport()->mapToGlobal(P.Fila(P.A).center()));
  QTest::mouseDClick(P.Vista().viewport(), Qt::LeftButton, {}, P.Fila(P.A).center());
  EXPECT_EQ(Datos, 1);
  // Nothing is edited in the Ciclo view.
  P.V->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo));
  QTest::mouseDClick(P.Vista().viewport(), Qt::LeftButton, {}, P.Fila(P.A).center());
  EXPECT_EQ(Datos, 1);
}

// With the program's own editor, a double click on a row opens it on that node.
TEST(ArbolPanel, ADoubleClickOpensThePropertyEditorOnTheNode) {
  TPrograma P;
  auto* Editor = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  ASSERT_NE(Editor, nullptr);
  P.Pulsar(P.B);
  QTest::mouseDClick(P.Vista().viewport(), Qt::LeftButton, {}, P.Fila(P.B).center());
  EXPECT_TRUE(Editor->isVisible());
  EXPECT_EQ(Editor->GetNodoEditado(), P.B);
}

TEST(ArbolPanel, InAddModeOnlyAMarkedCandidateTakesThePendingDyad) {
  TPrograma P;
  ASSERT_TRUE(P.Panel->SeleccionarNodo(P.A));
  struct TLlamada {
    int Tipo;
    TNodoArbol* Seleccionado;
    TNodoArbol* Elegido;
  };
  std::vector<TLlamada> Llamadas;
  EnganchesVentana().AgregarDiada = [&](int Tipo, TNodoArbol* S, TNodoArbol* E) {
    Llamadas.push_back({Tipo, S, E});
  };
  ModoManipulacion = ManipulacionAgregar;
  // A moving four-bar dyad marks the points other than A.
  P.B->GetDatos()->SetEstado(1);
  TNodoArbol* Barra3 = P.A->GetPrimerHijo();
  ASSERT_EQ(Barra3->GetCodigo(), codigoBarra);
  for (TNodoArbol* N : {P.O2, Barra3, P.A}) P.Pulsar(N);
  EXPECT_TRUE(Llamadas.empty());
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.A);
  P.Pulsar(P.B);
  ASSERT_EQ(Llamadas.size(), 1u);
  EXPECT_EQ(Llamadas[0].Tipo, 0);
  EXPECT_EQ(Llamadas[0].Seleccionado, P.A);
  EXPECT_EQ(Llamadas[0].Elegido, P.B);
  // The selection stays while the dyad is added.
  EXPECT_EQ(P.Panel->NodoSeleccionado, P.A);
  EXPECT_EQ(P.SeleccionVista(), P.A);
}

TEST(ArbolPanel, TheVisibilityActionInvertsTheFlag) {
  TPrograma P;
  P.V->SetVisibilidadArbolMecanismo(false);
  P.V->AccionVisibilidadArbolMecanismo->trigger();
  EXPECT_TRUE(P.V->VisibleArbol);
  EXPECT_TRUE(P.Panel->isVisible());
  EXPECT_TRUE(P.V->AccionVisibilidadArbolMecanismo->isChecked());
  P.V->AccionVisibilidadArbolMecanismo->trigger();
  EXPECT_FALSE(P.V->VisibleArbol);
  EXPECT_FALSE(P.Panel->isVisible());
}

namespace {

// Every entity the panels list: the instantaneous results, the result
// selection, the diagrams, the relative motion, the selector and the layers.
std::vector<const TEntidad*> EntidadesEnPaneles() {
  std::vector<const TEntidad*> Todas;
  auto Sumar = [&](const auto& Lista) {
    for (const auto* E : Lista) Todas.push_back(E);
  };
  auto* O = dynamic_cast<TObservadorPaneles*>(&ObservadorEntidades());
  if (!O) return Todas;
  for (TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
    if (O->ResultadosInstantaneos) Sumar(O->ResultadosInstantaneos->Filas(Pagina));
    if (O->Seleccion) Sumar(O->Seleccion->Entidades(Pagina));
  }
  if (O->Diagramas) {
    Sumar(O->Diagramas->Puntos());
    Sumar(O->Diagramas->Eslabones());
  }
  if (O->Movimiento) {
    Sumar(O->Movimiento->GetEslabones());
    Sumar(O->Movimiento->GetPuntos());
  }
  if (O->Selector) {
    Sumar(O->Selector->Puntos());
    Sumar(O->Selector->Eslabones());
  }
  if (O->Capas)
    for (int c = 0; c < NumeroCapas; ++c)
      for (const TNodoEntidadCapa& N : O->Capas->GetNodosCapa(static_cast<TCapaGrafica>(c)))
        Todas.push_back(N.Entidad);
  return Todas;
}

// The panels (TPanelEntidad bits) whose lists hold the entity.
unsigned PanelesDe(const TEntidad* E) {
  auto* O = dynamic_cast<TObservadorPaneles*>(&ObservadorEntidades());
  unsigned Bits = 0;
  if (!O) return Bits;
  auto En = [E](const auto& Lista) { return std::find(Lista.begin(), Lista.end(), E) != Lista.end(); };
  for (TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
    if (O->ResultadosInstantaneos && En(O->ResultadosInstantaneos->Filas(Pagina)))
      Bits |= pnResultadosInstantaneos;
    if (O->Seleccion && En(O->Seleccion->Entidades(Pagina))) Bits |= pnSeleccionResultados;
  }
  if (O->Diagramas && (En(O->Diagramas->Puntos()) || En(O->Diagramas->Eslabones())))
    Bits |= pnDiagramas;
  if (O->Movimiento && (En(O->Movimiento->GetEslabones()) || En(O->Movimiento->GetPuntos())))
    Bits |= pnMovimientoRelativo;
  if (O->Selector && (En(O->Selector->Puntos()) || En(O->Selector->Eslabones())))
    Bits |= pnSelectorResultados;
  if (O->Capas)
    for (int c = 0; c < NumeroCapas; ++c)
      for (const TNodoEntidadCapa& N : O->Capas->GetNodosCapa(static_cast<TCapaGrafica>(c)))
        if (N.Entidad == E) Bits |= pnCapas;
  return Bits;
}

// How many entries of the panels' lists are entities of Arbol's subtree Desde.
int EnPaneles(TNodoArbol* Desde) {
  std::vector<const TEntidad*> Propias;
  const TNodoArbol* Fin = Desde->GetSiguienteHermano();
  for (TNodoArbol* N = Desde; N && N != Fin; N = N->GetSiguiente())
    if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos()) Propias.push_back(N->GetDatos());
  int n = 0;
  for (const TEntidad* E : EntidadesEnPaneles())
    n += static_cast<int>(std::count(Propias.begin(), Propias.end(), E));
  return n;
}

// The four-bar with a fixed four-bar dyad on B and a moving four-bar dyad
// between A and the fixed dyad's joint C.
struct TProgramaDiadas : TPrograma {
  // The four-bar alone: its root and its seven parts, with the frame link.
  int RegistradasCuatroBarras = EntidadesRegistradas();
  TNodoArbol* Fija = CrearDiadaArbol(codigoDiada4BarrasFija, Arbol, B, nullptr);
  TNodoArbol* C = Buscar(Fija, codigoPuntoExtremo);
  TNodoArbol* Movil = CrearDiadaArbol(codigoDiada4BarrasMovil, Arbol, A, C);
};

}  // namespace

TEST(ArbolPanel, DeletingTheMechanismTakesItsDyadsAndLeavesNothingRegistered) {
  TProgramaDiadas P;
  ASSERT_NE(P.Fija, nullptr);
  ASSERT_NE(P.C, nullptr);
  ASSERT_NE(P.Movil, nullptr);
  ASSERT_TRUE(P.Panel->SeleccionarNodo(P.C));
  std::vector<TNodoArbol*> Liberados;
  P.Panel->EditorNodoLiberado = [&](TNodoArbol* N) { Liberados.push_back(N); };
  const int Nodos = P.Arbol.GetNumeroNodos();
  CompararConArbol(P.Modelo(), P.Arbol);
  // The entities of all three groups, as pointers only: none may be left
  // in a panel's list once they are freed.
  std::vector<const TEntidad*> Propias;
  for (TNodoArbol* N = P.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos()) Propias.push_back(N->GetDatos());
  ASSERT_GT(EnPaneles(P.Raiz), 0);

  P.Arbol.Eliminar(P.Raiz);
  EXPECT_EQ(P.Arbol.GetNumeroNodos(), 0);
  EXPECT_EQ(static_cast<int>(Liberados.size()), Nodos);
  // The selected node went with the fixed dyad.
  EXPECT_EQ(P.Panel->NodoSeleccionado, nullptr);
  EXPECT_EQ(P.SeleccionVista(), nullptr);
  EXPECT_EQ(P.Modelo().rowCount(), 0);
  // Only the frame link is left in the registry.
  EXPECT_EQ(EntidadesRegistradas(), 1);
  ASSERT_EQ(ListaEntidades().Eslabones().size(), 1u);
  EXPECT_EQ(ListaEntidades().Eslabones()[0], P.V->ComponenteEntidades->GetComponente(0));
  EXPECT_EQ(P.V->ComponenteEntidades->GetNumeroComponentes(), 1);
  EXPECT_EQ(EntidadMotora().GetNodo(), nullptr);
  EXPECT_EQ(EntidadMotora().GetMotorizables().GetNumero(), 0);
  EXPECT_EQ(P.V->ComboEslabonesMotorizables->count(), 0);
  for (const TEntidad* E : EntidadesEnPaneles())
    EXPECT_EQ(std::count(Propias.begin(), Propias.end(), E), 0);
}

TEST(ArbolPanel, DeletingTheFixedDyadTakesTheMovingOneHungOnItsJoint) {
  TProgramaDiadas P;
  ASSERT_NE(P.Movil, nullptr);
  ASSERT_TRUE(P.Panel->SeleccionarNodo(P.Movil));
  const int CuatroBarrasEnPaneles = EnPaneles(P.Raiz);

  P.Arbol.Eliminar(P.Fija);
  EXPECT_EQ(EnPaneles(P.Raiz), CuatroBarrasEnPaneles);
  EXPECT_EQ(P.Panel->NodoSeleccionado, nullptr);
  EXPECT_EQ(P.Arbol.GetNumeroRaices(), 1);
  EXPECT_EQ(EntidadesRegistradas(), P.RegistradasCuatroBarras);
  for (TNodoArbol* N : {P.Raiz, P.O2, P.A, P.B}) EXPECT_NE(N->GetDatos(), nullptr);
  // The back-references under A and B stay, empty, until the empty nodes go.
  const int AtrasMovil = codigoDiada4BarrasMovil + DesplazamientoReferenciaDiada;
  const int AtrasFija = codigoDiada4BarrasFija + DesplazamientoReferenciaDiada;
  for (TNodoArbol* Atras : {TPrograma::Buscar(P.A, AtrasMovil), TPrograma::Buscar(P.B, AtrasFija)}) {
    ASSERT_NE(Atras, nullptr);
    EXPECT_EQ(Atras->GetDatos(), nullptr);
  }
  CompararConArbol(P.Modelo(), P.Arbol);
  EliminarNodosVacios(P.Arbol);
  EXPECT_EQ(TPrograma::Buscar(P.Raiz, AtrasMovil), nullptr);
  EXPECT_EQ(TPrograma::Buscar(P.Raiz, AtrasFija), nullptr);
  EXPECT_EQ(P.Arbol.GetNumeroNodos(), 8);
  CompararConArbol(P.Modelo(), P.Arbol);
}

TEST(ArbolPanel, ResetsAndInsertionsNeverNest) {
  TPrograma P;
  // Every begin and end the model sends, with the depth reached.
  int Profundidad = 0, Maxima = 0, Reinicios = 0, Inserciones = 0;
  auto Comenzar = [&] { Maxima = std::max(Maxima, ++Profundidad); };
  auto Terminar = [&] { --Profundidad; };
  TModeloArbol& M = P.Modelo();
  QObject::connect(&M, &QAbstractItemModel::modelAboutToBeReset, Comenzar);
  QObject::connect(&M, &QAbstractItemModel::modelReset, [&] {
    Terminar();
    ++Reinicios;
  });
  QObject::connect(&M, &QAbstractItemModel::rowsAboutToBeInserted, Comenzar);
  QObject::connect(&M, &QAbstractItemModel::rowsInserted, [&] {
    Terminar();
    ++Inserciones;
  });
  QObject::connect(&M, &QAbstractItemModel::rowsAboutToBeRemoved, Comenzar);
  QObject::connect(&M, &QAbstractItemModel::rowsRemoved, Terminar);

  // A group is built inside one tree update: one reset.
  TNodoArbol* Fija = CrearDiadaArbol(codigoDiada4BarrasFija, P.Arbol, P.B, nullptr);
  ASSERT_NE(Fija, nullptr);
  EXPECT_EQ(Reinicios, 1);
  EXPECT_EQ(Inserciones, 0);
  // A single node outside an update: one inserted row.
  CrearReferencia(codigoReferenciaPunto, P.A, P.B);
  EXPECT_EQ(Inserciones, 1);
  EXPECT_EQ(Reinicios, 1);
  CompararConArbol(M, P.Arbol);
  // A moving dyad on A and the fixed dyad's joint, then the fixed dyad
  // deleted: the moving one's removal ends before the fixed one's begins.
  TNodoArbol* C = TPrograma::Buscar(Fija, codigoPuntoExtremo);
  ASSERT_NE(CrearDiadaArbol(codigoDiada4BarrasMovil, P.Arbol, P.A, C), nullptr);
  Reinicios = 0;
  ASSERT_TRUE(P.Panel->SeleccionarNodo(P.B));
  P.Arbol.Eliminar(Fija);
  EXPECT_EQ(Reinicios, 2);
  EXPECT_EQ(Maxima, 1);
  EXPECT_EQ(Profundidad, 0);
  // The selection is shown again and the tree is open after the resets.
  EXPECT_EQ(P.SeleccionVista(), P.B);
  for (TNodoArbol* N = P.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    EXPECT_TRUE(P.Vista().isExpanded(M.Indice(N)) || N->GetNumeroHijos() == 0);
  CompararConArbol(M, P.Arbol);
  // A deletion inside an update joins the update's one reset.
  Reinicios = 0;
  P.Arbol.ComenzarActualizacion();
  P.Raiz->SetIndiceEstado(2);
  EliminarNodosVacios(P.Arbol);
  P.Arbol.TerminarActualizacion();
  EXPECT_EQ(Reinicios, 1);
  EXPECT_EQ(Profundidad, 0);
  CompararConArbol(M, P.Arbol);
  EXPECT_EQ(Maxima, 1);
}

// Closing the mechanism (what a new or opened one starts with) deselects
// through the main window's change of selection, then frees every group.
TEST(ArbolPanel, ClosingTheMechanismDeselectsAndFreesEveryGroup) {
  TProgramaDiadas P;
  ASSERT_EQ(P.Panel->GetPrimerNodo(), P.Raiz);
  P.Pulsar(P.C);
  ASSERT_EQ(P.Panel->NodoSeleccionado, P.C);
  P.V->CerrarMecanismo();
  EXPECT_EQ(P.Panel->NodoSeleccionado, nullptr);
  EXPECT_EQ(P.Panel->GetPrimerNodo(), nullptr);
  EXPECT_EQ(P.Arbol.GetNumeroNodos(), 0);
  EXPECT_EQ(P.Modelo().rowCount(), 0);
  EXPECT_EQ(EntidadesRegistradas(), 1);
}

// Every basic mechanism: each entity of its tree is in exactly the panels
// the code table gives its kind, and in none once the mechanism is deleted.
TEST(ArbolPanel, EveryKindIsInThePanelsOfItsRowAndLeavesThemAll) {
  std::set<int> Vistos;
  for (int Codigo : {codigoMec4Barras, codigoMecBielaManivela, codigoMecDeslizadera,
                     codigoMecInversion3, codigoMecInversion4, codigoMecDobleDeslizadera}) {
    TProgramaPrueba P;
    TArbolMecanismo& Arbol = P.V->ArbolMecanismo();
    TNodoArbol* Raiz = CrearMecanismoArbol(Arbol, Codigo);
    ASSERT_NE(Raiz, nullptr) << Codigo;
    // A coupler point on the first link of the mechanism, a spring and a
    // damper on its second node's point.
    CrearPuntoAsociado(Raiz->GetPrimerHijo()->GetPrimerHijo());
    TNodoArbol* Punto = nullptr;
    for (TNodoArbol* H = Raiz->GetPrimerHijo(); H && !Punto; H = H->GetSiguienteHermano())
      if (H->GetCodigo() == codigoPuntoExtremo) Punto = H;
    ASSERT_NE(Punto, nullptr) << Codigo;
    ASSERT_NE(CrearDiadaArbol(codigoDiadaMuelleFija, Arbol, Punto, nullptr), nullptr);
    ASSERT_NE(CrearDiadaArbol(codigoDiadaAmortiguadorFija, Arbol, Punto, nullptr), nullptr);
    std::vector<std::pair<const TEntidad*, int>> Propias;
    for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente())
      if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos()) {
        Propias.push_back({N->GetDatos(), N->GetCodigo()});
        // The layers have no layer for a spring or damper group: their
        // element is listed instead, so the layers' bit finds nothing.
        const unsigned Esperados = RegistroPanelesDe(N->GetCodigo()).Paneles &
                                   ~(EsCodigoDiadaDinamica(N->GetCodigo()) ? pnCapas : 0u);
        EXPECT_EQ(PanelesDe(N->GetDatos()), Esperados)
            << Codigo << " " << N->GetDatos()->GetNombreCompleto();
      }
    for (const auto& [E, Tipo] : Propias) Vistos.insert(Tipo);
    Arbol.Eliminar(Raiz);
    EXPECT_EQ(Arbol.GetNumeroNodos(), 0) << Codigo;
    for (const auto& [E, Tipo] : Propias)
      for (const TEntidad* En : EntidadesEnPaneles()) EXPECT_NE(En, E) << Codigo << " " << Tipo;
  }
  // Every kind of the code table but the moving-dyad groups came by.
  EXPECT_EQ(Vistos, (std::set<int>{3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23,
                                   24, 36, 38}));
}
