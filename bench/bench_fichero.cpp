// Cost of the mechanism file on the test fixture (a four-bar with a fixed
// four-bar dyad, 13 entity sections): loading it into an empty model (the
// model's close included) and saving it (the text, then the atomic save with
// its fsync and rename, into a private folder under the system's temporary
// folder); and loading a damaged copy with 20,000 sections that no entity
// takes, with a count that covers them, placed after the frame sections or
// before them (each then a warning, gathered in one message).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/CarpetaTemporal.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnServicioMensajes.h"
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
    const bool Limpio = CargarMecanismo(M.Arbol, Ruta).Limpia;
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

// Messages of the damaged loads, dropped.
class TMensajesMudos final : public TServicioMensajes {
 public:
  void Informar(const std::string&) override {}
  void Advertir(const std::string&) override {}
  void Error(const std::string&) override {}
  TRespuesta Confirmar(const std::string&, TBotonesPregunta) override {
    return TRespuesta::resCancelar;
  }
  std::optional<std::string> PedirTexto(const std::string&, const std::string&,
                                        const std::string&) override {
    return std::nullopt;
  }
};

// Arg 0: the sections after the frame; 1: between the entities and the frame.
void BM_CargarFicheroDanado(benchmark::State& State) {
  InstalarPizarra();
  TMensajesMudos Mudos;
  TServicioMensajes* Anterior = InstalarServicioMensajes(&Mudos);
  std::string Bytes = BytesFixture();
  std::string Secciones;
  for (int k = 1; k <= 20000; ++k)
    Secciones += "[Basura " + std::to_string(k) + "]\r\nTipo Entidad=Nada\r\n\r\n";
  const std::string Cuenta = "N\xBA Entidades=";
  const std::size_t c = Bytes.find(Cuenta + "13\r\n");
  if (c != std::string::npos) Bytes.replace(c + Cuenta.size(), 2, "20013");
  if (State.range(0) == 0)
    Bytes += Secciones;
  else
    Bytes.insert(Bytes.find("[Descripcion]\r\n"), Secciones);
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  EscribirBytes(Ruta, Bytes);
  for (auto _ : State) {
    TMontaje M;
    benchmark::DoNotOptimize(CargarMecanismo(M.Arbol, Ruta));
  }
  VaciarSeccionesTransportadas();
  InstalarServicioMensajes(Anterior);
  EnganchesPizarra() = {};
}
BENCHMARK(BM_CargarFicheroDanado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
