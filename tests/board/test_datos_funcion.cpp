// Result designation: catalogues, components, values in the relative frame
// and validity. Expected numbers come from the loop closure of the fixture's
// four-bar with its fixed dyad at a crank angle of 60 degrees, omega 10
// (worked in python3), and from the power balance of the motor.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "MundoCapas.h"
#include "UnDatosFuncion.h"

namespace {

Real Rad(Real Grados) { return Grados * Pi / 180; }

double D(Real x) { return static_cast<double>(x); }

struct TCasoComponente {
  TVector V;
  int Componente;
  double Esperado;
};

}  // namespace

TEST(DatosFuncion, ComponenteVector) {
  const TCasoComponente Casos[] = {
      {{3, 4}, compModulo, 5},
      {{3, 4}, compAngulo, 53.130102354155978},  // atan(4/3)
      {{3, 4}, compX, 3},
      {{3, 4}, compY, 4},
      {{-3, -4}, compAngulo, 233.130102354155978},  // 180 + atan(4/3)
      {{0, 0}, compAngulo, 0},
      {{1, -1e-17L}, compAngulo, 0},  // a hair below a full turn is no turn
      {{0, -2}, compAngulo, 270},
      {{3, 4}, 7, 0},
      {{3, 4}, -1, 0},
  };
  for (const TCasoComponente& C : Casos)
    EXPECT_NEAR(D(ComponenteVector(C.V, C.Componente)), C.Esperado, 1e-9)
        << D(C.V.X) << ", " << D(C.V.Y) << " component " << C.Componente;
  // Never a full turn, however close.
  EXPECT_LT(ComponenteVector({1, -1e-17L}, compAngulo), 360);
  EXPECT_EQ(AnguloEnVuelta(DosPi), 0);
  EXPECT_EQ(AnguloEnVuelta(-1e-13L), 0);
}

TEST(DatosFuncion, CataloguesAnswerNothingOutsideThemselves) {
  EXPECT_EQ(NombreVariableEslabon(catDinamica, 4), "Acc. Equilibrante");
  EXPECT_EQ(NombreVariableEslabon(catDinamica, 5), "");
  EXPECT_EQ(NombreVariableEslabon(catCinematica, 4), "");
  EXPECT_EQ(NombreVariableEslabon(0, 5), "");
  EXPECT_EQ(NombreVariableEslabon(2, 0), "");
  EXPECT_EQ(NombreVariablePunto(catCinematica, 5), "Posición CIG");
  EXPECT_EQ(NombreVariablePunto(catDinamica, 3), "");
  EXPECT_EQ(NombreVariablePunto(catCinematica, -1), "");
  EXPECT_FALSE(EsVectorialVariableEslabon(catCinematica, 0));
  EXPECT_TRUE(EsVectorialVariableEslabon(catCinematica, 3));
  EXPECT_FALSE(EsVectorialVariableEslabon(catDinamica, 3));
  EXPECT_FALSE(EsVectorialVariableEslabon(catDinamica, 5));
  EXPECT_TRUE(EsVectorialVariablePunto(catDinamica, 2));
  EXPECT_FALSE(EsVectorialVariablePunto(catDinamica, 3));
  EXPECT_FALSE(EsVectorialVariablePunto(2, 0));
  EXPECT_EQ(NumeroVariablesEslabon(catCinematica), 4);
  EXPECT_EQ(NumeroVariablesEslabon(catDinamica), 5);
  EXPECT_EQ(NumeroVariablesPunto(catCinematica), 6);
  EXPECT_EQ(NumeroVariablesPunto(catDinamica), 3);
  EXPECT_EQ(NumeroVariablesPunto(2), 0);
  EXPECT_EQ(NombreCategoriaVariable(1), "Dinámica");
  EXPECT_EQ(NombreCategoriaVariable(2), "");
  EXPECT_EQ(NombreComponente(1), "Ángulo");
  EXPECT_EQ(NombreComponente(4), "");
}

