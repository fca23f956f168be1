// Per-position cost of the point and link kinematics the solver runs at
// every cycle position (placing a point on a turning link with its
// acceleration split and centre of curvature, and a link's instant centre),
// of sizing the per-position arrays for a cycle, and of drawing a force trace.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEslabon.h"
#include "UnTPuntoExtremo.h"

namespace {

constexpr int Posiciones = 3600;  // 0.1 degree steps; arrays hold 3601 with position 0

// A plain rigid link: what the benchmark needs of a concrete link class.
class TEslabonBanco : public TEslabon {
public:
  TEslabonBanco(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
      : TEslabon(Owner, Numero, Nodo) {
    DimensionarEstadosDireccion(1);
  }
  void SetNumeroPosiciones(int N) override {
    DimensionarEstadosDireccion(N);
    TEslabon::SetNumeroPosiciones(N);
  }
  int GetNumeroVariables() const override { return 0; }
  int GetTipoVariable(int) const override { return 1; }
  std::string GetNombreVariable(int) const override { return ""; }
  Real GetValorVariable(int) const override { return 0; }
  void SetValorVariable(int, Real) override {}
  int GetTipoEntidad() const override { return 0; }
  std::string GetNombreTipo() const override { return "Barra"; }
  bool TieneApoyo() const override { return true; }
  void ResolverEquilibrio(int) override {}
};

// A crank: pivot O -> link L, and its end point P.
struct TManivela {
  TArbolMecanismo Arbol;
  TNodoArbol* NR = Arbol.Agregar(nullptr, 19);
  TNodoArbol* NO = Arbol.Agregar(NR, 12);
  TNodoArbol* NL = Arbol.Agregar(NO, 3);
  TNodoArbol* NP = Arbol.Agregar(NR, 13);
  TApoyo O{nullptr, 1, NO};
  TEslabonBanco L{nullptr, 2, NL};
  TPuntoExtremo P{nullptr, 1, NP};

  TManivela() {
    NO->SetDatos(&O);
    NL->SetDatos(&L);
    NP->SetDatos(&P);
    for (TEntidad* E :
         {static_cast<TEntidad*>(&O), static_cast<TEntidad*>(&L), static_cast<TEntidad*>(&P)})
      E->SetNumeroPosiciones(Posiciones + 1);
    for (int i = 0; i <= Posiciones; ++i) {
      L.SetAngulo(i, i * Pi / 1800);
      L.SetVelocidadAngular(i, 10);
      L.SetAceleracionAngular(i, 2);
    }
  }
};

void BM_PuntoEnEslabonYCentros(benchmark::State& Estado) {
  TManivela M;
  for (auto _ : Estado) {
    for (int i = 1; i <= Posiciones; ++i) {
      M.P.SituarEnEslabon(i, M.L, M.O, Vector(3, M.L.GetAngulo(i)), 0, 0, true);
      M.P.MarcarResuelta(i, true, true, false);  // centre of curvature
      M.L.MarcarResuelta(i, true, true, false);  // instant centre
    }
    benchmark::DoNotOptimize(M.P.GetCIR(Posiciones));
    benchmark::DoNotOptimize(M.L.GetCIR(Posiciones));
  }
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_PuntoEnEslabonYCentros)->Unit(benchmark::kMicrosecond);

void BM_DimensionarEntidades(benchmark::State& Estado) {
  std::vector<std::unique_ptr<TEntidad>> Entidades;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    Entidades.clear();
    for (int k = 0; k < 100; ++k) {
      Entidades.push_back(std::make_unique<TPuntoExtremo>(nullptr, k, nullptr));
      Entidades.push_back(std::make_unique<TEslabonBanco>(nullptr, k, nullptr));
    }
    Estado.ResumeTiming();
    for (auto& E : Entidades) E->SetNumeroPosiciones(Posiciones + 1);
    benchmark::ClobberMemory();
  }
  Estado.SetItemsProcessed(Estado.iterations() * 200);
}
BENCHMARK(BM_DimensionarEntidades)->Unit(benchmark::kMicrosecond);

void BM_TrazaFuerza(benchmark::State& Estado) {
  EnganchesPizarra() = TEnganchesPizarra{};
  ParametrosPizarra().Inicializar();
  TManivela M;
  DefinicionCiclo().LongitudCiclo = Posiciones;
  for (int i = 1; i <= Posiciones; ++i) {
    const Real a = i * Pi / 1800;
    M.P.MarcarResuelta(i, true, true, false);
    M.P.MarcarDinamicaValida(i);
    M.P.SetFuerza(i, Vector(5 * std::cos(a), 3 * std::sin(2 * a)));
  }
  TLienzoGrabador Lienzo;
  for (auto _ : Estado) {
    Lienzo.Limpiar();
    M.P.DibujarTrayectoria(Lienzo, 0, colorBlue);
    benchmark::DoNotOptimize(Lienzo.Llamadas().size());
  }
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
  DefinicionCiclo() = TDefinicionCiclo{};
}
BENCHMARK(BM_TrazaFuerza)->Unit(benchmark::kMicrosecond);

}  // namespace
