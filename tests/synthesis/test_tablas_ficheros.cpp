// The table files of a run: exact bytes of the reference run (P = 4, G = 2,
// f = x1^2 + x2^2, seed 0), the derived tables, and the import's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "CarpetaTemporal.h"
#include "EvolucionPrueba.h"
#include "UnAleatorio.h"

namespace {

void EsperarCerca(double a, double b) {
  // The tolerance is relative above 1 and absolute below it. For b = 46.96 it is about 4.7e-11,
  // and for b = 0.5 it is 1e-12.
  EXPECT_LE(std::fabs(a - b), 1e-12 * std::max(1.0, std::fabs(b))) << a << " against " << b;
}

// Each test starts from the reference run already executed and a fresh temporary folder.
class TablasFicheros : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(4, 2, 2);
    Esfera();
    Modulo().Ejecutar();
    // File names are appended directly, so the folder path must end in "/".
    Carpeta = C.Ruta().string() + "/";
  }
  std::string Fichero(const std::string& Base) const { return LeerBytes(Carpeta + Base + ".xls"); }
  std::string Cabecera(const std::string& Base) const {
    const std::string b = Fichero(Base);
    // The header is everything before the first CRLF.
    return b.substr(0, b.find("\r\n"));
  }
  // The five tables of Folder read for the problem and taken, as the
  // synthesis folder's import reads and takes them.
  static void Importar(const std::string& Folder) {
    // LeerTablas fills a local set first and TomarTablas runs only if it returns, so a refused
    // read leaves the module's tables untouched.
    TTablasPrimarias T;
    TModuloTablasGenetico::LeerTablas(Folder, TModuloTablasGenetico::EsquemaProblema(), T);
    Modulo().TomarTablas(std::move(T));
  }
  TCarpetaTemporal C;
  std::string Carpeta;
};

}  // namespace

TEST_F(TablasFicheros, ExportWritesTheEightFilesWithTheirBytes) {
  Modulo().ExportarTablas(Carpeta);
  // The eight names come back sorted. The run's single objective gives exactly one
  // PoblacionObjetivo file.
  EXPECT_EQ(C.Entradas(), (std::vector<std::string>{
                              "Dominancia.xls", "Estadisticas.xls", "Objetivos.xls",
                              "PoblacionObjetivo01.xls", "Poblaciones.xls", "Restricciones.xls",
                              "Variables.xls", "VidaIndividuo.xls"}));
  const std::string Poblaciones =
      "ip;NC;i1;i2;i3;i4;\r\n0;4;1;2;3;4;\r\n1;3;5;6;3;7;\r\n2;2;5;6;8;9;\r\n";
  EXPECT_EQ(Fichero("Poblaciones"), Poblaciones);
  // The 20-byte header plus three 14-byte rows gives 62 bytes.
  EXPECT_EQ(Poblaciones.size(), 62u);
  std::string Dominancia = "NDom;d1;d2;d3;d4;\r\n", Restricciones = "NRF;\r\n";
  // There is one Dominancia row per generation and one Restricciones row per individual id, and
  // ids 1 to 9 appear in Poblaciones.
  for (int g = 0; g < 3; ++g) Dominancia += "1;No;No;Si;No;\r\n";
  for (int i = 0; i < 9; ++i) Restricciones += "0;\r\n";
  EXPECT_EQ(Fichero("Dominancia"), Dominancia);
  EXPECT_EQ(Fichero("Restricciones"), Restricciones);
  EXPECT_EQ(Cabecera("Variables"), "i;gIni;gFin;x1;x2;");
  EXPECT_EQ(Cabecera("Objetivos"), "obj1;");
  EXPECT_EQ(Cabecera("PoblacionObjetivo01"), "ip;i1;i2;i3;i4;");
  EXPECT_EQ(Cabecera("VidaIndividuo"), "i;gIni;gFin;gVida;fact;obj1;");
  EXPECT_EQ(Cabecera("Estadisticas"), "ip;NC;NnF;Min;Max;Med;Std;");
}

