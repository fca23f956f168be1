// Generating a cycle of the four-bar with a fixed dyad: 0 -> 360 degrees in
// steps of 1 degree at 10 rad/s, 361 positions, each solved with kinematics,
// instant centres and forces as the main window solves it; the event pump is
// a stub. Every generation sizes the arrays again (they keep their size) and
// the instant-centre table (rebuilt).
#include <benchmark/benchmark.h>

#include "../tests/model/MecanismosPrueba.h"
#include "UnAccesoCanvas.h"
#include "UnCIRs.h"
#include "UnTDefinicionCiclo.h"
#include "UnTGeneradorCiclo.h"

namespace {

// The four-bar (3, 7, 5 on a frame of 8) with a fixed dyad on B (pivot
// (14, 2), links 6 and 6), masses, moments of inertia, external moments and
// point loads on every part.
struct TBancoCiclo {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TBancoCiclo() {
    M.CrearCuatroBarrasDiadaCargada(F, D);

    TDefinicionCiclo& Def = DefinicionCiclo();
    Def.Contenedor = &M.Contenedor;
    Def.Inicializar();  // rotating: 0 -> 360 degrees at 10 rad/s
    Def.SetPaso(mcPosicion, 1);
    Def.ValidacionCorrecta = Def.ValidarCiclo();

    TEnganchesGenerador& h = EnganchesGenerador();
    h.CalcularInstante = [this](int i, bool Completo, bool ConFuerzas) {
      M.ResolverPosicion(i, Completo, ConFuerzas);
      if (!Completo) return;
      CalcularCIRsAbsolutos(i);
      CalcularCIRsRelativos(i);
    };
    h.ProcesarMensajes = [] {};
  }
  ~TBancoCiclo() {
    EnganchesGenerador() = {};
    DefinicionCiclo() = TDefinicionCiclo{};
    DimensionarPuntosCanvas(0);
    VaciarCIRs();
  }
  TBancoCiclo(const TBancoCiclo&) = delete;
  TBancoCiclo& operator=(const TBancoCiclo&) = delete;
};

void BM_GenerarCicloCuatroBarrasDiada(benchmark::State& Estado) {
  TBancoCiclo B;
  if (!DefinicionCiclo().ValidacionCorrecta) {
    Estado.SkipWithError("the cycle definition did not validate");
    return;
  }
  for (auto _ : Estado) {
    DefinicionCiclo().GenerarCiclo();
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(DefinicionCiclo().LongitudCiclo));
  }
  if (DefinicionCiclo().LongitudCiclo != 361) Estado.SkipWithError("not 361 positions");
  Estado.SetItemsProcessed(Estado.iterations() * DefinicionCiclo().LongitudCiclo);
}
BENCHMARK(BM_GenerarCicloCuatroBarrasDiada)->Unit(benchmark::kMicrosecond);

}  // namespace
