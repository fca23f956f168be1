// Per-position cost of the point and link kinematics the solver runs at
// every cycle position (placing a point on a turning link with its
// acceleration split and centre of curvature, and a link's instant centre),
// of sizing the per-position arrays for a cycle, of drawing a force trace,
// and of solving a four-bar with a fixed dyad at one position (kinematics
// alone, then with joint forces and the equilibrating torque) and over a
// 3600-position cycle; and the same for a loaded slider-crank, one position
// with either link driving and a 3600-position crank-driven cycle; the
// four-bar with its dyad carrying a spring and a damper, likewise; and a
// 3600-position cycle of a four-bar whose coupler point carries a dyad.
// The solves are measured against a hand-written closed form of the same
// mechanism in plain double (ReferenciaCuatroBarrasDiada.h), run in the same
// program: each reports its time as a multiple of the reference's
// ("x_referencia"), and fails when the reference and the model disagree.
// A solve must not touch the heap once the arrays are sized: every operator
// new of the program is counted, and the solve benchmarks report the count
// of their measured loops (and fail when it is not 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../tests/model/DiadasDeslizaderaPrueba.h"
#include "../tests/model/DiadasInversion4Prueba.h"
#include "../tests/model/MecanismosDeslizaderaPrueba.h"
#include "../tests/model/MecanismosPrueba.h"
#include "ContadorAsignaciones.h"
#include "ReferenciaCuatroBarrasDiada.h"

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

// The four-bar (3, 7, 5 on a frame of 8) with a fixed dyad on B (pivot
// (14, 2), links 6 and 6), masses, moments of inertia, external moments and
// point loads on every part, arrays sized for Posiciones + 1 positions.
struct TBancoMecanismo {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TBancoMecanismo() {
    M.CrearCuatroBarrasDiadaCargada(F, D);
    M.SetNumeroPosiciones(Posiciones + 1);
    for (int i = 0; i <= Posiciones; ++i) TMontaje::Motor(i, i * Pi / 1800, 2, 1);
    // Warm-up: the points' lists of loading links reach their capacity.
    for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  }
};

void InformarAsignaciones(benchmark::State& Estado, long long Desde) {
  const long long n = Asignaciones.load() - Desde;
  Estado.counters["asignaciones"] = static_cast<double>(n);
  if (n != 0) Estado.SkipWithError("the solve allocated on the heap");
}

// --- The reference ------------------------------------------------------------------

using Reloj = std::chrono::steady_clock;

constexpr double PiDoble = 3.14159265358979323846;

double Segundos(Reloj::time_point Desde) {
  return std::chrono::duration<double>(Reloj::now() - Desde).count();
}

// One reference cycle: the crank at 0.1 degree steps, rate 2, acceleration 1.
void CicloReferencia(referencia::Estado& S) {
  for (int i = 1; i <= Posiciones; ++i) {
    referencia::Resolver(i * PiDoble / 1800, 2, 1, S);
    benchmark::DoNotOptimize(S);
  }
}

// The reference's time per position, from whole cycles run for 50 ms at least.
double SegundosReferencia() {
  referencia::Estado S;
  CicloReferencia(S);
  long long Ciclos = 0;
  const auto Desde = Reloj::now();
  do {
    CicloReferencia(S);
    ++Ciclos;
  } while (Segundos(Desde) < 0.05);
  return Segundos(Desde) / static_cast<double>(Ciclos * Posiciones);
}

// The measured time per position as a multiple of the reference's.
void InformarReferencia(benchmark::State& Estado, double SegundosPorPosicion) {
  Estado.counters["x_referencia"] = SegundosPorPosicion / SegundosReferencia();
}

// Angles compared as turns: the model keeps [0, 2 pi], atan2 (-pi, pi].
double DiferenciaAngulos(Real a, double b) {
  const double d = std::fmod(std::fabs(static_cast<double>(a) - b), 2 * PiDoble);
  return std::min(d, 2 * PiDoble - d);
}

