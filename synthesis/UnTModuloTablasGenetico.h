#pragma once
// The differential evolution's record and engine: its five tables, the
// population and the run itself. One instance for the program, behind the
// tables window; no Qt. Minimisation throughout.
//
// Indices: generation g from 0 (the initial population) is row g + 1 of
// TablaPoblaciones and TablaDominancia; positions j are 1..P; an individual's
// id is its row in TablaVariables, TablaObjetivos and TablaRestricciones
// (from 1); variables, objectives and restrictions k count from 1.
// Poblacion[j - 1][k - 1] is variable k of the individual at position j;
// IndividuoActual() is 0-based (variable k is element k - 1).
//
// While a run executes, each individual table has one pending row (row
// NumeroFilas() + 1, the current id) that takes the trial's values; an
// accepted trial commits it. Every exit from Ejecutar is clean: the progress
// display is hidden, the pending rows are discarded, and a generation that
// failed is rolled back, so the tables always hold complete generations.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "UnGuardarFichero.h"
#include "UnTIntegerList.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTTablaMemoria.h"
#include "UnTipos.h"

// What the tables window shows: its tabs, the modes of the population tab's
// combo, and the state of one cell.
enum class TPestanaTablas { Poblaciones, Dominancia, Variables, Objetivos, Restricciones };
enum class TInformacionPoblacion { Indices, Dominancia, Variable, Objetivo, Restriccion };
enum class TFuenteCelda { SinCambio, Negrita, Normal };
// Colours as the board's TColor: 0x00BBGGRR.
inline constexpr std::uint32_t ColorCeldaVerde = 0x00FF00, ColorCeldaBlanco = 0xFFFFFF,
                               ColorCeldaRojo = 0x0000FF;
struct TEstadoCelda {
  std::uint32_t Color = ColorCeldaBlanco;
  TFuenteCelda Fuente = TFuenteCelda::SinCambio;
  std::string Texto;
};

// The columns of the five primary tables: P individuals, N variables, the
// output-parameter count of each objective in order, R restrictions.
struct TEsquemaTablas {
  int P = 0;
  int N = 0;
  std::vector<int> Parametros;
  int R = 0;
};

// The five primary tables as the table files of a folder hold them.
struct TTablasPrimarias {
  TTablaMemoria Poblaciones, Objetivos, Restricciones, Variables, Dominancia;
};

// A folder's table file that cannot be taken: Tabla is its base name
// ("Poblaciones" .. "Dominancia"; "Poblaciones" too when the configuration is
// at fault); what() names the file (and the line) as the other errors of the
// tables do.
class EErrorTablaCarpeta : public std::runtime_error {
public:
  enum class TFallo {
    Falta,          // no such file
    NoCorresponde,  // its columns are not those of the problem
    Poblacion,      // its columns are for another population size than the other file's
    Configuracion,  // both population files agree on a population that is not the configuration's
    Danada,         // a row that does not read, or rows that disagree with the other files
    NoFinito,       // a number of row Fila, column Columna, that is no finite number
    Numeracion,     // row Fila does not carry its number Numero in its column Columna
  };
  EErrorTablaCarpeta(TFallo Tipo, std::string Base, const std::string& Texto)
      : std::runtime_error(Texto), Fallo(Tipo), Tabla(std::move(Base)) {}
  TFallo Fallo;
  std::string Tabla;
  // The row (from 1, the line after the header) and the column a NoFinito or
  // Numeracion fault is in, and the number a Numeracion row should carry.
  int Fila = 0;
  std::string Columna;
  int Numero = 0;
};

class TFicheroXLS;
class TFuncionReal;
class TRestriccionReal;

// The trial being built: its donor positions and what was drawn for it.
struct TEnsayoGenetico {
  int r1 = 0;
  int r2 = 0;
  int r3 = 0;
  Real u0 = 0;
  bool UsaMutacion = true;  // PMutRec >= u0
  Real F = 0;
  Real K = 0;
  Real CR = 0;
  int jrand = 0;  // 1..N
};

class TModuloTablasGenetico {
public:
  TModuloTablasGenetico();
  TModuloTablasGenetico(const TModuloTablasGenetico&) = delete;
  TModuloTablasGenetico& operator=(const TModuloTablasGenetico&) = delete;

  // --- Tables (columns named by a prefix and a number from 1) ---------------
  // ip, NC integers; i1..iP float: the id at each position.
  TTablaMemoria TablaPoblaciones;
  // NDom integer; d1..dP Boolean: the position is non-dominated.
  TTablaMemoria TablaDominancia;
  // i, gIni, gFin integers; x1..xN float.
  TTablaMemoria TablaVariables;
  // Per objective k: objk, then its output parameters po(k)1.. (float).
  TTablaMemoria TablaObjetivos;
  // NRF integer (satisfied restrictions); per restriction k: crk integer
  // (violation count), rk float (value).
  TTablaMemoria TablaRestricciones;

