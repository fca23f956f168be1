// The board's view handling in the main window: the pan, the right-button
// zoom drag, the pointer confinement, auto-scroll and what a release clears.
// Numbers come from the Editor framing of the fixture: world (x, y) is pixel
// (50 (x + 2), 50 (8 - y)), so 50 pixels are one unit.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnTBarra.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"
#include "VentanaPizarra.h"

namespace {
constexpr std::uint8_t Editor = 0, Ciclo = 1;
const TEstadoTeclas Derecho{Qt::RightButton, Qt::NoModifier};
const TEstadoTeclas Ninguno{Qt::NoButton, Qt::NoModifier};

TVector FocoEditor() {
  return ParametrosPizarra().Focos[0];
}
}  // namespace

// --- Pan ----------------------------------------------------------------------------------

TEST(PizarraVista, EnCicloUnArrastreDeCincuentaPixelesMueveElFocoUnaUnidadYConservaElCiclo) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.SetCicloCalculado(true);
  F.Vista(Ciclo);
  ASSERT_EQ(V.GetVistaActual(), Ciclo);

  QTest::mousePress(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  EXPECT_TRUE(V.ArrastreActivo);
  EXPECT_TRUE(V.ArrastreVista);
  EXPECT_TRUE(V.TemporizadorAutoScroll->isActive());
  EXPECT_EQ(V.Pizarra->cursor().shape(), Qt::PointingHandCursor);

  QTest::mouseMove(V.Pizarra, QPoint(450, 300));
  EsperarVector(FocoEditor(), TVector{-3, 8});
  EXPECT_TRUE(V.Modificado);
  EXPECT_TRUE(V.CicloCalculado);

  QTest::mouseRelease(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(450, 300));
  EsperarVector(FocoEditor(), TVector{-3, 8});
  EXPECT_TRUE(V.CicloCalculado);
  EXPECT_EQ(V.GetVistaActual(), Ciclo);
  EXPECT_FALSE(V.ArrastreActivo);
  EXPECT_FALSE(V.ArrastreVista);
  EXPECT_FALSE(V.TemporizadorAutoScroll->isActive());
  EXPECT_EQ(V.Pizarra->cursor().shape(), Qt::CrossCursor);
}

// Without the framing flag a press still takes the mouse, but the view stays.
TEST(PizarraVista, SinEncuadreLaPulsacionNoDesplazaLaVista) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.SetCicloCalculado(true);
  F.Vista(Ciclo);
  ParametrosPizarra().Encuadre = false;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 400, 300);
  EXPECT_TRUE(V.ArrastreActivo);
  EXPECT_FALSE(V.ArrastreVista);
  V.PizarraMouseMove(Izquierdo(), 450, 300);
  EsperarVector(FocoEditor(), TVector{-2, 8});
  EXPECT_FALSE(V.Modificado);
}

// In the Editor a press on empty board, world (10, 6), has no candidates:
// it pans when the framing flag is set.
TEST(PizarraVista, EnElEditorUnaPulsacionEnVacioDesplazaLaVista) {
  for (const bool Encuadre : {true, false}) {
    SCOPED_TRACE(Encuadre ? "framing on" : "framing off");
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    ParametrosPizarra().Encuadre = Encuadre;
    QTest::mousePress(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(600, 100));
    EXPECT_TRUE(F.Menus.Mostrados().empty());
    EXPECT_TRUE(V.ArrastreActivo);
    EXPECT_EQ(V.ArrastreVista, Encuadre);
    EXPECT_EQ(V.TipoArrastre, 0);
    QTest::mouseMove(V.Pizarra, QPoint(650, 100));
    EsperarVector(FocoEditor(), Encuadre ? TVector{-3, 8} : TVector{-2, 8});
    QTest::mouseRelease(V.Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(650, 100));
    EXPECT_FALSE(V.ArrastreActivo);
  }
}

