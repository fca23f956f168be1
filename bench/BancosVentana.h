#pragma once
// What the benchmarks that open windows share: a temporary home, and the
// program's start-up around one world of windows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "UnPantalla.h"
#include "UnPathsKinetra.h"
#include "UnTAplicacion.h"
#include "UnTPreferencias.h"

// A fresh home for the run (HOME, the XDG folders inside it and the runtime
// folder), removed at the end, so that neither Qt nor the program's folders
// touch the real one.
class THogarTemporal {
 public:
  THogarTemporal() {
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/kinetra-bench-XXXXXX";
    if (!mkdtemp(plantilla.data())) return;
    ruta = plantilla;
    setenv("HOME", ruta.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", ruta.c_str(), 1);  // mkdtemp made it 0700, as Qt wants
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
      const std::string carpeta = ruta + "/" + v;
      std::filesystem::create_directory(carpeta);
      setenv(v, carpeta.c_str(), 1);
    }
  }
  ~THogarTemporal() {
    std::error_code e;
    if (!ruta.empty()) std::filesystem::remove_all(ruta, e);
  }
  THogarTemporal(const THogarTemporal&) = delete;
  THogarTemporal& operator=(const THogarTemporal&) = delete;
  bool Valido() const { return !ruta.empty(); }

 private:
  std::string ruta;
};

// The benchmarks' main: the offscreen platform in a temporary home, the
// folders and the application, default preferences without a file and a
// 1920 x 1080 screen; then Preparar (preferences of the run) and the
// benchmarks with one TMundo alive, reached through Mundo.
template <typename TMundo, typename TPreparar>
int EjecutarBancosVentana(int argc, char** argv, TMundo*& Mundo, TPreparar Preparar) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  THogarTemporal Hogar;
  if (!Hogar.Valido()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InicializarCarpetas();
  TAplicacion Aplicacion(argc, argv);
  Preferencias().CargarValoresPorDefecto();
  Preferencias().EstablecerFichero({});
  ProveedorPantalla() = [] { return TTamanoPantalla{1920, 1080}; };
  Preparar();
  {
    TMundo M;
    Mundo = &M;
    benchmark::RunSpecifiedBenchmarks();
    Mundo = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
