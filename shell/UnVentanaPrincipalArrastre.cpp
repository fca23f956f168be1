// The entity side of the board's mouse: what a left press does with the
// selected entity in Editor and Síntesis, the candidates' pop-up, the drags
// with their grab offsets and snapping, the cursor over the selection, and
// the overlays drawn over the board while the mouse edits (drag circles,
// zoom gauge, value labels). The press, move and release dispatch is
// UnVentanaPrincipalPizarra.cpp.
#include <QAction>
#include <QMenu>
#include <cmath>

#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnDibujoManipulacion.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnManipulacionPizarra.h"
#include "UnModoManipulacion.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDeslizadera.h"
#include "UnTDeslizaderaFija.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMotora.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPuntoAsociado.h"
#include "UnTRecta.h"
#include "UnTSegmento.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Vista(TVistaPizarra V) {
  return static_cast<std::uint8_t>(V);
}

bool EsModoLongitud() {
  return ModoManipulacion == ManipulacionLongitud || ModoManipulacion == ManipulacionLongitudPrevia;
}

TPunto* Punto(const TNodoArbol* N) {
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

// The link before a bar or moving slider in its group, whose length the
// handle at its joint drags (mode 2): the joint, and the end its length is
// measured from.
struct TAsaPrevia {
  TSegmento* Eslabon = nullptr;
  TPunto* Junta = nullptr;
  TPunto* Fijo = nullptr;
};

// Groups whose link before the selected one joins it at that link's origin
// point; in every other group at its far end.
bool JuntaEnOrigen(int CodigoSeleccionado, int CodigoGrupo) {
  if (CodigoSeleccionado == codigoDeslizaderaMovil)
    return CodigoGrupo == codigoMecBielaManivela || CodigoGrupo == codigoMecDobleDeslizadera ||
           CodigoGrupo == codigoDiadaBielaManivelaFija ||
           CodigoGrupo == codigoDiadaBielaManivelaMovil;
  return CodigoGrupo == codigoMecInversion4 || CodigoGrupo == codigoDiadaInversion4Fija ||
         CodigoGrupo == codigoDiadaInversion4Movil;
}

// False when the node is not a bar or moving slider, has no link before it
// in its group, or the group cannot be assembled at the position.
bool BuscarAsaPrevia(TNodoArbol* Nodo, int Posicion, TAsaPrevia& Asa) {
  const int Codigo = Nodo->GetCodigo();
  if (Codigo != codigoBarra && Codigo != codigoDeslizaderaMovil) return false;
  const TNodoArbol* Previo = NodoEslabonPrevio(*Como<TEslabon>(Nodo->GetDatos()));
  auto* Segmento = Previo ? Como<TSegmento>(Previo->GetDatos()) : nullptr;
  TNodoArbol* Raiz = NodoRaiz(Nodo);
  if (!Segmento || !Raiz || !Raiz->GetDatos()) return false;
  if (Posicion < 0 || Posicion >= Raiz->GetDatos()->GetNumeroPosiciones() ||
      Raiz->GetDatos()->GetBloqueada(Posicion))
    return false;
  TPunto* Origen = Segmento->GetPuntoOrigen();
  TPunto* Extremo = Segmento->GetPuntoExtremo();
  const bool EnOrigen = JuntaEnOrigen(Codigo, Raiz->GetCodigo());
  Asa = {Segmento, EnOrigen ? Origen : Extremo, EnOrigen ? Extremo : Origen};
  return Asa.Junta && Asa.Fijo;
}

// The far end point of a selected bar (mode 1).
TPunto* ExtremoBarra(TNodoArbol* Nodo) {
  if (Nodo->GetCodigo() != codigoBarra) return nullptr;
  auto* S = Como<TSegmento>(Nodo->GetDatos());
  return S ? S->GetPuntoExtremo() : nullptr;
}

bool EsEslabonMotor(const TNodoArbol* Nodo) {
  return Nodo && EntidadMotora().GetNodo() == Nodo;
}

// The origin point and the angle (radians, at position 0) of a support line
// or of a fixed slider's guide, the line a drag turns about its origin.
bool LineaArrastrada(TNodoArbol* Nodo, TVector& Origen, Real& Angulo) {
  const TPunto* O = nullptr;
  if (Nodo->GetCodigo() == codigoRecta) {
    auto* R = Como<TRecta>(Nodo->GetDatos());
    O = R ? Punto(R->GetNodoOrigen()) : nullptr;
    Angulo = R ? R->GetAngulo(0) : 0;
  } else if (Nodo->GetCodigo() == codigoDeslizaderaFija) {
    auto* F = static_cast<TDeslizaderaFija*>(Como<TDeslizadera>(Nodo->GetDatos()));
    O = F ? F->GetPuntoOrigen() : nullptr;
    Angulo = F ? F->GetAnguloAbsoluto(0) : 0;
  }
  if (O) Origen = O->GetPosicion(0);
  return O != nullptr;
}

// Kinds dragged as a point: sliding support, fixed point, support, coupler point.
bool EsPuntoArrastrado(int Codigo) {
  return Codigo == codigoApoyoDeslizante || Codigo == codigoPuntoFijo || Codigo == codigoApoyo ||
         Codigo == codigoPuntoAsociado;
}

// A coupler point's base (the carrier's end its values refer to) and the
// direction of its frame there: the carrier's angle, plus pi from the far end.
bool MarcoAsociado(TNodoArbol* Nodo, int Posicion, TVector& Base, Real& Angulo) {
  auto* P = static_cast<TPuntoAsociado*>(Como<TPunto>(Nodo->GetDatos()));
  const TEslabon* Portador = P ? P->GetPortador() : nullptr;
  const bool Extremo = P && P->PuntoBase == 1 && P->PortadorEsBarra();
  const TPunto* B =
      P ? Punto(Extremo ? P->GetNodoFinalPortador() : P->GetNodoOrigenPortador()) : nullptr;
  if (!Portador || !B) return false;
  Base = B->GetPosicion(Posicion);
  Angulo = Portador->GetAngulo(Posicion) + (Extremo ? Pi : 0);
  return true;
}

// The guide of a moving slider that may drive its mechanism (a slider-crank
// or a double slider): its origin point and its angle at position 0.
bool GuiaDeslizadera(TNodoArbol* Nodo, TVector& Origen, Real& Angulo) {
  const TNodoArbol* Raiz = NodoRaiz(Nodo);
  const int Grupo = Raiz ? Raiz->GetCodigo() : 0;
  if (Grupo != codigoMecBielaManivela && Grupo != codigoMecDobleDeslizadera) return false;
  auto* D = Como<TDeslizadera>(Nodo->GetDatos());
  const TPunto* O = D ? D->GetOrigenGuia() : nullptr;
  if (!O) return false;
  Origen = O->GetPosicion(0);
  Angulo = D->GetAnguloGuia(0);
  return true;
}

int Decimales() {
  const auto* R =
      Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
  return R ? R->ObtenerDecimales() : TResultadosInstantaneos::DecimalesDefecto;
}

std::string Grados(Real Radianes) {
  return RealATexto(Decimales(), Radianes * 180 / Pi) + "°";
}

TPuntoEntero PixelDe(TVector Mundo) {
  return VectorAPunto(MundoAPixel(Mundo));
}

// The arrows of a dragged quantity's frame take the colour of the relative
// reference frames' layer.
TColores ColorFlechas() {
  const auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  return static_cast<TColores>(Capas ? Capas->Modelo().ObtenerColorCapa(cgSistemasReferenciaRel)
                                     : 0);
}

}  // namespace