// The model and the reference at a handful of crank angles: every link's
// angle, angular velocity and acceleration within 1e-9. The first
// disagreement, or empty.
std::string DesacuerdoReferencia(TBancoMecanismo& B) {
  TBarra* Barras[5] = {B.F.Manivela, B.F.Acoplador, B.F.Balancin, B.D.Eslabon0, B.D.Eslabon1};
  std::string Desacuerdo;
  for (const double Grados : {0.0, 37.0, 90.0, 161.5, 250.0, 333.3}) {
    const double Theta = Grados * PiDoble / 180;
    TMontaje::Motor(0, Theta, 2, 1);
    B.M.ResolverPosicion(0);
    referencia::Estado S;
    referencia::Resolver(Theta, 2, 1, S);
    for (int k = 0; k < 5; ++k) {
      const TBarra& L = *Barras[k];
      const double W = static_cast<double>(L.GetVelocidadAngular(0));
      const double Alfa = static_cast<double>(L.GetAceleracionAngular(0));
      const double d[3] = {DiferenciaAngulos(L.GetAngulo(0), S.L[k].Angulo),
                           std::fabs(W - S.L[k].W), std::fabs(Alfa - S.L[k].Alfa)};
      for (int j = 0; j < 3; ++j)
        if (!(d[j] <= 1e-9) && Desacuerdo.empty())
          Desacuerdo = "the reference disagrees with the model at " + std::to_string(Grados) +
                       " degrees, link " + std::to_string(k) + ", quantity " + std::to_string(j);
    }
  }
  TMontaje::Motor(0, 0, 0, 0);
  return Desacuerdo;
}

// The reference's position as the model's benchmarks step theirs.
void BM_ReferenciaCuatroBarrasDiada(benchmark::State& Estado) {
  TBancoMecanismo B;
  if (const std::string d = DesacuerdoReferencia(B); !d.empty()) {
    Estado.SkipWithError(d.c_str());
    return;
  }
  referencia::Estado S;
  int i = 0;
  const long long Desde = Asignaciones.load();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    referencia::Resolver((i++ % Posiciones) * PiDoble / 1800, 2, 1, S);
    benchmark::DoNotOptimize(S);
  }
  const double t = Segundos(Inicio) / static_cast<double>(Estado.iterations());
  InformarAsignaciones(Estado, Desde);
  InformarReferencia(Estado, t);
}
BENCHMARK(BM_ReferenciaCuatroBarrasDiada);

// One model position at position 0, the crank advancing 0.1 degree per
// iteration: kinematics alone (Dinamica false) or with forces.
void PosicionModelo(benchmark::State& Estado, bool Dinamica) {
  TBancoMecanismo B;
  if (const std::string d = DesacuerdoReferencia(B); !d.empty()) {
    Estado.SkipWithError(d.c_str());
    return;
  }
  int i = 0;
  const long long Desde = Asignaciones.load();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    TMontaje::Motor(0, (i++ % Posiciones) * Pi / 1800, 2, 1);
    B.M.ResolverPosicion(0, true, Dinamica);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(0));
  }
  const double t = Segundos(Inicio) / static_cast<double>(Estado.iterations());
  InformarAsignaciones(Estado, Desde);
  InformarReferencia(Estado, t);
  TMontaje::Motor(0, 0, 0, 0);
}

void BM_CinematicaCuatroBarrasDiada(benchmark::State& Estado) {
  PosicionModelo(Estado, false);
}
BENCHMARK(BM_CinematicaCuatroBarrasDiada);

void BM_PosicionCuatroBarrasDiada(benchmark::State& Estado) {
  PosicionModelo(Estado, true);
}
BENCHMARK(BM_PosicionCuatroBarrasDiada);

