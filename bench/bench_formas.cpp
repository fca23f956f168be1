// Cost of link shapes: drawing each predefined outline and a free shape of
// 3,000 points (1,000 pieces) as one path on the recording canvas and on the
// QImage canvas of a 1920 x 1080 board, and loading a shapes folder of 200
// files of 30 points each.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"
#include "UnTForma.h"
#include "UnTLienzoQt.h"
#include "UnTServidorFormas.h"

namespace {

constexpr int PuntosLibre = 3000;
constexpr int FicherosCarpeta = 200;

// 50 pixels per unit, the world origin at pixel (100, 100).
void InstalarPizarra() {
  TParametrosPizarra& P = ParametrosPizarra();
  P.FactorImpresion = 1;
  P.Focos[0] = Vector(-2, 2);
  P.Zooms[0] = 1;
  P.Escalas[0] = {50, 10, 5, 10};
}

TForma Predefinida(int Indice) {
  TForma F;
  F.Tipo = 0;
  F.Indice = Indice;
  F.Patron = PatronPredefinido(Indice);
  F.NumeroCurvas = 1;
  F.IndicesCurvas = {0, static_cast<int>(F.Patron.size())};
  return F;
}

// A wavy closed band along the link, in units of the link length.
TForma Libre() {
  TForma F;
  for (int i = 0; i < PuntosLibre; ++i) {
    const Real t = 2 * Pi * i / PuntosLibre;
    const Real r = 0.5L + 0.05L * std::sin(40 * t);
    F.Patron.push_back(Vector(0.5L + r * std::cos(t), 0.2L * r * std::sin(t)));
  }
  F.NumeroCurvas = 1;
  F.IndicesCurvas = {0, PuntosLibre};
  return F;
}

template <typename TDibujo>
void Dibujar(benchmark::State& Estado, TLienzo& Lienzo, const TForma& F, TDibujo Despues) {
  InstalarPizarra();
  for (auto _ : Estado) {
    F.Dibujar(Lienzo, Vector(4, -3), colorYellow, colorBlack, 12, 0.3L, TEstiloBrocha::ebSolida);
    Despues();
    benchmark::ClobberMemory();
  }
  Estado.SetItemsProcessed(Estado.iterations() * static_cast<long long>(F.Patron.size()));
}

// Arg: the predefined index 0..4, or 5 for the free shape.
TForma FormaDe(const benchmark::State& Estado) {
  const int i = static_cast<int>(Estado.range(0));
  return i < NumeroFormasPredefinidas ? Predefinida(i) : Libre();
}

void BM_FormaGrabador(benchmark::State& Estado) {
  const TForma F = FormaDe(Estado);
  TLienzoGrabador Lienzo(TTamano{1920, 1080});
  Dibujar(Estado, Lienzo, F, [&Lienzo] { Lienzo.Limpiar(); });
}
BENCHMARK(BM_FormaGrabador)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FormaQImage(benchmark::State& Estado) {
  const TForma F = FormaDe(Estado);
  QImage Imagen(1920, 1080, QImage::Format_RGB32);
  Imagen.fill(Qt::white);
  TLienzoQt Lienzo(Imagen);
  Dibujar(Estado, Lienzo, F, [] {});
}
BENCHMARK(BM_FormaQImage)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The folder is written once and removed at exit.
struct TCarpetaFormas {
  std::filesystem::path Ruta =
      std::filesystem::temp_directory_path() / ("kinetra-bench-formas-" + std::to_string(::getpid()));
  TCarpetaFormas() {
    std::filesystem::create_directories(Ruta);
    const TPatronForma P = PatronPredefinido(0);
    for (int f = 0; f < FicherosCarpeta; ++f) {
      TFicheroDatos Fichero{std::string()};
      Fichero.SeleccionarSeccion("DatosForma");
      Fichero.EscribirTexto("Nombre", "Forma " + std::to_string(f));
      Fichero.EscribirEntero("NPuntos", static_cast<int>(P.size()) - 1);
      Fichero.SeleccionarSeccion("Coordenadas");
      for (std::size_t i = 0; i + 1 < P.size(); ++i)
        Fichero.EscribirVector("P" + std::to_string(i + 1), MultiplicarVector(P[i], 0.25L));
      (void)Fichero.FicheroIni().GuardarComo((Ruta / ("Forma " + std::to_string(f) + ".txt")).string());
    }
  }
  ~TCarpetaFormas() {
    std::error_code ec;
    std::filesystem::remove_all(Ruta, ec);
  }
};

void BM_CargarCarpetaFormas(benchmark::State& Estado) {
  static const TCarpetaFormas Carpeta;
  const std::string Ruta = Carpeta.Ruta.string() + "/";
  for (auto _ : Estado) {
    TServidorFormas Servidor(Ruta);
    benchmark::DoNotOptimize(Servidor.GetFormasLibres().data());
    if (Servidor.GetFormasLibres().size() != FicherosCarpeta) Estado.SkipWithError("files not loaded");
  }
  Estado.SetItemsProcessed(Estado.iterations() * FicherosCarpeta);
}
BENCHMARK(BM_CargarCarpetaFormas)->Unit(benchmark::kMillisecond);

}  // namespace
