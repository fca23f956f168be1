// Support lines: one angle for every position, its row, variable and key
// (degrees), the stroke limits, the hit test and the reaction it reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DeslizaderasPrueba.h"
#include "UnTFicheroDatos.h"

namespace {

class Rectas : public PruebaModelo {
 protected:
  TFicheroDatos Fichero{
      (std::filesystem::path(::testing::TempDir()) / "kinetra-rectas-no-existe.Mec").string()};

  std::string AnguloEscrito(const TRecta& L) {
    Fichero.SeleccionarSeccion("Recta de Apoyo R1");
    L.EscribirDatos(Fichero);
    return Fichero.FicheroIni().LeerCadena("Recta de Apoyo R1", "Ángulo", "");
  }
};

}  // namespace

TEST_F(Rectas, ANewLine) {
  TDeslizaderaEnRecta T;
  TRecta& L = *T.L;
  EXPECT_EQ(L.GetNombreCompleto(), "Recta de Apoyo R1");
  EXPECT_EQ(L.GetTipoEntidad(), 2);
  EXPECT_EQ(L.GetPrefijo(), "R");
  EXPECT_FALSE(L.LimitarCarrera);
  EXPECT_TRUE(L.GetReaccionVisible());
  EXPECT_TRUE(L.GetCurvaReaccionVisible());
  EXPECT_EQ(L.GetNodoOrigen(), T.P->GetNodo());
  EXPECT_EQ(L.GetNodoPortador(), T.S->GetNodo());
  EXPECT_EQ(L.GetDeslizadera(), T.S);
  EXPECT_EQ(Como<TRecta>(&L), &L);

  L.LimitarCarrera = true;
  L.SetLimitesCarrera(5, -2);
  EXPECT_EQ(L.CarreraMin, -2);
  EXPECT_EQ(L.CarreraMax, 5);
  EXPECT_TRUE(L.LimitarCarrera);
}

TEST_F(Rectas, OneAngleInDegreesOutside) {
  TDeslizaderaEnRecta T;
  TRecta& L = *T.L;
  T.M.SetNumeroPosiciones(5);
  ASSERT_EQ(L.GetNumeroPropiedades(), 1);
  EXPECT_EQ(L.GetNombrePropiedad(1, 0), "Angulo");
  EXPECT_EQ(L.GetTipoPropiedad(1), 0);
  // The editor normalises: -90 is 3 pi / 2.
  L.SetValorPropiedad(1, 0, "-90");
  EXPECT_NEAR(static_cast<double>(L.GetAngulo(0)), static_cast<double>(3 * Pi / 2), 1e-15);
  EXPECT_EQ(AnguloEscrito(L), "270");
  EXPECT_EQ(L.GetValorPropiedad(1, 0), "270");
  // The synthesis variable does not.
  ASSERT_EQ(L.GetNumeroVariables(), 1);
  EXPECT_EQ(L.GetNombreVariable(0), "Angulo");
  EXPECT_EQ(L.GetTipoVariable(0), 3);
  EXPECT_EQ(L.GetTipoVariable(1), 1);
  EXPECT_EQ(L.GetNombreVariable(1), "");
  L.SetValorVariable(0, -90);
  EXPECT_NEAR(static_cast<double>(L.GetAngulo(0)), static_cast<double>(-Pi / 2), 1e-15);
  EXPECT_EQ(AnguloEscrito(L), "-90");
  EXPECT_NEAR(static_cast<double>(L.GetValorVariable(0)), -90, 1e-12);
  L.SetValorVariable(1, 7);
  EXPECT_EQ(L.GetValorVariable(1), 0);

  // Every position answers the angle of position 0, at rest.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(L.GetAngulo(i), L.GetAngulo(0));
    EXPECT_EQ(L.GetVelocidadAngular(i), 0);
    EXPECT_EQ(L.GetAceleracionAngular(i), 0);
  }
  L.SetAngulo(3, 1);
  EXPECT_EQ(L.GetAngulo(0), 1);

  // Read back in radians.
  Fichero.FicheroIni().EscribirCadena("R", "Dibujable", "Si");
  Fichero.FicheroIni().EscribirCadena("R", "Ángulo", "90");
  Fichero.SeleccionarSeccion("R");
  L.LeerDatos(Fichero);
  EXPECT_NEAR(static_cast<double>(L.GetAngulo(4)), static_cast<double>(Pi / 2), 1e-15);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

TEST_F(Rectas, HitTestAndDrag) {
  // Through (0, 0) at 0 degrees, 50 pixels per unit, tolerance 3 pixels:
  // 0.04 off the line is 2 pixels, 0.08 is 4.
  TDeslizaderaEnRecta T;
  TRecta& L = *T.L;
  EXPECT_TRUE(L.ContienePunto(0, Vector(10, 0.04), 50, 3));
  EXPECT_FALSE(L.ContienePunto(0, Vector(10, 0.08), 50, 3));
  EXPECT_TRUE(L.ContienePunto(0, Vector(-100, -0.05), 50, 3));
  L.Dibujable = false;
  EXPECT_FALSE(L.ContienePunto(0, Vector(10, 0), 50, 3));
  // The drag turns it about its fixed point.
  T.P->SetPosicion(0, Vector(1, 1));
  L.Arrastrar(0, Vector(0, 0));
  EsperarAngulo(L.GetAngulo(0), 225);
}
