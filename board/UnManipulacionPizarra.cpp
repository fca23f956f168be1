/*
 * Geometry for the mouse on the board: snapping a dragged point in polar, projected or Cartesian
 * form, the zoom drag's factor, band and gauge marks, and the focus shifts for zoom and pan. It
 * also gives the auto-scroll step and resize sector from the pointer's direction out of the
 * board's centre, and normal distances for lines turned about their origin. The functions keep no
 * state: each takes the pointer and view values it needs and returns a new value, or a false that
 * tells the caller to apply nothing.
 */
#include "UnManipulacionPizarra.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "UnEjeGraduado.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"

namespace {

inline constexpr Real GradosPorRadian = 180 / Pi;

// Valor on the snapping grid of Escala pixels per unit; unchanged when the
// scale gives no step.
Real AjustarValor(Real Valor, Real Escala) {
  // CalcularPasoEje picks the step for Escala and Valor's index on it; the snapped value is their
  // product.
  int Indice = 0;
  Real Paso = 0;
  if (!CalcularPasoEje(PixelesMinimosSnap, false, Indice, Valor, Escala, Paso)) return Valor;
  return Indice * Paso;
}

// The angle of Relativo (radians, from AnguloReferencia) on the degree grid
// at radius r; returns the absolute angle.
Real AjustarAngulo(TVector Relativo, Real r, Real AnguloReferencia, Real Escala) {
  // At radius r one degree spans r/GradosPorRadian world units of arc, hence Escala * r /
  // GradosPorRadian pixels per degree: r = 1 at 100 px per unit gives about 1.75 px, so the step
  // is at least about 4.6 degrees.
  const Real Grados = AnguloRelativo(Relativo.X, Relativo.Y, AnguloReferencia) * GradosPorRadian;
  return AnguloReferencia + AjustarValor(Grados, Escala * r / GradosPorRadian) / GradosPorRadian;
}

}  // namespace

TVector AjustarPuntoArrastre(TVector Punto, std::uint8_t TipoArrastre, TVector PuntoReferencia,
                             Real AnguloReferencia, Real EscalaX, Real EscalaY) {
  const TVector Relativo = VectorEntrePuntos(PuntoReferencia, Punto);
  const Real r = ModuloVector(Relativo);
  Real Radio = r;
  Real Angulo = AnguloVector(Relativo);
  switch (TipoArrastre) {
    case 1:
      // Near the reference the angle is ill-defined and the pixels per degree tend to zero, so the
      // point is left as it is.
      if (r < Tolerancia) return Punto;
      Angulo = AjustarAngulo(Relativo, r, AnguloReferencia, EscalaX);
      break;
    case 2:
      Radio = AjustarValor(r, EscalaX);
      break;
    case 3:
      // The signed length along AnguloReferencia's unit direction is snapped, and the result is
      // rebuilt on that line.
      Radio = AjustarValor(ProductoEscalar(Relativo, VectorModuloAngulo(1, AnguloReferencia)), EscalaX);
      Angulo = AnguloReferencia;
      break;
    case 4:
      return Vector(AjustarValor(Punto.X, EscalaX), AjustarValor(Punto.Y, EscalaY));
    case 5:
      if (r < Tolerancia) return Punto;
      Radio = AjustarValor(r, EscalaX);
      Angulo = AjustarAngulo(Relativo, r, AnguloReferencia, EscalaX);
      break;
    default:
      return Punto;
  }
  return SumarVectores(PuntoReferencia, VectorModuloAngulo(Radio, Angulo));
}

// --- Zoom drag ------------------------------------------------------------------------

TVector AjustarFocoZoom(TVector FocoInicial, TVector Punto, Real Nuevo, Real Inicial) {
  // With Inicial 1, Nuevo 2 and Punto (10, 0), the focus moves 5 units towards the pressed point,
  // which stays under the pointer.
  return SumarVectores(FocoInicial, MultiplicarVector(Punto, 1 - Inicial / Nuevo));
}

