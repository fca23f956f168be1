// Every way of selecting an entity leaves everything that depends on the
// selection following it: a click on the board, the board's pick menu, a
// click in the tree and a move with the tree's keys, a link then a point, a
// point then a link and a spring before a point. The group toolbar enables
// the groups of the node now selected, the other actions follow it, the
// property editor edits it and the board draws it in the selection colour;
// so too after a command selects the coupler point it made, or nothing once
// it deleted the selection.
// A group whose button is pressed with a node of the wrong kind selected (as
// a stale button would be) is not created, and nothing changes.
//
// The world is MundoArrastre.h's four-bar (world (x, y) is board pixel
// (50 (x + 2), 50 (8 - y))): O2 (0, 0) pixel (100, 400), A (1.5, 2.598076)
// pixel (175, 270), B (8.075217, 4.999434) pixel (504, 150), O4 (8, 0) pixel
// (500, 400). A fixed spring dyad hangs on A: its frame point 8 to the right
// of A, (9.5, 2.598076), pixel (575, 270), so the spring runs along the row
// y = 270 from A, its middle at pixel (375, 270), 73 pixels below Barra 3.
// The crank's middle is pixel (137, 335), the coupler's (339, 210). The
// board's pick menu offers Apoyo O2 and Barra 2 at O2; Punto A, Barra 3 and
// the spring at A; Punto B, Barra 3 and Barra 4 at pixel (504, 159), 9 pixels
// down Barra 4 from B.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "MundoArrastre.h"
#include "UnAccesoCanvas.h"
#include "UnBarraEditorMecanismo.h"
#include "UnBotonesEditor.h"
#include "UnModeloArbol.h"
#include "UnPanelEditorEntidades.h"
#include "UnTPunto.h"
#include "UnVistaArbol.h"

namespace {

struct TMundoSeleccion : TMundoArrastre {
  TBarraEditorMecanismo* Barra = Formularios().Obtener<TBarraEditorMecanismo>(frmBarraEditorMecanismo);
  TPanelEditorEntidades* Editor =
      Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  TEntidad* Muelle = nullptr;
  TPizarraGrabada Grabada{*V};

  TMundoSeleccion() {
    V->AgregarDiada(codigoDiadaMuelleFija, A->GetNodo(), nullptr);
    TNodoArbol* Diada = V->ArbolMecanismo().GetPrimero()->GetSiguienteHermano();
    EXPECT_EQ(Diada ? Diada->GetCodigo() : 0, codigoDiadaMuelleFija);
    for (TNodoArbol* N = Diada; N && !Muelle; N = N->GetSiguiente())
      if (N->GetCodigo() == codigoMuelle) Muelle = N->GetDatos();
    EXPECT_NE(Muelle, nullptr);
    // Nothing selected, saved, the tree panel shown beside the board.
    V->PizarraDblClick();
    V->SetModificado(false);
    V->SetVisibilidadArbolMecanismo(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Arbol));
    QCoreApplication::processEvents();
    // The recording canvas holds the last drawing of the layers. The board
    // draws on it as on a printer: at the screen's size, whatever factor a
    // print before left.
    ParametrosPizarra().FactorImpresion = 1;
    TEnganchesVentana& h = EnganchesVentana();
    h.DibujarCapas = [this, Dibujar = h.DibujarCapas](int Posicion) {
      Grabada.Lienzo.Limpiar();
      if (Dibujar) Dibujar(Posicion);
    };
  }
  ~TMundoSeleccion() { EnganchesVentana().DibujarCapas = nullptr; }

  TVistaArbol& Vista() const { return *Arbol->ArbolMecanismo; }
  QModelIndex Indice(const TEntidad* E) const { return Arbol->Modelo()->Indice(E->GetNodo()); }
};

// --- The ways of selecting ------------------------------------------------------------------

// What the board offers for one entity: a pixel where it is the only
// candidate (with the keys that make it so), and a pixel where the pick menu
// offers it with others.
struct TObjetivo {
  TEntidad* (*Entidad)(const TMundoSeleccion&);
  QPoint Solo;
  Qt::KeyboardModifiers Teclas;
  QPoint EnMenu;
};

