// Dragging entities on the board: the driving crank turned by hand, a
// support with its grab offset, a link's length, snapping to the grid, and
// the value labels drawn beside the drag. Each move solves the position once
// and redraws once.
//
// Worked values (the four-bar of MundoArrastre.h):
// - Crank to 90 degrees: A = (0, 3); B is where the circles of radius 7 about
//   A and 5 about O4 (8, 0) meet, upper branch: with d = |O4 - A| = sqrt(73),
//   a = (49 - 25 + 73) / (2 d) = 97 / (2 sqrt 73) along A->O4, h = sqrt(49 - a^2)
//   across: B = (6.753278, 4.842074).
// - O4 moved to (9, 0) with A = (1.5, 2.598076): the same construction gives
//   B = (8.104014, 4.919066).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <cmath>

#include "MundoArrastre.h"
#include "UnTDiadaDinamica.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoFijo.h"

namespace {

// A box drawn centred on (X, Y), within a pixel.
bool HayCajaCentradaEn(const TLienzoGrabador& L, int X, int Y) {
  for (const TLlamadaLienzo& C : L.LlamadasDe(TOperacionLienzo::olRectangulo))
    if (std::abs((C.Rect.Izquierda + C.Rect.Derecha) / 2 - X) <= 1 &&
        std::abs((C.Rect.Arriba + C.Rect.Abajo) / 2 - Y) <= 1)
      return true;
  return false;
}

// A circle (an ellipse in its square box) of radius R and centre (X, Y),
// within a pixel: a world coordinate on a pixel boundary may truncate either way.
bool HayCirculo(const TLienzoGrabador& L, int X, int Y, int R) {
  for (const TLlamadaLienzo& C : L.LlamadasDe(TOperacionLienzo::olElipse))
    if (C.Rect.Ancho() == 2 * R && C.Rect.Alto() == 2 * R &&
        std::abs(C.Rect.Izquierda + R - X) <= 1 && std::abs(C.Rect.Arriba + R - Y) <= 1)
      return true;
  return false;
}

}  // namespace

TEST(ArrastreEntidades, TheDrivingCrankTurnsWithThePointer) {
  TMundoArrastre M;
  M.Seleccionar(M.Manivela);
  M.V->Modificado = false;
  // World (0.74, 1.3): on the crank, 1.5 units from A, well off its end.
  M.PulsarEn(137, 335);
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_EQ(M.V->TipoArrastre, 1);
  EXPECT_TRUE(M.V->ArrastreActivo);
  EXPECT_FALSE(M.V->ArrastreVista);
  EXPECT_EQ(M.V->Pizarra->cursor().shape(), Qt::PointingHandCursor);

  M.ContarDesdeCero();
  M.MoverA(100, 300);  // world (0, 2)
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Pi / 2),
              1e-12);
  EXPECT_EQ(M.V->EditMotor->text().toStdString(), "90 °");
  EsperarPunto(M.A->GetPosicion(0), 0, 3);
  EsperarPunto(M.B->GetPosicion(0), 6.753278, 4.842074);
  // The file stores the motor's position: turning it by hand is an edit.
  EXPECT_TRUE(M.V->Modificado);
  EXPECT_EQ(M.Refrescos, 1);
  EXPECT_EQ(M.Dibujos, 1);

  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "90°"));
  // The label's box stands DistanciaEtiqueta (18) pixels above the pointer.
  EXPECT_TRUE(HayCajaCentradaEn(G.Lienzo, 100, 300 - 18));
}

TEST(ArrastreEntidades, ASupportKeepsItsGrabOffset) {
  struct TCaso {
    Qt::KeyboardModifiers Teclas;
    int Tipo;
    const char* Etiqueta;
  };
  // O4 at (9, 0): cartesian "9 , 0"; polar about the origin, 9 at 0 degrees.
  const TCaso Casos[] = {{Qt::NoModifier, 4, "9 , 0"}, {Qt::ShiftModifier, 5, "9 / 0°"}};
  for (const TCaso& C : Casos) {
    TMundoArrastre M;
    M.Seleccionar(M.O4);
    M.V->CicloCalculado = true;
    // World (8.1, 0.04): 0.108 units (5.4 pixels) from the pin.
    M.PulsarEn(505, 398, C.Teclas);
    EXPECT_EQ(M.V->TipoArrastre, C.Tipo);
    EsperarPunto(M.V->DesplazamientoArrastre, 0.1, 0.04, 1e-9);

    M.ContarDesdeCero();
    M.MoverA(555, 398);  // world (9.1, 0.04)
    EsperarPunto(M.O4->GetPosicion(0), 9, 0, 1e-9);
    EsperarPunto(M.B->GetPosicion(0), 8.104014, 4.919066);
    EXPECT_TRUE(M.V->Modificado);
    EXPECT_FALSE(M.V->CicloCalculado);
    EXPECT_EQ(M.Refrescos, 1);
    EXPECT_EQ(M.Dibujos, 1);

    TPizarraGrabada G(*M.V);
    M.V->DibujarSuperposiciones();
    EXPECT_TRUE(TextoDibujado(G.Lienzo, C.Etiqueta)) << C.Etiqueta;
    // At the point, pixel (550, 400).
    EXPECT_TRUE(HayCajaCentradaEn(G.Lienzo, 550, 400 - 18));
  }
}