// Row 1 of Estadisticas is generation 0: ip 0, 4 members, 0 infeasible, then Min, Max, Med and Std
// of the objective. In VidaIndividuo, id 3 appears in generations 0 and 1, so gIni is 0, gFin is 1
// and gVida is 2. Its objective equals generation 0's minimum.
TEST_F(TablasFicheros, DerivedTablesOfTheReferenceRun) {
  Modulo().ExportarTablas(Carpeta);
  const TTablaMemoria& E = Modulo().TablaEstadisticas;
  ASSERT_EQ(E.NumeroFilas(), 3);
  EXPECT_EQ(E.GetEntero(1, 0), 0);
  EXPECT_EQ(E.GetEntero(1, 1), 4);
  EXPECT_EQ(E.GetEntero(1, 2), 0);
  const double estadisticas[] = {8.102999030762032, 46.960476084901686, 22.917599790572538,
                                 16.987409286462544};
  for (int k = 0; k < 4; ++k) EsperarCerca(E.GetReal(1, 3 + k), estadisticas[k]);
  const TTablaMemoria& V = Modulo().TablaVidaIndividuo;
  ASSERT_EQ(V.NumeroFilas(), 9);
  const int vida[] = {3, 0, 1, 2, 1};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(V.GetEntero(3, k), vida[k]) << k;
  EsperarCerca(V.GetReal(3, 5), 8.102999030762032);
  EXPECT_EQ(Modulo().TablaPoblacionObjetivo.NumeroFilas(), 3);
}

// A second export into another folder must give the same bytes, and the import must announce one
// change and restore the same tables. An export after the import must still give the first bytes.
TEST_F(TablasFicheros, ExportsAreRepeatableAndSurviveAnImport) {
  Modulo().ExportarTablas(Carpeta);
  const char* nombres[] = {"Poblaciones", "Objetivos", "Restricciones", "Variables",
                           "Dominancia", "PoblacionObjetivo01", "VidaIndividuo", "Estadisticas"};
  std::vector<std::string> primera;
  for (const char* n : nombres) primera.push_back(Fichero(n));
  const TCopiaTablas Antes = TCopiaTablas::De(Modulo());

  TCarpetaTemporal Otra;
  const std::string carpeta2 = Otra.Ruta().string() + "/";
  Modulo().ExportarTablas(carpeta2);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_EQ(LeerBytes(carpeta2 + nombres[k] + ".xls"), primera[k]) << nombres[k];

  int avisos = 0;
  // The counter confirms the import notifies listeners exactly once.
  Modulo().OnTablasCambiadas = [&] { ++avisos; };
  Importar(Carpeta);
  EXPECT_EQ(avisos, 1);
  EsperarTablasIguales(TCopiaTablas::De(Modulo()), Antes);
  TCarpetaTemporal Tercera;
  const std::string carpeta3 = Tercera.Ruta().string() + "/";
  Modulo().ExportarTablas(carpeta3);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_EQ(LeerBytes(carpeta3 + nombres[k] + ".xls"), primera[k]) << nombres[k];
}

// Both branches continue from the same tables with the same seed 12345, one in memory and one
// after a round trip through the files, and must end with equal tables.
TEST_F(TablasFicheros, ContinuingAnImportedRunEqualsContinuingInMemory) {
  Modulo().ExportarTablas(Carpeta);
  const std::uint32_t semilla = 12345;
  // The rebuild an import ends with: the permutation is not in the files.
  Modulo().Permutacion = TPermutacion{};
  Modulo().ReconstruirEstado();
  // TablasValidas is set the same way in both branches before Ejecutar, so the only difference
  // between the runs is where the tables came from.
  Modulo().TablasValidas = true;
  EstablecerSemilla(semilla);
  Modulo().Ejecutar();
  const TCopiaTablas EnMemoria = TCopiaTablas::De(Modulo());
  ASSERT_EQ(Modulo().GetNumeroPoblaciones(), 5);

  Modulo().VaciarTablas();
  Importar(Carpeta);
  Modulo().TablasValidas = true;
  EstablecerSemilla(semilla);
  Modulo().Ejecutar();
  EsperarTablasIguales(TCopiaTablas::De(Modulo()), EnMemoria);
}

