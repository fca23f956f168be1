// Cost of the main window's refresh funnel and board redraw, paid on every
// mouse move over the board, for the four-bar with a fixed dyad (pivot
// (14, 2), links 6 and 6) at the default layers, the layers window created
// as at start-up so that the board's drawing pass is installed:
//   - Refrescar at position 0: the solve with instant centres, then the redraw;
//   - Redibujar at position 0: the board's clear, the layers' drawing pass
//     (DibujarVista) on the QImage back buffer and the copy to the widget;
//   - Redibujar with accumulation over a 73-position cycle in the Ciclo view;
//   - the metafile capture of the position-0 redraw, with its size in bytes;
//   - the property editor's ActualizarCeldas on the four-bar's root (its six
//     sections rewritten from the entities and the grid repainted);
//   - the tree panel's caption and state-icon refresh of a drag step
//     (ActualizarArbol and the view's repaint);
//   - a reset of the tree panel's model with its expandAll, on the four-bar
//     carrying 50 fixed dyads (added for that benchmark and deleted after it).
// The window is shown on the offscreen platform at 1920 x 1080; its board's
// size is reported with each benchmark. Everything the folder code writes
// goes to a temporary home that is removed at the end.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <memory>
#include <vector>

#include "BancosVentana.h"
#include "UnArbol.h"
#include "UnCIRs.h"
#include "UnCodigoEntidad.h"
#include "UnEnlacePaneles.h"
#include "UnPizarraNucleo.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnPantalla.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnTAplicacion.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTEntidadMotora.h"
#include "UnTMec4Barras.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"
#include "UnVistaArbol.h"

namespace {

constexpr int LongitudCicloBanco = 73;  // 0, 5, ... 360 degrees
constexpr int PosicionesCicloBanco = LongitudCicloBanco + 1;

constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }

void Motor(int Posicion, Real Angulo, Real W) {
  EntidadMotora().SetPosicion(Posicion, Angulo);
  EntidadMotora().SetVelocidad(Posicion, W);
  EntidadMotora().SetAceleracion(Posicion, 0);
}

// The main window with a mechanism open, built in the window's own tree as
// a new mechanism is: the default four-bar (pivots (0, 0) and (8, 0); 3, 7,
// 5), its crank the motor, and a fixed dyad on B (pivot (14, 2), links 6 and 6).
struct TBancoVentana {
  std::unique_ptr<TVentanaPrincipal> Ventana;
  // The layers window, created after the main window as at start-up: it
  // installs the board's drawing pass and hears the factories.
  std::unique_ptr<QObject> Capas;
  // The tree panel, shown: it hears the tree and paints it.
  std::unique_ptr<TPanelArbolMecanismo> PanelArbol;
  TPuntoExtremo* C = nullptr;  // the dyad's joint: solved only when everything assembles

  TBancoVentana() {
    Ventana = std::make_unique<TVentanaPrincipal>();
    TVentanaPrincipal& v = *Ventana;
    Capas = CrearPanelFiltrosGraficos();
    PanelArbol = std::make_unique<TPanelArbolMecanismo>();
    v.CargarSolapasVisualizacion();
    v.SetModoEdicion(true);

    TArbolMecanismo& Arbol = v.ArbolMecanismo();
    TNodoArbol* R = CrearMecanismoArbol(Arbol, codigoMec4Barras);
    static_cast<TMec4Barras*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    TNodoArbol* D = CrearDiadaArbol(codigoDiada4BarrasFija, Arbol, R->GetHijo(2), nullptr);
    static_cast<TDiada4BarrasFija*>(D->GetDatos())->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(Arbol);
    static_cast<TApoyo*>(D->GetHijo(2)->GetDatos())->SetPosicion(0, Vector(14, 2));
    static_cast<TBarra*>(D->GetHijo(0)->GetPrimerHijo()->GetDatos())->SetLongitud(6);
    static_cast<TBarra*>(D->GetHijo(1)->GetPrimerHijo()->GetDatos())->SetLongitud(6);
    C = static_cast<TPuntoExtremo*>(D->GetHijo(1)->GetDatos());

    // Laid out and painted once, as on screen.
    v.setWindowState(Qt::WindowNoState);
    v.setGeometry(0, 0, 1920, 1080);
    v.show();
    PanelArbol->setGeometry(0, 0, 260, 600);
    PanelArbol->show();
    QCoreApplication::processEvents();
  }
  ~TBancoVentana() {
    Ventana->CerrarMecanismo();
    PanelArbol.reset();
    Ventana.reset();
    Capas.reset();
  }
  TBancoVentana(const TBancoVentana&) = delete;
  TBancoVentana& operator=(const TBancoVentana&) = delete;

