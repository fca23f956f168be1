// The main window's side of the board's mouse: presses dispatched by view,
// moves, releases, double clicks, the pan, the right-button zoom drag, the
// pointer confinement, auto-scroll, the coordinates read-out and the cursors
// of the empty board. Entity picking and dragging live in
// UnVentanaPrincipalArrastre.cpp.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <utility>

#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnManipulacionPizarra.h"
#include "UnModoManipulacion.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnServicioMenus.h"
#include "UnTArbolMecanismo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadElemental.h"
#include "UnTEntidadMecanica.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {
// The views as the byte GetVistaActual returns, so the switch statements below can use them as
// case labels.
constexpr std::uint8_t Editor = static_cast<std::uint8_t>(TVistaPizarra::vistaEditor);
constexpr std::uint8_t Ciclo = static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo);
constexpr std::uint8_t Diagramas = static_cast<std::uint8_t>(TVistaPizarra::vistaDiagramas);
constexpr std::uint8_t Poligonos = static_cast<std::uint8_t>(TVistaPizarra::vistaPoligonos);
constexpr std::uint8_t Sintesis = static_cast<std::uint8_t>(TVistaPizarra::vistaSintesis);
constexpr std::uint8_t Funcion = static_cast<std::uint8_t>(TVistaPizarra::vistaFuncion);
// The force magnitude's index. It is compared with GetEscalaActual, which in Poligonos tells which
// tab's sub-view is shown.
constexpr int SubvistaFuerzas = static_cast<int>(TMagnitudEscala::magnitudFuerza);

TVistaPizarra ComoVista(std::uint8_t V) {
  return static_cast<TVistaPizarra>(V);
}

// Diagramas and Funcion map the pointer through the diagram, not the world. Auto-scroll is also
// skipped in these two views.
bool ConDiagrama(std::uint8_t Vista) {
  return Vista == Diagramas || Vista == Funcion;
}

// The pointer as an offset from the view's focus: world units, or diagram
// values in the views that plot values.
TVector DesplazamientoPuntero(std::uint8_t Vista, TPuntoEntero P) {
  return ConDiagrama(Vista) ? Diagrama().PixelAValorOrigen(P.X, P.Y) : VectorPixelAMundo(P);
}

// The pointer as the running drag's confinement leaves it.
TPuntoEntero PunteroConfinado(const TVentanaPrincipal& V, int X, int Y) {
  const TPuntoEntero P{X, Y};
  // Confinement holds only while ConfinamientoActivo is set. The zoom press and the start of a pan
  // set it; the release and the opening of a pop-up menu clear it.
  return V.ConfinamientoActivo ? ConfinarPuntero(P, V.Confinamiento) : P;
}

// The relative-motion frame's angle where the mapping applies it (Editor
// and Ciclo), else 0.
Real AnguloMarcoVista(std::uint8_t Vista, int Posicion) {
  // Only Editor and Ciclo apply the relative frame's rotation, so a pan in the other views moves
  // the focus without turning the pointer's offset.
  if (Vista != Editor && Vista != Ciclo) return 0;
  const TMarcoRelativo M = MarcoRelativo(Posicion);
  return M.Activo ? M.Angulo : 0;
}