void BM_CicloCuatroBarrasDiada(benchmark::State& Estado) {
  TBancoMecanismo B;
  if (const std::string d = DesacuerdoReferencia(B); !d.empty()) {
    Estado.SkipWithError(d.c_str());
    return;
  }
  const long long Desde = Asignaciones.load();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) {
    for (int i = 1; i <= Posiciones; ++i) B.M.ResolverPosicion(i);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(Posiciones));
  }
  const double t = Segundos(Inicio) / static_cast<double>(Estado.iterations() * Posiciones);
  InformarAsignaciones(Estado, Desde);
  InformarReferencia(Estado, t);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_CicloCuatroBarrasDiada)->Unit(benchmark::kMillisecond);

// The reference's 3600 positions of the cycle above.
void BM_CicloReferenciaCuatroBarrasDiada(benchmark::State& Estado) {
  {
    TBancoMecanismo B;
    if (const std::string d = DesacuerdoReferencia(B); !d.empty()) {
      Estado.SkipWithError(d.c_str());
      return;
    }
  }
  referencia::Estado S;
  const long long Desde = Asignaciones.load();
  const auto Inicio = Reloj::now();
  for (auto _ : Estado) CicloReferencia(S);
  const double t = Segundos(Inicio) / static_cast<double>(Estado.iterations() * Posiciones);
  InformarAsignaciones(Estado, Desde);
  InformarReferencia(Estado, t);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_CicloReferenciaCuatroBarrasDiada)->Unit(benchmark::kMillisecond);

// The slider-crank (crank 3, coupler 7, null eccentricity, P (1.5, 0)) with
// masses, moments of inertia, external moments and point loads on its parts,
// arrays sized for Posiciones + 1 positions: the crank at 0.1 degree steps,
// rate 2, acceleration 1; the slider over its stroke from 2.6 to 8.4, rate
// -1.5, acceleration 0.5.
struct TBancoBielaManivela {
  TMontaje M;
  TBielaManivelaMontado F;

  explicit TBancoBielaManivela(bool Deslizadera) {
    F = M.CrearBielaManivelaCargada(false);
    M.SetNumeroPosiciones(Posiciones + 1);
    if (Deslizadera) EntidadMotora().SetNodo(F.Corredera->GetNodo());
    for (int i = 0; i <= Posiciones; ++i) {
      if (Deslizadera)
        TMontaje::Motor(i, SDeslizadera(i), -1.5, 0.5);
      else
        TMontaje::Motor(i, i * Pi / 1800, 2, 1);
    }
    // Warm-up: the points' lists of loading links reach their capacity.
    for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  }
  static Real SDeslizadera(int i) { return 2.6L + 5.8L * (i % Posiciones) / Posiciones; }
};

// One slider-crank position at position 0, kinematics, forces and the
// driving link's balance, driven by the crank or by the slider.
void PosicionBielaManivela(benchmark::State& Estado, bool Deslizadera) {
  TBancoBielaManivela B(Deslizadera);
  int i = 0;
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    const int k = i++ % Posiciones;
    if (Deslizadera)
      TMontaje::Motor(0, TBancoBielaManivela::SDeslizadera(k), -1.5, 0.5);
    else
      TMontaje::Motor(0, k * Pi / 1800, 2, 1);
    B.M.ResolverPosicion(0);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(0));
  }
  InformarAsignaciones(Estado, Desde);
  if (B.F.Mecanismo->GetBloqueada(0)) Estado.SkipWithError("the slider-crank did not assemble");
  TMontaje::Motor(0, 0, 0, 0);
}

void BM_PosicionBielaManivelaManivela(benchmark::State& Estado) {
  PosicionBielaManivela(Estado, false);
}
BENCHMARK(BM_PosicionBielaManivelaManivela);

void BM_PosicionBielaManivelaDeslizadera(benchmark::State& Estado) {
  PosicionBielaManivela(Estado, true);
}
BENCHMARK(BM_PosicionBielaManivelaDeslizadera);

