// Presses on the board that open pop-ups, double clicks, and the force
// polygon's origin in the Polígonos view.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnTBarra.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"
#include "VentanaPizarra.h"

namespace {
constexpr std::uint8_t Editor = 0, Ciclo = 1, Poligonos = 3, Sintesis = 4;
const TEstadoTeclas Ninguno{Qt::NoButton, Qt::NoModifier};

struct TCasoDerecho {
  const char* Nombre;
  std::uint8_t Vista;
  bool ConSeleccion;
  Qt::KeyboardModifiers Teclas;
  bool Menu;  // the entity pop-up, else a zoom drag
};
}  // namespace

// A right press opens the entity pop-up only over a selection in the Editor
// and without Shift or Ctrl; otherwise it starts a zoom drag. The pop-up
// takes the mouse: the press ends there, so no tick acts on it.
TEST(PizarraPulsaciones, ElBotonDerechoAbreElMenuDeLaEntidadOEmpiezaElZoom) {
  const TCasoDerecho Casos[] = {
      {"selection", Editor, true, Qt::NoModifier, true},
      {"selection, Shift", Editor, true, Qt::ShiftModifier, false},
      {"selection, Ctrl", Editor, true, Qt::ControlModifier, false},
      {"nothing selected", Editor, false, Qt::NoModifier, false},
      {"Ciclo", Ciclo, true, Qt::NoModifier, false},
  };
  for (const TCasoDerecho& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    V.SetCicloCalculado(true);
    F.Vista(C.Vista);
    if (C.ConSeleccion) {
      F.Seleccionar(F.Manivela);
    }
    const TVector Foco = ParametrosPizarra().Focos[0];

    QTest::mousePress(V.Pizarra, Qt::RightButton, C.Teclas, QPoint(300, 300));
    if (C.Menu) {
      ASSERT_EQ(F.Menus.Mostrados().size(), 1u);
      EXPECT_EQ(F.Menus.Mostrados()[0].Menu, V.SubMenuEntidades);
      EXPECT_EQ(F.Menus.Mostrados()[0].Posicion, V.Pizarra->mapToGlobal(QPoint(300, 300)));
      EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
      EXPECT_FALSE(V.TemporizadorAutoScroll->isActive());
      EXPECT_EQ(V.EstadoTeclas.Botones, Qt::NoButton);
      EXPECT_EQ(V.EstadoTeclas.Teclas, Qt::NoModifier);
      EXPECT_FALSE(V.ConfinamientoActivo);
      V.TemporizadorAutoScrollTimer();
      EXPECT_FALSE(V.ZoomActivo);
    } else {
      EXPECT_TRUE(F.Menus.Mostrados().empty());
      EXPECT_EQ(ModoManipulacion, ManipulacionZoom);
      EXPECT_TRUE(V.TemporizadorAutoScroll->isActive());
      EXPECT_TRUE(V.ConfinamientoActivo);
      EXPECT_EQ(V.Confinamiento, Rectangulo(0, 0, 800, 423));
    }
    EsperarVector(ParametrosPizarra().Focos[0], Foco);
    QTest::mouseRelease(V.Pizarra, Qt::RightButton, C.Teclas, QPoint(300, 300));
  }
}

// The crank of the fixture runs from (0, 0) to A (1.5, 2.598): its middle
// (0.75, 1.299) is pixel (137, 335).
TEST(PizarraPulsaciones, DobleClicSobreLaEntidadSeleccionadaAbreSusDatosYFueraLaDeselecciona) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  int Datos = 0;
  EnganchesVentana().MenuDatosClick = [&] { ++Datos; };
  F.Seleccionar(F.Manivela);
  // The first click of the two, then the double click.
  QTest::mouseClick(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(137, 335));
  QTest::mouseDClick(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(137, 335));
  EXPECT_EQ(Datos, 1);
  EXPECT_EQ(F.Seleccionado(), F.Manivela->GetNodo());

  V.Pizarra->SetPosicionRaton(TPuntoEntero{600, 100});
  V.PizarraDblClick();
  EXPECT_EQ(Datos, 1);
  EXPECT_EQ(F.Seleccionado(), nullptr);
  EXPECT_EQ(F.Manivela->GetEstado(), 0);
  EXPECT_FALSE(V.CheckBoxCruzado->isVisible());

  // In Síntesis only off the selection, and nothing opens.
  F.Vista(Sintesis);
  F.Seleccionar(F.Manivela);
  V.Pizarra->SetPosicionRaton(TPuntoEntero{137, 335});
  V.PizarraDblClick();
  EXPECT_EQ(F.Seleccionado(), F.Manivela->GetNodo());
  V.Pizarra->SetPosicionRaton(TPuntoEntero{600, 100});
  V.PizarraDblClick();
  EXPECT_EQ(F.Seleccionado(), nullptr);
  EXPECT_EQ(Datos, 1);

  // In Ciclo a double click anywhere deselects.
  F.Seleccionar(F.Manivela);
  V.SetCicloCalculado(true);
  F.Vista(Ciclo);
  V.Pizarra->SetPosicionRaton(TPuntoEntero{137, 335});
  V.PizarraDblClick();
  EXPECT_EQ(Datos, 1);
  EXPECT_EQ(F.Seleccionado(), nullptr);
}