  void InformarPizarra(benchmark::State& Estado) const {
    Estado.counters["ancho_pizarra"] = Ventana->Pizarra->width();
    Estado.counters["alto_pizarra"] = Ventana->Pizarra->height();
  }
};

TBancoVentana* Banco = nullptr;

void BM_RefrescarCuatroBarrasDiada(benchmark::State& Estado) {
  TVentanaPrincipal& v = *Banco->Ventana;
  v.SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  v.SetAcumulacion(false);
  v.SetPosicionActual(0);
  DimensionarCIRs(DefinicionCiclo().NumeroPosiciones);
  Motor(0, 0, 10);
  v.Refrescar();
  if (!Banco->C->GetPosicionValida(0)) {
    Estado.SkipWithError("the four-bar with its dyad was not solved at position 0");
    return;
  }
  int i = 0;
  for (auto _ : Estado) {
    // The crank advancing 0.1 degree per refresh.
    EntidadMotora().SetPosicion(0, (i++ % 3600) * Pi / 1800);
    v.Refrescar();
  }
  benchmark::DoNotOptimize(Banco->C->GetPosicion(0));
  Banco->InformarPizarra(Estado);
}
BENCHMARK(BM_RefrescarCuatroBarrasDiada)->Unit(benchmark::kMicrosecond);

// The editing position solved once, in the Editor view.
bool PrepararPosicionCero(benchmark::State& Estado) {
  TVentanaPrincipal& v = *Banco->Ventana;
  v.SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  v.SetAcumulacion(false);
  v.SetPosicionActual(0);
  DimensionarCIRs(DefinicionCiclo().NumeroPosiciones);
  Motor(0, Pi / 3, 10);
  v.Refrescar();
  if (!Banco->C->GetPosicionValida(0)) {
    Estado.SkipWithError("the four-bar with its dyad was not solved at position 0");
    return false;
  }
  return true;
}

void BM_RedibujarCuatroBarrasDiada(benchmark::State& Estado) {
  if (!PrepararPosicionCero(Estado)) return;
  TVentanaPrincipal& v = *Banco->Ventana;
  // The layers draw: halfway along the crank the board is not blank.
  const TVector O = MundoAPixel(Vector(0, 0)), A = MundoAPixel(Vector(1.5, 2.598076));
  const QColor Medio = v.Pizarra->MapaBits().pixelColor(static_cast<int>((O.X + A.X) / 2),
                                                        static_cast<int>((O.Y + A.Y) / 2));
  if (Medio != QColor(0, 0, 0)) {
    Estado.SkipWithError("the board shows no crank: the layers' drawing pass is not installed");
    return;
  }
  for (auto _ : Estado) v.Redibujar(0);
  Banco->InformarPizarra(Estado);
}
BENCHMARK(BM_RedibujarCuatroBarrasDiada)->Unit(benchmark::kMicrosecond);

// The refresh funnel's share of the property editor, shown on the root.
void BM_ActualizarCeldasEditor(benchmark::State& Estado) {
  if (!PrepararPosicionCero(Estado)) return;
  TPanelEditorEntidades Editor;
  TNodoArbol* Raiz = Banco->Ventana->ArbolMecanismo().GetPrimero();
  Editor.SetNodo(Raiz);
  Editor.show();
  QCoreApplication::processEvents();
  if (Editor.Editor().Secciones.size() != 6) {
    Estado.SkipWithError("the four-bar's root does not show its six sections");
    return;
  }
  for (auto _ : Estado) Editor.ActualizarCeldas();
  Estado.counters["filas"] = Editor.Editor().NumeroFilas();
}
BENCHMARK(BM_ActualizarCeldasEditor)->Unit(benchmark::kMicrosecond);

