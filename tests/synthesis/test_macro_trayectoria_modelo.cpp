// The path macro over a mechanism: the motor's order, fixed angles and their
// alignment, the point's velocities on a real four-bar, a deleted point and
// a block whose macros differ in points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MacroTrayectoriaPrueba.h"
#include "SintesisModeloPrueba.h"
#include "UnMedidaCurvas.h"
#include "UnTGestorBloques.h"

namespace {

using TGestion = TTipoGestionParametrizacionTemporal;

// Target B with the given input angles (radians).
TCurva2D ObjetivoConAngulos(std::initializer_list<double> Angulos) {
  TCurva2D B = CurvaObjetivoPrueba();
  int k = 0;
  for (double t : Angulos) B.Parametros[static_cast<std::size_t>(k++)] = t;
  return B;
}

class PruebaTrayectoriaModelo : public PruebaProblema {
 protected:
  void SetUp() override {
    PruebaProblema::SetUp();
    Macro.SetPuntoMecanismo(Modelo.C);
  }
  void TearDown() override {
    GestorBloques().Limpiar();
    PruebaProblema::TearDown();
  }
  // A stand-in solve: records the motor's angle and puts the coupler point
  // on the target point whose parameter is that angle (the origin when
  // none is).
  void SolvePorParametro() {
    EnganchesGenerador().CalcularInstante = [this](int Posicion, bool, bool) {
      const Real t = EntidadMotora().GetPosicion(Posicion);
      Visitados.push_back(t);
      const TCurva2D& B = Macro.GetCurvaObjetivo();
      TVector P{};
      for (int k = 0; k < B.NumeroPuntos; ++k)
        if (static_cast<Real>(B.Parametros[static_cast<std::size_t>(k)]) == t) P = B.GetPunto(k);
      Modelo.C->SetPosicion(Posicion, P);
    };
  }
  // Registered alone, numbered with D design variables, the individual's
  // temporal values from the objective's offset.
  void Registrar(int D, std::initializer_list<Real> Temporales = {}) {
    Macro.Registrar();
    ProblemaOptimizacion().NumerarVariables(D);
    std::size_t k = static_cast<std::size_t>(Macro.GetObjetivo(1)->GetIndiceVariables());
    for (Real v : Temporales) IndividuoActual().at(k++) = v;
  }

  TSintesisModelo Modelo;
  TTrayectoriaAlimentada Macro;
  std::vector<Real> Visitados;
};

TEST_F(PruebaTrayectoriaModelo, MotorDesdeElMenorAngulo) {
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  SolvePorParametro();
  Registrar(2, {2.0, 3.0, 0.5, 1.0});
  Macro.EvaluarBloque(1);
  const std::vector<Real> Orden = {0.5, 1.0, 2.0, 3.0};
  EXPECT_EQ(Visitados, Orden);
  EXPECT_EQ(Macro.GetParametrosUsados(), Orden);
  for (std::size_t j = 0; j < 4; ++j)
    EXPECT_EQ(static_cast<Real>(Macro.GetCurvaGenerada().Parametros[j]), Orden[j]);
}

TEST_F(PruebaTrayectoriaModelo, AngulosFijosDelObjetivo) {
  Macro.SetCurvaObjetivo(ObjetivoConAngulos({3.0, 0.5, 1.0, 2.0}));
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Macro.SetTipoErrorCurva2D(errorPosicionAbsoluta);
  SolvePorParametro();
  Registrar(3);
  EXPECT_EQ(Macro.GetNumeroPuntos(), 0);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 3);
  Macro.EvaluarBloque(1);
  EXPECT_EQ(Visitados, (std::vector<Real>{0.5, 1.0, 2.0, 3.0}));
  // Generated j was made at target point 1 + j: the one alignment r = 1.
  EXPECT_EQ(Macro.PrimerParametroMinimo(), 1);
  CercaDe(Macro.Evaluar(), 0);
  ASSERT_EQ(Macro.Salida().size(), 1u);
  CercaDe(Macro.Salida()[0], 2);
  // At r = 0 each generated point meets the target's previous one: the sum
  // of B's sides.
  std::vector<Real> Ex(4), Ey(4);
  Real Theta = 0;
  CercaDe(MedirErrorCurvas(errorPosicionAbsoluta, Macro.GetCurvaGenerada(), 0,
                           Macro.GetCurvaObjetivo(), 0, Ex, Ey, Theta),
          13.123105625617661);
  // Multi-point does not widen the search under fixed angles.
  Macro.EvaluacionObjetivoMultiPunto = false;
  CercaDe(Macro.Evaluar(), 0);
  CercaDe(Macro.Salida()[0], 2);
}