bool FactorZoomArrastre(Real Inicial, int YPulsado, int YPuntero, int Altura, Real& Nuevo) {
  if (Altura <= 0) return false;
  // Screen y grows downwards, so d is positive when the pointer is above the press, and the factor
  // grows. With h = 600, d = 300 gives 1 + 12 * 0.25 = 4.
  const Real d = static_cast<Real>(YPulsado) - YPuntero;
  const Real h = Altura;
  const Real Sentido = d > 0 ? 1 : (d < 0 ? -1 : 0);
  const Real Valor = Inicial * (1 + 12 * Sentido * d * d / (h * h));
  // Far enough below the press, at d < -h/sqrt(12), the factor would reach zero or turn negative,
  // so it is refused.
  if (!std::isfinite(Valor) || Valor <= 0) return false;
  Nuevo = Valor;
  return true;
}

TPuntoEntero ConfinarPuntero(TPuntoEntero Puntero, const TRectanguloConfinamiento& Caja) {
  const auto Acotar = [](int v, int Desde, int Hasta) {
    // The right and bottom edges are exclusive, hence Hasta - 1.
    return Hasta <= Desde ? Desde : std::clamp(v, Desde, Hasta - 1);
  };
  return TPuntoEntero{Acotar(Puntero.X, Caja.Izquierda, Caja.Derecha),
                      Acotar(Puntero.Y, Caja.Arriba, Caja.Abajo)};
}

TRectanguloConfinamiento CajaPizarra(int AnchoPizarra, int AltoPizarra) {
  return Rectangulo(0, 0, AnchoPizarra, AltoPizarra);
}

int BajadaMedidorZoom(int Altura) {
  // 2 sqrt 6 is where the drag factor reaches 1/2: 1 - 12 / 24.
  return static_cast<int>(Altura / (2 * std::sqrt(6.0L)));
}

int SubidaMedidorZoom(int Altura) {
  return Altura / 2;
}

TRectanguloConfinamiento BandaZoom(int YPulsado, int Altura, int AnchoPizarra) {
  // The +1 keeps the lowest mark's row inside the band, whose bottom edge is excluded.
  return Rectangulo(0, std::max(0, YPulsado - SubidaMedidorZoom(Altura)), AnchoPizarra,
                    std::min(Altura, YPulsado + BajadaMedidorZoom(Altura) + 1));
}

std::string TextoMarcaZoom(int Numerador, int Denominador) {
  const int Divisor = std::gcd(Numerador, Denominador);
  // std::gcd(0, 0) is 0, so the division is skipped rather than dividing by zero.
  if (Divisor != 0) {
    Numerador /= Divisor;
    Denominador /= Divisor;
  }
  if (Denominador == 1) return "x " + std::to_string(Numerador);
  return "x " + std::to_string(Numerador) + "/" + std::to_string(Denominador);
}

std::array<TMarcaZoom, NumeroMarcasZoom> MarcasMedidorZoom(int Altura) {
  const Real h2 = static_cast<Real>(Altura) * Altura;
  std::array<TMarcaZoom, NumeroMarcasZoom> Marcas;
  Marcas[0] = TMarcaZoom{0, TextoMarcaZoom(1, 1)};
  for (int i = 2; i <= 4; ++i) {
    // These invert the drag formula: 1 + 12 d^2/h^2 = i above the press, 1 - 12 d^2/h^2 = (i-1)/i
    // below. With h = 600, x 2 sits 173 px above and x 1/2 122 px below.
    const int Arriba = static_cast<int>(std::sqrt((i - 1) * h2 / 12));
    const int Abajo = static_cast<int>(std::sqrt(h2 / (12 * i)));
    // For i = 2, 3, 4 these fill slots 1 to 6 in pairs after slot 0.
    Marcas[2 * i - 3] = TMarcaZoom{-Arriba, TextoMarcaZoom(i, 1)};
    Marcas[2 * i - 2] = TMarcaZoom{Abajo, TextoMarcaZoom(i - 1, i)};
  }
  return Marcas;
}