bool ConShiftOCtrl(const TEstadoTeclas& Teclas) {
  // Either modifier is enough. A right press with one held skips the entities menu and starts the
  // zoom drag instead.
  return (Teclas.Teclas & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

// The entity codes a press or double click can reach: the bar, the eccentricity and two ranges of
// codes. EntidadPulsable returns nothing for any other code.
bool EsCodigoPulsable(int Codigo) {
  return Codigo == codigoBarra || Codigo == codigoExcentricidad ||
         EnIntervalo(Codigo, codigoRecta, codigoPuntoExtremoExcentricidad) ||
         EnIntervalo(Codigo, codigoPuntoAsociado, codigoAmortiguador);
}

TMagnitudEscala Magnitud(std::uint8_t Escala) {
  // A scale byte past the last magnitude falls back to magnitude 0 rather than being cast to a
  // value the enum does not name.
  return static_cast<TMagnitudEscala>(Escala < NumeroMagnitudes ? Escala : 0);
}

Real EscalaDeMagnitud(TMagnitudEscala M) {
  switch (M) {
    case TMagnitudEscala::magnitudVelocidad:
      return EscalaVelocidad();
    case TMagnitudEscala::magnitudAceleracion:
      return EscalaAceleracion();
    case TMagnitudEscala::magnitudFuerza:
      return EscalaFuerza();
    case TMagnitudEscala::magnitudPosicion:
      break;
  }
  // Position, and any value that reaches here, uses the position scale.
  return EscalaPosicion();
}

int NumeroElementos(const QMenu& Menu) {
  // Separators are not counted, so a menu holding only separators counts as empty and the press
  // pans instead of opening it.
  int n = 0;
  for (const QAction* a : Menu.actions())
    if (!a->isSeparator()) ++n;
  return n;
}

QAction* PrimerElemento(const QMenu& Menu) {
  for (QAction* a : Menu.actions())
    if (!a->isSeparator()) return a;
  // Null when the menu holds no action or only separators.
  return nullptr;
}
}  // namespace

// --- Wiring ------------------------------------------------------------------------------

void TVentanaPrincipal::ConectarRatonPizarra() {
  // Each board callback forwards to a handler, packing the held buttons and the modifiers into one
  // TEstadoTeclas.
  Pizarra->OnMouseDown = [this](Qt::MouseButton Boton, Qt::MouseButtons Botones,
                                Qt::KeyboardModifiers Teclas, int X, int Y) {
    PizarraMouseDown(Boton, TEstadoTeclas{Botones, Teclas}, X, Y);
  };
  Pizarra->OnMouseUp = [this](Qt::MouseButton Boton, Qt::MouseButtons Botones,
                              Qt::KeyboardModifiers Teclas, int X, int Y) {
    PizarraMouseUp(Boton, TEstadoTeclas{Botones, Teclas}, X, Y);
  };
  Pizarra->OnMouseMove = [this](Qt::MouseButtons Botones, Qt::KeyboardModifiers Teclas, int X,
                                int Y) {
    PizarraMouseMove(TEstadoTeclas{Botones, Teclas}, X, Y);
  };
  Pizarra->OnDblClick = [this] { PizarraDblClick(); };
  Pizarra->OnMouseEnter = [this] { PizarraMouseEnter(); };
  Pizarra->OnMouseLeave = [this] { PizarraMouseLeave(); };
  Pizarra->OnResize = [this] { PizarraResize(); };
  // Tracking delivers moves with no button held. Hover cursors and the coordinates read-out need
  // them.
  Pizarra->setMouseTracking(true);
}

void TVentanaPrincipal::DesconectarRatonPizarra() {
  // Every callback is cleared, so board events no longer reach this window.
  Pizarra->OnMouseDown = nullptr;
  Pizarra->OnMouseUp = nullptr;
  Pizarra->OnMouseMove = nullptr;
  Pizarra->OnDblClick = nullptr;
  Pizarra->OnMouseEnter = nullptr;
  Pizarra->OnMouseLeave = nullptr;
  Pizarra->OnResize = nullptr;
}

// --- Presses -------------------------------------------------------------------------------

void TVentanaPrincipal::PizarraMouseDown(Qt::MouseButton Boton, TEstadoTeclas Teclas, int X,
                                         int Y) {
  if (!MecanismoAbierto) return;
  // The auto-scroll timer runs from the press until the release, or until a pop-up menu opens from
  // this press.
  TemporizadorAutoScroll->start();
  EstadoTeclas = Teclas;
  DarFoco();
  const TPuntoEntero P = PunteroConfinado(*this, X, Y);
  Pizarra->SetPosicionRaton(P);
  // The pointer maps in the sub-view of the tabs; this must be set before P is turned into world
  // or diagram values.
  ParametrosPizarra().SolapaPoligonos = GetEscalaActual();
  const std::uint8_t Vista = GetVistaActual();

  if (Boton == Qt::LeftButton) {
    // Funcion takes no left presses: nothing is anchored and no drag starts.
    if (Vista == Funcion) return;
    // Anchor for a pan: each later move shifts the focus by the difference between the pointer's
    // new offset and this one.
    PuntoPulsado = DesplazamientoPuntero(Vista, P);
    switch (Vista) {
      case Editor:
        // The drag state is reset before PulsarEditor decides what the press grabs.
        ArrastreActivo = false;
        ArrastreVista = false;
        TipoArrastre = 0;
        PulsarEditor(Teclas);
        break;
      case Ciclo:
        IniciarArrastreVista();
        break;
      case Diagramas:
        // When the diagram grabs its position line at X, later moves slide the line through
        // SeleccionarPosicion. Otherwise the press pans the diagram.
        if (Diagrama().PulsarRaton(P.X))
          Pizarra->setCursor(Qt::PointingHandCursor);
        else
          IniciarArrastreVista();
        break;
      case Poligonos:
        PulsarPoligonos(Teclas);
        break;
      case Sintesis:
        PulsarSintesis(Teclas);
        break;
      default:
        break;
    }
    return;
  }
  if (Boton != Qt::RightButton) return;

  const auto& Seleccion = EnganchesVentana().GetNodoSeleccionado;
  const TNodoArbol* Nodo = Seleccion ? Seleccion() : nullptr;
  // In Editor, a right press with a selected node that holds data opens the entities menu. Holding
  // Shift or Ctrl, or a node without data, leads to the zoom drag instead.
  if (Nodo && Nodo->GetDatos() && Vista == Editor && !ConShiftOCtrl(Teclas)) {
    MostrarMenuPizarra(*SubMenuEntidades);
    return;
  }
  // The zoom drag: the value under way is the zoom with the "Todo" tab, the
  // edited axis's scale in Diagramas, the current magnitude's scale otherwise.
  const TParametrosPizarra& Parametros = ParametrosPizarra();
  const TVistaPizarra V = ComoVista(Vista);
  PuntoPulsado = DesplazamientoPuntero(Vista, P);
  // The zoom's starting zoom, focus, pressed pixel and pressed point are all kept, so each move
  // can recompute the zoom from this state rather than step by step.
  ModoManipulacion = ManipulacionZoom;
  FocoInicial = Parametros.ObtenerFoco(V);
  PixelPulsado = P;
  ZoomInicial = GetValorZoom();
  // The pointer is confined to a band around the pressed row while the zoom drag lasts.
  Confinamiento = BandaZoom(P.Y, Pizarra->height(), Pizarra->width());
  ConfinamientoActivo = true;
  // A move runs at once with the press's state, so the zoom cursor, the zoom text and the drawing
  // update before the pointer moves.
  PizarraMouseMove(Teclas, P.X, P.Y);
}

void TVentanaPrincipal::IniciarArrastreVista() {
  // With Encuadre off, the drag is active but DesplazarVista never runs: moves fall through to the
  // view's other branches.
  ArrastreVista = ParametrosPizarra().Encuadre;
  ArrastreActivo = true;
  Pizarra->setCursor(Qt::PointingHandCursor);
  // The pointer is kept inside the board's box for as long as the pan lasts.
  Confinamiento = CajaPizarra(Pizarra->width(), Pizarra->height());
  ConfinamientoActivo = true;
}

void TVentanaPrincipal::PulsarPoligonos(TEstadoTeclas Teclas) {
  (void)Teclas;
  // Only the force sub-view of Poligonos has poles to pick; any other press here does nothing.
  if (GetVistaActual() != Poligonos || GetEscalaActual() != SubvistaFuerzas) return;
  const TPuntoEntero P = Pizarra->GetPosicionRaton();
  // With a polygon chosen, the view is framed on its offset, so its pole
  // shows at the world origin; its distance in pixels is the world distance
  // at the slot's position scale (the force distance at the force scale).
  if (ParametrosPizarra().OrigenPoligonoFuerzas) {
    const TVector Puntero = PixelAMundo(P);
    // The pointer's world distance from the pole, times the position scale, gives pixels. Example:
    // 0.5 world units at scale 20 is 10 pixels, which a maximum distance of 12 lets the press
    // grab.
    if (ModuloVector(Puntero) * EscalaPosicion() <= Preferencias().GetManipulacionDistanciaMax()) {
      DesplazamientoArrastre = Puntero;
      IniciarArrastreVista();
      return;
    }
  }
  // The list is rebuilt on every press, so it never carries entries from an earlier press.
  ListaEVSeleccionables->clear();
  if (auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos)) {
    // The layers look for poles in the framing of no chosen polygon.
    TVector Punto;
    {
      // The scoped object lasts only for this one conversion.
      const TOrigenPoligonoTemporal Ninguno(nullptr);
      Punto = PixelAMundo(P);
    }
    Capas->ConstruirMenuPoligonoFuerzas(PosicionActual, Punto, false, *ListaEVSeleccionables,
                                        cgPoligonosFuerzasPuntos);
    // Links are searched after points, and this second call is told whether the first call added
    // anything.
    Capas->ConstruirMenuPoligonoFuerzas(PosicionActual, Punto, !ListaEVSeleccionables->isEmpty(),
                                        *ListaEVSeleccionables, cgPoligonosFuerzasEslabones);
  }
  // Separators are not counted. No entry pans the view, one entry is chosen at once, and more
  // entries open the pop-up.
  switch (NumeroElementos(*ListaEVSeleccionables)) {
    case 0:
      IniciarArrastreVista();
      break;
    case 1:
      OrigenPoligonoClick(PrimerElemento(*ListaEVSeleccionables));
      break;
    default:
      MostrarMenuPizarra(*ListaEVSeleccionables);
      break;
  }
}

