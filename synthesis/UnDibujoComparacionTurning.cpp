// The plot of the two turning functions (x: normalised arc 0..1, y: angle
// 0..2 pi) with its error layers.
#include <cmath>
#include <numbers>

#include "UnAuxiliar.h"
#include "UnDibujoComparacion.h"
#include "UnMatematicas.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

namespace {

constexpr Real PiT = std::numbers::pi_v<Real>;
constexpr double LadoEscalon = 2;
constexpr double LadoCurvaH = 2;
constexpr int AlfaArea = 64;
constexpr std::uint8_t ModoMarcador = ModoAntialias | ModoSubpixel;

// The sign of X is kept: 1.25 gives 0.25, and -0.25 stays -0.25.
Real Fraccion(Real X) { return X - std::trunc(X); }

// The arc position at the end of base entry K - 1: where vertex K lies.
Real AbscisaVertice(int A, int K) {
  const TTablaTurning& Base = GestorTurning().GetTurning(A);
  const int I = GestorTurning().IndiceVertice(A, K - 1);
  // An index outside the base table yields position 0.
  if (I < 0 || I >= int(Base.size())) return 0;
  return Base[I].Abscisa + Base[I].LongitudNormalizada;
}

}  // namespace

void TDibujoComparacion::DibujarTurning(const TOpcionesDibujoComparacion& Opciones) {
  // Every later Mapear and MapearFlotante call in this plot uses this transform.
  Transformacion = vista.TransformacionTurning;
  // These draw the full vertical lines at x = 0 and x = 1, and the horizontal lines at heights 0,
  // pi and 2 pi.
  for (TVector P : {Vector(0, 0), Vector(1, PiT), Vector(1, 2 * PiT), Vector(0, PiT)}) DibujarCruz(P, ColorRejilla);
  // Eleven tick labels, 0.00 to 1.00, are placed along height 0.
  for (int I = 0; I <= 10; ++I)
    DibujarTexto(MapearFlotante(Vector(I / 10.0L, 0)), RealATexto(2, I / 10.0L), ColorEtiquetasTurning, 0, 0);
  DibujarTexto(MapearFlotante(Vector(0, 2 * PiT)), "2 Pi ", ColorEtiquetasTurning, 2, 2);
  DibujarTexto(MapearFlotante(Vector(0, PiT)), " Pi ", ColorEtiquetasTurning, 2, 2);
  DibujarTexto(MapearFlotante(Vector(0, 0)), "0.0 ", ColorEtiquetasTurning, 2, 2);
  if (Opciones.Capas[capaErrorTurning]) {
    // The error steps are drawn shifted by pi, so height pi means zero difference, 2 pi means +pi
    // and 0 means -pi.
    DibujarTexto(MapearFlotante(Vector(1, 2 * PiT)), " +Pi", ColorCapaError, 1, 0);
    DibujarTexto(MapearFlotante(Vector(1, PiT)), " 0.0", ColorCapaError, 1, 0);
    DibujarTexto(MapearFlotante(Vector(1, 0)), " -Pi", ColorCapaError, 1, 0);
  }
  // The drawing order is area, error steps, H markers, then each visible curve, so later layers
  // paint over earlier ones.
  if (Opciones.Capas[capaAreaTurning]) DibujarAreaTurning(ConAlfa(ColorCapaError, AlfaArea));
  if (Opciones.Capas[capaErrorTurning]) {
    PrepararErrorTurning(PiT);
    DibujarEscalones(ColorCapaError, true);
  }
  if (Opciones.Capas[capaCurvaH]) DibujarCurvaH();
  for (int A = 0; A < NumeroSlotsComparacion; ++A) {
    if (!GestorTurning().GetVisible(A)) continue;
    PrepararPuntosTurning(A);
    DibujarEscalones(ColorCurva[A], false);
  }
}

void TDibujoComparacion::RellenarRectanguloMundo(Real X0, Real X1, Real Y0, Real Y1, TColorARGB Color) {
  const TPuntoFijo R[4] = {Mapear(Vector(X0, Y0)), Mapear(Vector(X1, Y0)), Mapear(Vector(X1, Y1)),
                           Mapear(Vector(X0, Y1))};
  lienzo.RellenarPoligono(R, Color, true);
}

