// The main window over the real slider-crank (O (0, 0), crank 3, coupler 7,
// null eccentricity, P (1.5, 0), guide at 0), crank at 60 degrees: B is at
// (8, 0), so the slider stands at 6.5 from P; its stroke is [2.5, 8.5]
// (|O B| between 7 - 3 and 7 + 3) once the slider drives.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnInterfacesEntidad.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTMecBielaManivela.h"
#include "UnVentanaPrincipal.h"

namespace {

std::string Texto(const QString& S) { return S.toStdString(); }

// As a new mechanism is made: the factory, its default geometry, the centres
// of gravity; the motor's rotating default at 60 degrees. The slider's node.
TNodoArbol* CrearBielaManivela(TVentanaPrincipal& V) {
  TArbolMecanismo& Arbol = V.ArbolMecanismo();
  TNodoArbol* R = CrearMecanismoArbol(Arbol, codigoMecBielaManivela);
  auto* M = static_cast<TMecBielaManivela*>(R->GetDatos());
  M->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(Arbol);
  EntidadMotora().DefectoRotativo.Posicion = Pi / 3;
  EntidadMotora().InicializarPosicion();
  return M->GetNodoDeslizadera();
}

}  // namespace

TEST(VentanaBielaManivela, TheSliderTakesOverAtItsDisplacement) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  TNodoArbol* S = CrearBielaManivela(*v);
  v->Refrescar();
  QComboBox& combo = *v->ComboEslabonesMotorizables;
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(Texto(combo.itemText(1)), "Deslizadera 4");

  v->SetNodoMotor(S);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_FALSE(EntidadMotora().EsRotativo());
  // Position 0 takes the slider's displacement, the linear defaults the rest.
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), 6.5, 1e-12);
  EXPECT_EQ(EntidadMotora().GetVelocidad(0), 1);
  EXPECT_EQ(EntidadMotora().GetAceleracion(0), 0);

  // The linear display: "v" and a plain "a", the step in length units and
  // the position without a degree sign.
  v->Refrescar();
  v->ActualizarControlesMotor();
  EXPECT_EQ(Texto(v->LabelVelocidadMotor->text()), "v");
  EXPECT_EQ(Texto(v->LabelAceleracionMotor->text()), "a");
  EXPECT_EQ(Texto(v->EditPasoMotor->text()), "0.5");
  EXPECT_EQ(Texto(v->EditVelocidadMotor->text()), "1");
  EXPECT_EQ(Texto(v->EditAceleracionMotor->text()), "0");
  v->MostrarPosicionMotor();
  EXPECT_EQ(Texto(v->EditMotor->text()), "6.5");
  // Solved from the slider, the crank is back at 60 degrees.
  const auto* Manivela = dynamic_cast<TEslabon*>(
      static_cast<TMecBielaManivela*>(NodoMecanismo->GetDatos())->GetNodoEslabon(0)->GetDatos());
  ASSERT_NE(Manivela, nullptr);
  EXPECT_NEAR(static_cast<double>(Manivela->GetAngulo(0)), static_cast<double>(Pi / 3), 1e-12);
}

TEST(VentanaBielaManivela, TheCycleFormOffersTheSlidersStroke) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  TNodoArbol* S = CrearBielaManivela(*v);
  v->SetNodoMotor(S);
  // The solve sets the stroke; the form reads it after.
  v->Refrescar();
  TPanelCicloEntidadMotora F;
  F.PrepararSegunMotor();
  EXPECT_EQ(Texto(F.Edit(editPosicionIni)->text()), "2.5");
  EXPECT_EQ(Texto(F.Edit(editPosicionFin)->text()), "8.5");
  // No "Carrera de la Deslizadera NO definida." warning.
  Mensajes().VerificarAgotado();
}
