// One run of the constrained multi-objective differential evolution: the
// initial population, the generations, the trials, selection, permanence and
// non-dominance, and the recording of every outcome into the tables.
//
// Every random choice draws from the one process-wide generator, in a fixed
// order per trial (the donor base under estratBest, u0, F K CR when drawn,
// jrand, one u per variable but jrand, the repair's fallback), so the same
// seed and settings repeat a run exactly.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "UnAleatorio.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFuncionAbstracta.h"
#include "UnTGeneradorCiclo.h"
#include "UnTModuloTablasGenetico.h"

namespace {

// Runs its action when the scope ends, however it ends.
template <class Accion>
class TAlSalir {
public:
  explicit TAlSalir(Accion a) : accion(std::move(a)) {}
  // Also runs during exception unwinding. As a destructor it is implicitly noexcept, so an action
  // that throws ends the program.
  ~TAlSalir() { accion(); }
  TAlSalir(const TAlSalir&) = delete;
  TAlSalir& operator=(const TAlSalir&) = delete;

private:
  Accion accion;
};

// a is strictly better (smaller) than b; NaN is worse than any number and
// two NaNs are equal.
bool Mejor(double a, double b) {
  // Mejor(NaN, 1) and Mejor(NaN, NaN) are false; Mejor(1, NaN) is true.
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

}  // namespace

// --- The run ----------------------------------------------------------------------------

void TModuloTablasGenetico::Ejecutar() {
  const bool Continuacion = TablasValidas && GetNumeroPoblaciones() > 0;
  if (Continuacion) {
    // A continuation writes into the stored columns: they must be the
    // problem's.
    if (EsquemaDistinto()) throw std::runtime_error(MensajeEsquemaDistinto);
    // The columns and the cached function pointers must be current before ReconstruirEstado or any
    // trial reads them.
    IndexarColumnas();
    PrepararFunciones();
    // An imported record has tables but no population yet.
    if (static_cast<int>(Poblacion.size()) != col.P ||
        static_cast<int>(Permutacion.size()) != col.P ||
        (col.P > 0 && static_cast<int>(Poblacion[0].size()) != col.N))
      ReconstruirEstado();
  }
  // Created after the schema check, so a refused continuation sends no notice. Any later exit,
  // thrown or not, tells the window the tables changed.
  TAlSalir Avisar([this] {
    if (OnTablasCambiadas) OnTablasCambiadas();
  });
  if (!Continuacion) EjecutarInicio();
  EjecutarGeneraciones(ConfiguracionAlgoritmoGenetico().GetNumeroGeneraciones());
}

void TModuloTablasGenetico::PrepararFunciones() {
  // Caches the objectives and restrictions in problem order, so RegistrarValores indexes them by k
  // - 1.
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  objetivos.clear();
  restricciones.clear();
  for (int k = 1; k <= Pr.GetNumeroObjetivos(); ++k) objetivos.push_back(Pr.GetObjetivo(k));
  for (int k = 1; k <= Pr.GetNumeroRestricciones(); ++k)
    restricciones.push_back(Pr.GetRestriccion(k));
  // Reserves room for P entries, so filling the lists and the scratch vector during generations
  // does not reallocate.
  degradados.reserve(static_cast<std::size_t>(col.P));
  if (ListaNoDominados.GetCapacidad() < col.P) ListaNoDominados.SetCapacidad(col.P);
  if (ListaNoDominadosAnterior.GetCapacidad() < col.P) ListaNoDominadosAnterior.SetCapacidad(col.P);
  std::vector<Real>& x = IndividuoActual();
  if (static_cast<int>(x.size()) < col.N) x.resize(static_cast<std::size_t>(col.N));
}

// A fresh start; any failure (an objective that throws, a population too
// large for memory) leaves the tables empty.
void TModuloTablasGenetico::EjecutarInicio() {
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  try {
    Pr.Preparar();
    // The problem is prepared before CrearTablas reads its counts. PrepararFunciones comes after
    // it, since it sizes from col.P and col.N.
    CrearTablas();
    Pr.PrepararObjetivos();
    Pr.PrepararRestricciones();
    PrepararFunciones();
    Poblacion.assign(static_cast<std::size_t>(col.P),
                     std::vector<Real>(static_cast<std::size_t>(col.N)));
    PoblacionInicial();
    PermutacionIdentidad(Permutacion, col.P);
  } catch (...) {
    // Drops the pending rows first, then every table and the population, so a failed start leaves
    // nothing stored; the error is then rethrown.
    DescartarPendientes();
    VaciarTablas();
    Poblacion.clear();
    throw;
  }
}

void TModuloTablasGenetico::EjecutarGeneraciones(int G) {
  if (G < 1) return;
  TEnganchesGenerador& h = EnganchesGenerador();
  if (h.IniciarProgreso) h.IniciarProgreso(G);
  TAlSalir Ocultar([this, &h] {
    DescartarPendientes();
    if (h.OcultarProgreso) h.OcultarProgreso();
  });
  // Opens the first pending individual row; RegistrarResultado opens the next one after each
  // accepted trial.
  AbrirPendientes();
  for (int n = 1; n <= G; ++n) {
    // A stop is checked before each generation, so the generations already completed stay.
    if (h.PararCalculo && h.PararCalculo()) break;
    BarajarPermutacion(Permutacion);
    const int g = GetNumeroPoblaciones();
    // The committed individual count before this generation, which the individual tables are
    // truncated back to if it fails.
    const int FilasAntes = TablaVariables.NumeroFilas();
    try {
      Generacion(g);
    } catch (...) {
      RetrocederGeneracion(g, FilasAntes);
      throw;
    }
    if (h.AvanzarProgreso) h.AvanzarProgreso();
    if (h.ProcesarMensajes) h.ProcesarMensajes();
  }
}

void TModuloTablasGenetico::EvaluarIndividuoActual() {
  if (OnAplicarIndividuo) OnAplicarIndividuo();
  if (OnEvaluarBloques) OnEvaluarBloques();
}

// --- Initial population and generations ----------------------------------------------

void TModuloTablasGenetico::PoblacionInicial() {
  TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  // The seed this run starts from is recorded, so that it can be repeated.
  C.ValorSemillaAleatoria = static_cast<std::int32_t>(ObtenerSemilla());
  // Reseeding happens before any draw of the initial population, so its values follow the
  // configured seed.
  EstablecerSemilla(static_cast<std::uint32_t>(C.GetSemilla()));

  AbrirGeneracion(0);
  AbrirPendientes();
  std::vector<Real>& x = IndividuoActual();
  for (int j = 1; j <= col.P; ++j) {
    if (OnInicializarIndividuo) {
      OnInicializarIndividuo();
    } else {
      for (int k = 1; k <= col.N; ++k) x[k - 1] = Pr.ValorAleatorio(Pr.GetRangoVariable(k));
    }
    const int Id = IdActual();
    for (int k = 1; k <= col.N; ++k) {
      TablaVariables.SetReal(Id, col.x1 + k - 1, static_cast<double>(x[k - 1]));
      Poblacion[j - 1][k - 1] = x[k - 1];
    }
    EvaluarIndividuoActual();
    RegistrarValores();
    // Every initial individual is accepted with no parent. This commits its rows and opens the
    // next pending row.
    RegistrarResultado(0, j, true, 0);
  }
  CerrarGeneracion();
  // Drops the pending row left after the last individual; EjecutarGeneraciones opens a new one.
  DescartarPendientes();
  TablasValidas = true;
}

void TModuloTablasGenetico::Generacion(int g) {
  AbrirGeneracion(g);
  // The finished generation's non-dominated list becomes the previous one, which estratBest draws
  // donor bases from; the current list then starts empty.
  VaciarSinLiberar(ListaNoDominadosAnterior);
  for (int i = 0; i < ListaNoDominados.GetNumero(); ++i)
    ListaNoDominadosAnterior.Agregar(ListaNoDominados.GetValor(i));
  VaciarSinLiberar(ListaNoDominados);
  // Positions are tried in order 1..P, so each trial's non-dominance is tested against members
  // recorded earlier in the same generation.
  for (int j = 1; j <= col.P; ++j) Ensayar(g, j);
  CerrarGeneracion();
}

void TModuloTablasGenetico::Ensayar(int g, int j) {
  TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
  TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  ElegirDonantes(j);
  Ensayo.u0 = RealAleatorio();
  Ensayo.UsaMutacion = C.PMutRec >= Ensayo.u0;
  Ensayo.F = C.F(g);
  Ensayo.K = C.K(g);
  Ensayo.CR = C.CR(g);
  Ensayo.jrand = EnteroAleatorio(col.N) + 1;

  std::vector<Real>& x = IndividuoActual();
  const std::vector<Real>& Padre = Poblacion[j - 1];
  for (int k = 1; k <= col.N; ++k) {
    // In this mode each variable draws its own choice: recombination when the draw exceeds
    // PMutRec, mutation otherwise. No variable is copied from the parent and no repair is applied.
    if (C.MutYRec) {
      if (C.PMutRec < RealAleatorio())
        Recombinacion(k, Ensayo.K);
      else
        Mutacion(k, Ensayo.F);
      continue;
    }
    // The && skips the draw at jrand, so jrand always takes a donor value. Every other variable
    // draws once, and a draw at or above CR keeps the parent's value.
    if (k != Ensayo.jrand && Ensayo.CR <= RealAleatorio()) {
      x[k - 1] = Padre[k - 1];
      continue;
    }
    if (Ensayo.UsaMutacion)
      Mutacion(k, Ensayo.F);
    else
      Recombinacion(k, Ensayo.K);
    // Only donor-built values are repaired; values copied from the parent are left as they are.
    if (C.DominioVariablesRestringido) x[k - 1] = Pr.RepararDominio(k, x[k - 1]);
  }

  EvaluarIndividuoActual();
  RegistrarValores();
  const int IdPadre = GetIdIndividuo(g - 1, j);
  RegistrarResultado(g, j, Seleccion(IdActual(), IdPadre), IdPadre);
}

void TModuloTablasGenetico::ElegirDonantes(int j) {
  const int P = col.P;
  int a = j;
  // The base position is j, or under estratBest a random member of the previous generation's
  // non-dominated list when that list has one.
  if (ConfiguracionAlgoritmoGenetico().Estrategia == TEstrategia::estratBest &&
      ListaNoDominadosAnterior.GetNumero() > 0)
    a = static_cast<int>(
        ListaNoDominadosAnterior.GetValor(EnteroAleatorio(ListaNoDominadosAnterior.GetNumero())));
  // An index is reduced mod P, passed through Permutacion twice and made 1-based. With the
  // identity, P = 5 and a = 5, the indices 9, 5 and 6 reduce to 4, 0 and 1, giving r1 = 5, r2 = 1,
  // r3 = 2. Adding P keeps a - 1 + P nonnegative.
  const auto Donante = [&](int i) {
    return Permutacion[static_cast<std::size_t>(Permutacion[static_cast<std::size_t>(i % P)])] + 1;
  };
  Ensayo.r1 = Donante(a - 1 + P);
  Ensayo.r2 = Donante(a);
  Ensayo.r3 = Donante(a + 1);
}

void TModuloTablasGenetico::Mutacion(int k, Real F) {
  const Real x1 = Poblacion[Ensayo.r1 - 1][k - 1];
  const Real x2 = Poblacion[Ensayo.r2 - 1][k - 1];
  const Real x3 = Poblacion[Ensayo.r3 - 1][k - 1];
  // Example: x_r1 = 1, x_r2 = 3, x_r3 = 2 and F = 0.5 give 1 + 0.5 × 1 = 1.5.
  IndividuoActual()[k - 1] = x1 + F * (x2 - x3);
}

void TModuloTablasGenetico::Recombinacion(int k, Real K) {
  const Real x1 = Poblacion[Ensayo.r1 - 1][k - 1];
  const Real x2 = Poblacion[Ensayo.r2 - 1][k - 1];
  const Real x3 = Poblacion[Ensayo.r3 - 1][k - 1];
  // With the same values and K = 0.5: 1 + 0.5 × (3 + 2 - 2) = 2.5.
  IndividuoActual()[k - 1] = x1 + K * (x2 + x3 - 2 * x1);
}

// --- Recording ----------------------------------------------------------------------------

void TModuloTablasGenetico::RegistrarValores() {
  const int Id = IdActual();
  int Cumplidas = 0;
  for (int k = 1; k <= col.R; ++k) {
    TRestriccionReal* r = restricciones[static_cast<std::size_t>(k - 1)];
    r->Evaluar();
    const int c = col.cr1 + 2 * (k - 1);
    TablaRestricciones.SetEntero(Id, c, r->NumeroIncumplimientos);
    TablaRestricciones.SetReal(Id, c + 1, static_cast<double>(r->Valor));
    if (r->Cumple()) ++Cumplidas;
  }
  TablaRestricciones.SetEntero(Id, col.NRF, Cumplidas);
  const bool Factible = Cumplidas == col.R;
  for (int k = 1; k <= col.M; ++k) {
    TFuncionReal* f = objetivos[static_cast<std::size_t>(k - 1)];
    Real v = 0;
    // An infeasible individual gets objective value 0 without Evaluar being called; selection and
    // non-dominance handle it by feasibility.
    if (Factible) {
      f->Evaluar();
      v = f->Valor;
    }
    const int c = col.Objetivo[static_cast<std::size_t>(k - 1)];
    TablaObjetivos.SetReal(Id, c, static_cast<double>(v));
    const int n = col.Parametros[static_cast<std::size_t>(k - 1)];
    // Parameters the function does not supply are written as 0.
    for (int p = 0; p < n; ++p) {
      const Real Valor =
          p < static_cast<int>(f->Parametros.size()) ? f->Parametros[static_cast<std::size_t>(p)] : 0;
      TablaObjetivos.SetReal(Id, c + 1 + p, static_cast<double>(Valor));
    }
  }
}

bool TModuloTablasGenetico::Seleccion(int IdEnsayo, int IdPadre) const {
  // The trial wins when it is strictly better in at least half the objectives. With M = 3, two
  // wins give 4 >= 3 and one win gives 2 < 3; with M = 0 it always wins.
  const auto ObjetivosMejores = [&] {
    int b = 0;
    for (int c : col.Objetivo)
      if (Mejor(TablaObjetivos.GetReal(IdEnsayo, c), TablaObjetivos.GetReal(IdPadre, c))) ++b;
    return 2 * b >= col.M;
  };
  const bool FactibleT = EsFactible(IdEnsayo);
  const bool FactibleQ = EsFactible(IdPadre);
  if (FactibleT && FactibleQ) return ObjetivosMejores();
  if (FactibleT != FactibleQ) return FactibleT;

  const TCriterioPermanencia Criterio = ConfiguracionAlgoritmoGenetico().CriterioPermanencia;
  int sT = 0;
  int sQ = 0;
  for (int k = 1; k <= col.R; ++k) {
    const int cT = GetIncumplimientos(IdEnsayo, k);
    const int cQ = GetIncumplimientos(IdPadre, k);
    // Restrictions that both satisfy score nothing under every criterion.
    if (cT == 0 && cQ == 0) continue;
    switch (Criterio) {
      // Scores a point for each restriction one side satisfies and the other violates.
      case TCriterioPermanencia::critTodoNada:
        if (cT == 0) ++sT;
        if (cQ == 0) ++sQ;
        break;
      case TCriterioPermanencia::critObjetivos:
        // Scores no points, so the tie rule below compares objectives.
        break;
      case TCriterioPermanencia::critEvaluacion:
        if (cT != 0 && cQ != 0) {
          // r(T) >= r(Q) keeps the parent.
          if (Mejor(static_cast<double>(GetValorRestriccion(IdEnsayo, k)),
                    static_cast<double>(GetValorRestriccion(IdPadre, k))))
            ++sT;
          else
            ++sQ;
        } else if (cT == 0) {
          sT += 1;
        } else {
          // A restriction the parent satisfies and the trial violates gives R + 1 points, more
          // than the trial can gain from all R restrictions.
          sQ += col.R + 1;
        }
        break;
      case TCriterioPermanencia::critContador:
        // Each side scores the other's violation count, so fewer total violations win.
        sT += cQ;
        sQ += cT;
        break;
    }
  }
  // More points wins. A tie goes to the objectives under critObjetivos and to the trial under the
  // other criteria.
  if (sT != sQ) return sT > sQ;
  if (Criterio == TCriterioPermanencia::critObjetivos) return ObjetivosMejores();
  return true;
}

// Non-dominance of Id against ListaNoDominados of generation g; the members
// it dominates go on the scratch list.
bool TModuloTablasGenetico::NoDominado(int Id, int g) {
  degradados.clear();
  // An infeasible individual is never non-dominated and demotes no one.
  if (!EsFactible(Id)) return false;
  bool Resultado = true;
  for (int i = 0; i < ListaNoDominados.GetNumero(); ++i) {
    const int a = static_cast<int>(ListaNoDominados.GetValor(i));
    const int Miembro = GetIdIndividuo(g, a);
    int b = 0;
    for (int c : col.Objetivo)
      if (Mejor(TablaObjetivos.GetReal(Id, c), TablaObjetivos.GetReal(Miembro, c))) ++b;
    // Better in every objective demotes the member; better in none marks Id as dominated; anything
    // in between leaves both as they are.
    if (b == col.M)
      degradados.push_back(a);
    else if (b == 0)
      Resultado = false;
  }
  return Resultado;
}

void TModuloTablasGenetico::RegistrarResultado(int g, int j, bool Aceptado, int IdPadre) {
  const int Fila = g + 1;
  // An accepted trial's id starts and ends its life at g. On rejection the parent stays and its
  // gFin is extended to g.
  int Id = IdPadre;
  if (Aceptado) {
    Id = IdActual();
    TablaVariables.SetEntero(Id, col.gIni, g);
    TablaVariables.SetEntero(Id, col.gFin, g);
  } else {
    TablaVariables.SetEntero(IdPadre, col.gFin, g);
  }
  TablaPoblaciones.SetReal(Fila, col.i1 + j - 1, static_cast<double>(Id));
  // Tested before the list changes, against the positions already recorded in this generation.
  const bool Dominante = NoDominado(Id, g);
  if (Aceptado) {
    const std::vector<Real>& x = IndividuoActual();
    std::vector<Real>& Destino = Poblacion[j - 1];
    for (int k = 1; k <= col.N; ++k) {
      TablaVariables.SetReal(Id, col.x1 + k - 1, static_cast<double>(x[k - 1]));
      Destino[k - 1] = x[k - 1];
    }
  }
  TablaDominancia.SetBooleano(Fila, col.d1 + j - 1, Dominante);
  // Demoted positions lose their mark in this row and leave the list. IndiceDe finds each one,
  // since it came from the list.
  for (int q : degradados) {
    TablaDominancia.SetBooleano(Fila, col.d1 + q - 1, false);
    ListaNoDominados.Eliminar(ListaNoDominados.IndiceDe(q));
  }
  if (Dominante) ListaNoDominados.Agregar(j);
  // Only an accepted trial commits its pending rows and opens fresh ones. A rejected trial's
  // pending row is overwritten by the next trial.
  if (Aceptado) {
    for (TTablaMemoria* t : {&TablaVariables, &TablaObjetivos, &TablaRestricciones})
      t->ConfirmarFila();
    ++NumeroCambios;
    AbrirPendientes();
  }
}

// --- Rows ----------------------------------------------------------------------------------

int TModuloTablasGenetico::IdActual() const { return TablaVariables.NumeroFilas() + 1; }

void TModuloTablasGenetico::AbrirGeneracion(int g) {
  // These rows stay pending until CerrarGeneracion. The pending row is g + 1 because g equals the
  // stored row count.
  TablaPoblaciones.AbrirFila();
  TablaDominancia.AbrirFila();
  TablaPoblaciones.SetEntero(g + 1, col.ip, g);
  NumeroCambios = 0;
}

void TModuloTablasGenetico::CerrarGeneracion() {
  // Fila is the pending row. Its NDom and NC are written last, once every position is known.
  const int Fila = TablaPoblaciones.NumeroFilas() + 1;
  TablaDominancia.SetEntero(Fila, col.NDom, ListaNoDominados.GetNumero());
  TablaPoblaciones.SetEntero(Fila, col.NC, NumeroCambios);
  TablaPoblaciones.ConfirmarFila();
  TablaDominancia.ConfirmarFila();
}

void TModuloTablasGenetico::AbrirPendientes() {
  for (TTablaMemoria* t : {&TablaVariables, &TablaObjetivos, &TablaRestricciones}) t->AbrirFila();
  TablaVariables.SetEntero(IdActual(), col.Id, IdActual());
}

void TModuloTablasGenetico::DescartarPendientes() {
  // Checks each table first, so it can run whether or not rows are pending, as both the exit guard
  // and the failure paths need.
  for (TTablaMemoria* t : {&TablaPoblaciones, &TablaDominancia, &TablaVariables, &TablaObjetivos,
                           &TablaRestricciones})
    if (t->HayFilaPendiente()) t->DescartarFila();
}

// Generation g failed: back to the tables as they were after g - 1.
void TModuloTablasGenetico::RetrocederGeneracion(int g, int FilasAntes) {
  DescartarPendientes();
  for (TTablaMemoria* t : {&TablaVariables, &TablaObjetivos, &TablaRestricciones})
    t->Truncar(FilasAntes);
  // Rejections during g had extended the previous members' gFin to g; each is set back to g - 1
  // before Poblacion is rebuilt from that row.
  for (int j = 1; j <= col.P; ++j) TablaVariables.SetEntero(GetIdIndividuo(g - 1, j), col.gFin, g - 1);
  ReconstruirEstado();
}
