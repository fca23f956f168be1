#pragma once
// The optimisation problem the differential evolution solves: N variables
// with their ranges, the objectives to minimise and the restrictions to
// satisfy (listed, not owned), the individual every evaluation reads, and an
// expression parser whose variables x1 ... xN stand for that individual.
//
// Indexing: variables, objectives and restrictions are numbered from 1 in
// this interface, but IndividuoActual is stored from 0: problem variable i
// (1..N) is element i - 1. A function whose IndiceVariables is o reads its
// k-th value (k from 0) at element o + k, problem variable o + k + 1. The
// design variables are elements 0 .. nDiseno - 1, so the first block's
// temporal parameters start at element nDiseno.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Parser10.h"
#include "UnAleatorio.h"
#include "UnTFuncionAbstracta.h"
#include "UnTPersistent.h"
#include "UnTipos.h"

struct TRangoVariable {
  Real Min = 0;
  Real Max = 0;
};

using TPermutacion = std::vector<int>;

// P gets N elements 0 .. N-1.
void PermutacionIdentidad(TPermutacion& P, int N);
// For m from the last index down to 1, swaps elements m and EnteroAleatorio(m)
// (the shared generator: the draws are part of a run's repeatable sequence).
void BarajarPermutacion(TPermutacion& P);
// The same shuffle drawing from a generator of the caller's.
void BarajarPermutacion(TPermutacion& P, TGeneradorAleatorio& Generador);

// The individual being built or evaluated (0-based; see above).
std::vector<Real>& IndividuoActual();

class TGestorBloques;

class TProblemaOptimizacion : public TPersistent {
 public:
  // The program's problem: its blocks are GestorBloques(), its individual
  // IndividuoActual().
  TProblemaOptimizacion();
  // A problem apart from the program's, to see what some macros build
  // without touching the program's (the synthesis folder's check): its own
  // blocks and individual, which outlive it. It is never run.
  TProblemaOptimizacion(TGestorBloques& Bloques, std::vector<Real>& Individuo);
  TProblemaOptimizacion(const TProblemaOptimizacion&) = delete;
  TProblemaOptimizacion& operator=(const TProblemaOptimizacion&) = delete;

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // Called at the start of a fresh run (Preparar).
  std::function<void()> OnPreparar;

  // The blocks its functions are registered into.
  TGestorBloques& GetBloques() const { return *bloques; }

  // N := n; the ranges (new ones [0, 0]) and IndividuoActual (new values 0)
  // resized; the parser's variables registered again.
  void SetNumeroVariables(int N);
  int GetNumeroVariables() const { return static_cast<int>(rangos.size()); }
  // The offsets of every block's functions, design variables first, then
  // SetNumeroVariables with the total. NumeroDiseno is kept for
  // InicializarIndividuo.
  void NumerarVariables(int NumeroDiseno);
  int GetNumeroVariablesDiseno() const { return numeroDiseno; }

  // Outside 1..N storing is ignored and reading gives [1, -1].
  void SetRangoVariable(int I, const TRangoVariable& Rango);
  TRangoVariable GetRangoVariable(int I) const;
  // u := RealAleatorio(); u * Min + (1 - u) * Max.
  Real ValorAleatorio(const TRangoVariable& Rango) const;
  // X inside range I is kept; outside it is reflected at the violated bound
  // when the overshoot fits in the range, else drawn anew (ValorAleatorio).
  Real RepararDominio(int I, Real X) const;
  // Draws the design variables in their ranges, then the first macro of each
  // block writes its temporal parameters.
  void InicializarIndividuo();

  // Append to the problem's list and to the function list of the last block.
  // The symbolic kinds also compile their expression into the parser.
  void AgregarObjetivo(TFuncionReal* Funcion);
  void AgregarObjetivoSimbolico(TFuncionRealSimbolica* Funcion);
  void AgregarRestriccion(TRestriccionReal* Funcion);
  void AgregarRestriccionSimbolica(TRestriccionSimbolicaReal* Funcion);

  int GetNumeroObjetivos() const { return static_cast<int>(objetivos.size()); }
  int GetNumeroRestricciones() const { return static_cast<int>(restricciones.size()); }
  // 1-based; std::out_of_range outside the list.
  TFuncionReal* GetObjetivo(int I) { return objetivos.at(static_cast<std::size_t>(I - 1)); }
  const TFuncionReal* GetObjetivo(int I) const {
    return objetivos.at(static_cast<std::size_t>(I - 1));
  }
  TRestriccionReal* GetRestriccion(int I) {
    return restricciones.at(static_cast<std::size_t>(I - 1));
  }
  // The lists emptied; the functions are their macros' and stay alive.
  void EliminarObjetivos() { objetivos.clear(); }
  void EliminarRestricciones() { restricciones.clear(); }

  // OnPreparar, then OnInicioEjecucion of every objective, then of every
  // restriction.
  void Preparar();
  // Preparar of every objective / restriction (their OnPreparar hooks).
  void PrepararObjetivos();
  void PrepararRestricciones();

  // Expressions, functions and variables deleted; the built-in functions
  // registered again.
  void ReiniciarParser();
  // "x1" ... "xN" bound to the parser's copy of IndividuoActual; every
  // expression compiled again, since the chains keep the copy's addresses.
  void RegistrarVariablesParser();
  // The value of parser expression Indice for the current individual; 0 for
  // an index without an expression or one that did not compile.
  Real EvaluarExpresion(int Indice);
  TParser& GetParser() { return parser; }

  // OnPreparar cleared, the parser reset, both lists and the blocks emptied.
  void Limpiar();

 private:
  void Compilar(TExpresionSimbolica& Expresion);

  TGestorBloques* bloques;
  std::vector<Real>* individuo;

  std::vector<TFuncionReal*> objetivos;
  std::vector<TRestriccionReal*> restricciones;
  std::vector<TRangoVariable> rangos;
  int numeroDiseno = 0;
  TParser parser;
  // The parser reads doubles; refreshed from IndividuoActual before every
  // evaluation. Sized once per SetNumeroVariables, so nothing allocates then.
  std::vector<double> valoresParser;
};

// The one instance, created on first use.
TProblemaOptimizacion& ProblemaOptimizacion();
// Tests: a fresh instance, IndividuoActual and the blocks emptied.
void ReiniciarProblemaOptimizacion();
