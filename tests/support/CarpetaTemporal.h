#pragma once
// A private temporary folder for one test, removed with everything in it when
// the test ends, and whole-file byte helpers.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TCarpetaTemporal {
public:
  explicit TCarpetaTemporal(const std::string& Prefijo = "kinetra") {
    std::string plantilla =
        (std::filesystem::temp_directory_path() / (Prefijo + "-XXXXXX")).string();
    if (::mkdtemp(plantilla.data())) ruta = plantilla;
  }
  ~TCarpetaTemporal() {
    std::error_code ec;
    if (!ruta.empty()) std::filesystem::remove_all(ruta, ec);
  }
  TCarpetaTemporal(const TCarpetaTemporal&) = delete;
  TCarpetaTemporal& operator=(const TCarpetaTemporal&) = delete;

  // Empty when the folder could not be made.
  const std::filesystem::path& Ruta() const { return ruta; }
  std::string Ruta(const std::string& Nombre) const { return (ruta / Nombre).string(); }
  // Names in the folder (or a subfolder), sorted.
  std::vector<std::string> Entradas(const std::filesystem::path& Sub = {}) const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(ruta / Sub))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

private:
  std::filesystem::path ruta;
};

inline std::string LeerBytes(const std::filesystem::path& Ruta) {
  std::ifstream f(Ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EscribirBytes(const std::filesystem::path& Ruta, const std::string& Bytes) {
  std::ofstream f(Ruta, std::ios::binary);
  f << Bytes;
}
