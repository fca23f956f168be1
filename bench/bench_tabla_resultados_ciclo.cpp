// Cost of the cycle results table on a 3600-position cycle: 8 points with
// "Posición", "Velocidad" and "Aceleración" in the four components, 4 links
// with five columns. Building the columns and every value text, the text
// export with spaces and with ";" (to memory and to a file), and the
// spreadsheet export (collecting the records and building the bytes).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/CarpetaTemporal.h"
#include "MundoResultadosCiclo.h"
#include "UnFicheroXLS.h"
#include "UnFormatoExportar.h"

namespace {

TMundoResultadosCiclo& Mundo() {
  static TMundoResultadosCiclo W;
  return W;
}

void BM_ColumnasYTextos(benchmark::State& Estado) {
  TMundoResultadosCiclo& W = Mundo();
  for (auto _ : Estado) {
    for (TTablaResultadosCiclo* T : {&W.Puntos, &W.Eslabones}) {
      T->Reconstruir(W.S, MotorResultados());
      std::size_t n = 0;
      for (int f = 0; f < T->NumeroFilas(); ++f)
        for (int c = 0; c < T->NumeroColumnas(); ++c) n += T->Texto(f, c).size();
      benchmark::DoNotOptimize(n);
    }
  }
}
BENCHMARK(BM_ColumnasYTextos)->Unit(benchmark::kMillisecond);

void BM_TextoMemoria(benchmark::State& Estado) {
  TFormatoExportar Formato;
  Formato.SetSeparador(static_cast<int>(Estado.range(0)));
  for (auto _ : Estado) benchmark::DoNotOptimize(ExportarTextoCiclo(Mundo().Puntos, Formato));
}
BENCHMARK(BM_TextoMemoria)->Arg(scEspacios)->Arg(scPuntoYComa)->Unit(benchmark::kMillisecond);

void BM_TextoFichero(benchmark::State& Estado) {
  TCarpetaTemporal Carpeta("kinetra-banco");
  TFormatoExportar Formato;
  Formato.SetSeparador(static_cast<int>(Estado.range(0)));
  const std::string Nombre = Carpeta.Ruta("tabla.txt");
  for (auto _ : Estado) benchmark::DoNotOptimize(GuardarTextoCiclo(Mundo().Puntos, Formato, Nombre));
}
BENCHMARK(BM_TextoFichero)->Arg(scEspacios)->Arg(scPuntoYComa)->Unit(benchmark::kMillisecond);

void BM_HojaCalculo(benchmark::State& Estado) {
  for (auto _ : Estado) {
    TFicheroXLS F;
    ExportarXLSCiclo(Mundo().Puntos, F);
    benchmark::DoNotOptimize(F.ABytes());
  }
}
BENCHMARK(BM_HojaCalculo)->Unit(benchmark::kMillisecond);

}  // namespace