// --- Presses ------------------------------------------------------------------------------

void TVentanaPrincipal::PulsarEditor(TEstadoTeclas Teclas) {
  const TPuntoEntero Pixel = Pizarra->GetPosicionRaton();
  if (TEntidadElemental* Entidad = EntidadPulsable()) {
    TNodoArbol* Nodo = Entidad->GetNodo();
    // A length handle first: the joint of the link before the selected one,
    // then the selected bar's far end (which wins when both are in reach).
    bool Asa = false;
    if (TAsaPrevia Previa;
        BuscarAsaPrevia(Nodo, PosicionActual, Previa) && AlAlcance(*Previa.Junta, Pixel)) {
      ModoManipulacion = ManipulacionLongitudPrevia;
      IniciarArrastreEntidad();
      Asa = true;
    }
    if (const TPunto* Extremo = ExtremoBarra(Nodo); Extremo && AlAlcance(*Extremo, Pixel)) {
      ModoManipulacion = ManipulacionLongitud;
      IniciarArrastreEntidad();
      Asa = true;
    }
    if (Asa) {
      PizarraMouseMove(Teclas, Pixel.X, Pixel.Y);
      return;
    }
    if (AlAlcance(*Entidad, Pixel)) {
      IniciarArrastreEntidad();
      return;
    }
  }
  // Nothing of the selection within reach, or nothing pickable selected.
  SeleccionarCandidatos(PosicionActual, Teclas, PixelAMundo(Pixel));
}

