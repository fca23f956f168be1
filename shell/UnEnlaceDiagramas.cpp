#include "UnEnlaceDiagramas.h"

#include <QAction>
#include <QString>
#include <QTimer>
#include <QToolButton>

#include "UnBarraDiagramas.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnEnlacePaneles.h"
#include "UnFormularios.h"
#include "UnObservadorPaneles.h"
#include "UnPanelColores.h"
#include "UnPanelDiagramas.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnParametrosPizarra.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMecanica.h"
#include "UnVentanaPrincipal.h"

namespace {

TBarraDiagramas* Barra() { return Formularios().Obtener<TBarraDiagramas>(frmBarraDiagramas); }

void Redibujar() {
  if (VentanaPrincipal) VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
}

void RefrescarZoom() {
  if (const auto& h = EnganchesVentana().ActualizarTextoZoom) h();
}

// A change of the diagram's choice or colours: the result windows that show
// the same colours follow.
void DiagramaCambiado() {
  if (auto* S = Formularios().Obtener<TPanelExportar>(frmPanelExportar); S && S->isVisible())
    S->Repintar();
  if (auto* C = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
      C && C->isVisible())
    C->ActualizarColores();
}

// The lists go with the window (FormDestroy): the entities that remain are
// freed later without the observer, and the diagram outlives them all.
void VaciarListas() {
  TDiagrama& D = Diagrama();
  for (bool DeEslabones : {false, true}) {
    const std::vector<TEntidadMecanica*> Lista = D.Lista(DeEslabones);
    for (TEntidadMecanica* E : Lista)
      DeEslabones ? D.EliminarEslabon(E) : D.EliminarPunto(E);
  }
  D.DatosEjeX.Entidad = nullptr;
}

}  // namespace

int EjeSolapaEscala(const std::string& Titulo) {
  const QString T = QString::fromStdString(Titulo).trimmed();
  if (T == QLatin1String("Eje X")) return 0;
  if (T == QLatin1String("Eje Y")) return 1;
  return -1;
}

std::unique_ptr<QObject> CrearPanelDiagramas() {
  auto Panel = std::make_unique<TPanelDiagramas>();
  TPanelDiagramas* P = Panel.get();
  TDiagrama& D = Diagrama();

  P->AlCerrar = [] {
    if (VentanaPrincipal) VentanaPrincipal->SetVisibilidadDiagramas(false);
  };
  // A grid click pauses the animation and lets it go on afterwards.
  P->PausarAnimacion = [] {
    if (VentanaPrincipal) VentanaPrincipal->Temporizador->stop();
  };
  P->ReanudarAnimacion = [] {
    if (VentanaPrincipal && VentanaPrincipal->EstadoAnimacion == 2) VentanaPrincipal->Temporizador->start();
  };
  P->AlCambiar = &DiagramaCambiado;
  P->Redibujar = &Redibujar;
  P->ObtenerPanelColores = [] { return Formularios().Obtener<TPanelColores>(frmPanelColores); };
  P->ObtenerSelector = [] {
    return Formularios().Obtener<TPanelSelectorCompVarEntidad>(frmPanelSelectorCompVarEntidad);
  };
  P->PulsarEncuadre = [] {
    if (TBarraDiagramas* B = Barra()) B->BotonEncuadre->click();
  };
  // The framing is the mechanism's presentation: a computed cycle stays.
  P->AplicarGuardado = [](const std::function<void()>& Cambio) {
    AplicarGuardado(VentanaPrincipal, Cambio, TAlcanceCambio::acPresentacion);
  };
  P->SituarEnPizarra();

  // The diagram calls up into the main window.
  D.Enganches.SetPosicionActual = [](int Posicion) {
    if (VentanaPrincipal) VentanaPrincipal->SetPosicionActual(Posicion);
  };
  D.Enganches.Refrescar = [] {
    if (VentanaPrincipal) VentanaPrincipal->Refrescar();
  };
  D.Enganches.ActualizarTextoZoom = &RefrescarZoom;

  // The board's edited axis and the generator's framing (set again, after
  // whatever cleared the hooks since the diagram was created).
  D.Instalar();
  TObservadorPaneles& O = TomarObservadorPaneles();
  O.Diagramas = &D;
  TEnganchesVentana& h = EnganchesVentana();
  h.DibujarDiagrama = [](int Posicion) { Diagrama().Dibujar(Posicion); };
  h.InicializarDiagramas = [P] {
    Diagrama().Inicializar();
    Diagrama().EjeEscala = 1;
    P->ActualizarPanel();
  };
  h.MagnitudEjeDiagrama = [] { return static_cast<int>(Diagrama().MagnitudEje(Diagrama().EjeEscala)); };
  h.RefrescarDiagramas = [P] { P->ActualizarPanel(); };

  QObject::connect(P, &QObject::destroyed, [&O] {
    if (O.Diagramas == &Diagrama()) O.Diagramas = nullptr;
    VaciarListas();
    TEnganchesDiagrama& g = Diagrama().Enganches;
    g.SetPosicionActual = nullptr;
    g.Refrescar = nullptr;
    g.ActualizarTextoZoom = nullptr;
    TEnganchesVentana& e = EnganchesVentana();
    e.DibujarDiagrama = nullptr;
    e.InicializarDiagramas = nullptr;
    e.MagnitudEjeDiagrama = nullptr;
    e.RefrescarDiagramas = nullptr;
    SoltarObservadorPaneles();
  });
  return Panel;
}

std::unique_ptr<QObject> CrearBarraDiagramas() {
  auto Nueva = std::make_unique<TBarraDiagramas>();
  TBarraDiagramas* B = Nueva.get();
  TEnganchesVentana& h = EnganchesVentana();
  h.ActualizarBotonesDiagramas = [B] { B->ActualizarBotones(); };
  // The configuration window's button follows its flag (through its action).
  h.BotonVisibilidadDiagramas = [B](bool Visible) {
    if (QAction* A = B->BotonVisibilidadDiagramas->defaultAction())
      A->setChecked(Visible);
    else
      B->BotonVisibilidadDiagramas->setChecked(Visible);
  };
  QObject::connect(B, &QObject::destroyed, [] {
    TEnganchesVentana& e = EnganchesVentana();
    e.ActualizarBotonesDiagramas = nullptr;
    e.BotonVisibilidadDiagramas = nullptr;
  });
  return Nueva;
}
