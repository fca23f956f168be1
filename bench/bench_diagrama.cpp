// Cost of the diagram on a 3601-position cycle: framing both axes, and
// drawing four curves (with their ticks, grids and current-position marks)
// on the recording canvas of the tests. The X quantity is the crank's
// position, the Y one the position Y of four points. The drawing is also
// given as a multiple of a bare reference run in the same process: the same
// stored values read straight from the entities, mapped with plain
// arithmetic and drawn segment by segment on the same canvas.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "UnTBarra.h"
#include "UnTPunto.h"

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/PizarraLienzo.h"
#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"

namespace {

constexpr int Posiciones = 3601;
constexpr int Curvas = 4;

struct TMundoDiagramaBanco {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TDiadaMontada D1 = M.CrearDiadaFija(*F.A);
  TDiadaMontada D2 = M.CrearDiadaFija(*F.B);
  TLienzoGrabador Lienzo{TTamano{800, 600}};
  TPizarraLienzo Pizarra{Lienzo, TTamano{800, 600}};
  TDiagrama D;

  TMundoDiagramaBanco() {
    EnganchesPizarra().VistaActual = [] { return TVistaPizarra::vistaDiagramas; };
    M.SetNumeroPosiciones(Posiciones + 1);
    DefinicionCiclo().LongitudCiclo = Posiciones;
    TPunto* P[Curvas] = {F.A, F.B, D1.C, D2.C};
    for (int i = 1; i <= Posiciones; ++i) {
      const Real t = (i - 1) * 0.1L * Pi / 180;
      F.Manivela->SetAngulo(i, t);
      F.Manivela->MarcarResuelta(i, true, true, false);
      for (int k = 0; k < Curvas; ++k) {
        P[k]->SetPosicion(i, Vector(std::cos(t), (k + 1) * std::sin(t + k)));
        P[k]->MarcarResuelta(i, true, true, false);
      }
    }
    for (TPunto* p : P) {
      D.AgregarPunto(p);
      p->SetComponentesDiagrama(2, 1u << compY);
    }
    D.Inicializar();
    D.Ejes[1].Variable = 2;
    D.Ejes[1].Componente = compY;
    D.Ejes[0].Rejilla = D.Ejes[1].Rejilla = true;
    D.Encuadrar();
  }
};

TMundoDiagramaBanco& Mundo() {
  static TMundoDiagramaBanco W;
  return W;
}

using Reloj = std::chrono::steady_clock;

// The bare run: the stored values read straight from the entities, mapped
// with the same arithmetic and drawn as the curve drawer draws a segment.
void DibujoReferencia(TMundoDiagramaBanco& W) {
  W.Lienzo.Limpiar();
  const TParametrosPizarra& Par = ParametrosPizarra();
  const Real sx = Par.ObtenerEscalaRanura(5, TMagnitudEscala::magnitudPosicion);
  const Real sy = Par.ObtenerEscalaRanura(6, TMagnitudEscala::magnitudPosicion);
  const TVector Foco = Par.Focos[5];
  for (const TEntidadMecanica* E : W.D.Puntos()) {
    const auto* P = static_cast<const TPunto*>(E);
    TPuntoEntero Anterior{};
    for (int i = 1; i <= Posiciones; ++i) {
      const Real x = W.F.Manivela->GetAngulo(i) * 180 / Pi, y = P->GetPosicion(i).Y;
      const TPuntoEntero Q{64 + static_cast<int>(sx * (x - Foco.X)), 568 - static_cast<int>(sy * (y - Foco.Y))};
      if (i > 1) {
        W.Lienzo.MoverA(Anterior);
        W.Lienzo.LineaA(Q);
      }
      Anterior = Q;
    }
  }
}

double SegundosReferencia() {
  TMundoDiagramaBanco& W = Mundo();
  const auto Inicio = Reloj::now();
  int n = 0;
  do {
    DibujoReferencia(W);
    ++n;
  } while (Reloj::now() - Inicio < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(Reloj::now() - Inicio).count() / n;
}

void BM_Encuadrar(benchmark::State& Estado) {
  TMundoDiagramaBanco& W = Mundo();
  for (auto _ : Estado) W.D.Encuadrar();
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_Encuadrar)->Unit(benchmark::kMicrosecond);

void BM_Dibujar(benchmark::State& Estado) {
  TMundoDiagramaBanco& W = Mundo();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    W.Lienzo.Limpiar();
    W.D.Dibujar(1800);
  }
  const double t = std::chrono::duration<double>(Reloj::now() - Inicio).count() /
                   static_cast<double>(Estado.iterations());
  Estado.counters["x_referencia"] = t / SegundosReferencia();
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones * Curvas);
}
BENCHMARK(BM_Dibujar)->Unit(benchmark::kMicrosecond);

void BM_DibujoReferencia(benchmark::State& Estado) {
  TMundoDiagramaBanco& W = Mundo();
  for (auto _ : Estado) DibujoReferencia(W);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones * Curvas);
}
BENCHMARK(BM_DibujoReferencia)->Unit(benchmark::kMicrosecond);

}  // namespace