void TVentanaPrincipal::PulsarSintesis(TEstadoTeclas Teclas) {
  const TPuntoEntero Pixel = Pizarra->GetPosicionRaton();
  if (const TEntidadElemental* Entidad = EntidadPulsable(); Entidad && AlAlcance(*Entidad, Pixel))
    IniciarArrastreEntidad();
  else
    SeleccionarCandidatos(PosicionActual, Teclas, PixelAMundo(Pixel));
}

void TVentanaPrincipal::SeleccionarCandidatos(int Posicion, TEstadoTeclas Teclas, TVector Punto) {
  ListaEVSeleccionables->clear();
  const unsigned Banderas = (Teclas.Teclas & Qt::ControlModifier)
                                ? menuSoloPuntos
                                : menuPuntos | menuEslabones | menuElementosFijos;
  if (const auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos))
    Capas->ConstruirMenuEntidades(Posicion, Punto, *ListaEVSeleccionables, Banderas);
  QList<QAction*> Candidatos;
  for (QAction* A : ListaEVSeleccionables->actions()) {
    if (A->isSeparator()) continue;
    Candidatos.append(A);
    connect(A, &QAction::triggered, this, [this, A] { CandidatoClick(A); });
  }
  if (Candidatos.isEmpty())
    IniciarArrastreVista();
  else if (Candidatos.size() == 1)
    CandidatoClick(Candidatos.front());
  else
    MostrarMenuPizarra(*ListaEVSeleccionables);
}

void TVentanaPrincipal::CandidatoClick(QAction* Item) {
  TNodoArbol* Elegido = Item ? arbol->GetNodoAbsoluto(Item->data().toInt()) : nullptr;
  const auto& h = EnganchesVentana().GetNodoSeleccionado;
  TNodoArbol* Seleccionado = h ? h() : nullptr;
  if (Elegido && Elegido != Seleccionado) {
    if (ModoManipulacion == ManipulacionAgregar) {
      if (const auto& Agregar = EnganchesVentana().AgregarDiada) Agregar(0, Seleccionado, Elegido);
    } else {
      CambiarSeleccion(Elegido);
      EstadoTeclas = {};
      ConfinamientoActivo = false;
    }
  }
  RegistrarDesplazamiento();
}

// --- Drags --------------------------------------------------------------------------------

void TVentanaPrincipal::IniciarArrastreEntidad() {
  Pizarra->setCursor(EsModoLongitud() ? Qt::UpArrowCursor : Qt::PointingHandCursor);
  RegistrarDesplazamiento();
  const TEntidadElemental* Entidad = EntidadPulsable();
  TNodoArbol* Nodo = Entidad ? Entidad->GetNodo() : nullptr;
  TipoArrastre = 0;
  if (!Nodo || EsVistaCiclo()) return;
  const std::uint8_t V = GetVistaActual();
  const bool Motor = EsEslabonMotor(Nodo) && (V == Vista(TVistaPizarra::vistaEditor) ||
                                              V == Vista(TVistaPizarra::vistaSintesis));
  const bool Polar = (EstadoTeclas.Teclas & Qt::ShiftModifier) != 0;
  switch (Nodo->GetCodigo()) {
    case codigoBarra:
      TipoArrastre = EsModoLongitud() ? 2 : Motor ? 1 : 0;
      break;
    case codigoRecta:
    case codigoDeslizaderaFija:
      TipoArrastre = 1;
      break;
    case codigoDeslizaderaMovil:
      TipoArrastre = ModoManipulacion == ManipulacionLongitudPrevia ? 2 : Motor ? 3 : 0;
      break;
    case codigoApoyo:
      TipoArrastre = V == Vista(TVistaPizarra::vistaSintesis) ? 5 : Polar ? 5 : 4;
      break;
    case codigoApoyoDeslizante:
    case codigoPuntoFijo:
    case codigoPuntoAsociado:
      TipoArrastre = Polar ? 5 : 4;
      break;
    default:
      break;
  }
  if (TipoArrastre == 0) return;
  ArrastreActivo = true;
  ArrastreVista = false;
  Confinamiento = CajaPizarra(Pizarra->width(), Pizarra->height());
  ConfinamientoActivo = true;
}

