// Picking on the board: the candidates under the pointer, the pop-up when
// there are several, the one taken at once, points only with Ctrl, adding a
// moving dyad in mode 4, and the cursor over the selection with no button.
//
// Worked positions (MundoArrastre.h): A (1.5, 2.598076) is pixel (175, 270);
// B (8.075217, 4.999434) is pixel (504, 150). Pixel (184, 267) is world
// (1.68, 2.66): 0.19 units (9.5 pixels) from A, 0.004 units off the coupler
// 0.19 units along it from A, and beyond the crank's end (3.14 units along
// it). The coupler's middle (4.787609, 3.798755) is pixel (339, 210).
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "MundoArrastre.h"

namespace {

std::vector<std::string> Items(const QMenu& Menu) {
  std::vector<std::string> r;
  for (const QAction* A : Menu.actions())
    if (!A->isSeparator()) r.push_back(A->text().toStdString());
  return r;
}

TNodoArbol* Seleccionado(const TMundoArrastre& M) {
  return M.Arbol->NodoSeleccionado;
}

// An entity of the world, for tables of cases.
using TEleccion = TEntidad* (*)(const TMundoArrastre&);
TEntidad* Manivela(const TMundoArrastre& M) {
  return M.Manivela;
}
TEntidad* Acoplador(const TMundoArrastre& M) {
  return M.Acoplador;
}
TEntidad* Balancin(const TMundoArrastre& M) {
  return M.Balancin;
}
TEntidad* PuntoA(const TMundoArrastre& M) {
  return M.A;
}
TEntidad* ApoyoO4(const TMundoArrastre& M) {
  return M.O4;
}

}  // namespace

TEST(ArrastreSeleccion, SeveralCandidatesOpenThePopupAtThePointer) {
  TMundoArrastre M;
  M.PulsarEn(184, 267);
  ASSERT_EQ(M.Menus.Mostrados().size(), 1u);
  const TMenuMostrado& Mostrado = M.Menus.Mostrados().front();
  ASSERT_EQ(Mostrado.Menu.data(), M.V->ListaEVSeleccionables);
  EXPECT_EQ(Items(*M.V->ListaEVSeleccionables), (std::vector<std::string>{"Punto A", "Barra 3"}));
  EXPECT_EQ(Mostrado.Posicion, M.V->Pizarra->mapToGlobal(QPoint(184, 267)));
  EXPECT_EQ(Seleccionado(M), nullptr);

  // Choosing one selects it; the one selected before returns to state 0.
  ASSERT_TRUE(M.Menus.Elegir("Punto A"));
  EXPECT_EQ(Seleccionado(M), M.A->GetNodo());
  EXPECT_EQ(M.A->GetEstado(), 2);
  M.Puntero(184, 267);
  M.V->SeleccionarCandidatos(0, Izquierdo(), Vector(1.68, 2.66));
  ASSERT_TRUE(M.Menus.Elegir("Barra 3"));
  EXPECT_EQ(Seleccionado(M), M.Acoplador->GetNodo());
  EXPECT_EQ(M.Acoplador->GetEstado(), 2);
  EXPECT_EQ(M.A->GetEstado(), 0);
  // The click clears the stored keys.
  EXPECT_EQ(M.V->EstadoTeclas.Botones, Qt::NoButton);
}

TEST(ArrastreSeleccion, OneCandidateIsTakenAtOnce) {
  struct TCaso {
    const char* Nombre;
    int X, Y;
    Qt::KeyboardModifiers Teclas;
    TEleccion Esperado;
  };
  const TCaso Casos[] = {
      // With Ctrl only points are offered: A alone.
      {"Ctrl near A", 184, 267, Qt::ControlModifier, PuntoA},
      {"coupler's middle", 339, 210, Qt::NoModifier, Acoplador},
  };
  for (const TCaso& C : Casos) {
    TMundoArrastre M;
    M.PulsarEn(C.X, C.Y, C.Teclas);
    EXPECT_TRUE(M.Menus.Mostrados().empty()) << C.Nombre;
    EXPECT_EQ(Seleccionado(M), C.Esperado(M)->GetNodo()) << C.Nombre;
    EXPECT_FALSE(M.V->ArrastreActivo) << C.Nombre;
  }
}

TEST(ArrastreSeleccion, NoCandidateStartsAPan) {
  TMundoArrastre M;
  ParametrosPizarra().Encuadre = true;
  M.PulsarEn(700, 100);  // world (12, 6): nothing there
  EXPECT_TRUE(M.Menus.Mostrados().empty());
  EXPECT_TRUE(M.V->ArrastreActivo);
  EXPECT_EQ(M.V->ArrastreVista, ParametrosPizarra().Encuadre);
  EXPECT_EQ(M.V->TipoArrastre, 0);
  EXPECT_EQ(Seleccionado(M), nullptr);
}

TEST(ArrastreSeleccion, ASelectionOutOfReachCollectsTheCandidates) {
  TMundoArrastre M;
  M.Seleccionar(M.Balancin);
  M.PulsarEn(339, 210);  // the coupler's middle, far from the rocker
  EXPECT_EQ(Seleccionado(M), M.Acoplador->GetNodo());
  EXPECT_EQ(M.Balancin->GetEstado(), 0);
}

TEST(ArrastreSeleccion, InModeFourTheCandidateCompletesTheDyad) {
  TMundoArrastre M;
  M.Seleccionar(M.A);
  std::vector<std::tuple<int, TNodoArbol*, TNodoArbol*>> Diadas;
  EnganchesVentana().AgregarDiada = [&Diadas](int Tipo, TNodoArbol* S, TNodoArbol* E) {
    Diadas.emplace_back(Tipo, S, E);
  };
  // The moving-dyad button is down and the layers marked B as the candidate.
  ModoManipulacion = ManipulacionAgregar;
  M.B->SetEstado(1);
  M.PulsarEn(504, 150);
  ASSERT_EQ(Diadas.size(), 1u);
  EXPECT_EQ(Diadas.front(), std::make_tuple(0, M.A->GetNodo(), M.B->GetNodo()));
  // The selection stays: the dyad's command takes it from here.
  EXPECT_EQ(Seleccionado(M), M.A->GetNodo());
}

TEST(ArrastreSeleccion, TheCursorFollowsWhatLiesUnderThePointer) {
  struct TCaso {
    const char* Nombre;
    TEleccion Seleccion;
    int X, Y;
    Qt::CursorShape Cursor;
  };
  const TCaso Casos[] = {
      {"driving crank", Manivela, 137, 335, Qt::PointingHandCursor},
      {"coupler's far end B", Acoplador, 504, 150, Qt::UpArrowCursor},
      {"crank's joint A, coupler selected", Acoplador, 175, 270, Qt::UpArrowCursor},
      // The rocker's middle (8.037609, 2.499717): a link that does not drive.
      {"rocker", Balancin, 502, 275, Qt::ArrowCursor},
      {"end point A", PuntoA, 175, 270, Qt::ArrowCursor},
      {"support O4", ApoyoO4, 500, 400, Qt::PointingHandCursor},
      {"empty board", Manivela, 700, 100, Qt::CrossCursor},
  };
  for (const TCaso& C : Casos) {
    TMundoArrastre M;
    M.Seleccionar(C.Seleccion(M));
    M.Puntero(C.X, C.Y);
    M.V->ActualizarCursor();
    EXPECT_EQ(M.V->Pizarra->cursor().shape(), C.Cursor) << C.Nombre;
  }
}