TEST_F(PruebaTrayectoriaModelo, AngulosFijosNoAnadenVariables) {
  Macro.SetCurvaObjetivo(ObjetivoConAngulos({3.0, 0.5, 1.0, 2.0}));
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
  Registrar(3);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 7);
}

TEST_F(PruebaTrayectoriaModelo, SecuenciaDeAngulosFijosSinIncumplir) {
  Macro.SetCurvaObjetivo(ObjetivoConAngulos({3.0, 0.5, 1.0, 2.0}));
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Registrar(3);
  ProblemaOptimizacion().Preparar();
  TRestriccionReal* S = Macro.RestriccionSecuencia();
  const std::vector<std::vector<Real>> Individuos = {{0, 0, 0}, {6, 0.1, 3}, {1, 5, 2}};
  for (const auto& I : Individuos) {
    IndividuoActual() = I;
    S->Evaluar();
    EXPECT_EQ(S->NumeroIncumplimientos, 0);
  }
}

TEST_F(PruebaTrayectoriaModelo, SecuenciaOptimizadaLeeElIndividuo) {
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  Registrar(1, {2.0, 3.0, 0.5, 1.0});
  ProblemaOptimizacion().Preparar();
  // Each temporal variable's range is [0, 2 pi].
  for (int v = 2; v <= 5; ++v) CercaDe(ProblemaOptimizacion().GetRangoVariable(v).Max, 2 * PiPrueba);
  TRestriccionReal* S = Macro.RestriccionSecuencia();
  S->Evaluar();
  EXPECT_EQ(S->NumeroIncumplimientos, 0);
  // From 0.5: 2.0, then 1.0 below it.
  IndividuoActual()[4] = 2.0;
  IndividuoActual()[2] = 1.0;
  S->Evaluar();
  EXPECT_EQ(S->NumeroIncumplimientos, 1);
}

TEST_F(PruebaTrayectoriaModelo, MacroUnidaNoCompruebaSusAngulos) {
  // An optimising macro opens the block; the fixed one joins it, driven by
  // the block's angles, so its own unordered parameters are not checked.
  TTrayectoriaAlimentada Primera;
  Primera.SetCurvaObjetivo(CurvaObjetivoPrueba());
  Primera.Registrar();
  Macro.SetCurvaObjetivo(ObjetivoConAngulos({3.0, 0.5, 2.0, 1.0}));
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Macro.Registrar();
  ASSERT_EQ(GestorBloques().GetNumeroBloques(), 1);
  ProblemaOptimizacion().NumerarVariables(0);
  ProblemaOptimizacion().Preparar();
  TRestriccionReal* S = Macro.RestriccionSecuencia();
  S->Evaluar();
  EXPECT_EQ(S->NumeroIncumplimientos, 0);
}

TEST_F(PruebaTrayectoriaModelo, VelocidadesDelPunto) {
  // The coupler point's velocity is dC/dtheta times the crank's angular
  // velocity; dC/dtheta from central differences of solved positions.
  const Real W = 2;
  TMontaje::Motor(0, 0, W, 0);
  const std::vector<double> Angulos = {0.3, 1.1, 2.0, 4.0};
  TCurva2D B = CurvaObjetivoPrueba();
  for (std::size_t k = 0; k < 4; ++k) B.Parametros[k] = Angulos[k];
  Macro.SetCurvaObjetivo(B);
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Macro.VariablePunto = TMacroSintesisTrayectoria::variableVelocidad;
  std::vector<bool> Completos;
  const auto Solve = EnganchesGenerador().CalcularInstante;
  EnganchesGenerador().CalcularInstante = [&](int P, bool Completo, bool Fuerzas) {
    Completos.push_back(Completo);
    Solve(P, Completo, Fuerzas);
  };
  Registrar(0);
  Macro.EvaluarBloque(1);
  EnganchesGenerador().CalcularInstante = Solve;
  EXPECT_EQ(Completos, std::vector<bool>(4, true));
  const long double h = 1e-6L;
  for (std::size_t j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    Modelo.Resolver(Angulos[j] + h);
    const TVector Mas = Modelo.PuntoAcoplador();
    Modelo.Resolver(Angulos[j] - h);
    const TVector Menos = Modelo.PuntoAcoplador();
    const TVector V = Macro.GetCurvaGenerada().GetPunto(static_cast<int>(j));
    EXPECT_NEAR(static_cast<double>(V.X), static_cast<double>((Mas.X - Menos.X) / (2 * h) * W), 1e-6);
    EXPECT_NEAR(static_cast<double>(V.Y), static_cast<double>((Mas.Y - Menos.Y) / (2 * h) * W), 1e-6);
  }
  EXPECT_EQ(static_cast<TRestriccionSecuencia*>(Macro.RestriccionRotura())->Longitud, 4);
  Macro.RestriccionRotura()->Evaluar();
  EXPECT_EQ(Macro.RestriccionRotura()->NumeroIncumplimientos, 0);
}