namespace {

// The snapping grid of a drag and the point it edits. Without snapping: for
// points the pointer less the grab offset, for a line the pointer moved back
// along its normal, for links the pointer itself.
struct TObjetivoArrastre {
  bool Referencia = false;  // a grid reference applies
  TVector PuntoReferencia{};
  Real AnguloReferencia = 0;
  TVector Punto{};
};

TObjetivoArrastre ConReferencia(TVector Referencia, Real Angulo, TVector Punto) {
  TObjetivoArrastre O;
  O.Referencia = true;
  O.PuntoReferencia = Referencia;
  O.AnguloReferencia = Angulo;
  O.Punto = Punto;
  return O;
}

TObjetivoArrastre CalcularObjetivo(TNodoArbol* Nodo, TVector Puntero, TVector Desplazamiento,
                                   Real DesplazamientoNormal, bool Sintesis) {
  TObjetivoArrastre O;
  O.Punto = Puntero;
  const int Codigo = Nodo->GetCodigo();
  TVector Origen{};
  Real Angulo = 0;
  switch (Codigo) {
    case codigoBarra:
    case codigoDeslizaderaMovil:
      if (TAsaPrevia Previa;
          ModoManipulacion == ManipulacionLongitudPrevia && BuscarAsaPrevia(Nodo, 0, Previa)) {
        // The length of the link before it, measured from its fixed end.
        O = ConReferencia(Previa.Fijo->GetPosicion(0), 0, Puntero);
      } else if (Codigo == codigoDeslizaderaMovil) {
        if (GuiaDeslizadera(Nodo, Origen, Angulo)) O = ConReferencia(Origen, Angulo, Puntero);
      } else if (const TPunto* P = Como<TEslabon>(Nodo->GetDatos())->GetPuntoOrigen()) {
        O = ConReferencia(P->GetPosicion(0), 0, Puntero);
      }
      break;
    case codigoRecta:
    case codigoDeslizaderaFija:
      if (LineaArrastrada(Nodo, Origen, Angulo))
        O = ConReferencia(Origen, 0, RetirarSegunNormal(Puntero, Angulo, DesplazamientoNormal));
      break;
    case codigoPuntoAsociado:
      O.Punto = VectorEntrePuntos(Desplazamiento, Puntero);
      if (TVector Base{}; MarcoAsociado(Nodo, 0, Base, Angulo)) {
        O.Referencia = true;
        O.PuntoReferencia = Base;
        O.AnguloReferencia = Como<TPunto>(Nodo->GetDatos())->GetPortador()->GetAngulo(0);
      }
      break;
    default:
      // Sliding supports, fixed points and supports: polar about the origin.
      O = ConReferencia(TVector{}, 0, VectorEntrePuntos(Desplazamiento, Puntero));
      if (Sintesis && Codigo == codigoApoyo) O.Punto = Puntero;
      break;
  }
  return O;
}

// The drag's target and, with snapping on, its grid reference and the snapped pointer.
TVector ObjetivoConSnap(TVentanaPrincipal& V, TNodoArbol* Nodo, bool Sintesis) {
  const TPuntoEntero Pixel = V.Pizarra->GetPosicionRaton();
  const TObjetivoArrastre O = CalcularObjetivo(Nodo, PixelAMundo(Pixel), V.DesplazamientoArrastre,
                                               V.DesplazamientoNormal, Sintesis);
  if (!V.AccionSnap->isChecked()) return O.Punto;
  if (O.Referencia) {
    V.PuntoReferencia = O.PuntoReferencia;
    V.AnguloReferencia = O.AnguloReferencia;
  }
  return V.AjustarPunto(Pixel);
}

// One step of a drag in Editor, or in Síntesis, where only the driving link
// moves: the target, then the motor or the entity, then the refresh funnel
// and the grab offsets again.
void ArrastrarSeleccion(TVentanaPrincipal& V, bool Sintesis) {
  TEntidadElemental* Entidad = V.EntidadPulsable();
  if (!Entidad) return;
  TNodoArbol* Nodo = Entidad->GetNodo();
  const TVector Objetivo = ObjetivoConSnap(V, Nodo, Sintesis);
  if (EsEslabonMotor(Nodo) && !EsModoLongitud()) {
    // Turning the driving link by hand moves the motor, whose state at
    // position 0 the file stores after the solve, as the position box does.
    TEntidadMotora& Motor = EntidadMotora();
    AplicarGuardado(&V, [&] {
      Motor.SetPosicionDesdePunto(Objetivo);
      V.CalcularInstante(0, true, true);
    });
    V.MostrarPosicionMotor();
  } else if (!Sintesis) {
    AplicarGuardado(&V, [&] {
      Entidad->Arrastrar(V.PosicionActual, Objetivo);
      if (Nodo->GetCodigo() == codigoPuntoAsociado)
        if (TEslabon* Portador = Como<TPunto>(Nodo->GetDatos())->GetPortador()) {
          ActualizarContornoEslabon(*Portador);
          ConstruirPatronForma(Portador->GetForma());
        }
    });
  }
  V.Refrescar();
  V.RegistrarDesplazamiento();
}

}  // namespace