void TVentanaPrincipal::OrigenPoligonoClick(QAction* Item) {
  if (!Item) return;
  // The action's data holds the node's absolute index in the tree. A null item, a missing node or
  // a node that is not a mechanical entity changes nothing.
  TNodoArbol* Nodo = arbol->GetNodoAbsoluto(Item->data().toInt());
  auto* Entidad = Nodo ? dynamic_cast<TEntidadMecanica*>(Nodo->GetDatos()) : nullptr;
  if (!Entidad) return;
  ParametrosPizarra().OrigenPoligonoFuerzas = Entidad->GetOrigenPoligono();
  Redibujar(PosicionActual);
  // Chosen from the pop-up the press is over; chosen at once, the press
  // goes on as a drag of that polygon, whose pole now shows at the origin.
  if (!(EstadoTeclas.Botones & Qt::LeftButton)) return;
  ParametrosPizarra().SolapaPoligonos = GetEscalaActual();  // the drawing moved it
  // The grab offset is taken after the redraw, relative to the newly chosen origin.
  DesplazamientoArrastre = PixelAMundo(Pizarra->GetPosicionRaton());
  IniciarArrastreVista();
}

void TVentanaPrincipal::MostrarMenuPizarra(QMenu& Menu) {
  const TPuntoEntero P = Pizarra->GetPosicionRaton();
  // Before the menu opens, the auto-scroll, the held buttons and the confinement are stopped, so
  // none of them outlives the press while the menu is up.
  TemporizadorAutoScroll->stop();
  EstadoTeclas = TEstadoTeclas{};
  ConfinamientoActivo = false;
  MostrarMenuEmergente(Menu, Pizarra->mapToGlobal(QPoint(P.X, P.Y)));
}

