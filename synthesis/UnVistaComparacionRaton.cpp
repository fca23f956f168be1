/*
 * Turns mouse events on the comparison picture into edits. A press picks the slot whose curve lies
 * under the pointer and stores the drag's starting state. In vertex views, later moves pan or zoom
 * the view, or move or scale the picked curve. In turning views they slide the picked curve's
 * start along its arc. Vertex drags are measured from the press; the turning drag works on
 * increments since the last move. Each response says whether to repaint and which slot to
 * recompute.
 */
#include "UnVistaComparacionRaton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

namespace {

// A scale this small cannot be undone to find the pointer on the curve.
constexpr Real EscalaMinimaInvertible = 1e-12L;
// Pixels of a right drag for a factor 10.
constexpr Real PixelesPorDecada = 200;

bool EsVistaVertices(int Vista) { return Vista >= vistaAbsoluto && Vista <= vistaRelRotacionOptima; }

}  // namespace

// Later slots overwrite earlier ones, so where both curves contain the point slot 1 is picked.
int TRatonComparacion::BuscarCurvaBajoRaton(const TEstadoVistaComparacion& Vista, int X, int Y) {
  const TVector Mundo = Vista.TransformacionVista.TransformarInversa(Vector(X, Y));
  int Encontrada = -1;
  for (int A = 0; A < NumeroSlotsComparacion; ++A) {
    const TGestorCurvas& G = GestorCurvas();
    // The negated comparison also skips a NaN scale.
    if (!G.GetVisible(A) || !(std::fabs(G.GetEscala(A)) >= EscalaMinimaInvertible)) continue;
    const TVector P = G.GetTransformacionCurva(A).TransformarInversa(Mundo);
    const TCurva2D& Curva = G.GetCurva(A);
    // The half-open bounding-box test runs before the costlier containment test.
    const bool EnLimites =
        P.X >= Curva.Minimo.X && P.X < Curva.Maximo.X && P.Y >= Curva.Minimo.Y && P.Y < Curva.Maximo.Y;
    if (EnLimites && TGestorCurvas::ContienePunto(Curva, P)) Encontrada = A;
  }
  return Encontrada;
}

TRespuestaRaton TRatonComparacion::Pulsar(TEstadoVistaComparacion& Vista, int VistaErrores,
                                          const TEventoRaton& E) {
  const int Previo = slot;
  // The view is rebuilt first, so the pick uses the current focus and zoom.
  Vista.ActualizarVista();
  slot = BuscarCurvaBajoRaton(Vista, E.X, E.Y);
  if (EsVistaVertices(VistaErrores))
    IniciarArrastre(Vista, E);
  else
    IniciarArrastreTurning(Vista, E);
  TRespuestaRaton R;
  R.Repintar = slot != Previo;
  return R;
}

void TRatonComparacion::IniciarArrastre(const TEstadoVistaComparacion& Vista, const TEventoRaton& E) {
  pixel0 = TPuntoEntero{E.X, E.Y};
  mundo0 = Vista.TransformacionVista.TransformarInversa(Vector(E.X, E.Y));
  foco0 = Vista.FocoVista;
  zoom0 = Vista.ZoomVista;
  if (slot >= 0) {
    origen0 = GestorCurvas().GetOrigen(slot);
    escala0 = GestorCurvas().GetEscala(slot);
  }
}

void TRatonComparacion::IniciarArrastreTurning(const TEstadoVistaComparacion& Vista, const TEventoRaton& E) {
  pixel0 = TPuntoEntero{E.X, E.Y};
  mundo0 = Vista.TransformacionTurning.TransformarInversa(Vector(E.X, E.Y));
  xTurningPrevio = mundo0.X;
  if (slot >= 0) {
    desplazamiento0 = GestorTurning().GetDesplazamientoArco(slot);
    angulo0 = GestorGlobal().GetAngulo(slot) * std::numbers::pi_v<Real> / 180;
  }
}

TRespuestaRaton TRatonComparacion::Mover(TEstadoVistaComparacion& Vista, int VistaErrores,
                                         const TEventoRaton& E) {
  if (EsVistaVertices(VistaErrores)) return Arrastrar(Vista, E);
  // Sliding needs the left button and a picked slot.
  if ((E.Botones & BotonIzquierdo) && slot >= 0) return ArrastrarTurning(Vista, E);
  return {};
}