void TDibujoComparacion::DibujarAreaTurning(TColorARGB Color) {
  const std::vector<TIntervaloTurning>& R = GestorGlobal().GetIntervalos();
  for (std::size_t K = 0; K + 1 < R.size(); ++K) {
    // Each interval but the last is shaded between its two angles. When these are pi or more apart
    // the band wraps instead: for example, 0.5 and 6.0 shade [6.0, 2 pi] and [0, 0.5].
    const Real A1 = NormalizarAngulo(R[K].Valor1), A2 = NormalizarAngulo(R[K].Valor2);
    const Real Bajo = std::min(A1, A2), Alto = std::max(A1, A2);
    if (Alto - Bajo < PiT) {
      RellenarRectanguloMundo(R[K].Inicio, R[K + 1].Inicio, Bajo, Alto, Color);
    } else {
      RellenarRectanguloMundo(R[K].Inicio, R[K + 1].Inicio, Alto, 2 * PiT, Color);
      RellenarRectanguloMundo(R[K].Inicio, R[K + 1].Inicio, 0, Bajo, Color);
    }
  }
}

void TDibujoComparacion::PrepararErrorTurning(Real Desfase) {
  const std::vector<TIntervaloTurning>& R = GestorGlobal().GetIntervalos();
  escalones.clear();
  // The leading (0,0) gets its height replaced in DibujarEscalones, and the closing (1, pi) is the
  // zero-difference level.
  escalones.push_back(Vector(0, 0));
  for (const TIntervaloTurning& I : R) escalones.push_back(Vector(I.Inicio, NormalizarAngulo(Desfase + I.Diferencia)));
  escalones.push_back(Vector(1, PiT));
}

void TDibujoComparacion::PrepararPuntosTurning(int A) {
  const TTablaTurning& T = GestorTurning().GetTurningActual(A);
  escalones.clear();
  if (T.empty()) return;
  // The step at arc 0 takes the last entry's angle and the one at arc 1 takes the first entry's,
  // so the function wraps around.
  escalones.push_back(Vector(0, T.back().AnguloNormalizado));
  for (const TEstructuraTurning& E : T) escalones.push_back(Vector(E.Abscisa, E.AnguloNormalizado));
  escalones.push_back(Vector(1, T.front().AnguloNormalizado));
}

void TDibujoComparacion::DibujarEscalones(TColorARGB Color, bool Error) {
  const std::size_t N = escalones.size();
  // The error steps start at the height of the last record; without records
  // there is nothing to draw.
  if (N < 2 || (Error && N < 3)) return;
  for (std::size_t I = 0; I + 1 < N; ++I) {
    // For error steps the first run takes the height of the last interval record, escalones[N -
    // 2].
    const Real Y = Error && I == 0 ? escalones[N - 2].Y : escalones[I].Y;
    const TPuntoFijo Inicio = Mapear(Vector(escalones[I].X, Y));
    const TPuntoFijo Esquina = Mapear(Vector(escalones[I + 1].X, Y));
    lienzo.Linea(Inicio, Esquina, Color, false);
    // Each step is a flat run to the next x and then an antialiased riser. A marker goes at each
    // run's start, except the first one of the error steps.
    lienzo.Linea(Esquina, Mapear(escalones[I + 1]), Color, true);
    if (!Error || I > 0)
      DibujarMarcador(marcadorCirculo, ModoMarcador, Color, LadoEscalon,
                      TPuntoFlotante{float(APixeles(Inicio.X)), float(APixeles(Inicio.Y))});
  }
}

void TDibujoComparacion::DibujarCurvaH() {
  const TGestorGlobal& G = GestorGlobal();
  const Real Perimetro = GestorCurvas().GetCurva(1).Perimetro;
  // A perimeter that is zero, negative or NaN draws nothing, avoiding a division by zero.
  if (!(Perimetro > 0)) return;
  const TParVertices Mejor = G.GetMejorTurning();
  const Real Minimo = G.GetValorMatriz(matrizTurning, Mejor.A, Mejor.B);
  const int NA = G.GetNumeroAlineaciones(0), NB = G.GetNumeroAlineaciones(1);
  for (int I = 0; I < NA; ++I)
    for (int J = 0; J < NB; ++J) {
      // Each pair of alignments I, J plots at the shift between their vertex positions, as a
      // fraction.
      const Real X = Fraccion(AbscisaVertice(0, I) + 1 - AbscisaVertice(1, J));
      const Real D = G.GetValorMatriz(matrizTurning, I, J);
      // The height is the distance above the best pair, scaled by 10 pi over the perimeter. For
      // example, 0.1 above with perimeter 2 pi gives 0.5.
      const TPuntoFlotante P = MapearFlotante(Vector(X, (D - Minimo) * 10 * PiT / Perimetro));
      DibujarMarcador(marcadorMas, ModoMarcador, ColorOptimizacion, LadoCurvaH, P);
      DibujarTexto(P, "(" + RealATexto(3, X) + "," + RealATexto(3, D) + ")", ColorOptimizacion, 2, 1);
    }
}