// --- Moves -----------------------------------------------------------------------------------

void TVentanaPrincipal::PizarraMouseMove(TEstadoTeclas Teclas, int X, int Y) {
  if (!MecanismoAbierto) return;
  const TPuntoEntero P = PunteroConfinado(*this, X, Y);
  EstadoTeclas = Teclas;
  Pizarra->SetPosicionRaton(P);
  // Drawing the polygons leaves the board on the last one drawn; the pointer
  // maps in the sub-view of the tabs.
  ParametrosPizarra().SolapaPoligonos = GetEscalaActual();
  const std::uint8_t Vista = GetVistaActual();
  const bool Izquierdo = (Teclas.Botones & Qt::LeftButton) != 0;
  const int Ancho = Pizarra->width();
  const int Alto = Pizarra->height();

  // At the border the view scrolls one step per timer tick: towards the
  // pointer while an entity is dragged, the other way while panning.
  const TPreferencias& Pref = Preferencias();
  // The timer's AutoDesplazamiento sets AutoDesplazamientoArmado, and the first move after it
  // clears the flag. A tick therefore scrolls by at most one step, however many moves arrive.
  TVector Paso{};
  if (AutoDesplazamientoArmado && Izquierdo && Pref.GetHabilitarAutoDesplazamiento() &&
      !ConDiagrama(Vista) &&
      PasoAutoDesplazamiento(P, Ancho, Alto, Pref.GetMargenAutoDesplazamiento(),
                             Pref.GetPasoAutoDesplazamiento(), Paso)) {
    AutoDesplazamientoArmado = false;
    // The focus lives in the view's own frame: pixels over the scale.
    const TVector Delta = MultiplicarVector(Paso, 1 / EscalaPosicion());
    const TVistaPizarra V = ComoVista(Vista);
    const TVector Foco = ParametrosPizarra().ObtenerFoco(V);
    AplicarGuardado(
        this,
        [&] {
          // A pan moves the focus against the step, while an entity drag moves it with the step.
          ParametrosPizarra().EstablecerFoco(
              V, ArrastreVista ? VectorEntrePuntos(Delta, Foco) : SumarVectores(Foco, Delta));
        },
        TAlcanceCambio::acPresentacion);
  }

  // The read-out updates only while the pointer is inside the board.
  if (P.X >= 0 && P.Y >= 0 && P.X < Ancho && P.Y < Alto) MostrarCoordenadasCursor();

  if (Izquierdo) {
    const TNodoArbol* Nodo = nullptr;
    if (const auto& Seleccion = EnganchesVentana().GetNodoSeleccionado) Nodo = Seleccion();
    // A pan with the framing flag off has no kind: it drags nothing.
    const bool ArrastreEntidad = ArrastreActivo && TipoArrastre != 0 && Nodo;
    // A running pan takes the move before the diagram line or any entity drag.
    if (ArrastreActivo && ArrastreVista)
      DesplazarVista(P);
    else if (Vista == Diagramas)
      Diagrama().SeleccionarPosicion(P.X);
    else if (Vista == Sintesis && ArrastreEntidad)
      ArrastrarSintesis();
    else if (Vista == Editor && ArrastreEntidad)
      ArrastrarEntidad();
  }
  if (Teclas.Botones & Qt::RightButton) {
    // Zoom runs only when the right press set ManipulacionZoom. A right press that opened the
    // entities menu left the mode as it was, so it does not zoom.
    ZoomActivo = ModoManipulacion == ManipulacionZoom;
    if (ZoomActivo) {
      Pizarra->setCursor(Qt::PointingHandCursor);
      Real Nuevo = 0;
      // The pressed point stays under the pointer.
      if (FactorZoomArrastre(ZoomInicial, PixelPulsado.Y, P.Y, Alto, Nuevo))
        SetValorZoom(Nuevo, ZoomInicial, FocoInicial, PuntoPulsado);
      if (const auto& h = EnganchesVentana().ActualizarTextoZoom) h();
      Redibujar(PosicionActual);
    }
  }
  // With no button held, the cursor follows what lies under the pointer.
  if (!(Teclas.Botones & (Qt::LeftButton | Qt::RightButton))) {
    ZoomActivo = false;
    switch (Vista) {
      case Editor:
      case Sintesis:
        ActualizarCursor();
        break;
      case Diagramas:
        Pizarra->setCursor(Diagrama().SobreLineaPosicion(P.X) ? Qt::PointingHandCursor
                                                              : Qt::CrossCursor);
        break;
      default:
        Pizarra->setCursor(Qt::CrossCursor);
        break;
    }
  }
}

