// Cost of the graphic layers' drawing pass itself, without the main window:
// the four-bar with a fixed dyad (pivot (14, 2), links 6 and 6, a load at C)
// solved at 60 degrees, drawn on a 1000 x 700 board framed as the tests frame
// it (50 px per unit), on the recording canvas of the tests (which logs every
// primitive) and on a QImage through QPainter. Four scenes:
//   - the default layers;
//   - every layer of the four tabs offered in the Editor view shown, with
//     every switch of every entity on;
//   - the Ciclo view over a 361-position cycle (0 to 360 degrees, step 1)
//     with the trajectories and hodographs of every point;
//   - accumulation: positions 1 .. 73 of a 73-position cycle, then the current one.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <memory>
#include <type_traits>

#include "../tests/model/MecanismosPrueba.h"
#include "../tests/support/PizarraLienzo.h"
#include "UnCIRs.h"
#include "UnDibujoCapas.h"
#include "UnFiltrosGraficos.h"
#include "UnLienzoGrabador.h"
#include "UnMatematicas.h"
#include "UnObservadorPaneles.h"
#include "UnParametrosPizarra.h"
#include "UnPizarraNucleo.h"
#include "UnProveedorCapasCIR.h"
#include "UnTDefinicionCiclo.h"
#include "UnTLienzoQt.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPreferencias.h"

namespace {

constexpr int Ancho = 1000;
constexpr int Alto = 700;

// The layers hearing the factories, the mechanism, and the pass's context.
struct TBancoCapas {
  TFiltrosGraficos Filtros;
  TObservadorPaneles Observador;
  std::unique_ptr<TMontaje> M;
  std::unique_ptr<TProveedorCapasCIR> Proveedor;
  TCuatroBarrasMontado F;
  TDiadaMontada D;
  TVistaPizarra Vista = TVistaPizarra::vistaEditor;
  int Posicion = 0;

  TBancoCapas() {
    Observador.Capas = &Filtros;
    Observador.Movimiento = &MovimientoRelativo();
    InstalarObservadorEntidades(&Observador);
    M = std::make_unique<TMontaje>();
    Filtros.EstablecerBarraFija(dynamic_cast<TBarra*>(M->Contenedor.GetComponente(0)));
    Filtros.RestablecerCapas();
    Proveedor = std::make_unique<TProveedorCapasCIR>(Filtros);
    InstalarProveedorEslabonesCIR(Proveedor.get());
    EnganchesPizarra().VistaActual = [this] { return Vista; };
    EnganchesPizarra().PosicionActual = [this] { return Posicion; };
    TParametrosPizarra& P = ParametrosPizarra();
    P.Zooms[0] = 1;
    P.Escalas[0] = {50, 5, 0.5, 5};
    P.Focos[0] = Vector(-2, 9);
    F = M->CrearCuatroBarras();
    D = M->CrearDiadaFija(*F.B);
    D.Pivote->SetPosicion(0, Vector(14, 2));
    D.Eslabon0->SetLongitud(6);
    D.Eslabon1->SetLongitud(6);
    D.C->FuerzaExterna = Vector(0, -10);
    Ciclo(1, 0, 0);
  }
  ~TBancoCapas() {
    M.reset();
    InstalarProveedorEslabonesCIR(nullptr);
    InstalarObservadorEntidades(nullptr);
    EnganchesPizarra() = {};
  }

  void Resolver(int i) {
    M->ResolverPosicion(i);
    CalcularCIRsAbsolutos(i);
    CalcularCIRsRelativos(i);
  }
  // Positions 1 .. N at Inicio + (i - 1) Paso degrees, and position 0 at 60.
  void Ciclo(int N, Real Inicio, Real Paso) {
    M->SetNumeroPosiciones(N + 1);
    DefinicionCiclo().NumeroPosiciones = N + 1;
    DimensionarCIRs(N + 1);
    for (int i = 1; i <= N; ++i) {
      TMontaje::Motor(i, (Inicio + (i - 1) * Paso) * Pi / 180, 10, 0);
      Resolver(i);
    }
    TMontaje::Motor(0, Pi / 3, 10, 0);
    Resolver(0);
    DefinicionCiclo().LongitudCiclo = N;
    Filtros.ActualizarEntidadesCapas();
  }

  TContextoDibujo Contexto(TLienzo& L, int i) const {
    TContextoDibujo C;
    C.Posicion = i;
    C.Vista = Vista;
    C.CicloCalculado = DefinicionCiclo().LongitudCiclo > 0;
    C.CurvasOfrecidas = Filtros.GetSolapasOfrecidas()[solapaCurvas];
    C.Lienzo = &L;
    C.Rectangulo = Rectangulo(0, 0, Ancho, Alto);
    return C;
  }
};

TBancoCapas* Banco = nullptr;

// The canvases: the recording one, cleared after every pass, and a QImage.
struct TGrabador {
  TLienzoGrabador Lienzo{TTamano{Ancho, Alto}};
  void Despues() { Lienzo.Limpiar(); }
};
struct TImagen {
  QImage Imagen{Ancho, Alto, QImage::Format_RGB32};
  std::unique_ptr<TLienzoQt> Qt;
  TLienzo& Lienzo = Crear();
  TLienzo& Crear() {
    Imagen.fill(0xFFFFFF);
    Qt = std::make_unique<TLienzoQt>(Imagen);
    return *Qt;
  }
  void Despues() {}
};

// Every layer of the offered tabs shown and every switch of every entity on.
void MostrarTabsOfrecidas(TFiltrosGraficos& F) {
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    if (!F.GetSolapasOfrecidas()[static_cast<std::size_t>(SolapaCapa(Capa))]) continue;
    F.EstablecerVisibilidadCapa(Capa, true);
    F.EstablecerTodos(Capa, true);
  }
}