void TVentanaPrincipal::ArrastrarEntidad() {
  ArrastrarSeleccion(*this, false);
}

void TVentanaPrincipal::ArrastrarSintesis() {
  ArrastrarSeleccion(*this, true);
}

void TVentanaPrincipal::RegistrarDesplazamiento() {
  const TVector P = PixelAMundo(Pizarra->GetPosicionRaton());
  DesplazamientoArrastre = P;
  const TEntidadElemental* Entidad = EntidadPulsable();
  if (!Entidad) return;
  TNodoArbol* Nodo = Entidad->GetNodo();
  const int Codigo = Nodo->GetCodigo();
  const TPunto* Asa = nullptr;
  TAsaPrevia Previa;
  if (ModoManipulacion == ManipulacionLongitud)
    Asa = ExtremoBarra(Nodo);
  else if (ModoManipulacion == ManipulacionLongitudPrevia && BuscarAsaPrevia(Nodo, 0, Previa))
    Asa = Previa.Junta;
  else if (Codigo == codigoDeslizaderaMovil) {
    TVector Origen{};
    Real Angulo = 0;
    if (GuiaDeslizadera(Nodo, Origen, Angulo))
      DesplazamientoArrastre = VectorEntrePuntos(Origen, P);
  } else if (EsPuntoArrastrado(Codigo))
    Asa = Como<TPunto>(Nodo->GetDatos());
  if (Asa) DesplazamientoArrastre = VectorEntrePuntos(Asa->GetPosicion(0), P);
  TVector Origen{};
  Real Angulo = 0;
  if (LineaArrastrada(Nodo, Origen, Angulo))
    DesplazamientoNormal = DistanciaNormalLinea(P, Origen, Angulo);
}

TVector TVentanaPrincipal::AjustarPunto(TPuntoEntero Pixel) const {
  const std::uint8_t V = GetVistaActual();
  const bool Valores =
      V == Vista(TVistaPizarra::vistaDiagramas) || V == Vista(TVistaPizarra::vistaFuncion);
  const TVector P = Valores ? Diagrama().PixelAValor(Pixel.X, Pixel.Y) : PixelAMundo(Pixel);
  if (!AccionSnap->isChecked() || TipoArrastre == 0) return P;
  Real EscalaX = EscalaPosicion();
  Real EscalaY = EscalaX;
  if (Valores) {
    // The diagrams' axes, each at its own scale and the view's zoom.
    const Real Zoom = ParametrosPizarra().ObtenerZoom(static_cast<TVistaPizarra>(V));
    EscalaX = Diagrama().EscalaEje(0) * Zoom;
    EscalaY = Diagrama().EscalaEje(1) * Zoom;
  }
  return AjustarPuntoArrastre(P, TipoArrastre, PuntoReferencia, AnguloReferencia, EscalaX, EscalaY);
}

// --- Cursor and overlays ---------------------------------------------------------------

