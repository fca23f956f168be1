// Refilling the instantaneous results: every cell text of both pages, with
// every column shown, for a four-bar carrying eleven fixed dyads on B (51
// entities: 26 points and 25 bars), solved at a crank angle of 60 degrees.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "UnMatematicas.h"
#include "UnObservadorPaneles.h"
#include "UnResultadosInstantaneos.h"

namespace {

struct TMundo {
  TResultadosInstantaneos R;
  TObservadorPaneles Observador;
  std::unique_ptr<TMontaje> M;

  TMundo() {
    Observador.ResultadosInstantaneos = &R;
    InstalarObservadorEntidades(&Observador);
    M = std::make_unique<TMontaje>();
    TCuatroBarrasMontado F = M->CrearCuatroBarras();
    for (int i = 0; i < 11; ++i) {
      TDiadaMontada D = M->CrearDiadaFija(*F.B);
      D.Pivote->SetPosicion(0, Vector(14, 2 + i));
      D.Eslabon0->SetLongitud(6);
      D.Eslabon1->SetLongitud(6);
    }
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M->ResolverPosicion(0);
  }
  ~TMundo() {
    M.reset();
    InstalarObservadorEntidades(nullptr);
  }
};

void BM_RellenarResultadosInstantaneos(benchmark::State& Estado) {
  TMundo W;
  std::size_t Caracteres = 0;
  for (auto _ : Estado) {
    for (TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
      const int Filas = static_cast<int>(W.R.Filas(Pagina).size());
      const int Columnas = static_cast<int>(W.R.Columnas(Pagina).size());
      for (int f = 0; f < Filas; ++f)
        for (int c = 0; c < Columnas; ++c) Caracteres += W.R.Texto(Pagina, f, c).size();
    }
    benchmark::DoNotOptimize(Caracteres);
  }
  Estado.counters["entidades"] =
      static_cast<double>(W.R.Filas(pagPuntos).size() + W.R.Filas(pagEslabones).size());
}
BENCHMARK(BM_RellenarResultadosInstantaneos)->Unit(benchmark::kMicrosecond);

}  // namespace
