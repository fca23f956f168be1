// The toolbar's batch: numbered result folders, each a complete synthesis
// folder, and the summary of the batch folder; and the ways a batch ends
// early.
#include <cstdio>
#include <sstream>

#include "EjecucionSintesisPrueba.h"
#include "MensajesGuionizados.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"

namespace fs = std::filesystem;

namespace {

// The objective text of a folder name: fixed notation with 15 decimals.
std::string Texto15(Real v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15f", static_cast<double>(v));
  return b;
}

std::vector<std::string> Lineas(const std::string& Texto) {
  std::vector<std::string> r;
  std::istringstream s(Texto);
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

class LoteSintesis : public PruebaEjecucionSintesis {
protected:
  fs::path B() const { return Carpeta.Ruta() / "B"; }
  std::vector<std::string> Entradas() const { return Carpeta.Entradas("B"); }
  std::vector<std::string> Resumen() const {
    return Lineas(BytesFichero(B() / "LoteObjetivos.txt"));
  }
  // An earlier result folder of the batch folder, objective 0.5.
  void ResultadoAnterior() const {
    fs::create_directory(B() / "curva0 [2G-4I-Turn] 0.500000000000000 L00009");
  }
};

TEST_F(LoteSintesis, EachIndexWritesItsResultFolderAndTheSummaryListsThem) {
  PlantearTrayectoria();
  ConfiguracionLotes().Inicial = 1;
  ConfiguracionLotes().Final = 2;
  EjecutarLote(P(), V());

  // The same external seed in every run: both runs give the same objective.
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  const std::string Obj = Texto15(P().GetOptimo(2)->GetObjetivo(1));
  const std::string Base = "curva1 [2G-4I-Turn] " + Obj;
  EXPECT_EQ(Entradas(),
            (std::vector<std::string>{"LoteObjetivos.txt", Base + " L00001", Base + " L00002"}));
  for (const char* L : {" L00001", " L00002"})
    for (const char* n : {"Poblaciones.xls", "Estadisticas.xls", "ConfigProblema.txt",
                          "ConfigMacro.txt", "LimitesVariables.txt", "Mecanismo 000-1.txt",
                          "Mecanismo 000-1.Mec"})
      EXPECT_TRUE(fs::exists(B() / (Base + L) / n)) << L << " " << n;
  EXPECT_EQ(Resumen(), (std::vector<std::string>{Obj, Obj}));
  EXPECT_EQ(Cuenta("IniciarProgreso 2"), 2);
}

TEST_F(LoteSintesis, NoIndexRunsNothingAndStillWritesTheSummary) {
  PlantearTrayectoria();
  ResultadoAnterior();
  ConfiguracionLotes().Inicial = 3;
  ConfiguracionLotes().Final = 2;
  EjecutarLote(P(), V());
  EXPECT_EQ(Cuenta("IniciarProgreso 2"), 0);
  EXPECT_EQ(Entradas().size(), 2u);
  EXPECT_EQ(Resumen(), std::vector<std::string>{"0.500000000000000"});
}

TEST_F(LoteSintesis, AStopInRunOneWritesItsFolderAndStartsNoOtherRun) {
  PlantearTrayectoria();
  ResultadoAnterior();
  Config().SetNumeroGeneraciones(3);
  ConfiguracionLotes().Inicial = 1;
  ConfiguracionLotes().Final = 3;
  // The stop button pressed while generation 2 is being built: that
  // generation is completed and stored, generation 3 never starts.
  int Generaciones = 0;
  EnganchesGenerador().AvanzarProgreso = [&] { ++Generaciones; };
  auto Calculo = EnganchesGenerador().CalcularInstante;
  EnganchesGenerador().CalcularInstante = [&](int Posicion, bool Completo, bool Fuerzas) {
    if (Generaciones == 1) Parar = true;
    Calculo(Posicion, Completo, Fuerzas);
  };
  EjecutarLote(P(), V());
  EnganchesGenerador().CalcularInstante = Calculo;
  EXPECT_EQ(Cuenta("IniciarProgreso 3"), 1);
  // In name order: the summary, the earlier folder, run 1's.
  const std::vector<std::string> e = Entradas();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], "LoteObjetivos.txt");
  EXPECT_EQ(e[1].substr(0, 20), "curva0 [2G-4I-Turn] ");
  EXPECT_EQ(e[2].substr(0, 20), "curva1 [3G-4I-Turn] ");
  EXPECT_EQ(e[2].substr(e[2].size() - 7), " L00001");
  // Generations 0, 1 and 2 stored, and written.
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 3);
  Modulo().VaciarTablas();
  ASSERT_TRUE(LeerSintesis(P(), V(), (B() / e[2]).string()));
  EXPECT_EQ(Modulo().GetNumeroPoblaciones(), 3);
  EXPECT_EQ(Resumen().size(), 2u);
}

TEST_F(LoteSintesis, AnIncompleteProblemOnlyShowsTheMessage) {
  ResultadoAnterior();
  ASSERT_TRUE(NuevaMacroTrayectoria(P(), Modelo->C, Carpeta.Ruta("falta.txt")));
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, "El problema de síntesis no está completo.");
  EjecutarLote(P(), V());
  EXPECT_EQ(Cuenta("IniciarProgreso 2"), 0);
  EXPECT_EQ(Entradas().size(), 1u);
}

TEST_F(LoteSintesis, AnErrorInRunOneCleansUpEndsTheBatchAndWritesTheSummary) {
  PlantearTrayectoria();
  ResultadoAnterior();
  ConfiguracionLotes().Inicial = 1;
  ConfiguracionLotes().Final = 3;
  EntidadMotora().SetPosicion(0, 0.3L);
  const std::vector<Real> Antes = Valores();
  // The solve behind the objective raises once the generations have begun.
  auto Calculo = EnganchesGenerador().CalcularInstante;
  bool Generando = false;
  EnganchesGenerador().IniciarProgreso = [&](int N) {
    Diario.push_back("IniciarProgreso " + std::to_string(N));
    Generando = true;
  };
  EnganchesGenerador().CalcularInstante = [&](int Posicion, bool Completo, bool Fuerzas) {
    if (Generando) throw std::runtime_error("fallo del cálculo");
    Calculo(Posicion, Completo, Fuerzas);
  };
  EXPECT_THROW(EjecutarLote(P(), V()), std::runtime_error);
  EnganchesGenerador().CalcularInstante = Calculo;
  EXPECT_EQ(Cuenta("IniciarProgreso 2"), 1);
  EXPECT_GE(Cuenta("OcultarProgreso"), 1);
  EXPECT_EQ(EntidadMotora().GetPosicion(0), 0.3L);
  EXPECT_EQ(Valores(), Antes);
  EXPECT_EQ(Entradas().size(), 2u);
  EXPECT_EQ(Resumen(), std::vector<std::string>{"0.500000000000000"});
  EXPECT_GE(Refrescos, 1);
}

}  // namespace
