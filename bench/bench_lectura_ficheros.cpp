// Reading large data files, at sizes that double: a path curve file of
// 12,500 to 100,000 points (one "Coordenadas" section, a key per point), and
// a mechanism file of the four-bar carrying 50 to 800 fixed four-bar dyads,
// each hung on the previous dyad's joint (a section per entity): loaded into
// an empty model, and read through the data file alone (every section
// selected, every key read). A read proportional to the file keeps the time
// per point or per dyad flat: the "BigO" line fits the times to N, and the
// per-item rate shows the growth from one size to the next (a doubling of the
// time for a doubling of N). Last, emptying the tree of the four-bar with 400
// to 1,600 such dyads, as closing, a new mechanism and an open do: each size's
// time as a multiple of the one before it in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/CarpetaTemporal.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"

namespace {

// A path file of N points: parameter in degrees, then x and y.
std::string FicheroCurva(int N) {
  std::string t = "[DatosSíntesis]\r\nNPuntos=" + std::to_string(N) +
                  "\r\nRadianes=No\r\nCerrada=No\r\n\r\n[Coordenadas]\r\n";
  for (int i = 1; i <= N; ++i) {
    t += "PS" + std::to_string(i) + '=' + std::to_string(i % 360) + ' ' +
         std::to_string(i % 1000) + ".25 " + std::to_string((i * 7) % 1000) + ".5\r\n";
  }
  return t;
}

// The curve reader takes no more points than the curve comparison (1,000), so
// the large file is read the way that reader reads its points: the data file,
// its "Coordenadas" section, three expressions a key.
void BM_LeerCurva(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("curva.txt");
  EscribirBytes(Ruta, FicheroCurva(N));
  for (auto _ : State) {
    TFicheroDatos F(Ruta);
    F.SeleccionarSeccion("Coordenadas");
    Real Suma = 0;
    for (int i = 1; i <= N; ++i) {
      const TTresReales t = F.LeerTresExpresiones("PS" + std::to_string(i));
      Suma += t.A + t.B + t.C;
    }
    if (!F.LecturaCorrecta()) State.SkipWithError("the curve did not read whole");
    benchmark::DoNotOptimize(Suma);
  }
  State.SetItemsProcessed(State.iterations() * N);
  State.SetComplexityN(N);
}
BENCHMARK(BM_LeerCurva)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The board of the fixture: Href = 768 - (738 - 600) = 630.
void InstalarPizarra() {
  TEnganchesPizarra& P = EnganchesPizarra();
  P.TamanoPantalla = [] { return TTamanoPantalla{1024, 768}; };
  P.AlturaVentanaPrincipal = [] { return 738; };
  P.AlturaPizarra = [] { return 600; };
}

// The four-bar with N dyads, saved at Ruta.
bool GuardarMecanismoDiadas(int N, const std::string& Ruta, benchmark::State& State) {
  TMontaje M;
  TPunto* Enlace = M.CrearCuatroBarras().B;
  for (int i = 0; i < N; ++i) Enlace = M.CrearDiadaFija(*Enlace).C;
  TMontaje::Motor(0, 1, 10, 0);
  M.ResolverPosicion(0);
  const TResultadoGuardado r = GuardarMecanismo(M.Arbol, Ruta);
  if (!r.Correcto) State.SkipWithError(r.Motivo.c_str());
  return r.Correcto;
}

// The load alone: the model it filled is closed outside the timing.
void BM_CargarMecanismoDiadas(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  InstalarPizarra();
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  if (GuardarMecanismoDiadas(N, Ruta, State)) {
    std::optional<TMontaje> M;
    for (auto _ : State) {
      State.PauseTiming();
      M.reset();
      M.emplace();
      State.ResumeTiming();
      if (!CargarMecanismo(M->Arbol, Ruta).Limpia) {
        State.SkipWithError("the mechanism did not read cleanly");
        break;
      }
    }
    M.reset();
  }
  State.SetItemsProcessed(State.iterations() * N);
  State.SetComplexityN(N);
  VaciarSeccionesTransportadas();
  EnganchesPizarra() = {};
}
BENCHMARK(BM_CargarMecanismoDiadas)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same file through the data file alone: what the file costs the load.
void BM_LeerFicheroDatosDiadas(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  InstalarPizarra();
  TCarpetaTemporal Carpeta("kinetra-banco");
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  if (GuardarMecanismoDiadas(N, Ruta, State)) {
    for (auto _ : State) {
      TFicheroDatos F(Ruta);
      std::size_t Bytes = 0;
      const std::vector<std::string> Secciones = F.LeerSecciones();
      for (int i = 0; i < static_cast<int>(Secciones.size()); ++i) {
        F.SeleccionarSeccion(Secciones[static_cast<std::size_t>(i)], F.FicheroIni().OrdinalSeccion(i));
        for (const std::string& Clave : F.FicheroIni().LeerClavesIndice(i))
          Bytes += F.LeerValor(Clave).size();
      }
      benchmark::DoNotOptimize(Bytes);
    }
  }
  State.SetItemsProcessed(State.iterations() * N);
  State.SetComplexityN(N);
  VaciarSeccionesTransportadas();
  EnganchesPizarra() = {};
}
BENCHMARK(BM_LeerFicheroDatosDiadas)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Seconds per emptying of each size measured so far in this run.
std::map<int, double>& SegundosVaciado() {
  static std::map<int, double> Segundos;
  return Segundos;
}

// The model's own closing: every node of the tree deleted, each entity let
// go by the registry, the motor and the container. The tree is built again
// outside the timing; "x_anterior" is the time over that of half the size.
void BM_VaciarMecanismoDiadas(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  double Segundos = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TMontaje M;
    TPunto* Enlace = M.CrearCuatroBarras().B;
    for (int i = 0; i < N; ++i) Enlace = M.CrearDiadaFija(*Enlace).C;
    State.ResumeTiming();
    const auto Desde = std::chrono::steady_clock::now();
    CerrarMecanismoArbol(M.Arbol);
    Segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - Desde).count();
    State.PauseTiming();
    if (M.Arbol.GetNumeroNodos() != 0) State.SkipWithError("the tree was not emptied");
    State.ResumeTiming();
  }
  Segundos /= static_cast<double>(State.iterations());
  SegundosVaciado()[N] = Segundos;
  if (const auto Mitad = SegundosVaciado().find(N / 2); Mitad != SegundosVaciado().end())
    State.counters["x_anterior"] = Segundos / Mitad->second;
  State.counters["ms_vaciado"] = Segundos * 1e3;
  State.SetItemsProcessed(State.iterations() * N);
  State.SetComplexityN(N);
}
BENCHMARK(BM_VaciarMecanismoDiadas)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
