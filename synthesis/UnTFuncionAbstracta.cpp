/*
 * Implements the evaluation chain of objectives and restrictions. Each Evaluar override resets
 * what it accumulates, then calls its parent, so the base class runs the OnEvaluar hook; only
 * after that does it add its own reading of the current individual. The sequence restrictions
 * count violations into NumeroIncumplimientos and add their size to Valor, after bounds-checking
 * the data they view.
 */
#include "UnTFuncionAbstracta.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "UnMatematicas.h"
#include "UnTProblemaOptimizacion.h"

namespace {
// A sequence of N values from offset O must lie inside data of Tamano values
// (no view at all reads as empty).
void ComprobarLectura(std::size_t Tamano, int O, int N) {
  // The sizes are widened before the addition so that O + N cannot wrap as an int. For example,
  // Tamano 5, O 3, N 3 gives 6 > 5 and throws.
  if (O < 0 || static_cast<std::size_t>(O) + static_cast<std::size_t>(N) > Tamano)
    throw std::out_of_range("Secuencia fuera de sus datos");
}
}  // namespace

std::string TFuncionAbstracta::GetDescripcion() const { return {}; }

int TFuncionAbstracta::GetIndiceVariables() const { return IndiceVariables; }

void TFuncionAbstracta::Evaluar() { Llamar(OnEvaluar, *this); }

void TFuncionAbstracta::Inicializar() { Llamar(OnInicializar, *this); }

void TFuncionAbstracta::Preparar() { Llamar(OnPreparar, *this); }

void TFuncionAbstracta::SetNumeroParametros(int N) {
  // A negative count clamps to 0, and the vector is resized to match, so Parametros always holds
  // NumeroParametros values.
  NumeroParametros = std::max(N, 0);
  Parametros.resize(static_cast<std::size_t>(NumeroParametros));
}

std::string TFuncionReal::GetDescripcion() const { return "= fR(x)"; }

void TFuncionReal::Evaluar() {
  Valor = 0;
  TFuncionAbstracta::Evaluar();
}

void TFuncionRealSimbolica::Evaluar() {
  TFuncionReal::Evaluar();
  Valor = ProblemaOptimizacion().EvaluarExpresion(IndiceExpresion);
}

int TRestriccionReal::GetIndiceVariables() const {
  return FuncionBase ? FuncionBase->GetIndiceVariables() : IndiceVariables;
}

void TRestriccionReal::Inicializar() {
  if (FuncionBase)
    FuncionBase->Inicializar();
  else
    TFuncionReal::Inicializar();
}

void TRestriccionReal::Evaluar() {
  NumeroIncumplimientos = 0;
  TFuncionReal::Evaluar();
}

bool TRestriccionReal::CumpleCon(int N, Real V) const {
  switch (Modo) {
    // In Modo 0, a zero count or a satisfied value passes, so a restriction whose Evaluar counts
    // nothing is judged by Valor alone.
    case 0: return N == 0 || EsSatisfecha(V);
    case 1: return N == 0;
    default: return false;
  }
}

void TRestriccionReal::SetFuncionBase(TFuncionReal* Funcion) {
  FuncionBase = Funcion;
  if (!Funcion) return;
  // Only the offset and two hooks are copied; OnEvaluar stays this restriction's own.
  IndiceVariables = Funcion->GetIndiceVariables();
  OnInicializar = Funcion->OnInicializar;
  OnPreparar = Funcion->OnPreparar;
}

std::string TRestriccionRealMenorIgualQ::GetDescripcion() const { return "= gR(x) <= 0"; }

void TRestriccionSecuenciaBooleanos::Evaluar() {
  TRestriccionReal::Evaluar();
  if (Longitud <= 0) return;
  ComprobarLectura(Datos ? Datos->size() : 0, IndiceVariables, Longitud);
  for (int I = 0; I < Longitud; ++I) {
    if (!(*Datos)[static_cast<std::size_t>(IndiceVariables + I)]) {
      ++NumeroIncumplimientos;
      Valor += 1;
    }
  }
}

void TRestriccionSecuenciaParametrosTemporales::Evaluar() {
  TRestriccionReal::Evaluar();
  if (FuncionBase) Datos = &IndividuoActual();
  const int N = Longitud;
  if (N <= 0) return;
  const int O = GetIndiceVariables();
  ComprobarLectura(Datos ? Datos->size() : 0, O, N);
  const Real* A = Datos->data() + O;
  int M = 0;
  // The first pass finds the smallest normalised angle. On ties the earliest one wins, because
  // only a strictly smaller value moves M.
  Real Minimo = NormalizarAngulo(A[0]);
  for (int K = 1; K < N; ++K) {
    const Real V = NormalizarAngulo(A[K]);
    if (V < Minimo) {
      Minimo = V;
      M = K;
    }
  }
  Real Previo = Minimo;
  // Walks the other N-1 values cyclically from M. For example, [0.5, 0.2, 0.4, 0.9] starts at 0.2
  // and raises Previo to 0.4, then to 0.9; 0.5 then counts as a violation and adds 0.4. Equal
  // angles neither count nor move Previo.
  for (int K = 1; K < N; ++K) {
    const Real V = NormalizarAngulo(A[(M + K) % N]);
    if (V < Previo) {
      ++NumeroIncumplimientos;
      Valor += Previo - V;
    } else if (V > Previo) {
      Previo = V;
    }
  }
}

void TRestriccionSimbolicaReal::Evaluar() {
  TRestriccionReal::Evaluar();
  Valor = ProblemaOptimizacion().EvaluarExpresion(IndiceExpresion);
}
