// The script line over the four-bar solved at a crank angle of 60 degrees
// (omega 10, alpha 0): pivots (0, 0) and (8, 0), crank 3, coupler 7, rocker 5.
// Expected values from loop closure by hand: A = (1.5, 3 sin 60),
// B = (8.0752170897, 4.9994342069) on the upper branch; the velocity of A is
// 30 at 150 degrees, its acceleration 300 towards O2; the coupler's omega from
// v_A + w3 x AB = w4 x O4B; the crank-rocker centre where line AB meets the
// x axis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "../model/PosicionConCIRs.h"
#include "UnAuxiliar.h"
#include "UnCIRs.h"
#include "UnDefinicionScriptMecanismo.h"
#include "UnErrores.h"
#include "UnParametrosPizarra.h"
#include "UnTEslabon.h"
#include "UnTInstanciaParser.h"

namespace {

class Script : public ::testing::Test {
 protected:
  TMontaje M;
  TCuatroBarrasMontado F;

  void SetUp() override {
    EnganchesPizarra() = {};
    InstanciaParser().Reiniciar();
    F = M.CrearCuatroBarras();
    ResolverPosicionConCIRs(M, Pi / 3);
  }
  void TearDown() override {
    InstalarProveedorEslabonesCIR(nullptr);
    InstanciaParser().Reiniciar();
    VaciarCIRs();
  }

  static Real Valor(const std::string& Texto) {
    TInstanciaParser& P = InstanciaParser();
    P.EstablecerExpresion(Texto);
    EXPECT_FALSE(P.ErrorExpresion()) << Texto << ": " << P.MensajeError();
    return P.Evaluar();
  }

  struct TCaso {
    const char* Texto;
    Real Esperado;
  };
  template <std::size_t N>
  static void Comprobar(const TCaso (&Casos)[N]) {
    for (const TCaso& C : Casos)
      EXPECT_NEAR(static_cast<double>(Valor(C.Texto)), static_cast<double>(C.Esperado), 1e-9)
          << C.Texto;
  }
};

}  // namespace

TEST_F(Script, FourBarValues) {
  const TCaso Casos[] = {
      {"POSICION_X(0)", 1.5},
      {"POSICION_Y(0)", 3 * std::sqrt(3.0L) / 2},
      {"POSICION_Y(1)", 4.99943420692907},
      {"POSICION_X(1)", 8.07521708973053},
      {"VELOCIDAD_A(0)", 150},
      {"VELOCIDAD_M(0)", 30},
      {"ACELERACION_M(0)", 300},
      {"ACELERACION_A(0)", 240},
      {"POSICIONANG(2)", 60},
      {"POSICIONANG(4)", 89.1380431293765},
      {"VELOCIDADANG(2)", 10},
      {"VELOCIDADANG(3)", -2.23412125354903},
      {"ACELERACIONANG(2)", 0},
      {"CIR_X(2,3)", 1.5},
      {"CIR_X(2,4)", -5.61385605011254},
      {"CIR_Y(2,4)", 0},
      {"CIR_X(1,2)", 0},
      {"CIR_X(4,1)", 8},
      {"CIR_M(2,2)", 0},
      {"CIR_X(1,1)", 0},
      {"CIR_X(0,3)", 0},
      {"CIR_X(2,5)", 0},
      {"POSICION_X(-1)", 1.5},
      {"POSICION_X(-1.6)", 0},
      {"POSICIONANG(1.6)", 60},
      {"POSICIONANG(1)", 0},
      {"POSICIONANG(5)", 0},
      {"POSICION_X(2)", 0},
  };
  Comprobar(Casos);
  EXPECT_EQ(Valor("CIR_X(3,2)"), Valor("CIR_X(2,3)"));
  EXPECT_EQ(Valor("CIR_Y(4,3)"), Valor("CIR_Y(3,4)"));
}

TEST_F(Script, LineTextsAndCompileErrors) {
  TInstanciaParser& P = InstanciaParser();
  EXPECT_EQ(Valor(""), 0);
  EXPECT_EQ(Valor("1 + 1"), 2);
  EXPECT_EQ(RealATexto(MaxInt, Valor("1/3")), "0.333333333333333");
  EXPECT_EQ(Valor(" posicion_x( 0 ) * 2"), 3);
  P.EstablecerExpresion("SIN(");
  EXPECT_TRUE(P.ErrorExpresion());
  EXPECT_EQ(P.MensajeError(), "Faltan 1 paréntesis del tipo \")\" en la expresión");
  EXPECT_EQ(Valor("2"), 2);
  EXPECT_EQ(P.MensajeError(), "");
}

TEST_F(Script, EvaluationFaultsRaise) {
  InstanciaParser().EstablecerExpresion("1/POSICION_X(2)");
  EXPECT_THROW(InstanciaParser().Evaluar(), EErrorMatematico);
}