TEST(ArrastreEntidades, TheFarEndOfTheSelectedLinkDragsItsLength) {
  TMundoArrastre M;
  M.Seleccionar(M.Acoplador);
  // B (8.075217, 4.999434) is pixel (503.76, 150.03).
  M.PulsarEn(504, 150);
  EXPECT_EQ(ModoManipulacion, ManipulacionLongitud);
  EXPECT_EQ(M.V->TipoArrastre, 2);
  EXPECT_EQ(M.V->Pizarra->cursor().shape(), Qt::UpArrowCursor);
  M.ContarDesdeCero();
  M.MoverA(554, 150);  // world (9.08, 5)
  // |(9.08, 5) - A| = sqrt(7.58^2 + 2.401924^2).
  EXPECT_NEAR(static_cast<double>(M.Acoplador->GetLongitud()), 7.951455, 1e-6);
  EXPECT_TRUE(M.V->Modificado);
  EXPECT_EQ(M.Refrescos, 1);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "7.95"));
  // The reach of the far end: about A, pixel (175, 270), 50 x 7.951455 pixels.
  EXPECT_TRUE(HayCirculo(G.Lienzo, 175, 270, 397));
}

TEST(ArrastreEntidades, TheJointOfThePreviousLinkDragsThatLinksLength) {
  TMundoArrastre M;
  M.Seleccionar(M.Acoplador);
  // A (1.5, 2.598076) is pixel (175, 270.1): the crank's far end.
  M.PulsarEn(175, 270);
  EXPECT_EQ(ModoManipulacion, ManipulacionLongitudPrevia);
  EXPECT_EQ(M.V->TipoArrastre, 2);
  M.MoverA(200, 300);  // world (2, 2): the crank measures sqrt(8) from O2
  EXPECT_NEAR(static_cast<double>(M.Manivela->GetLongitud()), std::sqrt(8.0), 1e-9);
  EXPECT_NEAR(static_cast<double>(M.Acoplador->GetLongitud()), 7, 1e-12);
  // The crank's length at the pointer, and its reach about the end it turns
  // about, O2 at pixel (100, 400): 50 sqrt(8) = 141.4 pixels.
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "2.83"));
  EXPECT_TRUE(HayCirculo(G.Lienzo, 100, 400, 141));
}

TEST(ArrastreEntidades, AFixedPointSnapsToTheGrid) {
  TMundoArrastre M;
  // A fixed spring dyad on B brings a fixed point.
  TNodoArbol* Diada =
      CrearDiadaArbol(codigoDiadaMuelleFija, M.V->ArbolMecanismo(), M.B->GetNodo(), nullptr);
  auto* F = TMundoArrastre::De<TPuntoFijo>(Diada->GetHijo(1));
  ASSERT_NE(F, nullptr);
  F->SetPosicion(0, Vector(1, -0.5));
  M.V->Refrescar();
  M.Seleccionar(F);
  M.V->AccionSnap->setChecked(true);
  M.PulsarEn(150, 425);  // the point itself
  EXPECT_EQ(M.V->TipoArrastre, 4);
  // World (1.12, -0.46). 8 pixels are 0.16 units at 50 pixels per unit: the
  // step is 0.2, and 5.6 and -2.3 steps round to 6 and -2.
  M.MoverA(156, 423);
  EsperarPunto(F->GetPosicion(0), 1.2, -0.4, 1e-9);
  // The read-out shows the snapped point too.
  EsperarPunto(M.V->AjustarPunto(TPuntoEntero{156, 423}), 1.2, -0.4, 1e-9);
}

