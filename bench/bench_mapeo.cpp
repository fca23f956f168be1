// Cost of one world-to-pixel and one pixel-to-world conversion in the Editor
// view, with the relative-motion frame off and on. Every drawn point of every
// layer goes through these.
#include <benchmark/benchmark.h>

#include "UnParametrosPizarra.h"

namespace {

// Installs the hooks the main window would: Editor view, position 0, and a
// frame that is switched on or off.
struct TEntornoMapeo {
  explicit TEntornoMapeo(bool ConMarco) {
    EnganchesPizarra() = TEnganchesPizarra{};
    EnganchesPizarra().TamanoPantalla = [] { return TTamanoPantalla{1920, 1080}; };
    EnganchesPizarra().VistaActual = [] { return TVistaPizarra::vistaEditor; };
    EnganchesPizarra().PosicionActual = [] { return 0; };
    if (ConMarco)
      EnganchesPizarra().MarcoRelativo = [](int) {
        return TMarcoRelativo{true, Vector(0.5L, -1.25L), 0.7L};
      };
    ParametrosPizarra().Inicializar();
  }
  ~TEntornoMapeo() { EnganchesPizarra() = TEnganchesPizarra{}; }
};

void BM_MundoAPixel(benchmark::State& Estado) {
  TEntornoMapeo Entorno(Estado.range(0) != 0);
  TVector P = Vector(1.5L, -2.25L);
  for (auto _ : Estado) {
    benchmark::DoNotOptimize(P);
    TVector Pixel = MundoAPixel(P);
    benchmark::DoNotOptimize(Pixel);
    P.X += 1e-6L;
  }
}

void BM_PixelAMundo(benchmark::State& Estado) {
  TEntornoMapeo Entorno(Estado.range(0) != 0);
  TPuntoEntero Pixel{640, 400};
  for (auto _ : Estado) {
    benchmark::DoNotOptimize(Pixel);
    TVector P = PixelAMundo(Pixel);
    benchmark::DoNotOptimize(P);
    Pixel.X = (Pixel.X + 1) & 1023;
  }
}

}  // namespace

BENCHMARK(BM_MundoAPixel)->ArgName("marco")->Arg(0)->Arg(1);
BENCHMARK(BM_PixelAMundo)->ArgName("marco")->Arg(0)->Arg(1);
