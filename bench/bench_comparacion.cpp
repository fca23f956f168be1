// The curve comparison: the alignment tables of two closed curves (as a
// multiple of one view's matrix written out by hand), one drag
// step (current errors and the whole picture painted offscreen; with the
// window's starting layers it should stay under 16 ms, one frame) and the
// flattening of the 13-point ellipse.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "UnDibujoComparacion.h"
#include "UnDibujoComparacionBezier.h"
#include "UnLienzoARGBQt.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"
#include "UnVistaComparacion.h"

namespace {

// A closed wavy loop of N points; B is A shifted and squeezed.
TCurva2D Lazo(int N, double Ax, double Ay) {
  TCurva2D c;
  c.SetPuntos(N, true);
  for (int i = 0; i < N; ++i) {
    const double t = 2 * M_PI * i / N;
    c.X[i] = Ax * std::cos(t) + 3 * std::cos(5 * t);
    c.Y[i] = Ay * std::sin(t) + 2 * std::sin(3 * t);
    c.Parametros[i] = i;
  }
  c.Actualizar();
  return c;
}

void Preparar(int N) {
  ReiniciarGestoresComparacion();
  GestorCurvas().SetCurva(0, Lazo(N, 100, 60));
  GestorCurvas().SetCurva(1, Lazo(N, 90, 70));
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    GestorCurvas().GetCurva(a).Actualizar();
    GestorCurvas().ActualizarCurvaTransformada(a);
    GestorTurning().CalcularTurning(a);
  }
  GestorGlobal().DimensionarVectores();
}

void BM_TablasErrores(benchmark::State& Estado) {
  Preparar(static_cast<int>(Estado.range(0)));
  for (auto _ : Estado) {
    GestorGlobal().CalcularTablasErrores();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TablasErrores)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The reference for the tables: the absolute view's matrix alone, written
// out by hand over plain arrays (every start pair, every vertex distance).
// The tables hold five such views and the turning distances.
void BM_TablaAbsolutaReferencia(benchmark::State& Estado) {
  const int n = static_cast<int>(Estado.range(0));
  const TCurva2D a = Lazo(n, 100, 60), b = Lazo(n, 90, 70);
  std::vector<Real> m(static_cast<std::size_t>(n) * n);
  for (auto _ : Estado) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        Real s = 0;
        for (int k = 0; k < n; ++k) {
          const int p = (i + k) % n, q = (j + k) % n;
          s += std::sqrt((b.X[q] - a.X[p]) * (b.X[q] - a.X[p]) + (b.Y[q] - a.Y[p]) * (b.Y[q] - a.Y[p]));
        }
        m[static_cast<std::size_t>(i) * n + j] = s;
      }
    benchmark::DoNotOptimize(m.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TablaAbsolutaReferencia)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PasoArrastre(benchmark::State& Estado) {
  Preparar(200);
  GestorGlobal().CalcularTablasErrores();
  QImage imagen(1200, 700, QImage::Format_ARGB32_Premultiplied);
  TEstadoVistaComparacion vista;
  vista.Redimensionar(imagen.width(), imagen.height());
  vista.ActualizarMiniaturas();
  TOpcionesDibujoComparacion opciones;
  opciones.Vista = vistaRelRotacionOptima;
  opciones.SlotArrastrado = 1;
  // 0: the layers the window starts with (its own all off); 1: every layer,
  // the 40,000 labelled alignments of the optimisation layer among them.
  if (Estado.range(0) == 1)
    for (int c = capaVectoresAbsoluto; c <= capaCurvaH; ++c) opciones.Capas[c] = true;
  double x = 0;
  for (auto _ : Estado) {
    // What a mouse move on slot B does: a new origin, its copy, the errors.
    x = x > 50 ? 0 : x + 1;
    GestorCurvas().SetOrigen(1, Vector(x, 0));
    GestorCurvas().ActualizarCurvaTransformada(1);
    GestorGlobal().CalcularErroresActuales();
    TLienzoARGBQt lienzo(imagen);
    TDibujoComparacion(lienzo, vista).Pintar(opciones);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PasoArrastre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AplanarElipse(benchmark::State& Estado) {
  const auto puntos = PuntosElipse(PuntoFijo(6, 6), PuntoFijo(406, 306));
  const TRectanguloFijo recorte{0, 0, 800 * UnoFijo, 600 * UnoFijo};
  TAplanadorBezier aplanador;
  for (auto _ : Estado) {
    aplanador.Aplanar(puntos, recorte);
    benchmark::DoNotOptimize(aplanador.Cuenta());
  }
}
BENCHMARK(BM_AplanarElipse);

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