TEntidad* Manivela(const TMundoSeleccion& M) { return M.Manivela; }
TEntidad* Acoplador(const TMundoSeleccion& M) { return M.Acoplador; }
TEntidad* PuntoB(const TMundoSeleccion& M) { return M.B; }
TEntidad* Muelle(const TMundoSeleccion& M) { return M.Muelle; }

const TObjetivo ObjetivoManivela{Manivela, {137, 335}, Qt::NoModifier, {100, 400}};
const TObjetivo ObjetivoAcoplador{Acoplador, {339, 210}, Qt::NoModifier, {175, 270}};
// With Ctrl only points are offered: B alone.
const TObjetivo ObjetivoPuntoB{PuntoB, {504, 150}, Qt::ControlModifier, {504, 159}};
const TObjetivo ObjetivoMuelle{Muelle, {375, 270}, Qt::NoModifier, {175, 270}};

using TCamino = void (*)(TMundoSeleccion&, const TObjetivo&);

void ClicPizarra(TMundoSeleccion& M, const TObjetivo& O) {
  const std::size_t Menus = M.Menus.Mostrados().size();
  QTest::mouseClick(M.V->Pizarra, Qt::LeftButton, O.Teclas, O.Solo);
  EXPECT_EQ(M.Menus.Mostrados().size(), Menus) << "a pick menu opened";
}

void MenuPizarra(TMundoSeleccion& M, const TObjetivo& O) {
  const std::size_t Menus = M.Menus.Mostrados().size();
  QTest::mouseClick(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, O.EnMenu);
  ASSERT_EQ(M.Menus.Mostrados().size(), Menus + 1) << "no pick menu";
  ASSERT_TRUE(M.Menus.Elegir(QString::fromStdString(O.Entidad(M)->GetNombreCompleto())));
}

void ClicArbol(TMundoSeleccion& M, const TObjetivo& O) {
  const QModelIndex I = M.Indice(O.Entidad(M));
  M.Vista().scrollTo(I);
  QTest::mouseClick(M.Vista().viewport(), Qt::LeftButton, {}, M.Vista().visualRect(I).center());
}

// Down or Up from the current row (the root's when there is none, set as
// the view sets it on its own) until the target's row is current.
void TeclasArbol(TMundoSeleccion& M, const TObjetivo& O) {
  TVistaArbol& Vista = M.Vista();
  if (!Vista.currentIndex().isValid()) {
    const QSignalBlocker Bloqueo(Vista.selectionModel());
    Vista.setCurrentIndex(M.Arbol->Modelo()->Indice(M.V->ArbolMecanismo().GetPrimero()));
  }
  Vista.setFocus();
  const QModelIndex Destino = M.Indice(O.Entidad(M));
  for (int i = 0; i < 40 && Vista.currentIndex() != Destino; ++i) {
    const bool Bajar = Vista.visualRect(Vista.currentIndex()).top() < Vista.visualRect(Destino).top();
    QTest::keyClick(Vista.viewport(), Bajar ? Qt::Key_Down : Qt::Key_Up);
  }
  ASSERT_EQ(Vista.currentIndex(), Destino);
}

// --- What follows the selection --------------------------------------------------------------

// The group buttons enabled for each kind of selected node, by the toolbar's
// design: a point carries any fixed dyad but the slider on a link, and every
// moving dyad but the fourth inversion's, which starts from a coupler point;
// a bar carries a coupler point, the slider on a link and the moving
// crank-slider; a spring carries nothing.
const std::set<std::string> BotonesPunto = {
    "BotonDiada4BarrasFija",       "BotonDiadaBielaManivelaFija", "BotonDiadaDeslizaderaFija",
    "BotonDiadaInversion3Fija",    "BotonDiadaInversion4Fija",    "BotonDiadaMuelleFijo",
    "BotonDiadaAmortiguadorFijo",  "BotonDiada4BarrasMovil",      "BotonDiadaBielaManivelaMovil",
    "BotonDiadaInversion23Movil",  "BotonDiadaMuelleMovil",       "BotonDiadaAmortiguadorMovil"};
const std::set<std::string> BotonesBarra = {"BotonPuntoAcoplador", "BotonDiadaBielaDeslizanteFija",
                                            "BotonDiadaBielaManivelaMovil"};

std::set<std::string> BotonesHabilitados(const TBarraEditorMecanismo& B) {
  std::set<std::string> r;
  for (const QToolButton* b : B.Botones)
    if (b->isEnabled()) r.insert(b->objectName().toStdString());
  return r;
}