// The 3600 positions of a crank-driven cycle of the slider-crank.
void BM_CicloBielaManivela(benchmark::State& Estado) {
  TBancoBielaManivela B(false);
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    for (int i = 1; i <= Posiciones; ++i) B.M.ResolverPosicion(i);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(Posiciones));
  }
  InformarAsignaciones(Estado, Desde);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_CicloBielaManivela)->Unit(benchmark::kMillisecond);

// --- A coupler point carrying a dyad -------------------------------------------------

// The loaded four-bar with a loaded coupler point on its coupler and a
// loaded fixed four-bar dyad hung on that point (its default geometry laid
// out from the point at a crank angle of 0): 3600 positions with forces, the
// crank at 0.1 degree steps, rate 2, acceleration 1.
void BM_CicloPuntoAsociado(benchmark::State& Estado) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TMontaje::CargarCuatroBarras(F);
  auto* C = TMontaje::De<TPuntoExtremo>(CrearPuntoAsociado(F.Acoplador->GetNodo()));
  C->Masa = 0.4;
  C->FuerzaExterna = Vector(3, -7);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 0, 0);
  M.ResolverPosicion(0);
  const TDiadaMontada D = M.CrearDiadaFija(*C);
  TMontaje::CargarEslabones({{D.Eslabon0, 1.2, 0.4, 0}, {D.Eslabon1, 0.9, 0.6, 1}});
  M.SetNumeroPosiciones(Posiciones + 1);
  for (int i = 0; i <= Posiciones; ++i) TMontaje::Motor(i, i * Pi / 1800, 2, 1);
  // Warm-up: the points' lists of loading links reach their capacity.
  for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    for (int i = 1; i <= Posiciones; ++i) M.ResolverPosicion(i);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(Posiciones));
  }
  InformarAsignaciones(Estado, Desde);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
  TMontaje::Motor(0, 0, 0, 0);
}
BENCHMARK(BM_CicloPuntoAsociado)->Unit(benchmark::kMillisecond);

// --- The double slider and the slider-guide mechanisms --------------------------------

// The loaded double slider (guides at 0 and 90 degrees, bar 7): slider 1
// over -1.9 .. 11.9 or slider 2 over -6.9 .. 6.9, rate -1.5, acceleration 0.5.
void PosicionDobleDeslizadera(benchmark::State& Estado, bool PorDeslizadera2) {
  TMontaje M;
  const TDobleDeslizaderaMontado F = CrearDobleDeslizaderaCargada(M, false);
  M.SetNumeroPosiciones(1);
  if (PorDeslizadera2) EntidadMotora().SetNodo(F.Corredera2->GetNodo());
  const Real Desde0 = PorDeslizadera2 ? -6.9L : -1.9L;
  const auto S = [Desde0](int k) { return Desde0 + 13.8L * (k % Posiciones) / Posiciones; };
  for (int k = 0; k < Posiciones; ++k) {
    TMontaje::Motor(0, S(k), -1.5, 0.5);
    M.ResolverPosicion(0);
  }
  int i = 0;
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    TMontaje::Motor(0, S(i++), -1.5, 0.5);
    M.ResolverPosicion(0);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(0));
  }
  InformarAsignaciones(Estado, Desde);
  if (F.Mecanismo->GetBloqueada(0)) Estado.SkipWithError("the double slider did not assemble");
  TMontaje::Motor(0, 0, 0, 0);
}

void BM_PosicionDobleDeslizadera1(benchmark::State& Estado) {
  PosicionDobleDeslizadera(Estado, false);
}
BENCHMARK(BM_PosicionDobleDeslizadera1);

void BM_PosicionDobleDeslizadera2(benchmark::State& Estado) {
  PosicionDobleDeslizadera(Estado, true);
}
BENCHMARK(BM_PosicionDobleDeslizadera2);