// The relative frame turns the drawing: the pan follows the pointer on the screen.
TEST(PizarraVista, ConMovimientoRelativoElDesplazamientoSigueAlPuntero) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  EnganchesPizarra().MarcoRelativo = [](int) {
    return TMarcoRelativo{true, TVector{1, 1}, Pi / 2};
  };
  V.IniciarArrastreVista();
  V.PuntoPulsado = VectorPixelAMundo(TPuntoEntero{400, 300});
  V.PizarraMouseMove(Izquierdo(), 450, 300);
  // In the frame, the pointer went 1 unit along x: the frame's focus goes back by 1.
  EsperarVector(FocoEditor(), TVector{-3, 8});
}

// --- Confinement ----------------------------------------------------------------------------

TEST(PizarraVista, DuranteUnArrastreElPunteroQuedaDentroDeLaPizarra) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.SetCicloCalculado(true);
  F.Vista(Ciclo);
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 400, 300);
  V.PizarraMouseMove(Izquierdo(), -50, 900);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{0, 599}));
  // As a move to (0, 599): (-400, 299) pixels, (-8, -5.98) units.
  EsperarVector(FocoEditor(), TVector{6, 13.98});

  // The release ends it.
  V.PizarraMouseUp(Qt::LeftButton, Ninguno, -50, 900);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{0, 599}));
  EXPECT_FALSE(V.ConfinamientoActivo);
  V.PizarraMouseMove(Ninguno, -50, 900);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{-50, 900}));
}

// --- Zoom drag ------------------------------------------------------------------------------

namespace {
struct TCasoZoom {
  const char* Nombre;
  int Solapa;            // scale tab: 0 "Todo", 1 position, 2 velocity
  Real Zoom;             // Editor slot after the drag
  Real EscalaPosicion;   // its position scale
  Real FactorVelocidad;  // its velocity scale over the one before
  TVector Foco;
};
}  // namespace

// A right press at (300, 300), world (4, 2), then 300 pixels up on a 600
// pixel board: 1 + 12 * 300^2 / 600^2 = 4. The focus keeps (4, 2) under the
// pointer: (-2, 8) + (6, -6) (1 - 1/4) = (2.5, 3.5).
TEST(PizarraVista, ElArrastreDeZoomCuadruplicaElValorDeLaSolapaYConservaElPuntoPulsado) {
  const TCasoZoom Casos[] = {
      {"Todo", 0, 4, 50, 1, TVector{2.5, 3.5}},
      {"Posicion", 1, 1, 200, 1, TVector{2.5, 3.5}},
      {"Velocidad", 2, 1, 50, 4, TVector{-2, 8}},
  };
  for (const TCasoZoom& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    // The tab change refreshes the zoom text itself: counted from after it.
    V.SolapasEscalas->setCurrentIndex(C.Solapa);
    int Textos = 0;
    EnganchesVentana().ActualizarTextoZoom = [&] { ++Textos; };
    V.EscalaActual = static_cast<std::uint8_t>(C.Solapa > 0 ? C.Solapa - 1 : 0);
    const Real Velocidad = ParametrosPizarra().Escalas[0][1];

    QTest::mousePress(V.Pizarra, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(ModoManipulacion, ManipulacionZoom);
    EXPECT_TRUE(V.ZoomActivo);
    EXPECT_EQ(V.PixelPulsado, (TPuntoEntero{300, 300}));
    EXPECT_EQ(Textos, 1);  // the press runs the move once
    QTest::mouseMove(V.Pizarra, QPoint(300, 0));
    EXPECT_EQ(Textos, 2);
    const TParametrosPizarra& P = ParametrosPizarra();
    EXPECT_NEAR(static_cast<double>(P.Zooms[0]), static_cast<double>(C.Zoom), 1e-9);
    EXPECT_NEAR(static_cast<double>(P.Escalas[0][0]), static_cast<double>(C.EscalaPosicion), 1e-9);
    EXPECT_NEAR(static_cast<double>(P.Escalas[0][1] / Velocidad),
                static_cast<double>(C.FactorVelocidad), 1e-9);
    EsperarVector(FocoEditor(), C.Foco);
    if (C.Solapa < 2) EsperarVector(PixelAMundo(TPuntoEntero{300, 300}), TVector{4, 2});

    QTest::mouseRelease(V.Pizarra, Qt::RightButton, Qt::NoModifier, QPoint(300, 0));
    EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
    EXPECT_FALSE(V.ZoomActivo);
    EXPECT_FALSE(V.ConfinamientoActivo);
  }
}

// The band: y from max(0, 300 - 300) to 300 + trunc(600 / (2 sqrt 6)) = 422,
// where the factor is 1 - 12 * 122^2 / 600^2 = 0.50386667; x within the board.
TEST(PizarraVista, ElArrastreDeZoomQuedaEnSuBanda) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.PizarraMouseDown(Qt::RightButton, Derecho, 300, 300);
  V.PizarraMouseMove(Derecho, 300, 900);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{300, 422}));
  EXPECT_NEAR(static_cast<double>(ParametrosPizarra().Zooms[0]), 0.503866667, 1e-6);
  V.PizarraMouseMove(Derecho, -20, -40);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{0, 0}));
  EXPECT_NEAR(static_cast<double>(ParametrosPizarra().Zooms[0]), 4, 1e-9);
  V.PizarraMouseMove(Derecho, 900, 100);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{799, 100}));
}