void TVentanaPrincipal::DesplazarVista(TPuntoEntero Punto) {
  const std::uint8_t Vista = GetVistaActual();
  const TVistaPizarra V = ComoVista(Vista);
  // The pointer's current offset, in world units or diagram values, to compare with the previous
  // anchor in PuntoPulsado.
  const TVector Actual = DesplazamientoPuntero(Vista, Punto);
  TParametrosPizarra& Parametros = ParametrosPizarra();
  // The view is stored in the mechanism file.
  AplicarGuardado(
      this,
      [&] {
        Parametros.EstablecerFoco(V, FocoDesplazado(Parametros.ObtenerFoco(V), Actual,
                                                    PuntoPulsado,
                                                    AnguloMarcoVista(Vista, PosicionActual)));
      },
      TAlcanceCambio::acPresentacion);
  Redibujar(PosicionActual);
  // The anchor moves to the current offset, so the next move shifts the focus only by its own
  // increment.
  PuntoPulsado = Actual;
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
}

void TVentanaPrincipal::AutoDesplazamiento() {
  // The flag is armed and the move is replayed at the last pointer position, so the view keeps
  // scrolling while the mouse rests at the border.
  AutoDesplazamientoArmado = true;
  const TPuntoEntero P = Pizarra->GetPosicionRaton();
  PizarraMouseMove(EstadoTeclas, P.X, P.Y);
}