TEST_F(TablasFicheros, ImportRefusesFilesThatDoNotFit) {
  struct Caso {
    const char* fichero;
    const char* contenido;
    const char* nombrado;  // part of the error text
  };
  const Caso casos[] = {
      {"Variables", "i;gIni;x1;x2;\r\n", "Variables.xls"},
      {"Objetivos", "obj1;\r\n1;\r\n", "Objetivos.xls"},
      {"Dominancia", "NDom;d1;d2;d3;d4;\r\n1;No;No;Si;No;\r\n", "Dominancia.xls"},
      {"Poblaciones", "ip;NC;i1;i2;i3;i4;\r\n0;4;1;2;3;99;\r\n1;3;5;6;3;7;\r\n2;2;5;6;8;9;\r\n",
       "Poblaciones.xls, line 2"},
      {"Poblaciones", "ip;NC;i1;i2;i3;i4;\r\n0;4;1;2;3;0.5;\r\n1;3;5;6;3;7;\r\n2;2;5;6;8;9;\r\n",
       "Poblaciones.xls, line 2"},
      {"Poblaciones", "ip;NC;i1;i2;i3;i4;\r\n", "Poblaciones.xls"},
      {"Restricciones", "NRF;\r\n0;\r\nx;\r\n", "Restricciones.xls, line 3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido);
    Modulo().ExportarTablas(Carpeta);
    EscribirBytes(Carpeta + c.fichero + ".xls", c.contenido);
    // Setting the flag beforehand lets the test see that a refused import leaves it true.
    Modulo().TablasValidas = true;
    const TCopiaTablas Antes = TCopiaTablas::De(Modulo());
    try {
      Importar(Carpeta);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
    // Refused before anything is taken.
    EXPECT_TRUE(Modulo().TablasValidas);
    EsperarTablasIguales(TCopiaTablas::De(Modulo()), Antes);
    // Emptying, resizing and running again recreate the reference tables, so the next export
    // writes the same files before its own overwrite.
    Modulo().VaciarTablas();
    Dimensionar(4, 2, 2);
    Modulo().Ejecutar();  // a fresh run for the next case
  }
}

// Each way a folder's population does not fit has its own kind: both
// population files agreeing on another count is the configuration's fault,
// one file alone of another count that file's.
TEST_F(TablasFicheros, APopulationThatDoesNotFitIsToldByItsKind) {
  // Dominancia is rewritten in each case. The first case puts back the exported bytes, so only the
  // schema's P of 5 differs from the files' 4.
  Modulo().ExportarTablas(Carpeta);
  const std::string Dominancia = Fichero("Dominancia");
  TEsquemaTablas Cinco = TModuloTablasGenetico::EsquemaProblema();
  ASSERT_EQ(Cinco.P, 4);
  Cinco.P = 5;
  using TFallo = EErrorTablaCarpeta::TFallo;
  const struct {
    const char* Nombre;
    TEsquemaTablas Esquema;
    std::string Dominancia;
    TFallo Fallo;
    std::string Tabla;
  } Casos[] = {
      {"both files of 4, a population of 5", Cinco, Dominancia, TFallo::Configuracion,
       "Poblaciones"},
      {"Dominancia of 3", TModuloTablasGenetico::EsquemaProblema(),
       "NDom;d1;d2;d3;\r\n1;No;No;Si;\r\n1;No;No;Si;\r\n1;No;No;Si;\r\n", TFallo::Poblacion,
       "Dominancia"},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    EscribirBytes(Carpeta + "Dominancia.xls", c.Dominancia);
    TTablasPrimarias T;
    try {
      TModuloTablasGenetico::LeerTablas(Carpeta, c.Esquema, T);
      ADD_FAILURE() << "accepted";
    } catch (const EErrorTablaCarpeta& e) {
      EXPECT_EQ(e.Fallo, c.Fallo);
      EXPECT_EQ(e.Tabla, c.Tabla);
    }
  }
}

TEST_F(TablasFicheros, AMissingFolderIsAnError) {
  // The "no/" subfolder is never created, so both writing and reading there must throw.
  EXPECT_THROW(Modulo().ExportarTablas(Carpeta + "no/"), std::runtime_error);
  EXPECT_THROW(Importar(Carpeta + "no/"), std::runtime_error);
}

namespace {

// A run of P = 4, G = 3 with two objectives: x1^2 + x2^2 with two output
// parameters, and x1.
class DosObjetivos : public PruebaEvolucion {
protected:
  // G = 3 gives four generation rows, 0 to 3. The second objective adds a ninth exported file.
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(4, 3, 2);
    Esfera().SetNumeroParametros(2);
    Objetivo([] { return x()[0]; });
    Modulo().Ejecutar();
  }
};

}  // namespace

TEST_F(DosObjetivos, EachObjectiveGetsItsPopulationFileFromItsOwnColumn) {
  TCarpetaTemporal C;
  const std::string carpeta = C.Ruta().string() + "/";
  TModuloTablasGenetico& T = Modulo();
  T.ExportarTablas(carpeta);
  EXPECT_EQ(C.Entradas().size(), 9u);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    // The single TablaPoblacionObjetivo is refilled for objective k. Row g + 1 holds generation g,
    // and column j holds that objective for the member at position j.
    T.LlenarTablaPoblacionObjetivo(k);
    const TTablaMemoria& O = T.TablaPoblacionObjetivo;
    ASSERT_EQ(O.NumeroFilas(), 4);
    for (int g = 0; g < 4; ++g)
      for (int j = 1; j <= 4; ++j) {
        const int Id = T.GetIdIndividuo(g, j);
        const double x1 = static_cast<double>(T.GetValorVariable(Id, 1));
        const double x2 = static_cast<double>(T.GetValorVariable(Id, 2));
        EXPECT_EQ(O.GetEntero(g + 1, 0), g);
        EsperarCerca(O.GetReal(g + 1, j), k == 1 ? x1 * x1 + x2 * x2 : x1);
      }
    const std::string b = LeerBytes(carpeta + (k == 1 ? "PoblacionObjetivo01.xls" : "PoblacionObjetivo02.xls"));
    // Each exported file must equal the refilled table's CSV for its own objective, so file 02
    // cannot be a copy of column 1.
    EXPECT_EQ(b, O.ATextoCSV());
  }
  const std::string vida = LeerBytes(carpeta + "VidaIndividuo.xls");
  // VidaIndividuo gets one objective column per objective, in order.
  EXPECT_EQ(vida.substr(0, vida.find("\r\n")), "i;gIni;gFin;gVida;fact;obj1;obj2;");
}

