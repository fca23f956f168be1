// The optimiser table view over a long run (P = 200 positions, 1001 stored
// generation rows, a tenth of the positions replaced per generation):
// composing all eight layers (Redibujar without the paint; the main window
// redraws the view on every control change) and the stretched paint at zoom
// 4 into an 800 x 600 widget. Each is also given as a multiple of a bare
// reference in the same process: for the composition, every cell's id read
// from the populations table and written as one colour per layer, each
// layer blended once; for the paint, the background and one unscaled blit
// of as many pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <deque>

#include "../tests/synthesis/ReinicioEvolucion.h"
#include "UnPanelVisualizacionTabla.h"
#include "UnTFuncionAbstracta.h"

namespace {

constexpr int P = 200;
constexpr int Generaciones = 1001;

struct TRegistroBanco {
  TFuncionReal Objetivo;
  TRestriccionRealMenorIgualQ Restriccion;

  TRegistroBanco() {
    ReiniciarEvolucion();
    ConfiguracionAlgoritmoGenetico().SetNumeroIndividuosPoblacion(P);
    ProblemaOptimizacion().SetNumeroVariables(2);
    ProblemaOptimizacion().AgregarObjetivo(&Objetivo);
    ProblemaOptimizacion().AgregarRestriccion(&Restriccion);
    TModuloTablasGenetico& T = ModuloTablasGenetico();
    T.CrearTablas();
    TGeneradorAleatorio G(1);
    std::vector<int> Ids(P);
    int Siguiente = 0;
    const auto Nuevo = [&] {
      const int Id = ++Siguiente;
      T.TablaVariables.AbrirFila();
      T.TablaVariables.SetEntero(Id, 0, Id);
      T.TablaVariables.SetReal(Id, 3, static_cast<double>(G.RealAleatorio()));
      T.TablaVariables.SetReal(Id, 4, static_cast<double>(G.RealAleatorio()));
      T.TablaVariables.ConfirmarFila();
      T.TablaObjetivos.AbrirFila();
      T.TablaObjetivos.SetReal(Id, 0, static_cast<double>(G.RealAleatorio()));
      T.TablaObjetivos.ConfirmarFila();
      const bool Factible = G.EnteroAleatorio(4) != 0;
      T.TablaRestricciones.AbrirFila();
      T.TablaRestricciones.SetEntero(Id, 0, Factible ? 1 : 0);
      T.TablaRestricciones.SetEntero(Id, 1, Factible ? 0 : 1 + G.EnteroAleatorio(3));
      T.TablaRestricciones.SetReal(Id, 2, static_cast<double>(G.RealAleatorio()));
      T.TablaRestricciones.ConfirmarFila();
      return Id;
    };
    for (int g = 0; g < Generaciones; ++g) {
      for (int j = 0; j < P; ++j)
        if (g == 0 || G.EnteroAleatorio(10) == 0) Ids[static_cast<std::size_t>(j)] = Nuevo();
      T.TablaPoblaciones.AbrirFila();
      T.TablaPoblaciones.SetEntero(g + 1, 0, g);
      for (int j = 0; j < P; ++j)
        T.TablaPoblaciones.SetReal(g + 1, 2 + j, Ids[static_cast<std::size_t>(j)]);
      T.TablaPoblaciones.ConfirmarFila();
      T.TablaDominancia.AbrirFila();
      for (int j = 0; j < P; ++j)
        T.TablaDominancia.SetBooleano(g + 1, 1 + j, G.EnteroAleatorio(20) == 0);
      T.TablaDominancia.ConfirmarFila();
    }
  }
};

struct TMundoBanco {
  TRegistroBanco Registro;
  TPanelVisualizacionTabla Panel;