// --- Auto-scroll and the border ----------------------------------------------------------

namespace {

// Whether P lies in the board shrunk by Margen on every side.
bool DentroDeMargen(TPuntoEntero P, int Ancho, int Alto, int Margen) {
  return P.X >= Margen && P.X < Ancho - Margen && P.Y >= Margen && P.Y < Alto - Margen;
}

// From the board's centre to P, y upwards, in pixels.
TVector DesdeCentro(TPuntoEntero P, int Ancho, int Alto) {
  // Integer halves of width and height are the centre; y is flipped so up is positive.
  return Vector(P.X - Ancho / 2, Alto / 2 - P.Y);
}

}  // namespace

bool PasoAutoDesplazamiento(TPuntoEntero Puntero, int Ancho, int Alto, int Margen, int PasoPixeles,
                            TVector& Paso) {
  if (DentroDeMargen(Puntero, Ancho, Alto, Margen)) return false;
  const TVector v = DesdeCentro(Puntero, Ancho, Alto);
  const Real Largo = ModuloVector(v);
  // The pointer at the exact centre has no direction, so no step is made.
  if (Largo == 0) return false;
  Paso = MultiplicarVector(v, PasoPixeles / Largo);
  return true;
}

TSectorRedimension SectorRedimension(TPuntoEntero Puntero, int Ancho, int Alto) {
  if (DentroDeMargen(Puntero, Ancho, Alto, MargenRedimension)) return TSectorRedimension::srNinguno;
  const TVector v = DesdeCentro(Puntero, Ancho, Alto);
  if (v.X == 0 && v.Y == 0) return TSectorRedimension::srNinguno;
  // Degrees from the horizontal, 0..90.
  const Real Inclinacion = std::atan2(std::fabs(v.Y), std::fabs(v.X)) * GradosPorRadian;
  if (Inclinacion >= 60) return TSectorRedimension::srVertical;
  if (Inclinacion <= 30) return TSectorRedimension::srHorizontal;
  return (v.X > 0) == (v.Y > 0) ? TSectorRedimension::srDiagonalAscendente
                                : TSectorRedimension::srDiagonalDescendente;
}

// --- Panning and the read-out ---------------------------------------------------------------

TVector FocoDesplazado(TVector Foco, TVector Puntero, TVector Pulsado, Real AnguloMarco) {
  // The press-to-pointer offset is turned back by the frame angle and then subtracted from Foco.
  return VectorEntrePuntos(RotarVector(VectorEntrePuntos(Pulsado, Puntero), -AnguloMarco), Foco);
}

TVector LecturaPoligonos(TVector Punto, Real EscalaSubvista, Real EscalaPosicion) {
  const Real Razon = EscalaSubvista / EscalaPosicion;
  // A zero EscalaPosicion gives an infinite or NaN ratio, and a non-positive ratio would flip or
  // blow up the read-out; either way Punto comes back unchanged.
  if (!std::isfinite(Razon) || Razon <= 0) return Punto;
  return MultiplicarVector(Punto, 1 / Razon);
}

// --- Lines dragged about their origin ------------------------------------------------------

namespace {
TVector NormalUnitaria(Real Angulo) {
  return PerpendicularVector(VectorModuloAngulo(1, Angulo));
}
}  // namespace

Real DistanciaNormalLinea(TVector Puntero, TVector Origen, Real Angulo) {
  return ProductoEscalar(VectorEntrePuntos(Origen, Puntero), NormalUnitaria(Angulo));
}

TVector RetirarSegunNormal(TVector Puntero, Real Angulo, Real Distancia) {
  return VectorEntrePuntos(MultiplicarVector(NormalUnitaria(Angulo), Distancia), Puntero);
}
