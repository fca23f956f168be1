// Expression parser: evaluation of a compiled chain (the hot path, once per
// cycle position and per optimisation trial) and compilation of long texts.
#include <benchmark/benchmark.h>

#include <string>

#include "Parser10.h"

namespace {

// About 15 steps over two variables.
const char* const Expresion = "SIN(X)*COS(Y)+X^2-Y^3/(1+X*Y)+SQRT(ABS(X-Y))*EXP(-X)";

void EvaluarExpresion(benchmark::State& State) {
  TParser parser;
  parser.RegistrarFuncionesPredefinidas();
  double x = 0.7, y = 1.3;
  parser.DefinirVariable("X", &x);
  parser.DefinirVariable("Y", &y);
  const int i = parser.AnadirExpresion(Expresion);
  for (auto _ : State) {
    x += 1e-9;  // a fresh operand every call
    benchmark::DoNotOptimize(parser.EvaluarExpresion(i));
  }
  State.counters["pasos"] = static_cast<double>(parser.TiposOperaciones(i).size());
}
BENCHMARK(EvaluarExpresion);

// "1-1-...-1": left-associative, each prefix a candidate of the next.
void CompilarCadenaDiferencias(benchmark::State& State) {
  std::string texto = "1";
  for (int k = 1; k < State.range(0); ++k) texto += "-1";
  TParser parser;
  for (auto _ : State) benchmark::DoNotOptimize(parser.CompilarExpresion(texto));
}
BENCHMARK(CompilarCadenaDiferencias)->Arg(500)->Unit(benchmark::kMicrosecond);

std::string SumaEquilibrada(int Altura) {
  if (Altura == 0) return "X";
  const std::string mitad = SumaEquilibrada(Altura - 1);
  return "(" + mitad + ")+(" + mitad + ")";
}

// A sum in brackets of 512 leaves, 9 levels deep.
void CompilarSumaEquilibrada(benchmark::State& State) {
  const std::string texto = SumaEquilibrada(9);
  TParser parser;
  double x = 1;
  parser.DefinirVariable("X", &x);
  for (auto _ : State) benchmark::DoNotOptimize(parser.CompilarExpresion(texto));
}
BENCHMARK(CompilarSumaEquilibrada)->Unit(benchmark::kMicrosecond);

}  // namespace