  TMundoBanco() {
    for (int c = 0; c < NumeroCapasTabla; ++c) {
      Panel.SetCapaVisible(c, true);
      Panel.SetOpacidadCapa(c, 128);
    }
    Panel.Redibujar();
  }
};

// Kept to the end of the process: the window must not outlive the application.
TMundoBanco& Mundo() {
  static TMundoBanco* W = new TMundoBanco;
  return *W;
}

using Reloj = std::chrono::steady_clock;

// Seconds per call of a reference, timed over 200 ms.
template <typename F>
double Segundos(F&& Llamada) {
  const auto Inicio = Reloj::now();
  int n = 0;
  do {
    Llamada();
    ++n;
  } while (Reloj::now() - Inicio < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(Reloj::now() - Inicio).count() / n;
}

// The bare composition: for each layer every cell's id read and written as
// one colour into the scratch picture, which is blended once.
void ComposicionReferencia(QImage& Mapa, QImage& Capa) {
  const TModuloTablasGenetico& T = ModuloTablasGenetico();
  Mapa.fill(Qt::transparent);
  QPainter Pintor(&Mapa);
  for (int c = 0; c < NumeroCapasTabla; ++c) {
    auto* Pixeles = reinterpret_cast<TColorARGB*>(Capa.bits());
    const int Paso = static_cast<int>(Capa.bytesPerLine() / 4);
    for (int g = 0; g < Generaciones; ++g)
      for (int j = 1; j <= P; ++j)
        Pixeles[(P - j) * Paso + g] = 0xFF000000u | static_cast<TColorARGB>(T.GetIdIndividuo(g, j));
    Pintor.setOpacity(0.5);
    Pintor.drawImage(0, 0, Capa);
  }
}

void PinturaReferencia(QImage& Destino, const QImage& Imagen) {
  QPainter p(&Destino);
  p.fillRect(Destino.rect(), QColor::fromRgba(ColorFondoTabla));
  p.drawImage(0, 0, Imagen);
}

void BM_Redibujar(benchmark::State& Estado) {
  TMundoBanco& W = Mundo();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    W.Panel.Redibujar();
    benchmark::ClobberMemory();
  }
  const double t = std::chrono::duration<double>(Reloj::now() - Inicio).count() /
                   static_cast<double>(Estado.iterations());
  QImage Mapa(Generaciones, P, QImage::Format_ARGB32), Capa = Mapa;
  Estado.counters["x_referencia"] = t / Segundos([&] { ComposicionReferencia(Mapa, Capa); });
  Estado.SetItemsProcessed(Estado.iterations() * P * Generaciones * NumeroCapasTabla);
}
BENCHMARK(BM_Redibujar)->Unit(benchmark::kMillisecond);

void BM_ComposicionReferencia(benchmark::State& Estado) {
  Mundo();
  QImage Mapa(Generaciones, P, QImage::Format_ARGB32), Capa = Mapa;
  for (auto _ : Estado) ComposicionReferencia(Mapa, Capa);
  Estado.SetItemsProcessed(Estado.iterations() * P * Generaciones * NumeroCapasTabla);
}
BENCHMARK(BM_ComposicionReferencia)->Unit(benchmark::kMillisecond);

void BM_PintarZoom4(benchmark::State& Estado) {
  TMundoBanco& W = Mundo();
  W.Panel.Vista.Zoom = 4;
  W.Panel.Vista.Desplazamiento = Vector(-300, 16);
  QImage Destino(800, 600, QImage::Format_ARGB32_Premultiplied);
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    QPainter p(&Destino);
    W.Panel.Pintar(p, Destino.size());
  }
  const double t = std::chrono::duration<double>(Reloj::now() - Inicio).count() /
                   static_cast<double>(Estado.iterations());
  const QImage Imagen(800, 600, QImage::Format_ARGB32);
  Estado.counters["x_referencia"] = t / Segundos([&] { PinturaReferencia(Destino, Imagen); });
}
BENCHMARK(BM_PintarZoom4)->Unit(benchmark::kMicrosecond);

void BM_PinturaReferencia(benchmark::State& Estado) {
  QImage Destino(800, 600, QImage::Format_ARGB32_Premultiplied);
  const QImage Imagen(800, 600, QImage::Format_ARGB32);
  for (auto _ : Estado) PinturaReferencia(Destino, Imagen);
}
BENCHMARK(BM_PinturaReferencia)->Unit(benchmark::kMicrosecond);

}  // namespace

// The window needs a widgets application; it is never shown.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication Aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