  // Derived tables, filled for the table files from the stored generations
  // 0 .. GetNumeroPoblaciones() - 1.
  // ip integer; i1..iP float: objective k of each position, -10 when infeasible.
  TTablaMemoria TablaPoblacionObjetivo;
  // i, gIni, gFin, gVida, fact integers; obj1..objM float (-10 when infeasible).
  TTablaMemoria TablaVidaIndividuo;
  // ip, NC, NnF integers; Min, Max, Med, Std float over objective 1 of the
  // feasible members (all four 0 when there is none).
  TTablaMemoria TablaEstadisticas;

  // --- Engine state ---------------------------------------------------------
  std::vector<std::vector<Real>> Poblacion;
  TPermutacion Permutacion;
  // Positions of the generation being built that are non-dominated so far,
  // and that list of the previous generation.
  TIntegerList ListaNoDominados;
  TIntegerList ListaNoDominadosAnterior;
  // Individuals that entered the population in the generation being built.
  int NumeroCambios = 0;
  // The tables hold a complete population that the next run continues.
  bool TablasValidas = false;
  // Id of the individual chosen in the tables window; 0: none.
  int IndividuoSeleccionado = 0;
  TEnsayoGenetico Ensayo;

  // Fills IndividuoActual() for a new initial individual (empty: random
  // values in the ranges); writes it into the mechanism; evaluates the
  // synthesis blocks.
  std::function<void()> OnInicializarIndividuo;
  std::function<void()> OnAplicarIndividuo;
  std::function<void()> OnEvaluarBloques;
  // The tables were rebuilt or grew: the window rebinds its grid.
  std::function<void()> OnTablasCambiadas;

  // --- Run ------------------------------------------------------------------
  // Fresh when TablasValidas is false, else G further generations of the
  // stored population. A continuation whose stored columns do not match the
  // problem raises std::runtime_error and changes nothing.
  void Ejecutar();
  // OnAplicarIndividuo, then OnEvaluarBloques, each when set.
  void EvaluarIndividuoActual();
  // IndividuoActual[k - 1] := x_r1 + F (x_r2 - x_r3), over Poblacion.
  void Mutacion(int k, Real F);
  // IndividuoActual[k - 1] := x_r1 + K (x_r2 + x_r3 - 2 x_r1).
  void Recombinacion(int k, Real K);

  // --- Reading the record (stored rows, or the pending row of a run) --------
  // Copies the N variables of Id into IndividuoActual().
  void CargarIndividuo(int Id);
  int GetIdIndividuo(int g, int j) const;
  bool EsDominante(int g, int j) const;
  // NRF of Id equals R.
  bool EsFactible(int Id) const;
  Real GetValorVariable(int Id, int k) const;
  // Column k of TablaObjetivos (objectives and their output parameters).
  Real GetValorObjetivo(int Id, int k) const;
  Real GetValorRestriccion(int Id, int k) const;
  int GetIncumplimientos(int Id, int k) const;
  // Stored generation rows (generations run + 1).
  int GetNumeroPoblaciones() const;
  int GetNumeroColumnasObjetivos() const;

  // Selection of trial T against parent Q over their stored values: true
  // when T enters the population. NaN objectives and restriction values are
  // worse than any number, two NaNs equal.
  bool Seleccion(int IdEnsayo, int IdPadre) const;

  // --- Table handling -------------------------------------------------------
  // VaciarTablas, then the columns for the configuration's P and the
  // problem's N, objectives (with their output-parameter counts) and
  // restrictions.
  void CrearTablas();
  // TablasValidas := false; every row and column dropped; the lists cleared.
  void VaciarTablas();
  // The columns the tables would get now differ from those they have.
  bool EsquemaDistinto() const;
  // The columns CrearTablas defines: the configuration's P, the problem's N,
  // objectives (with their output-parameter counts) and restrictions.
  static TEsquemaTablas EsquemaProblema();
  // The same for a problem (the program's or one apart) and P individuals.
  static TEsquemaTablas EsquemaProblema(const TProblemaOptimizacion& Problema, int Individuos);
  // Poblacion from the ids of the last stored generation, ListaNoDominados
  // from its dominance row, Permutacion as identity when it lacks P entries.
  void ReconstruirEstado();