// --- The force polygon's origin ---------------------------------------------------------------

namespace {
// The Polígonos view on its force sub-view, slot 4 framed as the Editor:
// focus (-2, 8), 50 pixels per unit, zoom 1; a chosen polygon with offset
// (1, 1) frames the view at (-1, 9), so its pole, the world origin, shows at
// pixel (50, 450).
struct TMundoFuerzas {
  TVector Origen{1, 1};
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;

  TMundoFuerzas() {
    F.Vista(Poligonos);
    V.EscalaActual = 3;
    TParametrosPizarra& P = ParametrosPizarra();
    P.SolapaPoligonos = 3;
    P.FocoPoligonoFuerzas = TVector{-2, 8};
    P.Zooms[4] = 1;
    P.Escalas[4][0] = 50;
    P.OrigenPoligonoFuerzas = &Origen;
  }
};
}  // namespace

// A press 5 pixels from the pole grabs it, and the drag moves that
// polygon's offset with the pointer.
TEST(PizarraPulsaciones, EnPoligonosLaPulsacionJuntoAlOrigenLoArrastra) {
  TMundoFuerzas W;
  TVentanaPrincipal& V = W.V;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 55, 450);
  EXPECT_TRUE(V.ArrastreActivo);
  EXPECT_TRUE(V.ArrastreVista);
  EsperarVector(V.DesplazamientoArrastre, TVector{0.1, 0});
  V.PizarraMouseMove(Izquierdo(), 105, 450);
  EsperarVector(W.Origen, TVector{0, 1});
  EsperarVector(ParametrosPizarra().FocoPoligonoFuerzas, TVector{-2, 8});
  V.PizarraMouseUp(Qt::LeftButton, Ninguno, 105, 450);

  // A double click in the force sub-view lets the polygon go.
  V.PizarraDblClick();
  EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, nullptr);
}

// Far from the pole, and with no polygon under the pointer, a pan starts.
TEST(PizarraPulsaciones, EnPoligonosLejosDelOrigenYSinCandidatosSeDesplazaLaVista) {
  TMundoFuerzas W;
  TVentanaPrincipal& V = W.V;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 67, 450);  // 17 pixels away
  EXPECT_TRUE(W.F.Menus.Mostrados().empty());
  EXPECT_TRUE(V.ArrastreActivo);
  EXPECT_TRUE(V.ArrastreVista);
  EXPECT_TRUE(V.ListaEVSeleccionables->actions().isEmpty());

  // Outside the force sub-view a press does nothing.
  V.PizarraMouseUp(Qt::LeftButton, Ninguno, 67, 450);
  V.EscalaActual = 1;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 55, 450);
  EXPECT_FALSE(V.ArrastreActivo);
  V.PizarraDblClick();
  EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, &W.Origen);
}

// A candidate chosen makes its polygon the moved one. Chosen at once, the
// press drags it: the crank's offset is (0, 0), so the pointer (55, 450) is
// world (-0.9, -1) from its pole. Chosen from a pop-up, the press is over.
TEST(PizarraPulsaciones, ElCandidatoElegidoEsElPoligonoQueSeMueve) {
  for (const bool Pulsado : {true, false}) {
    SCOPED_TRACE(Pulsado ? "at once" : "from the pop-up");
    TMundoFuerzas W;
    TVentanaPrincipal& V = W.V;
    V.EstadoTeclas = Pulsado ? Izquierdo() : Ninguno;
    V.Pizarra->SetPosicionRaton(TPuntoEntero{55, 450});
    QAction Elemento;
    Elemento.setData(W.F.Manivela->GetNodo()->GetIndiceAbsoluto());
    V.OrigenPoligonoClick(&Elemento);
    EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, W.F.Manivela->GetOrigenPoligono());
    EXPECT_EQ(V.ArrastreActivo, Pulsado);
    if (Pulsado) EsperarVector(V.DesplazamientoArrastre, TVector{-0.9, -1});
  }
}