TRespuestaRaton TRatonComparacion::Soltar(TEstadoVistaComparacion& Vista, int VistaErrores,
                                          const TEventoRaton& E) {
  // In vertex views, a release applies one last drag step at the release position.
  if (EsVistaVertices(VistaErrores)) return Arrastrar(Vista, E);
  return {};
}

TRespuestaRaton TRatonComparacion::Arrastrar(TEstadoVistaComparacion& Vista, const TEventoRaton& E) {
  // Dy is flipped because screen y grows downwards while world y grows upwards.
  const Real Dx = E.X - pixel0.X, Dy = pixel0.Y - E.Y;
  TRespuestaRaton R;
  TGestorCurvas& G = GestorCurvas();
  if (E.Botones & BotonIzquierdo) {
    if (slot >= 0) {
      const TVector Origen = Vector(origen0.X + Dx / Vista.ZoomVista, origen0.Y + Dy / Vista.ZoomVista);
      const TVector Antes = G.GetOrigen(slot);
      // An unchanged value returns with no repaint or recompute.
      if (Origen.X == Antes.X && Origen.Y == Antes.Y) return R;
      G.SetOrigen(slot, Origen);
    } else {
      const TPuntoFlotante Foco{static_cast<float>(foco0.X - Dx / Vista.ZoomVista),
                                static_cast<float>(foco0.Y - Dy / Vista.ZoomVista)};
      if (Foco == Vista.FocoVista) return R;
      Vista.FocoVista = Foco;
    }
  } else if (E.Botones & BotonDerecho) {
    // The exponent is clamped to [-1, 1], so the factor stays between 0.1 and 10 of the press
    // value; e.g. 100 pixels up gives 10^0.5, about 3.16.
    const Real T = std::clamp<Real>(Dy / PixelesPorDecada, -1, 1);
    const Real Factor = std::pow(10.0L, T);
    if (slot >= 0) {
      if (G.GetEscala(slot) == escala0 * Factor) return R;
      G.SetEscala(slot, escala0 * Factor);
    } else {
      if (Vista.ZoomVista == zoom0 * Factor) return R;
      Vista.ZoomVista = zoom0 * Factor;
    }
  } else {
    return R;
  }
  R.Repintar = true;
  if (slot >= 0) {
    // A curve edit needs its transformed curve rebuilt, and the caller recomputes the errors of
    // that slot.
    G.ActualizarCurvaTransformada(slot);
    R.Recalcular = true;
    R.Slot = slot;
  } else {
    Vista.ActualizarVista();
  }
  return R;
}

TRespuestaRaton TRatonComparacion::ArrastrarTurning(const TEstadoVistaComparacion& Vista, const TEventoRaton& E) {
  TRespuestaRaton R;
  TGestorTurning& T = GestorTurning();
  TGestorGlobal& G = GestorGlobal();
  // Only two closed curves with comparable tables can slide their start.
  if (!G.EsCerrada(0) || !G.EsCerrada(1) || !T.TurningComparable()) return R;
  const TTablaTurning& Base = T.GetTurning(slot);
  const Real X = Vista.TransformacionTurning.TransformarInversa(Vector(E.X, E.Y)).X;
  const Real Ds = X - xTurningPrevio;
  if (Ds == 0) return R;
  xTurningPrevio = X;
  int Inicio = G.GetVerticeInicio(slot);
  const std::size_t En = std::size_t(T.IndiceVertice(slot, Inicio));
  const std::size_t Antes = std::size_t(T.IndiceVertice(slot, Inicio - 1));
  // A table out of step with its curve is rebuilt by the window first.
  if (En >= Base.size() || Antes >= Base.size()) return R;
  // The pointer moving right lowers the offset. Above 0 the start moves to the next vertex and P
  // drops by the start segment's length. Below minus the previous segment's length, the start
  // moves back. For example, offset -0.02 and Ds = -0.05 give P = 0.03. Only one vertex step is
  // taken per move.
  Real P = T.GetDesplazamientoArco(slot) - Ds;
  const Real LongitudInicio = Base[En].LongitudNormalizada;
  const Real LongitudPrevia = Base[Antes].LongitudNormalizada;
  if (P > 0) {
    P -= LongitudInicio;
    Inicio = T.IndiceVertice(slot, Inicio + 1);
  } else if (P < -LongitudPrevia) {
    P += LongitudPrevia;
    Inicio = T.IndiceVertice(slot, Inicio - 1);
  }
  T.SetDesplazamientoArco(slot, P);
  G.SetVerticeInicioSlot(slot, Inicio);
  R.Repintar = R.Recalcular = true;
  R.Slot = slot;
  return R;
}
