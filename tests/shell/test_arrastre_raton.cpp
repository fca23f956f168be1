// Entity drags driven by mouse events on the offscreen board: press, moves
// with the button held, release. Positions are worked in MundoArrastre.h and
// test_arrastre_entidades.cpp.
#include <gtest/gtest.h>

#include <QTimer>

#include "MundoArrastre.h"

TEST(ArrastreRaton, EachMoveOfTheCrankSolvesAndRedrawsOnce) {
  TMundoArrastre M;
  M.Seleccionar(M.Manivela);
  QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(137, 335));
  ASSERT_EQ(M.V->TipoArrastre, 1);
  // No auto-scroll tick may drag in between.
  M.V->TemporizadorAutoScroll->stop();
  M.ContarDesdeCero();
  QTest::mouseMove(M.V->Pizarra, QPoint(100, 300));
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Pi / 2),
              1e-12);
  EsperarPunto(M.A->GetPosicion(0), 0, 3);
  EsperarPunto(M.B->GetPosicion(0), 6.753278, 4.842074);
  EXPECT_EQ(M.Refrescos, 1);
  EXPECT_EQ(M.Dibujos, 1);
  // Back to world (0.74, 1.3): 60.35 degrees.
  QTest::mouseMove(M.V->Pizarra, QPoint(137, 335));
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), std::atan2(1.3, 0.74), 1e-12);
  EXPECT_EQ(M.Refrescos, 2);
  EXPECT_EQ(M.Dibujos, 2);
  QTest::mouseRelease(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(137, 335));
  EXPECT_EQ(M.V->TipoArrastre, 0);
  EXPECT_FALSE(M.V->ArrastreActivo);
  EXPECT_FALSE(M.V->ConfinamientoActivo);
}

TEST(ArrastreRaton, ADragKeepsThePointerOnTheBoard) {
  TMundoArrastre M;
  M.Seleccionar(M.O4);
  QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(505, 398));
  ASSERT_EQ(M.V->TipoArrastre, 4);
  EXPECT_TRUE(M.V->ConfinamientoActivo);
  M.V->TemporizadorAutoScroll->stop();
  // (-50, 900) acts as (0, 599), world (-2, -3.98); less the grab offset
  // (0.1, 0.04) the support goes to (-2.1, -4.02).
  QTest::mouseMove(M.V->Pizarra, QPoint(-50, 900));
  EsperarPunto(M.O4->GetPosicion(0), -2.1, -4.02, 1e-9);
  QTest::mouseRelease(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 900));
  EXPECT_FALSE(M.V->ConfinamientoActivo);
}

TEST(ArrastreRaton, ShiftAtThePressDragsAPointInPolarForm) {
  TMundoArrastre M;
  M.Seleccionar(M.O4);
  QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::ShiftModifier, QPoint(505, 398));
  EXPECT_EQ(M.V->TipoArrastre, 5);
  M.V->TemporizadorAutoScroll->stop();
  QTest::mouseMove(M.V->Pizarra, QPoint(555, 398));
  EsperarPunto(M.O4->GetPosicion(0), 9, 0, 1e-9);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "9 / 0°"));
  QTest::mouseRelease(M.V->Pizarra, Qt::LeftButton, Qt::ShiftModifier, QPoint(555, 398));
}