void TVentanaPrincipal::ActualizarCursor() {
  const TPuntoEntero Pixel = Pizarra->GetPosicionRaton();
  if (const TEntidadElemental* Entidad = EntidadPulsable()) {
    TNodoArbol* Nodo = Entidad->GetNodo();
    const TPunto* Extremo = ExtremoBarra(Nodo);
    if (TAsaPrevia Previa;
        (BuscarAsaPrevia(Nodo, PosicionActual, Previa) && AlAlcance(*Previa.Junta, Pixel)) ||
        (Extremo && AlAlcance(*Extremo, Pixel))) {
      Pizarra->setCursor(Qt::UpArrowCursor);
      return;
    }
    if (AlAlcance(*Entidad, Pixel)) {
      const int Codigo = Nodo->GetCodigo();
      const bool Sintesis = GetVistaActual() == Vista(TVistaPizarra::vistaSintesis);
      bool Mano = true;
      if (EsCodigoEslabon(Codigo))
        Mano = EsEslabonMotor(Nodo) && (!Sintesis || Codigo == codigoBarra);
      else if (Codigo == codigoPuntoExtremo || Codigo == codigoPuntoExtremoExcentricidad)
        Mano = false;
      Pizarra->setCursor(Mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
      return;
    }
  }
  CursorPizarraVacia();
}

void TVentanaPrincipal::DibujarSuperposiciones() {
  TLienzo& L = Pizarra->ObtenerLienzo();
  if (ModoManipulacion == ManipulacionZoom && ZoomActivo)
    DibujarMedidorZoom(L, Pizarra->GetPosicionRaton().X, PixelPulsado.Y, Pizarra->height());
  // A pan with the framing flag off runs with no drag kind: no label then.
  const bool Etiqueta = ArrastreActivo && !ArrastreVista && TipoArrastre != 0;
  if (!Etiqueta && !EsModoLongitud()) return;
  const TEntidadElemental* Entidad = EntidadPulsable();
  TNodoArbol* Nodo = Entidad ? Entidad->GetNodo() : nullptr;
  if (!Nodo) return;
  if (ModoManipulacion == ManipulacionLongitud) {
    if (auto* S = Como<TSegmento>(Nodo->GetDatos()); S && S->GetPuntoOrigen())
      DibujarCirculoLongitud(L, S->GetPuntoOrigen()->GetPosicion(0), S->GetLongitud());
  } else if (ModoManipulacion == ManipulacionLongitudPrevia) {
    if (TAsaPrevia Previa; BuscarAsaPrevia(Nodo, 0, Previa))
      DibujarCirculoLongitud(L, Previa.Fijo->GetPosicion(0), Previa.Eslabon->GetLongitud());
  }
  if (!Etiqueta) return;

  // The value label of the running entity drag.
  const bool Snap = AccionSnap->isChecked();
  const TPuntoEntero Puntero = Pizarra->GetPosicionRaton();
  const int Codigo = Nodo->GetCodigo();
  const int d = Decimales();
  auto* Eslabon = Como<TEslabon>(Nodo->GetDatos());
  TAsaPrevia Previa;
  if (ModoManipulacion == ManipulacionLongitudPrevia && BuscarAsaPrevia(Nodo, 0, Previa)) {
    DibujarEtiquetaValor(L, Puntero, RealATexto(d, Previa.Eslabon->GetLongitud()), Snap);
  } else if (ModoManipulacion == ManipulacionLongitud && Eslabon) {
    DibujarEtiquetaValor(L, Puntero, RealATexto(d, Eslabon->GetLongitud()), Snap);
  } else if (Codigo == codigoBarra || Codigo == codigoRecta || Codigo == codigoDeslizaderaFija) {
    DibujarEtiquetaValor(
        L, Puntero, Grados(Como<TDireccion>(Nodo->GetDatos())->GetAngulo(PosicionActual)), Snap);
  } else if (Codigo == codigoDeslizaderaMovil) {
    TVector Origen{};
    Real Angulo = 0;
    auto* D = Como<TDeslizadera>(Nodo->GetDatos());
    if (GuiaDeslizadera(Nodo, Origen, Angulo) && D->GetPuntoOrigen()) {
      DibujarFlechaValor(L, D->GetOrigenGuia()->GetPosicion(PosicionActual),
                         D->GetAnguloGuia(PosicionActual), ColorFlechas(), "L");
      DibujarEtiquetaValor(L, PixelDe(D->GetPuntoOrigen()->GetPosicion(PosicionActual)),
                           RealATexto(d, D->GetPosicionRelativa(PosicionActual)), Snap);
    }
  } else if (const TPunto* P = Como<TPunto>(Nodo->GetDatos())) {
    TVector Valor = P->GetPosicion(PosicionActual);
    if (TVector Base{}; Codigo == codigoPuntoAsociado) {
      Real Angulo = 0;
      if (!MarcoAsociado(Nodo, PosicionActual, Base, Angulo)) return;
      DibujarFlechaValor(L, Base, Angulo, ColorFlechas(), "X");
      DibujarFlechaValor(L, Base, Angulo + Pi / 2, ColorFlechas(), "Y");
      Valor = RotarVector(VectorEntrePuntos(Base, Valor), -Angulo);
    }
    DibujarEtiquetaValor(L, PixelDe(P->GetPosicion(PosicionActual)),
                         VectorATexto(Valor, d, d, TipoArrastre == 5, ""), Snap);
  }
}