// The box of the figures the last drawing of the layers drew in the
// selection colour (the labels beside them apart); an empty box when none.
struct TCaja {
  int Izquierda = 1 << 20, Arriba = 1 << 20, Derecha = -(1 << 20), Abajo = -(1 << 20);
  bool Vacia() const { return Derecha < Izquierda; }
  void Anadir(TPuntoEntero P) {
    Izquierda = std::min(Izquierda, P.X);
    Derecha = std::max(Derecha, P.X);
    Arriba = std::min(Arriba, P.Y);
    Abajo = std::max(Abajo, P.Y);
  }
};

TCaja CajaSeleccion(const TLienzoGrabador& L) {
  const TColor Seleccion = ColorPaletaSegunModo(Preferencias().GetColorSeleccion());
  TCaja C;
  for (const TLlamadaLienzo& Llamada : L.Llamadas()) {
    if (Llamada.Operacion == TOperacionLienzo::olEscribirTexto) continue;
    if (Llamada.Pluma.Color != Seleccion &&
        (Llamada.Brocha.Estilo != TEstiloBrocha::ebSolida || Llamada.Brocha.Color != Seleccion))
      continue;
    for (TPuntoEntero P : Llamada.Puntos) C.Anadir(P);
    if (Llamada.Operacion == TOperacionLienzo::olElipse ||
        Llamada.Operacion == TOperacionLienzo::olRectangulo) {
      C.Anadir({Llamada.Rect.Izquierda, Llamada.Rect.Arriba});
      C.Anadir({Llamada.Rect.Derecha, Llamada.Rect.Abajo});
    }
  }
  return C;
}

// The pixels an entity spans on the board (MundoArrastre.h's frame).
TCaja CajaEntidad(const TMundoSeleccion& M, const TEntidad* E) {
  TCaja C;
  if (E == M.Manivela) {
    C.Anadir({100, 400});
    C.Anadir({175, 270});
  } else if (E == M.Acoplador) {
    C.Anadir({175, 270});
    C.Anadir({504, 150});
  } else if (E == M.B) {
    C.Anadir({504, 150});
  } else if (E == M.Muelle) {
    C.Anadir({175, 270});
    C.Anadir({575, 270});
  }
  return C;
}

// Within Margen pixels on every side: a point's symbol, a link's ends.
bool Cubre(const TCaja& Dibujada, const TCaja& Esperada, int Margen) {
  return !Dibujada.Vacia() && std::abs(Dibujada.Izquierda - Esperada.Izquierda) <= Margen &&
         std::abs(Dibujada.Derecha - Esperada.Derecha) <= Margen &&
         std::abs(Dibujada.Arriba - Esperada.Arriba) <= Margen &&
         std::abs(Dibujada.Abajo - Esperada.Abajo) <= Margen;
}

std::string Texto(const TCaja& C) {
  if (C.Vacia()) return "nothing";
  return "(" + std::to_string(C.Izquierda) + ", " + std::to_string(C.Arriba) + ") - (" +
         std::to_string(C.Derecha) + ", " + std::to_string(C.Abajo) + ")";
}

}  // namespace