TEST(DatosFuncion, CycleTableTexts) {
  EXPECT_EQ(AbreviaturaComponente(0), "Mód");
  EXPECT_EQ(SimboloComponente(1), "(q)");
  EXPECT_EQ(AbreviaturaComponente(4), "");
  EXPECT_EQ(TituloColumnaPunto(0), "");
  EXPECT_EQ(TituloColumnaPunto(4), "Aceleración");
  EXPECT_EQ(TituloColumnaPunto(9), "");
  EXPECT_EQ(TituloColumnaEslabon(10), "Par Equilibrante");
  EXPECT_EQ(TituloColumnaEslabon(11), "");
  // Link kinds 0, 2, 1, 1, 1, 3, 3, 2, 1, 2, 1; points 0 then eight vectors.
  const int Eslabon[] = {0, 2, 1, 1, 1, 3, 3, 2, 1, 2, 1};
  for (int c = 0; c < ColumnasResultadoEslabon; ++c) EXPECT_EQ(TipoColumnaEslabon(c), Eslabon[c]);
  EXPECT_EQ(TipoColumnaPunto(0), tcNombre);
  for (int c = 1; c < ColumnasResultadoPunto; ++c) EXPECT_EQ(TipoColumnaPunto(c), tcVectorial);
  EXPECT_EQ(TipoColumnaEslabon(-1), tcNombre);
}

class DatosFuncionFixture : public ::testing::Test {
protected:
  TMundoCapas W;
  void SetUp() override { W.Fixture(); }
  Real Valor(TEntidad* E, int Categoria, int Variable, int Componente = 0) const {
    return ValorDatosFuncion({E, static_cast<TCategoriaVariable>(Categoria), Variable,
                              static_cast<TComponenteVector>(Componente)},
                             0);
  }
};

TEST_F(DatosFuncionFixture, NamesOfADesignation) {
  EXPECT_EQ(NombreDatosFuncion({W.F.Acoplador, catDinamica, 4, compModulo}), "Acc. Equilibrante");
  EXPECT_EQ(NombreDatosFuncion({W.D.C, catCinematica, 2, compModulo}), "Aceleracion");
  // A link reads the link catalogue, where kinematic 4 does not exist.
  EXPECT_EQ(NombreDatosFuncion({W.F.Acoplador, catCinematica, 4, compModulo}), "");
  EXPECT_EQ(NombreDatosFuncion({nullptr, catCinematica, 5, compModulo}), "Posición CIG");
}

TEST_F(DatosFuncionFixture, VelocityOfTheDyadJoint) {
  // vC from the two loops (crank 3, coupler 7, rocker 5; dyad 6 and 6 to (14, 2)).
  struct {
    int Componente;
    double Esperado;
  } const Casos[] = {
      {compModulo, 19.288563197223}, {compAngulo, 186.749424519340},
      {compX, -19.154886461280},     {compY, -2.266935126719},
  };
  for (const auto& C : Casos)
    EXPECT_NEAR(D(Valor(W.D.C, catCinematica, 1, C.Componente)), C.Esperado, 1e-9) << C.Componente;
  EXPECT_TRUE(DatosFuncionValido({W.D.C, catCinematica, 1, compX}, 0));
}

TEST_F(DatosFuncionFixture, LinkScalarsAndTheirFrame) {
  // Angular velocities of the loops: coupler -2.234121254, dyad link -0.493733966.
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 1)), -2.234121253549, 1e-9);
  EXPECT_NEAR(D(Valor(W.D.Eslabon0, catCinematica, 1)), -0.493733966005, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 0)), 60, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 2)), 0, 1e-9);
  // Watched from the crank, the coupler turns 10 rad/s slower and the crank stands.
  TMovimientoRelativo& M = MovimientoRelativo();
  M.Modo = movimientoEslabon;
  M.Activo = true;
  M.SeleccionarEslabon(W.F.Manivela);
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 1)), -12.234121253549, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 0)), 0, 1e-9);
  // Vectors are taken from the crank's origin O2 and turned by -60 degrees:
  // A lies on the crank's axis, and its velocity (30 at 150 degrees) is across it.
  EXPECT_NEAR(D(Valor(W.F.A, catCinematica, 0, compX)), 3, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.A, catCinematica, 0, compY)), 0, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.A, catCinematica, 1, compX)), 0, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.A, catCinematica, 1, compY)), 30, 1e-9);
  M.Desactivar();
  EXPECT_NEAR(D(Valor(W.F.A, catCinematica, 1, compAngulo)), 150, 1e-9);
}

