// Cost of the mechanism file on the test fixture (a four-bar with a fixed
// four-bar dyad, 13 entity sections): loading it into an empty model (the
// model's close included) and saving it (the text, then the atomic save with
// its fsync and rename, into a private folder under the system's temporary
// folder).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/CarpetaTemporal.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTVersionInfo.h"

namespace {

// The test fixture, with the running version in place of the recorded one
// (the load then shows no version warning).
std::string BytesFixture() {
  std::string b = LeerBytes(std::filesystem::path(KINETRA_FIXTURES) / "mecanismo" /
                            "cuatro_barras_diada.Mec");
  const std::string Clave = "[Kinetra]\r\nVersi\xF3n=";
  const std::size_t i = b.find(Clave);
  std::string Version;
  if (i != std::string::npos && Utf8AWindows1252(VersionAplicacion(), Version)) {
    const std::size_t Desde = i + Clave.size();
    b.replace(Desde, b.find("\r\n", Desde) - Desde, Version);
  }
  return b;
}

// The board of the fixture: Href = 768 - (738 - 600) = 630.
void InstalarPizarra() {
  TEnganchesPizarra& P = EnganchesPizarra();
  P.TamanoPantalla = [] { return TTamanoPantalla{1024, 768}; };
  P.AlturaVentanaPrincipal = [] { return 738; };
  P.AlturaPizarra = [] { return 600; };
}

void BM_CargarFichero(benchmark::State& State) {
  InstalarPizarra();
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  EscribirBytes(Ruta, BytesFixture());
  for (auto _ : State) {
    TMontaje M;
    const bool Limpio = CargarMecanismo(M.Arbol, Ruta);
    benchmark::DoNotOptimize(Limpio);
    if (!Limpio) State.SkipWithError("the fixture did not read cleanly");
  }
  EnganchesPizarra() = {};
}
BENCHMARK(BM_CargarFichero)->Unit(benchmark::kMicrosecond);

void BM_GuardarFichero(benchmark::State& State) {
  InstalarPizarra();
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  EscribirBytes(Ruta, BytesFixture());
  TMontaje M;
  if (!CargarMecanismo(M.Arbol, Ruta)) State.SkipWithError("the fixture did not read cleanly");
  EntidadMotora().InicializarPosicion();
  M.ResolverPosicion(0);
  const std::string Salida = Carpeta.Ruta("salida.Mec");
  for (auto _ : State) {
    const TResultadoGuardado r = GuardarMecanismo(M.Arbol, Salida);
    if (!r.Correcto) State.SkipWithError(r.Motivo.c_str());
  }
  VaciarSeccionesTransportadas();
  EnganchesPizarra() = {};
}
BENCHMARK(BM_GuardarFichero)->Unit(benchmark::kMicrosecond);

}  // namespace