template <typename TLienzoBanco>
void Pase(benchmark::State& Estado, const std::function<void(TBancoCapas&)>& Preparar,
          const std::function<void(TBancoCapas&, TLienzo&)>& Dibujar) {
  TBancoCapas& B = *Banco;
  B.Filtros.RestablecerCapas();
  B.Filtros.AplicarSolapasVista(TVistaPizarra::vistaEditor, false);
  B.Vista = TVistaPizarra::vistaEditor;
  B.Posicion = 0;
  Preparar(B);
  TLienzoBanco L;
  TPizarraLienzo Tablero(L.Lienzo, TTamano{Ancho, Alto});
  std::size_t Primitivas = 0;
  for (auto _ : Estado) {
    Dibujar(B, L.Lienzo);
    if constexpr (std::is_same_v<TLienzoBanco, TGrabador>) Primitivas = L.Lienzo.Llamadas().size();
    L.Despues();
    benchmark::ClobberMemory();
  }
  if (Primitivas) Estado.counters["primitivas"] = static_cast<double>(Primitivas);
}

void Uno(TBancoCapas& B, TLienzo& L) {
  B.Filtros.DibujarCapas(B.Contexto(L, B.Posicion));
}

void PorDefecto(TBancoCapas& B) {
  B.Ciclo(1, 0, 0);
}

void TodasLasCapas(TBancoCapas& B) {
  B.Ciclo(1, 0, 0);
  MostrarTabsOfrecidas(B.Filtros);
}

void Curvas361(TBancoCapas& B) {
  B.Ciclo(361, 0, 1);
  B.Vista = TVistaPizarra::vistaCiclo;
  B.Posicion = 1;
  B.Filtros.AplicarSolapasVista(TVistaPizarra::vistaCiclo, true);
  for (TCapaGrafica C : {cgTrayectorias, cgHodografasVel, cgHodografasAcel}) {
    B.Filtros.EstablecerVisibilidadCapa(C, true);
    B.Filtros.EstablecerTodos(C, true);
  }
  for (TCapaGrafica C : {cgHodografasAcelTotal, cgHodografasAcelTang, cgHodografasAcelNorm})
    B.Filtros.EstablecerTodos(C, true);
}

void Acumulacion73(TBancoCapas& B) {
  B.Ciclo(73, 0, 5);
  B.Vista = TVistaPizarra::vistaCiclo;
  B.Posicion = 1;
}

void Acumular(TBancoCapas& B, TLienzo& L) {
  for (int i = 1; i <= DefinicionCiclo().LongitudCiclo; ++i)
    B.Filtros.DibujarCapas(B.Contexto(L, i));
  B.Filtros.DibujarCapas(B.Contexto(L, B.Posicion));
}

void BM_PaseCapasPorDefectoGrabador(benchmark::State& E) {
  Pase<TGrabador>(E, PorDefecto, Uno);
}
void BM_PaseCapasPorDefectoImagen(benchmark::State& E) {
  Pase<TImagen>(E, PorDefecto, Uno);
}
void BM_PaseCapasTodasGrabador(benchmark::State& E) {
  Pase<TGrabador>(E, TodasLasCapas, Uno);
}
void BM_PaseCapasTodasImagen(benchmark::State& E) {
  Pase<TImagen>(E, TodasLasCapas, Uno);
}
void BM_PaseCapasCurvas361Grabador(benchmark::State& E) {
  Pase<TGrabador>(E, Curvas361, Uno);
}
void BM_PaseCapasCurvas361Imagen(benchmark::State& E) {
  Pase<TImagen>(E, Curvas361, Uno);
}
void BM_PaseCapasAcumulacion73Grabador(benchmark::State& E) {
  Pase<TGrabador>(E, Acumulacion73, Acumular);
}
void BM_PaseCapasAcumulacion73Imagen(benchmark::State& E) {
  Pase<TImagen>(E, Acumulacion73, Acumular);
}
BENCHMARK(BM_PaseCapasPorDefectoGrabador)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasPorDefectoImagen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasTodasGrabador)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasTodasImagen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasCurvas361Grabador)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasCurvas361Imagen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasAcumulacion73Grabador)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaseCapasAcumulacion73Imagen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication Aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Preferencias().CargarValoresPorDefecto();
  {
    TBancoCapas B;
    Banco = &B;
    benchmark::RunSpecifiedBenchmarks();
    Banco = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