// One crank-driven position with forces of a loaded slider-guide mechanism
// (21, 22 or 23, eccentricities on), the crank at 0.1 degree steps.
void BM_PosicionMecanismoGuia(benchmark::State& Estado) {
  TMontaje M;
  const TGuiaMontado F = CrearMecanismoGuiaCargado(M, static_cast<int>(Estado.range(0)), true);
  M.SetNumeroPosiciones(1);
  for (int k = 0; k < Posiciones; ++k) {
    TMontaje::Motor(0, k * Pi / 1800, 2, 1);
    M.ResolverPosicion(0);
  }
  int i = 0;
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    TMontaje::Motor(0, (i++ % Posiciones) * Pi / 1800, 2, 1);
    M.ResolverPosicion(0);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(0));
  }
  InformarAsignaciones(Estado, Desde);
  benchmark::DoNotOptimize(F.Mecanismo);
  TMontaje::Motor(0, 0, 0, 0);
}
BENCHMARK(BM_PosicionMecanismoGuia)
    ->Arg(codigoMecDeslizadera)
    ->Arg(codigoMecInversion3)
    ->Arg(codigoMecInversion4);

// --- The slider-family dyads ----------------------------------------------------------------

// The loaded four-bar (with its fixed four-bar dyad) carrying one of each
// slider-family dyad built: 27 on B, 26 on the coupler, 32 from A on the
// rocker (bar 6.8), 28, 29 and 30 on B (guide bars 11), 33 from A to the C
// of the 27 (guide bar 12); the crank at 0.1 degree steps, rate 2,
// acceleration 1. Where a dyad does not assemble it is only skipped.
struct TBancoDiadasDeslizadera {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TBancoDiadasDeslizadera() {
    M.CrearCuatroBarrasDiadaCargada(F, D);
    M.SetNumeroPosiciones(Posiciones + 1);
    TMontaje::Motor(0, 0, 2, 1);
    M.ResolverPosicion(0);
    const TDiadaBielaManivelaMontada C = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.B);
    CrearDiadaBielaManivela(M, codigoDiadaBielaDeslizanteFija, *F.Acoplador);
    CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaMovil, *F.A, F.Balancin).Barra->SetLongitud(6.8);
    M.ResolverPosicion(0);
    const auto Fija = [this](int Codigo, TNodoArbol* A, TNodoArbol* B, int Hijo, Real Guia) {
      TNodoArbol* R = CrearDiadaArbol(Codigo, M.Arbol, A, B);
      static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
      TMontaje::De<TEslabon>(R->GetHijo(Hijo)->GetPrimerHijo())->SetLongitud(Guia);
    };
    Fija(codigoDiadaDeslizaderaFija, F.B->GetNodo(), nullptr, 3, 11);
    Fija(codigoDiadaInversion3Fija, F.B->GetNodo(), nullptr, 1, 11);
    Fija(codigoDiadaInversion4Fija, F.B->GetNodo(), nullptr, 2, 32.0L / 3);
    Fija(codigoDiadaDeslizaderaInversion3Movil, F.A->GetNodo(), C.B->GetNodo(), 1, 12);
    ActualizarCdgEslabones(M.Arbol);
    M.SetNumeroPosiciones(Posiciones + 1);
    for (int i = 0; i <= Posiciones; ++i) TMontaje::Motor(i, i * Pi / 1800, 2, 1);
    // Warm-up: the points' lists of loading links reach their capacity.
    for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  }
};

// The loaded fourth inversion carrying a moving fourth-inversion dyad from
// its crank's end A to its coupler's end B (default geometry) and a fixed
// slider dyad on B (guide bar 11); the crank at 0.1 degree steps, rate 2,
// acceleration 1. Where a dyad does not assemble it is only skipped.
struct TBancoInversion4Diadas {
  TMontaje M;

