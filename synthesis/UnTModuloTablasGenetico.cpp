// The five tables of the differential evolution: their columns, the reading
// operations and the rebuild of the engine state from them.
#include "UnTModuloTablasGenetico.h"

#include <algorithm>
#include <memory>

#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFuncionAbstracta.h"

// Defined at namespace scope, outside the anonymous namespace, so the extern declaration in the
// header names it. Ejecutar raises it when EsquemaDistinto reports a mismatch.
const char* const MensajeEsquemaDistinto =
    "La población guardada no corresponde al problema actual. Marque \"Reiniciar Problema\" "
    "para empezar de nuevo.";

namespace {
// Holds the one module in a function-local static, so it is built on first use rather than at
// program start. ModuloTablasGenetico and ReiniciarModuloTablasGenetico reach it only through
// here.
std::unique_ptr<TModuloTablasGenetico>& Instancia() {
  static std::unique_ptr<TModuloTablasGenetico> Modulo;
  return Modulo;
}

std::string Numerado(const char* Prefijo, int n) { return Prefijo + std::to_string(n); }

// Compares the field count, then the name and type at each index, so the same columns in another
// order count as different. Row contents are never compared.
bool MismasColumnas(const TTablaMemoria& A, const TTablaMemoria& B) {
  if (A.NumeroCampos() != B.NumeroCampos()) return false;
  for (int c = 0; c < A.NumeroCampos(); ++c) {
    if (A.NombreCampo(c) != B.NombreCampo(c) || A.TipoCampo(c) != B.TipoCampo(c)) return false;
  }
  return true;
}

}  // namespace

// Removes the last entry until the count is zero, so the list keeps the capacity PrepararFunciones
// gave it.
void TModuloTablasGenetico::VaciarSinLiberar(TIntegerList& Lista) {
  while (Lista.GetNumero() > 0) Lista.Eliminar(Lista.GetNumero() - 1);
}

TModuloTablasGenetico& ModuloTablasGenetico() {
  auto& m = Instancia();
  if (!m) m = std::make_unique<TModuloTablasGenetico>();
  return *m;
}

// The new instance starts with empty tables and TablasValidas false, so the next Ejecutar is a
// fresh run.
void ReiniciarModuloTablasGenetico() { Instancia() = std::make_unique<TModuloTablasGenetico>(); }

TModuloTablasGenetico::TModuloTablasGenetico() {
  TablaPoblaciones.Nombre = "Poblaciones";
  TablaDominancia.Nombre = "Dominancia";
  TablaVariables.Nombre = "Variables";
  TablaObjetivos.Nombre = "Objetivos";
  TablaRestricciones.Nombre = "Restricciones";
}

// --- Columns ----------------------------------------------------------------------------

TEsquemaTablas TModuloTablasGenetico::EsquemaProblema() {
  // Reads the program's problem and the configuration's population size at each call, so the
  // result follows any change made since the tables were built.
  return EsquemaProblema(ProblemaOptimizacion(),
                         ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion());
}

TEsquemaTablas TModuloTablasGenetico::EsquemaProblema(const TProblemaOptimizacion& Pr,
                                                      int Individuos) {
  TEsquemaTablas E;
  E.P = Individuos;
  E.N = Pr.GetNumeroVariables();
  for (int k = 1; k <= Pr.GetNumeroObjetivos(); ++k)
    E.Parametros.push_back(Pr.GetObjetivo(k)->NumeroParametros);
  E.R = Pr.GetNumeroRestricciones();
  return E;
}