TEST(SeleccionCaminos, WhateverWaySelectsEverythingFollowsTheNodeNowSelected) {
  const struct {
    const char* Nombre;
    TCamino Camino;
  } Formas[] = {
      {"board click", ClicPizarra},
      {"pick menu", MenuPizarra},
      {"tree click", ClicArbol},
      {"tree keys", TeclasArbol},
  };
  const struct {
    const char* Nombre;
    const TObjetivo* Primero;
    const TObjetivo* Segundo;
    const std::set<std::string>* Botones;
    const char* SeleccionaMecanismo;
  } Secuencias[] = {
      {"link then point", &ObjetivoManivela, &ObjetivoPuntoB, &BotonesPunto, "Selecciona Mecanismo"},
      {"point then link", &ObjetivoPuntoB, &ObjetivoAcoplador, &BotonesBarra, "Selecciona Mecanismo"},
      {"spring then point", &ObjetivoMuelle, &ObjetivoPuntoB, &BotonesPunto, "Selecciona Mecanismo"},
  };
  for (const auto& F : Formas) {
    for (const auto& S : Secuencias) {
      SCOPED_TRACE(std::string(F.Nombre) + ", " + S.Nombre);
      TMundoSeleccion M;
      ASSERT_NE(M.Barra, nullptr);
      ASSERT_NE(M.Editor, nullptr);
      TEntidad* Primera = S.Primero->Entidad(M);
      TEntidad* Segunda = S.Segundo->Entidad(M);
      F.Camino(M, *S.Primero);
      ASSERT_EQ(M.Arbol->NodoSeleccionado, Primera->GetNodo()) << "first selection";
      M.Grabada.Lienzo.Limpiar();
      F.Camino(M, *S.Segundo);
      ASSERT_EQ(M.Arbol->NodoSeleccionado, Segunda->GetNodo());
      EXPECT_EQ(Segunda->GetEstado(), 2);
      EXPECT_EQ(Primera->GetEstado(), 0);

      EXPECT_EQ(BotonesHabilitados(*M.Barra), *S.Botones);
      EXPECT_EQ(M.V->MenuSeleccionaMecanismo->text().toStdString(), S.SeleccionaMecanismo);
      EXPECT_TRUE(M.V->MenuSeleccionaMecanismo->isEnabled());
      EXPECT_TRUE(M.V->MenuDatos->isEnabled());
      EXPECT_EQ(M.Editor->GetNodoEditado(), Segunda->GetNodo());
      EXPECT_EQ(TModeloArbol::Nodo(M.Vista().currentIndex()), Segunda->GetNodo());
      const TCaja Dibujada = CajaSeleccion(M.Grabada.Lienzo);
      EXPECT_TRUE(Cubre(Dibujada, CajaEntidad(M, Segunda), 12))
          << "drawn in the selection colour: " << Texto(Dibujada) << ", expected about "
          << Texto(CajaEntidad(M, Segunda));
    }
  }
}

TEST(SeleccionCaminos, ASpringSelectedLeavesEveryGroupButtonOff) {
  TMundoSeleccion M;
  ClicPizarra(M, ObjetivoMuelle);
  ASSERT_EQ(M.Arbol->NodoSeleccionado, M.Muelle->GetNodo());
  EXPECT_TRUE(BotonesHabilitados(*M.Barra).empty());
  EXPECT_EQ(M.V->MenuSeleccionaMecanismo->text().toStdString(), "Selecciona Diada");
}

TEST(SeleccionCaminos, AGroupPressedWithAWrongKindSelectedCreatesNothing) {
  // Each group kind with a node it does not hang on, and for a moving group
  // a second node it could take.
  enum TNodo { Ninguno, PuntoA, PuntoBN, Barra3, ApoyoO2, ElMuelle };
  const struct {
    int Boton;
    TNodo Seleccion;
    TNodo Segundo;
  } Casos[] = {
      {beDiada4BarrasFija, Barra3, Ninguno},
      {beDiadaBielaDeslizanteFija, PuntoBN, Ninguno},
      {beDiadaBielaManivelaFija, Barra3, Ninguno},
      {beDiadaDeslizaderaFija, Barra3, Ninguno},
      {beDiadaInversion3Fija, Barra3, Ninguno},
      {beDiadaInversion4Fija, Barra3, Ninguno},
      {beDiadaMuelleFijo, Barra3, Ninguno},
      {beDiadaAmortiguadorFijo, ElMuelle, Ninguno},
      {beDiada4BarrasMovil, Barra3, PuntoBN},
      {beDiadaBielaManivelaMovil, ApoyoO2, Barra3},
      {beDiadaInversion23Movil, Barra3, PuntoBN},
      // The moving fourth inversion starts from a coupler point only.
      {beDiadaInversion4Movil, PuntoA, PuntoBN},
      {beDiadaMuelleMovil, Barra3, PuntoBN},
      {beDiadaAmortiguadorMovil, ElMuelle, PuntoBN},
      {bePuntoAcoplador, PuntoBN, Ninguno},
      {bePuntoAcoplador, ElMuelle, Ninguno},
  };
  for (const auto& C : Casos) {
    TMundoSeleccion M;
    TNodoArbol* Nodos[] = {nullptr,
                           M.A->GetNodo(),
                           M.B->GetNodo(),
                           M.Acoplador->GetNodo(),
                           M.O2->GetNodo(),
                           M.Muelle->GetNodo()};
    TNodoArbol* Seleccion = Nodos[C.Seleccion];
    TNodoArbol* Segundo = Nodos[C.Segundo];
    SCOPED_TRACE(std::string(FilaBotonEditor(C.Boton).Nombre) + " with " +
                 Seleccion->GetDatos()->GetNombreCompleto() + " selected");
    ASSERT_TRUE(M.Arbol->SeleccionarNodo(Seleccion));
    const int NodosAntes = M.V->ArbolMecanismo().GetNumeroNodos();
    QToolButton* Boton = M.Barra->Botones[static_cast<std::size_t>(C.Boton)];

    // The button pressed as a stale one would be, then for a moving group
    // the second node picked on the board.
    if (C.Boton == bePuntoAcoplador) {
      M.Barra->BotonPuntoAcopladorClick();
    } else if (EsBotonFijo(C.Boton)) {
      M.Barra->BotonDiadaFijaClick(C.Boton);
    } else {
      Boton->setChecked(true);
      M.Barra->BotonDiadaMovilClick(C.Boton, true);
      if (ModoManipulacion == ManipulacionAgregar) {
        Segundo->GetDatos()->SetEstado(1);
        if (const auto& h = EnganchesVentana().AgregarDiada) h(0, Seleccion, Segundo);
      }
    }
    // The main window's command itself, asked for that group on that node.
    if (C.Boton != bePuntoAcoplador)
      M.V->AgregarDiada(FilaBotonEditor(C.Boton).Codigo, Seleccion, Segundo);

    EXPECT_EQ(M.V->ArbolMecanismo().GetNumeroNodos(), NodosAntes);
    EXPECT_FALSE(M.V->Modificado);
    EXPECT_EQ(M.Arbol->NodoSeleccionado, Seleccion);
    M.Barra->SoltarBotonesMoviles();
    ModoManipulacion = ManipulacionNinguna;
  }
}