  TBancoInversion4Diadas() {
    const TGuiaMontado G = CrearMecanismoGuiaCargado(M, codigoMecInversion4, false);
    M.SetNumeroPosiciones(Posiciones + 1);
    TMontaje::Motor(0, 0, 2, 1);
    M.ResolverPosicion(0);
    CrearDiadaInversion4(M, codigoDiadaInversion4Movil, *G.A, G.B);
    TNodoArbol* R = CrearDiadaArbol(codigoDiadaDeslizaderaFija, M.Arbol, G.B->GetNodo(), nullptr);
    static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    TMontaje::De<TEslabon>(R->GetHijo(3)->GetPrimerHijo())->SetLongitud(11);
    ActualizarCdgEslabones(M.Arbol);
    M.SetNumeroPosiciones(Posiciones + 1);
    for (int i = 0; i <= Posiciones; ++i) TMontaje::Motor(i, i * Pi / 1800, 2, 1);
    for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  }
};

// One position with forces.
template <typename TBanco>
void BM_PosicionConDiadas(benchmark::State& Estado) {
  TBanco B;
  int i = 0;
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    TMontaje::Motor(0, (i++ % Posiciones) * Pi / 1800, 2, 1);
    B.M.ResolverPosicion(0);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(0));
  }
  InformarAsignaciones(Estado, Desde);
  TMontaje::Motor(0, 0, 0, 0);
}
BENCHMARK(BM_PosicionConDiadas<TBancoDiadasDeslizadera>)->Name("BM_PosicionDiadasDeslizadera");
BENCHMARK(BM_PosicionConDiadas<TBancoInversion4Diadas>)->Name("BM_PosicionInversion4Diadas");

// The 3600 positions of a crank-driven cycle.
template <typename TBanco>
void BM_CicloConDiadas(benchmark::State& Estado) {
  TBanco B;
  const long long Desde = Asignaciones.load();
  for (auto _ : Estado) {
    for (int i = 1; i <= Posiciones; ++i) B.M.ResolverPosicion(i);
    benchmark::DoNotOptimize(EntidadMotora().GetParEquilibrante(Posiciones));
  }
  InformarAsignaciones(Estado, Desde);
  Estado.SetItemsProcessed(Estado.iterations() * Posiciones);
}
BENCHMARK(BM_CicloConDiadas<TBancoDiadasDeslizadera>)
    ->Name("BM_CicloDiadasDeslizadera")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CicloConDiadas<TBancoInversion4Diadas>)
    ->Name("BM_CicloInversion4Diadas")
    ->Unit(benchmark::kMillisecond);

// --- Springs and dampers -------------------------------------------------------------------

// The loaded four-bar (with its fixed four-bar dyad) carrying a moving spring
// from A to the dyad's C (unloaded at 0 degrees, stiffness 3) and a fixed
// damper on C (coefficient 0.5); the crank at 0.1 degree steps, rate 2,
// acceleration 1.
struct TBancoMuelles {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  TBancoMuelles() {
    M.CrearCuatroBarrasDiadaCargada(F, D);
    M.SetNumeroPosiciones(Posiciones + 1);
    TMontaje::Motor(0, 0, 2, 1);
    M.ResolverPosicion(0);
    M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, D.C).Elemento->Constante = 3;
    M.CrearDiadaElemento(codigoDiadaAmortiguadorFija, *D.C).Elemento->Constante = 0.5;
    M.SetNumeroPosiciones(Posiciones + 1);
    for (int i = 0; i <= Posiciones; ++i) TMontaje::Motor(i, i * Pi / 1800, 2, 1);
    for (int i = 0; i <= Posiciones; ++i) M.ResolverPosicion(i);
  }
};
BENCHMARK(BM_PosicionConDiadas<TBancoMuelles>)->Name("BM_PosicionMuelles");
BENCHMARK(BM_CicloConDiadas<TBancoMuelles>)->Name("BM_CicloMuelles")->Unit(benchmark::kMillisecond);

}  // namespace