  // --- Table files (Carpeta ends with a path separator) ----------------------
  // Poblaciones, Objetivos, Restricciones, Variables, Dominancia, then
  // PoblacionObjetivo01.., VidaIndividuo and Estadisticas, each
  // Carpeta + name + ".xls", saved atomically. A failed save raises
  // std::runtime_error naming the file; the files written before stay.
  void ExportarTablas(const std::string& Carpeta);
  // The five files of Carpeta read into Tablas and checked against Esquema,
  // without touching the module: the population files' headers first (the
  // columns for P individuals are defined only for headers that have them),
  // then every table's header and field types, with every number a finite
  // one, then the numbers the rows carry (the generation g of Poblaciones'
  // row g + 1 in ip, the id of Variables' row in i), then the row counts, each
  // file's against the others' (generations: Poblaciones, Dominancia and one
  // more than the last gFin of Variables; individuals: Objetivos,
  // Restricciones, Variables; the count most of them give is the one a file
  // is wrong against, at least one generation), then every id of Poblaciones a
  // row of Variables. The first failure raises EErrorTablaCarpeta.
  static void LeerTablas(const std::string& Carpeta, const TEsquemaTablas& Esquema,
                         TTablasPrimarias& Tablas);
  // Tables read by LeerTablas become the module's, rebuilt by
  // ReconstruirEstado from the identity permutation. The caller sets
  // TablasValidas.
  void TomarTablas(TTablasPrimarias&& Tablas);
  // Empties the derived table and fills it from the stored record.
  void LlenarTablaPoblacionObjetivo(int k);
  void LlenarTablaVidaIndividuo();
  void LlenarTablaEstadisticas();

  // --- Cells of the tables window (Fila and Columna 0-based) ----------------
  // The table a tab shows.
  const TTablaMemoria& TablaPestana(TPestanaTablas Pestana) const;
  // Colour, font and text of a cell; Modo and Indice (k, from 1) are the
  // population tab's combo and spin edit.
  TEstadoCelda EstadoCelda(TPestanaTablas Pestana, int Fila, int Columna,
                           TInformacionPoblacion Modo, int Indice) const;
  // A click on a cell: the individual it names is loaded and evaluated, the
  // main window and the variables window refreshed (EnganchesSintesis), and
  // IndividuoSeleccionado set. Returns the id, 0 for a cell that names none.
  int SeleccionarCelda(TPestanaTablas Pestana, int Fila, int Columna);
  // "Restricciones" only when the problem has restrictions.
  bool PestanaSeleccionable(TPestanaTablas Pestana) const;
  // Highest index of the spin edit for a combo mode: N, M or R; 0 for the
  // modes that take no index.
  int MaximoIndice(TInformacionPoblacion Modo) const;

  // --- Sheet of sampled mechanisms ------------------------------------------
  // Generation read for sample k (1..v) of v over T stored generations: k
  // times ((T - v) div v + 1), the last stored one when that lies beyond it.
  static int GeneracionMuestreada(int T, int v, int k);
  // For each sample k whose generation has a non-dominated member (the first
  // position), row k + 2: the generation read and the id (integer cells),
  // objective 1 and the N variables (number cells). v < 1 adds nothing.
  void LlenarHojaMecanismos(TFicheroXLS& Hoja, int v) const;
  // CarpetaEscritorio + Raiz + ".xls".
  static std::string FicheroMecanismosMuestreados(const std::string& Raiz);
  // The sheet, saved as FicheroMecanismosMuestreados(Raiz); nothing is written
  // (no result) when v < 1.
  std::optional<TResultadoGuardado> ExportarMecanismosMuestreados(int v,
                                                                  const std::string& Raiz) const;

private:
  // Column indices, found once when the columns are defined.
  struct TColumnas {
    int P = 0, N = 0, M = 0, R = 0;
    int ip = -1, NC = -1, i1 = -1;
    int NDom = -1, d1 = -1;
    int Id = -1, gIni = -1, gFin = -1, x1 = -1;
    int NRF = -1, cr1 = -1;
    int PrimeraObjetivos = -1;
    std::vector<int> Objetivo;    // column of objective k at [k - 1]
    std::vector<int> Parametros;  // its output-parameter count
  };

  void IndexarColumnas();
  static void DefinirColumnas(const TEsquemaTablas& Esquema, TTablaMemoria& Poblaciones,
                              TTablaMemoria& Dominancia, TTablaMemoria& Variables,
                              TTablaMemoria& Objetivos, TTablaMemoria& Restricciones);

  // The run's parts.
  void PrepararFunciones();
  void EjecutarInicio();
  void EjecutarGeneraciones(int G);
  void PoblacionInicial();
  void Generacion(int g);
  void Ensayar(int g, int j);
  void ElegirDonantes(int j);
  void RegistrarValores();
  bool NoDominado(int Id, int g);
  void RegistrarResultado(int g, int j, bool Aceptado, int IdPadre);
  void AbrirGeneracion(int g);
  void CerrarGeneracion();
  void AbrirPendientes();
  void DescartarPendientes();
  void RetrocederGeneracion(int g, int FilasAntes);
  int IdActual() const;
  // Empties a list without releasing its block, so that refilling it to the
  // same size does not allocate.
  static void VaciarSinLiberar(TIntegerList& Lista);

  TColumnas col;
  std::vector<TFuncionReal*> objetivos;
  std::vector<TRestriccionReal*> restricciones;
  std::vector<int> degradados;  // scratch: positions the test demotes
};

TModuloTablasGenetico& ModuloTablasGenetico();
// Tests: a fresh instance (references to the old one are left dangling).
void ReiniciarModuloTablasGenetico();

// The text raised when a stored population does not fit the problem.
extern const char* const MensajeEsquemaDistinto;