TEST_F(TablasFicheros, StatisticsOfOneOrNoFeasibleMember) {
  TModuloTablasGenetico& T = Modulo();
  // With R = 0 an individual is feasible when NRF is 0: -1 makes every one
  // infeasible but the one at position 2 of generation 0 (id 2).
  const std::vector<int> ids0 = {T.GetIdIndividuo(0, 1), T.GetIdIndividuo(0, 2),
                                 T.GetIdIndividuo(0, 3), T.GetIdIndividuo(0, 4)};
  TTablaMemoria& R = T.TablaRestricciones;
  // Every id is made infeasible first, then the member at position 2 of generation 0 is made
  // feasible again.
  for (int Id = 1; Id <= R.NumeroFilas(); ++Id) R.SetEntero(Id, 0, -1);
  R.SetEntero(ids0[1], 0, 0);
  // The derived tables are refilled after R changes so they reflect the new NRF values.
  T.LlenarTablaEstadisticas();
  const TTablaMemoria& E = T.TablaEstadisticas;
  const double v = static_cast<double>(T.GetValorObjetivo(ids0[1], 1));
  // With one feasible member left, 3 of 4 are infeasible, Min, Max and Med all equal that member's
  // objective, and Std is 0.
  EXPECT_EQ(E.GetEntero(1, 2), 3);
  for (int c = 3; c <= 5; ++c) EXPECT_EQ(E.GetReal(1, c), v);
  EXPECT_EQ(E.GetReal(1, 6), 0);
  // Generation 2 of the reference run holds 5, 6, 8, 9: none feasible.
  EXPECT_EQ(E.GetEntero(3, 2), 4);
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(E.GetReal(3, c), 0);
  T.LlenarTablaVidaIndividuo();
  // Id 5 is infeasible, and the test expects its fact column to read 0 and its objective column to
  // read -10.
  EXPECT_EQ(T.TablaVidaIndividuo.GetEntero(5, 4), 0);
  EXPECT_EQ(T.TablaVidaIndividuo.GetReal(5, 5), -10);
}