TEST_F(DatosFuncionFixture, InstantCentreOfTheCoupler) {
  // Where the crank line O2A meets the rocker line O4B: (8.214049193, 14.227150539).
  EXPECT_TRUE(ResultadoValido(W.F.Acoplador, catCinematica, 3, 0));
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 3, compX)), 8.214049193244, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 3, compY)), 14.227150538569, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 3, compModulo)), 16.428098386488, 1e-9);
  // Seen from the crank (origin O2, turned by -60 degrees) it lies on its axis.
  TMovimientoRelativo& M = MovimientoRelativo();
  M.Modo = movimientoEslabon;
  M.Activo = true;
  M.SeleccionarEslabon(W.F.Manivela);
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 3, compX)), 16.428098386488, 1e-9);
  EXPECT_NEAR(D(Valor(W.F.Acoplador, catCinematica, 3, compY)), 0, 1e-9);
  M.Desactivar();
}

TEST_F(DatosFuncionFixture, ABarPastAFullTurnNormalisedOnlyUnderTheGuard) {
  W.F.Manivela->SetAngulo(0, Rad(370));
  EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 0)), 370, 1e-9);
  {
    TNormalizarAngulos Guarda;
    EXPECT_TRUE(NormalizandoAngulos());
    EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 0)), 10, 1e-9);
    {
      TNormalizarAngulos Anidada;
    }
    EXPECT_TRUE(NormalizandoAngulos());
  }
  EXPECT_FALSE(NormalizandoAngulos());
  // An exception thrown during a read leaves the flag as it was.
  try {
    TNormalizarAngulos Guarda;
    throw std::runtime_error("read failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(NormalizandoAngulos());
  EXPECT_NEAR(D(Valor(W.F.Manivela, catCinematica, 0)), 370, 1e-9);
}

TEST_F(DatosFuncionFixture, EquilibratingTorqueOfTheDrivingLinkOnly) {
  // Power balance with no masses: T w + F . vC = 0, F = (0, -10) at C, so T = vC.y.
  EXPECT_NEAR(D(Valor(W.F.Manivela, catDinamica, 4)), -2.266935126719, 1e-9);
  EXPECT_TRUE(ResultadoValido(W.F.Manivela, catDinamica, 4, 0));
  EXPECT_EQ(Valor(W.F.Acoplador, catDinamica, 4), 0);
  EXPECT_TRUE(ResultadoValido(W.F.Acoplador, catDinamica, 4, 0));
  // No force step: no dynamic result.
  W.M->ResolverPosicion(0, true, false);
  EXPECT_FALSE(ResultadoValido(W.F.Acoplador, catDinamica, 4, 0));
  EXPECT_TRUE(ResultadoValido(W.F.Acoplador, catCinematica, 1, 0));
}

TEST_F(DatosFuncionFixture, ForcesOfTheDyad) {
  // The point's external load alone, with no masses.
  EXPECT_NEAR(D(Valor(W.D.C, catDinamica, 1, compY)), -10, 1e-12);
  EXPECT_NEAR(D(Valor(W.D.C, catDinamica, 1, compAngulo)), 270, 1e-9);
  // Links without mass: no inertia force or torque.
  EXPECT_EQ(Valor(W.F.Acoplador, catDinamica, 2, compModulo), 0);
  EXPECT_EQ(Valor(W.F.Acoplador, catDinamica, 3), 0);
  // Both dyad links are massless two-force members holding the load at C:
  // t0 u0 + t1 u1 = (0, 10), u the unit vectors B->C and O6->C, so at their
  // origin joints (B and O6) they carry 1.274883827 and 9.436672838 along
  // themselves (29.548750930 and 96.749424519 degrees, modulo 180).
  struct {
    TBarra* Eslabon;
    double Modulo, Direccion;
  } const Casos[] = {
      {W.D.Eslabon0, 1.274883826715, 29.548750929723},
      {W.D.Eslabon1, 9.436672837684, 96.749424519340},
  };
  for (const auto& C : Casos) {
    EXPECT_NEAR(D(Valor(C.Eslabon, catDinamica, 0, compModulo)), C.Modulo, 1e-9);
    EXPECT_NEAR(std::fmod(D(Valor(C.Eslabon, catDinamica, 0, compAngulo)), 180), C.Direccion,
                1e-9);
    EXPECT_TRUE(ResultadoValido(C.Eslabon, catDinamica, 0, 0));
  }
}

TEST_F(DatosFuncionFixture, Validity) {
  // A centre at infinity: neither valid nor a value.
  W.D.C->SetCIREnInfinito(0, true);
  W.D.C->SetCIR(0, {1, 0});
  EXPECT_FALSE(ResultadoValido(W.D.C, catCinematica, 5, 0));
  EXPECT_EQ(Valor(W.D.C, catCinematica, 5, compX), 0);
  EXPECT_TRUE(ResultadoValido(W.D.C, catCinematica, 4, 0));
  W.F.Acoplador->SetCIREnInfinito(0, true);
  EXPECT_FALSE(ResultadoValido(W.F.Acoplador, catCinematica, 3, 0));
  EXPECT_EQ(Valor(W.F.Acoplador, catCinematica, 3, compModulo), 0);
  // Outside the categories, catalogues, records, or with no entity.
  EXPECT_FALSE(ResultadoValido(W.D.C, 2, 0, 0));
  EXPECT_EQ(Valor(W.D.C, 2, 0, compX), 0);
  EXPECT_FALSE(ResultadoValido(W.D.C, catDinamica, 3, 0));
  EXPECT_FALSE(ResultadoValido(W.F.Acoplador, catDinamica, 5, 0));
  EXPECT_FALSE(ResultadoValido(W.F.Acoplador, catCinematica, 4, 0));
  EXPECT_EQ(Valor(W.F.Acoplador, catCinematica, 4), 0);
  EXPECT_FALSE(ResultadoValido(W.D.C, catCinematica, 0, 1));
  EXPECT_EQ(ValorDatosFuncion({W.D.C, catCinematica, 0, compX}, 5), 0);
  EXPECT_EQ(ValorDatosFuncion({W.D.C, catCinematica, 0, compX}, -1), 0);
  EXPECT_FALSE(DatosFuncionValido({}, 0));
  EXPECT_EQ(ValorDatosFuncion({}, 0), 0);
  // A blocked entity has no result, whatever its flags say.
  ASSERT_TRUE(ResultadoValido(W.F.B, catCinematica, 0, 0));
  W.F.B->SetBloqueada(0, true);
  ASSERT_TRUE(W.F.B->GetBloqueada(0));
  EXPECT_FALSE(ResultadoValido(W.F.B, catCinematica, 0, 0));
}

TEST(DatosFuncion, AnEccentricityReadsItsAngle) {
  TMundoCapas W;
  TBielaManivelaMontado S = W.M->CrearBielaManivela(true);
  W.Resolver();
  ASSERT_TRUE(S.Excentricidad->GetPosicionValida(0));
  // The eccentricity runs from B to B': its angle is that of B' - B.
  const TVector BB = VectorEntrePuntos(S.B->GetPosicion(0), S.B1->GetPosicion(0));
  const Real Esperado = AnguloPunto(BB.X, BB.Y) * 180 / Pi;
  const TDatosFuncion Datos{S.Excentricidad, catCinematica, 0, compModulo};
  EXPECT_EQ(NombreDatosFuncion(Datos), "Posición");
  {
    TNormalizarAngulos Guarda;
    EXPECT_NEAR(D(ValorDatosFuncion(Datos, 0)), D(Esperado), 1e-9);
  }
  // It stands on the slider, which slides along a fixed guide: B' - B keeps
  // its direction, so it does not turn.
  EXPECT_NEAR(D(ValorDatosFuncion({S.Excentricidad, catCinematica, 1, compModulo}, 0)), 0, 1e-9);
  EXPECT_NEAR(D(ValorDatosFuncion({S.Excentricidad, catCinematica, 2, compModulo}, 0)), 0, 1e-9);
  // No second joint force.
  EXPECT_EQ(ValorDatosFuncion({S.Excentricidad, catDinamica, 1, compModulo}, 0), 0);
  // The slider reads along its guide: B' lies on the guide through P (1.5, 0) at 0.
  EXPECT_NEAR(D(ValorDatosFuncion({S.Corredera, catCinematica, 0, compModulo}, 0)),
              D(S.Deslizadera->GetPosicionRelativa(0)), 0);
}
