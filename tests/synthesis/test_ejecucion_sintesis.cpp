// One synthesis run of the toolbar on the real model: what it leaves in the
// motor, the result rows, the seed and the view; its repetition; a stale
// population that no longer fits the rebuilt problem.
#include "EjecucionSintesisPrueba.h"

#include "../model/EntidadesPrueba.h"
#include "UnCarpetaSintesis.h"
#include "UnParametrosPizarra.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTPuntoFijo.h"

namespace fs = std::filesystem;

namespace {

class EjecucionSintesis : public PruebaEjecucionSintesis {};

TEST_F(EjecucionSintesis, OneRunLeavesTheMotorTheRowsTheSeedAndTheView) {
  PlantearTrayectoria();
  ASSERT_GE(V().GetNumeroVariables(), 4);
  EntidadMotora().SetPosicion(0, 0.7L);
  const std::vector<Real> Antes = Valores();
  const TPunto* Referencia = PuntoReferenciaMecanismo();
  ASSERT_NE(Referencia, nullptr);
  // The reference pivot O2 was put at (1.5, -0.5); the default framing puts
  // the world origin at the home position.
  const TVector Ref = Referencia->GetPosicion(0);
  EsperarVector(Ref, Vector(1.5L, -0.5L));
  const TVector Casa = ParametrosPizarra().ObtenerFoco(TVistaPizarra::vistaEditor);
  std::vector<std::int32_t> Semillas;
  EnganchesEjecucionSintesis().RefrescarSemilla = [&] {
    Semillas.push_back(Config().ValorSemillaAleatoria);
  };

  EjecutarSintesis(P(), V());

  EXPECT_EQ(EntidadMotora().GetPosicion(0), 0.7L);
  // Row 1 is the mechanism before the run.
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  const TOptimo& Fila1 = *P().GetOptimo(1);
  EXPECT_EQ(Fila1.Numero, -1);
  // The design variables first, then the problem's own (the path's
  // parameters of its four points).
  ASSERT_EQ(Fila1.NumeroVariables(), static_cast<int>(Antes.size()) + 4);
  for (std::size_t k = 1; k <= Antes.size(); ++k)
    EXPECT_EQ(Fila1.GetVariable(static_cast<int>(k)), Antes[k - 1]) << k;
  // Rows 2.. are the non-dominated positions of the last stored generation.
  const int g = Modulo().GetNumeroPoblaciones() - 1;
  EXPECT_EQ(g, 2);
  std::vector<int> Ids;
  for (int j = 1; j <= 4; ++j)
    if (Modulo().EsDominante(g, j)) Ids.push_back(Modulo().GetIdIndividuo(g, j));
  ASSERT_EQ(P().GetNumeroOptimos(), 1 + static_cast<int>(Ids.size()));
  for (std::size_t r = 0; r < Ids.size(); ++r) {
    const TOptimo& F = *P().GetOptimo(static_cast<int>(r) + 2);
    EXPECT_EQ(F.Numero, Ids[r]);
    for (int k = 1; k <= F.NumeroVariables(); ++k)
      EXPECT_EQ(F.GetVariable(k), Modulo().GetValorVariable(Ids[r], k)) << "row " << r + 2;
  }
  EXPECT_EQ(P().OptimoSeleccionado, 1);
  // The external seed 0, shown once the run is over.
  EXPECT_EQ(Semillas, std::vector<std::int32_t>{0});
  // The reference point at instant 0 now sits where the origin sat.
  EsperarVector(ParametrosPizarra().ObtenerFoco(TVistaPizarra::vistaEditor), Vector(Casa.X + Ref.X, Casa.Y + Ref.Y));
  EXPECT_GE(Refrescos, 1);
}

TEST_F(EjecucionSintesis, ASecondRunStartsFromRowOneAndARecordedSeedRepeatsARun) {
  PlantearTrayectoria();
  Config().SemillaExterna = false;
  EstablecerSemilla(987654321u);
  const std::vector<Real> Antes = Valores();
  EjecutarSintesis(P(), V());
  const std::int32_t Semilla = Config().ValorSemillaAleatoria;
  const int Ultima = P().GetNumeroOptimos();
  ASSERT_GE(Ultima, 2);
  P().SeleccionarOptimo(Ultima);
  P().AplicarOptimo(Ultima);
  ASSERT_TRUE(GuardarSintesis(P(), Carpeta.Ruta("a") + "/"));

  Config().SemillaExterna = true;
  Config().ValorSemillaExterna = Semilla;
  EjecutarSintesis(P(), V());
  const TOptimo& Fila1 = *P().GetOptimo(1);
  for (std::size_t k = 1; k <= Antes.size(); ++k)
    EXPECT_EQ(Fila1.GetVariable(static_cast<int>(k)), Antes[k - 1]) << k;
  ASSERT_TRUE(GuardarSintesis(P(), Carpeta.Ruta("b") + "/"));
  for (const char* n : {"Poblaciones.xls", "Dominancia.xls", "Variables.xls", "Objetivos.xls",
                        "Restricciones.xls", "PoblacionObjetivo01.xls", "VidaIndividuo.xls",
                        "Estadisticas.xls"}) {
    const std::string a = BytesFichero(Carpeta.Ruta() / "a" / n);
    EXPECT_FALSE(a.empty()) << n;
    EXPECT_EQ(a, BytesFichero(Carpeta.Ruta() / "b" / n)) << n;
  }
}

// "Reiniciar Problema" unchecked after a run, then the error type changed
// from the absolute error (one output parameter) to turning (four): the
// stored population no longer fits and the run starts afresh.
TEST_F(EjecucionSintesis, AContinuationThatNoLongerFitsStartsAfresh) {
  PlantearTrayectoria();
  ReiniciarProblema = false;
  auto& Macro = static_cast<TMacroSintesisTrayectoria&>(*P().GetMacro(1));
  Macro.SetTipoErrorCurva2D(errorPosicionAbsoluta);
  EjecutarSintesis(P(), V());
  ASSERT_TRUE(Modulo().TablasValidas);
  EXPECT_EQ(Modulo().GetNumeroColumnasObjetivos(), 2);
  Macro.SetTipoErrorCurva2D(errorTurning);
  EXPECT_NO_THROW(EjecutarSintesis(P(), V()));
  EXPECT_EQ(Modulo().GetNumeroColumnasObjetivos(), 5);
  // Fresh: generations 0..2 only, not 0..4.
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 3);
  EXPECT_EQ(Cuenta("IniciarProgreso 2"), 2);
}

}  // namespace