// --- Auto-scroll ------------------------------------------------------------------------------

namespace {
struct TCasoAutoDesplazamiento {
  const char* Nombre;
  bool Panoramica;  // a pan, else an entity drag
  bool Habilitado;
  int Margen;
  TPuntoEntero Puntero;
  TVector Cambio;  // of the Editor focus after one tick
};
}  // namespace

// Step 10 pixels, 0.2 units. From the centre (400, 300) to (795, 300) is
// straight right; to (10, 10) it is (-390, 290) up, of length 486.0041, so
// the step is (-8.024624, 5.967028) pixels, (-0.1604925, 0.1193406) units.
// A pan moves the focus against the pointer, an entity drag with it.
TEST(PizarraVista, CadaTicDelTemporizadorDesplazaUnPasoEnElMargen) {
  const TCasoAutoDesplazamiento Casos[] = {
      {"pan to the right", true, true, 20, {795, 300}, {-0.2, 0}},
      {"entity drag to the right", false, true, 20, {795, 300}, {0.2, 0}},
      {"pan to the top left", true, true, 20, {10, 10}, {0.1604925, -0.1193406}},
      {"inside the margin", true, true, 20, {700, 300}, {0, 0}},
      {"switched off", true, false, 20, {795, 300}, {0, 0}},
      // Margins over half the board: the pointer at the centre has no direction.
      {"no direction", true, true, 300, {400, 300}, {0, 0}},
  };
  for (const TCasoAutoDesplazamiento& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    Preferencias().SetHabilitarAutoDesplazamiento(C.Habilitado);
    Preferencias().SetMargenAutoDesplazamiento(C.Margen);
    Preferencias().SetPasoAutoDesplazamiento(10);
    if (C.Panoramica) {
      V.IniciarArrastreVista();
    } else {
      // An entity drag as its start leaves it: a kind, the crank selected.
      F.Seleccionar(F.Manivela);
      V.ArrastreActivo = true;
      V.TipoArrastre = 1;
      V.Confinamiento = Rectangulo(0, 0, 800, 600);
      V.ConfinamientoActivo = true;
    }
    V.EstadoTeclas = Izquierdo();
    V.Pizarra->SetPosicionRaton(C.Puntero);
    V.PuntoPulsado = VectorPixelAMundo(C.Puntero);
    V.AutoDesplazamientoArmado = false;

    V.TemporizadorAutoScrollTimer();
    EsperarVector(VectorEntrePuntos(TVector{-2, 8}, FocoEditor()), C.Cambio, 1e-6);
    // One step per tick: a move without a tick scrolls no further.
    V.PizarraMouseMove(Izquierdo(), C.Puntero.X, C.Puntero.Y);
    EsperarVector(VectorEntrePuntos(TVector{-2, 8}, FocoEditor()), C.Cambio, 1e-6);
  }
}