TEST(SeleccionCaminos, TheSelectionACommandMakesIsFollowedToo) {
  TMundoSeleccion M;
  Preferencias().SetPreguntarEliminar(false);
  ClicPizarra(M, ObjetivoAcoplador);
  ASSERT_EQ(M.Arbol->NodoSeleccionado, M.Acoplador->GetNodo());

  // A coupler point on the selected link is selected once made: it carries
  // what a point carries, a coupler point of its own and the moving fourth
  // inversion.
  M.Grabada.Lienzo.Limpiar();
  M.Barra->BotonPuntoAcoplador->click();
  TNodoArbol* Punto = M.Arbol->NodoSeleccionado;
  ASSERT_NE(Punto, nullptr);
  ASSERT_EQ(Punto->GetCodigo(), codigoPuntoAsociado);
  std::set<std::string> Esperados = BotonesPunto;
  Esperados.insert({"BotonPuntoAcoplador", "BotonDiadaInversion4Movil"});
  EXPECT_EQ(BotonesHabilitados(*M.Barra), Esperados);
  EXPECT_TRUE(M.V->AccionEliminar->isEnabled());
  EXPECT_EQ(M.Editor->GetNodoEditado(), Punto);
  const TVector Mundo = Como<TPunto>(Punto->GetDatos())->GetPosicion(0);
  TCaja Caja;
  Caja.Anadir({static_cast<int>(std::lround(50 * (Mundo.X + 2))),
               static_cast<int>(std::lround(50 * (8 - Mundo.Y)))});
  EXPECT_TRUE(Cubre(CajaSeleccion(M.Grabada.Lienzo), Caja, 12))
      << "drawn in the selection colour: " << Texto(CajaSeleccion(M.Grabada.Lienzo));

  // Deleted, nothing is selected, and nothing shows a selection.
  M.Grabada.Lienzo.Limpiar();
  M.V->AccionEliminar->trigger();
  EXPECT_EQ(M.Arbol->NodoSeleccionado, nullptr);
  EXPECT_TRUE(BotonesHabilitados(*M.Barra).empty());
  EXPECT_FALSE(M.V->AccionEliminar->isEnabled());
  EXPECT_FALSE(M.V->MenuDatos->isEnabled());
  EXPECT_EQ(M.Editor->GetNodoEditado(), nullptr);
  EXPECT_TRUE(CajaSeleccion(M.Grabada.Lienzo).Vacia());
  EXPECT_FALSE(M.Grabada.Lienzo.Llamadas().empty());
}
