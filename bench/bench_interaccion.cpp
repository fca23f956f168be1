// Cost of the board's mouse while it edits the mechanism, as the program
// pays it: every form created as at start-up, the window shown offscreen at
// 1920 x 1080, the Editor framed at focus (-2, 8), 50 pixels per unit.
//   - one drag step of the driving crank and one of the support O4, each a
//     mouse-move call on the board with the left button held: the clamp,
//     AjustarPunto, the motor update or the entity's Arrastrar, Refrescar
//     (solve, instant centres, layers) and the overlays. The mechanism is the
//     default four-bar (pivots (0, 0) and (8, 0); 3, 7, 5) with a fixed dyad on
//     B (pivot (14, 2), links 6 and 6) and a coupler point on the coupler;
//   - the press hit test SeleccionarCandidatos near A, where two entities
//     answer, on the four-bar with 20 fixed dyads on B;
//   - for scale, the hand-written closed form of the four-bar with its dyad
//     (positions, velocities, accelerations) for one crank angle.
// Pop-ups are recorded, never opened. Everything the folder code writes goes
// to a temporary home that is removed at the end.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <memory>

#include "BancosVentana.h"
#include "ReferenciaCuatroBarrasDiada.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnFormularios.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPantalla.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnServicioMenus.h"
#include "UnTAplicacion.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTEntidadMotora.h"
#include "UnTMec4Barras.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

namespace {

class TMenusSilenciosos final : public TServicioMenus {
 public:
  void MostrarMenu(QMenu&, const QPoint&) override { ++Mostrados; }
  int Mostrados = 0;
};

// The program's forms with the main window shown, and the mechanism in its
// tree: the four-bar, Diadas fixed dyads on B and, when asked, a coupler
// point on the coupler.
struct TBancoInteraccion {
  TVentanaPrincipal* V = nullptr;
  TPanelArbolMecanismo* Arbol = nullptr;
  TNodoArbol* Manivela = nullptr;
  TNodoArbol* O4 = nullptr;
  TPuntoExtremo* B = nullptr;

  TBancoInteraccion() {
    auto Ventana = std::make_unique<TVentanaPrincipal>();
    V = Ventana.get();
    Formularios().Registrar(frmVentanaPrincipal, std::move(Ventana));
    Formularios().CrearFormularios();
    Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
    V->CargarSolapasVisualizacion();
    V->SetModoEdicion(true);
    V->setWindowState(Qt::WindowNoState);
    V->setGeometry(0, 0, 1920, 1080);
    V->show();
    QCoreApplication::processEvents();
  }
  ~TBancoInteraccion() {
    V->CerrarMecanismo();
    Formularios().Liberar();
  }
  TBancoInteraccion(const TBancoInteraccion&) = delete;
  TBancoInteraccion& operator=(const TBancoInteraccion&) = delete;

  void Montar(int Diadas, bool PuntoAcoplador) {
    if (Arbol) Arbol->SeleccionarNodo(nullptr);
    V->CerrarMecanismo();
    V->SetModoEdicion(true);
    TArbolMecanismo& T = V->ArbolMecanismo();
    TNodoArbol* R = CrearMecanismoArbol(T, codigoMec4Barras);
    static_cast<TMec4Barras*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    Manivela = R->GetHijo(0)->GetPrimerHijo();
    O4 = R->GetHijo(3);
    B = static_cast<TPuntoExtremo*>(R->GetHijo(2)->GetDatos());
    for (int i = 0; i < Diadas; ++i) {
      TNodoArbol* D = CrearDiadaArbol(codigoDiada4BarrasFija, T, R->GetHijo(2), nullptr);
      static_cast<TDiada4BarrasFija*>(D->GetDatos())->AsignarGeometriaPorDefecto();
      static_cast<TApoyo*>(D->GetHijo(2)->GetDatos())->SetPosicion(0, Vector(14, 2 + i));
      static_cast<TBarra*>(D->GetHijo(0)->GetPrimerHijo()->GetDatos())->SetLongitud(6);
      static_cast<TBarra*>(D->GetHijo(1)->GetPrimerHijo()->GetDatos())->SetLongitud(6 + i);
    }
    if (PuntoAcoplador)
      if (TNodoArbol* P = CrearPuntoAsociado(R->GetHijo(1)->GetPrimerHijo()))
        static_cast<TPuntoAsociado*>(P->GetDatos())->PosicionRelativa = Vector(3, 0.5);
    ActualizarCdgEslabones(T);
    EntidadMotora().DefectoRotativo.Posicion = Pi / 3;
    V->ReiniciarPaneles();
    V->AccionSnap->setChecked(false);
    V->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaEditor));
    TParametrosPizarra& P = ParametrosPizarra();
    P.EstablecerFoco(TVistaPizarra::vistaEditor, Vector(-2, 8));
    P.EstablecerEscala(TVistaPizarra::vistaEditor, TMagnitudEscala::magnitudPosicion, 50);
    P.EstablecerZoom(TVistaPizarra::vistaEditor, 1);
    V->Refrescar();
  }

  void InformarPizarra(benchmark::State& Estado) const {
    Estado.counters["ancho_pizarra"] = V->Pizarra->width();
    Estado.counters["alto_pizarra"] = V->Pizarra->height();
  }
};

