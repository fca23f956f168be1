// Cost of one screen of the cycle results window: the lazy model's data()
// for 40 rows by 20 columns scrolled to position 3000, on the benches'
// 3600-position cycle (the view asks for nothing else to paint a screen).
#include <benchmark/benchmark.h>

#include <QString>
#include <QVariant>

#include "MundoResultadosCiclo.h"
#include "UnPanelResultadosCiclo.h"

namespace {

void BM_PantallaModelo(benchmark::State& Estado) {
  static TMundoResultadosCiclo W;
  TModeloResultadosCiclo Modelo(W.Puntos, nullptr);
  constexpr int Filas = 40, Columnas = 20;
  const int Primera = TTablaResultadosCiclo::FilasCabecera + 3000 - 1;
  for (auto _ : Estado) {
    qsizetype n = 0;
    for (int f = Primera; f < Primera + Filas; ++f)
      for (int c = 0; c < Columnas; ++c)
        n += Modelo.data(Modelo.index(f, c), Qt::DisplayRole).toString().size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PantallaModelo)->Unit(benchmark::kMicrosecond);

}  // namespace