// --- Release and double click ---------------------------------------------------------------

void TVentanaPrincipal::PizarraMouseUp(Qt::MouseButton Boton, TEstadoTeclas Teclas, int X, int Y) {
  (void)Boton;
  // The timer stops even when no mechanism is open, so it cannot keep ticking after a close.
  TemporizadorAutoScroll->stop();
  if (!MecanismoAbierto) return;
  // The release ends every press: manipulation mode, drag kind, pan, zoom, confinement and
  // auto-scroll are all cleared.
  ModoManipulacion = ManipulacionNinguna;
  TipoArrastre = 0;
  // The release point is confined one last time, before the confinement is switched off.
  const TPuntoEntero P = PunteroConfinado(*this, X, Y);
  Pizarra->SetPosicionRaton(P);
  ConfinamientoActivo = false;
  ArrastreActivo = false;
  ArrastreVista = false;
  ZoomActivo = false;
  AutoDesplazamientoArmado = false;
  DarFoco();
  Refrescar();
  // The cursor for the pointer where it now rests.
  PizarraMouseMove(TEstadoTeclas{Qt::NoButton, Teclas.Teclas}, P.X, P.Y);
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
}

void TVentanaPrincipal::PizarraDblClick() {
  if (!MecanismoAbierto) return;
  auto LimpiarSeleccion = [this] { CambiarSeleccion(nullptr); };
  const std::uint8_t Vista = GetVistaActual();
  // A double click is over the entity only when the selected entity has a pressable code and the
  // pointer is within its reach.
  const TEntidadElemental* Entidad = EntidadPulsable();
  const bool SobreEntidad = Entidad && AlAlcance(*Entidad, Pizarra->GetPosicionRaton());
  switch (Vista) {
    case Editor:
      // In Editor, a double click on the selected entity calls the data hook; a double click
      // anywhere else clears the selection.
      if (SobreEntidad) {
        if (const auto& h = EnganchesVentana().MenuDatosClick) h();
      } else {
        LimpiarSeleccion();
      }
      break;
    case Ciclo:
      LimpiarSeleccion();
      break;
    case Poligonos:
      // The sub-view of the tabs: drawing leaves SolapaPoligonos at the last
      // polygon drawn.
      if (GetEscalaActual() == SubvistaFuerzas) {
        // In the force sub-view, a double click drops the chosen polygon, so the view's framing no
        // longer follows any polygon's pole.
        ParametrosPizarra().OrigenPoligonoFuerzas = nullptr;
        Redibujar(PosicionActual);
      }
      break;
    case Sintesis:
      // Synthesis keeps the selection when the double click is on the entity.
      if (!SobreEntidad) LimpiarSeleccion();
      break;
    default:
      break;
  }
}

