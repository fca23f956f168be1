// Drags of the slider-crank's guide (MundoArrastre.h): the slider driving
// the mechanism pushed along its guide, and the guide line turned about its
// fixed point P (1.5, 0). At 60 degrees of the crank B is at (8, 0), the
// slider 6.5 from P; its stroke is [2.5, 8.5].
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "MundoArrastre.h"
#include "UnInterfacesEntidad.h"
#include "UnTDeslizadera.h"
#include "UnTRecta.h"

TEST(ArrastreGuias, TheDrivingSliderRunsAlongItsGuide) {
  TMundoArrastre M;
  TNodoArbol* S = M.CambiarABielaManivela();
  M.V->SetNodoMotor(S);
  ASSERT_FALSE(EntidadMotora().EsRotativo());
  ASSERT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), 6.5, 1e-12);
  M.Seleccionar(S->GetDatos());
  // With a reach of 4 pixels the joint B (the eccentricity's origin, pixel
  // (500, 400)) is out of reach 0.22 units along the guide, the block is not.
  Preferencias().SetManipulacionDistanciaMax(4);
  M.PulsarEn(511, 400);
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  ASSERT_EQ(M.V->TipoArrastre, 3);
  // World (8.5, 0): 7 along the guide from P, inside the stroke.
  M.MoverA(525, 400);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), 7, 1e-12);
  EXPECT_EQ(M.V->EditMotor->text().toStdString(), "7");
  EXPECT_TRUE(M.V->Modificado);
  // Past the stroke the slider stops at 8.5.
  M.MoverA(600, 400);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), 8.5, 1e-9);
  M.MoverA(525, 400);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  // The arrow "L" along the guide and the displacement at the slider's pin.
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "L"));
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "7"));
}

TEST(ArrastreGuias, TheGuideLineTurnsAboutItsPointKeepingThePointersDistance) {
  TMundoArrastre M;
  TNodoArbol* S = M.CambiarABielaManivela();
  auto* D = TMundoArrastre::De<TDeslizadera>(S);
  ASSERT_NE(D, nullptr);
  auto* R = dynamic_cast<TRecta*>(D->GetGuia());
  ASSERT_NE(R, nullptr);
  M.Seleccionar(R);
  // World (4, -0.04): 0.04 units below the line, 2 pixels.
  M.PulsarEn(300, 402);
  ASSERT_EQ(M.V->TipoArrastre, 1);
  EXPECT_NEAR(static_cast<double>(M.V->DesplazamientoNormal), -0.04, 1e-12);
  // World (4, 2.96), moved back 0.04 along the normal: (4, 3), seen from P
  // at atan2(3, 2.5) = 50.194429 degrees.
  M.MoverA(300, 252);
  EXPECT_NEAR(static_cast<double>(R->GetAngulo(0)), std::atan2(3.0, 2.5), 1e-12);
  EXPECT_TRUE(M.V->Modificado);
  TPizarraGrabada G(*M.V);
  M.V->DibujarSuperposiciones();
  EXPECT_TRUE(TextoDibujado(G.Lienzo, "50.19°"));
}
