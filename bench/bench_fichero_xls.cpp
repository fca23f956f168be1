// Cost of the spreadsheet writer on a cycle-sized table: 3600 rows of 100
// number cells under two header rows of texts. Collecting the records, building
// the file's bytes, and the atomic save (fsync and rename) into a private
// folder under the system's temporary folder.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/CarpetaTemporal.h"
#include "UnFicheroXLS.h"

namespace {

constexpr int Filas = 3600, Columnas = 100;

void Llenar(TFicheroXLS& F) {
  for (int c = 1; c <= Columnas; ++c) {
    F.EscribirTexto(c, 1, "Punto " + std::to_string(c));
    F.EscribirTexto(c, 2, "Posición (X)");
  }
  for (int f = 3; f < Filas + 3; ++f)
    for (int c = 1; c <= Columnas; ++c) F.EscribirNumero(c, f, f * 0.001 + c);
}

void BM_XLSRecoger(benchmark::State& Estado) {
  for (auto _ : Estado) {
    TFicheroXLS F;
    Llenar(F);
    benchmark::DoNotOptimize(F.Dispatcher().Registros().size());
  }
}
BENCHMARK(BM_XLSRecoger)->Unit(benchmark::kMillisecond);

void BM_XLSBytes(benchmark::State& Estado) {
  TFicheroXLS F;
  Llenar(F);
  for (auto _ : Estado) benchmark::DoNotOptimize(F.ABytes());
}
BENCHMARK(BM_XLSBytes)->Unit(benchmark::kMillisecond);

void BM_XLSGuardar(benchmark::State& Estado) {
  TCarpetaTemporal T("kinetra-bench");
  TFicheroXLS F;
  Llenar(F);
  const std::string Ruta = T.Ruta("tabla.xls");
  for (auto _ : Estado) {
    if (!F.GuardarFichero(Ruta)) Estado.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_XLSGuardar)->Unit(benchmark::kMillisecond);

}  // namespace