// --- Release ---------------------------------------------------------------------------------

TEST(PizarraVista, LaLiberacionLoDejaTodoEnReposo) {
  for (const bool BotonDiada : {false, true}) {
    SCOPED_TRACE(BotonDiada ? "a moving-dyad button down" : "no button down");
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    EnganchesVentana().ActualizarAcciones = [&] {
      if (BotonDiada) ModoManipulacion = ManipulacionAgregar;
    };
    V.PizarraMouseDown(Qt::RightButton, Derecho, 300, 300);
    ModoManipulacion = ManipulacionLongitud;
    V.TipoArrastre = 2;
    V.ArrastreActivo = true;
    V.ArrastreVista = true;
    V.AutoDesplazamientoArmado = true;
    ASSERT_TRUE(V.ZoomActivo);
    ASSERT_TRUE(V.ConfinamientoActivo);
    ASSERT_TRUE(V.TemporizadorAutoScroll->isActive());
    F.ContarDesdeCero();

    V.PizarraMouseUp(Qt::RightButton, Ninguno, 310, 320);
    EXPECT_EQ(ModoManipulacion, BotonDiada ? ManipulacionAgregar : ManipulacionNinguna);
    EXPECT_EQ(V.TipoArrastre, 0);
    EXPECT_FALSE(V.ArrastreActivo);
    EXPECT_FALSE(V.ArrastreVista);
    EXPECT_FALSE(V.ZoomActivo);
    EXPECT_FALSE(V.AutoDesplazamientoArmado);
    EXPECT_FALSE(V.ConfinamientoActivo);
    EXPECT_FALSE(V.TemporizadorAutoScroll->isActive());
    EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{310, 320}));
    EXPECT_EQ(V.EstadoTeclas.Botones, Qt::NoButton);
    EXPECT_EQ(F.Dibujos, 1);  // one Refrescar
    EXPECT_EQ(F.Refrescos, 1);
  }
}

TEST(PizarraVista, ReiniciarLosPanelesTerminaElArrastre) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.PizarraMouseDown(Qt::LeftButton, Izquierdo(), 600, 100);
  ASSERT_TRUE(V.ArrastreActivo);
  ASSERT_TRUE(V.ConfinamientoActivo);
  V.ReiniciarPaneles();
  EXPECT_FALSE(V.ArrastreActivo);
  EXPECT_FALSE(V.ArrastreVista);
  EXPECT_FALSE(V.ConfinamientoActivo);
  EXPECT_FALSE(V.TemporizadorAutoScroll->isActive());
  V.PizarraMouseMove(Ninguno, -50, 900);
  EXPECT_EQ(V.Pizarra->GetPosicionRaton(), (TPuntoEntero{-50, 900}));
}

TEST(PizarraVista, SinMecanismoAbiertoElRatonNoHaceNada) {
  TEntornoVentana Entorno;
  auto V = CrearVentana(false);
  ModoManipulacion = ManipulacionNinguna;
  const TVector Foco = FocoEditor();
  V->PizarraMouseDown(Qt::RightButton, Derecho, 300, 300);
  V->PizarraMouseMove(Derecho, 300, 0);
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_FALSE(V->TemporizadorAutoScroll->isActive());
  V->PizarraMouseDown(Qt::LeftButton, Izquierdo(), 300, 300);
  EXPECT_FALSE(V->ArrastreActivo);
  V->PizarraMouseUp(Qt::LeftButton, Ninguno, 300, 300);
  EsperarVector(FocoEditor(), Foco);
}