// The capture of the board to an enhanced metafile: the same redraw on a
// recording of the board's client size.
void BM_CapturaMetarchivo(benchmark::State& Estado) {
  if (!PrepararPosicionCero(Estado)) return;
  TVentanaPrincipal& v = *Banco->Ventana;
  for (auto _ : Estado) {
    const TDestinoTemporal Destino(*v.Pizarra, TDestinoPizarra::destinoMetarchivo);
    v.Pizarra->Borrar();
    v.DibujarVista(0);
  }
  Estado.counters["bytes_emf"] = static_cast<double>(v.Pizarra->Metarchivo().size());
  Banco->InformarPizarra(Estado);
}
BENCHMARK(BM_CapturaMetarchivo)->Unit(benchmark::kMicrosecond);

void BM_RedibujarAcumulacionCiclo(benchmark::State& Estado) {
  TVentanaPrincipal& v = *Banco->Ventana;
  TArbolMecanismo& Arbol = v.ArbolMecanismo();
  // The cycle as the cycle window would leave it: arrays sized, positions
  // 1 .. 73 solved once.
  SetNumeroPosicionesArbol(Arbol, PosicionesCicloBanco);
  EntidadMotora().SetNumeroPosiciones(PosicionesCicloBanco);
  DefinicionCiclo().NumeroPosiciones = PosicionesCicloBanco;
  DefinicionCiclo().LongitudCiclo = LongitudCicloBanco;
  DimensionarCIRs(PosicionesCicloBanco);
  for (int i = 1; i <= LongitudCicloBanco; ++i) {
    Motor(i, (i - 1) * Pi / 36, 10);
    v.CalcularInstante(i, true, true);
    if (!Banco->C->GetPosicionValida(i)) {
      Estado.SkipWithError("the four-bar with its dyad was not solved over the cycle");
      return;
    }
  }
  v.SetCicloCalculado(true);
  v.SetVistaActual(Vista(TVistaPizarra::vistaCiclo));
  if (v.GetVistaActual() != Vista(TVistaPizarra::vistaCiclo)) {
    Estado.SkipWithError("the window has no Ciclo view");
    return;
  }
  v.SetPosicionActual(1);
  v.SetAcumulacion(true);
  for (auto _ : Estado) v.Redibujar(v.PosicionActual);
  Banco->InformarPizarra(Estado);
  v.SetAcumulacion(false);
  v.SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  v.SetPosicionActual(0);
}
BENCHMARK(BM_RedibujarAcumulacionCiclo)->Unit(benchmark::kMicrosecond);

// A drag step's tree refresh: the captions and the state icons from the
// solved position, then the view painted.
void BM_RefrescoArbol(benchmark::State& Estado) {
  if (!PrepararPosicionCero(Estado)) return;
  TVentanaPrincipal& v = *Banco->Ventana;
  QWidget* Lienzo = Banco->PanelArbol->ArbolMecanismo->viewport();
  for (auto _ : Estado) {
    v.ActualizarArbol(0);
    Lienzo->repaint();
  }
}
BENCHMARK(BM_RefrescoArbol)->Unit(benchmark::kMicrosecond);

// One model reset, as a tree update that changed a state icon causes,
// with the expandAll and the selection that follow it, on the four-bar
// carrying 50 fixed dyads on B.
void BM_ReinicioArbolCincuentaDiadas(benchmark::State& Estado) {
  if (!PrepararPosicionCero(Estado)) return;
  TArbolMecanismo& Arbol = Banco->Ventana->ArbolMecanismo();
  TNodoArbol* R = Arbol.GetPrimero();
  std::vector<TNodoArbol*> Diadas;
  for (int i = 0; i < 50; ++i)
    Diadas.push_back(CrearDiadaArbol(codigoDiada4BarrasFija, Arbol, R->GetHijo(2), nullptr));
  Estado.counters["nodos"] = Arbol.GetNumeroNodos();
  int Icono = 1;
  for (auto _ : Estado) {
    Arbol.ComenzarActualizacion();
    Icono = 3 - Icono;
    R->SetIndiceEstado(Icono);
    Arbol.TerminarActualizacion();
  }
  for (TNodoArbol* D : Diadas) Arbol.Eliminar(D);
  EliminarNodosVacios(Arbol);
}
BENCHMARK(BM_ReinicioArbolCincuentaDiadas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBancosVentana(argc, argv, Banco, [] {}); }