TEST_F(PruebaTrayectoriaModelo, PosicionSinCompletar) {
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  std::vector<bool> Completos;
  EnganchesGenerador().CalcularInstante = [&](int, bool Completo, bool Fuerzas) {
    Completos.push_back(Completo || Fuerzas);
  };
  Registrar(0);
  Macro.EvaluarBloque(1);
  EXPECT_EQ(Completos, std::vector<bool>(4, false));
}

TEST_F(PruebaTrayectoriaModelo, PuntoBloqueadoCuentaComoRotura) {
  // A crank longer than the rest can close fails at some angles: the real
  // solve marks the mechanism blocked there.
  Modelo.Geometria(Vector(0, 0), Vector(8, 0), 3, 1, 1, 0.5, 0);
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  Macro.SetTipoErrorCurva2D(errorPosicionAbsoluta);
  Registrar(0);
  Macro.EvaluarBloque(1);
  Macro.RestriccionRotura()->Evaluar();
  EXPECT_EQ(Macro.RestriccionRotura()->NumeroIncumplimientos, 4);
  CercaDe(Macro.Evaluar(), 100 * 13.123105625617661);
}

TEST_F(PruebaTrayectoriaModelo, PuntoBorrado) {
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  Macro.RecogerVariables();
  ASSERT_FALSE(Macro.Variables.empty());
  EXPECT_TRUE(Macro.EstaCompleta());
  const std::string Nombre = Modelo.C->GetNombre();
  EXPECT_EQ(Macro.GetNombrePuntoMecanismo(), Nombre);
  EXPECT_EQ(Macro.GetTextoValorNodo("00"), "[" + Nombre + "]");
  const TNodoArbol* Nodo = Modelo.C->GetNodo();
  Macro.QuitarEntidad(Modelo.C);
  Modelo.Montaje.Contenedor.Liberar(Modelo.C);
  EXPECT_EQ(Macro.GetNombrePuntoMecanismo(), "- No Asignado -");
  EXPECT_FALSE(Macro.EstaCompleta());
  for (const auto& R : Macro.Variables) EXPECT_NE(R->Nodo, Nodo);
  // Driven anyway: nothing of the freed point is read.
  SolvePorParametro();
  EnganchesGenerador().CalcularInstante = [](int, bool, bool) {};
  Registrar(0, {0.5, 1.0, 2.0, 3.0});
  Macro.EvaluarBloque(1);
  Macro.RestriccionRotura()->Evaluar();
  EXPECT_EQ(Macro.RestriccionRotura()->NumeroIncumplimientos, 4);
}

TEST_F(PruebaTrayectoriaModelo, BloqueConPuntosDistintos) {
  // Four points open the block; a joined macro of three is refused by the
  // block check and, driven anyway, never writes past its arrays.
  Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  TTrayectoriaAlimentada Tres;
  Tres.SetCurvaObjetivo(CurvaDe({{0, 0}, {1, 0}, {0, 1}}));
  Tres.TipoGestionParametrizacionTemporal = TGestion::gestBloqueExterno;
  Tres.SetPuntoMecanismo(Modelo.C);
  EnganchesGenerador().CalcularInstante = [](int, bool, bool) {};
  Macro.Registrar();
  Tres.Registrar();
  ProblemaOptimizacion().NumerarVariables(0);
  EXPECT_FALSE(GestorBloques().PuntosCoherentes());
  IndividuoActual() = {0.5, 1.0, 2.0, 3.0};
  Macro.EvaluarBloque(1);
  EXPECT_EQ(Tres.GetCurvaGenerada().NumeroPuntos, 3);
  EXPECT_EQ(Tres.GetParametrosUsados(), (std::vector<Real>{0.5, 1.0, 2.0}));
  // And a joined macro of more points than the block reads no angle past it.
  TTrayectoriaAlimentada Cinco;
  Cinco.SetCurvaObjetivo(CurvaDe({{0, 0}, {1, 0}, {2, 1}, {1, 2}, {0, 1}}));
  IndividuoActual() = {0.5, 1.0};
  EXPECT_EQ(Cinco.GetParametroTemporal(4), 0);
}

}  // namespace
