// Cost of a busy picture: 10,000 primitives (lines, circles, arrows and
// labels, 2,500 of each) drawn through the drawing routines on the QImage
// canvas of a 1920 x 1080 board and on the EMF writer, with the EMF's size;
// and of one traced curve of 3,600 points (a cycle at 0.1 degree steps).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>

#include "UnAccesoCanvas.h"
#include "UnTLienzoEMF.h"
#include "UnTLienzoQt.h"

namespace {

constexpr int Ancho = 1920;
constexpr int Alto = 1080;
constexpr int PorClase = 2500;

// A fixed scatter of points over the board (a small linear congruence).
TPuntoEntero PuntoNumero(int i) {
  const unsigned h = static_cast<unsigned>(i) * 2654435761u;
  return TPuntoEntero{static_cast<int>(h % Ancho), static_cast<int>((h >> 11) % Alto)};
}

void DibujarMezcla(TLienzo& L) {
  static const std::string Subindices[] = {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"};
  for (int i = 0; i < PorClase; ++i) {
    const TPuntoEntero P = PuntoNumero(i);
    const TPuntoEntero Q = PuntoNumero(i + 7919);
    const auto Color = static_cast<TColores>(i % NumeroColores);
    DibujarLinea(L, P, Q, Color, 1 + i % 3);
    DibujarCirculo(L, Q, colorBlack, Color, 3 + i % 8);
    DibujarFlecha(L, P, TVector{40 * std::cos(i * 0.1L), 40 * std::sin(i * 0.1L)}, Color);
    DibujarEtiqueta(L, Q, 4, "v", Subindices[i % 10], 16, Color);
  }
}

void BM_MezclaQImage(benchmark::State& Estado) {
  QImage Imagen(Ancho, Alto, QImage::Format_RGB32);
  Imagen.fill(Qt::white);
  TLienzoQt Lienzo(Imagen);
  for (auto _ : Estado) {
    DibujarMezcla(Lienzo);
    benchmark::ClobberMemory();
  }
  Estado.SetItemsProcessed(Estado.iterations() * 4 * PorClase);
}
BENCHMARK(BM_MezclaQImage)->Unit(benchmark::kMillisecond);

void BM_MezclaEMF(benchmark::State& Estado) {
  // The program measures EMF text with the screen's measurer.
  QImage Pantalla(1, 1, QImage::Format_RGB32);
  TMedidorQt Medidor(Pantalla);
  std::size_t Bytes = 0;
  for (auto _ : Estado) {
    TLienzoEMF Lienzo(TTamano{Ancho, Alto}, "Kinetra", "Mecanismo", Medidor, Medidor.PuntosPorPulgada());
    DibujarMezcla(Lienzo);
    Bytes = Lienzo.Cerrar().size();
    benchmark::DoNotOptimize(Bytes);
  }
  Estado.SetItemsProcessed(Estado.iterations() * 4 * PorClase);
  Estado.counters["bytes_emf"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_MezclaEMF)->Unit(benchmark::kMillisecond);

}  // namespace

// Text needs a GUI application (fonts); no window is opened.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication Aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// A coupler-like closed curve of 3,600 points with branch cutting and marks off,
// as the trajectories of a cycle are drawn.
void BM_Curva3600(benchmark::State& Estado) {
  QImage Imagen(Ancho, Alto, QImage::Format_RGB32);
  Imagen.fill(Qt::white);
  TLienzoQt Lienzo(Imagen);
  TListaPuntosCanvas Puntos(3600);
  TListaValidezPuntosCanvas Validez(3600, true);
  for (int i = 0; i < 3600; ++i) {
    const Real t = i * Pi / 1800;
    Puntos[i] = VectorAPunto(TVector{960 + 600 * std::cos(t), 540 + 300 * std::sin(2 * t)});
  }
  for (auto _ : Estado) {
    DibujarCurva(Lienzo, Puntos, Validez, colorRed, colorRed, TEstiloPluma::epSolida, true, false);
    benchmark::ClobberMemory();
  }
  Estado.SetItemsProcessed(Estado.iterations() * 3600);
}
BENCHMARK(BM_Curva3600)->Unit(benchmark::kMicrosecond);