// --- Enter, leave, read-out and cursors -------------------------------------------------------

void TVentanaPrincipal::PizarraMouseEnter() {
  // This flag, together with an open mechanism, decides whether the coordinates read-out is shown.
  RatonEnPizarra = true;
}

void TVentanaPrincipal::PizarraMouseLeave() {
  RatonEnPizarra = false;
  // On leaving, the titles are hidden and the values are cleared.
  MostrarCoordenadasCursor();
}

// FormResize: the resize cleared the board and moved its centre.
void TVentanaPrincipal::PizarraResize() {
  if (MecanismoAbierto) Redibujar(PosicionActual);
}

void TVentanaPrincipal::MostrarCoordenadasCursor() {
  // Without an open mechanism, or with the pointer off the board, the titles are hidden and the
  // values are emptied.
  const bool Mostrar = MecanismoAbierto && RatonEnPizarra;
  for (QLabel* L : {LabelTituloX, LabelTituloY}) L->setVisible(Mostrar);
  if (!Mostrar) {
    LabelX->clear();
    LabelY->clear();
    return;
  }
  const std::uint8_t Escala = GetEscalaActual();
  ParametrosPizarra().SolapaPoligonos = Escala;
  TVector Punto = AjustarPunto(Pizarra->GetPosicionRaton());
  if (GetVistaActual() == Poligonos)
    Punto = LecturaPoligonos(Punto, EscalaDeMagnitud(Magnitud(Escala)), EscalaPosicion());
  LabelX->setText(QString::fromStdString(RealATexto(-3, Punto.X)));
  LabelY->setText(QString::fromStdString(RealATexto(-3, Punto.Y)));
}

void TVentanaPrincipal::CursorPizarraVacia() {
  Qt::CursorShape Cursor = Qt::CrossCursor;
  // Resize cursors appear only while a relative motion mode is set. The sector comes from where
  // the pointer lies on the board.
  if (MovimientoRelativo().ObtenerModo() != movimientoNinguno) {
    switch (SectorRedimension(Pizarra->GetPosicionRaton(), Pizarra->width(), Pizarra->height())) {
      case TSectorRedimension::srVertical:
        Cursor = Qt::SizeVerCursor;
        break;
      case TSectorRedimension::srHorizontal:
        Cursor = Qt::SizeHorCursor;
        break;
      case TSectorRedimension::srDiagonalAscendente:
        Cursor = Qt::SizeBDiagCursor;
        break;
      case TSectorRedimension::srDiagonalDescendente:
        Cursor = Qt::SizeFDiagCursor;
        break;
      case TSectorRedimension::srNinguno:
        break;
    }
  }
  Pizarra->setCursor(Cursor);
}

// --- Reach of the selected entity ---------------------------------------------------------------

TEntidadElemental* TVentanaPrincipal::EntidadPulsable() const {
  const auto& Seleccion = EnganchesVentana().GetNodoSeleccionado;
  TNodoArbol* Nodo = Seleccion ? Seleccion() : nullptr;
  // Null when no hook or node exists, when the code cannot be pressed, or when the node's data is
  // not an elemental entity.
  if (!Nodo || !EsCodigoPulsable(Nodo->GetCodigo())) return nullptr;
  return dynamic_cast<TEntidadElemental*>(Nodo->GetDatos());
}

bool TVentanaPrincipal::AlAlcance(const TEntidadElemental& Entidad, TPuntoEntero Pixel) const {
  // The entity tests the pointer's world point against the maximum distance from the preferences,
  // with the position scale passed along to relate the two.
  return Entidad.ContienePunto(PosicionActual, PixelAMundo(Pixel), EscalaPosicion(),
                               Preferencias().GetManipulacionDistanciaMax());
}