TEST(ArrastreEntidades, TheDrivingCrankSnapsInStepsOfTwentyDegrees) {
  TMundoArrastre M;
  M.Seleccionar(M.Manivela);
  M.V->AccionSnap->setChecked(true);
  M.PulsarEn(137, 335);
  ASSERT_EQ(M.V->TipoArrastre, 1);
  // World (0.14, 0.56): r = 0.577235, so a degree is 50 r pi/180 = 0.5037
  // pixels; 8 pixels are 15.9 degrees and the step is 20. The pointer at
  // 75.96 degrees turns the crank to 80.
  M.MoverA(107, 372);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Rad(80)),
              1e-9);
  // On the pivot the angle has no grid: the motor stays finite.
  M.MoverA(100, 400);
  EXPECT_TRUE(std::isfinite(static_cast<double>(EntidadMotora().GetPosicion(0))));
  EXPECT_TRUE(std::isfinite(static_cast<double>(M.A->GetPosicion(0).X)));
}

TEST(ArrastreEntidades, NoLabelWithoutAnEntityDrag) {
  TMundoArrastre M;
  M.Seleccionar(M.Manivela);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(G.Lienzo.Llamadas().empty());
  // A pan is no entity drag, whatever the framing flag says.
  M.V->ArrastreActivo = true;
  M.V->ArrastreVista = false;
  M.V->TipoArrastre = 0;
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(G.Lienzo.Llamadas().empty());
}

TEST(ArrastreEntidades, ACouplerPointShowsItsPlaceInTheLinksFrame) {
  TMundoArrastre M;
  // On the coupler 2 units from A: the coupler's direction is
  // (B - A) / 7 = (0.939317, 0.343051), so the point is (3.378634, 3.284178).
  TNodoArbol* N = CrearPuntoAsociado(M.Acoplador->GetNodo());
  auto* P = TMundoArrastre::De<TPuntoAsociado>(N);
  ASSERT_NE(P, nullptr);
  P->SetPosicionRelativa(0, Vector(2, 0));
  ActualizarContornoEslabon(*M.Acoplador);
  M.V->Refrescar();
  EsperarPunto(P->GetPosicion(0), 3.378634, 3.284178);
  M.Seleccionar(P);
  M.PulsarEn(269, 236);  // world (3.38, 3.28), beside the point
  ASSERT_EQ(M.V->TipoArrastre, 4);
  // One unit to the right keeps the grab offset: the point goes to
  // (4.378634, 3.284178), (2 + 0.939317, -0.343051) in the coupler's frame.
  M.MoverA(319, 236);
  EsperarPunto(P->GetPosicion(0), 4.378634, 3.284178);
  EXPECT_NEAR(static_cast<double>(P->PosicionRelativa.X), std::hypot(2.939317, 0.343051), 1e-6);
  EXPECT_TRUE(M.V->Modificado);
  // The coupler's outline was rebuilt through the point's new place.
  bool EnContorno = false;
  for (const VerticeContorno& C : M.Acoplador->Contorno)
    if (C.Punto == P)
      EnContorno = std::fabs(static_cast<double>(C.Local.X) - 2.939317) < 1e-6 &&
                   std::fabs(static_cast<double>(C.Local.Y) + 0.343051) < 1e-6;
  EXPECT_TRUE(EnContorno);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "2.94 , -0.34"));
  // The frame's arrows.
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "X"));
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "Y"));
}

TEST(ArrastreEntidades, InSintesisOnlyTheDrivingLinkMoves) {
  TMundoArrastre M;
  M.V->SolapasVisualizacion->addTab("Síntesis");
  M.V->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaSintesis));
  ASSERT_EQ(M.V->GetVistaActual(), static_cast<std::uint8_t>(TVistaPizarra::vistaSintesis));
  // The Síntesis view shares the Editor's framing.
  M.Seleccionar(M.Manivela);
  M.Puntero(137, 335);
  M.V->EstadoTeclas = Izquierdo();
  M.V->PulsarSintesis(Izquierdo());
  ASSERT_EQ(M.V->TipoArrastre, 1);
  M.Puntero(100, 300);
  M.V->ArrastrarSintesis();
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Pi / 2),
              1e-12);
  // A support is dragged in polar form there, but nothing but the motor moves.
  M.Seleccionar(M.O4);
  M.Puntero(505, 398);
  M.V->PulsarSintesis(Izquierdo());
  EXPECT_EQ(M.V->TipoArrastre, 5);
  M.Puntero(555, 398);
  M.V->ArrastrarSintesis();
  EsperarPunto(M.O4->GetPosicion(0), 8, 0, 1e-12);
}
