// Cost of the cycle results table on a 3600-position cycle: 8 points with
// "Posición", "Velocidad" and "Aceleración" in the four components, 4 links
// with five columns. Building the columns and every value text, the text
// export with spaces and with ";" (to memory and to a file), and the
// spreadsheet export (collecting the records and building the bytes).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/CarpetaTemporal.h"
#include "UnFicheroXLS.h"
#include "UnFormatoExportar.h"
#include "UnSeleccionResultados.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int Posiciones = 3600;

// The four-bar with a fixed dyad on A and one on B; every result valid at
// every position with values of varied length.
struct TMundo {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TDiadaMontada D1 = M.CrearDiadaFija(*F.A);
  TDiadaMontada D2 = M.CrearDiadaFija(*F.B);
  TSeleccionResultados S;
  TTablaResultadosCiclo Puntos, Eslabones;

  TMundo() {
    M.SetNumeroPosiciones(Posiciones + 1);
    TPunto* P[] = {F.O2, F.A, F.B, F.O4, D1.C, D1.Pivote, D2.C, D2.Pivote};
    TEslabon* L[] = {F.Manivela, F.Acoplador, F.Balancin, D1.Eslabon0};
    for (int i = 1; i <= Posiciones; ++i) {
      const Real t = i * 0.01;
      for (TPunto* p : P) {
        p->SetPosicion(i, Vector(100 * t, -t));
        p->SetVelocidad(i, Vector(-3 * t, 20 * t));
        p->SetAceleracion(i, Vector(t * t, -1000 * t));
        p->MarcarResuelta(i, true, true, false);
        p->MarcarDinamicaValida(i);
      }
      for (TEslabon* l : L) {
        l->SetAngulo(i, t);
        l->MarcarResuelta(i, true, true, false);
        l->MarcarDinamicaValida(i);
      }
    }
    for (TPunto* p : P) S.AgregarPunto(p);
    for (TEslabon* l : L) S.AgregarEslabon(l);
    for (int f = 0; f < 8; ++f)
      for (int c : {2, 3, 4})
        for (int k = 0; k < 4; ++k) S.Establecer(pagPuntos, f, c, k, true);
    for (int f = 0; f < 4; ++f) {
      for (int c : {2, 3, 4, 8}) S.Establecer(pagEslabones, f, c, 0, true);
      for (int k = 0; k < 4; ++k) S.Establecer(pagEslabones, f, 7, k, true);
    }
    for (TTablaResultadosCiclo* T : {&Puntos, &Eslabones}) T->LongitudCiclo = Posiciones;
    Eslabones.Pagina = pagEslabones;
    Puntos.Reconstruir(S, MotorResultados());
    Eslabones.Reconstruir(S, MotorResultados());
  }
};

TMundo& Mundo() {
  static TMundo W;
  return W;
}

void BM_ColumnasYTextos(benchmark::State& Estado) {
  TMundo& W = Mundo();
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