TEST(ArrastreRaton, AReleaseEndsTheDragAndTheLengthMode) {
  struct TCaso {
    const char* Nombre;
    bool BotonDiadaPulsado;  // what the actions' refresh finds
    std::uint8_t Modo;       // the mode after the release
  };
  const TCaso Casos[] = {{"no dyad button down", false, ManipulacionNinguna},
                         {"a moving-dyad button down", true, ManipulacionAgregar}};
  for (const TCaso& C : Casos) {
    TMundoArrastre M;
    EnganchesVentana().ActualizarAcciones = [&C] {
      if (C.BotonDiadaPulsado) ModoManipulacion = ManipulacionAgregar;
    };
    M.Seleccionar(M.Acoplador);
    QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(504, 150));
    ASSERT_EQ(ModoManipulacion, ManipulacionLongitud) << C.Nombre;
    QTest::mouseMove(M.V->Pizarra, QPoint(554, 150));
    EXPECT_NEAR(static_cast<double>(M.Acoplador->GetLongitud()), 7.951455, 1e-6) << C.Nombre;
    QTest::mouseRelease(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(554, 150));
    EXPECT_EQ(ModoManipulacion, C.Modo) << C.Nombre;
    EXPECT_EQ(M.V->TipoArrastre, 0) << C.Nombre;
    EXPECT_FALSE(M.V->ArrastreActivo || M.V->ArrastreVista || M.V->ZoomActivo) << C.Nombre;
    EXPECT_FALSE(M.V->TemporizadorAutoScroll->isActive()) << C.Nombre;
    EnganchesVentana().ActualizarAcciones = nullptr;
  }
}

TEST(ArrastreRaton, APressThatOpensTheCandidatesEndsThere) {
  TMundoArrastre M;
  QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, QPoint(184, 267));
  ASSERT_EQ(M.Menus.Mostrados().size(), 1u);
  EXPECT_FALSE(M.V->TemporizadorAutoScroll->isActive());
  EXPECT_EQ(M.V->EstadoTeclas.Botones, Qt::NoButton);
  EXPECT_FALSE(M.V->ConfinamientoActivo);
  EXPECT_FALSE(M.V->ArrastreActivo);
}

// The file stores the driving link's position: a drag that moves it marks
// the mechanism modified, as the position box does; a press and release on
// it without a move leaves it as it was saved.
TEST(ArrastreRaton, OnlyADragThatMovesTheDrivingLinkMarksTheMechanism) {
  struct TCaso {
    const char* Nombre;
    bool Corredera;   // the slider-crank's slider drives, else the four-bar's crank
    QPoint Pulsado;   // on the driving link
    QPoint Soltado;
    double Posicion;  // the motor's position after the release
    bool Modificado;
  };
  // Crank pressed at world (0.74, 1.3), 60 degrees as it stands, released at
  // world (0, 2): 90 degrees. Slider pressed at world (8.22, 0), 6.5 from P
  // (1.5, 0) as it stands, released at world (8.5, 0): 7 from P.
  const TCaso Casos[] = {
      {"crank moved", false, {137, 335}, {100, 300}, static_cast<double>(Pi / 2), true},
      {"crank pressed and released", false, {137, 335}, {137, 335}, static_cast<double>(Pi / 3), false},
      {"slider moved", true, {511, 400}, {525, 400}, 7, true},
      {"slider pressed and released", true, {511, 400}, {511, 400}, 6.5, false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMundoArrastre M;
    if (C.Corredera) {
      TNodoArbol* S = M.CambiarABielaManivela();
      M.V->SetNodoMotor(S);
      M.Seleccionar(S->GetDatos());
      Preferencias().SetManipulacionDistanciaMax(4);
    } else {
      M.Seleccionar(M.Manivela);
    }
    M.V->SetModificado(false);
    M.V->ActualizarTitulo();
    QTest::mousePress(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, C.Pulsado);
    ASSERT_EQ(M.V->TipoArrastre, C.Corredera ? 3 : 1);
    M.V->TemporizadorAutoScroll->stop();
    if (C.Soltado != C.Pulsado) QTest::mouseMove(M.V->Pizarra, C.Soltado);
    QTest::mouseRelease(M.V->Pizarra, Qt::LeftButton, Qt::NoModifier, C.Soltado);
    EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), C.Posicion, 1e-9);
    EXPECT_EQ(M.V->Modificado, C.Modificado);
    EXPECT_EQ(M.V->windowTitle().contains("(Modificado)"), C.Modificado);
  }
}