// Appends the columns in a fixed order that IndexarColumnas and the getters depend on. Example: P
// = 3, N = 2, Parametros {1, 0} and R = 1 give Poblaciones ip NC i1 i2 i3; Dominancia NDom d1 d2
// d3; Variables i gIni gFin x1 x2; Objetivos obj1 po(1)1 obj2; and Restricciones NRF cr1 r1.
void TModuloTablasGenetico::DefinirColumnas(const TEsquemaTablas& E, TTablaMemoria& Poblaciones,
                                            TTablaMemoria& Dominancia, TTablaMemoria& Variables,
                                            TTablaMemoria& Objetivos,
                                            TTablaMemoria& Restricciones) {
  Poblaciones.DefinirCampo("ip", TTipoCampo::Entero, true);
  Poblaciones.DefinirCampo("NC", TTipoCampo::Entero, true);
  for (int j = 1; j <= E.P; ++j) Poblaciones.DefinirCampo(Numerado("i", j), TTipoCampo::Real, true);

  Dominancia.DefinirCampo("NDom", TTipoCampo::Entero, true);
  for (int j = 1; j <= E.P; ++j)
    Dominancia.DefinirCampo(Numerado("d", j), TTipoCampo::Booleano, true);

  Variables.DefinirCampo("i", TTipoCampo::Entero, true);
  Variables.DefinirCampo("gIni", TTipoCampo::Entero, true);
  Variables.DefinirCampo("gFin", TTipoCampo::Entero, true);
  for (int k = 1; k <= E.N; ++k) Variables.DefinirCampo(Numerado("x", k), TTipoCampo::Real, true);

  // Each objective's parameter columns come right after it and before the next objective.
  // IndexarColumnas recovers the counts from this order alone.
  for (std::size_t k = 1; k <= E.Parametros.size(); ++k) {
    const int o = static_cast<int>(k);
    Objetivos.DefinirCampo(Numerado("obj", o), TTipoCampo::Real, false);
    const std::string Prefijo = "po(" + std::to_string(o) + ")";
    for (int p = 1; p <= E.Parametros[k - 1]; ++p)
      Objetivos.DefinirCampo(Prefijo + std::to_string(p), TTipoCampo::Real, false);
  }

  Restricciones.DefinirCampo("NRF", TTipoCampo::Entero, true);
  // The cr and r columns alternate, so crk sits at cr1 + 2(k - 1) and rk one column after it.
  for (int k = 1; k <= E.R; ++k) {
    Restricciones.DefinirCampo(Numerado("cr", k), TTipoCampo::Entero, false);
    Restricciones.DefinirCampo(Numerado("r", k), TTipoCampo::Real, false);
  }
}

// Derives every count from the tables' own field counts, not from the problem, so it also fits
// tables read from files. The max(0, ...) guards give zero for empty tables: with no fields, P =
// max(0, -2) = 0.
void TModuloTablasGenetico::IndexarColumnas() {
  TColumnas c;
  c.ip = TablaPoblaciones.IndiceCampo("ip");
  c.NC = TablaPoblaciones.IndiceCampo("NC");
  c.i1 = TablaPoblaciones.IndiceCampo("i1");
  c.P = std::max(0, TablaPoblaciones.NumeroCampos() - 2);
  c.NDom = TablaDominancia.IndiceCampo("NDom");
  c.d1 = TablaDominancia.IndiceCampo("d1");
  c.Id = TablaVariables.IndiceCampo("i");
  c.gIni = TablaVariables.IndiceCampo("gIni");
  c.gFin = TablaVariables.IndiceCampo("gFin");
  c.x1 = TablaVariables.IndiceCampo("x1");
  c.N = std::max(0, TablaVariables.NumeroCampos() - 3);
  c.NRF = TablaRestricciones.IndiceCampo("NRF");
  c.cr1 = TablaRestricciones.IndiceCampo("cr1");
  // Counts NRF plus two columns per restriction: 5 fields give R = (5 - 1) / 2 = 2.
  c.R = std::max(0, (TablaRestricciones.NumeroCampos() - 1) / 2);
  c.PrimeraObjetivos = TablaObjetivos.IndiceCampo("obj1");
  // Collects obj1, obj2, ... until the first name that is not found. With no obj1, M is 0 and the
  // parameter loop below does nothing.
  for (int k = 1;; ++k) {
    const int o = TablaObjetivos.IndiceCampo(Numerado("obj", k));
    if (o < 0) break;
    c.Objetivo.push_back(o);
  }
  c.M = static_cast<int>(c.Objetivo.size());
  for (int k = 0; k < c.M; ++k) {
    // A parameter count is the gap to the next objective column, less one; the last objective
    // measures to one past the end. With obj1 at 0, po(1)1 at 1, obj2 at 2 and 3 fields, the
    // counts are 2 - 0 - 1 = 1 and 0 + 3 - 2 - 1 = 0.
    const int Siguiente = k + 1 < c.M ? c.Objetivo[k + 1]
                                      : c.PrimeraObjetivos + TablaObjetivos.NumeroCampos();
    c.Parametros.push_back(Siguiente - c.Objetivo[k] - 1);
  }
  col = std::move(c);
}

void TModuloTablasGenetico::CrearTablas() {
  // Emptying first drops the old columns, so DefinirColumnas appends to bare tables and the
  // indices found afterwards start from 0.
  VaciarTablas();
  DefinirColumnas(EsquemaProblema(), TablaPoblaciones, TablaDominancia, TablaVariables,
                  TablaObjetivos, TablaRestricciones);
  IndexarColumnas();
}