TBancoInteraccion* Banco = nullptr;

constexpr TEstadoTeclas Izquierdo{Qt::LeftButton, Qt::NoModifier};

// A drag of the selected node pressed at Desde, moving to and fro between
// Desde and Hasta, one mouse move per iteration.
void Arrastre(benchmark::State& Estado, TNodoArbol* Nodo, TPuntoEntero Desde, TPuntoEntero Hasta,
              std::uint8_t TipoEsperado) {
  TVentanaPrincipal& v = *Banco->V;
  Banco->Arbol->SeleccionarNodo(Nodo);
  v.PizarraMouseDown(Qt::LeftButton, Izquierdo, Desde.X, Desde.Y);
  if (v.TipoArrastre != TipoEsperado || !v.ArrastreActivo) {
    Estado.SkipWithError("the press did not start the entity drag");
    return;
  }
  // Auto-scroll ticks would move the focus; none runs while measuring.
  v.TemporizadorAutoScroll->stop();
  bool Ida = true;
  for (auto _ : Estado) {
    const TPuntoEntero P = Ida ? Hasta : Desde;
    v.PizarraMouseMove(Izquierdo, P.X, P.Y);
    Ida = !Ida;
  }
  v.PizarraMouseUp(Qt::LeftButton, TEstadoTeclas{}, Desde.X, Desde.Y);
  benchmark::DoNotOptimize(Banco->B->GetPosicion(0));
  Banco->InformarPizarra(Estado);
}

void BM_ArrastreManivela(benchmark::State& Estado) {
  Banco->Montar(1, true);
  // On the crank at world (0.74, 1.3), then to world (0, 2): 60 and 90 degrees.
  Arrastre(Estado, Banco->Manivela, {137, 335}, {100, 300}, 1);
}
BENCHMARK(BM_ArrastreManivela)->Unit(benchmark::kMicrosecond);

void BM_ArrastreApoyo(benchmark::State& Estado) {
  Banco->Montar(1, true);
  // Beside O4, then one unit to the right: O4 at (8, 0) and (9, 0).
  Arrastre(Estado, Banco->O4, {505, 398}, {555, 398}, 4);
}
BENCHMARK(BM_ArrastreApoyo)->Unit(benchmark::kMicrosecond);

void BM_SeleccionarCandidatos20Diadas(benchmark::State& Estado) {
  Banco->Montar(20, false);
  TVentanaPrincipal& v = *Banco->V;
  TMenusSilenciosos Menus;
  TServicioMenus* Anterior = InstalarServicioMenus(&Menus);
  // World (1.68, 2.66): Punto A and Barra 3 answer.
  v.Pizarra->SetPosicionRaton(TPuntoEntero{184, 267});
  for (auto _ : Estado) v.SeleccionarCandidatos(0, Izquierdo, Vector(1.68, 2.66));
  InstalarServicioMenus(Anterior);
  if (Menus.Mostrados == 0) Estado.SkipWithError("no pop-up of two candidates");
  int Candidatos = 0;
  for (const QAction* A : v.ListaEVSeleccionables->actions())
    Candidatos += A->isSeparator() ? 0 : 1;
  Estado.counters["candidatos"] = Candidatos;
}
BENCHMARK(BM_SeleccionarCandidatos20Diadas)->Unit(benchmark::kMicrosecond);

void BM_ReferenciaCuatroBarrasDiada(benchmark::State& Estado) {
  referencia::Estado S;
  bool Ida = true;
  for (auto _ : Estado) {
    referencia::Resolver(Ida ? Pi / 2 : Pi / 3, 10, 0, S);
    benchmark::DoNotOptimize(S);
    Ida = !Ida;
  }
}
BENCHMARK(BM_ReferenciaCuatroBarrasDiada)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancosVentana(argc, argv, Banco,
                               [] { Preferencias().SetManipulacionDistanciaMax(16); });
}
