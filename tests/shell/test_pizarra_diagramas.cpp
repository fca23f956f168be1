// The board's mouse in the Diagramas view: the position line taken and
// dragged, the pan of the diagram, its cursor and its zoom drag.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "UnDatosFuncion.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTPizarra.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"
#include "VentanaPizarra.h"

namespace {
constexpr std::uint8_t Diagramas = 2;
const TEstadoTeclas Derecho{Qt::RightButton, Qt::NoModifier};
const TEstadoTeclas Ninguno{Qt::NoButton, Qt::NoModifier};

// A three-position cycle whose X quantity is A's x: 33, 52 and 70. With the
// diagram's focus at (0, 0), one pixel per unit on both axes and zoom 1, a
// value (x, y) is pixel (64 + x, 568 - y), so the position line stands at
// pixels 97, 116 and 134.
struct TMundoDiagramas {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  int Refrescos = 0;

  TMundoDiagramas() {
    DefinicionCiclo().SetNumeroPosiciones(4);
    DefinicionCiclo().LongitudCiclo = 3;
    const Real X[] = {33, 52, 70};
    for (int i = 1; i <= 3; ++i) {
      F.A->SetPosicion(i, TVector{X[i - 1], 5});
      F.A->MarcarResuelta(i, true, true, false);
    }
    TDiagrama& D = Diagrama();
    D.DatosEjeX = TDatosFuncion{F.A, catCinematica, 0, compX};
    D.Enganches.SetPosicionActual = [this](int P) { V.SetPosicionActual(P); };
    D.Enganches.Refrescar = [this] {
      ++Refrescos;
      V.Refrescar();
    };
    V.SetCicloCalculado(true);
    F.Vista(Diagramas);
    TParametrosPizarra& P = ParametrosPizarra();
    P.Focos[5] = TVector{0, 0};
    P.Zooms[5] = 1;
    D.SetEscalaEje(0, 1);
    D.SetEscalaEje(1, 1);
    V.SetPosicionActual(1);
  }
  ~TMundoDiagramas() {
    Diagrama().DatosEjeX = TDatosFuncion{};
    Diagrama().Enganches = TEnganchesDiagrama{};
  }
};

}  // namespace

// Pressed 2 pixels from the line at 97, then dragged to 110 (nearer 116 by
// 6 against 13) and to 130 (nearer 134 by 4 against 14).
TEST(PizarraDiagramas, LaLineaDePosicionSeTomaYSeArrastra) {
  TMundoDiagramas W;
  TVentanaPrincipal& V = W.V;
  QTest::mousePress(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(99, 300));
  EXPECT_FALSE(V.ArrastreActivo);
  EXPECT_EQ(V.Pizarra->cursor().shape(), Qt::PointingHandCursor);
  EsperarVector(V.PuntoPulsado, TVector{35, 268});
  QTest::mouseMove(V.Pizarra, QPoint(110, 300));
  EXPECT_EQ(V.PosicionActual, 2);
  EXPECT_EQ(W.Refrescos, 1);
  QTest::mouseMove(V.Pizarra, QPoint(130, 300));
  EXPECT_EQ(V.PosicionActual, 3);
  EXPECT_EQ(W.Refrescos, 2);
  QTest::mouseRelease(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(130, 300));
  EXPECT_EQ(V.PosicionActual, 3);
  // With no button: the hand over the line (now at 134), the cross elsewhere.
  V.PizarraMouseMove(Ninguno, 137, 200);
  EXPECT_EQ(V.Pizarra->cursor().shape(), Qt::PointingHandCursor);
  V.PizarraMouseMove(Ninguno, 139, 200);
  EXPECT_EQ(V.Pizarra->cursor().shape(), Qt::CrossCursor);
}

// Away from the line the press pans the diagram: 50 pixels are 50 units.
TEST(PizarraDiagramas, FueraDeLaLineaSeDesplazaElDiagrama) {
  TMundoDiagramas W;
  TVentanaPrincipal& V = W.V;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 300, 300);
  EXPECT_TRUE(V.ArrastreActivo);
  EXPECT_TRUE(V.ArrastreVista);
  V.PizarraMouseMove(Izquierdo(), 350, 280);
  EsperarVector(ParametrosPizarra().Focos[5], TVector{-50, -20});
  EXPECT_EQ(V.PosicionActual, 1);
  EXPECT_TRUE(V.CicloCalculado);
  EXPECT_EQ(W.Refrescos, 0);
}

// The zoom drag 300 pixels up multiplies by 4: on a scale tab the edited
// axis's scale, on "Todo" the zoom, keeping the pressed values (236, 268)
// under the pointer: focus (0, 0) + (236, 268) (1 - 1/4) = (177, 201).
TEST(PizarraDiagramas, ElArrastreDeZoomEscalaElEjeEditadoOAmplia) {
  {
    TMundoDiagramas W;
    TVentanaPrincipal& V = W.V;
    V.SolapasEscalas->setCurrentIndex(2);
    Diagrama().EjeEscala = 1;
    V.PizarraMouseDown(Qt::RightButton, Derecho, 300, 300);
    V.PizarraMouseMove(Derecho, 300, 0);
    EXPECT_NEAR(static_cast<double>(Diagrama().EscalaEje(1)), 4, 1e-9);
    EXPECT_NEAR(static_cast<double>(Diagrama().EscalaEje(0)), 1, 1e-9);
    EsperarVector(ParametrosPizarra().Focos[5], TVector{0, 0});
    V.PizarraMouseUp(Qt::RightButton, Ninguno, 300, 0);
  }
  {
    TMundoDiagramas W;
    TVentanaPrincipal& V = W.V;
    V.SolapasEscalas->setCurrentIndex(0);
    V.PizarraMouseDown(Qt::RightButton, Derecho, 300, 300);
    V.PizarraMouseMove(Derecho, 300, 0);
    EXPECT_NEAR(static_cast<double>(ParametrosPizarra().Zooms[5]), 4, 1e-9);
    EsperarVector(ParametrosPizarra().Focos[5], TVector{177, 201});
    EsperarVector(Diagrama().PixelAValor(300, 300), TVector{236, 268});
    V.PizarraMouseUp(Qt::RightButton, Ninguno, 300, 0);
  }
}