void TModuloTablasGenetico::VaciarTablas() {
  TablasValidas = false;
  for (TTablaMemoria* t : {&TablaPoblaciones, &TablaDominancia, &TablaVariables, &TablaObjetivos,
                           &TablaRestricciones})
    t->Vaciar();
  // Resets every index to -1 and every count to 0 until the next IndexarColumnas.
  col = TColumnas{};
  ListaNoDominados.Limpiar();
  ListaNoDominadosAnterior.Limpiar();
  degradados.clear();
}

bool TModuloTablasGenetico::EsquemaDistinto() const {
  // Builds throwaway tables with the columns the current problem and configuration would give, and
  // compares columns only. A changed population size, variable count, parameter count or
  // restriction count each reports a difference.
  TTablaMemoria Poblaciones, Dominancia, Variables, Objetivos, Restricciones;
  DefinirColumnas(EsquemaProblema(), Poblaciones, Dominancia, Variables, Objetivos, Restricciones);
  return !MismasColumnas(Poblaciones, TablaPoblaciones) ||
         !MismasColumnas(Dominancia, TablaDominancia) ||
         !MismasColumnas(Variables, TablaVariables) ||
         !MismasColumnas(Objetivos, TablaObjetivos) ||
         !MismasColumnas(Restricciones, TablaRestricciones);
}

// --- Reading ----------------------------------------------------------------------------

int TModuloTablasGenetico::GetNumeroPoblaciones() const { return TablaPoblaciones.NumeroFilas(); }

int TModuloTablasGenetico::GetNumeroColumnasObjetivos() const {
  return TablaObjetivos.NumeroCampos();
}

int TModuloTablasGenetico::GetIdIndividuo(int g, int j) const {
  // g is the generation from 0, stored in row g + 1. Column i1 + j - 1 holds the id at position j
  // as a real, truncated back to int here.
  return static_cast<int>(TablaPoblaciones.GetReal(g + 1, col.i1 + j - 1));
}

bool TModuloTablasGenetico::EsDominante(int g, int j) const {
  return TablaDominancia.GetBooleano(g + 1, col.d1 + j - 1);
}

bool TModuloTablasGenetico::EsFactible(int Id) const {
  // With no restrictions, R is 0 and RegistrarValores writes NRF = 0, so every individual counts
  // as feasible.
  return TablaRestricciones.GetEntero(Id, col.NRF) == col.R;
}

Real TModuloTablasGenetico::GetValorVariable(int Id, int k) const {
  return TablaVariables.GetReal(Id, col.x1 + k - 1);
}

Real TModuloTablasGenetico::GetValorObjetivo(int Id, int k) const {
  // k counts over all columns from obj1, parameter columns included. The column of objective k
  // alone is col.Objetivo[k - 1].
  return TablaObjetivos.GetReal(Id, col.PrimeraObjetivos + k - 1);
}

Real TModuloTablasGenetico::GetValorRestriccion(int Id, int k) const {
  // rk lies one column after crk: with cr1 at 1, k = 2 reads column 4.
  return TablaRestricciones.GetReal(Id, col.cr1 + 2 * (k - 1) + 1);
}

int TModuloTablasGenetico::GetIncumplimientos(int Id, int k) const {
  return TablaRestricciones.GetEntero(Id, col.cr1 + 2 * (k - 1));
}

void TModuloTablasGenetico::CargarIndividuo(int Id) {
  std::vector<Real>& x = IndividuoActual();
  // Copies only as many variables as both N and the current vector size allow. Any later elements
  // of IndividuoActual keep their values.
  for (int k = 1; k <= col.N && k <= static_cast<int>(x.size()); ++k)
    x[k - 1] = GetValorVariable(Id, k);
}

// --- Rebuild ----------------------------------------------------------------------------

void TModuloTablasGenetico::ReconstruirEstado() {
  // Reindexes first, because the tables may have just been taken from files whose columns col does
  // not yet describe.
  IndexarColumnas();
  const int P = col.P;
  const int N = col.N;
  // A permutation of the right size is kept as it is; only a wrong size brings back the identity.
  if (static_cast<int>(Permutacion.size()) != P) PermutacionIdentidad(Permutacion, P);
  Poblacion.resize(P);
  for (auto& Fila : Poblacion) Fila.resize(N);
  VaciarSinLiberar(ListaNoDominados);
  VaciarSinLiberar(ListaNoDominadosAnterior);
  const int g = GetNumeroPoblaciones() - 1;
  if (g < 0) return;
  for (int j = 1; j <= P; ++j) {
    const int Id = GetIdIndividuo(g, j);
    for (int k = 1; k <= N; ++k) Poblacion[j - 1][k - 1] = GetValorVariable(Id, k);
    // Rebuilds the non-dominated list in position order from the last stored generation's
    // dominance row.
    if (EsDominante(g, j)) ListaNoDominados.Agregar(j);
  }
}
