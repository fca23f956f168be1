#pragma once
// What the benchmarks that open windows share.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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