TEST_F(Script, ReadsTheCurrentPositionAndTheValidFlags) {
  M.SetNumeroPosiciones(2);
  TMontaje::Motor(1, Pi / 2, 10, 0);
  M.ResolverPosicion(1);
  EnganchesPizarra().PosicionActual = [] { return 1; };
  EXPECT_NEAR(static_cast<double>(Valor("POSICION_X(0)")), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(Valor("POSICION_Y(0)")), 3, 1e-9);
  EnganchesPizarra().PosicionActual = [] { return 5; };
  EXPECT_EQ(Valor("POSICION_Y(0)"), 0);
  EnganchesPizarra() = {};
}

// The links and points a line reads are taken again when the mechanism
// changes: a dyad added on B brings point 2 (its joint C, 6 from B and 6 from
// its pivot (14, 2)), and gone again it reads 0.
TEST_F(Script, FollowsTheMechanismWhenItChanges) {
  EXPECT_EQ(Valor("POSICION_X(2)"), 0);
  TDiadaMontada D = M.CrearDiadaFija(*F.B);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  M.SetNumeroPosiciones(1);
  M.ResolverPosicion(0);
  const Real DesdeB = Valor(
      "SQRT(SQR(POSICION_X(2)-POSICION_X(1))+SQR(POSICION_Y(2)-POSICION_Y(1)))");
  const Real DesdePivote = Valor("SQRT(SQR(POSICION_X(2)-14)+SQR(POSICION_Y(2)-2))");
  EXPECT_NEAR(static_cast<double>(DesdeB), 6, 1e-9);
  EXPECT_NEAR(static_cast<double>(DesdePivote), 6, 1e-9);
  M.Arbol.Eliminar(D.Diada->GetNodo());
  EXPECT_EQ(Valor("POSICION_X(2)"), 0);
  EXPECT_NEAR(static_cast<double>(Valor("POSICION_X(1)")), 8.07521708973053, 1e-9);
}

namespace {

// The moving links in the reverse of their registration order.
class TProveedorInverso final : public TProveedorEslabonesCIR {
 public:
  TListaEslabonesCIR Lista;
  const TListaEslabonesCIR& GetEslabones() override { return Lista; }
  const TListaEslabonesCIR& GetEslabonesCIRAbsoluto() override { return Lista; }
  const TListaEslabonesCIR& GetEslabonesCIRRelativo() override { return Lista; }
};

}  // namespace

// A relative centre is found by its two links wherever the table holds them,
// also when the order changes between two evaluations. The centre of the
// coupler and the rocker is their joint B.
TEST_F(Script, RelativeCentresAreFoundByLink) {
  const TCaso Casos[] = {
      {"CIR_X(2,4)", -5.61385605011254},
      {"CIR_X(2,3)", 1.5},
      {"CIR_X(3,4)", 8.07521708973053},
      {"CIR_Y(4,3)", 4.99943420692907},
  };
  Comprobar(Casos);
  TProveedorInverso Inverso;
  for (std::size_t i = M.Eslabones.size(); i-- > 1;)
    Inverso.Lista.push_back(static_cast<TEslabon*>(M.Eslabones[i]));
  InstalarProveedorEslabonesCIR(&Inverso);
  DimensionarCIRs(1);
  CalcularCIRsAbsolutos(0);
  CalcularCIRsRelativos(0);
  SCOPED_TRACE("links in reverse order");
  Comprobar(Casos);
}

TEST(ScriptArgumentos, RoundingAndNonIntegers) {
  struct TCaso {
    double Valor;
    bool Valido;
    int Entero;
  };
  // trunc(x + 0.5) in exact arithmetic.
  const TCaso Casos[] = {{1.6, true, 2},
                         {1.4, true, 1},
                         {-0.5, true, 0},
                         {-1.6, true, -1},
                         {-1.5, true, -1},  // trunc(-1.0)
                         {-1.4, true, 0},   // trunc(-0.9)
                         {-0.9, true, 0},   // trunc(-0.4)
                         {2.5, true, 3},
                         // 0.5 - 2^-54: x + 0.5 lies just below 1, though in
                         // doubles it would round to 1.
                         {0.49999999999999994, true, 0},
                         {2147483647.4, true, 2147483647},
                         {2147483647.5, false, 0},
                         {-2147483648.5, true, -2147483647 - 1},  // trunc(-2147483648.0)
                         {-2147483649.0, true, -2147483647 - 1},  // trunc(-2147483648.5)
                         {-2147483649.5, false, 0},
                         {std::numeric_limits<double>::quiet_NaN(), false, 0},
                         {std::numeric_limits<double>::infinity(), false, 0},
                         {-std::numeric_limits<double>::infinity(), false, 0},
                         {1e12, false, 0}};
  for (const TCaso& C : Casos) {
    int n = 0;
    EXPECT_EQ(ArgumentoScript(C.Valor, n), C.Valido) << C.Valor;
    if (C.Valido) {
      EXPECT_EQ(n, C.Entero);
    }
  }
}

TEST(ScriptNombres, TheNineteenFunctionsAreRegistered) {
  TParser P;
  RegistrarFuncionesScript(P);
  for (std::string_view N : NombresFuncionesScript) {
    const bool Dos = N.substr(0, 4) == "CIR_";
    EXPECT_TRUE(P.CompilarExpresion(std::string(N) + (Dos ? "(1,2)" : "(0)"))) << N;
  }
}
